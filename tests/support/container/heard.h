#pragma once

#include <vector>

#include "core/container/object_component.h"

namespace Orvane::Testing {

// Keeps the events of one class that reach its group.
template <class T>
class Heard final : public ObjectComponent {
public:
    std::vector<T> Events;

private:
    void OnEvent(const T& event) { Events.push_back(event); }

    ORVANE_HANDLERS(OnEvent)
};

} // namespace Orvane::Testing
