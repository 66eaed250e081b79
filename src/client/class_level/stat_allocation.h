#pragma once

#include "client/class_level/class_level_screen_registries.h"
#include "client/class_level/class_stat_points_utils.h"
#include "client/tooltips/client_info_tooltips.h"
#include "platform/animation/declarations.h"
#include "platform/base/callback.h"
#include "platform/base/math/color.h"
#include "platform/canvas/declarations.h"
#include "ui/core/container_ui_component.h"
#include "ui/declarations.h"

namespace Orvane::Rules {
struct StatVisualEntry;
}

namespace Orvane::Client::ClassLevel {

using StatInfoClick = Callback<void(const Tooltips::ClassStatInfo&)>;
using StatAddClick = Callback<void(Core::StatId, Canvas::RectTransform&)>;

struct ClassStatUpgradeElementCurrentState {
    Core::ClassId ClassId;
    Core::StatId StatId;
    PlayerStatUpgradeState StatState;
    int AvailableStatPoints = 0; // left after the pending levels
    bool IsRecommended = false;
    StatInfoClick OnInfoClick;
    StatAddClick OnAddClick;
    Ref<ClassLevelScreenRegistries> Registries;
};

struct ClassStatUpgradeElementInternalState {
    Core::StatId StatId;
    const Rules::StatVisualEntry* StatVisualEntry = nullptr;
};

// One stat of the class: its level, what the worn items add, the levels pending and the cost of the next. The add
// button looks spent when no more can be bought, but still answers, so that the screen can say why.
class ClassStatUpgradeElementUIComponent final
    : public UI::UIComponent<ClassStatUpgradeElementCurrentState, ClassStatUpgradeElementInternalState> {
    void OnCreate() override;
    void OnStateChanges() override;
    void OnRender() override;

    Handle<Canvas::RectTransform> rootRect;
    Handle<Canvas::RectTransform> messageRect;
    Handle<UI::ContentImage> statIcon;
    Handle<Canvas::Text> statShorNameText;
    Handle<Canvas::Text> statValueText;
    Handle<Canvas::Text> addedStatValueText;
    Handle<Canvas::Text> statBonusText;
    Handle<Canvas::Text> costText;
    Handle<Canvas::Button> infoButton;
    Handle<Canvas::Button> addButton;
    Handle<Canvas::Image> addButtonBackground;
    Color addButtonBackgroundActiveColor;
    Color addButtonBackgroundInactiveColor;
    Handle<SceneObject> addedIndicatorRoot;
    Handle<SceneObject> maxLevelRoot;
    Handle<SceneObject> activeLevelRoot;
    Handle<SceneObject> recommendedRoot;
    Handle<Canvas::CanvasGroup> addButtonContentGroup;
    Handle<Animation::ParticleSystem> addedVFX;
    // What the last render showed, against which a new pending level plays the particle.
    int renderedAddedLevel = 0;
    Core::ClassId renderedClassId;

    ORVANE_FIELDS(rootRect, messageRect, statIcon, statShorNameText, statValueText, addedStatValueText, statBonusText,
                  costText, infoButton, addButton, addButtonBackground, addButtonBackgroundActiveColor,
                  addButtonBackgroundInactiveColor, addedIndicatorRoot, maxLevelRoot, activeLevelRoot, recommendedRoot,
                  addButtonContentGroup, addedVFX)
};

struct ClassStatUpgradeElementsContainerCurrentState {
    Core::ClassId SelectedClassId;
    int AvailableStatPoints = 0;
    StatInfoClick OnInfoClick;
    StatAddClick OnAddClick;
    Snapshot<Model::ClassStatUpgradeState> ClassStatUpgradeState;
    Snapshot<State::PlayerClassStatsState> PlayerClassStatsState;
    Snapshot<State::PlayerInventoryState> PlayerInventoryState;
    Ref<ClassLevelScreenRegistries> Registries;
};

// The six stats of the class, always in the same order.
class ClassStatUpgradeElementsContainerUIComponent final
    : public UI::ContainerUIComponent<ClassStatUpgradeElementsContainerCurrentState, UI::None,
                                      ClassStatUpgradeElementUIComponent> {
    void OnStateChanges() override;
    void OnInfoClick(const Tooltips::ClassStatInfo& info);
    void OnAddClick(Core::StatId statId, Canvas::RectTransform& rect);
};

} // namespace Orvane::Client::ClassLevel
