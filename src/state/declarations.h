#pragma once

// The stored states that headers elsewhere hold by handle, reference or pointer, declared once for all of them (in the
// manner of <iosfwd>). A header that needs one of them only by name includes this instead of declaring it again.

namespace Orvane::State {
struct ActiveNotifiersState;
struct CurrencyState;
struct DiariesState;
struct GlobalMapState;
struct PlayerClassState;
struct PlayerInventoryState;
struct PlayerLocationState;
struct PlayerState;
struct QuestsState;
} // namespace Orvane::State
