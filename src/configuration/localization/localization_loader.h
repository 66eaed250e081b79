#pragma once

#include "configuration/localization/localization_provider.h"
#include "platform/base/async/cancellation.h"
#include "platform/base/async/task.h"

namespace Orvane::Configuration {

class ConfigRegistryFactory;
class ConfigSerializer;
class IConfigurationLoader;

// Reads the package "localization" anew for each locale, so that only the texts of one stay in memory.
class LocalizationLoader final : public virtual Object {
public:
    LocalizationLoader(Ref<IConfigurationLoader> loader, Ref<ConfigSerializer> serializer);

    Task<Ref<ILocalizationProvider>> LoadAsync(Locale locale, CancellationToken cancellation = {});

private:
    Ref<ConfigRegistryFactory> factory;
};

} // namespace Orvane::Configuration
