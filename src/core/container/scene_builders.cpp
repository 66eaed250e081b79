/*
 * Gathers dependency activators from the scene and hands them, with a group, to
 * GroupBuilder::BuildAsync. Both builders start this from OnInstantiated. One walks the hierarchy
 * itself and builds the group beside it; the other fills the injector registry, creates the static
 * group and builds that. StartBuild takes the destroy token from the group, so the group must have
 * its token source by then.
 */
#include "core/container/scene_builders.h"

#include "core/container/assembly_type_collector.h"
#include "core/container/data_injector.h"
#include "core/container/group_builder.h"
#include "core/container/static_group.h"
#include "platform/scene/scene_object.h"

namespace Orvane::inline Tessark {
namespace {

using Activators = std::vector<Ref<IDependencyActivator>>;

void Append(Activators& result, const std::vector<Handle<IDependencyActivator>>& found) {
    for (const auto& activator : found) {
        result.push_back(activator.Lock());
    }
}

// Depth first, an object's own activators before those of its children. The starting object is not
// tested, since it carries the very builder that the test on the children looks for.
void CollectChildActivatorsRecursive(const SceneObject& object, Activators& result) {
    Append(result, object.GetComponents<IDependencyActivator>());
    for (const auto& child : object.Children()) {
        // Without the builder test, the activators of a nested group would be built into this one
        // as well.
        if (child->IsActiveInHierarchy() && !child->GetComponent<SceneGroupBuilder>()) {
            CollectChildActivatorsRecursive(*child, result);
        }
    }
}

void StartBuild(GroupComponent& group, const Activators& activators) {
    GroupBuilder::BuildAsync(group, activators, group.Cast<IDIDestroyTokenSource>()->Source());
}

} // namespace

Activators SceneGroupBuilder::CollectActivators() const {
    Activators activators;
    CollectChildActivatorsRecursive(Owner(), activators);
    return activators;
}

void SceneGroupBuilder::OnInstantiated() {
    const Handle<GroupComponent> group = GetComponent<GroupComponent>();
    // The group may come after the builder on their object, and then has not attached itself yet.
    group->ResolveParentGroup();
    StartBuild(*group, CollectActivators());
}

void SceneStaticGroupBuilder::InitializeTessark(std::string_view prefix) {
    // Only the first call collects types; a later one with another prefix changes nothing.
    if (!DataInjectorRegistry::IsInitialized()) {
        DataInjectorRegistry::Register(AssemblyTypeCollector(prefix).CollectTypes<IDIObject>());
    }
}

void SceneStaticGroupBuilder::OnInstantiated() {
    InitializeTessark(assemblyPrefix);
    StaticGroup& group = StaticGroup::CreateInstance();
    Activators activators;
    // Unlike CollectActivators, this does not stop at a child with a SceneGroupBuilder.
    Append(activators, GetComponentsInChildren<IDependencyActivator>());
    StartBuild(group, activators);
}

} // namespace Orvane::inline Tessark
