#pragma once

namespace Orvane::Canvas {

// A space at which a line may end. It takes no room there.
bool IsBreakingSpace(char32_t character);

// Whether a line may end between two characters: after spaces and dashes, and nearly anywhere in Japanese.
bool CanBreakBetween(char32_t before, char32_t after);

} // namespace Orvane::Canvas
