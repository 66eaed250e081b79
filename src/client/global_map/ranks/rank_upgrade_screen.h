/*
 * Declares the window that raises the rank of a global map node, together with the two states it
 * works on. Snapshots of the game and of the map selection come in through the current state,
 * while the internal state holds ranks and flags as plain values. Clicks arrive at the public
 * handlers, and the upgrade also exists as an asynchronous task for a given node. Widgets, string
 * ids and services are members whose names are repeated in ORVANE_FIELDS, so renaming one means
 * changing both places.
 */
#pragma once

#include <string>

#include "battle/declarations.h"
#include "client/declarations.h"
#include "client/global_map/declarations.h"
#include "configuration/declarations.h"
#include "core/declarations.h"
#include "core/ids/ids.h"
#include "model/declarations.h"
#include "model/screens/back_trace_state.h"
#include "platform/base/async/task.h"
#include "platform/canvas/declarations.h"
#include "rules/declarations.h"
#include "rules/goods_packs/config/node_rank_registry.h"
#include "state/declarations.h"
#include "ui/core/root_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Model {
// Declarations are enough because these types serve here just as template arguments of Snapshot.
// Code that reads their fields needs the full definitions.
struct FreeCraftRecipesState;
struct QuestTrackingRuntimeState;
} // namespace Orvane::Model

namespace Orvane::Client::Crafting {
class RecipeRequirementItemsContainerUIComponent;
}

namespace Orvane::Client::FractionReputation {
class FractionReputationLevelUIComponent;
}

namespace Orvane::Client::GlobalMap {

// The inputs of the window, each held as a snapshot. This is the first template argument of
// RootUIComponent, so data that the window has to react to belongs here and not in a member.
struct GlobalMapLocationRankUpgradeCurrentState {
    Snapshot<Model::NotificationState> Notification;
    Snapshot<State::GlobalMapState> GlobalMap;
    Snapshot<Model::GlobalMapSelectionState> Selection;
    Snapshot<Model::FreeCraftRecipesState> FreeCraft;
    Snapshot<State::DiariesState> Diaries;
    Snapshot<Model::QuestTrackingRuntimeState> QuestTracking;
};

// The defaults describe a closed window: inactive, rank 0 of 0, with neither an upgrade nor a
// downgrade allowed. Both ranks are equal at that point while IsMaxRank is false, so read the flag
// and don't infer it from CurrentRank == MaxRank.
struct GlobalMapLocationRankUpgradeInternalState {
    bool IsActive = false;
    std::uint16_t CurrentRank = 0;
    std::uint16_t MaxRank = 0;
    bool IsReputationRestrictionActive = false;
    // Starts true to agree with IsReputationRestrictionActive being false: without a restriction
    // there is no reputation to fall short of.
    bool IsEnoughReputation = true;
    bool IsMaxRank = false;
    bool CanUpgradeRank = false;
    bool CanDowngradeRank = false;
    // Held by value, so its full type must be visible here. It is default-constructed at first, so
    // read it together with IsReputationRestrictionActive.
    Rules::RequiredReputation ReputationRestriction;
    bool IsQuestTarget = false;
};

// The window in which the player raises the selected node's rank, or goes on to lower it. Open while the active
// notification is the rank upgrade.
class GlobalMapLocationRankUpgradeRootUIComponent final
    : public UI::RootUIComponent<GlobalMapLocationRankUpgradeCurrentState, GlobalMapLocationRankUpgradeInternalState>,
      public Model::IBackTraceTarget {
public:
    // The back action, the close button and the background.
    void Back() override;

    void OnRankInfoClick();
    void OnUpgradeRankClick();
    void OnDowngradeRankClick();
    // This handler and the next take arguments, and neither is listed in ORVANE_METHODS, which
    // names the parameterless ones.
    void OnItemClick(Core::ItemId itemId, const Handle<Canvas::RectTransform>& rect);
    void OnReputationLevelClick(Core::FractionId fractionId, const Handle<Canvas::RectTransform>& rect);
    // The node id is passed by value, so the task keeps the node it was started for even if the
    // selection changes while it is suspended. A reference could dangle once the caller has
    // returned.
    Task<> UpgradeRankAsync(Core::GlobalMapNodeId nodeId);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void OnDefined() override;
    void UpdateRank(Core::GlobalMapNodeId nodeId);
    // Tier and rank are neighbouring integers of different widths. Swapping them can still
    // compile, and a rank of 300 would then be cut to 44 in the std::uint8_t.
    void UpdatePrice(const Rules::GlobalMapNodeRankEntry& rankEntry, std::uint8_t tier, std::uint16_t rank);
    void UpdateReputation(const Rules::GlobalMapNodeRankEntry& rankEntry, std::uint16_t rank);
    std::string FactionName(Core::FractionId fractionId) const;
    bool IsQuestTarget(Core::GlobalMapNodeId nodeId) const;
    void ShowText(Core::UILocalizationId id);

    Need<Model::IReputationRestrictionsProvider> reputationRestrictionsProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<IGlobalMapNodeRankService> globalMapNodeRankService;
    Need<Rules::IPlayerItems> playerItems;
    Need<Rules::GlobalMapNodeRegistry> globalMapNodeRegistry;
    Need<Rules::GlobalMapNodeRankRegistry> globalMapNodeRankRegistry;
    Need<Rules::DiaryRegistry> diaryRegistry;
    Need<Rules::RankVisualRegistry> rankVisualRegistry;
    // Optional marks what the window can exist without, unlike the Need members around it, so
    // check these before use.
    Optional<Rules::QuestRegistry> questRegistry;
    Optional<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Optional<Rules::ItemVisualRegistry> itemVisualRegistry;
    Need<Rules::LocationVisualRegistry> locationVisualRegistry;
    Need<Rules::LocationBonusesPreviewPresetRegistry> locationBonusesPreviewPresetRegistry;
    Need<Rules::LocationBonusRegistry> locationBonusRegistry;
    Need<LocationRankBonusesProvider> locationRankBonusesProvider;
    Need<Rules::RarityProvider> rarityProvider;
    Need<Battle::TierVisualRegistry> tierVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> infoButton;
    Core::InformationId informationId;
    Handle<Canvas::Text> titleText;
    Core::UILocalizationId nextRankStringId;
    Core::UILocalizationId maxRankStringId;
    Handle<UI::RankPreviewContainerUIComponent> nextRankStars;
    Handle<GlobalMapNodeRankBonusDeltaContainerUIComponent> keyBonuses;
    Handle<GlobalMapNodeRankBonusDeltaContainerUIComponent> otherBonuses;
    Handle<UI::ViewToggler> footerRootToggler;
    Handle<Common::CurrencyButtonUIComponent> upgradeRankButton;
    Handle<UI::ViewToggler> readyQuestIndicatorVFX;
    Handle<Canvas::Button> downgradeRankButton;
    Handle<UI::ViewToggler> requirementsRootToggler;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationLevelUIComponent;
    Handle<Crafting::RecipeRequirementItemsContainerUIComponent> requirementItemsContainer;
    // Ids of strings, not the strings themselves. ShowText takes this type, so a refusal is picked
    // by id and its wording stays in the localization.
    Core::UILocalizationId notEnoughCurrencyForGradeId;
    Core::UILocalizationId notEnoughResourcesId;
    Core::UILocalizationId notEnoughReputationId;
    Core::UILocalizationId fractionReputationFormatId;
    float fractionReputationTooltipOffset = 10;
    // The one data member absent from ORVANE_FIELDS. Whatever works from that list doesn't see it,
    // so the component's own code has to fill it.
    Ref<RankBonusVisuals> bonusVisuals;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundCloseButton;

    ORVANE_FIELDS(reputationRestrictionsProvider, localizationProvider, globalMapNodeRankService, playerItems,
                  globalMapNodeRegistry, globalMapNodeRankRegistry, diaryRegistry, rankVisualRegistry, questRegistry,
                  fractionVisualRegistry, itemVisualRegistry, locationVisualRegistry,
                  locationBonusesPreviewPresetRegistry, locationBonusRegistry, locationRankBonusesProvider,
                  rarityProvider, tierVisualRegistry, viewToggler, infoButton, informationId, titleText,
                  nextRankStringId, maxRankStringId, nextRankStars, keyBonuses, otherBonuses, footerRootToggler,
                  upgradeRankButton, readyQuestIndicatorVFX, downgradeRankButton, requirementsRootToggler,
                  reputationLevelUIComponent, requirementItemsContainer, notEnoughCurrencyForGradeId,
                  notEnoughResourcesId, notEnoughReputationId, fractionReputationFormatId,
                  fractionReputationTooltipOffset, closeButton, backgroundCloseButton)
    ORVANE_METHODS(Back, OnRankInfoClick, OnUpgradeRankClick, OnDowngradeRankClick)
};

} // namespace Orvane::Client::GlobalMap
