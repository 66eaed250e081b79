/*
 * Creates one instance of a class, looking for each input first among the given arguments and then
 * in the group. MissingInputs tells beforehand what is lacking and creates nothing. Build resolves
 * the constructor inputs, calls the constructor, fills the injected fields and then runs Init on a
 * service. It looks the values up again, so an input that has gone since the check ends in an
 * exception.
 */
#include "core/container/instance_factory.h"

#include "core/container/data_injector.h"
#include "core/container/exceptions.h"
#include "core/container/service.h"
#include "platform/base/log.h"
#include "platform/scene/scene_object.h"

namespace Orvane::inline Tessark {

// Without an attached Constructor a creatable type needs no inputs; for one that is not creatable
// this throws, and so does MissingInputs.
std::span<const TypeGetter> InstanceFactory::ConstructorInputs() const {
    if (const auto* constructor = type.Attached<Constructor>()) {
        return constructor->Inputs;
    }
    if (!type.CanCreate()) {
        throw DependencyTreeValidationException("{0} has to have at least 1 public constructor", type.Name());
    }
    return {};
}

// The fields of a plain DI object wait for the group that it will be attached to.
bool InstanceFactory::HasInjectedInputs() const {
    return type.Is(TypeId<Component>()) || !type.Is(TypeId<IDIObject>());
}

// An absent type that is both a constructor parameter and a Need field is listed twice.
std::vector<Type> InstanceFactory::MissingInputs() const {
    std::vector<Type> missing;
    for (const TypeGetter input : ConstructorInputs()) {
        if (!FindParameter(input())) {
            missing.push_back(input());
        }
    }
    if (HasInjectedInputs()) {
        for (const FieldSetter& field : DataInjectorRegistry::GetInjector(type).GetInjectedTypes()) {
            if (field.Behavior == BehaviorType::Need && !FindParameter(field.DataType)) {
                missing.push_back(field.DataType);
            }
        }
    }
    return missing;
}

Value InstanceFactory::FindParameter(Type input) const {
    for (const Value& argument : arguments) {
        if (argument.GetType().Is(input)) {
            return argument;
        }
    }
    return group.Cast(input);
}

Value InstanceFactory::RequireParameter(Type input) const {
    Value value = FindParameter(input);
    if (!value) {
        throw Exception("Couldn't find {0} when creating {1}", input, type);
    }
    return value;
}

Value InstanceFactory::Build() const {
    if (type.Is(TypeId<Component>())) {
        return group.Owner().AddComponent(type);
    }
    const Value instance = Create();
    if (HasInjectedInputs()) {
        FillFields(*instance.Owner());
    }
    if (auto* service = instance.As<Service>()) {
        service->Init();
    }
    return instance;
}

Value InstanceFactory::Create() const {
    const auto* constructor = type.Attached<Constructor>();
    if (!constructor && !type.CanCreate()) {
        throw Exception("Couldn't find constructor for type {0}", type);
    }
    const std::span<const TypeGetter> inputs = ConstructorInputs();
    std::vector<Value> values(inputs.size());
    // Resolved from last to first but stored in parameter order: with three inputs the index goes
    // 2, 1, 0, and if 0 and 2 are absent the exception names input 2.
    for (std::size_t index = inputs.size(); index-- > 0;) {
        values[index] = RequireParameter(inputs[index]());
    }
    try {
        return constructor ? constructor->Call(values.data()) : type.Create();
    } catch (...) {
        Log::CurrentException();
        throw;
    }
}

void InstanceFactory::FillFields(Object& instance) const {
    const DataInjector& plan = DataInjectorRegistry::GetInjector(type);
    for (const FieldSetter& first : plan.GetInjectedTypes()) {
        const Type input = first.DataType;
        // An absent value is an error only for Need; otherwise the fields below receive an empty
        // one.
        const Value value = first.Behavior == BehaviorType::Need ? RequireParameter(input) : FindParameter(input);
        for (const FieldSetter& field : plan.GetSetters(input)) {
            if (!field.IsCollection) {
                field.Set(instance, DefinedValue(value, input));
            } else if (const DataEntry* entry = group.FindEntry(input)) {
                // A collection is filled from the group's entry, not from the value found above,
                // so arguments do not appear in it.
                field.Inject(instance, *entry);
            }
        }
    }
}

} // namespace Orvane::inline Tessark
