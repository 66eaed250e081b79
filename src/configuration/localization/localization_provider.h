#pragma once

#include <string>
#include <unordered_map>

#include "configuration/localization/locale.h"
#include "core/container/data.h"
#include "core/ids/ids.h"

namespace Orvane::Configuration {

struct UILocalizedStringRegistry;

class ILocalizationProvider : public virtual Object {
public:
    // Empty for the id 0 and for an id without a text.
    virtual const std::string& GetLocalizedString(Core::UILocalizationId id) const = 0;
};

// The texts of one locale. Another locale gets another provider.
class LocalizationProvider final : public Data, public ILocalizationProvider {
public:
    using Table = std::unordered_map<Core::UILocalizationId, std::string>;

    explicit LocalizationProvider(Table texts);
    // English stands in for what is not translated.
    LocalizationProvider(const UILocalizedStringRegistry& strings, Locale locale);

    const std::string& GetLocalizedString(Core::UILocalizationId id) const override;

private:
    Table idToLocalizedString;
};

} // namespace Orvane::Configuration
