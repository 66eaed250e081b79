#pragma once

#include <vector>

#include "platform/base/types/value.h"

namespace Orvane::inline Tessark {

// A defined value as one of the types it is filed under. It owns the value, unless that is a scene component: those
// belong to the scene, and read as dead once destroyed.
class DefinedValue {
public:
    DefinedValue() = default;
    DefinedValue(const Value& value, Type seenAs);

    // Whether there is a value, dead or alive.
    bool IsSet() const { return part != nullptr; }
    // Null when there is none or it is dead.
    Object* Owner() const { return owned ? owned.Get() : component.Get(); }
    void* Get() const { return Owner() ? part : nullptr; }
    Value AsValue() const { return Owner(); }

    bool Holds(const Value& value) const;

    template <class T>
    Ref<T> Lock() const {
        return Ref<T>(static_cast<T*>(Get()), Owner());
    }

private:
    Ref<Object> owned;
    Handle<Object> component;
    void* part = nullptr;
};

// The values of one type in one group, shared by every collection field that receives them.
struct DefinedValueList final : Object {
    std::vector<DefinedValue> Values;
};

// A value on its way to handlers. It refers to the sender's value.
struct SentValue {
    Orvane::Type Type;
    const void* Address = nullptr;
};

} // namespace Orvane::inline Tessark
