/*
 * Writes a position into the material of its own mesh every frame: that of the pelvis bone once
 * found, or the object's own when the flag asks for it. The first frame fetches the material and
 * starts the routine that looks for the bone; until it is found, frames without the flag send
 * nothing.
 */
#include "battle/render/units/pelvis_position.h"

#include "battle/render/units/slots/unit_part_slots.h"
#include "platform/base/async/waits.h"
#include "platform/base/log.h"
#include "platform/scene/scene.h"

namespace Orvane::Battle {

void SendPlayerPelvisPosition::OnFirstFrame() {
    meshRenderer = GetComponent<Render::MeshRenderer>();
    if (meshRenderer) {
        material = meshRenderer->OwnMaterial();
    } else {
        Log::Error("{0} has no mesh renderer", Owner().Path());
    }
    finding = FindPelvis();
}

// The player's figure comes some time after the ground it stands on.
Routine SendPlayerPelvisPosition::FindPelvis() {
    // Waits 1.5 seconds, then looks once a frame, with a warning for each miss, and ends at the
    // first bone found.
    co_await Delay(1.5f);
    while (!pelvisBone) {
        if (const Handle<PelvisBone> pelvis = Scenes::FindComponent<PelvisBone>()) {
            pelvisBone = Handle<Orvane::Transform>(&pelvis->GetTransform());
            co_return;
        }
        Log::Warning("PelvisBone script not found. Retrying...");
        co_await NextFrame();
    }
}

void SendPlayerPelvisPosition::OnFrame() {
    if (!material) {
        Log::Error("Material is not assigned or found.");
        return;
    }
    Vector3 position;
    // The flag goes before the bone, so it works even while the search is still running.
    if (stopSendingPosition) {
        position = GetTransform().Position();
    } else if (pelvisBone) {
        position = pelvisBone->Position();
    } else {
        return;
    }
    material->SetVector("_PlayerPos", Vector4(position, 0));
}

} // namespace Orvane::Battle
