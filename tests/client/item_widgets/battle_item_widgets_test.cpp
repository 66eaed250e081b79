#include <gtest/gtest.h>

#include "battle/render/hud/module.h"
#include "client/class_progress/module.h"
#include "client/dialogs/module.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/item_widgets/module.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/ui/ui_test_fixture.h"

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
        store->Dispatch(InitializeState(MakeRef<Model::BattlePlayerInputState>()));
    }

    int swaps = 0;
};

TEST_F(BattleItemWidgets, ThePocketSlotSwapsUnlessTheAttackIsHeld) {
    const auto slot = ShowWidget<ActivePocketSlotUIComponent>(
        R"(<Use from="ui/item_widgets/active_pocket_slot" UICanvas.order="1" anchor="Center"/>)");
    slot->InitState().OnPointerDown = [this](Handle<Dialogs::TextPopupSource>) { ++swaps; };
    slot->UpdateCurrentState()->BattlePlayerInputState = store->GetSnapshot<Model::BattlePlayerInputState>();
    StepFrame();
    EXPECT_TRUE(IsShown("Empty"));
    Testing::Player::Tap(*slot);
    EXPECT_EQ(swaps, 1);
    Testing::Player::HitKey(Input::Key::Q);
    EXPECT_EQ(swaps, 2);

    store->Dispatch(Model::AttackPressChangedEvent{.IsPressed = true});
    slot->UpdateCurrentState()->BattlePlayerInputState = store->GetSnapshot<Model::BattlePlayerInputState>();
    StepFrame();
    EXPECT_TRUE(IsShown("Blocked"));
    Testing::Player::HitKey(Input::Key::Q);
    EXPECT_EQ(swaps, 2);
}

} // namespace
} // namespace Orvane::Client::ItemWidgets
