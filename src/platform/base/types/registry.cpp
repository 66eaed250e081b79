/*
 * Holds the process-wide tables of modules and registered types and answers lookups by name, GUID
 * and base class. AddModule creates a Module and runs its registration function, whose Add calls
 * fill the shared tables; the lookups then only read them. All of it hangs off one Registrations
 * object in ProcessState, and nothing here locks it.
 */
#include "platform/base/types/registry.h"

#include <algorithm>
#include <deque>
#include <unordered_map>

#include "platform/base/exception.h"
#include "platform/base/guid.h"
#include "platform/base/process_state.h"

namespace Orvane {
namespace {

struct Registrations {
    // A deque, because ModuleList keeps pointers to its elements: emplace_back on a deque leaves
    // them in place, while a vector would move them.
    std::deque<Module> Modules;
    std::vector<const Module*> ModuleList;
    std::vector<RegisterFunction> Functions;
    // Grouped by the name without scopes. The keys are views, so the characters of a type's name
    // must outlive the map.
    std::unordered_map<std::string_view, std::vector<Type>> ByName;
    std::unordered_map<Guid, Type> ByGuid;
    std::unordered_map<Type, Guid> Guids;
};

Registrations& Registered() {
    return ProcessState::Get<Registrations>();
}

// The search stops at '<' so that scopes inside template arguments do not count: "A::List<B::C>"
// gives "List<B::C>", not "C>".
std::string_view WithoutScopes(std::string_view name) {
    const auto lastScope = name.substr(0, name.find('<')).rfind("::");
    return lastScope == std::string_view::npos ? name : name.substr(lastScope + 2);
}

bool AnswersTo(Type type, std::string_view name) {
    const std::string_view fullName = type.FullName();
    if (name == type.Name() || name == fullName) {
        return true;
    }
    // What precedes the match must end a scope: "HUD::Marker" finds "Orvane::HUD::Marker", but
    // "UD::Marker" does not, as "Orvane::H" is left over.
    return fullName.ends_with(name) && fullName.substr(0, fullName.size() - name.size()).ends_with("::");
}

} // namespace

void Module::Add(Type type, std::string_view guid) {
    Registrations& registered = Registered();
    if (!guid.empty()) {
        const auto [holder, isNew] = registered.ByGuid.emplace(Guid::Parse(guid), type);
        // emplace leaves an existing entry alone, so the same pair may be added again, while a
        // second type under that GUID throws before the name tables change.
        if (!isNew && holder->second != type) {
            throw ArgumentException("{0} and {1} have the same GUID {2}", holder->second, type, guid);
        }
        registered.Guids[type] = holder->first;
    }
    std::vector<Type>& namesakes = registered.ByName[type.Name()];
    // The check spans all modules, so a type is listed only by the first module that adds it.
    if (std::ranges::find(namesakes, type) == namesakes.end()) {
        namesakes.push_back(type);
        types.push_back(type);
    }
}

void Module::AddAll(std::initializer_list<Type> added) {
    for (const Type type : added) {
        Add(type);
    }
}

void TypeRegistry::AddModule(std::string_view name, RegisterFunction registerTypes) {
    Registrations& registered = Registered();
    if (std::ranges::find(registered.Modules, name, &Module::Name) != registered.Modules.end() ||
        std::ranges::find(registered.Functions, registerTypes) != registered.Functions.end()) {
        return;
    }
    // Recorded before the function runs, so a nested call with the same function returns early.
    registered.Functions.push_back(registerTypes);
    Module& module = registered.Modules.emplace_back(std::string(name));
    registered.ModuleList.push_back(&module);
    registerTypes(module);
}

std::span<const Module* const> TypeRegistry::Modules() {
    return Registered().ModuleList;
}

Type TypeRegistry::Find(std::string_view name) {
    const auto namesakes = Registered().ByName.find(WithoutScopes(name));
    if (namesakes == Registered().ByName.end()) {
        return {};
    }
    Type found;
    for (const Type type : namesakes->second) {
        if (!AnswersTo(type, name)) {
            continue;
        }
        // A type stands once among its namesakes, so a second match is a different type.
        if (found) {
            throw InvalidOperationException("Type name '{0}' is ambiguous: {1} or {2}", name, found, type);
        }
        found = type;
    }
    return found;
}

Type TypeRegistry::Find(const Guid& guid) {
    const auto found = Registered().ByGuid.find(guid);
    return found == Registered().ByGuid.end() ? Type() : found->second;
}

const Guid* TypeRegistry::GuidOf(Type type) {
    const auto found = Registered().Guids.find(type);
    // Points into the map, whose elements stay in place when it grows.
    return found == Registered().Guids.end() ? nullptr : &found->second;
}

std::vector<Type> TypeRegistry::Implementations(Type base) {
    return Implementations(base, Modules());
}

std::vector<Type> TypeRegistry::Implementations(Type base, std::span<const Module* const> modules) {
    std::vector<Type> found;
    for (const Module* module : modules) {
        for (const Type type : module->Types()) {
            if (type.Is(base) && !type.IsAbstract() && !type.IsInterface()) {
                found.push_back(type);
            }
        }
    }
    return found;
}

} // namespace Orvane
