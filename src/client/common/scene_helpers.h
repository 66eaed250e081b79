#pragma once

#include <vector>

#include "model/locations/runtime_location_state.h"
#include "model/maze/maze_ability_state.h"
#include "platform/animation/animator.h"
#include "platform/base/math/curve.h"
#include "platform/canvas/layout_element.h"
#include "platform/canvas/text.h"
#include "platform/scene/routine.h"
#include "rules/locations/location_registry.h"
#include "state/global_map/global_map_state.h"
#include "ui/core/ui_component.h"
#include "ui/sound/base_sound_controller.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Common {

// Moves to its parent's place when switched on.
class LinkTransform final : public Component {
    void OnEnabled() override;

    Handle<Transform> parentTransform;

    ORVANE_FIELDS(parentTransform)
};

// One duck of the flock over the global map: a flapping cycle and a drift to the side, each offset at random. It is
// drawn under the map's nodes.
class GlobalMapDuckController final : public Component {
    void OnFirstFrame() override;
    void OnFrame() override;
    void DrawUnderTheNodes();

    Handle<Animation::Animator> animator;
    Curve activeFlightCurve;
    Curve flightRandomizationCurve;
    float durationSeconds = 10;
    float flightRandomizationDurationSeconds = 5;

    float animationTime = 0;
    float animationOffset = 0;
    float randomizationTime = 0;
    float flightRandomizationOffsetY = 0;
    float flightRandomizationOffsetZ = 0;
    float localX = 0;
    float localZ = 0;

    ORVANE_FIELDS(animator, activeFlightCurve, flightRandomizationCurve, durationSeconds,
                  flightRandomizationDurationSeconds)
};

// The flock: it flies forward and starts a new pass from a loop position when it leaves its area.
class GlobalMapDucksController final : public Component {
    void OnFirstFrame() override { Shuffle(); }
    void OnFrame() override;
    Routine Shuffle();

    std::vector<Handle<GlobalMapDuckController>> ducks;
    Handle<Transform> flockTransform;
    Vector3 flockMinPosition{};
    Vector3 flockMaxPosition{};
    float flockSpeed = 1;
    std::vector<Handle<Transform>> duckLoopPositions;

    ORVANE_FIELDS(ducks, flockTransform, flockMinPosition, flockMaxPosition, flockSpeed, duckLoopPositions)
};

// Circles a canvas element about where it was placed.
class UICircularMotion final : public Component {
    void OnInstantiated() override;
    void OnLateFrame() override;

    float radius = 50;
    float speed = 30; // degrees a second

    Handle<Canvas::RectTransform> rectTransform;
    Vector2 centerPos{};
    float angle = 0;

    ORVANE_FIELDS(radius, speed)
};

// The sound of picking a maze ability.
class MazeUISoundController final : public UI::BaseSoundController {
    void OnAbilitySelected(const Model::MazeAbilitySelected&) { Play(abilitySelectedRef); }

    Audio::EventReference abilitySelectedRef;

    ORVANE_FIELDS(abilitySelectedRef)
    ORVANE_HANDLERS(OnAbilitySelected)
};

struct GlobalMapNodePointerCurrentState {
    bool IsCapital = false;
    Core::GlobalMapNodeId GlobalMapNodeId;
    State::NodeState NodeState;
    bool CanUnlock = false;
};

struct GlobalMapNodePointerInternalState {
    bool WasLocked = false;
};

// The pointer of a global-map node: its lock, whether it can be unlocked, and a flash when it just was.
class GlobalMapNodePointerUIComponent final
    : public UI::UIComponent<GlobalMapNodePointerCurrentState, GlobalMapNodePointerInternalState> {
    void OnRender() override;

    Handle<Canvas::LayoutElement> capitalLayoutElement;
    Handle<Canvas::LayoutElement> defaultLayoutElement;
    Handle<UI::ViewToggler> readyToUnlock;
    Handle<SceneObject> lockIcon;
    float unlockEffectTime = 1;
    Handle<UI::ViewToggler> unlockEffectToggler;

    ORVANE_FIELDS(capitalLayoutElement, defaultLayoutElement, readyToUnlock, lockIcon, unlockEffectTime,
                  unlockEffectToggler)
};

struct MinimapPlayerCountCurrentState {
    Snapshot<Model::RuntimeLocationState> RuntimeLocationState;
    Core::LocationId LocationId;
    Ref<Rules::LocationRegistry> LocationRegistry;
};

// How many players share a farm location.
class MinimapPlayerCountUIComponent final : public UI::UIComponent<MinimapPlayerCountCurrentState> {
    void OnRender() override;

    Handle<SceneObject> self;
    Handle<Canvas::Text> playerCount;

    ORVANE_FIELDS(self, playerCount)
};

} // namespace Orvane::Client::Common
