/*
 * Keeps the listed canvases, and at the end of each frame fits the screen roots and then flushes
 * the layouts. The first use of the shared state hooks both pointer reading and this step into the
 * frame loop. A change counter decides when the kept screen roots are gathered again.
 */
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
    // Those of the listed that fit the screen, as they stood at RootsSeen.
    std::vector<Handle<UICanvas>> ScreenRoots;
    std::uint64_t RootsSeen = 0;
};

// Starts above RootsSeen, so the first FinishFrame gathers the roots.
std::uint64_t changes = 1;

void FinishFrame() {
    auto& canvases = ProcessState::Get<Canvases>();
    if (canvases.RootsSeen != changes) {
        canvases.ScreenRoots.clear();
        for (const Handle<UICanvas>& canvas : canvases.Listed) {
            if (canvas->IsScreenRoot()) {
                canvases.ScreenRoots.push_back(canvas);
            }
        }
        canvases.RootsSeen = changes;
    }
    for (std::size_t index = 0; index < canvases.ScreenRoots.size(); ++index) {
        canvases.ScreenRoots[index]->FitToScreen();
    }
    // Comes after the fitting, so that layouts are rebuilt from the sizes the canvases have in
    // this frame.
    Layout::Flush();
}

// Screen space outranks any other space, whatever the sorting order.
auto Rank(const Handle<UICanvas>& canvas) {
    return std::pair(canvas->Space() == Render::DrawSpace::Screen, canvas->SortingOrder());
}

} // namespace

std::uint64_t Changes() {
    return changes;
}

void NoteChange() {
    ++changes;
}

// Leaves the counter alone: ScreenRoots takes in the canvas only after a NoteChange.
void Add(UICanvas& canvas) {
    ProcessState::Get<Canvases>().Listed.emplace_back(&canvas);
}

void Remove(UICanvas& canvas) {
    std::erase(ProcessState::Get<Canvases>().Listed, &canvas);
}

std::span<const Handle<UICanvas>> FrontToBack() {
    auto& canvases = ProcessState::Get<Canvases>();
    const auto& listed = canvases.Listed;
    auto& sorted = canvases.Sorted;
    sorted.clear();
    for (const Handle<UICanvas>& canvas : listed) {
        // Ranks descend, and among equals the later one listed goes in front. Screen canvases A
        // with order 0, B with 5 and then D with 5 come out as D, B, A.
        sorted.insert(std::ranges::lower_bound(sorted, Rank(canvas), std::greater(), Rank), canvas);
    }
    return sorted;
}

} // namespace Orvane::Canvas::CanvasList
