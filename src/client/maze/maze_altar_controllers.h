#pragma once

#include "battle/client/interaction/interaction_events.h"
#include "battle/client/interaction/interaction_steps.h"
#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "model/items/interactable_object_id_provider.h"
#include "platform/audio/audio.h"
#include "platform/audio/event_reference.h"
#include "platform/base/math/color.h"
#include "platform/base/math/curve.h"
#include "platform/base/random/random.h"
#include "platform/scene/routine.h"
#include "ui/sound/base_sound_controller.h"

namespace Orvane::Animation {
class Animator;
}

namespace Orvane::Battle {
class CameraTarget;
class IInteractionStageProvider;
class MazeFloorCurrentStageState;
class VFXEffect;
} // namespace Orvane::Battle

namespace Orvane::Navigation {
class NavigationObstacle;
}

namespace Orvane::Render {
class Material;
class Renderer;
} // namespace Orvane::Render

namespace Orvane::Client::Maze {

// Encloses one altar of a floor.
class MazeAltarGroup final : public GroupComponent {};

// The altar is known by the id of its group.
class MazeAltarIdProvider final : public AutoDefineComponent, public Model::IInteractableObjectIdProvider {
public:
    int Value() const override { return group->GetId(); }

private:
    Need<MazeAltarGroup> group;

    ORVANE_FIELDS(group)
};

// The altar's use itself does nothing; its other steps and the battle do the work.
class MazeAltarInteractionStep final : public Battle::InteractionStep {
    Routine ProcessInteraction(Battle::InteractionArguments&) override { return {}; }
};

// Points the compass at the altar while it can be used.
class MazeInteractionCompassController final : public ObjectComponent {
    void OnStageChanged(const Battle::InteractionStageChangedEvent&);
    void OnInteracted(const Battle::ObjectInteracted&);

    Need<Battle::IInteractionStageProvider> stageProvider;

    ORVANE_FIELDS(stageProvider)
    ORVANE_HANDLERS(OnStageChanged, OnInteracted)
};

// Encloses one door between the parts of a stage.
class MazePartDoorGroup final : public GroupComponent {};

// Opens for good once enough arenas of the stage are cleared, and shows the way until the player reaches it.
class MazePartDoorController final : public ObjectComponent {
    void OnStageChanged(const StateChanged<Battle::MazeFloorCurrentStageState>& change);
    Routine PointTheCompass();

    Need<Battle::CameraTarget> cameraTarget;
    Need<MazePartDoorGroup> group;
    Optional<Battle::MazeFloorCurrentStageState> stageState;
    Handle<Animation::Animator> doorVisual;
    Handle<Navigation::NavigationObstacle> obstacle;
    int completedArenasCountToUnlock = 0;
    float distanceThreshold = 1;
    bool unlocked = false;
    Routine compass;

    ORVANE_FIELDS(cameraTarget, group, stageState, doorVisual, obstacle, completedArenasCountToUnlock,
                  distanceThreshold)
    ORVANE_HANDLERS(OnStageChanged)
};

// What the altar sounds like when it wakes, is used and waits.
class AltarSoundController final : public UI::BaseSoundController {
    void OnStageChanged(const Battle::InteractionStageChangedEvent&);
    void OnStarted(const Battle::ObjectInteractionStarted&) { PlayAttached(altarStartInteraction); }
    void OnInteracted(const Battle::ObjectInteracted&) { PlayAttached(altarUsed); }
    void OnDestroyed() override;

    Need<Battle::IInteractionStageProvider> stageProvider;
    Audio::EventReference altarActivated;
    Audio::EventReference altarStartInteraction;
    Audio::EventReference altarUsed;
    Audio::EventReference idleRef;
    Audio::StopMode cycleStopMode = Audio::StopMode::AllowFadeOut;
    Audio::EventInstance idleInstance;

    ORVANE_FIELDS(stageProvider, altarActivated, altarStartInteraction, altarUsed, idleRef, cycleStopMode)
    ORVANE_HANDLERS(OnStageChanged, OnStarted, OnInteracted)
};

// Glows and moves while the altar can be used.
class MazeAltarStagedVisualController final : public ObjectComponent {
    void Init() override;
    void OnStageChanged(const Battle::InteractionStageChangedEvent&);
    void SetEmission(const Color& color);

    Need<Battle::IInteractionStageProvider> stageProvider;
    Handle<Animation::Animator> animator;
    Handle<Render::Renderer> renderer;
    Color enabledEmissionColor;
    Color disabledEmissionColor;
    Ref<Render::Material> material;

    ORVANE_FIELDS(stageProvider, animator, renderer, enabledEmissionColor, disabledEmissionColor)
    ORVANE_HANDLERS(OnStageChanged)
};

// A spark flies on an arc from the altar to whoever uses it, and strikes there.
class MazeAltarVfxStagedController final : public ObjectComponent {
    void OnStarted(const Battle::ObjectInteractionStarted& started) { Fly(started.Position); }
    Routine Fly(Vector3 target);

    Handle<Battle::VFXEffect> hitVFXBlueprint;
    Handle<Battle::VFXEffect> interactionVFXBlueprint;
    Handle<Transform> parentTransform;
    Curve flyCurve;
    float flyDuration = 1;
    float midPointMultiplier = 0.5f;
    float magnitudeMultiplier = 0.5f;
    Random random;

    ORVANE_FIELDS(hitVFXBlueprint, interactionVFXBlueprint, parentTransform, flyCurve, flyDuration, midPointMultiplier,
                  magnitudeMultiplier)
    ORVANE_HANDLERS(OnStarted)
};

} // namespace Orvane::Client::Maze
