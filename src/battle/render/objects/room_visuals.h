#pragma once

#include <vector>

#include "core/container/object_component.h"
#include "model/declarations.h"
#include "platform/animation/declarations.h"
#include "platform/animation/name_id.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/render/declarations.h"
#include "platform/render/properties.h"
#include "platform/scene/routine.h"
#include "rules/declarations.h"

namespace Orvane::Model {
class RoomIsLocked;
struct RoomGateLockUpdated;
} // namespace Orvane::Model

namespace Orvane::Battle {

class LocationGroup;

// Marks the gate of a room for the highlight. Its room is the id of the group it is in.
class RoomHighlight final : public AutoDefineComponentInGroup<LocationGroup> {};

// Highlights the gate of the first locked room, in the order of the location's rooms.
class RoomHighlightController final : public ObjectComponent {
    void OnFirstFrame() override;
    void OnFrame() override;
    void OnLockUpdate(const Model::RoomGateLockUpdated&) { isDirty = true; }
    Routine UpdateHighlightRoutine();
    void DisableAllHighlights() const;
    void EnableHighlightForFirstLockedGate() const;
    int FindIndex(const RoomHighlight& gate) const;

    Need<RoomHighlight, Pick::All> highlightables;
    Need<Rules::LocationRegistry> registry;
    Need<Model::CurrentLocationId> locationId;
    Ref<Render::Material> highlightMaterial;
    bool isDirty = false;
    std::vector<Handle<RoomHighlight>> gates;
    OrderedMap<int, int> roomIndexes;
    Routine updating;

    ORVANE_FIELDS(highlightables, registry, locationId, highlightMaterial)
    ORVANE_HANDLERS(OnLockUpdate)
};

// How a gate shows that its room is locked or open; fast forward shows it at once.
class RoomUnlockAnimationVariant : public Component {
public:
    virtual void Lock(bool fastForward) = 0;
    virtual void Unlock(bool fastForward) = 0;
};

class RoomUnlockAnimator final : public RoomUnlockAnimationVariant {
public:
    void Lock(bool fastForward) override;
    void Unlock(bool fastForward) override;

private:
    static constexpr Animation::NameId IsLocked{"IsLocked"};

    Handle<Animation::Animator> animator;

    ORVANE_FIELDS(animator)
};

// A dark cover over the gate that fades when the room opens.
class RoomPropertyBlockUnlockAnimation final : public RoomUnlockAnimationVariant {
public:
    void Lock(bool fastForward) override;
    void Unlock(bool fastForward) override;

private:
    void OnInstantiated() override;
    void OnUnlockAnimationTick(float alpha);
    void DisableRenderer();

    Handle<Render::Renderer> renderer;
    Render::PropertyBlock propertyBlock;

    ORVANE_FIELDS(renderer)
};

// Shows a gate locked while its room is.
class RoomLockVisual final : public ObjectComponent {
    void Init() override;
    void OnRoomLocked(const Model::RoomIsLocked&);
    void OnRoomUnlocked(const Model::RoomIsLocked&);

    Optional<Model::RoomIsLocked> isLocked;
    Handle<RoomUnlockAnimationVariant> animation;

    ORVANE_FIELDS(isLocked, animation)
    ORVANE_HANDLERS((OnRoomLocked, OnDefined), (OnRoomUnlocked, OnUndefined))
};

} // namespace Orvane::Battle
