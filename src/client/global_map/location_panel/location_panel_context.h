/*
 * Gathers, in one object, the shared references that code drawing a location on the global map
 * reads: static registries, visual registries, value providers, localization and time. It has no
 * methods and checks nothing, so a reader sees just what the maker of the context put in. Forward
 * declarations stand in for the full types, since the fields here only name them; code that calls
 * through a field has to include the header of that type itself.
 */
#pragma once

#include "battle/declarations.h"
#include "client/declarations.h"
#include "configuration/declarations.h"
#include "core/container/data.h"
#include "core/declarations.h"
#include "model/declarations.h"
#include "rules/declarations.h"

namespace Orvane::Rules {
// Declared rather than included, so that a change to one of these types does not rebuild the files
// that merely pass the context along.
struct NpcShopRepairRegistry;
struct GlobalMapLocationInfoVisualRegistry;
struct NpcShopVisualRegistry;
class ILocationModifierFinalContainerOpenPriceProvider;
class LocationModifierExperienceMultiplierProvider;
class LocationModifierOpponentLevelAppendixProvider;
class ITutorialQuestChainRestrictionProvider;
} // namespace Orvane::Rules

namespace Orvane::Battle {
struct LocationKindVisualRegistry;
struct LocationRecommendedParametersRegistry;
struct ReputationRestrictionVisualRegistry;
} // namespace Orvane::Battle

namespace Orvane::Client::GlobalMap {

struct RankBonusVisuals;
class LocationRankBonusesProvider;
class LocationGearScoreProvider;

// The registries and services that the parts of the location panel read. The panel makes it once and hands it on.
struct LocationPanelContext final : Object {
    // The fields are Refs, so copying one shares the object behind it instead of duplicating it.
    Ref<RankBonusVisuals> BonusVisuals;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Model::IReputationRestrictionsProvider> ReputationRestrictionsProvider;
    Ref<Core::ITimeProvider> TimeProvider;
    Ref<Rules::LocationRegistry> LocationRegistry;
    Ref<Rules::LocationVisualRegistry> LocationVisualRegistry;
    Ref<Battle::LocationKindVisualRegistry> LocationKindVisualRegistry;
    Ref<Rules::GlobalMapNodeRegistry> GlobalMapNodeRegistry;
    Ref<Rules::GlobalMapNodeRankRegistry> GlobalMapNodeRankRegistry;
    Ref<Rules::GlobalMapLocationInfoVisualRegistry> GlobalMapLocationInfoVisualRegistry;
    Ref<Rules::LocationBonusesPreviewPresetRegistry> LocationBonusesPreviewPresetRegistry;
    Ref<Rules::DiaryRegistry> DiaryRegistry;
    Ref<Rules::QuestRegistry> QuestRegistry;
    Ref<Battle::FractionVisualRegistry> FractionVisualRegistry;
    Ref<Battle::ReputationRestrictionVisualRegistry> ReputationRestrictionVisualRegistry;
    Ref<Rules::ItemVisualRegistry> ItemVisualRegistry;
    Ref<Battle::HiddenRewardVisualRegistry> HiddenRewardVisualRegistry;
    Ref<Battle::LocationRecommendedParametersRegistry> LocationRecommendedParametersRegistry;
    Ref<Rules::NpcShopVisualRegistry> NpcShopVisualRegistry;
    Ref<Rules::NpcShopRepairRegistry> NpcShopRepairRegistry;
    Ref<LocationRankBonusesProvider> LocationRankBonusesProvider;
    Ref<LocationGearScoreProvider> LocationGearScoreProvider;
    // This provider, like the restriction providers and the localization and time ones, is held by
    // its interface, so readers don't depend on a concrete class.
    Ref<Rules::ILocationModifierFinalContainerOpenPriceProvider> FinalContainerOpenPriceProvider;
    Ref<Rules::LocationModifierExperienceMultiplierProvider> ExperienceMultiplierProvider;
    Ref<Rules::LocationModifierOpponentLevelAppendixProvider> OpponentLevelAppendixProvider;
    Ref<Rules::ITutorialQuestChainRestrictionProvider> TutorialRestrictionProvider;
    Ref<ItemWidgets::ItemPreviewRegistries> ItemPreviewRegistries;
};

} // namespace Orvane::Client::GlobalMap
