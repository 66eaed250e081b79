#pragma once

#include "battle/render/units/config/visual_registries.h"
#include "client/common/currency_buttons.h"
#include "client/common/fraction_reputation.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/global_map/ranks/node_rank_service.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "model/global_map/selection_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/diaries/diary_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/diaries/diaries_state.h"
#include "ui/core/root_ui_component.h"
#include "ui/images/rank_preview.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {

struct GlobalMapLocationRankUpgradeCurrentState {
    Snapshot<Model::NotificationState> Notification;
    Snapshot<State::GlobalMapState> GlobalMap;
    Snapshot<Model::GlobalMapSelectionState> Selection;
    Snapshot<Model::FreeCraftRecipesState> FreeCraft;
    Snapshot<State::DiariesState> Diaries;
    Snapshot<Model::QuestTrackingRuntimeState> QuestTracking;
};

struct GlobalMapLocationRankUpgradeInternalState {
    bool IsActive = false;
    std::uint16_t CurrentRank = 0;
    std::uint16_t MaxRank = 0;
    bool IsReputationRestrictionActive = false;
    bool IsEnoughReputation = true;
    bool IsMaxRank = false;
    bool CanUpgradeRank = false;
    bool CanDowngradeRank = false;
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
    void OnItemClick(Core::ItemId itemId, const Handle<Canvas::RectTransform>& rect);
    void OnReputationLevelClick(Core::FractionId fractionId, const Handle<Canvas::RectTransform>& rect);
    Task<> UpgradeRankAsync(Core::GlobalMapNodeId nodeId);

private:
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    void UpdateRank(Core::GlobalMapNodeId nodeId);
    void UpdatePrice(const Rules::GlobalMapNodeRankEntry& rankEntry, std::uint8_t tier, std::uint16_t rank);
    void UpdateReputation(const Rules::GlobalMapNodeRankEntry& rankEntry, std::uint16_t rank);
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
    Optional<Rules::QuestRegistry> questRegistry;
    Optional<Battle::FractionVisualRegistry> fractionVisualRegistry;
    Optional<Rules::ItemVisualRegistry> itemVisualRegistry;

    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Button> infoButton;
    Core::InformationId informationId;
    Handle<Canvas::Text> titleText;
    Core::UILocalizationId nextRankStringId;
    Core::UILocalizationId maxRankStringId;
    Handle<UI::RankPreviewContainerUIComponent> nextRankStars;
    Handle<UI::ViewToggler> footerRootToggler;
    Handle<Common::CurrencyButtonUIComponent> upgradeRankButton;
    Handle<UI::ViewToggler> readyQuestIndicatorVFX;
    Handle<Canvas::Button> downgradeRankButton;
    Handle<UI::ViewToggler> requirementsRootToggler;
    Handle<FractionReputation::FractionReputationLevelUIComponent> reputationLevelUIComponent;
    Handle<Crafting::RecipeRequirementItemsContainerUIComponent> requirementItemsContainer;
    Core::UILocalizationId notEnoughCurrencyForGradeId;
    Core::UILocalizationId notEnoughResourcesId;
    Core::UILocalizationId notEnoughReputationId;
    Core::UILocalizationId fractionReputationFormatId;
    float fractionReputationTooltipOffset = 10;
    Handle<Canvas::Button> closeButton;
    Handle<Canvas::Button> backgroundCloseButton;

    ORVANE_FIELDS(reputationRestrictionsProvider, localizationProvider, globalMapNodeRankService, playerItems,
                  globalMapNodeRegistry, globalMapNodeRankRegistry, diaryRegistry, rankVisualRegistry, questRegistry,
                  fractionVisualRegistry, itemVisualRegistry, viewToggler, infoButton, informationId, titleText,
                  nextRankStringId, maxRankStringId, nextRankStars, footerRootToggler, upgradeRankButton,
                  readyQuestIndicatorVFX, downgradeRankButton, requirementsRootToggler, reputationLevelUIComponent,
                  requirementItemsContainer, notEnoughCurrencyForGradeId, notEnoughResourcesId, notEnoughReputationId,
                  fractionReputationFormatId, fractionReputationTooltipOffset, closeButton, backgroundCloseButton)
    ORVANE_METHODS(Back, OnRankInfoClick, OnUpgradeRankClick, OnDowngradeRankClick)
};

} // namespace Orvane::Client::GlobalMap
