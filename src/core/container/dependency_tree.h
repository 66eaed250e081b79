#pragma once

#include "core/container/constructor.h"
#include "core/container/group_component.h"

namespace Orvane::inline Tessark {

class DependencyTree;
class IDependencyActivator;

// One activator's share in an array that several may fill. The array is defined once all of them have closed theirs.
class ActivationAggregator {
public:
    struct Shared;

    ActivationAggregator(DependencyTree& tree, Ref<Shared> shared, const IDependencyActivator& source);
    ActivationAggregator(const ActivationAggregator&) = delete;
    ActivationAggregator& operator=(const ActivationAggregator&) = delete;
    ~ActivationAggregator() { Dispose(); }

    // Also registers the value by itself.
    void Add(const Value& value);
    void Dispose();

private:
    Ref<DependencyTree> tree;
    Ref<Shared> shared;
    const IDependencyActivator* source;
};

// What one build of a group has still to do. Nothing here runs in the order it was registered: a class is built when
// its inputs are among its arguments or can be found from the group.
class DependencyTree final : public virtual Object {
public:
    explicit DependencyTree(GroupComponent& targetGroup);
    ~DependencyTree() override;

    // Throws once the group was destroyed.
    GroupComponent& TargetGroup() const { return *targetGroup; }
    bool HasTargetGroup() const { return static_cast<bool>(targetGroup); }

    // An activator is started when it is ready; anything else is defined at once.
    template <int = 0, class T>
    void Register(const T& instance) {
        RegisterValue(Value::Of(instance));
    }

    // Builds a T later, then starts or defines it. An argument serves every input of its type, before the group does.
    template <class T, class... Arguments>
    void Register(const Arguments&... arguments) {
        RegisterType(ConstructibleType<T>(), {Value::Of(arguments)...});
    }
    void RegisterType(Type type, std::vector<Value> parameters = {});

    // Registers each type and, once all are built, a std::vector<Ref<Base>> of them in this order.
    template <class Base>
    void RegisterMultiple(std::vector<Type> instanceTypes) {
        RegisterMultiple(ArrayOf<Base>(), std::move(instanceTypes));
    }
    template <class Base, class... T>
    void RegisterMultiple() {
        RegisterMultiple<Base>({ConstructibleType<T>()...});
    }

    template <class Result>
    ActivationAggregator RegisterMultiple(const IDependencyActivator& source) {
        return RegisterMultiple(ArrayOf<Result>(), source);
    }

    // The passes of the builder.
    bool TryBuildInstances();
    const std::vector<Ref<IDependencyActivator>>& TryBuildActivators();
    // Throws DependencyTreeValidationException with a line for everything that is left.
    void AssertFullBuild() const;

private:
    friend struct ActivationAggregator::Shared;
    friend class ActivationAggregator;

    struct ArrayMaker {
        Type ElementType;
        Value (*Make)(std::span<const Value> elements);
    };

    struct CreateArguments;
    struct InstanceAggregator;

    template <class Element>
    static ArrayMaker ArrayOf() {
        return {TypeId<Element>(), [](std::span<const Value> elements) {
                    std::vector<Ref<Element>> array;
                    for (const Value& element : elements) {
                        array.emplace_back(static_cast<Element*>(element.Cast(TypeId<Element>())), element.Owner());
                    }
                    return Value::Of(std::move(array));
                }};
    }

    void RegisterValue(const Value& instance);
    void RegisterMultiple(ArrayMaker array, std::vector<Type> instanceTypes);
    ActivationAggregator RegisterMultiple(ArrayMaker array, const IDependencyActivator& source);

    bool BuildAvailable(std::vector<CreateArguments>& waiting, const std::function<void(const Value&)>& onBuilt);
    bool CloseInstanceAggregators();
    bool CloseActivationAggregators();

    Handle<GroupComponent> targetGroup;
    std::vector<CreateArguments> instancesToCreate;
    std::vector<CreateArguments> activatorsToCreate;
    std::vector<Ref<IDependencyActivator>> readyActivators;
    std::vector<Ref<IDependencyActivator>> pendingActivators;
    std::vector<InstanceAggregator> instanceAggregators;
    std::vector<Ref<ActivationAggregator::Shared>> activationAggregators;
};

} // namespace Orvane::inline Tessark
