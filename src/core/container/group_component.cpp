#include "core/container/group_component.h"

#include <algorithm>

#include "core/container/exceptions.h"
#include "core/container/group_data_injector.h"
#include "core/container/static_group.h"
#include "platform/scene/scene_object.h"

namespace Orvane::inline Tessark {
namespace {

std::vector<NumberedKey> KeysOf(const DataInjector& plan) {
    std::vector<NumberedKey> keys;
    keys.reserve(plan.GetDataTypes().size());
    for (const Type type : plan.GetDataTypes()) {
        keys.push_back({type, 1});
    }
    return keys;
}

// Every component would be an IDIObject, so nothing is filed under that.
bool IsFiled(Type type) {
    return type != TypeId<IDIObject>();
}

void RequireValue(const Value& value, const char* message) {
    if (!value) {
        throw MustNotBeNullException(message);
    }
}

void ForEachLivingGroup(WalkStack<ChildGroup>& walks, const auto& children, const auto& action) {
    walks.ForEach(children, [&](const ChildGroup& child) {
        if (const Ref<GroupComponent> group = child.Group.Lock()) {
            action(*group);
        }
    });
}

// The children of one row of the needs.
struct KeysOfRow {
    struct Iterator {
        OrderedMap<ChildGroup, int>::const_iterator Position;

        const ChildGroup& operator*() const { return Position->first; }
        void operator++() { ++Position; }
        bool operator==(const Iterator&) const = default;
    };

    Iterator begin() const { return {Row.begin()}; }
    Iterator end() const { return {Row.end()}; }

    const OrderedMap<ChildGroup, int>& Row;
};

} // namespace

GroupComponent::GroupComponent() : data(std::make_unique<GroupDataInjector>()) {}
GroupComponent::~GroupComponent() = default;

void GroupComponent::ForEachInSubtree(Type type, const auto& action) {
    data->ForEachMember(type, action);
    if (const auto* row = data->Type2Group.Find(type)) {
        ForEachLivingGroup(data->ChildWalks, KeysOfRow{*row},
                           [&](GroupComponent& child) { child.ForEachInSubtree(type, action); });
    }
}

void GroupComponent::DefineValue(const Value& value) {
    RequireValue(value, "Can't define null value");
    const Ref<GroupComponent> running = this;
    if (!value.GetType().Is(TypeId<Event>())) {
        for (const Type type : DataInjectorRegistry::GetTypeAndInterfaces(value)) {
            if (IsFiled(type)) {
                InjectDependencies(data->DefinedTypes.TryAdd(type, value));
            }
        }
        UpdateActiveStatus(value.GetType());
    }
    SendValue({value.GetType(), value.Address()});
}

void GroupComponent::UndefineValue(const Value& value) {
    RequireValue(value, "Can't undefine null value");
    if (value.GetType().Is(TypeId<Event>())) {
        throw MustNotBeNullException("Can't undefine Event");
    }
    const Ref<GroupComponent> running = this;
    for (const Type type : DataInjectorRegistry::GetTypeAndInterfaces(value)) {
        if (DataEntry* entry = data->DefinedTypes.TryGet(type)) {
            entry->Remove(value);
            InjectDependencies(*entry);
        }
    }
    for (const Type type : DataInjectorRegistry::GetTypeAndInterfaces(value)) {
        ForEachInSubtree(type, [&](const DataInjector& plan, IDIObject& object) {
            plan.ExecuteUndefined(object, {value.GetType(), value.Address()}, type);
        });
    }
    UpdateActiveStatus(value.GetType());
}

void GroupComponent::SendShared(const Value& value) {
    RequireValue(value, "Can't define null value");
    SendValue({value.GetType(), value.Address()});
}

void GroupComponent::SendValue(SentValue value) {
    const Ref<GroupComponent> running = this;
    for (const Type type : value.Type.SelfAndInterfaces()) {
        ForEachInSubtree(
            type, [&](const DataInjector& plan, IDIObject& object) { plan.ExecuteDefined(object, value, type); });
    }
}

void GroupComponent::InjectDependencies(const DataEntry& entry) {
    ForEachInSubtree(entry.DataType(),
                     [&](const DataInjector& plan, IDIObject& object) { plan.Inject(object, entry); });
}

void GroupComponent::UpdateActiveStatus(Type valueType) {
    for (const Type type : valueType.SelfAndInterfaces()) {
        ForEachInSubtree(type, [](const DataInjector&, IDIObject& object) { object.UpdateActiveStatus(); });
    }
}

const DataEntry* GroupComponent::FindEntry(Type type) const {
    for (const GroupComponent* group = this; group; group = group->ParentGroup()) {
        const DataEntry* entry = group->data->DefinedTypes.TryGet(type);
        if (entry && entry->GetAnyValue().Owner()) {
            return entry;
        }
    }
    return nullptr;
}

bool GroupComponent::IsDefinedHere(const Value& value) const {
    return std::ranges::any_of(DataInjectorRegistry::GetTypeAndInterfaces(value), [&](Type type) {
        const DataEntry* entry = data->DefinedTypes.TryGet(type);
        return entry &&
               std::ranges::any_of(entry->Values(), [&](const DefinedValue& each) { return each.Holds(value); });
    });
}

Value GroupComponent::Cast(Type type) const {
    const DataEntry* entry = FindEntry(type);
    return entry ? entry->GetAnyValue().AsValue() : Value();
}

std::vector<const DataEntry*> GroupComponent::GetDefinedValues() const {
    return data->DefinedTypes.GetDefinedValues();
}

// The needs are registered before the status is updated, because the object's Init may define a value further up that
// the object itself waits for, or destroy the object.
void GroupComponent::Attach(IDIObject& object) {
    if (object.IsAttachedToGroup()) {
        throw ParentGroupAlreadyDefinedException("{0} is attached to a group already", object.ToString());
    }
    const GroupMember member{&object, &DataInjectorRegistry::GetInjector(object)};
    object.SetParentGroup(this);
    data->Members.Add(member);
    for (const Type type : member.Plan->GetDataTypes()) {
        data->Type2Component.Add(type, member);
    }
    if (GroupComponent* parent = ParentGroup()) {
        parent->RegisterChild(*this, KeysOf(*member.Plan));
    }
    InjectDependencies(*member.Plan, object);
    object.UpdateActiveStatus();
}

void GroupComponent::Detach(IDIObject& object) {
    const GroupMember member{&object, &DataInjectorRegistry::GetInjector(object)};
    if (!data->Members.Remove(member)) {
        return;
    }
    for (const Type type : member.Plan->GetDataTypes()) {
        data->Type2Component.Remove(type, member);
        if (data->DefinedTypes.TryGet(type)) {
            member.Plan->Clean(object, type);
        }
    }
    if (GroupComponent* parent = ParentGroup()) {
        parent->UnregisterChild(*this, KeysOf(*member.Plan));
    }
    object.SetParentGroup(nullptr);
    object.UpdateActiveStatus();
}

// From the root down, so that the nearest entry decides, even an empty one.
void GroupComponent::InjectDependencies(const DataInjector& plan, IDIObject& object) const {
    if (const GroupComponent* parent = ParentGroup()) {
        parent->InjectDependencies(plan, object);
    }
    for (const FieldSetter& field : plan.GetInjectedTypes()) {
        if (const DataEntry* entry = data->DefinedTypes.TryGet(field.DataType)) {
            plan.Inject(object, *entry);
        }
    }
}

void GroupComponent::AttachToCurrentGroup() {
    if (IsAttachedToGroup() || IsDestroyed()) {
        return;
    }
    Handle<GroupComponent> parent;
    if (AttachToStaticGroup()) {
        parent = StaticGroup::Instance();
    } else if (const Handle<SceneObject> above = Owner().Parent()) {
        parent = above->GetComponentInParents<GroupComponent>(true);
    }
    if (parent) {
        AttachTo(*parent);
    }
}

void GroupComponent::DetachFromCurrentGroup() {
    if (GroupComponent* parent = ParentGroup()) {
        parent->DetachGroup(*this);
    }
}

void GroupComponent::ResolveParentGroup() {
    if (HandleAutomaticlly) {
        AttachToCurrentGroup();
    }
}

void GroupComponent::AttachTo(GroupComponent& parent) {
    parent.AttachToCurrentGroup();
    parent.AttachGroup(*this);
}

// A group that has a parent leaves it without being cleaned, so that its needs are never counted in two places.
void GroupComponent::AttachGroup(GroupComponent& child) {
    const std::vector<NumberedKey> needs = child.GetRequiredTypes();
    if (GroupComponent* previous = child.ParentGroup()) {
        previous->data->ChildGroups.Remove({&child});
        previous->UnregisterChild(child, needs);
    }
    child.SetParentGroup(this);
    data->ChildGroups.Add({&child});
    RegisterChild(child, needs);
    child.InjectAllDependencies();
}

// The child loses its parent first: what its objects do while they are cleaned no longer counts up here.
void GroupComponent::DetachGroup(GroupComponent& child) {
    if (child.ParentGroup() != this || !data->ChildGroups.Remove({&child})) {
        throw Exception("{0} not a child ", child.ToString());
    }
    UnregisterChild(child, child.GetRequiredTypes());
    child.SetParentGroup(nullptr);
    child.CleanAllDependencies();
}

std::vector<NumberedKey> GroupComponent::GetRequiredTypes() const {
    std::vector<NumberedKey> keys;
    for (const auto& [type, children] : data->Type2Group) {
        keys.push_back({type, 0});
        for (const auto& [child, count] : children) {
            keys.back().Count += count;
        }
    }
    for (const auto& [type, members] : data->Type2Component) {
        keys.push_back({type, members.Count()});
    }
    return keys;
}

void GroupComponent::RegisterChild(GroupComponent& child, std::span<const NumberedKey> keys) {
    for (const auto& [type, count] : keys) {
        data->Type2Group.Add(type, {&child}, count);
    }
    if (GroupComponent* parent = ParentGroup()) {
        parent->RegisterChild(*this, keys);
    }
}

void GroupComponent::UnregisterChild(GroupComponent& child, std::span<const NumberedKey> keys) {
    for (const auto& [type, count] : keys) {
        data->Type2Group.Remove(type, {&child}, count);
    }
    if (GroupComponent* parent = ParentGroup()) {
        parent->UnregisterChild(*this, keys);
    }
}

void GroupComponent::InjectAllDependencies() {
    const Ref<GroupComponent> running = this;
    data->ForEachOf(data->Members, [this](const DataInjector& plan, IDIObject& object) {
        InjectDependencies(plan, object);
        object.UpdateActiveStatus();
    });
    ForEachLivingGroup(data->ChildWalks, data->ChildGroups,
                       [](GroupComponent& child) { child.InjectAllDependencies(); });
}

void GroupComponent::CleanAllDependencies() {
    const Ref<GroupComponent> running = this;
    data->ForEachOf(data->Members, [](const DataInjector& plan, IDIObject& object) {
        plan.Clean(object);
        object.UpdateActiveStatus();
    });
    ForEachLivingGroup(data->ChildWalks, data->ChildGroups,
                       [](GroupComponent& child) { child.CleanAllDependencies(); });
}

void GroupComponent::OnEnabled() {
    Define(this);
}

void GroupComponent::OnDisabled() {
    Undefine(this);
}

} // namespace Orvane::inline Tessark
