#pragma once

#include <optional>

#include "core/container/group_component.h"
#include "core/container/object_component.h"
#include "model/flow/flow_events.h"
#include "platform/animation/animator.h"
#include "platform/content/instantiate.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"

namespace Orvane::Battle {

// What can be marked as a target: a place over it, a size, and whether it belongs to a quest.
class ITargetMarkerProvider : public virtual Object {
public:
    virtual bool IsForcedQuest() const = 0;
    virtual bool IsDirty() const = 0;
    virtual bool IsDestroyed() const = 0;
    virtual Transform& MarkerRoot() const = 0;
    virtual float MarkerSize() const = 0;
    // The marker shows the provider's state as it is now.
    virtual void OnMarkerUpdated() = 0;
};

// A marked target: its group holds the ITargetMarkerProvider that places and sizes the marker.
class ITargetMarker : public virtual Object {
public:
    virtual Handle<GroupComponent> Group() const = 0;
};

// Tells whether a marked target is one of a tracked quest.
class IQuestMarkerProvider : public virtual Object {
public:
    virtual bool IsQuestTarget(const ITargetMarker& marker) const = 0;
};

// One marker over the current target of a kind: shown while a T is defined in its group, over the target's marker
// root, in the quest look for a target of a tracked quest.
template <class T>
class TargetMarkerController : public ObjectComponent {
protected:
    static constexpr Animation::NameId isQuestAnimatorHash = "IsQuest";
    static constexpr Animation::NameId onStartAnimatorHash = "OnStart";

    virtual Ref<ITargetMarkerProvider> TryGetMarkerProvider(const T& value) = 0;

    virtual void OnTargetChanged() {
        if (MarkerAnimator) {
            MarkerAnimator->SetTrigger(onStartAnimatorHash);
            MarkerAnimator->Advance(0);
        }
    }

    void OnFirstFrame() override { CreateMarker(); }

    void OnTargetDefined(const T& value) {
        const Ref<ITargetMarkerProvider> provider = TryGetMarkerProvider(value);
        if (!provider) {
            return;
        }
        if (!markerVisual) {
            CreateMarker();
        }
        if (!markerVisual) {
            return;
        }
        markerVisual->Owner().SetActive(true);
        existingMarker = value;
        markerProvider = provider;
        ApplyState();
        Place();
        OnTargetChanged();
    }

    void OnTargetUndefined(const T& value) {
        if (existingMarker && *existingMarker == value) {
            Hide();
        }
    }

    void OnLocationExitDone(const Model::LocationExitDone&) { Hide(); }

    void OnLateFrame() override {
        if (!existingMarker || !markerProvider) {
            return;
        }
        if (markerProvider->IsDestroyed()) {
            Hide();
            return;
        }
        if (markerProvider->IsDirty()) {
            ApplyState();
        }
        Place();
    }

    Optional<IQuestMarkerProvider> questMarkerProvider;
    Handle<Transform> markerBlueprint;
    Handle<Animation::Animator> MarkerAnimator;
    Handle<Transform> markerVisual;
    Ref<ITargetMarkerProvider> markerProvider;
    std::optional<T> existingMarker;

private:
    void CreateMarker() {
        if (!markerBlueprint) {
            return;
        }
        markerVisual = Orvane::Instantiate(*markerBlueprint, SceneParent(*this));
        MarkerAnimator = markerVisual->GetComponent<Animation::Animator>();
        markerVisual->Owner().SetActive(false);
    }

    void Hide() {
        existingMarker.reset();
        markerProvider = {};
        if (markerVisual) {
            markerVisual->Owner().SetActive(false);
        }
    }

    void ApplyState() {
        bool isQuest = markerProvider->IsForcedQuest();
        if (!isQuest && questMarkerProvider) {
            isQuest = questMarkerProvider->IsQuestTarget(*existingMarker);
        }
        if (MarkerAnimator) {
            MarkerAnimator->SetBool(isQuestAnimatorHash, isQuest);
        }
        const float size = markerProvider->MarkerSize();
        markerVisual->SetLocalScale({size, size, size});
        markerProvider->OnMarkerUpdated();
    }

    void Place() { markerVisual->SetPosition(markerProvider->MarkerRoot().Position()); }

    ORVANE_FIELDS(questMarkerProvider, markerBlueprint)
    ORVANE_HANDLERS((OnTargetDefined, OnDefined), (OnTargetUndefined, OnUndefined), OnLocationExitDone)
};

} // namespace Orvane::Battle
