/*
 * Lists the languages that the client tells apart and declares the lookup that finds one from a
 * locale's name.
 */
#pragma once

#include "platform/base/types/fields.h"

namespace Orvane {

enum class SystemLanguage {
    // Comes first and so has the value zero, which makes it what a value-initialized
    // SystemLanguage holds.
    Unknown,
    Arabic,
    Belarusian,
    Chinese,
    Czech,
    Dutch,
    English,
    French,
    German,
    Hindi,
    Indonesian,
    Italian,
    Japanese,
    Korean,
    Polish,
    Portuguese,
    Russian,
    Spanish,
    Swedish,
    Thai,
    Turkish,
    Ukrainian,
    Vietnamese,
};
// Repeats the enumerators, so a new language is added here as well as above.
ORVANE_ENUM(SystemLanguage, Unknown, Arabic, Belarusian, Chinese, Czech, Dutch, English, French, German, Hindi,
            Indonesian, Italian, Japanese, Korean, Polish, Portuguese, Russian, Spanish, Swedish, Thai, Turkish,
            Ukrainian, Vietnamese)

// From a locale's name, such as "pt_BR.UTF-8" or "de".
SystemLanguage LanguageOfLocale(std::string_view locale);

} // namespace Orvane
