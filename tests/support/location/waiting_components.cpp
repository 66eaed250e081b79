/*
 * Lists the active injected components that are still uninitialised, each with the needed types it
 * lacks, by walking scene objects from parent to child.
 */
#include "support/location/waiting_components.h"

#include <fmt/format.h>

#include "core/container/data_injector.h"
#include "core/container/object_component.h"
#include "platform/scene/scene.h"

namespace Orvane::Testing {

namespace {

// The findings are appended to one shared list, so the order is that of the hierarchy: an object
// before its children.
void CollectWaiting(const SceneObject& object, std::vector<std::string>& waiting) {
    if (!object.IsActiveInHierarchy()) {
        return;
    }
    for (const Ref<Component>& component : object.Components()) {
        const auto* injected = dynamic_cast<const ObjectComponent*>(component.Get());
        if (!injected || injected->Inited()) {
            continue;
        }
        std::string lacks;
        for (const FieldSetter& field : DataInjectorRegistry::GetInjector(*injected).GetInjectedTypes()) {
            // Fields with another behaviour than Need may stay null without being named.
            if (field.Behavior == BehaviorType::Need && !field.Get(*injected).Get()) {
                lacks += (lacks.empty() ? "" : ", ") + field.DataType.Name();
            }
        }
        // An empty list of missing types means that the inputs are there and the group is what the
        // component waits for.
        waiting.push_back(fmt::format("{0} on {1} (lacks {2})", ClassOf(*injected).Name(), object.Name(),
                                      lacks.empty() ? "a group" : lacks));
    }
    for (const Handle<SceneObject>& child : object.ChildrenSnapshot()) {
        CollectWaiting(*child, waiting);
    }
}

} // namespace

std::vector<std::string> WaitingComponents() {
    std::vector<std::string> waiting;
    for (const Handle<SceneObject>& root : Scenes::Roots()) {
        CollectWaiting(*root, waiting);
    }
    return waiting;
}

// An inactive root gives an empty list, whatever stands below it.
std::vector<std::string> WaitingComponents(const SceneObject& root) {
    std::vector<std::string> waiting;
    CollectWaiting(root, waiting);
    return waiting;
}

} // namespace Orvane::Testing
