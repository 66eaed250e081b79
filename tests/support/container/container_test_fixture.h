#pragma once

#include "core/container/activator.h"
#include "core/container/instance_factory.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "support/configuration/registries.h"
#include "support/scene/scene_test_fixture.h"

namespace Orvane::Testing {

// A static group with a store bound to it, as the client has after its first start-up step.
class ContainerTest : public SceneTest {
public:
    // A component on a new object in the static group.
    template <class T, class... Args>
    Handle<T> Add(Args&&... args) {
        return Spawn<T>(group, std::forward<Args>(args)...);
    }

    // Makes a T from its constructor arguments and defines it.
    template <class T, class... Args>
    Ref<T> DefineNew(Args&&... args) {
        Ref<T> value = MakeRef<T>(std::forward<Args>(args)...);
        group->Define(value);
        return value;
    }

    // Builds a service from the arguments and from what is defined, and defines it. Throws when an input is missing.
    template <class T, class... Args>
    Ref<T> Build(const Args&... args) {
        Ref<T> service = CreateInstance<T>(*group, args...);
        group->Define(service);
        return service;
    }

    // Adds entries to the registry of this class in the static group, which is defined there on first use:
    // Configure<StatRegistry>(R"({"1": {}, "strength": {}})").
    template <class Registry>
    Registry& Configure(std::string_view json = "{}") {
        Ref<Registry> registry = group->Cast<Registry>();
        if (!registry) {
            registry = DefineNew<Registry>();
            OnRegistryDefined(registry);
        }
        AddEntries(*registry, json);
        return *registry;
    }

    // Runs an installer, then frames until all that it registered is built. Throws what the build fails with.
    void Install(const std::function<void(DependencyTree&)>& install);

    Handle<StaticGroup> group;
    Ref<Store> store;

protected:
    ContainerTest();

    // Told of each registry that Configure defines.
    virtual void OnRegistryDefined(const Ref<Configuration::IConfigRegistry>& /*registry*/) {}
};

} // namespace Orvane::Testing
