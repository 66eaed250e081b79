/*
 * Keeps one ground label beside the nearest target that the current tutorial quest points at. Init
 * creates the label hidden and takes the quest from tracking, and a tutorial quest added later
 * replaces it. Each frame puts the label back in place, while the choice of target and the
 * decision to show it wait for a timer. The label shows only while a quest is tracked, the target
 * carries no marker and the words are clear on screen.
 */
#include "client/tutorial/ground_tooltips/ground_tooltips_controller.h"

#include <algorithm>
#include <limits>

#include "battle/core/units/unit_navigation.h"
#include "battle/render/objects/target_markers.h"
#include "client/tutorial/ground_tooltips/ground_tooltip.h"
#include "configuration/localization/localization_provider.h"
#include "model/battle/player_in_game_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "platform/base/clock.h"
#include "platform/content/instantiate.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::Tutorial {

using Rules::GroundTooltipTargetType;

void GroundTooltipsController::Init() {
    tutorialConfig = &startTutorialRegistry->GetSingleton();
    if (blueprint) {
        tooltip = Orvane::Instantiate(*blueprint, SceneParent(Group()));
        tooltip->Owner().SetActive(false);
    }
    SetTutorialQuest(tutorialConfig->TryGetTutorialQuest(TrackedQuest()));
}

void GroundTooltipsController::OnQuestAdded(const State::QuestAddedEvent& event) {
    if (!tutorialConfig) {
        return;
    }
    // Other quests leave the current tutorial quest and its tooltip as they are.
    if (const Rules::TutorialQuestConfig* quest = tutorialConfig->TryGetTutorialQuest(event.QuestId)) {
        SetTutorialQuest(quest);
    }
}

void GroundTooltipsController::SetTutorialQuest(const Rules::TutorialQuestConfig* quest) {
    tutorialQuest = quest;
    // Setting a quest with a target type raises the flag again, which both ChooseTarget and
    // IsVisible require.
    shouldShowGroundTooltip = quest && quest->GroundTooltip.TargetType != GroundTooltipTargetType::None;
}

void GroundTooltipsController::OnFrame() {
    // Works only on the object whose id is the player's in the game. Past this line tutorialQuest
    // is not null, which Fits, Place and IsMarked rely on.
    if (*networkObjectId != playerInGameState->Id || !tutorialQuest) {
        return;
    }
    timer += Clock::DeltaTime();
    const bool due = timer >= TargetUpdateTime;
    if (due) {
        // Restarts from zero instead of carrying the excess over: with an interval of 0.5 and
        // frames of 0.2, the third frame acts at 0.6 and the extra 0.1 is dropped.
        timer = 0;
        // A target that still fits is kept even when another has come nearer, so the label does
        // not jump between them.
        if (!target || !Fits(*target)) {
            target = ChooseTarget();
            if (tooltip && TrackedQuest().Value != 0) {
                tooltip->SetText(localization->GetLocalizedString(tutorialQuest->GroundTooltip.TextKeyId));
            }
        }
    }
    // The label hangs below the unit's group, so it is put back beside its target in every frame.
    Place();
    // Checked after Place, so that the test on screen uses this frame's position.
    if (tooltip && due) {
        // Where the HUD lies over it, or the screen's edge cuts it, it stays away until it can be read whole.
        tooltip->Owner().SetActive(IsVisible() && tooltip->IsClearOnScreen());
    }
}

Core::QuestId GroundTooltipsController::TrackedQuest() const {
    return Model::QuestTrackingUtils::GetCurrentTrackingQuest(*questTrackingRuntimeState);
}

bool GroundTooltipsController::Fits(const GroundTooltipTarget& candidate) const {
    return TrackedQuest().Value != 0 && candidate.Type == tutorialQuest->GroundTooltip.TargetType;
}

Handle<GroundTooltipTarget> GroundTooltipsController::ChooseTarget() const {
    if (!shouldShowGroundTooltip || TrackedQuest().Value == 0 ||
        tutorialQuest->GroundTooltip.TargetType == GroundTooltipTargetType::None) {
        return {};
    }
    const Vector3 from = navigation->Position();
    Handle<GroundTooltipTarget> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Ref<GroundTooltipTarget>& candidate : targets) {
        if (!Fits(*candidate)) {
            continue;
        }
        const Vector3 offset = candidate->GetTransform().Position() - from;
        // Squared lengths order the same as real ones and need no root: an offset of (3, 0, 4)
        // gives 25 and beats (6, 0, 0) with 36. On a tie the earlier candidate stays.
        const float distance = LengthSq(offset);
        if (distance < nearestDistance) {
            nearestDistance = distance;
            nearest = candidate;
        }
    }
    return nearest;
}

void GroundTooltipsController::Place() {
    if (!tooltip || !target) {
        return;
    }
    const Rules::GroundTooltipConfig& config = tutorialQuest->GroundTooltip;
    const Quaternion rotation = RotationAround(Axis::Up, config.RotationAngle);
    // The offset turns with the label, while its height stays the same under a turn around the up
    // axis. With an angle of 0, a vertical offset of 0.1 and a target offset of 2, a target at
    // (10, 0, 5) puts the label at (10, 0.1, 3).
    const Vector3 position =
        target->GetTransform().Position() + rotation * Vector3(0, verticalOffset, -config.TargetOffset);
    tooltip->GetTransform().SetPositionAndRotation(position, rotation);
}

bool GroundTooltipsController::IsVisible() const {
    if (TrackedQuest().Value == 0 || !target || !shouldShowGroundTooltip) {
        return false;
    }
    return !IsMarked(*target);
}

// Read into lists kept for it, and emptied again, so that the look in each frame allocates nothing and keeps no marker.
bool GroundTooltipsController::IsMarked(const GroundTooltipTarget& candidate) const {
    const auto marks = [&candidate](const auto& markers, auto& seen) {
        markers.CopyTo(seen);
        // A marker and a target are matched by the identity of their group, not by position or
        // type.
        const bool marked = std::ranges::any_of(
            seen, [&candidate](const auto& marker) { return marker->Group().Get() == &candidate.TargetGroup(); });
        seen.clear();
        return marked;
    };
    // Units are looked up among the attack markers and the listed objects among the interaction
    // markers. Any other type counts as unmarked, so a marker never hides its label.
    switch (tutorialQuest->GroundTooltip.TargetType) {
    case GroundTooltipTargetType::Unit:
        return marks(attackTargetMarkers, attackMarkersSeen);
    case GroundTooltipTargetType::DungeonGate:
    case GroundTooltipTargetType::ResourceMetal:
    case GroundTooltipTargetType::MineMetal:
    case GroundTooltipTargetType::UnitContainer:
        return marks(interactTargetMarkers, interactMarkersSeen);
    default:
        return false;
    }
}

} // namespace Orvane::Client::Tutorial
