#pragma once

#include "configuration/localization/locale.h"
#include "configuration/registry/config_registry.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Configuration {

// One text in every language; an empty one is not translated.
struct UILocalizedString {
    // For a number that is no locale, GetValue gives the English text and SetValue does nothing.
    const std::string& GetValue(Locale locale) const;
    void SetValue(Locale locale, std::string text);

    std::string En, Ru, De, Fr, Por, Esp, Jpn, Kor, Tr, It, Vi;

    ORVANE_FIELDS(En, Ru, De, Fr, Por, Esp, Jpn, Kor, Tr, It, Vi)
};

struct UILocalizedStringRegistry final : ConfigRegistry<Core::UILocalizationId, UILocalizedString> {};

} // namespace Orvane::Configuration

ORVANE_DESCRIBED_ONCE(Orvane::Configuration::UILocalizedStringRegistry::Entry)
