#include "core/container/data_injector.h"

#include <algorithm>

#include "core/container/exceptions.h"
#include "platform/base/process_state.h"
#include "platform/base/types/type_of.h"

namespace Orvane::inline Tessark {
namespace {

struct RegistryState {
    bool IsInitialized = false;
};

void* WholeOf(const Object& instance) {
    return dynamic_cast<void*>(const_cast<Object*>(&instance));
}

bool IsPrimitive(Type type) {
    static const std::array Primitives{TypeId<bool>(),          TypeId<char>(),          TypeId<std::int8_t>(),
                                       TypeId<std::uint8_t>(),  TypeId<std::int16_t>(),  TypeId<std::uint16_t>(),
                                       TypeId<std::int32_t>(),  TypeId<std::uint32_t>(), TypeId<std::int64_t>(),
                                       TypeId<std::uint64_t>(), TypeId<float>(),         TypeId<double>()};
    return std::ranges::find(Primitives, type) != Primitives.end();
}

std::string JoinTexts(std::span<const DefinedValue> values) {
    std::string text;
    for (const DefinedValue& value : values) {
        text += (text.empty() ? "" : ";") + value.AsValue().ToString();
    }
    return text;
}

// The most derived class's fields first, each class's in declaration order.
std::vector<Field> DerivedFirst(std::span<const Field> basesFirst) {
    std::vector<Field> fields;
    auto position = fields.begin();
    for (std::size_t index = 0; index < basesFirst.size(); ++index) {
        if (index > 0 && basesFirst[index].Owner != basesFirst[index - 1].Owner) {
            position = fields.begin();
        }
        position = fields.insert(position, basesFirst[index]) + 1;
    }
    return fields;
}

} // namespace

FieldSetter::FieldSetter(const Field& field, const InjectionPoint& point)
    : DataType(point.DataType()),
      Behavior(point.Behavior),
      IsCollection(point.Pick == Pick::All),
      MultiDefinitionAllowed(point.Pick == Pick::Any),
      offset(field.Offset) {}

DefinedValue& FieldSetter::Slot(const Object& instance) const {
    void* field = static_cast<std::byte*>(WholeOf(instance)) + offset;
    return static_cast<InjectedField*>(field)->value;
}

void FieldSetter::Inject(Object& instance, const DataEntry& entry) const {
    if (IsCollection) {
        Set(instance, DefinedValue(entry.MakeCollection(), TypeId<DefinedValueList>()));
    } else if (entry.Values().size() > 1 && !MultiDefinitionAllowed) {
        throw MultiDefinitionNotAllowedException("Instance:{0}, Field:{1}, {2}", ClassOf(instance), DataType,
                                                 JoinTexts(entry.Values()));
    } else {
        Set(instance, entry.GetAnyValue());
    }
}

DataInjector::DataInjector(Type instanceType) : instanceType(instanceType) {
    CollectFields();
    CollectHandlers();
}

void DataInjector::CollectFields() {
    for (const Field& field : DerivedFirst(instanceType.Fields())) {
        const auto* point = field.Type.Attached<InjectionPoint>();
        if (!point) {
            continue;
        }
        const FieldSetter setter(field, *point);
        if (IsPrimitive(setter.DataType)) {
            throw Exception("Field registration {0}:{1} need class type", instanceType.Name(), field.Key);
        }
        std::vector<FieldSetter>& setters = Mention(setter.DataType).Setters;
        if (setters.empty()) {
            firstSetters.push_back(setter);
        }
        setters.push_back(setter);
    }
}

void DataInjector::CollectHandlers() {
    for (const Method& handler : instanceType.Handlers()) {
        if ((handler.Marks & Handling::OnDefined) || !(handler.Marks & Handling::OnUndefined)) {
            Mention(handler.Parameters.front()()).DefinedHandlers.push_back(&handler);
        }
    }
    for (const Method& handler : instanceType.Handlers()) {
        if (handler.Marks & Handling::OnUndefined) {
            Mention(handler.Parameters.front()()).UndefinedHandlers.push_back(&handler);
        }
    }
}

DataInjector::Uses& DataInjector::Mention(Type type) {
    if (!uses.contains(type)) {
        types.push_back(type);
    }
    return uses[type];
}

const DataInjector::Uses& DataInjector::UsesOf(Type type) const {
    static const Uses Unused;
    const auto found = uses.find(type);
    return found == uses.end() ? Unused : found->second;
}

void DataInjector::Inject(Object& instance, const DataEntry& entry) const {
    for (const FieldSetter& setter : GetSetters(entry.DataType())) {
        setter.Inject(instance, entry);
    }
}

void DataInjector::Clean(Object& instance) const {
    for (const Type type : types) {
        Clean(instance, type);
    }
}

void DataInjector::Clean(Object& instance, Type type) const {
    for (const FieldSetter& setter : GetSetters(type)) {
        setter.Clean(instance);
    }
}

bool DataInjector::IsInjectedTypesMatchRequirements(const Object& instance) const {
    return std::ranges::all_of(firstSetters, [&](const FieldSetter& setter) {
        return setter.Behavior == BehaviorType::Optional ||
               setter.Get(instance).IsSet() == (setter.Behavior == BehaviorType::Need);
    });
}

void DataInjector::ExecuteInit(IDIObject& instance) {
    try {
        instance.Init();
    } catch (...) {
        throw Exception("Can't execute Init for " + instance.ToString(), std::current_exception());
    }
}

void DataInjector::ExecuteDefined(IDIObject& instance, SentValue value, Type type) const {
    Execute(UsesOf(type).DefinedHandlers, instance, value, type);
}

void DataInjector::ExecuteUndefined(IDIObject& instance, SentValue value, Type type) const {
    Execute(UsesOf(type).UndefinedHandlers, instance, value, type);
}

void DataInjector::Execute(std::span<const Method* const> handlers, IDIObject& instance, SentValue value,
                           Type type) const {
    const bool runsAll = instance.RunsAllHandlers();
    const void* const arguments[]{value.Type.Upcast(value.Address, type)};
    for (const Method* handler : handlers) {
        if (instance.IsAlive() && (runsAll || (handler->Marks & Handling::HandleIfDisabled))) {
            handler->Invoke(instanceType, WholeOf(instance), arguments);
        }
    }
}

void DataInjectorRegistry::Register(std::span<const Type> classes) {
    ProcessState::Get<RegistryState>().IsInitialized = true;
    OrderedMap<Type, const DataInjector*> registered;
    for (const Type type : classes) {
        registered.Add(type, &GetInjector(type));
    }
}

bool DataInjectorRegistry::IsInitialized() {
    return ProcessState::Get<RegistryState>().IsInitialized;
}

const DataInjector& DataInjectorRegistry::GetInjector(Type instanceType) {
    if (const auto* plan = instanceType.Attached<DataInjector>()) {
        return *plan;
    }
    if (!instanceType.IsDescribed()) {
        throw Exception("Type not registred {0}", instanceType);
    }
    // Like the type it hangs on, a plan never changes and lasts as long as the process.
    const auto* plan = new DataInjector(instanceType);
    instanceType.Attach(*plan);
    return *plan;
}

} // namespace Orvane::inline Tessark
