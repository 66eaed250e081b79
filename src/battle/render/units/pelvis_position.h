#pragma once

#include "platform/render/material.h"
#include "platform/render/mesh_renderer.h"
#include "platform/scene/component.h"
#include "platform/scene/routine.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

// Tells the material of its mesh where the player's pelvis is, so that the ground around the player can react.
class SendPlayerPelvisPosition final : public Component {
    void OnFirstFrame() override;
    void OnFrame() override;
    Routine FindPelvis();

    Ref<Render::Material> material;
    Handle<Orvane::Transform> pelvisBone;
    Handle<Render::MeshRenderer> meshRenderer;
    // Sends the object's own position instead.
    bool stopSendingPosition = false;
    Routine finding;

    ORVANE_FIELDS(stopSendingPosition)
};

} // namespace Orvane::Battle
