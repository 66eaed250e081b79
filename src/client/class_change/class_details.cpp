/*
 * Shows one class in detail as a notification and lets the player change to it, upgrade it, unlock
 * it or buy it. OnStateChanges takes the selected class from the store, fills the child components
 * and records the result in the internal state; OnRender then picks the layout for an opened or a
 * closed class. Clicks return through the handlers bound in OnCreate, and most of them end in
 * store events, so the notification closes or gives way to another when the active notification
 * changes. The offer found while rendering a closed class is kept in shownOffer for the buy
 * button.
 */
#include "client/class_change/class_details.h"

#include "battle/render/hud/lookup/units/unit_states.h"
#include "client/class_change/class_change_utils.h"
#include "client/class_level/class_level_screen.h"
#include "client/class_level/class_level_screen_registries.h"
#include "client/class_progress/class_description.h"
#include "client/class_progress/class_information.h"
#include "client/class_progress/class_parameters.h"
#include "client/notifiers/notifiers.h"
#include "client/skills/skill_previews.h"
#include "client/tooltips/client_info_tooltips.h"
#include "client/tooltips/stat_parameter_tooltips.h"
#include "client/unit_parameters/unit_parameter_display.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/class_selection/class_unlock_state.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "model/shop/available_offers_interface.h"
#include "model/shop/shop_screen_states.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/image.h"
#include "platform/canvas/rect_transform.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/unit_parameter_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_talent_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/items/item_modifier_registries.h"
#include "rules/maze/maze_locations_provider.h"
#include "rules/shop/config/offer_registries.h"
#include "state/diaries/diaries_state.h"
#include "state/player/player_location_state.h"
#include "ui/images/content_image.h"
#include "ui/images/portraits.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassChange {

using Rules::NotificationType;

namespace {

// Shared by the skill and talent handlers, so both tooltips are placed the same way in relation to
// what was tapped.
Ref<UI::InfoTooltipTarget> TargetOf(const Canvas::RectTransform& rect) {
    return UI::InfoTooltipTarget::Beside(rect);
}

} // namespace

void ClassChangeDetailsNotificationRootUIComponent::OnCreate() {
    closeButton->OnClick.Subscribe(this, &ClassChangeDetailsNotificationRootUIComponent::Back);
    upgradeButton->OnClick.Subscribe(this, &ClassChangeDetailsNotificationRootUIComponent::OnUpgradeClick);
    unlockButton->OnClick.Subscribe(this, &ClassChangeDetailsNotificationRootUIComponent::OnUnlockClick);
    // The lambda reads shownOffer at the moment of the tap. Binding the value here would fix the
    // offer before any class has been rendered.
    buyButton->OnClick.Subscribe(this, [this] { OnBuyClick(shownOffer); });
    {
        // The handlers are set once here. OnStateChanges later refills the data fields of the
        // description and the parameters and leaves these callbacks alone.
        auto& description = classDescription->InitState();
        description.OnSkillClick = {this, &ClassChangeDetailsNotificationRootUIComponent::OnSkillPreviewClick};
        description.OnTalentClick = {this, &ClassChangeDetailsNotificationRootUIComponent::OnTalentClick};
    }
    selectClassButton->InitState().OnClassChangeClick = {this,
                                                         &ClassChangeDetailsNotificationRootUIComponent::OnChangeClick};
    parameters->InitState().OnParameterClick = {this, &ClassChangeDetailsNotificationRootUIComponent::OnParameterClick};
    // Hides the view from the start unless the notification is already active by now, in which
    // case hiding it would undo that.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

// The children are refilled only while this notification is the active one. When another takes
// over, their last data stays in place and just the active flag and the back trace registration
// change.
void ClassChangeDetailsNotificationRootUIComponent::OnStateChanges() {
    const bool isWanted = currentState.NotificationState->ActiveNotification == NotificationType::ClassChangeDetails;
    if (isWanted) {
        const Core::ClassId classId = currentState.ClassChangeState->SelectedClass;
        // Without a selected class there is nothing to look up in the registries, so the
        // notification asks to be closed. The return skips the switch at the end, and IsActive
        // follows when the state with no active notification arrives.
        if (classId == Core::ClassId()) {
            Back();
            return;
        }
        const State::PlayerClassState& classes = *currentState.PlayerClassState;
        const Battle::ClassVisualEntry& visual = classVisualRegistry->Get(classId);
        const int rank = Rules::ClassUtils::GetClassRank(classes, classId);
        const int level = Rules::ClassUtils::GetClassLevel(classes, classId);
        {
            // The braces end the life of this edit before the next one begins, and the blocks
            // below do the same.
            const auto edit = UpdateInternalState();
            edit->ClassId = classId;
            // Only the address is kept, so the registry's entry has to stay where it is for as
            // long as the notification may render. OnRender takes null to mean that there is
            // nothing to draw yet.
            edit->ClassVisualEntry = &visual;
            // Worked out once per state change and stored, so the button's look in OnRender and
            // the decision in OnChangeClick rest on the same answer.
            edit->IsClassChangeBlocked = IsClassChangeBlocked();
        }
        {
            const auto edit = UpdateComponent(portrait);
            edit->Portraits = visual.Portraits;
            edit->PlayerState = currentState.PlayerState;
        }
        {
            const auto edit = UpdateComponent(classDescription);
            edit->ClassId = classId;
            edit->ClassLevel = level;
            edit->ClassRank = rank;
            edit->PlayerClassState = currentState.PlayerClassState;
            edit->ClassConfigRegistry = classConfigRegistry;
            edit->ClassVisualRegistry = classVisualRegistry;
            edit->FractionVisualRegistry = fractionVisualRegistry;
            edit->RoleVisualRegistry = roleVisualRegistry;
            edit->TalentVisualRegistry = talentVisualRegistry;
            edit->ConfigRegistry = talentConfigRegistry;
            edit->CategoryVisualRegistry = itemCategoryVisualRegistry;
            edit->SkillVisualRegistry = skillVisualRegistry;
            edit->LeaderboardVisualRegistry = leaderboardVisualRegistry;
            edit->RankVisualRegistry = rankVisualRegistry;
            edit->LocalizationProvider = localizationProvider;
        }
        UpdateComponent(classLevelProgress, {.SelectedClassId = classId,
                                             .PlayerClassState = currentState.PlayerClassState,
                                             .PlayerClassProgressState = currentState.PlayerClassProgressState,
                                             .PlayerState = currentState.PlayerState,
                                             .Registries = classLevelRegistries});
        {
            const auto edit = UpdateComponent(parameters);
            edit->ClassId = classId;
            edit->PlayerClassState = currentState.PlayerClassState;
            edit->PlayerClassStatsState = currentState.PlayerClassStatsState;
            edit->PlayerInventoryState = currentState.PlayerInventoryState;
            edit->LocalizationProvider = localizationProvider;
            edit->BattleConfigRegistry = battleConfigRegistry;
            edit->ClassConfigRegistry = classConfigRegistry;
            edit->ClassTalentConfigRegistry = talentConfigRegistry;
            edit->WeaponRegistry = weaponRegistry;
            edit->ItemRegistry = itemRegistry;
            edit->ItemModifierElementalRegistry = itemModifierElementalRegistry;
            edit->UnitParametersProvider = unitParametersProvider;
            edit->StatRegistry = statRegistry;
            edit->UnitParameterRegistry = unitParameterRegistry;
        }
        // Both marks use the class's id value as the key, each under its own section, so a class
        // can be marked in one and not in the other.
        const Notifiers::ActiveNotifiersProvider& notifiers = *activeNotifiersProvider;
        UpdateComponent(classDetailsNotifier,
                        {.IsActive = notifiers.IsNotifierActive(classDetailsScreenId, classId.Value)});
        UpdateComponent(classUnlockNotifier,
                        {.IsActive = notifiers.IsNotifierActive(classUnlockSectionId, classId.Value)});
    }
    // Runs only when the wanted state flips. If the notification stays wanted through ten state
    // changes, it is registered as a back target once, on the first, and removed once when it is
    // no longer wanted. Registration and flag change together, so back steps are directed here
    // just while the notification is active.
    if (internalState.IsActive != isWanted) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isWanted, *store);
        UpdateInternalState()->IsActive = isWanted;
    }
}

// Classes stay as they are inside the maze; the map never blocks a change.
bool ClassChangeDetailsNotificationRootUIComponent::IsClassChangeBlocked() const {
    const State::PlayerLocationState& location = *currentState.PlayerLocationState;
    // The map is tested first, so an open map allows the change even when CurrentLocationId names
    // a maze location.
    if (location.IsGlobalMapActive) {
        return false;
    }
    return mazeLocationsService->IsMazeLocation(location.CurrentLocationId);
}

void ClassChangeDetailsNotificationRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    upgradeButton->SetInteractable(true);
    // Visibility is set above this return, so an inactive notification still gets hidden. The rest
    // keeps what it last showed.
    if (!internalState.IsActive || !internalState.ClassVisualEntry) {
        return;
    }
    const Core::ClassId classId = internalState.ClassId;
    backgroundIllustration->SetReference(internalState.ClassVisualEntry->BackgroundIllustration);
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    const bool isOpened = Rules::ClassUtils::IsClassOpened(classes, classId);
    upgradeButton->Owner().SetActive(isOpened);
    portraitGroup->SetAlpha(isOpened ? 1.0f : 0.5f);
    darkener->SetColor(isOpened ? darkenerUnlockedColor : darkenerLockedColor);
    selectClassButton->Owner().SetActive(isOpened);
    unlockRestrictions->Owner().SetActive(!isOpened);
    // The same view is reused for one class after another, so both branches set the unlock button,
    // the buy button, the lock, the ready mark and its animation. Leaving one out of a branch
    // would let it keep the look of the class shown before.
    if (isOpened) {
        unlockButton->Owner().SetActive(false);
        buyButton->Owner().SetActive(false);
        lockRoot->SetActive(false);
        readyToUnlockRoot->SetActive(false);
        readyToUnlockAnimation->SetActive(false);
        // The default value stands when the player has no unit to look up: no unit states, no
        // player in the game, or no entry under the player's id. The two pointers are tested
        // before the lookup because it goes through both.
        Battle::UnitInteractionState interaction;
        if (Battle::UnitState unit; currentState.UnitStates && currentState.PlayerInGame &&
                                    currentState.UnitStates->TryGetValue(currentState.PlayerInGame->Id, unit)) {
            interaction = unit.InteractionState;
        }
        UpdateComponent(selectClassButton, {.IsCurrentSelectedClass = classId == classes.CurrentClassId,
                                            .IsInteraction = interaction.IsInteraction,
                                            .IsClassOpened = true,
                                            .IsClassChangeBlocked = internalState.IsClassChangeBlocked,
                                            .InteractionId = interaction.InteractionId,
                                            .InteractionTime = interaction.InteractionTime,
                                            .TimeProvider = Handle<Core::ITimeProvider>(timeProvider)});
        return;
    }
    const bool isReady = currentState.ClassUpgradesState->ReadyToUnlockClasses.Contains(classId);
    // Being ready to unlock takes precedence over buying. A ready class gets an empty offer and an
    // active unlock button. A class that is not ready but has an offer shows the buy button in
    // place of the unlock button. With neither, the unlock button is shown but cannot be pressed.
    // The assignment also runs when there is no offer, so one found for an earlier class does not
    // linger.
    shownOffer = isReady ? Core::ShopOfferConfigId() : TryGetShopOfferId();
    const bool isBuyable = shownOffer != Core::ShopOfferConfigId();
    buyButton->Owner().SetActive(isBuyable);
    unlockButton->Owner().SetActive(!isBuyable);
    unlockButton->SetInteractable(isReady);
    lockRoot->SetActive(!isReady);
    readyToUnlockRoot->SetActive(isReady);
    readyToUnlockAnimation->SetActive(isReady);
    // Filled only for a closed class, since the restrictions are hidden for an opened one.
    UpdateComponent(unlockRestrictions, {.ClassId = classId,
                                         .QuestsState = currentState.QuestsState,
                                         .DiariesState = currentState.DiariesState,
                                         .ReputationRestrictionsProvider = reputationRestrictionsProvider,
                                         .LocalizationProvider = localizationProvider,
                                         .ClassQuestsRestrictionRegistry = classQuestsRestrictionRegistry,
                                         .QuestRegistry = questRegistry,
                                         .QuestVisualRegistry = questVisualRegistry,
                                         .RestrictionVisualRegistry = reputationRestrictionVisualRegistry,
                                         .PlayerState = currentState.PlayerState});
}

// The first offer on sale of a goods pack that opens the class.
Core::ShopOfferConfigId ClassChangeDetailsNotificationRootUIComponent::TryGetShopOfferId() const {
    // Works in two passes: first the packs that unlock the class, then the offers that sell one of
    // them. The first match follows the order of the offer registry, not that of the packs. If
    // packs A and B both open the class, and the registry lists an unavailable offer for B and
    // then an available one for A, the offer for A is returned. An empty id means that nothing was
    // found.
    const Core::ClassId classId = internalState.ClassId;
    std::vector<Core::GoodsPackConfigId> packs;
    for (const auto& [packId, entry] : *unpackingClassConfigRegistry) {
        const bool unlocks =
            std::ranges::any_of(entry.UnlockParameters, [classId](const Rules::ClassUnlockParameters& unlock) {
                return unlock.ClassId == classId;
            });
        if (unlocks) {
            packs.push_back(packId);
        }
    }
    // With no pack for this class no offer could match, so the second pass is skipped.
    if (packs.empty()) {
        return {};
    }
    for (const auto& [offerId, offer] : *shopOfferGoodsPackConfigRegistry) {
        // Availability is asked last, just for offers whose pack already matches.
        if (std::ranges::find(packs, offer.GoodsPackId) != packs.end() &&
            availableShopOffersService->IsOfferAvailable(offerId)) {
            return offerId;
        }
    }
    return {};
}

void ClassChangeDetailsNotificationRootUIComponent::Back() {
    // Hides nothing directly: the view goes away once OnStateChanges sees that another value is
    // active. The close button and the empty selection use the same path.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::None});
}

void ClassChangeDetailsNotificationRootUIComponent::OnUnlockPopupCloseClick() {
    UpdateInternalState()->IsUnlockPopupActive = false;
    OnStateChanges();
}

void ClassChangeDetailsNotificationRootUIComponent::OnUpgradeClick() {
    // The id is copied before Back, so nothing set off by that dispatch can alter which class is
    // upgraded.
    const Core::ClassId classId = currentState.ClassChangeState->SelectedClass;
    Back();
    // The class is selected in the same dispatch and ahead of the screen change, so the upgrade
    // screen does not become active with an earlier selection.
    store->Dispatch(Model::ClassDetailsSelectionChangedEvent{.ClassId = classId},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::ClassLevelUpgrade});
}

// Only a class whose restrictions are all met opens: the button is off otherwise, and a tap that reaches it anyway
// changes nothing.
void ClassChangeDetailsNotificationRootUIComponent::OnUnlockClick() {
    const Core::ClassId classId = internalState.ClassId;
    // The three tests cover a notification that has no class yet, a class opened since the last
    // render, and restrictions that are not met.
    if (classId == Core::ClassId() || Rules::ClassUtils::IsClassOpened(*currentState.PlayerClassState, classId) ||
        !currentState.ClassUpgradesState->ReadyToUnlockClasses.Contains(classId)) {
        return;
    }
    // The class is opened before it is announced, so the unlock notification comes up for a class
    // the player already has. It is announced at level 1. Setting ClassUnlock also replaces this
    // notification, as the store holds one active value, so Back is not needed.
    Rules::ClassUtils::OpenPlayerClass(*store, classId, *classConfigRegistry);
    store->Dispatch(Model::ClassUnlockClassesChangedEvent{.Classes = {{.ClassId = classId, .ClassLevel = 1}}},
                    Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ClassUnlock});
}

void ClassChangeDetailsNotificationRootUIComponent::OnBuyClick(Core::ShopOfferConfigId offer) {
    // The chosen offer goes ahead of the notification that shows it, so the shop notification has
    // its offer when it becomes active. It takes the place of this one in the same way as after an
    // unlock.
    store->Dispatch(
        Model::ShopNotificationSelectedPackChangedEvent{.SelectedId = offer,
                                                        .OpeningSource = Model::ShopNotificationSource::ClassUnlock,
                                                        .DisableBackgroundCloseButton = false},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopOffer});
}

void ClassChangeDetailsNotificationRootUIComponent::OnChangeClick() {
    const Core::ClassId classId = internalState.ClassId;
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    // The current class and a closed one are ignored without a message, as there is nothing to
    // change to.
    if (classId == classes.CurrentClassId || !Rules::ClassUtils::IsClassOpened(classes, classId)) {
        return;
    }
    if (!internalState.IsClassChangeBlocked) {
        // The result is not needed: false means that a change is already under way, and a repeated
        // tap then has no effect. The notification is not closed here.
        ClassChangeUtils::TrySendChangeClassRequest(*this, classId);
        return;
    }
    // Inside the maze the tap is answered with a message instead of a request, so the player
    // learns why nothing changes.
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::MiddleLow,
                    .Message = localizationProvider->GetLocalizedString(blockedClassChangeLocalizationId)}});
}

void ClassChangeDetailsNotificationRootUIComponent::OnSkillPreviewClick(Skills::SkillPreviewUIComponent& preview) {
    // The tooltip is placed beside the preview's rect, so without one there is nowhere to put it.
    if (!preview.RootRect()) {
        return;
    }
    const Core::ClassId classId = internalState.ClassId;
    // The skill tooltip takes the fraction as well as the class, so it is read from the class's
    // config. The talent tooltip below does without it.
    const Core::FractionId fraction = classConfigRegistry->Get(classId).UnitParameters.Fraction;
    store->Dispatch(UI::InfoTooltipDataChangedEvent(
        TargetOf(*preview.RootRect()), MakeRef<UI::SkillTooltipData>(preview.SkillId(), fraction, classId)));
}

void ClassChangeDetailsNotificationRootUIComponent::OnTalentClick(Canvas::RectTransform& rect,
                                                                  Core::ClassTalentId talent) {
    store->Dispatch(
        UI::InfoTooltipDataChangedEvent(TargetOf(rect), MakeRef<UI::TalentTooltipData>(talent, internalState.ClassId)));
}

void ClassChangeDetailsNotificationRootUIComponent::OnParameterClick(const UnitParameters::UnitInfoParameter& parameter,
                                                                     Canvas::RectTransform& rect) {
    // Parameters have their own tooltip data and go through the shared helper, which is handed the
    // store and the rect, where the two handlers above dispatch the event themselves.
    Tooltips::ClientInfoTooltipUtils::ShowParameterInfo(*store, rect,
                                                        MakeRef<Tooltips::UnitParameterTooltipInfo>(parameter));
}

} // namespace Orvane::Client::ClassChange

ORVANE_DESCRIBE_HERE(Orvane::Client::ClassChange::ClassChangeDetailsNotificationRootUIComponent)
