#pragma once

#include <functional>
#include <optional>

#include "battle/core/replication/native_list_codec.h"
#include "battle/core/replication/network_client_component.h"
#include "battle/core/replication/systems/declarations.h"
#include "battle/core/replication/templates.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

struct SendOptions {
    Relay::ReliabilityGuaranteesChannel Channel = Relay::ReliabilityGuaranteesChannel::Default;
    // Further terms that an entity must satisfy.
    QueryFilter Filter;
    // When false, the entities of other members are sent as well.
    bool OnlyOwn = true;
    // When false, an entity is sent in every update for as long as its component is enabled.
    bool OnlyChanged = true;
};

// Sends a component of the entities that this client simulates, whenever it is enabled and was written.
class SendSystem : public System {
public:
    using DefaultGroup = Systems::NetworkSystemGroup;

protected:
    SendSystem(Ecs::ComponentType component, const SendOptions& options);

    void OnUpdate() override;

private:
    virtual void Send(Relay::Writer& writer, const Relay::NetworkObjectId& objectId, Entity entity) = 0;

    Relay::ReliabilityGuaranteesChannel channel;
    Query<Entity, Replica> query;
};

// Writes the component into a field: as it is, or as a function maps it. An empty result sends nothing.
// A mapping that needs more than the component overrides TryMap instead.
template <class TComponent, class TValue, class TField>
class SendComponentSystem : public SendSystem {
public:
    using Source = Ecs::ValueOf<TComponent>;
    using Map = std::function<std::optional<TValue>(const Source&)>;

    explicit SendComponentSystem(TField field, const SendOptions& options = {})
        : SendComponentSystem(field, Unchanged(), options) {}

    SendComponentSystem(TField field, Map map, const SendOptions& options = {})
        : SendSystem(Ecs::ComponentType::Of<TComponent>(), options), field(field), map(std::move(map)) {}

protected:
    virtual std::optional<TValue> TryMap(Entity, const Source& component) { return map(component); }

private:
    static Map Unchanged() {
        if constexpr (std::same_as<Source, TValue>) {
            return [](const Source& component) { return component; };
        } else if constexpr (Ecs::BufferElement<TComponent> &&
                             requires(TValue list, TComponent element) { list.push_back(element); }) {
            return &NativeListCodecUtils::ToFixedList<TValue, TComponent>;
        } else {
            return {};
        }
    }

    void Send(Relay::Writer& writer, const Relay::NetworkObjectId& objectId, Entity entity) final {
        const std::optional<TValue> value = TryMap(entity, Get<TComponent>(entity));
        if (!value) {
            return;
        }
        if constexpr (std::same_as<TField, Relay::FieldId::Long>) {
            writer.SetLong(objectId, field, *value);
        } else if constexpr (std::same_as<TField, Relay::FieldId::Double>) {
            writer.SetDouble(objectId, field, *value);
        } else {
            writer.SetStructure(objectId, field, *value);
        }
    }

    TField field;
    Map map;
};

template <class TComponent>
using SendLongSystem = SendComponentSystem<TComponent, std::int64_t, Relay::FieldId::Long>;

template <class TComponent>
using SendDoubleSystem = SendComponentSystem<TComponent, double, Relay::FieldId::Double>;

template <class TComponent, class TValue = TComponent>
using SendStructureSystem = SendComponentSystem<TComponent, TValue, Relay::FieldId::Structure>;

template <Ecs::BufferElement TElement, class TList>
using SendBufferSystem = SendStructureSystem<TElement, TList>;

} // namespace Orvane::Battle
