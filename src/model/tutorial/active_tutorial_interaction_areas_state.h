#pragma once

#include <algorithm>
#include <vector>

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/scene/component.h"

namespace Orvane::Model {

// Which target serves each active tutorial step: the provider component placed on a control or a world object.
struct ActiveTutorialInteractionAreasState final : IMutableState {
    OrderedMap<Core::TutorialStepId, Handle<Component>> ActiveProviders;
    // The steps that only a press of their target ends, while that target is switched off, such as a Mend button
    // greyed for want of gold: such a step would hold the player for good, so it waits unshown until it can be pressed.
    std::vector<Core::TutorialStepId> UnpressableSteps;

    bool IsUnpressable(Core::TutorialStepId step) const {
        return std::ranges::find(UnpressableSteps, step) != UnpressableSteps.end();
    }
};

// The first provider bound to a step stays, and with it what it says of being pressed.
struct TutorialInteractionAreaActivated : EventSource<ActiveTutorialInteractionAreasState> {
    Core::TutorialStepId StepId;
    Handle<Component> Provider;
    bool Pressable = true;

    void ApplyTo(ActiveTutorialInteractionAreasState& state) const {
        if (state.ActiveProviders.Contains(StepId)) {
            return;
        }
        state.ActiveProviders.Set(StepId, Provider);
        std::erase(state.UnpressableSteps, StepId);
        if (!Pressable) {
            state.UnpressableSteps.push_back(StepId);
        }
    }
};

struct TutorialInteractionAreaDeactivated : EventSource<ActiveTutorialInteractionAreasState> {
    Core::TutorialStepId StepId;

    void ApplyTo(ActiveTutorialInteractionAreasState& state) const {
        state.ActiveProviders.Remove(StepId);
        std::erase(state.UnpressableSteps, StepId);
    }
};

// Heard only from the provider that serves the step: another that would serve it too says nothing of it.
struct TutorialInteractionAreaPressableChanged : EventSource<ActiveTutorialInteractionAreasState> {
    Core::TutorialStepId StepId;
    Handle<Component> Provider;
    bool Pressable = true;

    void ApplyTo(ActiveTutorialInteractionAreasState& state) const {
        const Handle<Component>* bound = state.ActiveProviders.Find(StepId);
        if (!bound || bound->Get() != Provider.Get()) {
            return;
        }
        std::erase(state.UnpressableSteps, StepId);
        if (!Pressable) {
            state.UnpressableSteps.push_back(StepId);
        }
    }
};

} // namespace Orvane::Model
