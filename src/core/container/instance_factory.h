#pragma once

#include "core/container/constructor.h"
#include "core/container/group_component.h"

namespace Orvane::inline Tessark {

// Makes an instance of one class from given arguments and the values of a group.
class InstanceFactory {
public:
    InstanceFactory(GroupComponent& group, Type type, std::span<const Value> arguments = {})
        : group(group), type(type), arguments(arguments) {}

    // The types of its constructor parameters and Need fields for which there is no value yet.
    std::vector<Type> MissingInputs() const;
    bool CanBeBuilt() const { return MissingInputs().empty(); }

    // A scene component is added to the group's object, where injection gives it its inputs.
    Value Build() const;

private:
    std::span<const TypeGetter> ConstructorInputs() const;
    bool HasInjectedInputs() const;
    Value FindParameter(Type input) const;
    Value RequireParameter(Type input) const;
    Value Create() const;
    void FillFields(Object& instance) const;

    GroupComponent& group;
    Type type;
    std::span<const Value> arguments;
};

// Builds a T at once, as the tree would, without defining it.
template <class T, class... Arguments>
Ref<T> CreateInstance(GroupComponent& group, const Arguments&... arguments) {
    const std::vector<Value> values{Value::Of(arguments)...};
    return InstanceFactory(group, ConstructibleType<T>(), values).Build().template AsRef<T>();
}

} // namespace Orvane::inline Tessark
