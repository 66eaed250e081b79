/*
 * Finds a language's own name by using the locale's number as an index, so the names must stand in
 * the order of the enum: JPN is 6 and finds "日本語".
 */
#include "configuration/localization/locale.h"

#include "platform/base/collections/list.h"
#include "platform/base/exception.h"

namespace Orvane::Configuration {

std::string_view GetDisplayName(Locale locale) {
    static constexpr std::string_view Names[]{"English", "Русский", "Deutsch", "Français", "Português", "Español",
                                              "日本語",  "한국어",  "Türkçe",  "Italiano", "Tiếng Việt"};
    const std::string_view* name = TryGetAtIndex(Names, static_cast<int>(locale));
    // The eleven names cover 0 to 10. A locale added without a name, number 11, ends up here.
    if (!name) {
        throw ArgumentException("Display name for locale {0} not provided", static_cast<int>(locale));
    }
    return *name;
}

} // namespace Orvane::Configuration
