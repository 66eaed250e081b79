#include <iostream>
#include <map>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/store/store.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/canvas/selectable.h"
#include "platform/device/application.h"
#include "platform/input/key.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/robustness/long_runs.h"

namespace Orvane::Robustness {
namespace {

namespace Player = Testing::Player;

// What the player is looking at: the scene, and the full screen and the notification over it.
struct Place {
    std::string Scene;
    Rules::ScreenType Screen = Rules::ScreenType::None;
    Rules::NotificationType Notification = Rules::NotificationType::None;

    auto operator<=>(const Place&) const = default;

    bool IsOverTheWorld() const {
        return Screen == Rules::ScreenType::None && Notification == Rules::NotificationType::None;
    }
    std::string Name() const {
        return fmt::format("{0}, screen {1}, notification {2}", Scene, static_cast<int>(Screen),
                           static_cast<int>(Notification));
    }
};

// The real client from its start, played by a monkey: taps, holds and drags anywhere, half of them on whatever can be
// pressed. Every time it reaches a screen or notification it leaves it again after a few acts there, by the back key
// or, failing that, by a button that closes it, so that none of them holds the player.
class Monkey {
public:
    explicit Monkey(std::uint64_t seed) : random(seed) {}

    static Place Here() {
        Place place{.Scene = Scenes::Active().Name()};
        if (const Ref<IStore> store = Testing::ClientStartTest::Store()) {
            if (const auto screen = store->Get<Model::ScreenState>()) {
                place.Screen = screen->ActiveScreen;
            }
            if (const auto notification = store->Get<Model::NotificationState>()) {
                place.Notification = notification->ActiveNotification;
            }
        }
        return place;
    }

    // One press, hold, drag or rest.
    void Act() {
        const int kind = Between(0, 9);
        const Vector2 from = kind < 5 ? SomethingToPress() : SomewhereOnTheScreen();
        if (kind < 6) {
            Player::Press(from);
            Player::Release();
        } else if (kind < 8) {
            Player::Press(from);
            const Vector2 to = from + Vector2(Between(-400, 400), Between(-400, 400));
            Player::Move(to, Between(1, 30));
            Player::Release();
        } else if (kind < 9) {
            Player::Press(from);
            Testing::TutorialClient::StepFrames(Between(10, 90));
            Player::Release();
        } else {
            Testing::TutorialClient::StepFrames(Between(1, 60));
        }
    }

    // Each time the monkey comes to a screen or notification it acts there a few times, then leaves it, first with the
    // back key and then with a button whose name says it closes; false when neither leads on.
    bool LeaveInTurn(const Place& place) {
        if (place != current) {
            current = place;
            actsBeforeLeaving = Between(0, MostActsOnAScreen);
        }
        if (place.IsOverTheWorld() || actsBeforeLeaving-- > 0) {
            return true;
        }
        if (!Leave(place)) {
            return false;
        }
        ++timesLeft[place];
        current = Here();
        actsBeforeLeaving = Between(0, MostActsOnAScreen);
        return true;
    }

    // Whether a control can be pressed now: one that is switched on, on the screen, and not covered.
    static bool CanPressAnything() {
        for (const Handle<Canvas::Selectable>& selectable : Pressable()) {
            try {
                static_cast<void>(Player::Spot(*selectable));
                return true;
            } catch (const Exception&) {
            }
        }
        return false;
    }

    // How often each place was left.
    std::map<Place, int> timesLeft;

private:
    static constexpr int MostActsOnAScreen = 6;

    bool Leave(const Place& place) {
        Player::HitKey(Input::Key::Escape);
        if (HasLeft(place)) {
            return true;
        }
        for (const Handle<Canvas::Selectable>& closer : Pressable()) {
            const std::string name = closer->Owner().Name();
            if (name.find("Close") == std::string::npos && name.find("Back") == std::string::npos &&
                name.find("Exit") == std::string::npos) {
                continue;
            }
            try {
                Player::Tap(*closer);
            } catch (const Exception&) {
                continue;
            }
            if (HasLeft(place)) {
                return true;
            }
        }
        return false;
    }

    static bool HasLeft(const Place& place) {
        for (int frame = 0; frame < 30; ++frame) {
            if (Here() != place || Application::IsQuitRequested()) {
                return true;
            }
            Testing::TutorialClient::StepFrame();
        }
        return Here() != place;
    }

    static std::vector<Handle<Canvas::Selectable>> Pressable() {
        std::vector<Handle<Canvas::Selectable>> found;
        for (const Handle<Component>& component : Scenes::FindComponents(TypeId<Canvas::Selectable>())) {
            const Handle<Canvas::Selectable> selectable = component.As<Canvas::Selectable>();
            if (selectable && selectable->IsInteractable()) {
                found.push_back(selectable);
            }
        }
        return found;
    }

    int Between(int min, int max) { return std::uniform_int_distribution<int>(min, max)(random); }

    Vector2 SomewhereOnTheScreen() {
        return {static_cast<float>(Between(0, Render::Screen::Width() - 1)),
                static_cast<float>(Between(0, Render::Screen::Height() - 1))};
    }

    // The middle of a control that can be pressed now; somewhere else when none is within reach.
    Vector2 SomethingToPress() {
        const std::vector<Handle<Canvas::Selectable>> pressable = Pressable();
        if (pressable.empty()) {
            return SomewhereOnTheScreen();
        }
        try {
            return Player::Spot(*pressable[Between(0, static_cast<int>(pressable.size()) - 1)]).Point;
        } catch (const Exception&) {
            return SomewhereOnTheScreen();
        }
    }

    std::mt19937_64 random;
    Place current;
    int actsBeforeLeaving = 0;
};

struct MonkeyTest : Testing::TutorialClient {};

// No crash, no error in the log, and no screen that cannot be left: neither one that the back key and its closing
// buttons do not leave, nor one that offers nothing to press for half a minute, as a load that never ends would. The
// seed is in the log: ORVANE_SEED replays it.
TEST_F(MonkeyTest, PressesAndDragsAtRandomFromStartUp) {
    const int frames = Testing::IsLongRun() ? 20000 : 2500;
    constexpr int LookEvery = 600;
    constexpr int LongestWithNothingToPress = 1800;
    Monkey monkey(Testing::SeedOfThisRun("monkey"));
    Start();
    int starts = 1;
    std::set<std::string> scenes;
    const int first = Clock::FrameCount();
    int lastLook = first;
    int lastPressable = first;
    while (Clock::FrameCount() - first < frames) {
        if (Application::IsQuitRequested()) {
            // The monkey said yes to quitting; the player would start the game again.
            StartAgain();
            ++starts;
        }
        monkey.Act();
        const Place place = Monkey::Here();
        scenes.insert(place.Scene);
        EXPECT_TRUE(monkey.LeaveInTurn(place)) << "nothing leads on from " << place.Name();
        if (Clock::FrameCount() - lastLook >= LookEvery) {
            lastLook = Clock::FrameCount();
            lastPressable = Monkey::CanPressAnything() ? lastLook : lastPressable;
            EXPECT_LT(lastLook - lastPressable, LongestWithNothingToPress)
                << "nothing to press for " << lastLook - lastPressable << " frames, on " << place.Name();
        }
        if (HasFailure()) {
            break;
        }
    }
    std::cout << fmt::format("{0} frames, {1} starts, scenes:", Clock::FrameCount() - first, starts);
    for (const std::string& scene : scenes) {
        std::cout << ' ' << scene;
    }
    std::cout << "\nplaces left:\n";
    for (const auto& [place, times] : monkey.timesLeft) {
        std::cout << fmt::format("  {0}: {1} times\n", place.Name(), times);
    }
}

} // namespace
} // namespace Orvane::Robustness
