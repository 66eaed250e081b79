/*
 * Turns class, level and experience state into HUD views. The container pairs each active class
 * with a view and pushes state into it; that view resolves its registry entry when the state
 * changes and draws from it on render. The level-up view compares levels between renders and keeps
 * a flash pending while it is held. The experience bar gathers changes over two frames, moves its
 * internal state to the new target, then runs a chain of tweens whose end checks for newer state.
 */
#include "battle/render/hud/unit_ui/unit_class_widgets.h"

#include <string>

#include "platform/base/async/waits.h"
#include "platform/base/text/format.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Battle {

void UnitClassUIComponent::OnStateChanges() {
    // A default id means no class. OnRender returns early for it as well, so the view keeps
    // whatever it showed last.
    if (currentState.ClassId == Core::ClassId()) {
        return;
    }
    if (rankStars) {
        UI::UpdateComponent(rankStars, {.Rank = currentState.ClassRank,
                                        .RankPreviewType = UI::RankPreviewType::Class,
                                        .RankVisualRegistry = currentState.RankVisualRegistry});
    }
    // The lookup runs only when the id changes. OnRender then reads the stored address, so the
    // registry entry must stay where it is while this view uses it.
    if (currentState.ClassId != internalState.ClassId) {
        internalState.ClassId = currentState.ClassId;
        internalState.ClassVisualEntry = &currentState.ClassVisualRegistry->Get(currentState.ClassId);
    }
}

void UnitClassUIComponent::OnRender() {
    if (currentState.ClassId == Core::ClassId() || !internalState.ClassVisualEntry) {
        return;
    }
    if (mainBackground) {
        mainBackground->SetReference(internalState.ClassVisualEntry->IconReference);
    }
    if (wreathIcon) {
        const std::optional<AssetReference> wreath =
            currentState.LeaderboardVisualRegistry
                ? LeaderboardUtils::GetSpriteByRank(*currentState.LeaderboardVisualRegistry,
                                                    currentState.LeaderboardRank)
                : std::nullopt;
        // With no registry, or no sprite for the place, the wreath is hidden and its old reference
        // is left alone.
        wreathIcon->Owner().SetActive(wreath.has_value());
        wreathIcon->SetEnabled(wreath.has_value());
        if (wreath) {
            wreathIcon->SetReference(*wreath);
        }
    }
    if (rankRoot) {
        rankRoot->SetActive(currentState.ClassRank > 0);
    }
    RenderLevel();
}

// Crossing between no level and some level writes the text at once; a change from one positive
// level to another goes through the pulse. Going 0 to 3 flips the active flag and stores 3, so the
// equality test below returns. Going 3 to 4 leaves the flag alone, passes that test and pulses.
void UnitClassUIComponent::RenderLevel() {
    const int level = currentState.ClassLevel;
    const bool isLevelActive = level > 0;
    if (levelRoot) {
        levelRoot->SetActive(isLevelActive);
    }
    if (isLevelActive != internalState.IsClassLevelActive) {
        internalState.IsClassLevelActive = isLevelActive;
        internalState.ClassLevel = level;
        if (levelText) {
            levelText->SetText(std::to_string(level));
        }
    }
    if (level < 1 || level == internalState.ClassLevel) {
        return;
    }
    internalState.ClassLevel = level;
    // A badge that is not visible has no use for a pulse, so it takes the new text right away at
    // normal size.
    if (!levelRect || !levelRect->Owner().IsActiveInHierarchy()) {
        if (levelRect) {
            levelRect->SetLocalScale(Vector3(1));
        }
        if (levelText) {
            levelText->SetText(std::to_string(level));
        }
        return;
    }
    // A pulse interrupted halfway leaves the rect enlarged. Resetting the scale to 1 before the
    // new tween gives its yoyo the normal size to return to.
    levelPulse.Stop();
    levelRect->SetLocalScale(Vector3(1));
    levelPulse = Animation::Tween::Scale(levelRect, maxLevelSize, levelChangeDuration, levelChangeCurve)
                     .Cycles(2, Animation::CycleMode::Yoyo)
                     .Call({this, &UnitClassUIComponent::OnLevelPulseCompleted});
}

// Reads the level when the pulse ends, not the one that started it, so if 4 is followed by 5
// during the pulse, the text ends on 5.
void UnitClassUIComponent::OnLevelPulseCompleted() {
    if (levelRect) {
        levelRect->SetLocalScale(Vector3(1));
    }
    if (levelText) {
        levelText->SetText(std::to_string(currentState.ClassLevel));
    }
}

void UnitClassSmallUIComponent::OnRender() {
    if (!mainBackground) {
        return;
    }
    const RoleVisualEntry* role = currentState.RoleVisualEntry;
    // Without a role the whole object is hidden. The sprite comes from the role and the tint from
    // the fraction, so both entries are needed to set them.
    mainBackground->Owner().SetActive(role != nullptr);
    if (role && currentState.FractionVisualEntry) {
        mainBackground->SetReference(role->MiniIconReference);
        mainBackground->SetColor(currentState.FractionVisualEntry->Color);
    }
}

void UnitClassesContainerUIComponent::OnStateChanges() {
    GetOrCreateItemViews(currentState.Classes.Count());
    int index = 0;
    // Views and classes are matched by position, so there must be no more views than entries in
    // Classes.
    for (UnitClassUIComponent& view : views) {
        const Rules::ActiveClass& activeClass = currentState.Classes[index++];
        // A missing map and a class absent from the map both leave the rank empty, which is
        // distinct from any number.
        std::optional<int> rank;
        if (currentState.LeaderboardRanks) {
            if (const int* found = currentState.LeaderboardRanks->Find(activeClass.Id)) {
                rank = *found;
            }
        }
        UI::UpdateComponent(view, {.ClassId = activeClass.Id,
                                   .ClassRank = activeClass.Rank,
                                   .ClassLevel = activeClass.Level,
                                   .LeaderboardRank = rank,
                                   .ClassVisualRegistry = currentState.ClassVisualRegistry,
                                   .LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry,
                                   .RankVisualRegistry = currentState.RankVisualRegistry});
    }
}

void UnitLevelUIComponent::OnRender() {
    if (levelText) {
        levelText->SetText(std::to_string(currentState.Level));
    }
}

// Puts Level back to -1. OnRender flashes only when the old level was above 0, so the first level
// it sees is recorded silently.
void UnitLevelUpUIComponent::OnCreate() {
    internalState = {};
}

void UnitLevelUpUIComponent::OnRender() {
    if (currentState.ClassId != internalState.ClassId) {
        internalState.ClassId = currentState.ClassId;
        internalState.Level = currentState.Level;
    } else if (currentState.Level != internalState.Level) {
        const int oldLevel = internalState.Level;
        internalState.Level = currentState.Level;
        // A level that arrives during a running flash is recorded but queues no second one.
        if (oldLevel > 0 && !internalState.IsActive) {
            internalState.IsWaiting = true;
        }
    }
    // Levels are compared before this check, so one gained while held leaves IsWaiting set and
    // flashes on the first render after the hold ends.
    if (currentState.IsHeld) {
        PutAway();
        return;
    }
    if (internalState.IsWaiting) {
        internalState.IsWaiting = false;
        Flash();
    }
}

void UnitLevelUpUIComponent::Flash() {
    internalState.IsActive = true;
    ShowViews(true);
    flash = HideAfterDelay();
}

// A flash cut short by a window is shown again from its start once the window goes.
void UnitLevelUpUIComponent::PutAway() {
    if (!internalState.IsActive) {
        return;
    }
    // The routine must stop here, or its delayed tail would hide the repeated flash too early and
    // clear IsActive under it.
    flash.Stop();
    ShowViews(false);
    internalState.IsActive = false;
    internalState.IsWaiting = true;
}

void UnitLevelUpUIComponent::ShowViews(bool shown) {
    if (textView) {
        textView->SetVisible(shown);
    }
    if (vfxView) {
        vfxView->SetVisible(shown);
    }
}

Routine UnitLevelUpUIComponent::HideAfterDelay() {
    co_await Delay(hideDelay);
    ShowViews(false);
    internalState.IsActive = false;
}

void UnitExperienceUIComponent::OnStateChanges() {
    // A change that comes during the animation is not lost: OnAnimationCompleted calls this method
    // again, and it then reads the latest state.
    if (internalState.IsAnimating) {
        return;
    }
    internalState.IsDirty = true;
    if (IsSwitchedOn() && Owner().IsActiveInHierarchy()) {
        // Restarting the wait folds several changes within two frames into one Update. A hidden
        // bar only sets IsDirty, which OnEnabled picks up.
        pendingUpdate.Stop();
        pendingUpdate = UpdateAfterTwoFrames();
    }
}

void UnitExperienceUIComponent::OnEnabled() {
    if (internalState.IsDirty) {
        OnStateChanges();
    }
}

void UnitExperienceUIComponent::OnDisabled() {
    // If the flag stayed set, the early return in OnStateChanges could block the catch-up that
    // OnEnabled starts.
    internalState.IsAnimating = false;
}

void UnitExperienceUIComponent::OnDestroyed() {
    // Set before the tweens stop, so that SetBar ignores a callback that arrives during teardown.
    isDestroying = true;
    bars.Stop();
    deltaMove.Stop();
    deltaFade.Stop();
    UIComponent::OnDestroyed();
}

Routine UnitExperienceUIComponent::UpdateAfterTwoFrames() {
    co_await NextFrame();
    co_await NextFrame();
    Update();
}

// The level test and the delta read the previous target, maximum and level, so they must come
// before those fields are overwritten. The inner block ends the edit before Animate reads the
// state.
void UnitExperienceUIComponent::Update() {
    // Levels start at 1: before the first state the bar has shown none, and what that state brings is the experience
    // the player already had, neither a gain nor a new level.
    const bool isFirstState = internalState.CurrentLevel == 0;
    {
        const auto edit = UpdateInternalState();
        UnitExperienceInternalState& state = *edit;
        const bool isLevelChanged = !isFirstState && currentState.CurrentLevel != state.CurrentLevel;
        state.IsLevelChanged = isLevelChanged;
        // From 80 of 100 to 30 in the next level, the gain is 100 - 80 + 30 = 50. Within one
        // level, 80 to 95 gives 15.
        state.ExperienceDelta = isLevelChanged ? state.MaxValue - state.TargetValue + currentState.CurrentValue
                                               : currentState.CurrentValue - state.TargetValue;
        state.MaxValue = currentState.MaxValue;
        // The first state counts as a change even at 0 experience, which equals the initial
        // target; otherwise the bars would not be drawn for it.
        state.IsChanged = isLevelChanged || isFirstState || currentState.CurrentValue != state.TargetValue;
        state.TargetValue = currentState.CurrentValue;
        // CurrentValue is set when an animation completes, so the next one starts where the last
        // finished.
        state.MainFillValue.StartValue = state.MainFillValue.CurrentValue;
        state.IncreaseFillValue.StartValue = state.IncreaseFillValue.CurrentValue;
        state.CurrentLevel = currentState.CurrentLevel;
    }
    Animate(!isFirstState);
}

void UnitExperienceUIComponent::SetBar(const Handle<UI::ProgressUIComponent>& bar, float value) {
    if (isDestroying || !bar) {
        return;
    }
    UI::UpdateComponent(
        bar, {.PlayerState = currentState.PlayerState, .CurrentValue = value, .MaxValue = currentState.MaxValue});
}

Animation::Tween UnitExperienceUIComponent::FillStep(const Handle<UI::ProgressUIComponent>& bar, float from, float to,
                                                     float duration) {
    // The handle is captured by value because the tween outlives this call and its reference
    // parameter.
    return Animation::Tween::Value(from, to, duration, {this, [this, bar](float value) { SetBar(bar, value); }});
}

void UnitExperienceUIComponent::Animate(bool isGain) {
    if (!internalState.IsChanged) {
        return;
    }
    internalState.IsAnimating = true;
    if (experienceDeltaText) {
        experienceDeltaText->SetText(FormatText("{0:N0}", internalState.ExperienceDelta));
    }
    // A gain of nothing is not worth a label.
    const bool showsDelta = isGain && internalState.ExperienceDelta >= 0.5f;
    // N0 prints whole numbers, so the 0.5 limit drops gains that would read as 0. A negative delta
    // and the first state raise no label either.
    if (experienceDeltaRoot && showsDelta) {
        experienceDeltaRoot->Owner().SetActive(true);
        experienceDeltaRoot->SetAnchoredPosition(experienceDeltaMinPosition);
        deltaMove.Stop();
        const Handle<Canvas::RectTransform> root = experienceDeltaRoot;
        deltaMove = Animation::Tween::Value(experienceDeltaMinPosition, experienceDeltaMaxPosition,
                                            experienceDeltaAnimationDuration,
                                            {this, [root](Vector2 position) { root->SetAnchoredPosition(position); }},
                                            experienceDeltaMoveCurve)
                        .Call({this, [root] { root->Owner().SetActive(false); }});
    }
    if (experienceDeltaGroup && showsDelta) {
        deltaFade.Stop();
        // The tween is given only its end value, so a label cut off in mid-fade would otherwise
        // start partly visible.
        experienceDeltaGroup->SetAlpha(0);
        deltaFade = Animation::Tween::Alpha(experienceDeltaGroup, 1, experienceDeltaAnimationDuration,
                                            experienceDeltaAlphaCurve);
    }

    const float target = internalState.TargetValue;
    bars.Stop();
    bars = Animation::Tween();
    if (internalState.IsLevelChanged) {
        // The old level is filled to the new maximum because SetBar measures against that same
        // number: with a new maximum of 200 the bar ends at 200 of 200, which is full. The bright
        // bar's time is split in half between this step and the one after the reset.
        bars.Then(FillStep(increaseFillBarComponent, internalState.IncreaseFillValue.StartValue, currentState.MaxValue,
                           increaseFillChangeTime * 0.5f));
        // Both bars drop to 0 between the two levels. The main bar has not moved until now and
        // makes a single run up to the target at the end.
        bars.Call({this, [this] {
                       internalState.MainFillValue.StartValue = 0;
                       internalState.IncreaseFillValue.StartValue = 0;
                       SetBar(mainFillBarComponent, 0);
                       SetBar(increaseFillBarComponent, 0);
                   }});
        bars.Then(FillStep(increaseFillBarComponent, 0, target, increaseFillChangeTime * 0.5f));
        bars.Then(FillStep(mainFillBarComponent, 0, target, mainFillChangeTime));
    } else {
        bars.Then(FillStep(increaseFillBarComponent, internalState.IncreaseFillValue.StartValue, target,
                           increaseFillChangeTime));
        bars.Then(FillStep(mainFillBarComponent, internalState.MainFillValue.StartValue, target, mainFillChangeTime));
    }
    bars.Call({this, &UnitExperienceUIComponent::OnAnimationCompleted});
}

void UnitExperienceUIComponent::OnAnimationCompleted() {
    // Must be cleared before OnStateChanges, which returns at once while it is set. If nothing new
    // has come, the following Update finds the same level and value, leaves IsChanged false, and
    // the cycle ends there.
    internalState.IsAnimating = false;
    internalState.MainFillValue.CurrentValue = internalState.TargetValue;
    internalState.IncreaseFillValue.CurrentValue = internalState.TargetValue;
    OnStateChanges();
}

} // namespace Orvane::Battle

// Each component marked ORVANE_DESCRIBED_ONCE in the header has its counterpart here, so keep the
// two lists matching.
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitClassUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitClassSmallUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitClassesContainerUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitLevelUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitLevelUpUIComponent)
ORVANE_DESCRIBE_HERE(Orvane::Battle::UnitExperienceUIComponent)
