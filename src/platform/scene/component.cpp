/*
 * Moves a component through its life: FollowOwner instantiates it once its object is active,
 * UpdateSwitch turns it on and off, and AnnounceDestruction and Bury take it out of use. Whether
 * it should be on is worked out anew each time from its flags, its stage and its object, and the
 * switch hooks run only when the answer differs from isSwitchedOn. Burial comes last because it
 * clears the object pointer, which the hooks may still need.
 */
#include "platform/scene/component.h"

#include "platform/base/async/coroutine.h"
#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/scene/destruction.h"
#include "platform/scene/frame_calls.h"
#include "platform/scene/scene_object.h"

namespace Orvane {

// A component that has had an object, and has it no longer, was destroyed with it or apart from it.
void Component::ThrowWithoutOwner() const {
    throw NullReferenceException("The {0} {1}", Object::ToString(),
                                 componentType || !IsAlive() ? "was destroyed and is still being used"
                                                             : "is not on a scene object");
}

Transform& Component::GetTransform() const {
    return Owner().GetTransform();
}

void Component::SetEnabled(bool value) {
    isEnabled = value;
    UpdateSwitch();
}

void Component::DestroyComponent() {
    Detail::Destruction::Schedule({this, &Component::DestroyComponentNow});
}

void Component::DestroyComponentNow() {
    // A second call ends here, also one that a hook makes while the first is still announcing.
    if (isBeingDestroyed || !sceneObject) {
        return;
    }
    if (this == &GetTransform()) {
        throw InvalidOperationException("The transform of {0} goes only with its object", Owner().Name());
    }
    // Erasing the entry in the owner's list drops a reference, and Bury still needs the component
    // after that.
    const Ref<Component> self(this);
    AnnounceDestruction();
    if (sceneObject) {
        std::erase(sceneObject->components, self);
    }
    Bury();
}

void Component::StopAllRoutines() {
    // The list is emptied before the first Stop, so whatever a stopping routine does to
    // runningRoutines cannot disturb this walk.
    for (const auto& routine : std::exchange(runningRoutines, {})) {
        if (routine) {
            routine->Stop();
        }
    }
}

std::string Component::ToString() const {
    return fmt::format("{0} ({1})", sceneObject ? sceneObject->Name() : "null", Object::ToString());
}

// Any hook may change what the next step depends on, so each step looks afresh and none minds being repeated.
void Component::FollowOwner() {
    if (!sceneObject || !sceneObject->IsActiveInHierarchy()) {
        StopAllRoutines();
    } else if (lifeStage == Stage::Created && !isBeingDestroyed) {
        lifeStage = Stage::Instantiating;
        Log::Guarded([this] { OnInstantiated(); });
        // If the hook destroyed its own component, the stage is Destroyed by now and must stay so.
        if (lifeStage == Stage::Instantiating) {
            lifeStage = Stage::Instantiated;
        }
    }
    UpdateSwitch();
}

void Component::UpdateSwitch() {
    const bool shouldBeOn = isEnabled && !isBeingDestroyed && HearsAnnouncements();
    if (shouldBeOn == isSwitchedOn) {
        return;
    }
    // Set before the hooks run, so that a hook which calls SetEnabled(false) while switching on
    // gets a proper switch-off, nested inside this call.
    isSwitchedOn = shouldBeOn;
    if (shouldBeOn) {
        Detail::FrameCalls::Enlist(*this);
        Log::Guarded([this] { OnSwitchedOn(); });
    } else {
        StopAllRoutines();
        Log::Guarded([this] { OnSwitchedOff(); });
    }
}

void Component::AnnounceDestruction() {
    isBeingDestroyed = true;
    // The stage is still Instantiated here, so OnSwitchedOff comes before OnDestroyed.
    UpdateSwitch();
    const Stage before = std::exchange(lifeStage, Stage::Destroyed);
    if (before == Stage::Instantiating || before == Stage::Instantiated) {
        Log::Guarded([this] { OnDestroyed(); });
    }
    // UpdateSwitch stops routines only if the component was on. A disabled one may have some too,
    // as AdoptRoutine does not ask whether it is enabled.
    StopAllRoutines();
}

void Component::Bury() {
    Expire();
    sceneObject = nullptr;
    Detail::Destruction::KeepUntilEndOfFrame(this);
}

bool Component::HearsAnnouncements() const {
    return lifeStage == Stage::Instantiated && sceneObject && sceneObject->IsActiveInHierarchy();
}

void Component::AdoptRoutine(Detail::Coroutine& routine) {
    if (isBeingDestroyed || !sceneObject || !sceneObject->IsActiveInHierarchy()) {
        routine.Stop();
        return;
    }
    std::erase(runningRoutines, nullptr);
    runningRoutines.emplace_back(&routine);
}

} // namespace Orvane
