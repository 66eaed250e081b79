#pragma once

#include <string>
#include <string_view>

// The system's clipboard while there is a display; without one, a clipboard that only this process sees.
// Main thread only.
namespace Orvane::Clipboard {

std::string GetText();
void SetText(std::string_view text);

} // namespace Orvane::Clipboard
