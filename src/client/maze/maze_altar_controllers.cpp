/*
 * Drives what a player sees and hears around altars and part doors. Altar components react to
 * interaction events and read the current stage from the stage provider, while the door listens to
 * the floor's stage state. Compass changes from altars and doors go through SendCompass to the
 * same StaticGroup. Two effects run over several frames as routines: the door's compass watch and
 * the spark's flight.
 */
#include "client/maze/maze_altar_controllers.h"

#include <numbers>

#include "battle/client/interaction/interaction_providers.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/lookup/location/location_states.h"
#include "battle/render/vfx/vfx_utility.h"
#include "model/quests/tracking_compass.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/navigation/scene_pieces.h"
#include "platform/render/properties.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Client::Maze {
namespace {

using Battle::InteractionStage;

const Animation::NameId IsLocked{"IsLocked"};
const Animation::NameId IsActive{"IsActive"};
const Render::PropertyId EmissionColor("_EmissionColor");

void SendCompass(ObjectComponent& sender, bool enabled, const Vector3& position) {
    sender.Send<StaticGroup>(Model::SetTrackingCompass::WithValue(enabled, position));
}

Vector3 Bezier(const Vector3& start, const Vector3& mid, const Vector3& end, float t) {
    const float u = 1 - t;
    return start * (u * u * u) + mid * (3 * u * u * t) + mid * (3 * u * t * t) + end * (t * t * t);
}

} // namespace

void MazeInteractionCompassController::OnStageChanged(const Battle::InteractionStageChangedEvent&) {
    // First and Second both point the compass here; Disabled turns it off.
    if (stageProvider->Value() == InteractionStage::Disabled) {
        SendCompass(*this, false, {});
    } else {
        SendCompass(*this, true, GetTransform().Position());
    }
}

void MazeInteractionCompassController::OnInteracted(const Battle::ObjectInteracted&) {
    SendCompass(*this, false, {});
}

// A door never locks again.
void MazePartDoorController::OnStageChanged(const StateChanged<Battle::MazeFloorCurrentStageState>& change) {
    // The flag keeps later stage changes from starting the compass again. A required count of 0
    // unlocks the door at the first change received.
    if (unlocked || change.State->CompletedArenasCount() < completedArenasCountToUnlock) {
        return;
    }
    unlocked = true;
    if (obstacle) {
        obstacle->SetEnabled(false);
    }
    if (doorVisual) {
        doorVisual->SetBool(IsLocked, false);
    }
    compass = PointTheCompass();
}

// Until the player stands close enough, heights aside.
Routine MazePartDoorController::PointTheCompass() {
    const Vector3 door = GetTransform().Position();
    SendCompass(*this, true, door);
    while (true) {
        // The frame wait comes before the distance check, so the loop yields on every pass and
        // never blocks the game.
        co_await NextFrame();
        const Vector3 player = cameraTarget->GetTransform().Position();
        const float dx = player.x - door.x;
        const float dz = player.z - door.z;
        // Squared lengths are compared, which needs no root. With a threshold of 1, offsets of 0.6
        // and 0.6 give 0.72 and end the routine.
        if (dx * dx + dz * dz < distanceThreshold * distanceThreshold) {
            SendCompass(*this, false, {});
            co_return;
        }
    }
}

void AltarSoundController::OnStageChanged(const Battle::InteractionStageChangedEvent&) {
    // The wake and idle sounds belong to the First stage; the idle one then lasts until
    // OnDestroyed stops it.
    if (stageProvider->Value() != InteractionStage::First) {
        return;
    }
    PlayAttached(altarActivated);
    if (!idleRef.IsNull()) {
        StartSoundEvent(idleInstance, idleRef, &GetTransform());
    }
}

void AltarSoundController::OnDestroyed() {
    if (idleInstance.IsValid()) {
        StopSoundEvent(idleInstance, cycleStopMode);
    }
    BaseSoundController::OnDestroyed();
}

void MazeAltarStagedVisualController::Init() {
    if (animator) {
        animator->SetBool(IsActive, false);
    }
    // Without a renderer the material stays empty and SetEmission does nothing.
    if (renderer) {
        material = renderer->OwnMaterial();
    }
}

void MazeAltarStagedVisualController::OnStageChanged(const Battle::InteractionStageChangedEvent&) {
    // Cleared ahead of the switch, so Disabled and Second both end with the animation off. Second
    // leaves the emission as the previous stage set it.
    if (animator) {
        animator->SetBool(IsActive, false);
    }
    switch (stageProvider->Value()) {
    case InteractionStage::Disabled:
        SetEmission(disabledEmissionColor);
        break;
    case InteractionStage::First:
        SetEmission(enabledEmissionColor);
        if (animator) {
            animator->SetBool(IsActive, true);
        }
        break;
    case InteractionStage::Second:
        break;
    }
}

void MazeAltarStagedVisualController::SetEmission(const Color& color) {
    if (material) {
        material->SetColor(EmissionColor, color);
    }
}

// The arc bends to either side by up to its length times the mid-point multiplier.
Routine MazeAltarVfxStagedController::Fly(Vector3 target) {
    if (!parentTransform || !interactionVFXBlueprint) {
        co_return;
    }
    const Vector3 start = parentTransform->Position();
    const float length = glm::length(target - start);
    // A target almost at the start would divide by zero, so the direction becomes zero and mid
    // falls on the start.
    const Vector3 direction = length <= 0.00001f ? Vector3() : (target - start) / length;
    const Vector3 side = glm::angleAxis(std::numbers::pi_v<float> / 2, Vector3(0, 1, 0)) * direction;
    const float bend = 1 - 2 * random.NextFloat();
    // With length 10, both multipliers at 0.5 and bend 1, mid lies 5 forward and 5 to the side.
    const Vector3 mid =
        start + direction * (length * magnitudeMultiplier) + side * (length * midPointMultiplier * bend);
    const Handle<Battle::VFXEffect> effect =
        Battle::VFXUtility::CreateVFX(Ref<SceneObject>(&interactionVFXBlueprint->Owner()),
                                      {.Position = start, .VFXEffectParameters = {.MainDuration = flyDuration}});
    float t = 0;
    // The effect may vanish during the flight, so it is tested each frame. Time runs on
    // regardless, and the hit still comes after flyDuration.
    while (t < 1) {
        if (effect) {
            effect->GetTransform().SetPosition(Bezier(start, mid, target, flyCurve.Evaluate(t)));
        }
        co_await NextFrame();
        t += Clock::DeltaTime() / flyDuration;
    }
    if (hitVFXBlueprint) {
        Battle::VFXUtility::CreateVFX(Ref<SceneObject>(&hitVFXBlueprint->Owner()), {.Position = target});
    }
}

} // namespace Orvane::Client::Maze
