#pragma once

#include <cstdint>
#include <string_view>

#include "platform/base/types/fields.h"

namespace Orvane::Configuration {

enum class Locale : std::uint16_t { EN, RU, DE, FR, POR, ESP, JPN, KOR, TR, IT, VI };
ORVANE_ENUM(Locale, EN, RU, DE, FR, POR, ESP, JPN, KOR, TR, IT, VI)

// The name of the language in that language. Throws ArgumentException for a number that is no locale.
std::string_view GetDisplayName(Locale locale);

} // namespace Orvane::Configuration
