#pragma once

#include <vector>

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "configuration/declarations.h"
#include "core/store/state.h"
#include "platform/animation/declarations.h"
#include "platform/base/math/curve.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/declarations.h"
#include "platform/scene/routine.h"
#include "rules/classes/class_experience_registries.h"
#include "rules/classes/class_utils.h"
#include "ui/core/ui_component.h"
#include "ui/declarations.h"

namespace Orvane::State {
struct PlayerClassState;
struct PlayerState;
} // namespace Orvane::State

namespace Orvane::Rules {
struct ClassConfigRegistry;
struct ClassLevelExperienceRegistry;
struct RankVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::UI {
class ProgressUIComponent;
} // namespace Orvane::UI

namespace Orvane::Client::Maze {

// One level of the count-up: the level shown, the counter's range from 0 (nothing gained yet), and the bar's fill.
struct MazeExperienceAnimationStage {
    bool IsMaxLevel = false;
    int Level = 0;
    int StartExperience = 0;
    int EndExperience = 0;
    float MinProgressValue = 0;
    float MaxProgressValue = 0;

    bool operator==(const MazeExperienceAnimationStage&) const = default;
};

// What the count-up of a gain is made of.
struct MazeExperienceStages {
    bool IsMaxLevel = false;      // the start level is the maximum already
    bool IsFinalMaxLevel = false; // the gain reaches the maximum
    int NextLevelExperience = 1;
    int CurrentExperience = 1;
    int FinalExperience = 1;
    std::vector<MazeExperienceAnimationStage> Stages;
};

// A level of the gain, one after the other; the levels between the first and the last share what is left evenly.
MazeExperienceStages GetExperienceStages(const Rules::ClassExperienceDeltas& deltas,
                                         const Rules::ClassLevelExperienceEntry& levels);
// The first stage whose range holds the count, else the last.
const MazeExperienceAnimationStage& FindCurrentStage(const std::vector<MazeExperienceAnimationStage>& stages,
                                                     int count);
float CalculateProgress(const MazeExperienceAnimationStage& stage, int count);

struct MazeResultExperienceCurrentState {
    int ExperienceReward = 0; // carried, not shown
    Rules::ClassExperienceDeltas ClassExperienceDeltas;
    Snapshot<State::PlayerClassState> PlayerClassState;
    Ref<Configuration::ILocalizationProvider> LocalizationProvider;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<Rules::ClassLevelExperienceRegistry> ClassLevelExperienceRegistry;
    Ref<Battle::ClassVisualRegistry> ClassVisualRegistry;
    Ref<Battle::LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
    Snapshot<State::PlayerState> PlayerState;
};

struct MazeResultExperienceInternalState {
    Core::ClassId ClassId;
    int ClassLevel = 0;
    int ClassRank = 0;
};

// The class experience that a floor gave, counted up on the bar level by level, with the badges of the level and the
// next following the count.
class MazeResultExperienceUIComponent final
    : public UI::UIComponent<MazeResultExperienceCurrentState, MazeResultExperienceInternalState> {
public:
    // Runs the count-up to its end.
    Routine ExperienceRoutine();

private:
    void OnStateChanges() override;
    Routine AnimateStageSmooth(MazeExperienceAnimationStage stage, float duration, Curve curve, bool isFirst,
                               bool isLast, float elapsedTotal);
    void UpdateElements(const MazeExperienceAnimationStage& stage, int count);
    void ResetProgress();
    void ShowResult();

    Handle<Battle::UnitClassUIComponent> currentClassLevel;
    Handle<Battle::UnitClassUIComponent> nextClassLevel;
    Handle<SceneObject> maxLevelRoot;
    Handle<UI::ProgressUIComponent> currentExperienceProgress;
    Handle<UI::ProgressUIComponent> newExperienceProgress;
    Handle<SceneObject> experienceDeltaRoot;
    Handle<Canvas::RectTransform> experienceDeltaRect;
    Handle<Canvas::Text> experienceDeltaText;
    Curve deltaExperienceSizeCurve = Curve::Parse("0 0; 0.5 0.15; 1 0");
    float previewDuration = 2;
    float startPreviewDuration = 0.8f;
    float endPreviewDuration = 0.6f;
    Curve startPreviewCurve = Curve::Parse("ease-out");
    Curve previewCurve = Curve::Parse("0 0; 1 1");
    Curve endPreviewCurve = Curve::Parse("ease-out");
    Handle<Animation::TimelinePlayer> finalTimeline;
    // Derived once for each opening of the result.
    MazeExperienceStages experience;

    ORVANE_FIELDS(currentClassLevel, nextClassLevel, maxLevelRoot, currentExperienceProgress, newExperienceProgress,
                  experienceDeltaRoot, experienceDeltaRect, experienceDeltaText, deltaExperienceSizeCurve,
                  previewDuration, startPreviewDuration, endPreviewDuration, startPreviewCurve, previewCurve,
                  endPreviewCurve, finalTimeline)
};

} // namespace Orvane::Client::Maze

ORVANE_DESCRIBED_ONCE(Orvane::Client::Maze::MazeResultExperienceUIComponent)
