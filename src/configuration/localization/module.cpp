/*
 * Adds the text registry, the locale state and its change event to a module, with the registry
 * placed in the "localization" package.
 */
#include "configuration/localization/module.h"

#include "configuration/localization/localization_state.h"
#include "configuration/localization/localized_strings.h"
#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Configuration {

void RegisterLocalizationTypes(Module& module) {
    Configuration::PackageRegistries(module, "localization")
        .Add<UILocalizedStringRegistry>("ui_localization", "UILocalizedString");
    module.Add<LocalizationState>();
    module.Add<LocalizationLocaleChangedEvent>("3AB1ADF2-B326-4CF6-8DFC-E9DA4349ABBB");
}

} // namespace Orvane::Configuration

// Belongs to ORVANE_DESCRIBED_ONCE in the header of the strings and must name the same type.
ORVANE_DESCRIBE_HERE(Orvane::Configuration::UILocalizedStringRegistry::Entry)
