/*
 * Maps a locale's name to a language by comparing its leading language code with a fixed table,
 * and gives Unknown when no row matches.
 */
#include "platform/device/system_language.h"

#include <utility>

namespace Orvane {

SystemLanguage LanguageOfLocale(std::string_view locale) {
    using enum SystemLanguage;
    constexpr std::pair<std::string_view, SystemLanguage> codes[] = {
        {"ar", Arabic}, {"be", Belarusian}, {"zh", Chinese},    {"cs", Czech},      {"nl", Dutch},   {"en", English},
        {"fr", French}, {"de", German},     {"hi", Hindi},      {"id", Indonesian}, {"it", Italian}, {"ja", Japanese},
        {"ko", Korean}, {"pl", Polish},     {"pt", Portuguese}, {"ru", Russian},    {"es", Spanish}, {"sv", Swedish},
        {"th", Thai},   {"tr", Turkish},    {"uk", Ukrainian},  {"vi", Vietnamese}, {"C", English},  {"POSIX", English},
    };
    // Cuts at the first separator: "zh-Hant" becomes "zh" and "C.UTF-8" becomes "C", while a name
    // without one is kept whole. The comparison is exact, so "EN" matches nothing.
    const std::string_view wanted = locale.substr(0, locale.find_first_of("_-.@"));
    for (const auto& [code, language] : codes) {
        if (code == wanted) {
            return language;
        }
    }
    return Unknown;
}

} // namespace Orvane
