#pragma once

#include "core/container/object_component.h"
#include "core/store/store.h"
#include "rules/client_core/tutorial_step_registry.h"

namespace Orvane::Model {
struct ActiveTutorialInteractionAreasState;
struct ActiveTutorialStepsState;
struct TutorialStepActivatedEvent;
struct TutorialStepDeactivatedEvent;
} // namespace Orvane::Model

namespace Orvane::Client::Tutorial {

class TutorialInteractionAreaProvider;

// Binds each active step to the first target that serves it, as steps come and go and as targets are switched on and
// off, so that the overlay knows what to frame.
class ActiveTutorialInteractionAreasController final : public ObjectComponent {
    void Init() override;
    void OnStepActivated(const Model::TutorialStepActivatedEvent& event);
    void OnStepDeactivated(const Model::TutorialStepDeactivatedEvent& event);
    void OnProviderDefined(const TutorialInteractionAreaProvider& provider);
    void OnProviderUndefined(const TutorialInteractionAreaProvider& provider);

    TutorialInteractionAreaProvider* FindProvider(Core::TutorialStepId stepId) const;
    Core::TutorialStepId FindStep(const TutorialInteractionAreaProvider& provider) const;
    void ActivateInteractionArea(TutorialInteractionAreaProvider& provider, Core::TutorialStepId stepId);
    void DeactivateInteractionArea(TutorialInteractionAreaProvider* provider, Core::TutorialStepId stepId);

    Need<IStore> store;
    Need<Rules::TutorialStepRegistry> registry;
    Need<Model::ActiveTutorialStepsState> stepsState;
    Optional<TutorialInteractionAreaProvider, Pick::All> providers;
    Optional<Model::ActiveTutorialInteractionAreasState> areasState;

    ORVANE_FIELDS(store, registry, stepsState, providers, areasState)
    ORVANE_HANDLERS(OnStepActivated, OnStepDeactivated, (OnProviderDefined, OnDefined),
                    (OnProviderUndefined, OnUndefined))
};

} // namespace Orvane::Client::Tutorial
