/*
 * Carries scene objects through their life: making them, attaching components, switching activity
 * and destroying them with all that is below. Activity changes go in two steps: UpdateActivity
 * settles the flags of a tree and collects the affected components, then FollowOwner runs on each
 * of them. Destruction marks the tree doomed, switches it off, announces until no component is
 * left untold, unlinks the tree and buries it. Hooks can reenter this code, so components are
 * copied to a list before the walk.
 */
#include "platform/scene/scene_object.h"

#include <algorithm>

#include "platform/base/async/waits.h"
#include "platform/base/exception.h"
#include "platform/scene/destruction.h"
#include "platform/scene/reused_list.h"
#include "platform/scene/scene.h"

namespace Orvane {

namespace {

constexpr int LayerCount = 32;

Ref<Component> CreateComponent(Type type) {
    if (!type.Is(TypeId<Component>()) || !type.CanCreate()) {
        throw ArgumentException("{0} is not a component that can be created", type.FullName());
    }
    return type.Create().AsRef<Component>();
}

} // namespace

Handle<SceneObject> SceneObject::Create(std::string name, const SceneParent& parent) {
    const Ref<SceneObject> object = CreateDetached(std::move(name));
    if (SceneObject* above = parent.Get()) {
        if (const Type kind = above->transform->TransformOfChildren()) {
            object->AddComponent(kind);
        }
        object->SetParent(above);
    } else {
        Scenes::Active().Add(*object);
    }
    return object;
}

// An object outside every scene goes when its last reference does, and a child that someone still holds is left at the
// root, as its handle to this object reads.
SceneObject::~SceneObject() {
    for (const auto& child : children) {
        child->transform->parent = nullptr;
    }
    // A component that went over to another object keeps it.
    for (const auto& component : components) {
        if (component->sceneObject == this) {
            component->sceneObject = nullptr;
        }
    }
}

Ref<SceneObject> SceneObject::CreateDetached(std::string name) {
    const Ref<SceneObject> object(new SceneObject(std::move(name)));
    object->ReleaseReference();
    object->transform = TypeOf<Transform>().Create().AsRef<Transform>();
    // The transform goes in first and keeps that place: ReplaceTransform overwrites
    // components.front().
    object->components.emplace_back(object->transform);
    object->Adopt(*object->transform);
    return object;
}

void SceneObject::SetLayer(int value) {
    if (value < 0 || value >= LayerCount) {
        throw ArgumentOutOfRangeException("There is no layer {0}", value);
    }
    layerChanges += std::exchange(layer, value) != value ? 1 : 0;
}

std::string SceneObject::Path() const {
    return parent ? parent->Path() + '/' + name : name;
}

void SceneObject::RequireAlive() const {
    if (!IsAlive()) {
        throw NullReferenceException("The scene object {0} was destroyed and is still being used", name);
    }
}

Handle<Component> SceneObject::AddComponent(Type type) {
    return Attach(CreateComponent(type));
}

Handle<Component> SceneObject::Attach(const Ref<Component>& component) {
    RequireAlive();
    if (component->componentType) {
        throw InvalidOperationException("{0} has been on a scene object before", component->ToString());
    }
    if (const auto replacement = component.As<Transform>()) {
        return ReplaceTransform(replacement);
    }
    // The nested call ends in ReplaceTransform, so the right transform is in place before the
    // component is added and its hooks can ask for it.
    if (const Type required = component->RequiredTransform(); required && !transform->GetType().Is(required)) {
        AddComponent(required);
    }
    components.push_back(component);
    Adopt(*component);
    return component;
}

Handle<Component> SceneObject::ReplaceTransform(const Ref<Transform>& replacement) {
    if (transform->GetType().Is(ClassOf(*replacement))) {
        return transform;
    }
    // The new transform takes over and the children are pointed at it before the old one is told
    // of its end, so whatever that sets off finds the tree in its new shape.
    const Ref<Transform> previous = std::exchange(transform, replacement);
    components.front() = replacement;
    replacement->TakeOverFrom(*previous);
    previous->parent = nullptr;
    previous->watchers = 0;
    previous->watchedBelow = 0;
    for (const auto& child : children) {
        child->transform->parent = replacement.Get();
        child->transform->Invalidate();
    }
    previous->AnnounceDestruction();
    previous->Bury();
    Adopt(*replacement);
    return replacement;
}

void SceneObject::Adopt(Component& component) {
    component.sceneObject = this;
    component.componentType = ClassOf(component);
    TouchTree();
    // On an active object hooks run in here, so the owner, the type and the tree revision must be
    // settled before.
    component.FollowOwner();
}

void SceneObject::SetActive(bool value) {
    if (std::exchange(isActiveSelf, value) != value) {
        TouchTree();
        ApplyActivity();
    }
}

// Every flag is settled before the first hook runs, so a hook finds the whole tree as it is going to be.
namespace {

// Emptied lists wait here with their capacity, one for each depth that nested walks have reached,
// so that repeated walks rarely allocate.
thread_local std::vector<std::vector<Ref<Component>>> spareLists;

} // namespace

ReusedComponentList::ReusedComponentList() {
    if (!spareLists.empty()) {
        list = std::move(spareLists.back());
        spareLists.pop_back();
    }
}

ReusedComponentList::~ReusedComponentList() {
    list.clear();
    spareLists.push_back(std::move(list));
}

void SceneObject::ApplyActivity() {
    ReusedComponentList affected;
    UpdateActivity(*affected);
    RunActivityHooks(*affected);
}

void SceneObject::UpdateActivity(ComponentList& affected) {
    // A child follows its parent's settled flag and a root needs a scene: an active child below an
    // inactive parent gets false, and so does an active root that is detached.
    const bool isActive = isActiveSelf && !isDoomed && (parent ? parent->isActiveInHierarchy : scene != nullptr);
    // When the flag stays, the flags below stay too, as this one is all that the children take
    // from above. Switching off an object under an inactive parent ends here with an empty list.
    if (std::exchange(isActiveInHierarchy, isActive) == isActive) {
        return;
    }
    affected.insert(affected.end(), components.begin(), components.end());
    for (const auto& child : children) {
        child->UpdateActivity(affected);
    }
}

void SceneObject::RunActivityHooks(const ComponentList& affected) {
    for (const auto& component : affected) {
        component->FollowOwner();
    }
}

void SceneObject::CollectTree(ComponentList& result) const {
    result.insert(result.end(), components.begin(), components.end());
    for (const auto& child : children) {
        child->CollectTree(result);
    }
}

void SceneObject::Destroy() {
    Detail::Destruction::Schedule({this, &SceneObject::DestroyNow});
}

void SceneObject::DestroyAfter(float seconds) {
    if (seconds > 0) {
        // The timer ends in Destroy, so the object still goes through the end-of-frame schedule. A
        // zero, negative or NaN delay fails the test above and is scheduled right away.
        Delay(seconds).OnCompleted({this, &SceneObject::Destroy});
    } else {
        Destroy();
    }
}

void SceneObject::DestroyNow() {
    if (isDoomed) {
        return;
    }
    // Link below takes the object from its owner, so this reference keeps it alive to the end.
    const Ref<SceneObject> self(this);
    // Dooming comes before switching off: UpdateActivity then yields false for the whole tree, and
    // SetParent ignores an object that a hook tries to move out.
    MarkDoomed();
    ApplyActivity();

    // A hook may move more objects in, and those go too.
    const auto isAnnounced = [](const Ref<Component>& each) { return each->lifeStage == Component::Stage::Destroyed; };
    // Each round collects the tree afresh. If a hook moves an object in during the first round,
    // the second finds its components unannounced, dooms it and announces them; the loop ends with
    // a round that finds all announced.
    for (ComponentList remaining;; remaining.clear()) {
        CollectTree(remaining);
        if (std::ranges::all_of(remaining, isAnnounced)) {
            break;
        }
        MarkDoomed();
        for (const auto& component : remaining) {
            component->AnnounceDestruction();
        }
    }

    const Handle<SceneObject> formerParent = parent;
    Link(nullptr, nullptr);
    BuryTree();
    if (formerParent) {
        formerParent->AnnounceChildrenChanged();
    }
}

void SceneObject::MarkDoomed() {
    isDoomed = true;
    for (const auto& child : children) {
        child->MarkDoomed();
    }
}

void SceneObject::BuryTree() {
    // Children are buried before this object's own components. Each list is emptied before its
    // walk, and the loop holds the references until it is done.
    for (const auto& child : std::exchange(children, {})) {
        child->BuryTree();
    }
    for (const auto& component : std::exchange(components, {})) {
        component->Bury();
    }
    Expire();
    parent = nullptr;
    transform->parent = nullptr;
    Detail::Destruction::KeepUntilEndOfFrame(this);
}

} // namespace Orvane
