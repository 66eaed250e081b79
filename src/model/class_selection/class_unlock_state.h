#pragma once

#include <vector>

#include "core/store/event_source.h"
#include "rules/goods_packs/config/grants.h"

namespace Orvane::Model {

// The newly opened classes that the unlock window announces, one page each, in order. It keeps its last list after
// the window closes; only those that open the window replace it.
struct ClassUnlockNotificationState final : IMutableState {
    std::vector<Rules::ClassUnlockParameters> UnlockedClasses;
};

struct ClassUnlockClassesChangedEvent : EventSource<ClassUnlockNotificationState> {
    std::vector<Rules::ClassUnlockParameters> Classes;

    void ApplyTo(ClassUnlockNotificationState& state) const { state.UnlockedClasses = Classes; }
};

} // namespace Orvane::Model
