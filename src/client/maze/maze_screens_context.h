#pragma once

#include "battle/declarations.h"
#include "configuration/declarations.h"
#include "platform/base/object.h"
#include "rules/declarations.h"

namespace Orvane::Rules {
struct ClassMulticlassPairRegistry;
class GoodsPackProvider;
} // namespace Orvane::Rules

namespace Orvane::Client::GoodsPacks {
class GoodsPackContext;
} // namespace Orvane::Client::GoodsPacks

namespace Orvane::Client::Maze {

// What the tower's rows and the leaderboard's rows draw their rewards, classes and ranks with. One is shared by every
// row of a screen, so that their states compare it by identity.
class MazeScreensContext final : public Object {
public:
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Configuration::ItemRegistry> ItemRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
    Ref<Rules::ClassMulticlassPairRegistry> ClassMulticlassPairRegistry;
    Ref<Rules::GoodsPackProvider> GoodsPackProvider;
    Ref<GoodsPacks::GoodsPackContext> GoodsPacks;
};

} // namespace Orvane::Client::Maze
