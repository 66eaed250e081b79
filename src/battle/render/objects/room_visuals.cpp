/*
 * Shows which rooms are locked, in two separate ways. The highlight controller sorts the gates by
 * the order of rooms in the location and, after a lock update, moves the highlight to the first
 * locked one. Each gate's lock visual passes the defining and undefining of RoomIsLocked to an
 * animation variant, either an animator or a dark cover that fades out.
 */
#include "battle/render/objects/room_visuals.h"

#include "battle/locations/scene/location_groups.h"
#include "battle/render/vfx/materials/tamsfell_shaders.h"
#include "core/container/group_component.h"
#include "model/locations/current_location_id.h"
#include "model/locations/location_events.h"
#include "platform/animation/animator.h"
#include "platform/animation/tween.h"
#include "platform/base/collections/sort.h"
#include "platform/render/material.h"
#include "platform/render/renderer.h"
#include "platform/scene/scene_object.h"
#include "rules/locations/location_registry.h"

namespace Orvane::Battle {

namespace {

const Render::PropertyId BaseColor("_BaseColor");

} // namespace

void RoomHighlightController::OnFirstFrame() {
    const Rules::LocationEntry& location = registry->Get(locationId->Value);
    roomIndexes.Clear();
    for (std::size_t index = 0; index < location.Rooms.size(); ++index) {
        roomIndexes.Add(location.Rooms[index].Id, static_cast<int>(index));
    }
    gates.clear();
    for (const Ref<RoomHighlight>& gate : highlightables) {
        gates.emplace_back(gate.Get());
    }
    // With rooms 7, 3 and 9 in the location, their gates get the indexes 0, 1 and 2 whatever their
    // ids. The sort is stable, so gates of one room keep their order among themselves.
    StableSortBy(gates, [this](const Handle<RoomHighlight>& gate) { return FindIndex(*gate); });
}

int RoomHighlightController::FindIndex(const RoomHighlight& gate) const {
    const GroupComponent* room = gate.ParentGroup();
    const int* index = room ? roomIndexes.Find(room->GetId()) : nullptr;
    // A gate without a group, or whose group is not a room of this location, gets -1 and sorts
    // before the others.
    return index ? *index : -1;
}

void RoomHighlightController::OnFrame() {
    if (!isDirty) {
        return;
    }
    // Several updates before this point lead to one refresh, and stopping the old routine keeps it
    // from adding a highlight after the new one has cleared them.
    isDirty = false;
    updating.Stop();
    updating = UpdateHighlightRoutine();
}

Routine RoomHighlightController::UpdateHighlightRoutine() {
    DisableAllHighlights();
    // Removing and adding are kept a frame apart, because the adding step leaves a gate as it is
    // when it still finds a highlight on it.
    co_await NextFrame();
    EnableHighlightForFirstLockedGate();
}

void RoomHighlightController::DisableAllHighlights() const {
    for (const Handle<RoomHighlight>& gate : gates) {
        if (!gate) {
            continue;
        }
        if (const Handle<HighlightedObject> highlight = gate->Owner().GetComponent<HighlightedObject>()) {
            highlight->DestroyComponent();
        }
    }
}

void RoomHighlightController::EnableHighlightForFirstLockedGate() const {
    for (const Handle<RoomHighlight>& gate : gates) {
        const GroupComponent* room = gate ? gate->ParentGroup() : nullptr;
        if (!room || !room->Cast<Model::RoomIsLocked>()) {
            continue;
        }
        SceneObject& object = gate->Owner();
        const Handle<HighlightedObject> existing = object.GetComponent<HighlightedObject>();
        if (!existing) {
            object.AddComponent<HighlightedObject>()->SetMaterial(highlightMaterial);
        }
        // Ends the search at the first locked gate even if it was highlighted already, so no
        // second gate is marked.
        return;
    }
}

void RoomUnlockAnimator::Lock(bool fastForward) {
    if (animator) {
        // The speed is set on both paths, since a fast change would otherwise leave the animator
        // at 100 for later ones.
        animator->SetSpeed(fastForward ? 100 : 1);
        animator->SetBool(IsLocked, true);
    }
}

void RoomUnlockAnimator::Unlock(bool fastForward) {
    if (animator) {
        animator->SetSpeed(fastForward ? 100 : 1);
        animator->SetBool(IsLocked, false);
    }
}

void RoomPropertyBlockUnlockAnimation::OnInstantiated() {
    propertyBlock = {};
}

void RoomPropertyBlockUnlockAnimation::Lock(bool) {
    if (!renderer) {
        return;
    }
    // Starts from the renderer's present properties, so that writing the block back changes the
    // base colour and keeps the rest.
    propertyBlock = renderer->Properties();
    propertyBlock.SetColor(BaseColor, Color(0, 0, 0, 1));
    renderer->Properties() = propertyBlock;
    renderer->SetEnabled(true);
}

void RoomPropertyBlockUnlockAnimation::Unlock(bool fastForward) {
    if (!renderer) {
        return;
    }
    if (fastForward) {
        // No fade is started here; the cover just goes at once.
        DisableRenderer();
        return;
    }
    propertyBlock = renderer->Properties();
    // Alpha runs from 1 to 0 in half a second, and the renderer is disabled when the tween ends.
    Animation::Tween::Value(1.0f, 0.0f, 0.5f, {this, [this](float alpha) { OnUnlockAnimationTick(alpha); }})
        .Call({this, [this] { DisableRenderer(); }});
}

void RoomPropertyBlockUnlockAnimation::OnUnlockAnimationTick(float alpha) {
    if (!renderer) {
        return;
    }
    propertyBlock.SetColor(BaseColor, Color(0, 0, 0, alpha));
    renderer->Properties() = propertyBlock;
}

void RoomPropertyBlockUnlockAnimation::DisableRenderer() {
    if (renderer) {
        renderer->SetEnabled(false);
    }
}

// Shows the state found at the start in fast forward; later changes come through the two handlers
// and play at normal speed.
void RoomLockVisual::Init() {
    if (!animation) {
        return;
    }
    if (isLocked) {
        animation->Lock(true);
    } else {
        animation->Unlock(true);
    }
}

void RoomLockVisual::OnRoomLocked(const Model::RoomIsLocked&) {
    if (animation) {
        animation->Lock(false);
    }
}

void RoomLockVisual::OnRoomUnlocked(const Model::RoomIsLocked&) {
    if (animation) {
        animation->Unlock(false);
    }
}

} // namespace Orvane::Battle
