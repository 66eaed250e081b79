#pragma once

#include <unordered_map>

#include "core/container/data_entry.h"
#include "core/container/di_object.h"

namespace Orvane::inline Tessark {

// One injected field of a class.
class FieldSetter {
public:
    FieldSetter(const Field& field, const InjectionPoint& point);

    void Set(Object& instance, DefinedValue value) const { Slot(instance) = std::move(value); }
    const DefinedValue& Get(const Object& instance) const { return Slot(instance); }
    void Clean(Object& instance) const { Set(instance, {}); }
    // Throws MultiDefinitionNotAllowedException when the entry holds more values than the field admits.
    void Inject(Object& instance, const DataEntry& entry) const;

    Type DataType;
    BehaviorType Behavior;
    bool IsCollection;
    bool MultiDefinitionAllowed;

private:
    DefinedValue& Slot(const Object& instance) const;

    std::size_t offset;
};

// The injection plan of one class, built once from its field and handler lists.
class DataInjector {
public:
    explicit DataInjector(Type instanceType);

    // Every type that the class mentions: those of fields, then of defined-handlers, then of undefined-handlers.
    std::span<const Type> GetDataTypes() const { return types; }
    // The first field of each type, from the most derived class up. It alone decides whether the type is required.
    std::span<const FieldSetter> GetInjectedTypes() const { return firstSetters; }
    std::span<const FieldSetter> GetSetters(Type type) const { return UsesOf(type).Setters; }

    void Inject(Object& instance, const DataEntry& entry) const;
    void Clean(Object& instance) const;
    void Clean(Object& instance, Type type) const;
    bool IsInjectedTypesMatchRequirements(const Object& instance) const;

    static void ExecuteInit(IDIObject& instance);
    // Run the handlers whose parameter is `type`.
    void ExecuteDefined(IDIObject& instance, SentValue value, Type type) const;
    void ExecuteUndefined(IDIObject& instance, SentValue value, Type type) const;

private:
    struct Uses {
        std::vector<FieldSetter> Setters;
        std::vector<const Method*> DefinedHandlers;
        std::vector<const Method*> UndefinedHandlers;
    };

    void CollectFields();
    void CollectHandlers();
    Uses& Mention(Type type);
    const Uses& UsesOf(Type type) const;
    void Execute(std::span<const Method* const> handlers, IDIObject& instance, SentValue value, Type type) const;

    Type instanceType;
    std::vector<Type> types;
    std::vector<FieldSetter> firstSetters;
    std::unordered_map<Type, Uses> uses;
};

// The plans of all classes. A class that was only described, as adding it to a scene object by its C++ type does, gets
// its plan on first use; Register builds plans ahead, so that a badly declared class fails at start-up.
class DataInjectorRegistry {
public:
    static void Register(std::span<const Type> classes);
    static bool IsInitialized();

    static const DataInjector& GetInjector(Type instanceType);
    static const DataInjector& GetInjector(const Object& instance) { return GetInjector(ClassOf(instance)); }

    // The types that a value is filed under: its class and its interfaces, never a base class.
    static std::span<const Type> GetTypeAndInterfaces(const Value& value) {
        return value.GetType().SelfAndInterfaces();
    }
};

} // namespace Orvane::inline Tessark
