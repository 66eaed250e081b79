#pragma once

#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/types/type_of.h"
#include "platform/scene/component.h"
#include "platform/scene/transform.h"

namespace Orvane {

class Scene;

// A parent as an argument: nothing, a scene object or any component of it, by reference, pointer, Handle or Ref.
// A handle that is dead throws, rather than leave the child at the root.
class SceneParent {
public:
    SceneParent() = default;
    SceneParent(std::nullptr_t) {}
    SceneParent(SceneObject& object) : object(&object) {}
    SceneParent(SceneObject* object) : object(object) {}
    SceneParent(const Component& component) : object(&component.Owner()) {}
    SceneParent(const Component* component) : object(component ? &component->Owner() : nullptr) {}
    template <class T>
    SceneParent(const Handle<T>& handle) : SceneParent(handle.IsSet() ? &*handle : nullptr) {}
    template <class T>
    SceneParent(const Ref<T>& ref) : SceneParent(ref.Get()) {}

    // There was a parent, and it has been destroyed since.
    bool IsGone() const { return object.IsSet() && !object; }
    // Null for no parent.
    SceneObject* Get() const { return object.IsSet() ? &*object : nullptr; }

private:
    Handle<SceneObject> object;
};

// A node of a scene: a name, a transform, ordered components and ordered children. Its parent or its scene owns it.
class SceneObject final : public virtual Object, public ComponentSearch {
public:
    // Active, as the last child of `parent` or the last root of the active scene.
    static Handle<SceneObject> Create(std::string name, const SceneParent& parent = {});
    // Outside every scene, where no hook runs: a blueprint, or something being put together. The Ref owns it until it
    // gets a parent or a scene.
    static Ref<SceneObject> CreateDetached(std::string name);
    ~SceneObject() override;

    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    const std::string& Tag() const { return tag; }
    void SetTag(std::string value) { tag = std::move(value); }
    // From 0 to 31, so that a set of layers is a mask.
    int Layer() const { return layer; }
    void SetLayer(int value);
    // Grows with every change of any object's layer, so that what is sorted by layer need not look until it does.
    static std::uint64_t LayerChanges() { return layerChanges; }
    std::string ToString() const override { return name; }
    // "Root/Child/Name"
    std::string Path() const;

    bool IsActiveSelf() const { return isActiveSelf; }
    // It is in a scene, and it and everything above it are active.
    bool IsActiveInHierarchy() const { return isActiveInHierarchy; }
    // Runs the hooks of everything it switches on or off before it returns: parents first, in component order.
    void SetActive(bool value);

    Transform& GetTransform() const { return *transform; }
    // The transform comes first. The span is good until a component is added or removed.
    std::span<const Ref<Component>> Components() const { return components; }

    // On an active object the component is instantiated and switched on before this returns. A subclass of Transform
    // takes the place of the transform, unless that is one already.
    template <class T, class... Args>
    Handle<T> AddComponent(Args&&... args) {
        TypeOf<T>(); // injection and cloning need the fields of T, registered or not
        return Attach(MakeRef<T>(std::forward<Args>(args)...)).template As<T>();
    }
    Handle<Component> AddComponent(Type type);
    // For a component whose fields are set before its hooks run.
    Handle<Component> Attach(const Ref<Component>& component);

    const Handle<SceneObject>& Parent() const { return parent; }
    SceneObject& Root();
    // Empty for a detached object.
    Handle<Scene> GetScene() const;
    // Whether `ancestor` is this object or one above it.
    bool IsWithin(const SceneObject& ancestor) const;
    // It becomes the last child, or a root of its scene. Its local place is kept unless `worldPositionStays`.
    void SetParent(const SceneParent& newParent, bool worldPositionStays = false);

    // The span is good until a child comes, goes or moves: a loop that may cause that walks a ChildrenSnapshot.
    std::span<const Ref<SceneObject>> Children() const { return children; }
    std::vector<Handle<SceneObject>> ChildrenSnapshot() const { return {children.begin(), children.end()}; }
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const;
    // By "Name" or "Child/Grandchild", inactive ones included; empty when there is none. Of several objects that the
    // path leads to, through siblings of one name, the first in their order.
    Handle<SceneObject> FindChild(std::string_view path) const;

    int SiblingIndex() const;
    // An index past either end means that end.
    void SetSiblingIndex(int index);
    void MoveToFirstSibling() { SetSiblingIndex(0); }
    void MoveToLastSibling();

    // Grows whenever an object at or below this one comes, goes, moves among its siblings, is activated or
    // deactivated, or gains a component. What is derived from a tree, such as a drawing order, is good until then.
    std::uint32_t TreeRevision() const { return treeRevision; }

    // With everything below it, at the end of the frame.
    void Destroy();
    // The same after so much game time.
    void DestroyAfter(float seconds);
    void DestroyNow();

private:
    friend class Component;
    friend class Scene;

    explicit SceneObject(std::string name) : name(std::move(name)) {}

    const SceneObject& SearchOrigin() const override { return *this; }

    void RequireAlive() const;
    Handle<Component> ReplaceTransform(const Ref<Transform>& replacement);
    void Adopt(Component& component);

    std::vector<Ref<SceneObject>>* Siblings() const;
    void Link(SceneObject* newParent, Scene* newScene);
    void TouchTree();
    void AnnounceChildrenChanged();

    using ComponentList = std::vector<Ref<Component>>;
    void CollectTree(ComponentList& result) const;
    void UpdateActivity(ComponentList& affected);
    void ApplyActivity();
    static void RunActivityHooks(const ComponentList& affected);
    void MarkDoomed();
    void BuryTree();

    std::string name;
    std::string tag;
    Ref<Transform> transform;
    std::vector<Ref<Component>> components;
    std::vector<Ref<SceneObject>> children;
    Handle<SceneObject> parent;
    // Only a root has one.
    Handle<Scene> scene;
    std::uint32_t treeRevision = 0;
    int layer = 0;
    inline static std::uint64_t layerChanges = 0;
    bool isActiveSelf = true;
    bool isActiveInHierarchy = false;
    bool isDoomed = false;

    ORVANE_METHODS(SetActive, Destroy)
};

} // namespace Orvane
