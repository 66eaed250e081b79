#pragma once

#include <cstdint>
#include <vector>

#include "platform/base/types/fields.h"
#include "platform/scene/component_search.h"

namespace Orvane {

class Transform;

namespace Detail {
class Coroutine;
class FrameCalls;
class RoutinePromise;
} // namespace Detail

// Behaviour or data on a scene object, which owns it. Everyone else holds a Handle.
//
// It is switched on while it is enabled and its object is active in the hierarchy. What a hook throws is logged.
// The constructor runs before it has an object and before its fields are loaded, so real work starts in a hook.
class Component : public virtual Object, public ComponentSearch {
public:
    Component() = default;
    Component(const Component&) = delete;
    Component& operator=(const Component&) = delete;

    // Both throw once the component is destroyed.
    SceneObject& Owner() const {
        if (!sceneObject) [[unlikely]] {
            ThrowWithoutOwner();
        }
        return *sceneObject;
    }
    Transform& GetTransform() const;

    // Its dynamic class.
    Type GetType() const { return componentType; }

    bool IsEnabled() const { return isEnabled; }
    // Runs OnEnabled or OnDisabled before it returns.
    void SetEnabled(bool value);
    bool IsSwitchedOn() const { return isSwitchedOn; }

    // These remove the component alone; Owner().Destroy() removes the whole object.
    void DestroyComponent();
    void DestroyComponentNow();

    void StopAllRoutines();

    // Called by whoever has written its listed fields directly while it runs, as an animation does.
    virtual void OnFieldsWritten() {}

    // "Name of the object (Class)"
    std::string ToString() const override;

protected:
    // Once, when its object is first active, whether it is enabled or not.
    virtual void OnInstantiated() {}
    virtual void OnEnabled() {}
    virtual void OnDisabled() {}
    // What calls those two: a base class puts its own work around them here, and its subclasses need not call it.
    virtual void OnSwitchedOn() { OnEnabled(); }
    virtual void OnSwitchedOff() { OnDisabled(); }
    // Once, while it is switched on, before any other frame hook.
    virtual void OnFirstFrame() {}
    // Only if OnInstantiated has run. Handles to everything that goes with it are still alive.
    virtual void OnDestroyed() {}

    // The rest of these reach every instantiated component of an active object, enabled or not.
    virtual void OnFocusChanged(bool /*hasFocus*/) {}
    virtual void OnPauseChanged(bool /*isPaused*/) {}
    // Before anything is destroyed.
    virtual void OnQuitting() {}
    // Its object, or one above it, has got another parent.
    virtual void OnParentChanged() {}
    // A direct child has come, gone or changed its place.
    virtual void OnChildrenChanged() {}

    // The subclass of Transform that its object must have, as a TypeOf; the object's transform is replaced by one.
    virtual Type RequiredTransform() const { return {}; }

private:
    friend class SceneObject;
    friend class Lifecycle;
    friend class Detail::FrameCalls;
    friend class Detail::RoutinePromise;

    enum class Stage : std::uint8_t { Created, Instantiating, Instantiated, Destroyed };
    enum FrameHook : std::uint8_t { FirstFrame = 1, FixedStep = 2, Frame = 4, LateFrame = 8 };

    // Called while it is switched on. Override them like the others. They are private because these defaults take the
    // component off the list, so that only those that have a hook cost anything per frame.
    virtual void OnFixedStep() { unwantedHooks |= FixedStep; }
    virtual void OnFrame() { unwantedHooks |= Frame; }
    virtual void OnLateFrame() { unwantedHooks |= LateFrame; }

    const SceneObject& SearchOrigin() const final { return Owner(); }
    [[noreturn]] void ThrowWithoutOwner() const;

    void FollowOwner();
    void UpdateSwitch();
    void AnnounceDestruction();
    void Bury();
    bool HearsAnnouncements() const;
    void AdoptRoutine(Detail::Coroutine& routine);

    // Null from the moment it is buried, or its object is gone, so that Owner() costs no look-up of a handle.
    SceneObject* sceneObject = nullptr;
    Type componentType;
    std::vector<Handle<Detail::Coroutine>> runningRoutines;
    Stage lifeStage = Stage::Created;
    std::uint8_t listedHooks = 0;
    std::uint8_t unwantedHooks = 0;
    bool isEnabled = true;
    bool isSwitchedOn = false;
    bool isBeingDestroyed = false;
};

} // namespace Orvane
