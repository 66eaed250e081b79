#pragma once

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_providers.h"
#include "client/loot_effects/loot_vfx_providers.h"
#include "core/container/object_component.h"
#include "platform/scene/routine.h"

namespace Orvane::Client::LootEffects {

// A fresh object glows until someone begins to use it, and again when it comes back; one that is used up does not.
class FirstInteractionVFXController final : public ObjectComponent {
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnUnavailable(const Battle::ObjectStartInteractionUnavailable&);
    void OnStarted(const Battle::ObjectInteractionStarted&);
    void OnStageChanged(const Battle::InteractionStageChangedEvent&);
    // The container is rolled on the object's first frame: the choice waits one frame more for it.
    Routine ShowAfterAFrame();
    void Hide();

    Need<IInteractiveObjectVFXProvider> vfxProvider;
    Need<Battle::IInteractionStageProvider> interactionStageProvider;
    bool isVFXEnable = true;
    bool isEnableWhenSecondStage = false;
    Routine firstShow;

    ORVANE_FIELDS(vfxProvider, interactionStageProvider, isVFXEnable, isEnableWhenSecondStage)
    ORVANE_HANDLERS(OnUnavailable, OnStarted, OnStageChanged)
};

// Glows exactly while its object is in its first stage.
class SimpleContainerStageVFXController final : public ObjectComponent {
    void OnFirstFrame() override;
    void OnDisabled() override;
    void OnStageChanged(const Battle::InteractionStageChangedEvent&);
    void Follow();

    Need<IInteractiveObjectVFXProvider> vfxProvider;
    Need<Battle::IInteractionStageProvider> interactionStageProvider;

    ORVANE_FIELDS(vfxProvider, interactionStageProvider)
    ORVANE_HANDLERS(OnStageChanged)
};

} // namespace Orvane::Client::LootEffects
