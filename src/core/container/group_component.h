#pragma once

#include <memory>

#include "core/container/data.h"
#include "core/container/engine_component.h"
#include "platform/base/types/type_of.h"

namespace Orvane::inline Tessark {

class DataEntry;
struct GroupDataInjector;

// A type and how many times it is needed.
struct NumberedKey {
    Type Key;
    int Count = 0;
};

// A counted object or a box in any of its forms: reference, pointer, Ref, Handle, Value or injected field.
template <class T>
concept SharedValue =
    Counted<T> || std::is_convertible_v<const T&, Value> || requires(const T& value) { value.AsValue(); };

// One scope of the container. It keeps the values defined in it, each under its class and its interfaces, injects them
// into the DI objects of its subtree and runs their handlers. Everything is synchronous and re-entrant.
class GroupComponent : public EngineComponent {
public:
    GroupComponent();
    ~GroupComponent() override;

    // Sets the fields, updates who is on, then runs the defined-handlers. A plain value is copied; an Event is only
    // sent.
    template <class T>
    void Define(const T& value) {
        if constexpr (std::derived_from<T, Event>) {
            Send(value);
        } else {
            DefineValue(Value::Of(value));
        }
    }

    // Empties the fields, runs the undefined-handlers, then updates who is on.
    template <class T>
    void Undefine(const T& value) {
        static_assert(SharedValue<T> || std::is_empty_v<T> || std::derived_from<T, Event> ||
                          Describing::IsComparable<T>(),
                      "a plain value is found again by its operator==");
        UndefineValue(Value::Of(value));
    }

    // Runs the defined-handlers and stores nothing.
    template <class T>
    void Send(const T& value) {
        if constexpr (SharedValue<T>) {
            SendShared(Value::Of(value));
        } else {
            SendValue({TypeId<T>(), &value});
        }
    }
    void SendValue(SentValue value);

    // The value of this group or the nearest one above; empty when there is none.
    template <class T>
    Ref<T> Cast() const {
        return Cast(TypeId<T>()).template AsRef<T>();
    }
    Value Cast(Type type) const;
    // The entry that Cast takes its value from, or null.
    const DataEntry* FindEntry(Type type) const;
    // Whether the value is defined in this group itself.
    bool IsDefinedHere(const Value& value) const;
    std::vector<const DataEntry*> GetDefinedValues() const;

    // Fills the fields with what is defined already; no handler runs for that.
    void Attach(IDIObject& object);
    template <class T>
    void Attach(const Ref<T>& object) {
        TypeOf<T>();
        Attach(*object);
    }
    void Detach(IDIObject& object);

    // Whether its parent is the static group rather than the nearest group above it in the scene.
    virtual bool AttachToStaticGroup() const { return false; }
    void AttachToCurrentGroup() override;
    void DetachFromCurrentGroup() override;
    void ResolveParentGroup();
    void AttachTo(GroupComponent& parent);
    void AttachGroup(GroupComponent& child);
    void DetachGroup(GroupComponent& child);

    // What its subtree needs, then what its own DI objects do. A type may be in both parts.
    std::vector<NumberedKey> GetRequiredTypes() const;

    int GetId() const { return id; }
    void SetId(int newId) { id = newId; }
    int GetBlueprintId() const { return blueprintId; }
    void SetBlueprintId(int newId) { blueprintId = newId; }

    bool PreserveId = false;

protected:
    // A group is defined in itself while it is switched on. An override must call these.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void DefineValue(const Value& value);
    void UndefineValue(const Value& value);
    void SendShared(const Value& value);

    // Visits the DI objects that mention the type: the group's own, then those of its children, depth first.
    void ForEachInSubtree(Type type, const auto& action);
    void InjectDependencies(const DataEntry& entry);
    void UpdateActiveStatus(Type valueType);
    void InjectDependencies(const DataInjector& plan, IDIObject& object) const;
    void InjectAllDependencies();
    void CleanAllDependencies();
    void RegisterChild(GroupComponent& child, std::span<const NumberedKey> keys);
    void UnregisterChild(GroupComponent& child, std::span<const NumberedKey> keys);

    std::unique_ptr<GroupDataInjector> data;
    int id = 0;
    int blueprintId = 0;

    ORVANE_FIELDS(id, blueprintId, (PreserveId, "preserveId"))
};

} // namespace Orvane::inline Tessark
