#pragma once

#include "configuration/registry/config_registry.h"
#include "core/ids/id_of_name.h"
#include "platform/base/types/type_of.h"

// Registries and records from literal JSON, written as in content/configuration. A member that the record does not have
// is an error. Any name may stand for an id, and is the id that Core::IdOf gives. Nothing needs to be registered.
namespace Orvane::Testing {

Value ReadEntry(std::string_view json, Type type);
void AddEntries(Configuration::IConfigRegistry& registry, std::string_view json, Type entryType);

template <class T>
T ReadEntry(std::string_view json) {
    return *ReadEntry(json, TypeOf<T>()).template As<T>();
}

// Adds entries by id or name: R"({"7": {"StackSize": 20}, "iron_sword": {"Type": "Weapon"}})".
template <class Registry>
void AddEntries(Registry& registry, std::string_view json) {
    AddEntries(registry, json, TypeOf<typename Registry::Entry>());
}

template <class Registry>
Ref<Registry> MakeRegistry(std::string_view json = "{}") {
    Ref<Registry> registry = MakeRef<Registry>();
    AddEntries(*registry, json);
    return registry;
}

// A registry of this one entry: R"({"DayStartOffset": 3})".
template <class Registry>
Ref<Registry> MakeSingletonRegistry(std::string_view json = "{}") {
    Ref<Registry> registry = MakeRef<Registry>();
    registry->Add(Core::ConfigId(1), ReadEntry(json, TypeOf<typename Registry::Entry>()));
    return registry;
}

} // namespace Orvane::Testing
