/*
 * Moves objects between parents and scenes, keeps the order of siblings and finds objects by path.
 * A parented object sits in its parent's children and a root in its scene's roots; Siblings picks
 * the list, and Link changes list, parent and transform together. A move relinks first, then
 * settles activity, then tells the moved components and both parents, so hooks find the finished
 * tree. Linking and reordering raise the revision of the object and of all above it.
 */
#include <algorithm>
#include <limits>

#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/scene/reused_list.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Orvane {

SceneObject& SceneObject::Root() {
    return parent ? parent->Root() : *this;
}

Handle<Scene> SceneObject::GetScene() const {
    return parent ? parent->GetScene() : scene;
}

bool SceneObject::IsWithin(const SceneObject& ancestor) const {
    return this == &ancestor || (parent && parent->IsWithin(ancestor));
}

void SceneObject::SetParent(const SceneParent& newParent, bool worldPositionStays) {
    RequireAlive();
    SceneObject* const target = newParent.Get();
    if (isDoomed || parent == target) {
        return;
    }
    if (target && target->IsWithin(*this)) {
        throw InvalidOperationException("{0} cannot be put below itself, under {1}", name, target->Path());
    }

    const Ref<SceneObject> self(this);
    const Handle<SceneObject> formerParent = parent;
    if (worldPositionStays) {
        const Vector3 position = transform->Position();
        const Quaternion rotation = transform->Rotation();
        const Vector3 scale = transform->WorldScale();
        // GetScene runs before Link changes the parent, so an object that loses its parent becomes
        // a root of the scene it was in.
        Link(target, target ? nullptr : GetScene().Get());
        transform->SetWorldScale(scale);
        transform->SetPositionAndRotation(position, rotation);
    } else {
        Link(target, target ? nullptr : GetScene().Get());
    }

    // Only those that knew the former parent are told, not those that the move instantiates.
    ReusedComponentList moved;
    // The flag still holds the activity from before the move, as Link does not touch it. An object
    // that ApplyActivity is about to switch on under its new parent is thus left out.
    if (isActiveInHierarchy) {
        CollectTree(*moved);
    }
    ApplyActivity();
    for (const auto& component : *moved) {
        if (component->HearsAnnouncements()) {
            Log::Guarded([&] { component->OnParentChanged(); });
        }
    }
    for (const Handle<SceneObject>& changed : {formerParent, Handle<SceneObject>(target)}) {
        if (changed) {
            changed->AnnounceChildrenChanged();
        }
    }
}

std::vector<Ref<SceneObject>>* SceneObject::Siblings() const {
    if (parent) {
        return &parent->children;
    }
    return scene ? &scene->roots : nullptr;
}

// The caller holds a reference, as the object has no owner for a moment.
void SceneObject::Link(SceneObject* newParent, Scene* newScene) {
    if (auto* siblings = Siblings()) {
        // The revision goes up along the old ancestors while the parent still leads to them; the
        // second call below does so for the new ones.
        TouchTree();
        std::erase(*siblings, this);
    }
    parent = newParent;
    scene = newScene;
    // Siblings now reads the new parent or scene; with neither, as when DestroyNow unlinks, the
    // object ends up in no list.
    if (auto* siblings = Siblings()) {
        siblings->emplace_back(this);
        TouchTree();
    }
    transform->LinkTo(newParent ? newParent->transform.Get() : nullptr);
}

void SceneObject::TouchTree() {
    for (SceneObject* object = this; object; object = object->parent.Get()) {
        ++object->treeRevision;
    }
}

void SceneObject::AnnounceChildrenChanged() {
    if (!isActiveInHierarchy) {
        return;
    }
    ReusedComponentList listening;
    (*listening).assign(components.begin(), components.end());
    for (const auto& component : *listening) {
        if (component->HearsAnnouncements()) {
            Log::Guarded([&] { component->OnChildrenChanged(); });
        }
    }
}

SceneObject& SceneObject::Child(int index) const {
    if (index < 0 || index >= ChildCount()) {
        throw ArgumentOutOfRangeException("{0} has {1} children, so none at {2}", name, ChildCount(), index);
    }
    return *children[static_cast<std::size_t>(index)];
}

// Siblings may share a name, as unnamed objects of one class do: the rest of the path goes on from each in turn.
Handle<SceneObject> SceneObject::FindChild(std::string_view path) const {
    // For "A/B" the slash is at 1, so a child named "A" is searched for "B". Without a slash,
    // substr takes the whole path and the first child of that name is the answer.
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    for (const Ref<SceneObject>& child : children) {
        if (child->name != name) {
            continue;
        }
        if (slash == std::string_view::npos) {
            return child;
        }
        if (Handle<SceneObject> found = child->FindChild(path.substr(slash + 1))) {
            return found;
        }
    }
    return nullptr;
}

int SceneObject::SiblingIndex() const {
    const auto* siblings = Siblings();
    return siblings ? static_cast<int>(std::find(siblings->begin(), siblings->end(), this) - siblings->begin()) : 0;
}

void SceneObject::SetSiblingIndex(int index) {
    auto* siblings = Siblings();
    if (!siblings) {
        return;
    }
    const auto from = siblings->begin() + SiblingIndex();
    // The object is in its own list, so the upper bound is at least 0. Among four siblings, -5
    // becomes 0 and 9 becomes 3.
    const auto to = siblings->begin() + std::clamp(index, 0, static_cast<int>(siblings->size()) - 1);
    if (from == to) {
        return;
    }
    // Rotating shifts those in between by one place and keeps their order: in a b c d, moving a to
    // 2 gives b c a d, and moving d to 1 gives a d b c.
    if (from < to) {
        std::rotate(from, from + 1, to + 1);
    } else {
        std::rotate(to, from, from + 1);
    }
    TouchTree();
    if (parent) {
        parent->AnnounceChildrenChanged();
    }
}

void SceneObject::MoveToLastSibling() {
    SetSiblingIndex(std::numeric_limits<int>::max());
}

} // namespace Orvane
