#pragma once

#include "platform/base/object.h"
#include "platform/base/process_state.h"

namespace Orvane::inline Tessark {

// The base of a shared value that is defined in a group.
class Data : public virtual Object {};

// A value of which the process has one, usually a marker: Define(SceneLoaded::Instance()).
template <class T>
class SingletonData : public Data {
public:
    static Ref<T> Instance() { return ProcessState::Get<Holder>().Value; }

private:
    struct Holder {
        Ref<T> Value = MakeRef<T>();
    };
};

// The base of a plain struct that goes to handlers and is never stored: Send(ItemSold{.Id = id}).
// It lives on the sender's stack, so sending allocates nothing and a nested send cannot overwrite it.
struct Event {};

// An event that is usually sent without fields. Every Instance() is a fresh one.
template <class T>
struct SingletonEvent : Event {
    static T Instance() { return T{}; }
};

} // namespace Orvane::inline Tessark
