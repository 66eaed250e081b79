/*
 * Drives the widgets that show a location's stage and the party members active in it. The
 * description component keeps the stage on display in its internal state, apart from the stage it
 * was last given, and the animator closes the gap: its middle callback copies the given stage over
 * the shown one. The party container turns the member, unit and points states into one state per
 * member view, and each view passes its part on to a class widget and a name widget.
 */
#include "client/loading/stage_transition_widgets.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "core/numbers/numbers_utils.h"
#include "platform/animation/tween.h"
#include "platform/base/async/waits.h"
#include "platform/base/text/format.h"
#include "ui/progress/progress_ui_component.h"

namespace Orvane::Client::Loading {

void CompletedStageLabelUIAnimator::OnInstantiated() {
    Component::OnInstantiated();
    // The label starts transparent and stays so until Play has waited out its start delay.
    canvasGroup->SetAlpha(0);
}

void CompletedStageLabelUIAnimator::Show(bool isFull) {
    playing = Play(isFull);
}

// With the default fields and isFull set, the bar fills for 0.5 s, OnMiddle fires, the label holds
// for 0.5 s and fades for 0.3 s, so OnComplete comes after 1.3 s. Without isFull the hold and fade
// are skipped, OnComplete follows OnMiddle directly and the label stays visible.
Routine CompletedStageLabelUIAnimator::Play(bool isFull) {
    co_await Delay(startDelay);
    canvasGroup->SetAlpha(1);
    // The lambda captures its own copy of the handle and tests it on each step, so a missing bar
    // skips the update.
    const Handle<UI::ProgressUIComponent> bar = progressBarUIComponent;
    const auto fill = [bar](float value) {
        if (bar) {
            UI::UpdateComponent(bar, {.CurrentValue = value, .MaxValue = 1});
        }
    };
    co_await Animation::Tween::Value(0, 1, revealDuration, {this, fill}, revealCurve).Ended();
    if (OnMiddle) {
        OnMiddle();
    }
    if (isFull) {
        co_await Delay(hideDelay);
        co_await Animation::Tween::Alpha(canvasGroup, 0, hideDuration, hideCurve).Ended();
    }
    if (OnComplete) {
        OnComplete();
    }
}

void StageTransitionDescriptionUIComponent::OnCreate() {
    // The state is read when the bar is full, not when the animation starts, so a stage that
    // arrived in between is the one shown.
    completedRoot->OnMiddle = {this, [this] {
                                   UpdateInternalState().Merge(
                                       {.StageIndex = currentState.StageIndex, .NodeId = currentState.GlobalMapNodeId});
                               }};
    completedRoot->OnComplete = {this, [this] {
                                     if (currentState.OnCompleteAnimation) {
                                         currentState.OnCompleteAnimation();
                                     }
                                 }};
}

void StageTransitionDescriptionUIComponent::OnRender() {
    // An empty node id means there is no location to describe yet, so the label is left untouched.
    if (currentState.GlobalMapNodeId == Core::GlobalMapNodeId()) {
        return;
    }
    // Taking over the node and stage together makes the stage comparison below equal, so a new
    // location changes the label without the animation.
    if (currentState.GlobalMapNodeId != internalState.NodeId) {
        internalState = {.StageIndex = currentState.StageIndex, .NodeId = currentState.GlobalMapNodeId};
    }
    const std::string& mask = currentState.LocalizationProvider->GetLocalizedString(stageMaskId);
    // The index counts from zero: index 1 is shown as II. During a reveal this is still the old
    // stage.
    stageLabelText->SetText(FormatText(mask, Core::NumbersUtils::ToRoman(internalState.StageIndex + 1)));
    if (currentState.StageIndex != internalState.StageIndex) {
        completedRoot->Show(true);
    }
}

void StagePartyMemberActivityUIComponent::OnStateChanges() {
    UI::UpdateComponent(classComponent, {.ClassId = currentState.ClassData.Id,
                                         .ClassRank = currentState.ClassData.Rank,
                                         .ClassLevel = currentState.ClassData.Level,
                                         .ClassVisualRegistry = currentState.ClassVisualRegistry,
                                         .LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry,
                                         .RankVisualRegistry = currentState.RankVisualRegistry});
    UI::UpdateComponent(nameComponent)->UnitName = currentState.UnitName;
}

void StagePartyMembersActivityContainerUIComponent::OnStateChanges() {
    if (!currentState.PointsState || !currentState.CustomPartyMembersState) {
        return;
    }
    const auto& members = currentState.CustomPartyMembersState->MemberStates;
    GetOrCreateItemViews(members.Count());
    int index = 0;
    for (const auto& [userId, member] : members) {
        StagePartyMemberActivityUIComponent& view = views[index++];
        Battle::UnitState unit;
        // Without unit states, the class data and name keep their default values.
        if (currentState.UnitStates) {
            currentState.UnitStates->TryGetValue(member.ObjectId, unit);
        }
        // What counts is an entry for the member in the points map, not the number of points in
        // it.
        if (!currentState.PointsState->UnitToPoints.Contains(Battle::BattleObjectId{member.ObjectId})) {
            continue;
        }
        // A class absent from the registry, or no registry at all, gives an empty fraction id.
        const Rules::ClassEntry* config =
            currentState.ClassRegistry ? currentState.ClassRegistry->TryGet(unit.ClassData.Id) : nullptr;
        UI::UpdateComponent(view, {.ClassData = unit.ClassData,
                                   .FractionId = config ? config->UnitParameters.Fraction : Core::FractionId(),
                                   .UnitName = unit.UnitName,
                                   .ClassVisualRegistry = currentState.ClassVisualRegistry,
                                   .LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry,
                                   .RankVisualRegistry = currentState.RankVisualRegistry});
    }
}

} // namespace Orvane::Client::Loading
