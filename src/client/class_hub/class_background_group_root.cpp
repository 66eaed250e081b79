/*
 * Drives the shared background of the class hub. A state change enters OnStateChanges(), which
 * decides from the active screen whether the hub is open, then refreshes tabs, class view,
 * notifiers and the rank-up effect for the selected class, and leaves flags in the internal state
 * that OnRender() turns into visibility. Clicks go the other way: they dispatch events to the
 * store, and the new screen comes back as another state change. Leaving with unsaved stat points
 * passes through ShowSaveConfirmation(), which holds the wanted step as an Action until the player
 * answers.
 */
#include "client/class_hub/class_background_group_root.h"

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/class_progress/class_information.h"
#include "client/class_rank/class_upgrade_utils.h"
#include "client/common/tabs.h"
#include "client/notifiers/notifiers.h"
#include "client/shop_screens/currency_item_container.h"
#include "configuration/core/item_registry.h"
#include "core/container/static_group.h"
#include "model/popups/popup_state.h"
#include "model/shop/shop_screen_states.h"
#include "platform/animation/particles/particle_system.h"
#include "platform/base/types/type_of.h"
#include "rules/class_rank/class_rank_experience_service.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/classes/class_utils.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "rules/multiclass/multiclass_service.h"
#include "rules/ranks/rank_visual_registry.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/player/player_state.h"
#include "ui/images/content_image.h"
#include "ui/images/portraits.h"
#include "ui/tabs/tabs.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ClassHub {

using Rules::NotificationType;
using Rules::ScreenType;

namespace {

// The one test for whether the hub is open. A screen missing from this list closes the hub, so a
// new hub screen has to be added here and given its branch in UpdateTabs().
bool IsHubScreen(ScreenType screen) {
    return screen == ScreenType::ClassLevelUpgrade || screen == ScreenType::ClassRankUpgrade ||
           screen == ScreenType::ClassSkillChange;
}

} // namespace

void ClassBackgroundGroupRootUIComponent::OnCreate() {
    // The tab's own RectTransform is handed to the callback but not needed, since each tab has a
    // handler of its own.
    rankTab->InitState().OnClick = {this, [this](const Handle<Canvas::RectTransform>&) { OnRankTabClick(); }};
    levelTab->InitState().OnClick = {this, [this](const Handle<Canvas::RectTransform>&) { OnLevelTabClick(); }};
    skillsTab->InitState().OnClick = {this, [this](const Handle<Canvas::RectTransform>&) { OnSkillsTabClick(); }};
    multiclassTab->InitState().OnClick = {this,
                                          [this](const Handle<Canvas::RectTransform>&) { OnMulticlassTabClick(); }};
    currencyContainer->InitState().OnClick = {this, &ClassBackgroundGroupRootUIComponent::OnCurrencyClick};
    // The internal state starts out inactive, so a new hub is hidden at once instead of staying
    // visible until a first render. One that is already active is left alone.
    if (!internalState.IsActive) {
        viewToggler->ForceSetVisible(false);
    }
}

void ClassBackgroundGroupRootUIComponent::OnStateChanges() {
    const ScreenType screen = currentState.ScreenState->ActiveScreen;
    const bool isActive = IsHubScreen(screen);
    // Compared before the internal state is overwritten below, so the back trace target is
    // switched just when the hub opens or closes, not on moves between its tabs.
    if (isActive != internalState.IsActive) {
        Model::BackTraceTargetExtension::SetBackTraceTargetActive(this, isActive, *store);
    }
    {
        // The braces end this edit before Back() may run and before the second edit is opened
        // further down.
        const auto edit = UpdateInternalState();
        edit->IsActive = isActive;
        edit->ActiveScreen = screen;
    }
    // A closed hub stops here, after IsActive was stored, so OnRender() can still hide it. Tabs,
    // texts and the remembered rank keep their last values.
    if (!isActive) {
        return;
    }
    const Core::ClassId classId = currentState.ClassDetailsState->SelectedClass;
    // An open hub with no class selected has nothing to show, and the lookups below need a real
    // id, so it leaves the way the back button does.
    if (classId == Core::ClassId()) {
        Back();
        return;
    }
    UpdateTabs(screen);
    const State::PlayerClassState& classes = *currentState.PlayerClassState;
    const int classRank = Rules::ClassUtils::GetClassRank(classes, classId);
    const int classLevel = Rules::ClassUtils::GetClassLevel(classes, classId);
    UpdateClassView(classId, classRank, classLevel);
    UpdateNotifiers(classId, classRank);
    PlayRankUpEffect(classId, classRank);
    // A class with an entry in the pair registry counts as a multiclass; a null result means an
    // ordinary class.
    const bool isMulticlass = classMulticlassPairRegistry->TryGet(classId) != nullptr;
    const auto edit = UpdateInternalState();
    // The two flags exclude each other: a multiclass gets the skills tab, and an ordinary class
    // gets the multiclass tab, provided the service has a preview to offer. With a preview type of
    // None neither tab is shown.
    edit->IsSkillTabActive = isMulticlass;
    edit->IsMulticlassTabActive =
        !isMulticlass && multiclassService->GetPreviewResult().Type != Rules::MulticlassPreviewType::None;
}

void ClassBackgroundGroupRootUIComponent::UpdateTabs(ScreenType screen) {
    // Stays empty if no branch matches, and the selection component is then given an empty target.
    Handle<Canvas::RectTransform> target;
    if (screen == ScreenType::ClassLevelUpgrade) {
        target = levelTab->RectTransform();
    } else if (screen == ScreenType::ClassRankUpgrade) {
        target = rankTab->RectTransform();
    } else if (screen == ScreenType::ClassSkillChange) {
        target = skillsTab->RectTransform();
    }
    // The marker's target and the IsSelected flags are set from the same screen value, so the
    // marker and the highlighted tab agree.
    UpdateComponent(tabsSelection, {.TargetRect = target});
    UpdateComponent(rankTab)->IsSelected = screen == ScreenType::ClassRankUpgrade;
    UpdateComponent(levelTab)->IsSelected = screen == ScreenType::ClassLevelUpgrade;
    UpdateComponent(skillsTab)->IsSelected = screen == ScreenType::ClassSkillChange;
    UpdateComponent(multiclassTab)->IsSelected = screen == ScreenType::MultiClassCreate;
}

void ClassBackgroundGroupRootUIComponent::UpdateClassView(Core::ClassId classId, int classRank, int classLevel) {
    const Rules::ClassEntry& classEntry = classConfigRegistry->Get(classId);
    const Battle::ClassVisualEntry& visual = classVisualRegistry->Get(classId);
    // Illustration and portraits come from the same visual entry, so both change together with the
    // class.
    backgroundIllustration->SetReference(visual.BackgroundIllustration);
    UpdateComponent(classTitle, {.ClassId = classId,
                                 .ClassLevel = classLevel,
                                 .ClassRank = classRank,
                                 .LocalizationProvider = localizationProvider,
                                 .ClassConfigRegistry = classConfigRegistry,
                                 .ClassVisualRegistry = classVisualRegistry,
                                 .RoleVisualRegistry = roleVisualRegistry,
                                 .LeaderboardVisualRegistry = leaderboardVisualRegistry,
                                 .RankVisualRegistry = rankVisualRegistry});
    {
        const auto edit = UpdateComponent(portrait);
        edit->Portraits = visual.Portraits;
        edit->PlayerState = currentState.PlayerState;
    }
    // The list is replaced only when the class resets its stats with another item. The count is
    // tested first because the list is empty on the first pass and index 0 may be read only once
    // one entry is there.
    if (currencyIds.Count() != 1 || currencyIds[0] != classEntry.ResetStatsItemId) {
        currencyIds.SetData({classEntry.ResetStatsItemId});
    }
    UpdateComponent(
        currencyContainer,
        {.Currency = currentState.PlayerCurrencyState, .Ids = currencyIds, .ItemVisualRegistry = itemVisualRegistry});
}

// A dot is lit per section and class: the section id names the tab, and the class id, widened to
// 64 bits, is the attribute. The rank tab alone has a second source besides the provider.
void ClassBackgroundGroupRootUIComponent::UpdateNotifiers(Core::ClassId classId, int classRank) {
    const std::int64_t attribute = classId.Value;
    const Notifiers::ActiveNotifiersProvider& notifiers = *activeNotifiersProvider;
    // Gathered whether the section's notifier decides or not.
    const std::vector<ClassUpgradeItem> upgradeItems = ClassUpgradeUtils::GetUpgradeClassItems(
        *playerItems, classRank, *classUpgradeExperienceRegistry, *classRankExperienceService);
    bool isRankActive = notifiers.IsNotifierActive(rankScreenId, attribute);
    // With no active notifier, the rank dot can still light up if the player's items and progress
    // allow a rank upgrade. Without a progress snapshot the provider's answer stands.
    if (!isRankActive && currentState.PlayerClassProgressState) {
        isRankActive = ClassUpgradeUtils::IsClassRankUpgradable(classId, classRank, classConfigRegistry->Get(classId),
                                                                upgradeItems, *currentState.PlayerClassProgressState,
                                                                *itemRegistry);
    }
    UpdateComponent(rankNotifier, {.IsActive = isRankActive});
    UpdateComponent(levelNotifier, {.IsActive = notifiers.IsNotifierActive(levelScreenId, attribute)});
    UpdateComponent(skillsNotifier, {.IsActive = notifiers.IsNotifierActive(skillsScreenId, attribute)});
    UpdateComponent(multiclassNotifier, {.IsActive = notifiers.IsNotifierActive(multiclassScreenId, attribute)});
}

// Only a rise seen on the same class plays it: not the first pass, and not a change of class.
void ClassBackgroundGroupRootUIComponent::PlayRankUpEffect(Core::ClassId classId, int classRank) {
    // Say class A was last seen at rank 3: A at rank 4 plays the effect, while B at rank 4 is
    // merely stored. On the first pass the stored id is still empty and cannot match, because an
    // empty class id was turned away earlier. The particle system may be absent.
    if (classId == internalState.SelectedClassId && classRank != internalState.ClassRank && upgradeParticleSystem) {
        upgradeParticleSystem->Play();
    }
    // Stored on each pass that gets here, played or not, so the next comparison is with the latest
    // rank. A closed hub does not reach this point, so a rank gained meanwhile shows when the same
    // class is opened again.
    internalState.SelectedClassId = classId;
    internalState.ClassRank = classRank;
}

void ClassBackgroundGroupRootUIComponent::OnRender() {
    viewToggler->SetVisible(internalState.IsActive);
    // The tab objects are left as they are while the hub is hidden; their flags are refreshed by
    // the pass that opens it.
    if (!internalState.IsActive) {
        return;
    }
    skillsTab->Owner().SetActive(internalState.IsSkillTabActive);
    multiclassTab->Owner().SetActive(internalState.IsMulticlassTabActive);
}

void ClassBackgroundGroupRootUIComponent::OnRankTabClick() {
    // The screen change is wrapped in an Action, as it may have to wait for the player's answer
    // about unsaved points.
    ValidateStatsAndChangeScreen({this, [this] { ChangeScreen(ScreenType::ClassRankUpgrade); }});
}

void ClassBackgroundGroupRootUIComponent::OnLevelTabClick() {
    // Goes straight to the screen, without asking about picked points.
    ChangeScreen(ScreenType::ClassLevelUpgrade);
}

void ClassBackgroundGroupRootUIComponent::OnSkillsTabClick() {
    ValidateStatsAndChangeScreen({this, [this] { ChangeScreen(ScreenType::ClassSkillChange); }});
}

void ClassBackgroundGroupRootUIComponent::OnMulticlassTabClick() {
    // Opens a notification and leaves the active screen as it is, so this click does not close the
    // hub.
    ValidateStatsAndChangeScreen({this, [this] { ChangeNotification(NotificationType::MulticlassDetails); }});
}

void ClassBackgroundGroupRootUIComponent::OnCurrencyClick(const UI::IInfoTooltipTarget& target) {
    // The purchase data and the notification go out in one Dispatch call, data first. Count is 0,
    // so the event names the currency but asks for no amount.
    store->Dispatch(
        Model::ShopPurchaseCurrencyChangedEvent{.RequiredItem = {.Id = target.GetItem().Id, .Count = 0}},
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ShopPurchaseCurrency});
}

// Back to the class change screen when the hub was entered from there, else to the world.
void ClassBackgroundGroupRootUIComponent::Back() {
    // This is the selection of the class change screen, a different state from ClassDetailsState,
    // which says what class the hub shows. ScreenType::None closes the hub without opening another
    // screen.
    const ScreenType target =
        currentState.ClassChangeState->SelectedClass != Core::ClassId() ? ScreenType::ClassChange : ScreenType::None;
    // The opposite of the test in ValidateStatsAndChangeScreen(), so change both together.
    if (currentState.ClassStatUpgradeState->StatPointsSpend < 1) {
        ChangeScreen(target);
        return;
    }
    // The target is captured by value, so the answer leads to the screen chosen when Back() was
    // called, even if the state has changed since.
    ShowSaveConfirmation({this, [this, target] { ChangeScreen(target); }});
}

void ClassBackgroundGroupRootUIComponent::ChangeScreen(ScreenType screen) {
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
}

void ClassBackgroundGroupRootUIComponent::ChangeNotification(NotificationType type) {
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = type});
}

// Runs the step at once when no points are pending. Otherwise the step is handed on and runs only
// after an answer, so callers must not count on the screen having changed on return.
void ClassBackgroundGroupRootUIComponent::ValidateStatsAndChangeScreen(Action next) {
    if (currentState.ClassStatUpgradeState->StatPointsSpend > 0) {
        ShowSaveConfirmation(std::move(next));
        return;
    }
    next();
}

// Cancelling goes on without applying, and keeps the picked points.
void ClassBackgroundGroupRootUIComponent::ShowSaveConfirmation(Action next) {
    // Takes its own copy of next, since the original is moved into the cancel action below. Saving
    // comes before the step, while the hub's state still holds the picked points.
    Action apply{this, [this, next] {
                     OnApplyStats();
                     next();
                 }};
    // Both answers end in the same step. With 3 points picked and the rank tab clicked, either one
    // opens the rank screen, and applying sends the 3 points first.
    store->Dispatch(Model::YesNoNotificationParametersChangedEvent{
        .Parameters = notSavedStatChangesParameters.GetParameters(
            *localizationProvider, {.OnApplyClick = std::move(apply), .OnCancelClick = std::move(next)})});
}

void ClassBackgroundGroupRootUIComponent::OnApplyStats() {
    const Model::ClassStatUpgradeState& pending = *currentState.ClassStatUpgradeState;
    // The request is filled from the pending state before the reset event goes out, so it carries
    // the levels the player picked. The message follows right after sending and does not wait for
    // a reply.
    Send<StaticGroup>(Model::ApplyClassStatUpgradeRequest{.ClassId = currentState.ClassDetailsState->SelectedClass,
                                                          .StatToAddedLevel = pending.StatToLevel});
    store->Dispatch(Model::ClassStatUpgradeResetEvent{});
    store->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Bot,
                    .Message = localizationProvider->GetLocalizedString(statSavedMessageId)}});
}

} // namespace Orvane::Client::ClassHub

// Goes with ORVANE_DESCRIBED_ONCE in the header and stands in this one source file, where the full
// types of the parts are included.
ORVANE_DESCRIBE_HERE(Orvane::Client::ClassHub::ClassBackgroundGroupRootUIComponent)
