// Each test of this file is a CTest entry of its own
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/road.h"
#include "battle/core/life/health_change.h"
#include "battle/core/world/battle_group.h"
#include "client/dialogs/popups.h"
#include "client/item_widgets/quick_slots.h"
#include "core/ids/id_of_name.h"
#include "model/popups/text_popup_state.h"
#include "model/screens/notification_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "platform/canvas/canvas_list.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/rect_transform.h"
#include "platform/canvas/ui_canvas.h"
#include "platform/input/feed.h"
#include "platform/render/screen.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_items_transfers.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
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

    // Each window that can open over a location, at both shapes of the screen.
    static std::vector<std::pair<NotificationType, int>> Windows() {
        std::vector<std::pair<NotificationType, int>> windows;
        for (const int width : {1920, 2400}) {
            for (const NotificationType window :
                 {NotificationType::SideMenu, NotificationType::PlayerStorage, NotificationType::FriendList,
                  NotificationType::WheelOfFortune, NotificationType::EnterRewards, NotificationType::TeamSignalsMenu,
                  NotificationType::LocationExitConfirm, NotificationType::RateUs}) {
                windows.emplace_back(window, width);
            }
        }
        return windows;
    }

    // The keys of the battle's buttons that answer with a bubble beside them at the first rank: the third skill and
    // the second weapon open at a later one. Whether a bubble was said after them.
    static bool SayABubbleByTheLockedKeys() {
        for (const Input::Key key : {Input::Key::Digit3, Input::Key::Q}) {
            Input::Feed::PressKey(key);
            StepFrames(2);
            Input::Feed::ReleaseKey(key);
            StepFrames(2);
        }
        return !Store()->Get<Model::TextPopupState>()->Text.empty();
    }

    // The order among the others of the canvas that an object is drawn on.
    static int OrderOf(const SceneObject& drawn) {
        for (Handle<SceneObject> object(const_cast<SceneObject*>(&drawn)); object; object = object->Parent()) {
            const Handle<Canvas::UICanvas> canvas = object->GetComponent<Canvas::UICanvas>();
            if (canvas && canvas->StandsAlone()) {
                return canvas->SortingOrder();
            }
        }
        return 0;
    }

    // What of the open window the bubble is drawn over: whatever of the windows' canvases is seen under its card.
    static std::vector<std::string> WindowPartsUnderTheBubble() {
        std::vector<std::string> under;
        const auto popup = Scenes::FindComponent<Client::Dialogs::TextPopupUIRootComponent>();
        const Handle<SceneObject> card = popup ? popup->Owner().FindChild("BubbleView/Bubble") : nullptr;
        if (!card || !Testing::Player::IsSeen(*card)) {
            return under;
        }
        const Rect bubble = Testing::Player::ScreenRectOf(*card);
        const int bubbleOrder = OrderOf(*card);
        const std::vector<Handle<Canvas::UICanvas>> canvases(Canvas::CanvasList::FrontToBack().begin(),
                                                             Canvas::CanvasList::FrontToBack().end());
        for (const Handle<Canvas::UICanvas>& canvas : canvases) {
            const int order = canvas ? OrderOf(canvas->Owner()) : 0;
            if (!canvas || order < 40 || order > 62 || order > bubbleOrder) {
                continue;
            }
            for (const Handle<Canvas::Graphic>& graphic : canvas->GetComponentsInChildren<Canvas::Graphic>()) {
                const SceneObject& part = graphic->Owner();
                if (OrderOf(part) == order && Testing::Player::IsSeen(part) &&
                    bubble.Overlaps(Testing::Player::ScreenRectOf(part))) {
                    under.push_back(fmt::format("{0} at {1}, the bubble at {2}", part.Path(), order, bubbleOrder));
                    break;
                }
            }
        }
        return under;
    }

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

    for (const auto [window, width] : Windows()) {
        SCOPED_TRACE(fmt::format("window {0} at {1}", static_cast<int>(window), width));
        Render::Screen::SetSize(width, 1080);
        // A bubble said just before the window opens stays, as only another screen closes it, but it is drawn over
        // the battle's screen that said it, and so under the window.
        ASSERT_TRUE(SayABubbleByTheLockedKeys()) << "the locked buttons' keys say nothing";
        UI::NotificationRoot::Show(*Store(), window);
        for (int frame = 0; frame < 60 && !Store()->Get<Model::TextPopupState>()->Text.empty(); ++frame) {
            StepFrame();
            EXPECT_THAT(WindowPartsUnderTheBubble(), testing::IsEmpty()) << "frame " << frame;
            if (frame == 30) {
                Testing::Picture::Take(fmt::format("bubble_under_window_{0}_{1}", static_cast<int>(window), width));
            }
        }
        StepSeconds(3);
        ASSERT_EQ(Active(), window) << "the window did not open";
        const std::uint32_t carried = Potions();
        EXPECT_FALSE(SayABubbleByTheLockedKeys()) << "a key said a bubble over the window, of a button under it";
        EXPECT_EQ(PressAndTapTheFirstSlot(slot), carried) << "a potion was drunk under the window";
        UI::NotificationRoot::Show(*Store(), NotificationType::None);
        // Past the moment in which a press where a window lay still reaches nothing under it.
        StepSeconds(1);
    }

    Render::Screen::SetSize(1920, 1080);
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
