#include "platform/content/markup/name_scope.h"

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/registry.h"

namespace Orvane::Markup {

namespace {

void CollectNamed(SceneObject& object, std::string_view name, std::vector<SceneObject*>& result) {
    for (const auto& child : object.Children()) {
        if (child->Name() == name) {
            result.push_back(child.Get());
        }
        CollectNamed(*child, name, result);
    }
}

// Null for none.
SceneObject* OnlyOne(const std::vector<SceneObject*>& matches, std::string_view name) {
    if (matches.size() > 1) {
        throw ArgumentException("'{0}' could be {1} or {2}", name, matches[0]->Path(), matches[1]->Path());
    }
    return matches.empty() ? nullptr : matches.front();
}

SceneObject& Step(SceneObject& from, std::string_view name) {
    if (name == ".") {
        return from;
    }
    std::vector<SceneObject*> matches;
    if (name != "..") {
        CollectNamed(from, name, matches);
    } else if (from.Parent()) {
        return *from.Parent();
    }
    if (from.FindChild(name)) {
        std::erase_if(matches, [&](const SceneObject* match) { return match->Parent() != &from; });
    }
    SceneObject* const found = OnlyOne(matches, name);
    if (!found) {
        throw KeyNotFoundException("there is no '{0}' in {1}", name, from.Path());
    }
    return *found;
}

} // namespace

SceneObject& NameScope::FindObject(SceneObject& from, std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    if (first == "." || first == "..") {
        return FindBelow(from, path);
    }
    return FindBelow(FindNearest(from, first), path.substr(first.size()));
}

SceneObject& NameScope::FindNearest(SceneObject& from, std::string_view name) const {
    std::vector<SceneObject*> named = declared;
    std::erase_if(named, [&](const SceneObject* object) { return object->Name() != name; });
    for (SceneObject* around = &from; around && named.size() > 1; around = around->Parent().Get()) {
        std::vector<SceneObject*> near = named;
        std::erase_if(near, [&](const SceneObject* object) { return !object->IsWithin(*around); });
        if (SceneObject* found = OnlyOne(near, name)) {
            return *found;
        }
    }
    SceneObject* const found = OnlyOne(named, name);
    if (!found) {
        throw KeyNotFoundException("there is no object named '{0}' in this file", name);
    }
    return *found;
}

SceneObject& NameScope::FindBelow(SceneObject& from, std::string_view path) {
    SceneObject* current = &from;
    for (const std::string_view name : SplitAtAny(path, "/")) {
        current = &Step(*current, name);
    }
    return *current;
}

Value NameScope::Find(SceneObject& from, std::string_view reference, Type wanted) const {
    const std::size_t colon = reference.find(':');
    SceneObject& object = FindObject(from, reference.substr(0, colon));
    return PartOf(object, colon == std::string_view::npos ? wanted : FindClass(reference.substr(colon + 1)));
}

Value NameScope::PartOf(SceneObject& object, Type wanted) {
    if (TypeId<SceneObject>().Is(wanted)) {
        return &object;
    }
    // Every object has a transform, which is never what a plain Component means when there is anything else.
    if (wanted == TypeId<Component>() && object.Components().size() > 1) {
        return object.Components()[1];
    }
    const Handle<Component> component = object.FindComponent(wanted);
    if (!component) {
        throw KeyNotFoundException("{0} has no {1}", object.Path(), wanted.Name());
    }
    return component;
}

Type FindClass(std::string_view name) {
    const Type type = name == "Transform" ? TypeOf<Transform>() : TypeRegistry::Find(name);
    if (!type) {
        throw KeyNotFoundException("no class '{0}' is registered", name);
    }
    return type;
}

} // namespace Orvane::Markup
