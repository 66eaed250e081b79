/*
 * Lets methods marked as developer commands be listed, located and called by name through the
 * run-time type information of components. Offered and FindNearest both start from the enabled
 * components that Offering collects, while Run works on the one component it is given. FindCommand
 * decides by name, mark and empty parameter list, so an unmarked method or one with parameters is
 * passed over even when its name matches.
 */
#include "platform/scene/development_commands.h"

#include <algorithm>
#include <limits>

#include "platform/base/types/type.h"
#include "platform/scene/component.h"
#include "platform/scene/scene.h"
#include "platform/scene/scene_object.h"

namespace Orvane::DevelopmentCommands {

namespace {

bool IsCommand(const Method& method) {
    return (method.Marks & DevelopmentCommand) != 0 && method.Parameters.empty();
}

const Method* FindCommand(const Component& component, std::string_view name) {
    for (const Method& method : component.GetType().Methods()) {
        if (method.Name == name && IsCommand(method)) {
            return &method;
        }
    }
    return nullptr;
}

std::vector<Handle<Component>> Offering() {
    std::vector<Handle<Component>> found = Scenes::FindComponents(TypeId<Component>());
    // Empty handles go as well, which lets the callers dereference the rest without a check.
    std::erase_if(found, [](const Handle<Component>& component) { return !component || !component->IsEnabled(); });
    return found;
}

} // namespace

std::vector<std::string_view> Offered() {
    std::vector<std::string_view> names;
    for (const Handle<Component>& component : Offering()) {
        for (const Method& method : component->GetType().Methods()) {
            if (IsCommand(method) && std::ranges::find(names, method.Name) == names.end()) {
                names.push_back(method.Name);
            }
        }
    }
    return names;
}

Handle<Component> FindNearest(std::string_view name, const Vector3& place) {
    Handle<Component> nearest;
    float nearestDistance = std::numeric_limits<float>::infinity();
    for (const Handle<Component>& component : Offering()) {
        if (!FindCommand(*component, name)) {
            continue;
        }
        const Vector3 offset = component->Owner().GetTransform().Position() - place;
        // The squared distance gives the same order without a root: offsets (1, 2, 2) and (3, 0,
        // 4) compare as 9 and 25 instead of 3 and 5.
        const float distance = glm::dot(offset, offset);
        // The test for an empty handle lets the first candidate in even if its squared distance
        // overflows to infinity, which is not less than the starting value.
        if (!nearest || distance < nearestDistance) {
            nearest = component;
            nearestDistance = distance;
        }
    }
    return nearest;
}

bool Run(Component& component, std::string_view name) {
    const Method* command = FindCommand(component, name);
    if (!command) {
        return false;
    }
    // The cast to void* yields the address of the complete object, which fits the dynamic class
    // passed beside it. A Component pointer may point into the middle of that object, since
    // Component has several bases, one of them virtual.
    command->Invoke(component.GetType(), dynamic_cast<void*>(&component));
    return true;
}

} // namespace Orvane::DevelopmentCommands
