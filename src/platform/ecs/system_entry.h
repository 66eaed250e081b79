#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

#include "platform/base/object.h"

namespace Orvane::Ecs {

class System;
enum class Sync;

// The groups that every world has. A system goes into SimulationGroup unless its entry says otherwise.
class InitializationGroup;
class SimulationGroup;
class FixedStepGroup;
class PresentationGroup;

// How to make a system, and where it runs. A system's name is its class name without namespaces. Groups and other
// systems are named by type, which needs a declaration only: a misspelt one does not compile. The forms that take a
// string are for names that no class has (a group of SystemRegistry::AddGroup, a system registered under a name of its
// own); the registry of a whole kind of world checks them at start-up (SystemRegistry::CheckPlacements).
class SystemEntry {
public:
    enum class Partition { First, Middle, Last };

    // The arguments are copied, and passed to the constructor for each world. A base class places its whole family
    // with `using DefaultGroup = Group;`, a declared group.
    template <class T, class... Arguments>
    static SystemEntry Of(Arguments... arguments) {
        SystemEntry entry(typeid(T*), [arguments...]() -> System* { return new T(arguments...); });
        if constexpr (requires { typename T::DefaultGroup; }) {
            entry.In<typename T::DefaultGroup>();
        } else {
            static_assert(
                !requires { T::DefaultGroup; }, "DefaultGroup names a group by type: using DefaultGroup = Group;");
        }
        return entry;
    }

    // For a class that is registered several times. A relation that names the class holds for all of them.
    SystemEntry& Named(std::string_view newName);

    SystemEntry& In(std::string_view groupName);
    template <class Group>
    SystemEntry& In() {
        return In(NameOf(typeid(Group*)));
    }

    // A group runs its first systems, then the unmarked ones, then its last ones.
    SystemEntry& First();
    SystemEntry& Last();

    // These hold between systems of the same group and partition; otherwise they say nothing.
    // Where no relation decides, the system that was registered earlier runs earlier.
    SystemEntry& Before(std::string_view other);
    SystemEntry& After(std::string_view other);
    SystemEntry& Before(Sync playback);
    SystemEntry& After(Sync playback);
    template <class Other>
    SystemEntry& Before() {
        return Before(NameOf(typeid(Other*)));
    }
    template <class Other>
    SystemEntry& After() {
        return After(NameOf(typeid(Other*)));
    }

    // The name of a system or group of class T, which may be only declared.
    template <class T>
    static std::string NameOf() {
        return NameOf(typeid(T*));
    }

    const std::string& Name() const { return name; }
    const std::string& GroupName() const { return group; }
    Partition Place() const { return partition; }
    const std::vector<std::string>& Successors() const { return successors; }
    const std::vector<std::string>& Predecessors() const { return predecessors; }
    // The class name without template arguments, shared by a family of systems.
    const std::string& FamilyName() const { return family; }
    Ref<System> Create() const;

private:
    SystemEntry(const std::type_info& pointerType, std::function<System*()> factory);

    static std::string NameOf(const std::type_info& pointerType);

    std::function<System*()> factory;
    std::string name;
    std::string family;
    std::string group;
    Partition partition = Partition::Middle;
    std::vector<std::string> successors;
    std::vector<std::string> predecessors;
};

} // namespace Orvane::Ecs
