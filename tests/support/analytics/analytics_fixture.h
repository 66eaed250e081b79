#pragma once

#include "support/analytics/analytics_lines.h"
#include "support/player_items/test_player.h"

namespace Orvane::Testing {

// What an analytics controller reads into the common parameters of its events, around a player who owns nothing and
// stands on no node of the global map: the driven clock, reputation that restricts nothing, no astral tide, the
// global map's states and node data, a signed-in user and a session. The events go to `analytics`.
class AnalyticsTest : public PlayerItemsTest {
public:
    Ref<AnalyticsLines> analytics = MakeRef<AnalyticsLines>();

protected:
    AnalyticsTest();
};

} // namespace Orvane::Testing
