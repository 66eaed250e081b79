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
    // The steps whose target is there but cannot be pressed now, such as a button greyed for want of gold: such a
    // step holds no one, and waits unshown until its target can be pressed.
    std::vector<Core::TutorialStepId> UnpressableSteps;

    bool IsUnpressable(Core::TutorialStepId step) const { return std::ranges::find(UnpressableSteps, step) != UnpressableSteps.end(); }
};

// The first provider bound to a step stays.
struct TutorialInteractionAreaActivated : EventSource<ActiveTutorialInteractionAreasState> {
    Core::TutorialStepId StepId;
    Handle<Component> Provider;

    void ApplyTo(ActiveTutorialInteractionAreasState& state) const {
        if (!state.ActiveProviders.Contains(StepId)) {
            state.ActiveProviders.Set(StepId, Provider);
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

struct TutorialInteractionAreaPressableChanged : EventSource<ActiveTutorialInteractionAreasState> {
    Core::TutorialStepId StepId;
    bool Pressable = true;

    void ApplyTo(ActiveTutorialInteractionAreasState& state) const {
        std::erase(state.UnpressableSteps, StepId);
        if (!Pressable) {
            state.UnpressableSteps.push_back(StepId);
        }
    }
};

} // namespace Orvane::Model
