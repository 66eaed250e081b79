#pragma once

#include "core/container/data_injector.h"
#include "core/container/multi_map.h"

namespace Orvane::inline Tessark {

// The working lists of one group. Handlers change the sets that are being walked, so every walk runs over a copy, and
// the copies of nested walks lie on top of each other in one vector that stops allocating once it is warm.
template <class T>
class WalkStack {
public:
    void ForEach(const auto& items, const auto& action) {
        const Frame frame{stack, stack.size()};
        for (const auto& item : items) {
            stack.push_back(item);
        }
        for (std::size_t index = frame.Start, end = stack.size(); index < end; ++index) {
            const T item = std::move(stack[index]);
            action(item);
        }
    }

private:
    struct Frame {
        std::vector<T>& Stack;
        std::size_t Start;
        ~Frame() { Stack.resize(Start); }
    };

    std::vector<T> stack;
};

// A DI object of a group, with the plan of its class.
struct GroupMember {
    Ref<IDIObject> Instance;
    const DataInjector* Plan = nullptr;

    bool operator==(const GroupMember&) const = default;
    std::size_t Hash() const { return std::hash<Ref<IDIObject>>()(Instance); }
};

struct ChildGroup {
    Handle<GroupComponent> Group;

    bool operator==(const ChildGroup& other) const { return Group == other.Group; }
    std::size_t Hash() const { return std::hash<Handle<GroupComponent>>()(Group); }
    std::string ToString() const { return Group ? Group.AsObject()->ToString() : "null"; }
};

// What one group holds: its values, its DI objects, its child groups, and who among them needs which type.
struct GroupDataInjector {
    // Destroyed members too: an activator whose scene is gone still gets its inputs, and is started.
    void ForEachMember(Type type, const auto& action) {
        if (const auto* mentioning = Type2Component.Find(type)) {
            ForEachOf(*mentioning, action);
        }
    }

    void ForEachOf(const OrderedSet<GroupMember>& members, const auto& action) {
        MemberWalks.ForEach(members, [&](const GroupMember& member) { action(*member.Plan, *member.Instance); });
    }

    DefinedTypeMap DefinedTypes;
    OrderedSet<GroupMember> Members;
    MultiMap<Type, GroupMember> Type2Component;
    OrderedSet<ChildGroup> ChildGroups;
    // For each type, the children below which it is needed, and how many times.
    NumberedMultiMap<Type, ChildGroup> Type2Group;

    WalkStack<GroupMember> MemberWalks;
    WalkStack<ChildGroup> ChildWalks;
};

} // namespace Orvane::inline Tessark
