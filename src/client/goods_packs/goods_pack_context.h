#pragma once

#include "battle/declarations.h"
#include "client/declarations.h"
#include "configuration/declarations.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "core/declarations.h"
#include "core/store/state.h"
#include "model/declarations.h"
#include "platform/base/types/described_once.h"
#include "rules/declarations.h"
#include "state/declarations.h"

namespace Orvane::Rules {
struct BackpackRegistry;
struct BeltRegistry;
struct GlobalMapNodeVisualRegistry;
struct NpcShopVisualRegistry;
struct RecipeRegistry;
struct RecipeCustomVisualRegistry;
class GoodsPackProvider;
class IDiariesProvider;
} // namespace Orvane::Rules

namespace Orvane::Battle {
struct UnitCustomizationVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Client::GoodsPacks {

// Everything that the widgets of goods packs read besides the player's states, gathered once: every reward preview
// of every screen holds this one object, and their states compare it by identity. The client core defines it as soon
// as all of it is there.
class GoodsPackContext final : public Data {
public:
    Need<ItemWidgets::ItemPreviewRegistries> ItemPreviews;
    Need<Configuration::ILocalizationProvider> LocalizationProvider;
    Need<Core::ITimeProvider> TimeProvider;
    Need<Rules::GoodsPackProvider> GoodsPackProvider;
    Need<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    Need<Rules::IDiariesProvider> DiariesProvider;
    Need<Rules::GlobalMapProvider> GlobalMapProvider;
    Need<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Need<Battle::TierVisualRegistry> TierVisualRegistry;
    Need<Rules::BackpackRegistry> BackpackRegistry;
    Need<Rules::BeltRegistry> BeltRegistry;
    Need<Rules::NpcShopVisualRegistry> NpcShopVisualRegistry;
    Need<Rules::LocationVisualRegistry> LocationVisualRegistry;
    Need<Rules::GlobalMapNodeRegistry> GlobalMapNodeRegistry;
    Need<Rules::GlobalMapNodeVisualRegistry> GlobalMapNodeVisualRegistry;
    Need<Configuration::ItemRegistry> ItemRegistry;
    Need<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Need<Rules::RecipeRegistry> RecipeRegistry;
    Need<Rules::RecipeCustomVisualRegistry> RecipeCustomVisualRegistry;
    Need<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Need<Battle::UnitCustomizationVisualRegistry> UnitCustomizationVisualRegistry;

    ORVANE_FIELDS(ItemPreviews, LocalizationProvider, TimeProvider, GoodsPackProvider, ReputationRestrictionsProvider,
                  DiariesProvider, GlobalMapProvider, FractionVisualRegistry, TierVisualRegistry, BackpackRegistry,
                  BeltRegistry, NpcShopVisualRegistry, LocationVisualRegistry, GlobalMapNodeRegistry,
                  GlobalMapNodeVisualRegistry, ItemRegistry, ItemVisualRegistry, RecipeRegistry,
                  RecipeCustomVisualRegistry, ClassVisualRegistry, UnitCustomizationVisualRegistry)
};

// The player's states that some elements are drawn from: whether a class is open and the player's portrait, the
// diaries, and the ranks of the map's nodes. A root passes on its own snapshots.
struct GoodsPackSnapshots {
    Snapshot<State::PlayerClassState> PlayerClassState;
    Snapshot<State::DiariesState> DiariesState;
    Snapshot<State::GlobalMapState> GlobalMapState;
    Snapshot<State::PlayerState> PlayerState;
};

} // namespace Orvane::Client::GoodsPacks

ORVANE_DESCRIBED_ONCE(Orvane::Client::GoodsPacks::GoodsPackContext)
