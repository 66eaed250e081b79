/*
 * Holds the frame handlers as an immutable vector behind a shared pointer, which additions and
 * removals swap atomically for a changed copy.
 */
#include "client/common/frame_tick_controller.h"

#include <atomic>

namespace Orvane::Client::Common {

// The list is replaced whole, so that a frame walks the handlers it began with.
void FrameTickController::AddTick(const Handler& handler) {
    auto current = std::atomic_load(&handlers);
    while (true) {
        auto next = std::make_shared<Handlers>(*current);
        next->push_back(handler);
        // A failed exchange loads the newer list into current, so the next turn copies that one
        // and no other thread's change is lost.
        if (std::atomic_compare_exchange_weak(&handlers, &current, std::shared_ptr<const Handlers>(next))) {
            return;
        }
    }
}

void FrameTickController::RemoveTick(const Handler& handler) {
    auto current = std::atomic_load(&handlers);
    while (true) {
        auto next = std::make_shared<Handlers>(*current);
        // Handlers are compared by pointer, so this needs the shared_ptr given to AddTick, and it
        // drops duplicates too.
        std::erase(*next, handler);
        if (std::atomic_compare_exchange_weak(&handlers, &current, std::shared_ptr<const Handlers>(next))) {
            return;
        }
    }
}

void FrameTickController::OnFrame() {
    // This copy keeps a handler alive, and still called, if it is removed during the frame.
    const auto current = std::atomic_load(&handlers);
    for (const Handler& handler : *current) {
        (*handler)();
    }
}

} // namespace Orvane::Client::Common
