/*
 * Loads the registry of localized strings and reduces it to a provider for one locale. The
 * provider copies the texts it needs, so the registry with all the languages can go when the
 * coroutine ends.
 */
#include "configuration/localization/localization_loader.h"

#include "configuration/localization/localized_strings.h"
#include "configuration/registry/config_registry_factory.h"
#include "configuration/registry/config_serializer.h"

namespace Orvane::Configuration {

LocalizationLoader::LocalizationLoader(Ref<IConfigurationLoader> loader, Ref<ConfigSerializer> serializer)
    : factory(ConfigRegistryFactoryUtils::CreateReadOnly(std::move(loader), std::move(serializer))) {}

Task<Ref<ILocalizationProvider>> LocalizationLoader::LoadAsync(Locale locale, CancellationToken cancellation) {
    // The token is not passed on, so a cancellation does not cut the loading short; it is noticed
    // only afterwards.
    const ConfigRegistryProcessor processor =
        co_await factory->CreateRegistryAsync(TypeId<UILocalizedStringRegistry>());
    // A start that was given up has no use for the texts: every one of them reads empty.
    if (cancellation.IsCancellationRequested()) {
        co_return MakeRef<LocalizationProvider>(LocalizationProvider::Table{});
    }
    // The cast fits because the registry was requested by this very type id.
    const auto& strings = static_cast<const UILocalizedStringRegistry&>(*processor.Registry());
    co_return MakeRef<LocalizationProvider>(strings, locale);
}

} // namespace Orvane::Configuration
