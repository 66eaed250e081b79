#pragma once

#include <optional>

#include "battle/render/hud/config/hud_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "platform/animation/tween.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/math/curve.h"
#include "platform/base/types/described_once.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/text.h"
#include "platform/scene/routine.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"
#include "rules/ranks/rank_visual_registry.h"
#include "ui/core/container_ui_component.h"
#include "ui/core/equatable_list.h"
#include "ui/images/content_image.h"
#include "ui/images/rank_preview.h"
#include "ui/progress/progress_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Battle {

struct UnitClassCurrentState {
    Core::ClassId ClassId;
    int ClassRank = 0;
    int ClassLevel = 0;
    // None while nobody knows it; -1 while it is being asked for.
    std::optional<int> LeaderboardRank;
    Ref<ClassVisualRegistry> ClassVisualRegistry;
    Ref<LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

struct UnitClassInternalState {
    bool IsClassLevelActive = false;
    int ClassLevel = 0;
    Core::ClassId ClassId;
    const ClassVisualEntry* ClassVisualEntry = nullptr;
};

// A class's emblem with its rank stars, its level and the wreath of its leaderboard place. A new level pulses in and is
// shown when the pulse ends.
class UnitClassUIComponent final : public UI::UIComponent<UnitClassCurrentState, UnitClassInternalState> {
    void OnStateChanges() override;
    void OnRender() override;
    void RenderLevel();
    void OnLevelPulseCompleted();

    Handle<UI::ContentImage> mainBackground;
    Handle<SceneObject> rankRoot;
    Handle<UI::RankPreviewContainerUIComponent> rankStars;
    Handle<SceneObject> levelRoot;
    Handle<Canvas::RectTransform> levelRect;
    Handle<Canvas::Text> levelText;
    Handle<UI::ContentImage> wreathIcon;
    float maxLevelSize = 1.3f;
    float levelChangeDuration = 0.15f;
    Curve levelChangeCurve;

    Animation::Tween levelPulse;

    ORVANE_FIELDS(mainBackground, rankRoot, rankStars, levelRoot, levelRect, levelText, wreathIcon, maxLevelSize,
                  levelChangeDuration, levelChangeCurve)
};

struct UnitClassSmallCurrentState {
    const FractionVisualEntry* FractionVisualEntry = nullptr;
    const RoleVisualEntry* RoleVisualEntry = nullptr;
};

// The role of a class as a small icon in the colour of its fraction.
class UnitClassSmallUIComponent final : public UI::UIComponent<UnitClassSmallCurrentState> {
    void OnRender() override;

    Handle<UI::ContentImage> mainBackground;

    ORVANE_FIELDS(mainBackground)
};

struct UnitClassesContainerCurrentState {
    UI::EquatableList<Rules::ActiveClass> Classes;
    // Compared by identity: a new map is a new state.
    std::shared_ptr<const OrderedMap<Core::ClassId, int>> LeaderboardRanks;
    Ref<Rules::ClassConfigRegistry> ClassConfigRegistry;
    Ref<ClassVisualRegistry> ClassVisualRegistry;
    Ref<LeaderboardVisualRegistry> LeaderboardVisualRegistry;
    Ref<Rules::RankVisualRegistry> RankVisualRegistry;
};

// The classes of a player, one emblem each.
class UnitClassesContainerUIComponent final
    : public UI::ContainerUIComponent<UnitClassesContainerCurrentState, UI::None, UnitClassUIComponent> {
    void OnStateChanges() override;
};

struct UnitLevelCurrentState {
    int Level = 0;
};

class UnitLevelUIComponent final : public UI::UIComponent<UnitLevelCurrentState> {
    void OnRender() override;

    Handle<Canvas::Text> levelText;

    ORVANE_FIELDS(levelText)
};

struct UnitLevelUpCurrentState {
    Core::ClassId ClassId;
    int Level = 0;
    // A window, a screen or a talk stands over the battle.
    bool IsHeld = false;
};

struct UnitLevelUpInternalState {
    Core::ClassId ClassId;
    int Level = -1;
    bool IsActive = false;
    // A flash that a window held back, to be shown whole once the battle is in view.
    bool IsWaiting = false;
};

// The flash over a unit whose class went up a level. A change of class is taken in silently. While held it shows
// nothing: a level won with what a window hands over flashes once that window and the ones after it are closed, rather
// than read faintly through the window's dimmer behind its title.
class UnitLevelUpUIComponent final : public UI::UIComponent<UnitLevelUpCurrentState, UnitLevelUpInternalState> {
    void OnCreate() override;
    void OnRender() override;
    void Flash();
    void PutAway();
    void ShowViews(bool shown);
    Routine HideAfterDelay();

    Handle<UI::ViewToggler> textView;
    Handle<UI::ViewToggler> vfxView;
    float hideDelay = 2;

    Routine flash;

    ORVANE_FIELDS(textView, vfxView, hideDelay)
};

struct UnitExperienceCurrentState {
    // Experience within the level, and that of the whole level.
    float CurrentValue = 0;
    float MaxValue = 0;
    int CurrentLevel = 0;
    Snapshot<State::PlayerState> PlayerState;
};

struct UnitExperienceInternalState {
    bool IsAnimating = false;
    bool IsChanged = false;
    bool IsDirty = false;
    bool IsLevelChanged = false;
    float TargetValue = 0;
    float MaxValue = 0;
    int CurrentLevel = 0;
    float ExperienceDelta = 0;
    UI::ProgressData MainFillValue;
    UI::ProgressData IncreaseFillValue;
};

// A class's experience bar. A gain first runs the bright bar up to the new value and lets the main bar follow, with the
// gain rising over it; a new level fills the old one to the end first. A bar that was hidden catches up when shown.
class UnitExperienceUIComponent final
    : public UI::UIComponent<UnitExperienceCurrentState, UnitExperienceInternalState> {
public:
    bool IsAnimating() const { return internalState.IsAnimating; }

private:
    void OnStateChanges() override;
    void OnEnabled() override;
    void OnDisabled() override;
    void OnDestroyed() override;
    Routine UpdateAfterTwoFrames();
    void Update();
    void Animate(bool isGain);
    Animation::Tween FillStep(const Handle<UI::ProgressUIComponent>& bar, float from, float to, float duration);
    void SetBar(const Handle<UI::ProgressUIComponent>& bar, float value);
    void OnAnimationCompleted();

    Handle<UI::ProgressUIComponent> mainFillBarComponent;
    Handle<UI::ProgressUIComponent> increaseFillBarComponent;
    float mainFillChangeTime = 0.1f;
    float increaseFillChangeTime = 0.1f;
    Handle<Canvas::RectTransform> experienceDeltaRoot;
    Handle<Canvas::Text> experienceDeltaText;
    Handle<Canvas::CanvasGroup> experienceDeltaGroup;
    Curve experienceDeltaAlphaCurve;
    Curve experienceDeltaMoveCurve;
    float experienceDeltaAnimationDuration = 1;
    Vector2 experienceDeltaMinPosition{0, 0};
    Vector2 experienceDeltaMaxPosition{0, 40};

    Routine pendingUpdate;
    Animation::Tween bars;
    Animation::Tween deltaMove;
    Animation::Tween deltaFade;
    bool isDestroying = false;

    ORVANE_FIELDS(mainFillBarComponent, increaseFillBarComponent, mainFillChangeTime, increaseFillChangeTime,
                  experienceDeltaRoot, experienceDeltaText, experienceDeltaGroup, experienceDeltaAlphaCurve,
                  experienceDeltaMoveCurve, experienceDeltaAnimationDuration, experienceDeltaMinPosition,
                  experienceDeltaMaxPosition)
};

} // namespace Orvane::Battle

ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitClassUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitClassSmallUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitClassesContainerUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitLevelUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitLevelUpUIComponent)
ORVANE_DESCRIBED_ONCE(Orvane::Battle::UnitExperienceUIComponent)
