/*
 * Runs a controller's layers and poses the objects under the animator with their mix. Methods that
 * need the graph go through Prepare, which rebuilds layers and parameters when the controller's
 * graph has changed. An update advances the layers, clears the spent triggers, mixes and shows the
 * pose, and sends the collected events last, when the objects already stand in their new pose.
 */
#include "platform/animation/animator.h"

#include "platform/scene/scene_object.h"

namespace Orvane::Animation {

void Animator::SetController(Ref<Controller> value) {
    controller = std::move(value);
    Prepare();
}

void Animator::SetFloat(NameId name, float value) {
    if (Prepare()) {
        parameters.Set(graph->FindParameter(name), value);
    }
}

void Animator::SetTrigger(NameId name) {
    if (Owner().IsActiveInHierarchy()) {
        SetFloat(name, 1);
    }
}

float Animator::GetFloat(NameId name) {
    return Prepare() ? parameters.Get(graph->FindParameter(name)) : 0;
}

int Animator::FindLayer(std::string_view name) {
    // LayerAt gives null past the last layer, which ends the loop, and also without a controller,
    // so the answer is None then too.
    for (int index = 0; LayerAt(index); ++index) {
        if (layers[index].Definition().Name == name) {
            return index;
        }
    }
    return None;
}

float Animator::LayerWeight(int layer) {
    return LayerAt(layer) ? layers[layer].Weight : 0;
}

void Animator::SetLayerWeight(int layer, float weight) {
    if (LayerAt(layer)) {
        layers[layer].Weight = Clamp01(weight);
    }
}

StateInfo Animator::CurrentState(int layer) {
    if (!LayerAt(layer)) {
        return {};
    }
    const auto& current = layers[layer].Current();
    return {current.Definition->Name, current.Definition->Tag, static_cast<float>(current.Time)};
}

bool Animator::IsInTransition(int layer) {
    return LayerAt(layer) && layers[layer].IsInTransition();
}

void Animator::Play(NameId state, int layer, float normalizedTime) {
    if (LayerAt(layer)) {
        layers[layer].Play(state, normalizedTime);
    }
}

void Animator::Advance(float seconds) {
    if (!Prepare()) {
        return;
    }
    // Keeps the animator alive to the end, even if an event's method lets go of the last other
    // reference.
    const Ref<Animator> running = this;
    for (LayerPlayer& layer : layers) {
        // Time never runs backwards: 0.1 seconds at speed -1 would be -0.1 and becomes 0.
        layer.Advance(Max(seconds * speed, 0), {*controller, parameters, events});
    }
    parameters.ClearSpentTriggers();
    MixLayers();
    pose.Show();
    SendEvents();
}

void Animator::OnEnabled() {
    StartAnimating(AnimationStage::Animators);
}

void Animator::OnDisabled() {
    StopAnimating();
    // If the owner is still active, only the component was switched off, and everything stays as
    // it is.
    if (!Owner().IsActiveInHierarchy()) {
        parameters.ClearTriggers();
        for (LayerPlayer& layer : layers) {
            layer.Restart();
        }
    }
}

// Follows the controller on first use, since a script may reach the animator before any of its hooks has run.
bool Animator::Prepare() {
    const Graph* wanted = controller ? &controller->GetGraph() : nullptr;
    if (graph.Get() != wanted) {
        // The layers go first, since replacing the graph may release the one they were built from.
        layers.clear();
        graph = wanted;
        if (graph) {
            parameters.Reset(*graph);
            layers = std::vector<LayerPlayer>(graph->Layers.begin(), graph->Layers.end());
        }
        pose.Unbind();
    }
    return static_cast<bool>(graph);
}

LayerPlayer* Animator::LayerAt(int index) {
    return Prepare() && index >= 0 && index < std::ssize(layers) ? &layers[index] : nullptr;
}

void Animator::MixLayers() {
    for (int index = 0; index < std::ssize(layers); ++index) {
        const LayerPlayer& layer = layers[index];
        // Its state machine has advanced all the same, so it is up to date when its weight rises
        // again.
        if (layer.Weight <= 0) {
            continue;
        }
        for (const auto& playing : layer.Shown()) {
            for (const auto& [clip, weight] : playing.Clips) {
                pose.Bind(Owner(), *graph, clip);
                // At phase 0.25 a clip of length 2 is sampled at 0.5; a state weight of 0.5 and a
                // clip weight of 0.4 add it with 0.2.
                pose.Add(*clip, playing.Phase() * clip->Length(), playing.Weight * weight);
            }
        }
        pose.FinishLayer(index, layer.Weight);
    }
}

void Animator::SendEvents() {
    // Each is off the list before it is sent, as its method may advance the animator again.
    while (!events.empty() && IsAlive()) {
        const DueEvent due = std::move(events.front());
        events.erase(events.begin());
        Call(Owner(), *due.Event);
    }
}

} // namespace Orvane::Animation
