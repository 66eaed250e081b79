/*
 * Switches a component on and off as its group and its requirements change, and finds the groups
 * it talks to. Attaching and detaching change the group; UpdateActiveStatus then runs Init when
 * first possible and sets the enabled state. A self-defining component builds on this and defines
 * or undefines itself to match.
 */
#include "core/container/object_component.h"

#include "core/container/data_injector.h"
#include "core/container/exceptions.h"
#include "platform/scene/lifecycle.h"
#include "platform/scene/scene_object.h"

namespace Orvane::inline Tessark {

GroupComponent& ObjectComponent::Group() const {
    if (GroupComponent* group = ParentGroup()) {
        return *group;
    }
    throw ParentGroupNotDefinedException(" type = {0} on instance {1}", ToString(),
                                         IsAlive() ? Owner().Name() : "null");
}

GroupComponent& ObjectComponent::Group(Type groupClass) const {
    if (GroupComponent* group = SearchGroupInParents(groupClass)) {
        return *group;
    }
    throw ParentGroupNotDefinedException(" for {0}", ClassOf(*this));
}

GroupComponent* ObjectComponent::SearchGroupInParents(Type groupClass) const {
    if (groupClass == TypeId<StaticGroup>()) {
        return StaticGroup::Instance().Get();
    }
    GroupComponent* group = ParentGroup();
    // Only the exact class matches, not a derived one. Each parent link is resolved before it is
    // followed.
    while (group && group->GetType() != groupClass) {
        group->ResolveParentGroup();
        group = group->ParentGroup();
    }
    return group;
}

void ObjectComponent::AttachToCurrentGroup() {
    // Keeps the component in memory until the end, even if a handler drops the last other
    // reference.
    const Ref<ObjectComponent> running = this;
    if (const auto group = GetComponentInParents<GroupComponent>(true)) {
        group->Attach(*this);
    }
    UpdateActiveStatus();
}

void ObjectComponent::DetachFromCurrentGroup() {
    const Ref<ObjectComponent> running = this;
    if (GroupComponent* group = ParentGroup()) {
        group->Detach(*this);
    }
    SetParentGroup(nullptr);
    SetEnabled(false);
}

void ObjectComponent::UpdateActiveStatus() {
    if (!inited && !IsDestroyed() && ShouldBeActive()) {
        // Set before Init runs, so a nested call from within Init does not start it a second time.
        inited = true;
        DataInjector::ExecuteInit(*this);
    }
    // Asked again, because Init may have taken away what the component needs.
    if (!IsDestroyed()) {
        SetEnabled(ShouldBeActive());
    }
}

void SelfDefiningComponent::UpdateActiveStatus() {
    ObjectComponent::UpdateActiveStatus();
    if (IsDestroyed()) {
        return;
    }
    if (!IsEnabled() || !IsDefinable()) {
        UndefineSelf();
    } else if (!definedInGroup) {
        // Remembered before Define, whose handlers may call back into this method and would
        // otherwise define the component twice.
        definedInGroup = &DefiningGroup();
        definedInGroup->Define(this);
    }
}

// From the group it was defined in, which it may have left by now.
void SelfDefiningComponent::UndefineSelf() {
    // The handle is cleared first, so a nested or repeated call finds nothing left to undefine.
    if (const Handle<GroupComponent> group = std::exchange(definedInGroup, nullptr)) {
        group->Undefine(this);
    }
}

void SelfDefiningComponent::OnDestroyed() {
    // Comes before UndefineSelf, so that an update triggered by its handlers returns early instead
    // of defining the component again.
    MarkDestroyed();
    if (!Lifecycle::IsQuitting() || UndefinesWhenQuitting()) {
        UndefineSelf();
    }
    ObjectComponent::OnDestroyed();
}

} // namespace Orvane::inline Tessark
