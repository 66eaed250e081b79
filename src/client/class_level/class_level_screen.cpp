/*
 * Runs the class level screen. The root takes the chosen class and the state snapshots and passes
 * them down to the details panel, which computes the free points once and feeds the level, the
 * stats and the buttons. Clicks come back up through callbacks to the root, which dispatches store
 * events for pending levels and messages and sends requests for applying and resetting. In the
 * components here OnStateChanges computes values and feeds children, while OnRender writes what is
 * shown, so a null snapshot in a child skips the update and leaves the former values.
 */
#include "client/class_level/class_level_screen.h"

#include <string>

#include "client/common/currency_buttons.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/class_level/class_stat_events.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/math/scalar.h"
#include "platform/canvas/button.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "rules/class_rank/player_class_stat_utils.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/classes/class_utils.h"
#include "rules/goods_packs/operations/paid_operations.h"
#include "rules/items/player_items_index.h"
#include "rules/stats/stat_level_up_registry.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_state.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/screens/screen_groups.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassLevel {

namespace {

// Used both for the number shown in the details panel and for the check in OnAddStatClick, so the
// player is refused by the same figure that is on the screen. The pending upgrade goes in as well
// as the saved stats, and the registries are dereferenced, so they must be set.
int FreePoints(const ClassLevelScreenRegistries& registries, const Model::ClassStatUpgradeState& pending,
               const State::PlayerClassStatsState& stats, const State::PlayerClassState& classes,
               Core::ClassId classId) {
    return ClassStatUpgradeStateExtension::GetAvailableStatPointsWithSpendPoints(
        pending, stats, classId, classes, *registries.Classes, *registries.StatLevelUps, *registries.Stats);
}

// Gives the price for the reset button and again for the confirmation dialog, so both follow one
// rule. OnResetClick takes a count below 1 to mean that there is nothing to reset.
Configuration::CurrencyItem ResetCost(const ClassLevelScreenRegistries& registries,
                                      const State::PlayerClassStatsState& stats, Core::ClassId classId) {
    return Rules::GoodsPackPlayerStateOperations::GetResetStatsCost(stats, classId, *registries.Classes,
                                                                    *registries.StatLevelUps, *registries.Stats);
}

} // namespace

void ClassLevelExperienceUIComponent::OnStateChanges() {
    const ClassLevelExperienceCurrentState& state = currentState;
    // PlayerState is not checked because it is only passed on to the progress bar, whereas these
    // three are dereferenced below.
    if (!state.Registries || !state.PlayerClassState || !state.PlayerClassProgressState) {
        return;
    }
    const int level = Rules::ClassUtils::GetClassLevel(*state.PlayerClassState, state.SelectedClassId);
    // The experience table depends on the class, so the level alone is not enough to find the next
    // threshold.
    const Rules::ClassLevelExperienceEntry& entry = Rules::ClassUtils::GetLevelConfigByClass(
        *state.Registries->LevelExperience, state.SelectedClassId, *state.Registries->Classes);
    const int next = Rules::GetNextLevelExperience(entry, level);
    // At the highest level there is no further progress to measure, so the threshold itself stands
    // in for the experience and the bar shows full.
    const int shown =
        Rules::IsMaxLevel(entry, level)
            ? next
            : Rules::ClassUtils::GetClassLevelExperience(*state.PlayerClassProgressState, state.SelectedClassId);
    // The division is done in float and then cut, not rounded: 150 of 400 gives 37, and 399 of 400
    // gives 99, so 100 does not appear early. A threshold of 0 or less gives 0 and avoids the
    // division.
    UpdateInternalState()->ExperiencePercent =
        next > 0 ? TruncateToInt(static_cast<float>(shown) / static_cast<float>(next) * 100.0f) : 0;
    // The bar gets a value between 0 and the threshold: 450 of 400 is drawn as 400. The inner max
    // keeps the upper bound from falling below the lower one if the threshold is negative.
    UpdateComponent(experienceProgress, {.PlayerState = state.PlayerState,
                                         .CurrentValue = static_cast<float>(Clamp(shown, 0, std::max(next, 0))),
                                         .MaxValue = static_cast<float>(next)});
}

// Writes the bare number; no percent sign is added here.
void ClassLevelExperienceUIComponent::OnRender() {
    experiencePercentText->SetText(std::to_string(internalState.ExperiencePercent));
}

void ClassLevelDetailsUIComponent::OnCreate() {
    // The handler is subscribed once but reads currentState at the time of the click, so it uses
    // the callback from the latest update. It hands over the panel's root rect, not the button's,
    // and that is what the tooltip is shown for.
    infoButton->OnClick.Subscribe(this, [this] {
        if (currentState.OnInfoClick) {
            currentState.OnInfoClick(*rootRect);
        }
    });
}

void ClassLevelDetailsUIComponent::OnStateChanges() {
    const ClassLevelDetailsCurrentState& state = currentState;
    // Without the class state the level last computed stays in the internal state, and the
    // experience bar is not updated either.
    if (!state.PlayerClassState) {
        return;
    }
    UpdateInternalState()->ClassLevel =
        Rules::ClassUtils::GetClassLevel(*state.PlayerClassState, state.SelectedClassId);
    UpdateComponent(experienceProgress, {.SelectedClassId = state.SelectedClassId,
                                         .PlayerClassState = state.PlayerClassState,
                                         .PlayerClassProgressState = state.PlayerClassProgressState,
                                         .PlayerState = state.PlayerState,
                                         .Registries = state.Registries});
}

// The premium's mark is looked at when the panel renders, not every frame.
void ClassLevelDetailsUIComponent::OnRender() {
    // Both snapshots are tested before they are dereferenced; if either is missing the mark is
    // hidden.
    const bool premium = currentState.PlayerClassState && currentState.TimeProvider &&
                         Rules::ClassUtils::IsExperiencePremiumActive(*currentState.PlayerClassState,
                                                                      currentState.TimeProvider->Current());
    classExperiencePremiumIndicator->SetActive(premium);
    levelText->SetText(std::to_string(internalState.ClassLevel));
    // The free points come ready from the parent, which counts them with the pending levels
    // included, so they are not computed again here.
    availableStatPointsText->SetText(std::to_string(currentState.AvailableStatPoints));
}

void ClassStatUpgradeButtonsUIComponent::OnCreate() {
    // The lambdas look up the callback when clicked, so a later update of currentState needs no
    // new subscription.
    applyButton->OnClick.Subscribe(this, [this] { currentState.OnApplyClick(); });
    cancelButton->OnClick.Subscribe(this, [this] { currentState.OnCancelClick(); });
}

// The price is never shown as free, also when the tutorial waives it.
void ClassStatUpgradeButtonsUIComponent::OnStateChanges() {
    const ClassStatUpgradeButtonsCurrentState& state = currentState;
    // ClassStatUpgradeState is left out of this check because only OnRender reads it, and OnRender
    // tests it itself.
    if (!state.Registries || !state.PlayerClassStatsState || !state.CurrencyState) {
        return;
    }
    const Configuration::CurrencyItem cost =
        ResetCost(*state.Registries, *state.PlayerClassStatsState, state.SelectedClassId);
    // Being short of currency is only passed to the button as a flag. OnResetClick in the root
    // does not look at the balance, so whatever a click does in that case depends on the button
    // and on the receiver of the request.
    UpdateComponent(resetProgressButton, {.CurrencyItem = cost,
                                          .IsFree = false,
                                          .IsEnoughItems = Rules::IsEnoughCurrency(*state.CurrencyState, cost),
                                          .OnClick = {this, [this] { currentState.OnResetClick(); }},
                                          .ItemVisualRegistry = state.Registries->ItemVisuals});
}

void ClassStatUpgradeButtonsUIComponent::OnRender() {
    // One spent point is enough to switch from the reset to the save and cancel buttons. A missing
    // snapshot counts as nothing pending, and exactly one of the two roots is active after each
    // render.
    const bool pending = currentState.ClassStatUpgradeState && currentState.ClassStatUpgradeState->StatPointsSpend >= 1;
    resetRoot->SetActive(!pending);
    saveRoot->SetActive(pending);
}

void ClassLevelUpgradeDetailsUIComponent::OnStateChanges() {
    const ClassLevelUpgradeDetailsCurrentState& state = currentState;
    // Everything FreePoints dereferences is checked here, along with the class. The remaining
    // snapshots are only handed down, so a child that needs one has to check it.
    if (state.SelectedClassId.Value == 0 || !state.Registries || !state.ClassStatUpgradeState ||
        !state.PlayerClassStatsState || !state.PlayerClassState) {
        return;
    }
    // Computed once and given to both the stats and the level panel, so the two cannot show
    // different numbers in one update.
    const int free = FreePoints(*state.Registries, *state.ClassStatUpgradeState, *state.PlayerClassStatsState,
                                *state.PlayerClassState, state.SelectedClassId);
    // The children get this component's own methods instead of the root's callbacks. Those methods
    // look up currentState when called, so a click reaches the root's current callback.
    UpdateComponent(statsContainer, {.SelectedClassId = state.SelectedClassId,
                                     .AvailableStatPoints = free,
                                     .OnInfoClick = {this, &ClassLevelUpgradeDetailsUIComponent::OnInfoClick},
                                     .OnAddClick = {this, &ClassLevelUpgradeDetailsUIComponent::OnAddClick},
                                     .ClassStatUpgradeState = state.ClassStatUpgradeState,
                                     .PlayerClassStatsState = state.PlayerClassStatsState,
                                     .PlayerInventoryState = state.PlayerInventoryState,
                                     .Registries = state.Registries});
    UpdateComponent(levelDetails, {.SelectedClassId = state.SelectedClassId,
                                   .AvailableStatPoints = free,
                                   .TimeProvider = state.TimeProvider,
                                   .OnInfoClick = {this, &ClassLevelUpgradeDetailsUIComponent::OnLevelInfoClick},
                                   .PlayerClassState = state.PlayerClassState,
                                   .PlayerClassProgressState = state.PlayerClassProgressState,
                                   .PlayerState = state.PlayerState,
                                   .Registries = state.Registries});
    UpdateComponent(buttons, {.SelectedClassId = state.SelectedClassId,
                              .OnApplyClick = {this, &ClassLevelUpgradeDetailsUIComponent::OnApplyClick},
                              .OnCancelClick = {this, &ClassLevelUpgradeDetailsUIComponent::OnCancelClick},
                              .OnResetClick = {this, &ClassLevelUpgradeDetailsUIComponent::OnResetClick},
                              .ClassStatUpgradeState = state.ClassStatUpgradeState,
                              .PlayerClassStatsState = state.PlayerClassStatsState,
                              .CurrencyState = state.CurrencyState,
                              .Registries = state.Registries});
}

void ClassLevelUpgradeDetailsUIComponent::OnInfoClick(const Tooltips::ClassStatInfo& info) {
    // The tooltip callbacks are optional: without one the click does nothing.
    if (currentState.OnInfoClick) {
        currentState.OnInfoClick(info);
    }
}

void ClassLevelUpgradeDetailsUIComponent::OnAddClick(Core::StatId statId, Canvas::RectTransform& rect) {
    if (currentState.OnAddClick) {
        currentState.OnAddClick(statId, rect);
    }
}

void ClassLevelUpgradeDetailsUIComponent::OnLevelInfoClick(Canvas::RectTransform& rect) {
    if (currentState.OnLevelInfoClick) {
        currentState.OnLevelInfoClick(rect);
    }
}

// Unlike the info and add callbacks, this one and the two below are called without a test, so the
// owner has to set them, as the root does.
void ClassLevelUpgradeDetailsUIComponent::OnApplyClick() {
    currentState.OnApplyClick();
}

void ClassLevelUpgradeDetailsUIComponent::OnCancelClick() {
    currentState.OnCancelClick();
}

void ClassLevelUpgradeDetailsUIComponent::OnResetClick() {
    currentState.OnResetClick();
}

// Without a class chosen the screen keeps what it shows. Opening and leaving it drop the pending levels.
void ClassLevelUpgradeRootUIComponent::OnStateChanges() {
    const ClassLevelUpgradeCurrentState& state = currentState;
    // When another screen is active the whole update of the children is skipped, and only the
    // change of visibility below is handled.
    const bool active = state.ScreenState->ActiveScreen == Rules::ScreenType::ClassLevelUpgrade;
    if (active) {
        const Core::ClassId classId = state.ClassUpgradesState->SelectedClass;
        // Returning here also skips the visibility change at the end. If the screen opens before a
        // class is chosen, IsActive stays false and the view stays hidden until an update brings a
        // class.
        if (classId.Value == 0) {
            return;
        }
        const Rules::ClassEntry& entry = registries->Classes->Get(classId);
        {
            // The braces end the edit before the children are updated. Class and entry are written
            // together, because OnAddStatClick needs both and they must belong to the same class.
            const auto edit = UpdateInternalState();
            edit->ClassEntry = &entry;
            edit->ClassId = classId;
        }
        // The preview gets the pending upgrade next to the saved stats, so it has what it needs to
        // show parameters before anything is saved.
        UpdateComponent(upgradeParameters,
                        {.SelectedClassId = classId,
                         .ClassEntry = &entry,
                         .OnParameterClick = {this, &ClassLevelUpgradeRootUIComponent::OnParameterClick},
                         .ClassStatUpgradeState = state.ClassStatUpgradeState,
                         .PlayerClassStatsState = state.PlayerClassStatsState,
                         .PlayerClassState = state.PlayerClassState,
                         .PlayerInventoryState = state.PlayerInventoryState,
                         .Registries = registries});
        // Each callback ends in a method of the root, since neither the details panel nor the
        // level and button components below it touch the store or send requests.
        UpdateComponent(upgradeDetails,
                        {.SelectedClassId = classId,
                         .TimeProvider = Handle<Core::ITimeProvider>(timeProvider),
                         .OnInfoClick = {this, &ClassLevelUpgradeRootUIComponent::OnStatInfoClick},
                         .OnAddClick = {this, &ClassLevelUpgradeRootUIComponent::OnAddStatClick},
                         .OnLevelInfoClick = {this, &ClassLevelUpgradeRootUIComponent::OnLevelInfoClick},
                         .OnApplyClick = {this, &ClassLevelUpgradeRootUIComponent::OnApplyClick},
                         .OnCancelClick = {this, &ClassLevelUpgradeRootUIComponent::OnCancelClick},
                         .OnResetClick = {this, &ClassLevelUpgradeRootUIComponent::OnResetClick},
                         .ClassStatUpgradeState = state.ClassStatUpgradeState,
                         .PlayerClassStatsState = state.PlayerClassStatsState,
                         .PlayerClassState = state.PlayerClassState,
                         .PlayerInventoryState = state.PlayerInventoryState,
                         .CurrencyState = state.CurrencyState,
                         .PlayerClassProgressState = state.PlayerClassProgressState,
                         .PlayerState = state.PlayerState,
                         .Registries = registries});
    }
    // Runs only when the screen opens or closes, not on each update while it is open; otherwise
    // every state change would wipe the levels the player has just added. Cancelling goes through
    // the same method as the cancel button.
    if (internalState.IsActive != active) {
        OnCancelClick();
        UpdateInternalState()->IsActive = active;
    }
}

void ClassLevelUpgradeRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
}

// A level is added only when the class may still rise in that stat and the free points pay for it.
void ClassLevelUpgradeRootUIComponent::OnAddStatClick(Core::StatId statId, Canvas::RectTransform& messageRect) {
    const Core::ClassId classId = internalState.ClassId;
    const ClassLevelUpgradeCurrentState& state = currentState;
    // Until OnStateChanges has seen a class there is neither an id nor an entry, and the click is
    // ignored without a message.
    if (classId.Value == 0 || !internalState.ClassEntry) {
        return;
    }
    // Counted anew for each click, with the levels already pending, so points put aside by earlier
    // clicks are not offered twice.
    const int free = FreePoints(*registries, *state.ClassStatUpgradeState, *state.PlayerClassStatsState,
                                *state.PlayerClassState, classId);
    // The extension works on a list of stats; only the clicked one is needed, so the list has one
    // element and the result is read back with the same id.
    const std::array statIds{statId};
    const StatUpgradeStates stats = ClassStatUpgradeStateExtension::GetStatsStatesWithAddedPoints(
        *state.ClassStatUpgradeState, classId, statIds, *state.PlayerClassStatsState, *registries->Classes,
        *state.PlayerInventoryState,
        {*registries->ItemStats, *registries->ItemStatEnchants, *registries->ItemModifierStats});
    // The level that the next one builds on, with the pending levels counted in, and not just the
    // saved level.
    const int target = stats.At(statId).TargetStatLevel();
    // Starts as the refusal for the highest level and is replaced below if the points are what is
    // missing.
    Core::UILocalizationId message = maxStatLevelMessageId;
    // The price is looked up only below the maximum, so it is not asked for a level that cannot be
    // bought. With a maximum of 50, a target of 50 goes straight to the message.
    if (target < internalState.ClassEntry->MaxStatLevel) {
        const int cost = Rules::GetStatLevelUpCost(registries->StatLevelUps->GetSingleton(), target);
        // With a price of 3 and 5 free points the level is added. Equality is enough: 3 free
        // points would pay for it too, while 2 lead to the message.
        if (free >= cost) {
            // Both events go out in one Dispatch because they must stay in step: the buttons
            // decide by the points spent, while saving sends the added levels. In the example
            // above they add 1 level and 3 spent points.
            store->Dispatch(Model::ClassStatLevelChangedEvent{.StatId = statId, .LevelDelta = 1},
                            Model::ClassStatPointsSpendChangedEvent{.StatPointsSpendDelta = cost});
            return;
        }
        message = notEnoughSPMessageId;
    }
    OnShowTextPopup(message, messageRect);
}

// The controller applies the levels, or nothing, before the send returns; the message follows either way.
void ClassLevelUpgradeRootUIComponent::OnApplyClick() {
    // The request is built from the pending levels, so it has to be sent before the reset event
    // below drops them.
    Send<StaticGroup>(Model::ApplyClassStatUpgradeRequest{
        .ClassId = internalState.ClassId, .StatToAddedLevel = currentState.ClassStatUpgradeState->StatToLevel});
    // After this no points are pending, and the buttons return from save and cancel to the paid
    // reset.
    store->Dispatch(Model::ClassStatUpgradeResetEvent{});
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Bot,
                    .Message = registries->Texts->GetLocalizedString(statSavedMessageId)}});
}

// Serves the cancel button and also the opening and closing of the screen, so anything added here
// would run in those cases as well. Dispatching it with nothing pending is normal.
void ClassLevelUpgradeRootUIComponent::OnCancelClick() {
    store->Dispatch(Model::ClassStatUpgradeResetEvent{});
}

void ClassLevelUpgradeRootUIComponent::OnResetClick() {
    const Configuration::CurrencyItem cost =
        ResetCost(*registries, *currentState.PlayerClassStatsState, internalState.ClassId);
    // With no cost there is nothing to give back, so the player gets a message instead of a
    // dialog, and no reset event is sent.
    if (cost.Count < 1) {
        ShowMessage(nothingToResetMessageId);
        return;
    }
    // Nothing is reset yet. The dialog gets the price just computed and three callbacks: apply
    // sends the request, while cancel and back are treated alike and both report a cancellation.
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = confirmResetNotification.GetParameters(
            *registries->Texts, {.OnApplyClick = {this, &ClassLevelUpgradeRootUIComponent::OnResetRequest},
                                 .OnCancelClick = {this, &ClassLevelUpgradeRootUIComponent::OnResetCanceled},
                                 .OnBackClick = {this, &ClassLevelUpgradeRootUIComponent::OnResetCanceled},
                                 .CurrencyItem = cost})});
    // Only announces that the dialog was asked for; the request itself waits for the player's
    // answer.
    Send<StaticGroup>(Model::ResetClassStatsInited{.ClassId = internalState.ClassId});
}

// Runs when the dialog is confirmed. The request carries only the class and not the price shown,
// so the receiver has to work out the cost itself. The class is read now, not when the dialog was
// opened.
void ClassLevelUpgradeRootUIComponent::OnResetRequest() {
    Send<StaticGroup>(Model::ResetClassStatsRequest{.ClassId = internalState.ClassId});
}

// Changes no state here; it only tells listeners that the player backed out.
void ClassLevelUpgradeRootUIComponent::OnResetCanceled() {
    Send<StaticGroup>(Model::ResetClassStatsCanceled{.ClassId = internalState.ClassId});
}

void ClassLevelUpgradeRootUIComponent::OnStatInfoClick(const Tooltips::ClassStatInfo& info) {
    Tooltips::ClientInfoTooltipUtils::ShowStatInfo(*store, info);
}

void ClassLevelUpgradeRootUIComponent::OnLevelInfoClick(Canvas::RectTransform& rect) {
    Tooltips::ClientInfoTooltipUtils::ShowClassLevelInfo(*store, rect, internalState.ClassId);
}

// The info is taken by value and moved on, so it must not be used after this call.
void ClassLevelUpgradeRootUIComponent::OnParameterClick(Ref<Tooltips::UnitParameterTooltipInfo> info,
                                                        Canvas::RectTransform& rect) {
    Tooltips::ClientInfoTooltipUtils::ShowParameterInfo(*store, rect, std::move(info));
}

void ClassLevelUpgradeRootUIComponent::OnShowTextPopup(Core::UILocalizationId id, Canvas::RectTransform& rect) {
    const std::array<Vector3, 4> corners = rect.WorldCorners();
    // The cast gives null when the component's group is not a screen group; the popup then gets an
    // empty root handle instead of a wrong one.
    auto* screenGroup = dynamic_cast<UI::ScreenGroup*>(&Group());
    // Corners 0 and 2 lie opposite each other, so half their sum is the centre of the rect: (0, 0)
    // and (100, 40) give (50, 20). The popup therefore appears at the control that was clicked.
    store->Dispatch(Model::TextPopupChangedEvent{.Text = registries->Texts->GetLocalizedString(id),
                                                 .Position = (corners[0] + corners[2]) * 0.5f,
                                                 .Root = screenGroup ? Handle<GroupComponent>(screenGroup)
                                                                     : Handle<GroupComponent>(),
                                                 .Anchor = Model::TextPopupAnchor::Right});
}

// For messages that belong to no control: they go to the bottom of the screen, while
// OnShowTextPopup places its text at a given rect.
void ClassLevelUpgradeRootUIComponent::ShowMessage(Core::UILocalizationId id) {
    store->Dispatch(Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Bot,
                                                              .Message = registries->Texts->GetLocalizedString(id)}});
}

} // namespace Orvane::Client::ClassLevel
