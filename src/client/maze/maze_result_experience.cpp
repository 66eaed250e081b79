/*
 * Turns a gain of class experience into stages, one for each level it touches, and plays them as a
 * count-up. OnStateChanges derives `experience` from the deltas and draws its start;
 * ExperienceRoutine walks the same stages, hands them to AnimateStageSmooth and ends in
 * ShowResult. The counter runs over the whole gain, while the bar's fill is relative to the level
 * shown. The state must be set before the routine starts, because the routine reads `experience`
 * and does not derive it.
 */
#include "client/maze/maze_result_experience.h"

#include "core/numbers/numbers_utils.h"
#include "platform/animation/timeline_player.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/scene_object.h"
#include "rules/classes/class_config_registry.h"
#include "state/classes/player_class_state.h"
#include "ui/progress/progress_ui_component.h"

namespace Orvane::Client::Maze {
namespace {

float Ratio(int part, int whole) {
    // Cast before dividing, since int division would cut 30 / 120 to 0 instead of 0.25.
    return static_cast<float>(part) / static_cast<float>(whole);
}

} // namespace

MazeExperienceStages GetExperienceStages(const Rules::ClassExperienceDeltas& deltas,
                                         const Rules::ClassLevelExperienceEntry& levels) {
    MazeExperienceStages result;
    result.IsMaxLevel = Rules::IsMaxLevel(levels, deltas.ClassStartLevel);
    // At the maximum the experience amounts keep their default of 1, so with no level gained the
    // single stage below gets a fill of 1 / 1, a full bar.
    if (result.IsMaxLevel) {
        result.IsFinalMaxLevel = true;
    } else {
        result.CurrentExperience = deltas.ClassStartExperience;
        result.NextLevelExperience = Rules::GetNextLevelExperience(levels, deltas.ClassStartLevel);
        result.IsFinalMaxLevel = Rules::IsMaxLevel(levels, deltas.ClassStartLevel + deltas.LevelDelta);
    }
    // After a level-up this is the experience inside the final level, so ExperienceDelta can be
    // negative. Starting at 80 of 100 and gaining 50 in total ends at 30 in the next level: the
    // delta is -50, and 80 - 50 = 30.
    result.FinalExperience = result.IsFinalMaxLevel ? 1 : result.CurrentExperience + deltas.ExperienceDelta;
    const int total = deltas.TotalExperienceDelta;
    if (deltas.LevelDelta < 1) {
        result.Stages.push_back({.IsMaxLevel = result.IsMaxLevel,
                                 .Level = deltas.ClassStartLevel,
                                 .StartExperience = 0,
                                 .EndExperience = total,
                                 .MinProgressValue = Ratio(result.CurrentExperience, result.NextLevelExperience),
                                 .MaxProgressValue = Ratio(result.FinalExperience, result.NextLevelExperience)});
        return result;
    }
    // What the start level still lacks: 100 - 80 = 20, so the first stage counts from 0 to 20
    // while the bar goes from 0.8 to 1.
    const int first = result.NextLevelExperience - result.CurrentExperience;
    result.Stages.push_back({.Level = deltas.ClassStartLevel,
                             .StartExperience = 0,
                             .EndExperience = first,
                             .MinProgressValue = Ratio(result.CurrentExperience, result.NextLevelExperience),
                             .MaxProgressValue = 1});
    if (deltas.LevelDelta > 1) {
        const int between = deltas.LevelDelta - 1;
        // Whole-number division can leave a gap before the final stage. With a total of 200, 20
        // for the first level and 28 in the final one, three levels between get 152 / 3 = 50 each
        // and end at 170, while the final stage starts at 172. A count of 171 lies in no range,
        // and FindCurrentStage gives it the last stage.
        const int share = (total - result.FinalExperience - first) / between;
        for (int level = 1; level <= between; ++level) {
            result.Stages.push_back({.Level = deltas.ClassStartLevel + level,
                                     .StartExperience = first + (level - 1) * share,
                                     .EndExperience = first + level * share,
                                     .MinProgressValue = 0,
                                     .MaxProgressValue = 1});
        }
    }
    const int finalLevel = deltas.ClassStartLevel + deltas.LevelDelta;
    const float finalFill =
        result.IsFinalMaxLevel ? 1 : Ratio(result.FinalExperience, Rules::GetNextLevelExperience(levels, finalLevel));
    // Placed by counting back from the total: 50 - 30 = 20, just where the first stage ended. At
    // the maximum both fills are 1, so the bar is full whatever the count.
    result.Stages.push_back({.IsMaxLevel = result.IsFinalMaxLevel,
                             .Level = finalLevel,
                             .StartExperience = total - result.FinalExperience,
                             .EndExperience = total,
                             .MinProgressValue = result.IsFinalMaxLevel ? 1.0f : 0.0f,
                             .MaxProgressValue = finalFill});
    return result;
}

const MazeExperienceAnimationStage& FindCurrentStage(const std::vector<MazeExperienceAnimationStage>& stages,
                                                     int count) {
    // Neighbouring stages can share a boundary, and the earlier one wins: a count of 20 still
    // shows the start level with a full bar, and 21 moves on to the next. The result refers into
    // `stages`, which must not be empty and must outlive it.
    for (const MazeExperienceAnimationStage& stage : stages) {
        if (stage.StartExperience <= count && count <= stage.EndExperience) {
            return stage;
        }
    }
    return stages.back();
}

float CalculateProgress(const MazeExperienceAnimationStage& stage, int count) {
    const int range = stage.EndExperience - stage.StartExperience;
    // A stage that spans no experience has no share to work out and stays at its starting fill.
    if (range < 1) {
        return stage.MinProgressValue;
    }
    // In a stage from 20 to 50 with fills from 0 to 0.25, a count of 35 gives a share of 0.5 and a
    // fill of 0.125. The clamp keeps counts outside the range at the fill of the nearer end.
    const float share = Clamp01(Ratio(count - stage.StartExperience, range));
    return stage.MinProgressValue + share * (stage.MaxProgressValue - stage.MinProgressValue);
}

void MazeResultExperienceUIComponent::OnStateChanges() {
    const Rules::ClassExperienceDeltas& deltas = currentState.ClassExperienceDeltas;
    internalState.ClassId = deltas.ClassId;
    internalState.ClassLevel = deltas.ClassStartLevel;
    internalState.ClassRank = Rules::ClassUtils::GetCurrentClassRank(*currentState.PlayerClassState);
    const Rules::ClassLevelExperienceEntry& levels = Rules::ClassUtils::GetLevelConfigByClass(
        *currentState.ClassLevelExperienceRegistry, deltas.ClassId, *currentState.ClassConfigRegistry);
    // Has to precede ResetProgress, which draws from `experience` and, for the badges, from the
    // class id and rank set above.
    experience = GetExperienceStages(deltas, levels);
    ResetProgress();
}

void MazeResultExperienceUIComponent::UpdateElements(const MazeExperienceAnimationStage& stage, int count) {
    experienceDeltaText->SetText("+" + Core::NumbersUtils::ToHealthString(count));
    // This bar stays at the fill the stage began with while the other follows the count, so the
    // gain shows as the difference between them.
    UI::UpdateComponent(
        currentExperienceProgress,
        {.PlayerState = currentState.PlayerState, .CurrentValue = stage.MinProgressValue, .MaxValue = 1});
    UI::UpdateComponent(
        newExperienceProgress,
        {.PlayerState = currentState.PlayerState, .CurrentValue = CalculateProgress(stage, count), .MaxValue = 1});
    nextClassLevel->Owner().SetActive(!stage.IsMaxLevel);
    maxLevelRoot->SetActive(stage.IsMaxLevel);
    const auto badge = [&](int level) {
        return Battle::UnitClassCurrentState{.ClassId = internalState.ClassId,
                                             .ClassRank = internalState.ClassRank,
                                             .ClassLevel = level,
                                             .ClassVisualRegistry = currentState.ClassVisualRegistry,
                                             .LeaderboardVisualRegistry = currentState.LeaderboardVisualRegistry,
                                             .RankVisualRegistry = currentState.RankVisualRegistry};
    };
    UI::UpdateComponent(currentClassLevel, badge(stage.Level));
    UI::UpdateComponent(nextClassLevel, badge(stage.Level + 1));
}

void MazeResultExperienceUIComponent::ResetProgress() {
    // A start at the maximum shows the whole gain at once, since ExperienceRoutine returns right
    // after this call and counts nothing up.
    UpdateElements(experience.Stages.front(),
                   experience.IsMaxLevel ? currentState.ClassExperienceDeltas.TotalExperienceDelta : 0);
    experienceDeltaRoot->SetActive(false);
    experienceDeltaRect->SetLocalScale(Vector3(1));
}

Routine MazeResultExperienceUIComponent::ExperienceRoutine() {
    ResetProgress();
    if (experience.IsMaxLevel) {
        co_return;
    }
    experienceDeltaRoot->SetActive(true);
    const int count = CountOf(experience.Stages);
    // The stages between the first and the last split what those two leave of the preview. With
    // the default 2, 0.8 and 0.6 seconds, four stages give 0.6 / 2 = 0.3 seconds to each of the
    // two in the middle.
    const float middle =
        count < 3 ? 0 : (previewDuration - startPreviewDuration - endPreviewDuration) / static_cast<float>(count - 2);
    float elapsedTotal = 0;
    for (int index = 0; index < count; ++index) {
        const MazeExperienceAnimationStage& stage = At(experience.Stages, index);
        const bool isLast = index == count - 1;
        float duration = middle;
        Curve curve = previewCurve;
        // A single stage is both first and last: it takes the start's duration and curve, while
        // `isLast` still makes it count to the total.
        if (index == 0) {
            duration = startPreviewDuration;
            curve = startPreviewCurve;
        } else if (isLast) {
            duration = endPreviewDuration;
            curve = endPreviewCurve;
        }
        // The maximum has no bar left to fill, so the loop ends before that stage and ShowResult
        // jumps to it.
        if (stage.IsMaxLevel) {
            break;
        }
        co_await AnimateStageSmooth(stage, duration, curve, index == 0, isLast, elapsedTotal);
        elapsedTotal += duration;
    }
    ShowResult();
}

Routine MazeResultExperienceUIComponent::AnimateStageSmooth(MazeExperienceAnimationStage stage, float duration,
                                                            Curve curve, bool isFirst, bool isLast,
                                                            float elapsedTotal) {
    const int from = isFirst ? 0 : stage.StartExperience;
    const int to = isLast ? currentState.ClassExperienceDeltas.TotalExperienceDelta : stage.EndExperience;
    const int range = to - from;
    // With nothing to count, or no time because the start and end durations use up the preview,
    // the end shows at once.
    if (range < 1 || duration <= 0) {
        UpdateElements(stage, to);
        co_return;
    }
    // Copied, as `stage` is by its parameter, because the routine waits between frames and
    // OnStateChanges can replace `experience` meanwhile.
    const std::vector<MazeExperienceAnimationStage> stages = experience.Stages;
    float elapsed = 0;
    while (elapsed < duration) {
        elapsed += Clock::DeltaTime();
        const float time = Clamp01(elapsed / duration);
        const int count = FloorToInt(curve.Evaluate(time) * static_cast<float>(range) + static_cast<float>(from));
        // Measured over the whole preview rather than this stage, so the change of size carries on
        // from one stage to the next; ShowResult sets the scale back to 1.
        const float size = deltaExperienceSizeCurve.Evaluate((elapsed + elapsedTotal) / previewDuration);
        experienceDeltaRect->SetLocalScale(Vector3(1 + size));
        UpdateElements(FindCurrentStage(stages, count), count);
        co_await NextFrame();
    }
    // The curve need not end on 1 and counts are rounded down, so the exact end is set here, on
    // this stage rather than one looked up by count.
    UpdateElements(stage, to);
}

void MazeResultExperienceUIComponent::ShowResult() {
    UpdateElements(experience.Stages.back(), currentState.ClassExperienceDeltas.TotalExperienceDelta);
    experienceDeltaRect->SetLocalScale(Vector3(1));
    experienceDeltaRoot->SetActive(!experience.IsMaxLevel);
    // The timeline is optional; it is stopped first so that a repeated count-up plays it anew.
    if (finalTimeline) {
        finalTimeline->Stop();
        finalTimeline->Play();
    }
}

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBE_HERE(Orvane::Client::Maze::MazeResultExperienceUIComponent)
