#pragma once

#include <span>
#include <vector>

#include "platform/base/process_state.h"

namespace Orvane::Render {

// The components of one class that are switched on, oldest first. The class adds and removes itself in its hooks.
template <class T>
class SwitchedOn {
public:
    static std::span<T* const> All() { return Items(); }
    // Null when there is none.
    static T* Newest() { return Items().empty() ? nullptr : Items().back(); }

    static void Add(T& component) { Items().push_back(&component); }
    static void Remove(T& component) { std::erase(Items(), &component); }

private:
    static std::vector<T*>& Items() { return ProcessState::Get<SwitchedOn>().items; }

    std::vector<T*> items;
};

} // namespace Orvane::Render
