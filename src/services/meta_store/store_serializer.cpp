/*
 * Builds the JSON options for the meta store by adding one polymorphic converter for each of four
 * base classes to a copy of the core options.
 */
#include "services/meta_store/store_serializer.h"

#include "core/json/polymorphic_converter.h"
#include "core/store/event_source.h"
#include "model/notifications/notification_service_interface.h"
#include "state/containers/container_state.h"

namespace Orvane::Services {

namespace {

template <class... Bases>
JsonOptions WithPolymorphicConverters(const JsonOptions& core) {
    // Converters go into the copy, while each of them is handed the untouched `core`, so none
    // depends on which were added before it.
    JsonOptions options = core;
    (options.Add<Core::PolymorphicConverter<Bases>>(TypeRegistry::Modules(), core), ...);
    return options;
}

} // namespace

JsonOptions StoreSerializer::CreateOptions() {
    return WithPolymorphicConverters<State::IContainerEvent, IEventSource, IStoredState, Model::INotification>(
        Core::CoreSerializerOptions::CreateOptions());
}

} // namespace Orvane::Services
