#pragma once

#include "battle/render/vfx/markers/target_marker_controller.h"
#include "core/container/data.h"
#include "core/container/group_component.h"
#include "core/store/state.h"

namespace Orvane::State {
struct QuestsState;
}

namespace Orvane::Battle {

// The target of the local player, defined in the game group while it is one. Its group tells where and how big.
class InteractTargetMarker final : public Data, public ITargetMarker {
public:
    explicit InteractTargetMarker(Handle<GroupComponent> group) : group(std::move(group)) {}

    Handle<GroupComponent> Group() const override { return group; }
    // One marker per marked group.
    bool operator==(const InteractTargetMarker& other) const { return group == other.group; }

private:
    Handle<GroupComponent> group;
};

class AttackTargetMarker final : public Data, public ITargetMarker {
public:
    explicit AttackTargetMarker(Handle<GroupComponent> group) : group(std::move(group)) {}

    Handle<GroupComponent> Group() const override { return group; }
    bool operator==(const AttackTargetMarker& other) const { return group == other.group; }

private:
    Handle<GroupComponent> group;
};

// On the unit that the player attacks, with its marker.
struct AttackTargetMarkerReference {
    Ref<Object> Value;
};

struct AttackTargetMarkerTag {};

// Where the target marker goes on an object that can be a target, and how large it is there.
class TargetMarkerProvider final : public AutoDefineComponent, public ITargetMarkerProvider {
public:
    bool IsForcedQuest() const override { return forcedQuestTarget; }
    bool IsDirty() const override { return isDirty; }
    bool IsDestroyed() const override { return isDestroyed; }
    Transform& MarkerRoot() const override { return GetTransform(); }
    float MarkerSize() const override { return targetMarkerSize; }
    void SetMarkerSize(float size) { targetMarkerSize = size; }
    void OnMarkerUpdated() override { isDirty = false; }

private:
    void OnQuestsChanged(const StateChanged<State::QuestsState>&) { isDirty = true; }
    void OnDestroyed() override;

    float targetMarkerSize = 0.3f;
    bool forcedQuestTarget = false;
    bool isDirty = false;
    bool isDestroyed = false;

    ORVANE_FIELDS(targetMarkerSize, forcedQuestTarget)
    ORVANE_HANDLERS(OnQuestsChanged)
};

// The marker over the object that the player is about to use.
class InteractTargetMarkerController final : public TargetMarkerController<InteractTargetMarker> {
    Ref<ITargetMarkerProvider> TryGetMarkerProvider(const InteractTargetMarker& marker) override;
    void OnTargetChanged() override;

    const Animation::NameId isInteract{"IsInteract"};
};

// The marker over the unit that the player attacks.
class AttackTargetMarkerController final : public TargetMarkerController<AttackTargetMarker> {
    Ref<ITargetMarkerProvider> TryGetMarkerProvider(const AttackTargetMarker& marker) override;
    void OnTargetChanged() override;

    const Animation::NameId isInteract{"IsInteract"};
};

} // namespace Orvane::Battle
