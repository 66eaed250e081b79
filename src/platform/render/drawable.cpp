#include "platform/render/drawable.h"

#include "platform/base/process_state.h"

namespace Orvane::Render {
namespace {

// Hiding leaves a gap, and the gaps are closed later: that keeps the order, and hiding a whole scene linear.
struct ShownList {
    std::vector<Drawable*> Items;
    int Gaps = 0;
};

ShownList& ListOf(DrawSpace space) {
    return ProcessState::Get<std::array<ShownList, 2>>()[static_cast<std::size_t>(space)];
}

} // namespace

std::span<Drawable* const> Drawable::Shown(DrawSpace space) {
    ShownList& list = ListOf(space);
    if (std::exchange(list.Gaps, 0) > 0) {
        std::erase(list.Items, nullptr);
        for (int index = 0; Drawable * drawable : list.Items) {
            drawable->slot = index++;
        }
    }
    return list.Items;
}

void Drawable::Show(DrawSpace space) {
    if (slot >= 0 && shownIn == space) {
        return;
    }
    Hide();
    ShownList& list = ListOf(space);
    if (list.Gaps > std::ssize(list.Items) / 2) {
        Shown(space);
    }
    shownIn = space;
    slot = static_cast<int>(list.Items.size());
    list.Items.push_back(this);
}

void Drawable::Hide() {
    if (slot < 0) {
        return;
    }
    ShownList& list = ListOf(shownIn);
    // A reset of the process state may have emptied the list already.
    if (slot < std::ssize(list.Items) && list.Items[slot] == this) {
        list.Items[slot] = nullptr;
        ++list.Gaps;
    }
    slot = -1;
}

} // namespace Orvane::Render
