/*
 * Times the inventory interface as a player with many items sees it: the opening of the screen,
 * and the frames of a drag across the slots. Carrier builds the groups, the player, the items and
 * the screen, and both benchmarks start from one. The clock is advanced by hand, and what is shown
 * is submitted to a draw list that ignores it, so the processor's work is measured without a
 * graphics card.
 */
#include <algorithm>
#include <chrono>
#include <vector>

#include <benchmark/benchmark.h>

#include "client/inventory/container_screens.h"
#include "core/container/dependency_tree.h"
#include "core/container/static_group.h"
#include "core/store/bindings.h"
#include "harness/figures.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/render/drawable.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/inventory/inventory_screen.h"
#include "support/ui_gallery/gallery.h"
#include "ui/core/ui_update_controller.h"
#include "ui/drag_and_drop/drag_and_drop_state.h"

namespace Orvane {
namespace {

using Benchmarks::ReportFigure;
using SteadyClock = std::chrono::steady_clock;

// Drops whatever the drawables submit, so that only the cost of their own Submit remains. They are
// given a default view.
struct IdleDrawList final : Render::DrawList {
    const Render::View& GetView() const override { return View; }
    void Add(const Render::DrawCall&) override {}
    void AddSpotShadow(const Vector3&, float) override {}

    Render::View View;
};

// The batching of what is shown, without a graphics card to draw it.
void SubmitDrawables() {
    IdleDrawList list;
    for (Render::Drawable* drawable : Render::Drawable::Shown(Render::DrawSpace::Screen)) {
        drawable->Submit(list);
    }
}

void RunFrame() {
    // The interface sees an even sixtieth of a second in each frame, however long the frame really
    // takes.
    Clock::Advance(1.0 / 60);
    FrameLoop::RunFrame();
    SubmitDrawables();
}

double MillisecondsSince(SteadyClock::time_point start) {
    return std::chrono::duration<double, std::milli>(SteadyClock::now() - start).count();
}

// A player who carries 300 items: full pockets and a full backpack, and the rest in kits of the storage.
struct Carrier {
    Carrier() {
        Clock::Drive();
        Testing::Gallery::Prepare();
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        Testing::AddInventoryScreenModules();
        group = &StaticGroup::CreateInstance();
        EventSourcingActivator::Install(*MakeRef<DependencyTree>(*group));
        group->Owner().AddComponent<UI::UIUpdateController>();
        player = std::make_unique<Testing::TestPlayer>(group->Cast<Store>());
        player->DefineIn(*group);
        Testing::DefineInventoryScreenNeeds(*group, *player);
        player->Put(Testing::InPreset(State::PresetSlot::Backpack), Testing::ItemOf("big_bag"));
        const char* kinds[] = {"sword", "axe", "great_sword", "helmet", "potion", "wood", "ore", "ring"};
        for (int slot = 0; slot < 30; ++slot) {
            // Every eighth slot, starting with slot 4, holds potions, which come in threes. The
            // other kinds come singly.
            player->Put(Testing::InPocket(slot), Testing::ItemOf(kinds[slot % 8], slot % 8 == 4 ? 3 : 1));
        }
        // 27 kits of ten items and the 30 pockets make up the 300. The start moves on by one kind
        // with each kit: kit 3 begins with a helmet and ends with (3 + 9) % 8 = 4, a potion.
        for (int kit = 0; kit < 27; ++kit) {
            State::ItemList items;
            for (int index = 0; index < 10; ++index) {
                items.push_back(Testing::ItemOf(kinds[(kit + index) % 8]));
            }
            player->AddKit(items);
        }
        screen = Testing::ShowInventory(*group);
        // These frames do the first work of the newly shown screen, so that it doesn't count
        // towards the opening or the drag.
        for (int frame = 0; frame < 3; ++frame) {
            RunFrame();
        }
    }
    // Clears the state of the whole process, so one carrier must be gone before the next is built,
    // as the scopes of both benchmarks ensure.
    ~Carrier() { ProcessState::Reset(); }

    StaticGroup* group = nullptr;
    std::unique_ptr<Testing::TestPlayer> player;
    Handle<SceneObject> screen;
};

// From the press of the bag to the first frame drawn with the inventory open.
void UIInventoryOpen(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        std::vector<double> openings;
        for (int run = 0; run < 10; ++run) {
            // Each run needs a new carrier, since a screen can be opened for the first time only
            // once. It is built before the clock starts and destroyed after the time is taken.
            const Carrier carrier;
            const auto start = SteadyClock::now();
            Client::ShowPresetScreen(*carrier.group->Cast<Store>());
            RunFrame();
            openings.push_back(MillisecondsSince(start));
        }
        ReportFigure("ui.inventory_open_ms", *std::ranges::min_element(openings));
    }
}

// The median frame while an item is dragged across the pockets and the backpack.
void UIInventoryDragFrame(benchmark::State& state) {
    for ([[maybe_unused]] auto iteration : state) {
        const Carrier carrier;
        Client::ShowPresetScreen(*carrier.group->Cast<Store>());
        RunFrame();
        SceneObject& groups = *carrier.screen->FindChild("View/Panel/Groups");
        SceneObject& first = *groups.Children()[0]->FindChild("Slots")->Children()[0];
        // The drag ends at the twentieth slot of the second group, so that group must have at
        // least twenty.
        SceneObject& last = *groups.Children()[1]->FindChild("Slots")->Children()[19];
        const Vector2 from = Testing::Player::Spot(first).Point;
        const Vector2 to = Testing::Player::Spot(last).Point;
        Testing::Player::Press(from);
        std::vector<double> frames;
        constexpr int Steps = 240;
        for (int step = 1; step <= Steps; ++step) {
            // The pointer crosses twice in 240 steps. Step 60 is halfway, step 119 is nearly at
            // the end, and step 120 jumps back to the start.
            const float share = static_cast<float>(step % 120) / 120;
            const auto start = SteadyClock::now();
            Testing::Player::Move(from + (to - from) * share);
            SubmitDrawables();
            frames.push_back(MillisecondsSince(start));
        }
        // Asked before the release, since letting go ends the drag.
        const bool wasDragging =
            static_cast<bool>(carrier.group->Cast<Store>()->Get<UI::DragAndDropState>()->DraggedComponent);
        Testing::Player::Release();
        if (!wasDragging) {
            // Without a drag, the frames would only show a moving pointer, so no figure is
            // reported for them.
            throw InvalidOperationException("The item was not dragged");
        }
        // Puts the value that sorting would place at index 120 there, without sorting the rest. Of
        // 240 frames, that is the upper of the two middle ones.
        std::ranges::nth_element(frames, frames.begin() + Steps / 2);
        ReportFigure("ui.inventory_drag_frame_ms", frames[Steps / 2]);
    }
}

// One iteration is enough, because the benchmark repeats the opening itself and reports the
// fastest.
BENCHMARK(UIInventoryOpen)->Iterations(1);
BENCHMARK(UIInventoryDragFrame)->Iterations(1);

} // namespace
} // namespace Orvane
