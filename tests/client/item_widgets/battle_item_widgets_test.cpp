/*
 * Shows two battle widgets on a test canvas, the active pocket slot and the animated durability
 * bar, and drives them through their state, through taps and keys, and through stepped time. The
 * tests write a widget's current state and then step frames before they look at what is shown. The
 * slot's test takes its input state from the store and hands it to the widget; the bar's test
 * compares the fill of two bars, of which one trails behind the other after a loss.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/module.h"
#include "client/class_progress/module.h"
#include "client/dialogs/module.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/item_widgets/durability_bar.h"
#include "client/item_widgets/module.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_input_state.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/progress/progress_bars.h"

namespace Orvane::Client::ItemWidgets {
namespace {

struct BattleItemWidgets : Testing::UITest {
    BattleItemWidgets() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        TypeRegistry::AddModule("orvane.client.dialogs", &Dialogs::RegisterDialogTypes);
        TypeRegistry::AddModule("orvane.client.class_progress", &ClassProgress::RegisterClassProgressTypes);
        TypeRegistry::AddModule("orvane.client.item_widgets", &RegisterItemWidgetTypes);
        // Both the snapshots and the attack event in the slot's test work on this state, so it has
        // to be in the store before a test begins.
        store->Dispatch(InitializeState(MakeRef<Model::BattlePlayerInputState>()));
    }

    int swaps = 0;
};

TEST_F(BattleItemWidgets, ThePocketSlotSwapsUnlessTheAttackIsHeld) {
    const auto slot = ShowWidget<ActivePocketSlotUIComponent>(
        R"(<Use from="ui/item_widgets/active_pocket_slot" UICanvas.order="1" anchor="Center"/>)");
    // A tap and the Q key both end in this one callback, so a single counter covers them: 1 after
    // the tap, 2 after the key.
    slot->InitState().OnPointerDown = [this](Handle<Dialogs::TextPopupSource>) { ++swaps; };
    slot->UpdateCurrentState()->BattlePlayerInputState = store->GetSnapshot<Model::BattlePlayerInputState>();
    StepFrame();
    EXPECT_TRUE(IsShown("Empty"));
    Testing::Player::Tap(*slot);
    EXPECT_EQ(swaps, 1);
    Testing::Player::HitKey(Input::Key::Q);
    EXPECT_EQ(swaps, 2);

    store->Dispatch(Model::AttackPressChangedEvent{.IsPressed = true});
    // The test passes the new snapshot to the widget itself; without this line the slot would
    // still hold the one from before the attack.
    slot->UpdateCurrentState()->BattlePlayerInputState = store->GetSnapshot<Model::BattlePlayerInputState>();
    StepFrame();
    EXPECT_TRUE(IsShown("Blocked"));
    Testing::Player::HitKey(Input::Key::Q);
    EXPECT_EQ(swaps, 2);
}

struct DurabilityBar : BattleItemWidgets {
    DurabilityBar() {
        bar = ShowWidget<AnimatedDurabilityBarUIComponent>(R"(
            <AnimatedDurabilityBarUIComponent size="300 24" mainFillBarComponent="Main" decreaseFillBarComponent="Trail"
                                              lowValueVfxRoot="Low" maxLowValue="0.25">
              <ImageFillProgressBarUIComponent name="Trail" anchor="Stretch" fill="TrailFill"><Image name="TrailFill"/></ImageFillProgressBarUIComponent>
              <ImageFillProgressBarUIComponent name="Main" anchor="Stretch" fill="MainFill"><Image name="MainFill"/></ImageFillProgressBarUIComponent>
              <Object name="Low"/>
            </AnimatedDurabilityBarUIComponent>)");
    }

    // The maximum is fixed at 100, so a value reads as a percentage and the markup's maxLowValue
    // of 0.25 lies at 25.
    void Set(float value, std::string_view item = "iron_sword", bool isAnimated = true) {
        const auto edit = bar->UpdateCurrentState();
        edit->IsAnimated = isAnimated;
        edit->Item = {.Id = Core::IdOf<Core::ItemId>(item), .Count = 1};
        edit->CurrentValue = value;
        edit->MaxValue = 100;
    }
    // Turns the name of a bar into that of its image, "Main" into "MainFill", and scales the fill
    // back to the numbers of Set(): 0.8 reads as 80.
    float Shown(std::string_view name) const {
        return Get<Canvas::Image>(std::string(name) + "Fill").FillAmount() * 100;
    }

    Handle<AnimatedDurabilityBarUIComponent> bar;
};

TEST_F(DurabilityBar, ALossStaysInViewForAMomentAndANewItemJumps) {
    Set(80);
    StepFrame();
    EXPECT_FLOAT_EQ(Shown("Main"), 80);
    EXPECT_FLOAT_EQ(Shown("Trail"), 80);

    // On a loss the main bar drops by the first check at 0.2 seconds, while the trail still stands
    // at 80. By 0.9 seconds in all it has come down to 50.
    Set(50);
    StepSeconds(0.2);
    EXPECT_FLOAT_EQ(Shown("Main"), 50);
    EXPECT_FLOAT_EQ(Shown("Trail"), 80);
    StepSeconds(0.7);
    EXPECT_FLOAT_EQ(Shown("Trail"), 50);

    // A gain leaves no trail: both bars are at 90 after 0.15 seconds, sooner than the trail even
    // began to move after the loss.
    Set(90);
    StepSeconds(0.15);
    EXPECT_FLOAT_EQ(Shown("Main"), 90);
    EXPECT_FLOAT_EQ(Shown("Trail"), 90);

    // From 90 to 20 would be a loss for the same item and leave the trail behind. The other item
    // id makes both bars jump within a frame.
    Set(20, "hunting_bow");
    StepFrame();
    EXPECT_FLOAT_EQ(Shown("Main"), 20);
    EXPECT_FLOAT_EQ(Shown("Trail"), 20);
    EXPECT_TRUE(IsShown("Low"));
    // 20 is under the limit of 25 and shows the low mark; 26 is just over it and hides the mark
    // again.
    Set(26, "hunting_bow");
    StepFrame();
    EXPECT_FALSE(IsShown("Low"));
}

} // namespace
} // namespace Orvane::Client::ItemWidgets
