/*
 * Runs the class selection's overlay as a loop through the store. Child components report taps
 * through callbacks, the root turns them into dispatched events, and the changed snapshots come
 * back through OnStateChanges, which hands them down to the details panel and the sex switch. The
 * callbacks are set once in OnCreate, and later updates leave them alone. The details panel
 * refills itself only when another class is selected, and hides when none is.
 */
#include "client/class_selection/class_selection_screen.h"

#include "model/screens/notification_state.h"
#include "platform/canvas/rect_transform.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::ClassSelection {

namespace {

// Skill and talent taps share this, so both kinds of tooltip open beside the rectangle that was
// tapped.
Ref<UI::InfoTooltipTarget> TargetOf(const Canvas::RectTransform& rect) {
    return UI::InfoTooltipTarget::Beside(rect);
}

} // namespace

void ClassPresentationParameterEntityUIComponent::OnStateChanges() {
    // Level 4 with MaxLevel 10 gives ten indicators, four of them active.
    UpdateComponent(level,
                    {.ActiveIndicators = currentState.Level, .MaxIndicators = currentState.MaxLevel, .IsActive = true});
}

void SexSelectionUIComponent::OnCreate() {
    // The lambda reads currentState at the tap, not at subscription, so a callback assigned after
    // this line still gets called. It must be set before the first tap, as there is no check for
    // an empty one.
    maleButton->OnClick.Subscribe(this, [this] { currentState.OnSexChanged(State::Sex::Male); });
    femaleButton->OnClick.Subscribe(this, [this] { currentState.OnSexChanged(State::Sex::Female); });
}

void SexSelectionUIComponent::OnRender() {
    // Both roots follow from the one stored value, so they cannot be on together.
    maleEnableRoot->SetActive(currentState.SelectedSex == State::Sex::Male);
    femaleEnableRoot->SetActive(currentState.SelectedSex == State::Sex::Female);
}

void ClassSelectionClassDetailsUIComponent::OnCreate() {
    backButton->OnClick.Subscribe(this, [this] { currentState.OnBack(); });
    selectButton->OnClick.Subscribe(this, [this] { currentState.OnSelect(); });
    // The description gets this panel's own methods, which pass the tap on to the root. ShowClass
    // edits the same component without setting these callbacks, so they have to be set here.
    classDescription->InitState().OnSkillClick = {this, &ClassSelectionClassDetailsUIComponent::OnSkillClick};
    classDescription->InitState().OnTalentClick = {this, &ClassSelectionClassDetailsUIComponent::OnTalentClick};
}

void ClassSelectionClassDetailsUIComponent::OnStateChanges() {
    // Without a snapshot nothing is known about the selection, so the panel stays as it is.
    if (!currentState.ClassSelectionState) {
        return;
    }
    const Core::ClassId selected = currentState.ClassSelectionState->SelectedClassId;
    const bool isActive = selected.Value != 0;
    // Selecting class 4 fills the panel and remembers 4. Going back hides it but keeps the 4, so
    // tapping class 4 again skips this branch and only turns the panel visible.
    if (isActive && selected != internalState.ClassId) {
        ShowClass(selected);
        return;
    }
    UpdateInternalState()->IsActive = isActive;
}

void ClassSelectionClassDetailsUIComponent::ShowClass(Core::ClassId classId) {
    // Get rather than TryGet: the class is expected in both registries, and its fraction in the
    // third.
    const Rules::ClassEntry& entry = currentState.ClassConfigRegistry->Get(classId);
    const Battle::ClassVisualEntry& visual = currentState.ClassVisualRegistry->Get(classId);
    const Battle::FractionVisualEntry& fraction =
        currentState.FractionVisualRegistry->Get(entry.UnitParameters.Fraction);
    {
        // The braces end the life of this edit before the edit of the description begins.
        const auto edit = UpdateInternalState();
        edit->IsActive = true;
        edit->ClassId = classId;
    }
    {
        const auto edit = UpdateComponent(classDescription);
        edit->ClassId = classId;
        // Level and rank are given as 1 whatever the player's class state holds.
        edit->ClassLevel = 1;
        edit->ClassRank = 1;
        edit->PlayerClassState = currentState.PlayerClassState;
        edit->ClassConfigRegistry = currentState.ClassConfigRegistry;
        edit->ClassVisualRegistry = currentState.ClassVisualRegistry;
        edit->FractionVisualRegistry = currentState.FractionVisualRegistry;
        edit->RoleVisualRegistry = currentState.RoleVisualRegistry;
        edit->TalentVisualRegistry = currentState.TalentVisualRegistry;
        // The description calls this field ConfigRegistry, but it takes the talent configuration;
        // the class configuration has its own field above.
        edit->ConfigRegistry = currentState.TalentConfigRegistry;
        edit->CategoryVisualRegistry = currentState.CategoryVisualRegistry;
        edit->SkillVisualRegistry = currentState.SkillVisualRegistry;
        edit->LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry;
        edit->RankVisualRegistry = currentState.RankVisualRegistry;
        edit->LocalizationProvider = currentState.LocalizationProvider;
    }
    const Battle::ClassPresentationParameters& presentation = visual.PresentationParameters;
    UpdateComponent(parametersDiagramUIComponent, {.Color = fraction.Color, .PresentationParameters = presentation});
    // The table points at the member handles instead of copying them, and pairs each row with its
    // rating. A new trait needs an entry here besides its handle.
    const std::pair<const Handle<ClassPresentationParameterEntityUIComponent>*, int> parameters[] = {
        {&damageParameter, presentation.Damage},          {&supportParameter, presentation.Support},
        {&survivingParameter, presentation.SurvivalRate}, {&mobilityParameter, presentation.Mobility},
        {&controlParameter, presentation.Control},
    };
    for (const auto& [parameter, value] : parameters) {
        // A damage rating of 7 shows as 7 of 10.
        UpdateComponent(*parameter, {.Level = value, .MaxLevel = MaxParameterLevel});
    }
}

void ClassSelectionClassDetailsUIComponent::OnRender() {
    rootView->SetVisible(internalState.IsActive);
}

void ClassSelectionScreenRootUIComponent::OnCreate() {
    {
        // Wired before any data arrives. OnStateChanges fills the other fields of this state and
        // does not repeat these four.
        ClassSelectionClassDetailsCurrentState& state = details->InitState();
        state.OnBack = {this, &ClassSelectionScreenRootUIComponent::OnBackClick};
        state.OnSelect = {this, &ClassSelectionScreenRootUIComponent::OnContinueClick};
        state.OnSkillClick = {this, &ClassSelectionScreenRootUIComponent::OnSkillClick};
        state.OnTalentClick = {this, &ClassSelectionScreenRootUIComponent::OnTalentClick};
    }
    sexSelection->InitState().OnSexChanged = {this, &ClassSelectionScreenRootUIComponent::OnSexChange};
}

void ClassSelectionScreenRootUIComponent::OnStateChanges() {
    const Model::ClassSelectionState* selection = currentState.ClassSelectionState.State.Get();
    // The camera may not have been provided yet, so it is tested as well as the snapshot. Its
    // owner is active only while a class is selected, which ties the close view to the open panel.
    if (selection && selection->FocusCamera) {
        selection->FocusCamera->Owner().SetActive(selection->SelectedClassId.Value != 0);
    }
    {
        const auto edit = UpdateComponent(details);
        edit->ClassSelectionState = currentState.ClassSelectionState;
        edit->PlayerClassState = currentState.PlayerClassState;
        edit->ClassConfigRegistry = classConfigRegistry;
        edit->ClassVisualRegistry = classVisualRegistry;
        edit->SkillVisualRegistry = skillVisualRegistry;
        edit->FractionVisualRegistry = fractionVisualRegistry;
        edit->RoleVisualRegistry = roleVisualRegistry;
        edit->TalentVisualRegistry = talentVisualRegistry;
        edit->TalentConfigRegistry = talentConfigRegistry;
        edit->CategoryVisualRegistry = categoryVisualRegistry;
        edit->LeaderboardVisualRegistry = leaderboardVisualRegistry;
        edit->RankVisualRegistry = rankVisualRegistry;
        edit->LocalizationProvider = localizationProvider;
    }
    // Until the player snapshot is there the switch shows male, the same default as its own state
    // has.
    UpdateComponent(sexSelection)->SelectedSex =
        currentState.PlayerState ? currentState.PlayerState->Sex : State::Sex::Male;
}

void ClassSelectionScreenRootUIComponent::OnBackClick() {
    // An empty id means that no class is selected. The panel and the camera are not touched here;
    // both react when the changed selection returns through OnStateChanges.
    store->Dispatch(Model::ClassSelectionSelectedClassChangedEvent{.ClassId = {}});
    // An open tooltip describes a skill or talent of the class being left, so it goes too.
    UI::IntoTooltipUtils::HideItemInfo(*store);
}

void ClassSelectionScreenRootUIComponent::OnContinueClick() {
    // Only asks for the name change notification; the selected class stays in the store.
    store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ChangeName});
}

void ClassSelectionScreenRootUIComponent::OnSexChange(State::Sex sex) {
    // The switch moves only when the new sex comes back in the player snapshot.
    store->Dispatch(State::SexChangedEvent{.Sex = sex});
}

void ClassSelectionScreenRootUIComponent::OnSkillClick(Skills::SkillPreviewUIComponent& preview) {
    // Read without a test: the tap comes from the description, which is filled only once a class
    // has been selected.
    const Core::ClassId classId = currentState.ClassSelectionState->SelectedClassId;
    const Core::FractionId fraction = classConfigRegistry->Get(classId).UnitParameters.Fraction;
    store->Dispatch(UI::InfoTooltipDataChangedEvent(
        TargetOf(*preview.RootRect()), MakeRef<UI::SkillTooltipData>(preview.SkillId(), fraction, classId)));
}

void ClassSelectionScreenRootUIComponent::OnTalentClick(Canvas::RectTransform& rect, Core::ClassTalentId talent) {
    const Core::ClassId classId = currentState.ClassSelectionState->SelectedClassId;
    // Unlike the skill tooltip, this one is built without a fraction, so no class entry is looked
    // up.
    store->Dispatch(UI::InfoTooltipDataChangedEvent(TargetOf(rect), MakeRef<UI::TalentTooltipData>(talent, classId)));
}

} // namespace Orvane::Client::ClassSelection
