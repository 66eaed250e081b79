#pragma once

#include "core/ids/ids.h"
#include "core/store/event_source.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/scene/component.h"

namespace Orvane::Model {

// Which target serves each active tutorial step: the provider component placed on a control or a world object.
struct ActiveTutorialInteractionAreasState final : IMutableState {
    OrderedMap<Core::TutorialStepId, Handle<Component>> ActiveProviders;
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

    void ApplyTo(ActiveTutorialInteractionAreasState& state) const { state.ActiveProviders.Remove(StepId); }
};

} // namespace Orvane::Model
