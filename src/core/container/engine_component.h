#pragma once

#include "core/container/di_object.h"
#include "platform/scene/component.h"

namespace Orvane {
class SceneParent;
}

namespace Orvane::inline Tessark {

// A scene component that belongs to a group, which it joins when it is instantiated and leaves when it is destroyed.
// An override of either hook must call the base's.
class EngineComponent : public Component {
public:
    // Null when it has none, or that was destroyed.
    virtual GroupComponent* ParentGroup() const { return attachedGroup.Get(); }
    virtual void SetParentGroup(GroupComponent* group);
    bool IsAttachedToGroup() const { return static_cast<bool>(attachedGroup); }
    bool IsDestroyed() const { return isDestroyed; }

    virtual void AttachToCurrentGroup() = 0;
    virtual void DetachFromCurrentGroup() = 0;

    // Moves its scene object, and itself into the group that it finds there.
    void SetParent(const SceneParent& parent, bool worldPositionStays = false);

    // Off for a component that is attached by hand.
    bool HandleAutomaticlly = true;

protected:
    void OnInstantiated() override;
    void OnDestroyed() override;
    // For an override of OnDestroyed whose work may come back to the component.
    void MarkDestroyed() { isDestroyed = true; }

private:
    Handle<GroupComponent> attachedGroup;
    bool isDestroyed = false;

    ORVANE_FIELDS((HandleAutomaticlly, "handleAutomaticlly"))
};

// An EngineComponent that its group injects.
class DIComponent : public EngineComponent, public IDIObject {
public:
    GroupComponent* ParentGroup() const final { return EngineComponent::ParentGroup(); }
    void SetParentGroup(GroupComponent* group) final { EngineComponent::SetParentGroup(group); }
    using EngineComponent::IsAttachedToGroup;

protected:
    // Whether every Need field is set and every Not field is empty.
    bool AreRequirementsMet() const;
};

} // namespace Orvane::inline Tessark
