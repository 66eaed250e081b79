/*
 * Resolves references such as "Cell/Icon:Image" to a scene object or one of its components.
 * NameScope::Find cuts off the class, FindObject picks declared objects by the first name of the
 * path, and Follow walks the remaining steps down from them. Reaching two different objects is an
 * error that names both paths, and reaching none is an error too. PartOf then chooses between the
 * object and its components.
 */
#include "platform/content/markup/name_scope.h"

#include "platform/base/exception.h"
#include "platform/base/text/strings.h"
#include "platform/base/types/registry.h"

namespace Orvane::Markup {

namespace {

// Goes through the whole subtree, a parent before what is below it; the starting object itself is
// not compared.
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

// Where one step of a path may lead: a child of that name, else any object of that name further down.
std::vector<SceneObject*> Step(SceneObject& from, std::string_view name) {
    if (name == ".") {
        return {&from};
    }
    if (name == "..") {
        return from.Parent() ? std::vector{from.Parent().Get()} : std::vector<SceneObject*>();
    }
    std::vector<SceneObject*> matches;
    CollectNamed(from, name, matches);
    // A direct child hides deeper objects of its name. Several direct children of that name all
    // stay, and can still tie.
    if (from.FindChild(name)) {
        std::erase_if(matches, [&](const SceneObject* match) { return match->Parent() != &from; });
    }
    return matches;
}

// Objects of one name tie only if the rest of the path leads on from more than one of them.
void Follow(SceneObject& from, std::span<const std::string_view> steps, std::vector<SceneObject*>& reached) {
    if (steps.empty()) {
        // Two routes may end at one object: with two children "A", the path "A/.." comes back to
        // the same parent twice. It has to count once, or OnlyOne would report a tie of the object
        // with itself.
        if (std::ranges::find(reached, &from) == reached.end()) {
            reached.push_back(&from);
        }
        return;
    }
    for (SceneObject* next : Step(from, steps.front())) {
        Follow(*next, steps.subspan(1), reached);
    }
}

// The one object that the rest of the path reaches from these; null for none.
SceneObject* LeadingOn(const std::vector<SceneObject*>& starts, std::string_view rest, std::string_view path) {
    const std::vector<std::string_view> steps = SplitAtAny(rest, "/");
    std::vector<SceneObject*> reached;
    for (SceneObject* start : starts) {
        Follow(*start, steps, reached);
    }
    return OnlyOne(reached, path);
}

} // namespace

SceneObject& NameScope::FindObject(SceneObject& from, std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    if (first == "." || first == "..") {
        return FindBelow(from, path);
    }
    // The rest keeps its slash: "Cell/Icon" gives "Cell" and "/Icon". FindBelow drops that slash
    // for its messages.
    const std::string_view rest = path.substr(first.size());
    std::vector<SceneObject*> named = declared;
    std::erase_if(named, [&](const SceneObject* object) { return object->Name() != first; });
    if (named.empty()) {
        throw KeyNotFoundException("there is no object named '{0}' in this file", first);
    }
    // Each round widens the search to the next object up. The first level from which the path can
    // be completed wins, so a near "Cell" without an "Icon" does not block one further out. A tie
    // at one level throws at once, and no wider level is tried.
    for (SceneObject* around = &from; around; around = around->Parent().Get()) {
        std::vector<SceneObject*> near = named;
        std::erase_if(near, [&](const SceneObject* object) { return !object->IsWithin(*around); });
        if (SceneObject* found = LeadingOn(near, rest, path)) {
            return *found;
        }
    }
    // The last try drops the condition of a common ancestor, for declared objects outside the tree
    // of `from`.
    if (SceneObject* found = LeadingOn(named, rest, path)) {
        return *found;
    }
    // Says where the rest of the path fails.
    return FindBelow(*named.front(), rest);
}

SceneObject& NameScope::FindBelow(SceneObject& from, std::string_view path) {
    const std::vector<std::string_view> steps = SplitAtAny(path, "/");
    std::vector<SceneObject*> reached;
    Follow(from, steps, reached);
    const std::string_view named = path.starts_with('/') ? path.substr(1) : path;
    SceneObject* const found = OnlyOne(reached, named);
    if (!found) {
        throw KeyNotFoundException("there is no '{0}' in {1}", named, from.Path());
    }
    return *found;
}

Value NameScope::Find(SceneObject& from, std::string_view reference, Type wanted) const {
    // In "Icon:Image" the class after the colon replaces `wanted`. Without a colon, substr with
    // npos takes the whole reference as the path.
    const std::size_t colon = reference.find(':');
    SceneObject& object = FindObject(from, reference.substr(0, colon));
    return PartOf(object, colon == std::string_view::npos ? wanted : FindClass(reference.substr(colon + 1)));
}

Value NameScope::PartOf(SceneObject& object, Type wanted) {
    // Asks whether SceneObject is a `wanted`, not the reverse, so a base type of SceneObject is
    // also answered with the object itself.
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
    // The transform's class is answered here without asking the registry. Callers get a valid type
    // or an exception, so they need no check of their own.
    const Type type = name == "Transform" ? TypeOf<Transform>() : TypeRegistry::Find(name);
    if (!type) {
        throw KeyNotFoundException("no class '{0}' is registered", name);
    }
    return type;
}

} // namespace Orvane::Markup
