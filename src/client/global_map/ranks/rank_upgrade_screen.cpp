/*
 * Runs the rank upgrade window of the selected node. OnStateChanges follows the shown notification
 * and, while the window is active, works out the ranks, bonuses, price and reputation into the
 * internal state and the child widgets; OnRender draws from that result. A click on upgrade is
 * first held against the reputation, then sent to the rank service, and a success hands over to
 * the rank-changed notification. Each way out of the window is a switch of the shown notification,
 * so the window never hides itself directly. OnDefined has to run before the first update, since
 * the bonus widgets use the visuals it builds.
 */
#include "client/global_map/ranks/rank_upgrade_screen.h"

#include "battle/render/units/config/visual_registries.h"
#include "client/common/currency_buttons.h"
#include "client/common/fraction_reputation.h"
#include "client/common/utilities.h"
#include "client/crafting/recipe_requirement_items.h"
#include "client/global_map/ranks/node_rank_service.h"
#include "client/global_map/ranks/rank_bonus_deltas.h"
#include "client/global_map/ranks/rank_bonus_widgets.h"
#include "client/shop_purchase/shop_screen_utils.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/information.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "model/global_map/rank_change_notification_state.h"
#include "model/global_map/selection_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/log.h"
#include "platform/base/text/format.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/diaries/diary_registry.h"
#include "rules/global_map/location_bonus_registries.h"
#include "rules/items/player_items_index.h"
#include "rules/quests/global_map_quest_target_utils.h"
#include "rules/quests/quest_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "services/global_map/node_rank_extensions.h"
#include "state/diaries/diaries_state.h"
#include "ui/images/rank_preview.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"
#include "ui/notifications/notification_root.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::GlobalMap {

using Rules::GoodsPackUnpackStatus;
using Rules::NotificationType;

namespace {

constexpr std::string_view CurrencySource = "LocationRankUpgrade";
// The window fills the middle of the screen with what the rank brings and asks, and its foot holds the buttons: a
// refusal stands at the top edge, above the window, where it hides none of that.
constexpr Model::MessagePopupPosition MessagePlace = Model::MessagePopupPosition::Top;

} // namespace

void GlobalMapLocationRankUpgradeRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &GlobalMapLocationRankUpgradeRootUIComponent::Back);
    backgroundCloseButton->OnClick.Subscribe(this, &GlobalMapLocationRankUpgradeRootUIComponent::Back);
    downgradeRankButton->OnClick.Subscribe(this, &GlobalMapLocationRankUpgradeRootUIComponent::OnDowngradeRankClick);
    infoButton->OnClick.Subscribe(this, &GlobalMapLocationRankUpgradeRootUIComponent::OnRankInfoClick);
    reputationLevelUIComponent->InitState().OnClick = {
        this, &GlobalMapLocationRankUpgradeRootUIComponent::OnReputationLevelClick};
    // UpdatePrice later edits only the price fields of this button and the item fields of the
    // container below, so the handlers given here stay in place.
    upgradeRankButton->InitState().OnClick = {this, &GlobalMapLocationRankUpgradeRootUIComponent::OnUpgradeRankClick};
    requirementItemsContainer->InitState().OnItemClick = {this,
                                                          &GlobalMapLocationRankUpgradeRootUIComponent::OnItemClick};
    // If the state has already made the window active by now, hiding it would undo that, so only
    // an inactive one is hidden at once.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void GlobalMapLocationRankUpgradeRootUIComponent::OnDefined() {
    // Built once and passed by reference to each update of the bonus lists, instead of being put
    // together again on every state change.
    bonusVisuals = MakeRef<RankBonusVisuals>();
    bonusVisuals->LocalizationProvider = localizationProvider;
    bonusVisuals->RarityProvider = rarityProvider;
    bonusVisuals->LocationBonusRegistry = locationBonusRegistry;
    bonusVisuals->TierVisualRegistry = tierVisualRegistry;
    bonusVisuals->RankVisualRegistry = rankVisualRegistry;
}

void GlobalMapLocationRankUpgradeRootUIComponent::OnStateChanges() {
    UpdateInternalState()->IsActive =
        UI::NotificationRoot::Follow(this, currentState.Notification, NotificationType::LocationRankUpgrade, *store);
    // While the window is closed the selection can be a node that has no rank entry, so nothing
    // about it is looked up.
    if (!internalState.IsActive) {
        return;
    }
    UpdateRank(currentState.Selection->SelectedNodeId);
}

void GlobalMapLocationRankUpgradeRootUIComponent::UpdateRank(Core::GlobalMapNodeId nodeId) {
    const std::uint16_t rank = currentState.GlobalMap->NodeStates.At(nodeId).Rank;
    const Rules::GlobalMapNodeRankEntry& rankEntry = globalMapNodeRankRegistry->Get(nodeId);
    const std::uint8_t tier = reputationRestrictionsProvider->GetNodeTier(nodeId);
    const std::uint16_t maxRank = Rules::GetMaxNodeRank(rankEntry, tier);
    // At the highest rank there is no next one and this equals rank: 4 of 4 stays 4, while 2 of 4
    // gives 3. The sum is made as an int, so it cannot wrap before the limit is applied.
    const auto next = static_cast<std::uint16_t>(std::min<int>(rank + 1, maxRank));
    UpdateComponent(
        nextRankStars,
        {.Rank = next, .RankPreviewType = UI::RankPreviewType::Location, .RankVisualRegistry = rankVisualRegistry});
    const Ref<LocationRankBonusesProvider> bonuses = locationRankBonusesProvider;
    ShowRankBonusDeltas(
        {*globalMapNodeRegistry, *locationVisualRegistry, *locationBonusesPreviewPresetRegistry, bonuses, bonusVisuals},
        nodeId, rank, next, tier, rank == maxRank, keyBonuses, otherBonuses);
    {
        // The braces end this edit before UpdateReputation opens its own on the same internal
        // state.
        const auto edit = UpdateInternalState();
        edit->CurrentRank = rank;
        edit->MaxRank = maxRank;
        edit->IsMaxRank = rank == maxRank;
        edit->CanUpgradeRank = rank < maxRank;
        // A node cannot go below the rank it starts with: with a StartRank of 2, rank 3 can be
        // lowered and rank 2 cannot.
        edit->CanDowngradeRank = globalMapNodeRegistry->Get(nodeId).StartRank < rank;
        edit->IsQuestTarget = IsQuestTarget(nodeId);
    }
    // Prices are listed by the rank being left, so the highest rank has none to read. The upgrade
    // button may then still hold an old price, but OnRender hides it.
    if (rank < maxRank) {
        UpdatePrice(rankEntry, tier, rank);
    }
    UpdateReputation(rankEntry, rank);
}

void GlobalMapLocationRankUpgradeRootUIComponent::UpdatePrice(const Rules::GlobalMapNodeRankEntry& rankEntry,
                                                              std::uint8_t tier, std::uint16_t rank) {
    const Rules::TierToRankedList& row = Rules::GetTierConfig(rankEntry, tier);
    // Indexed by the present rank, not the next: going from rank 2 to 3 costs entry 2, counted
    // from zero.
    const Configuration::CurrencyItem& price = At(row.UpgradeCurrencyByRank, rank);
    // The item visuals are optional here; without them the widgets get a null reference.
    const Ref<Rules::ItemVisualRegistry> visuals =
        itemVisualRegistry ? Ref<Rules::ItemVisualRegistry>(itemVisualRegistry) : nullptr;
    const bool allFree = currentState.FreeCraft->AllRecipesFree;
    {
        const auto edit = UpdateComponent(upgradeRankButton);
        edit->CurrencyItem = price;
        edit->IsFree = false;
        // When all recipes are free the price counts as met even if the player lacks it. The
        // button itself is not marked free, unlike the item list below.
        edit->IsEnoughItems = Rules::IsEnoughCurrency(*playerItems, price) || allFree;
        edit->ItemVisualRegistry = visuals;
    }
    // A tier row may list fewer item costs than ranks: the missing ones ask for nothing.
    const std::vector<Configuration::ItemPrice> none;
    // Both choices are named or stored vectors, so the reference binds to one that outlives its
    // use and nothing is copied. With costs listed for ranks 0 to 2, rank 3 falls back to the
    // empty list.
    const auto& items = rank < row.UpgradeItemCostByRank.size() ? row.UpgradeItemCostByRank[rank] : none;
    const auto edit = UpdateComponent(requirementItemsContainer);
    edit->RequirementItems = UI::SharedList<Configuration::ItemPrice>(items);
    edit->IsFree = allFree;
    edit->PlayerItems = Rules::EquatablePlayerItems(playerItems);
    edit->ItemVisualRegistry = visuals;
}

// The first variant that the player meets is the one shown; when none is met, the last.
void GlobalMapLocationRankUpgradeRootUIComponent::UpdateReputation(const Rules::GlobalMapNodeRankEntry& rankEntry,
                                                                   std::uint16_t rank) {
    const Rules::VariableRequiredReputation* required = Services::TryGetReputationRestriction(rankEntry, rank);
    const auto edit = UpdateInternalState();
    edit->IsReputationRestrictionActive = required != nullptr;
    if (!required) {
        // No restriction counts as enough, which lets OnUpgradeRankClick go on to the request. The
        // level widget is not updated on this path, as OnRender hides it.
        edit->IsEnoughReputation = true;
        edit->ReputationRestriction = {};
        return;
    }
    edit->IsEnoughReputation = false;
    // Needs at least one variant, as back() on an empty vector is undefined. The value stands only
    // if the loop finds no variant that is met: with two variants and only the second met, the
    // loop sets that one and IsEnoughReputation becomes true.
    edit->ReputationRestriction = required->RequiredReputationVariants.back();
    for (const Rules::RequiredReputation& variant : required->RequiredReputationVariants) {
        if (Rules::IsEnoughReputation(*currentState.Diaries, variant.FractionId, variant.ReputationLevel,
                                      *diaryRegistry)) {
            edit->IsEnoughReputation = true;
            edit->ReputationRestriction = variant;
            break;
        }
    }
    UpdateComponent(reputationLevelUIComponent,
                    {.FractionId = edit->ReputationRestriction.FractionId,
                     .Level = edit->ReputationRestriction.ReputationLevel,
                     .IsEnoughReputation = edit->IsEnoughReputation,
                     .FractionVisualRegistry = fractionVisualRegistry
                                                   ? Ref<Battle::FractionVisualRegistry>(fractionVisualRegistry)
                                                   : nullptr});
}

bool GlobalMapLocationRankUpgradeRootUIComponent::IsQuestTarget(Core::GlobalMapNodeId nodeId) const {
    const Core::QuestId quest = Model::QuestTrackingUtils::GetCurrentTrackingQuest(*currentState.QuestTracking);
    // Quest id 0 means that nothing is being tracked. The quest registry is optional too, and
    // without it no node is marked.
    if (quest.Value == 0 || !questRegistry) {
        return false;
    }
    Core::GlobalMapNodeId target;
    // The call writes target, so the comparison has to stay on the right of the &&.
    return Rules::GlobalMapQuestTargetUtils::IsGlobalMapNodeRestrictedQuest(questRegistry->Get(quest), target) &&
           target == nodeId;
}

void GlobalMapLocationRankUpgradeRootUIComponent::OnRender() {
    // Set before the return so that closing also reaches the toggler. The rest is left as it was,
    // and a closed window keeps its last content.
    viewToggler->SetVisible(internalState.IsActive);
    if (!internalState.IsActive) {
        return;
    }
    titleText->SetText(
        localizationProvider->GetLocalizedString(internalState.IsMaxRank ? maxRankStringId : nextRankStringId));
    nextRankStars->Owner().SetActive(!internalState.IsMaxRank);
    requirementsRootToggler->SetVisible(!internalState.IsMaxRank);
    reputationLevelUIComponent->Owner().SetActive(internalState.IsReputationRestrictionActive);
    // The footer would be empty when neither button applies, for example on a node whose starting
    // rank is also its highest.
    footerRootToggler->SetVisible(internalState.CanUpgradeRank || internalState.CanDowngradeRank);
    upgradeRankButton->Owner().SetActive(internalState.CanUpgradeRank);
    downgradeRankButton->Owner().SetActive(internalState.CanDowngradeRank);
    readyQuestIndicatorVFX->SetVisible(internalState.IsQuestTarget);
}

void GlobalMapLocationRankUpgradeRootUIComponent::OnUpgradeRankClick() {
    // Only the reputation is checked on this side, because its message can name the level and the
    // faction. Currency and items are left to the service, and its status decides what the player
    // is told.
    if (!internalState.IsEnoughReputation) {
        const Rules::RequiredReputation& restriction = internalState.ReputationRestriction;
        Common::AdsUtils::ShowMessage(*store,
                                      FormatText(localizationProvider->GetLocalizedString(notEnoughReputationId),
                                                 restriction.ReputationLevel, FactionName(restriction.FractionId)),
                                      MessagePlace);
        return;
    }
    // The task is not awaited, so nobody here sees its result: the coroutine handles its own
    // exceptions and shows its own messages.
    UpgradeRankAsync(currentState.Selection->SelectedNodeId);
}

// A player reads a faction by its name; its number stands only for one that has no look of its own.
std::string GlobalMapLocationRankUpgradeRootUIComponent::FactionName(Core::FractionId fractionId) const {
    const Battle::FractionVisualEntry* fraction =
        fractionVisualRegistry ? fractionVisualRegistry->TryGet(fractionId) : nullptr;
    if (!fraction) {
        return std::to_string(fractionId.Value);
    }
    return localizationProvider->GetLocalizedString(fraction->NameKeyId);
}

void GlobalMapLocationRankUpgradeRootUIComponent::OnItemClick(Core::ItemId itemId,
                                                              const Handle<Canvas::RectTransform>& rect) {
    // The click may come without a rectangle, and then there is no place to attach the tooltip.
    // The count is fixed at 1 because the tooltip describes the item, not the amount the rank asks
    // for.
    if (rect) {
        UI::IntoTooltipUtils::ShowItemInfo(*store, *rect, State::Item{.Id = itemId, .Count = 1},
                                           UI::ContainerSlotUIData{.ItemId = itemId}, false);
    }
}

void GlobalMapLocationRankUpgradeRootUIComponent::OnRankInfoClick() {
    Tooltips::InformationUtils::ShowInformation(*store, informationId, NotificationType::LocationRankUpgrade);
}

// The faction's name and icon, hanging from a point just below the middle of the level's lower edge.
void GlobalMapLocationRankUpgradeRootUIComponent::OnReputationLevelClick(Core::FractionId fractionId,
                                                                         const Handle<Canvas::RectTransform>& rect) {
    // Faction 0 is no faction. The registry is tested here because it is optional and is read
    // directly below.
    if (fractionId.Value == 0 || !rect || !fractionVisualRegistry) {
        return;
    }
    const Battle::FractionVisualEntry& fraction = fractionVisualRegistry->Get(fractionId);
    const std::string header = FormatText(localizationProvider->GetLocalizedString(fractionReputationFormatId),
                                          localizationProvider->GetLocalizedString(fraction.NameKeyId));
    const Rect bounds = rect->LocalRect();
    // With X = -50, Width = 100, Y = -20 and an offset of 10, the point is (0, -30) in the level's
    // own space. The last component is 1 so that the matrix applies its translation too; with 0
    // the position on screen would be lost.
    const Vector4 point(bounds.X + bounds.Width / 2, bounds.Y - fractionReputationTooltipOffset, 0, 1);
    const Vector3 world(rect->LocalToWorld() * point);
    Tooltips::ClientInfoTooltipUtils::ShowInfoTooltip(
        *store, MakeRef<Tooltips::InfoTooltipData>(header, std::string(), fraction.IconReference),
        MakeRef<UI::InfoTooltipTarget>(bounds, world, UI::InfoTooltipTargetAnchor::Top));
}

void GlobalMapLocationRankUpgradeRootUIComponent::OnDowngradeRankClick() {
    // Replaces this window with the question about lowering the rank. Backing out of that one
    // shows this window again.
    UI::NotificationRoot::Show(*store, NotificationType::LocationRankDowngradeNotification);
}

void GlobalMapLocationRankUpgradeRootUIComponent::Back() {
    UI::NotificationRoot::Show(*store, NotificationType::None);
}

// Only a success opens the rank-changed notification: any other status, an unfinished answer among them, shows the
// message of a refusal.
Task<> GlobalMapLocationRankUpgradeRootUIComponent::UpgradeRankAsync(Core::GlobalMapNodeId nodeId) {
    // Stops a second click from sending another request while one is running. There is no wait
    // between this test and the scope below, so no other call on the same thread can slip in
    // between them.
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // Lives until the coroutine ends, so the loading state is also lifted on the early return
    // after an exception.
    const UI::LoadingNotificationScope loading(store);
    GoodsPackUnpackStatus status = GoodsPackUnpackStatus::None;
    try {
        status = co_await globalMapNodeRankService->UpgradeRankAsync(nodeId);
    } catch (const std::exception& error) {
        // A thrown failure goes to the log only. No message appears and the shown notification is
        // not changed, so the player can try again.
        Log::Warning("The rank of {0} was not raised: {1}", nodeId, error.what());
        co_return;
    }
    switch (status) {
    case GoodsPackUnpackStatus::Success:
        // Dispatched before the notification is shown, so that it finds its node already set when
        // it opens.
        store->Dispatch(Model::GlobalMapLocationRankChangeNotificationNodeChangedEvent{.NodeId = nodeId});
        UI::NotificationRoot::Show(*store, NotificationType::LocationRankChanged);
        break;
    case GoodsPackUnpackStatus::NoCurrency: {
        // Rank, tier and price are read again after the wait, since the state may have moved on
        // since the click. The raise did not happen, so the price wanted is still the one at the
        // node's present rank, the same entry that UpdatePrice shows.
        const std::uint16_t rank = currentState.GlobalMap->NodeStates.At(nodeId).Rank;
        const std::uint8_t tier = reputationRestrictionsProvider->GetNodeTier(nodeId);
        const Rules::TierToRankedList& row = Rules::GetTierConfig(globalMapNodeRankRegistry->Get(nodeId), tier);
        ShopScreenUtils::ShowNotEnoughCurrencyPopup(*store, Group(), At(row.UpgradeCurrencyByRank, rank),
                                                    std::string(CurrencySource));
        ShowText(notEnoughCurrencyForGradeId);
        break;
    }
    default:
        ShowText(notEnoughResourcesId);
        break;
    }
}

// Gives the plain refusals the same place on screen as the reputation message.
void GlobalMapLocationRankUpgradeRootUIComponent::ShowText(Core::UILocalizationId id) {
    Common::AdsUtils::ShowMessage(*store, localizationProvider->GetLocalizedString(id), MessagePlace);
}

} // namespace Orvane::Client::GlobalMap
