/*
 * Finds the registered components that no blueprint or scene places, and checks such findings
 * against a written list of reasons. UnreachedComponents collects the placed classes from the
 * mounted catalog and subtracts them from the type registry. DescribeUnreached compares by key in
 * both directions, so the keys that NameOf builds must match the list exactly. It takes findings
 * of other kinds too, and then judges stale reasons for the kinds it is given.
 */
#include "content_build/unreached.h"

#include <algorithm>
#include <unordered_set>

#include <fmt/ranges.h>

#include "content_build/empty_registries.h"
#include "platform/base/exception.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/value.h"
#include "platform/content/catalog.h"
#include "platform/content/markup/documents.h"
#include "platform/scene/component.h"
#include "platform/scene/scene_object.h"

namespace Orvane::ContentBuild {
namespace {

// The kinds that a list may contain at all. The `kinds` of a call say which of them its findings
// cover.
constexpr std::string_view KnownKinds[] = {"component", "system", "screen"};
constexpr std::string_view ByChance = "by chance:";

// The class of every component of the tree.
void CollectClasses(const SceneObject& object, std::unordered_set<Type>& classes) {
    // Takes the object's own components, then goes down through its children, adding to the one
    // set that all roots share.
    for (const Ref<Component>& component : object.Components()) {
        classes.insert(ClassOf(*component));
    }
    for (const Ref<SceneObject>& child : object.Children()) {
        CollectClasses(*child, classes);
    }
}

// The files are read for their shape alone: what they place is known before their fields are set.
std::unordered_set<Type> PlacedClasses() {
    std::unordered_set<Type> placed;
    for (const std::string_view extension : {".blueprint", ".scene"}) {
        for (const AssetFile* file : Catalog::Get().Files(extension)) {
            // A file can have several roots, and a class in any of their trees counts as placed.
            for (const Ref<SceneObject>& root : Markup::ReadShape(*file).Roots) {
                CollectClasses(*root, placed);
            }
        }
    }
    return placed;
}

// "Battle::VFXPool": the name with its namespaces below Orvane, and none for a class of an unnamed namespace.
std::string NameOf(Type type) {
    // "Orvane::Battle::(anonymous namespace)::Pool" becomes "Battle::Pool". The loop takes out
    // further unnamed namespaces, should they be nested.
    std::string name = type.FullName();
    if (name.starts_with("Orvane::")) {
        name.erase(0, std::string_view("Orvane::").size());
    }
    constexpr std::string_view unnamed = "(anonymous namespace)::";
    for (std::size_t at = name.find(unnamed); at != std::string::npos; at = name.find(unnamed)) {
        name.erase(at, unnamed.size());
    }
    return name;
}

} // namespace

// Needs the modules registered and the assets mounted beforehand: with no content mounted, nothing
// would count as placed.
std::vector<Unreached> UnreachedComponents() {
    const std::unordered_set<Type> placed = PlacedClasses();
    std::vector<Unreached> unreached;
    for (const Module* module : TypeRegistry::Modules()) {
        // Asks for one module at a time, so that each type can be reported with the module it
        // comes from.
        for (const Type type : TypeRegistry::Implementations(TypeId<Component>(), std::span(&module, 1))) {
            // The exact class is compared, so a placed subclass does not make its registered base
            // count as reached.
            if (!placed.contains(type)) {
                unreached.push_back({"component/" + NameOf(type), module->Name()});
            }
        }
    }
    return unreached;
}

std::string DescribeUnreached(const std::vector<Unreached>& unreached, std::string_view reasons,
                              std::initializer_list<std::string_view> kinds) {
    const OrderedMap<std::string, std::string> because = ReadReasons(reasons);
    std::vector<std::string> faults;
    // "component/Battle::VFXPool" gives "component". A key without a slash is returned whole,
    // since find gives npos, and is then refused below unless it equals a kind.
    const auto kindOf = [](std::string_view key) { return key.substr(0, key.find('/')); };
    std::size_t explained = 0;
    for (const Unreached& entry : unreached) {
        if (because.Find(entry.Key)) {
            ++explained;
        } else {
            faults.push_back(fmt::format("{0} ({1}) is reached by nothing, and no reason why", entry.Key, entry.Where));
        }
    }
    for (const auto& [key, reason] : because) {
        const std::string_view kind = kindOf(key);
        // Checked before the filter by `kinds`, so a misspelt kind is reported by whichever caller
        // reads the list, instead of being left to another one.
        if (std::ranges::none_of(KnownKinds, [&](std::string_view known) { return kind == known; })) {
            faults.push_back(fmt::format("{0} is of no kind that is looked for: component/, system/ or screen/", key));
            continue;
        }
        // A reason of a kind outside this call cannot be judged, because `unreached` has no
        // findings of that kind; it would look stale.
        if (std::ranges::find(kinds, kind) == kinds.end()) {
            continue;
        }
        // What a road meets only where the crowd happens to push the player is reached in some runs and not in others.
        if (reason.starts_with(ByChance)) {
            // Such a reason still explains its entry in the loop above when a run did not reach
            // it, but it is not called stale when a run did.
            continue;
        }
        if (std::ranges::none_of(unreached, [&](const Unreached& entry) { return entry.Key == key; })) {
            faults.push_back(
                fmt::format("{0} has a reason, but is reached now or not known: take it off the list", key));
        }
    }
    if (!faults.empty()) {
        throw FormatException("What nothing reaches:\n  {0}", fmt::format("{0}", fmt::join(faults, "\n  ")));
    }
    // Gives a count alone; the reasons stay in the list. Nothing explained gives an empty text,
    // which the caller can print as it is.
    return explained == 0
               ? std::string()
               : fmt::format("{0} registered types are reached by nothing, each with its reason\n", explained);
}

} // namespace Orvane::ContentBuild
