#include "platform/canvas/canvas_list.h"

#include <algorithm>

#include "platform/base/process_state.h"
#include "platform/canvas/layout.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/scene/frame_loop.h"

namespace Orvane::Canvas::CanvasList {
namespace {

void FinishFrame();

struct Canvases {
    Canvases() {
        FrameLoop::InsertSystemAfter(Phase::EarlyUpdate, "Pointers", &Pointers::Update);
        FrameLoop::Subscribe(Phase::Destruction, &FinishFrame);
    }

    std::vector<Handle<UICanvas>> Listed; // oldest first
    std::vector<Handle<UICanvas>> Sorted;
};

void FinishFrame() {
    const auto& listed = ProcessState::Get<Canvases>().Listed;
    for (std::size_t index = 0; index < listed.size(); ++index) {
        listed[index]->FitToScreen();
    }
    Layout::Flush();
}

auto Rank(const Handle<UICanvas>& canvas) {
    return std::pair(canvas->Space() == Render::DrawSpace::Screen, canvas->SortingOrder());
}

} // namespace

void Add(UICanvas& canvas) {
    ProcessState::Get<Canvases>().Listed.emplace_back(&canvas);
}

void Remove(UICanvas& canvas) {
    std::erase(ProcessState::Get<Canvases>().Listed, &canvas);
}

std::span<const Handle<UICanvas>> FrontToBack() {
    auto& [listed, sorted] = ProcessState::Get<Canvases>();
    sorted.clear();
    for (const Handle<UICanvas>& canvas : listed) {
        sorted.insert(std::ranges::lower_bound(sorted, Rank(canvas), std::greater(), Rank), canvas);
    }
    return sorted;
}

} // namespace Orvane::Canvas::CanvasList
