#pragma once

#include <vector>

#include "platform/animation/animation_loop.h"
#include "platform/animation/layer_player.h"
#include "platform/animation/pose.h"
#include "platform/scene/component.h"

namespace Orvane::Animation {

struct StateInfo {
    NameId Name;
    NameId Tag;
    // Goes on past 1, lap after lap.
    float NormalizedTime = 0;
};

// Runs a controller's state machines and poses the objects under its own. Disabling it holds everything as it is;
// deactivating its object drops the triggers and has it start over. A parameter, layer or state that the controller
// lacks is passed over and reads as 0, so that one script can serve many controllers.
class Animator final : public Component, public Animated {
public:
    Animator() = default;
    explicit Animator(Ref<Controller> controller) : controller(std::move(controller)) {}

    const Ref<Controller>& GetController() const { return controller; }
    // States and parameters carry on when the new controller has the same graph.
    void SetController(Ref<Controller> value);
    // For a blueprint that holds the text of its graph itself.
    void SetText(const std::string& text) { SetController(Graph::Parse(text, "animator")); }
    // Looks for the objects again, after those under it were replaced.
    void Rebind() { pose.Unbind(); }

    void SetFloat(NameId name, float value);
    void SetInteger(NameId name, int value) { SetFloat(name, static_cast<float>(value)); }
    void SetBool(NameId name, bool value) { SetFloat(name, value ? 1 : 0); }
    // Stays set until a transition uses it. An inactive object takes none.
    void SetTrigger(NameId name);
    void ResetTrigger(NameId name) { SetFloat(name, 0); }
    float GetFloat(NameId name);
    int GetInteger(NameId name) { return RoundToInt(GetFloat(name)); }
    bool GetBool(NameId name) { return GetFloat(name) != 0; }

    // -1 when there is none.
    int FindLayer(std::string_view name);
    float LayerWeight(int layer);
    void SetLayerWeight(int layer, float weight);

    // During a transition, the state that it leads to.
    StateInfo CurrentState(int layer = 0);
    bool IsInTransition(int layer = 0);
    // Enters the state without a transition; it shows at the next update.
    void Play(NameId state, int layer = 0, float normalizedTime = 0);

    float Speed() const { return speed; }
    void SetSpeed(float value) { speed = value; }

    // An update by hand, on top of those of the frames and also while it is disabled.
    void Advance(float seconds);

private:
    void OnEnabled() override;
    void OnDisabled() override;
    void Animate(float deltaTime) override { Advance(deltaTime); }

    bool Prepare();
    LayerPlayer* LayerAt(int index);
    void MixLayers();
    void SendEvents();

    Ref<Controller> controller;
    float speed = 1;

    Ref<const Graph> graph;
    ParameterValues parameters;
    std::vector<LayerPlayer> layers;
    Pose pose;
    std::vector<DueEvent> events;

    ORVANE_FIELDS(controller, speed)
    ORVANE_METHODS(SetText)
};

} // namespace Orvane::Animation
