#pragma once

// The classes of the global map that its headers hold by handle, reference or pointer, declared once for all of them
// (in the manner of <iosfwd>). A header that needs one of them only by name includes this instead of declaring it
// again.

namespace Orvane::Client::GlobalMap {
class GlobalMapNodeRankBonusDeltaContainerUIComponent;
class IGlobalMapNodeRankService;
class LocationRankBonusesProvider;
struct RankBonusVisuals;
} // namespace Orvane::Client::GlobalMap
