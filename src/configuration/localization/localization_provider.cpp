/*
 * Keeps one text for each id, chosen when the provider is built, so that a lookup no longer
 * depends on the locale.
 */
#include "configuration/localization/localization_provider.h"

#include "configuration/localization/localized_strings.h"

namespace Orvane::Configuration {

LocalizationProvider::LocalizationProvider(Table texts) : idToLocalizedString(std::move(texts)) {}

LocalizationProvider::LocalizationProvider(const UILocalizedStringRegistry& strings, Locale locale) {
    for (const auto& [id, entry] : strings) {
        const std::string& text = entry.GetValue(locale);
        // A text missing in the locale falls back to English; if that is empty too, the id reads
        // empty.
        idToLocalizedString.emplace(id, text.empty() ? entry.En : text);
    }
}

const std::string& LocalizationProvider::GetLocalizedString(Core::UILocalizationId id) const {
    // Static, because the method returns a reference that must outlive the call.
    static const std::string none;
    const auto found = idToLocalizedString.find(id);
    // Id 0 reads empty even if the table has an entry for it.
    return id.Value == 0 || found == idToLocalizedString.end() ? none : found->second;
}

} // namespace Orvane::Configuration
