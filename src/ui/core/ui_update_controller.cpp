#include "ui/core/ui_update_controller.h"

#include <algorithm>
#include <functional>

#include "platform/base/log.h"

namespace Orvane::UI {

void UIUpdateController::Wake(std::uint64_t turn, Action take) {
    if (isPassing && turn > passedTurn) {
        const auto place = std::ranges::upper_bound(due, turn, std::greater{}, &Waiting::Turn);
        due.insert(place, {turn, std::move(take)});
        return;
    }
    waiting.push_back({turn, std::move(take)});
}

// The two lists trade their room, so that a frame allocates nothing once they have grown.
void UIUpdateController::OnFrame() {
    std::swap(due, waiting);
    std::ranges::sort(due, std::greater{}, &Waiting::Turn);
    isPassing = true;
    passedTurn = 0;
    while (!due.empty()) {
        const Waiting next = std::move(due.back());
        due.pop_back();
        passedTurn = next.Turn;
        Log::Guarded([&] { next.Take(); });
    }
    isPassing = false;
}

} // namespace Orvane::UI
