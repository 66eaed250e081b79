// Each test of this file is a CTest entry of its own
#include <cstdint>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/road.h"
#include "battle/core/life/health_change.h"
#include "battle/core/world/battle_group.h"
#include "client/item_widgets/quick_slots.h"
#include "core/ids/id_of_name.h"
#include "model/screens/notification_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/canvas/rect_transform.h"
#include "platform/input/feed.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_items_transfers.h"
#include "support/canvas/player.h"
#include "ui/notifications/notification_root.h"

// The windows that open over a battle take the presses of the battle's buttons under them, a finger's and a key's.
namespace Orvane::App {
namespace {

using Rules::NotificationType;

struct WindowsOverTheBattle : Road {
    static SceneObject& FirstQuickSlot() {
        const Handle<Client::ItemWidgets::QuickSlotContainerUIComponent> belt =
            CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::QuickSlotContainerUIComponent>();
        return *belt->Owner().FindChild("Slot1");
    }

    // Healed whole and then hurt, so that a potion would be drunk and the player never falls of the wounds.
    static void Wound() {
        World()
            .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
            .Add({.Delta = 100000, .HealthChangeType = Battle::HealthChangeType::Heal});
        StepSeconds(0.3);
        World()
            .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
            .Add({.Delta = 400, .HealthChangeType = Battle::HealthChangeType::Damage});
        StepSeconds(0.3);
    }

    static std::uint32_t Potions() { return Carried("health_potion"); }

    // A finger where the slot lies, whatever lies over it.
    static void TapWhereItLies(SceneObject& slot) {
        const Handle<Canvas::RectTransform> rect = slot.GetComponent<Canvas::RectTransform>();
        Testing::Player::Press(rect->LocalToScreen(rect->LocalRect().Center()));
        StepFrames(2);
        Testing::Player::Release();
    }

    static void HitZ() {
        Input::Feed::PressKey(Input::Key::Z);
        StepFrames(2);
        Input::Feed::ReleaseKey(Input::Key::Z);
    }

    // The first quick slot's key, then a tap where the slot lies, which may close the window as a tap on its dimmer
    // does; the potions carried after them.
    static std::uint32_t PressAndTapTheFirstSlot(SceneObject& slot) {
        Wound();
        HitZ();
        StepSeconds(1);
        TapWhereItLies(slot);
        StepSeconds(1);
        return Potions();
    }
};

// In the camp with the tutorial done, each window that can open over a location is opened in turn over the HUD: neither
// the first quick slot's key nor a tap where the slot lies drinks the slot's potion. With the windows closed, both do.
TEST_F(WindowsOverTheBattle, NoWindowLetsATapOrAKeyThroughToTheQuickSlots) {
    StartInTheKeep();
    Model::TutorialUtils::DeactivateTutorialStep(Core::IdOf<Core::TutorialStepId>("strike"), *Store(),
                                                 *Store()->Get<Model::ActiveTutorialStepsState>());
    CompleteTheTutorial();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    PutAwayTheWindows(120);
    PutAwayTheSeasonsPreview();
    StepSeconds(1);
    // Heals enough for a drink under each window, were one let through, and for the two without.
    Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(),
                                     {State::Item{.Id = Core::IdOf<Core::ItemId>("health_potion"), .Count = 12}}, 0, "",
                                     "");
    StepFrames(2);
    SceneObject& slot = FirstQuickSlot();
    ASSERT_GE(Potions(), 12u) << "the heals did not come onto the belt";

    for (const NotificationType window :
         {NotificationType::SideMenu, NotificationType::PlayerStorage, NotificationType::FriendList,
          NotificationType::WheelOfFortune, NotificationType::EnterRewards, NotificationType::TeamSignalsMenu,
          NotificationType::LocationExitConfirm, NotificationType::RateUs}) {
        SCOPED_TRACE(fmt::format("window {0}", static_cast<int>(window)));
        UI::NotificationRoot::Show(*Store(), window);
        StepSeconds(1);
        ASSERT_EQ(Active(), window) << "the window did not open";
        const std::uint32_t carried = Potions();
        EXPECT_EQ(PressAndTapTheFirstSlot(slot), carried) << "a potion was drunk under the window";
        UI::NotificationRoot::Show(*Store(), NotificationType::None);
        // Past the moment in which a press where a window lay still reaches nothing under it.
        StepSeconds(1);
    }

    const std::uint32_t carried = Potions();
    Wound();
    TapWhereItLies(slot);
    StepSeconds(1);
    EXPECT_EQ(Potions(), carried - 1) << "with no window open, a tap on the slot drinks nothing";
    // Once the belt's cooldown has run out.
    StepSeconds(10);
    Wound();
    HitZ();
    StepSeconds(1);
    EXPECT_EQ(Potions(), carried - 2) << "with no window open, the key drinks nothing";
}

} // namespace
} // namespace Orvane::App
