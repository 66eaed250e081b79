#include "core/container/dependency_tree.h"

#include "core/container/activator.h"
#include "core/container/data_injector.h"
#include "core/container/exceptions.h"
#include "core/container/instance_factory.h"
#include "platform/base/collections/sort.h"

namespace Orvane::inline Tessark {
namespace {

std::string JoinNames(const std::vector<Type>& types) {
    std::string names;
    for (const Type type : types) {
        names += (names.empty() ? "" : ", ") + type.Name();
    }
    return names;
}

std::vector<Type> MissingFields(const Object& activator, const GroupComponent& group) {
    std::vector<Type> missing;
    if (ClassOf(activator).Is(TypeId<IDIObject>())) {
        for (const FieldSetter& field : DataInjectorRegistry::GetInjector(activator).GetInjectedTypes()) {
            if (field.Behavior == BehaviorType::Need && !group.Cast(field.DataType)) {
                missing.push_back(field.DataType);
            }
        }
    }
    return missing;
}

// Appends one line for each item, shortest first.
void AppendLines(std::vector<std::string>& report, const auto& items, const auto& describe) {
    std::vector<std::string> lines;
    for (const auto& item : items) {
        lines.push_back(describe(item));
    }
    StableSortBy(lines, [](const std::string& line) { return line.size(); });
    report.insert(report.end(), lines.begin(), lines.end());
}

template <class T>
T TakeAt(std::vector<T>& list, std::size_t index) {
    T taken = std::move(list[index]);
    list.erase(list.begin() + static_cast<std::ptrdiff_t>(index));
    return taken;
}

} // namespace

struct DependencyTree::CreateArguments {
    Orvane::Type Type;
    std::vector<Value> Parameters;
};

struct DependencyTree::InstanceAggregator {
    ArrayMaker Array;
    std::vector<Type> Types;
    std::vector<Value> Instances;

    bool TryCollect(const GroupComponent& group) {
        while (Instances.size() < Types.size()) {
            Value instance = group.Cast(Types[Instances.size()]);
            if (!instance) {
                return false;
            }
            Instances.push_back(std::move(instance));
        }
        return true;
    }
};

struct ActivationAggregator::Shared final : Object {
    DependencyTree::ArrayMaker Array;
    std::vector<const IDependencyActivator*> Sources;
    std::vector<Value> Values;
};

ActivationAggregator::ActivationAggregator(DependencyTree& tree, Ref<Shared> shared, const IDependencyActivator& source)
    : tree(&tree), shared(std::move(shared)), source(&source) {
    this->shared->Sources.push_back(&source);
}

void ActivationAggregator::Add(const Value& value) {
    shared->Values.push_back(value);
    tree->Register(value);
}

void ActivationAggregator::Dispose() {
    std::erase(shared->Sources, source);
}

DependencyTree::DependencyTree(GroupComponent& targetGroup) : targetGroup(&targetGroup) {}
DependencyTree::~DependencyTree() = default;

void DependencyTree::RegisterValue(const Value& instance) {
    const auto activator = instance.AsRef<IDependencyActivator>();
    if (!activator) {
        TargetGroup().Define(instance);
        return;
    }
    pendingActivators.push_back(activator);
    if (auto* object = instance.As<IDIObject>()) {
        TargetGroup().Attach(*object);
    }
}

void DependencyTree::RegisterType(Type type, std::vector<Value> parameters) {
    auto& waiting = type.Is(TypeId<IDependencyActivator>()) ? activatorsToCreate : instancesToCreate;
    waiting.push_back({type, std::move(parameters)});
}

void DependencyTree::RegisterMultiple(ArrayMaker array, std::vector<Type> instanceTypes) {
    for (const Type type : instanceTypes) {
        RegisterType(type);
    }
    instanceAggregators.push_back({array, std::move(instanceTypes)});
}

ActivationAggregator DependencyTree::RegisterMultiple(ArrayMaker array, const IDependencyActivator& source) {
    for (const auto& open : activationAggregators) {
        if (open->Array.ElementType == array.ElementType) {
            return {*this, open, source};
        }
    }
    activationAggregators.push_back(MakeRef<ActivationAggregator::Shared>());
    activationAggregators.back()->Array = array;
    return {*this, activationAggregators.back(), source};
}

// Backwards, so that what is registered meanwhile waits for the next pass.
bool DependencyTree::BuildAvailable(std::vector<CreateArguments>& waiting,
                                    const std::function<void(const Value&)>& onBuilt) {
    bool built = false;
    for (std::size_t index = waiting.size(); index-- > 0;) {
        if (InstanceFactory(TargetGroup(), waiting[index].Type, waiting[index].Parameters).CanBeBuilt()) {
            const CreateArguments entry = TakeAt(waiting, index);
            onBuilt(InstanceFactory(TargetGroup(), entry.Type, entry.Parameters).Build());
            built = true;
        }
    }
    return built;
}

bool DependencyTree::TryBuildInstances() {
    const bool built = BuildAvailable(instancesToCreate, [this](const Value& value) { TargetGroup().Define(value); });
    const bool closedInstances = CloseInstanceAggregators();
    const bool closedActivations = CloseActivationAggregators();
    return built || closedInstances || closedActivations;
}

bool DependencyTree::CloseInstanceAggregators() {
    bool closed = false;
    for (std::size_t index = instanceAggregators.size(); index-- > 0;) {
        if (instanceAggregators[index].TryCollect(TargetGroup())) {
            const InstanceAggregator complete = TakeAt(instanceAggregators, index);
            RegisterValue(complete.Array.Make(complete.Instances));
            closed = true;
        }
    }
    return closed;
}

bool DependencyTree::CloseActivationAggregators() {
    bool closed = false;
    for (std::size_t index = 0; index < activationAggregators.size();) {
        if (!activationAggregators[index]->Sources.empty()) {
            ++index;
            continue;
        }
        const auto complete = TakeAt(activationAggregators, index);
        RegisterValue(complete->Array.Make(complete->Values));
        closed = true;
    }
    return closed;
}

const std::vector<Ref<IDependencyActivator>>& DependencyTree::TryBuildActivators() {
    readyActivators.clear();
    for (std::size_t index = pendingActivators.size(); index-- > 0;) {
        const auto object = pendingActivators[index].As<IDIObject>();
        if (!object || object->Inited()) {
            readyActivators.push_back(TakeAt(pendingActivators, index));
        }
    }
    BuildAvailable(activatorsToCreate, [this](const Value& activator) {
        // A scene activator does not attach itself, and would otherwise start with empty fields.
        if (auto* object = activator.As<IDIObject>(); object && !object->IsAttachedToGroup()) {
            TargetGroup().Attach(*object);
        }
        readyActivators.push_back(activator.AsRef<IDependencyActivator>());
    });
    return readyActivators;
}

void DependencyTree::AssertFullBuild() const {
    const auto notBuilt = [this](const CreateArguments& entry) {
        const InstanceFactory factory(TargetGroup(), entry.Type, entry.Parameters);
        return fmt::format("Could not build {0}: missing {1}", entry.Type.Name(), JoinNames(factory.MissingInputs()));
    };
    std::vector<std::string> report;
    AppendLines(report, pendingActivators, [this](const Ref<IDependencyActivator>& activator) {
        return fmt::format("Could not activate {0}: missing {1}", ClassOf(*activator).Name(),
                           JoinNames(MissingFields(*activator, TargetGroup())));
    });
    AppendLines(report, instancesToCreate, notBuilt);
    AppendLines(report, activatorsToCreate, notBuilt);
    AppendLines(report, instanceAggregators, [](const InstanceAggregator& open) {
        return fmt::format("Could not aggregate instances of {0}", open.Array.ElementType);
    });
    AppendLines(report, activationAggregators, [](const Ref<ActivationAggregator::Shared>& open) {
        return fmt::format("Could not aggregate activation of {0}", open->Array.ElementType);
    });
    if (!report.empty()) {
        throw DependencyTreeValidationException(fmt::format("{0}", fmt::join(report, "\n")));
    }
}

} // namespace Orvane::inline Tessark
