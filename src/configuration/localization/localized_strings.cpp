/*
 * Finds the field of a language through one table of member pointers, which reading and writing
 * share.
 */
#include "configuration/localization/localized_strings.h"

#include "platform/base/collections/list.h"

namespace Orvane::Configuration {
namespace {

using Text = UILocalizedString;

// Indexed by the number of the locale, so the order here must follow that of the enum, and a new
// locale needs its field at the same position.
constexpr std::string Text::* FieldOfLocale[]{&Text::En,  &Text::Ru,  &Text::De, &Text::Fr, &Text::Por, &Text::Esp,
                                              &Text::Jpn, &Text::Kor, &Text::Tr, &Text::It, &Text::Vi};

} // namespace

const std::string& UILocalizedString::GetValue(Locale locale) const {
    const auto* field = TryGetAtIndex(FieldOfLocale, static_cast<int>(locale));
    return field ? this->**field : En;
}

void UILocalizedString::SetValue(Locale locale, std::string text) {
    if (const auto* field = TryGetAtIndex(FieldOfLocale, static_cast<int>(locale))) {
        this->** field = std::move(text);
    }
}

} // namespace Orvane::Configuration
