#include <algorithm>
#include <array>
#include <cctype>
#include <iostream>
#include <map>
#include <optional>
#include <random>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <fmt/ranges.h>
#include <gtest/gtest.h>

#include "core/store/store.h"
#include "model/screens/back_trace_state.h"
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

    // Over the world the HUD is in play and nothing needs leaving.
    bool IsOverTheWorld() const {
        return Screen == Rules::ScreenType::None && Notification == Rules::NotificationType::None;
    }
    std::string Name() const {
        return fmt::format("{0}, screen {1}, notification {2}", Scene, static_cast<int>(Screen),
                           static_cast<int>(Notification));
    }
};

// The places that the player came through to the one in front, since the world of the scene: where leaving that
// place should lead back to.
class WayIn {
public:
    // Follows the player to the place: back to it when it lies on the way, on from the front otherwise, and from the
    // start in another scene.
    void Reach(const Place& place) {
        if (!places.empty() && places.front().Scene != place.Scene) {
            places.clear();
        }
        const auto behind = std::find(places.begin(), places.end(), place);
        if (behind != places.end()) {
            places.erase(behind + 1, places.end());
        } else {
            places.push_back(place);
        }
    }

    // Whether the place is one that the player came through before the front one, the world, or in another scene.
    bool IsBehind(const Place& place) const {
        if (place.IsOverTheWorld() || places.empty() || place.Scene != places.front().Scene) {
            return true;
        }
        return std::find(places.begin(), places.end() - 1, place) != places.end() - 1;
    }

private:
    std::vector<Place> places;
};

// What the back key did when it was pressed again and again on the way out of a place.
enum class BackOutcome { DidNotMove, LedBehind, StoppedOnTheWay, WentRound };

// A back key may lead through a place it opens, such as a notification that waited in the queue, but within this
// many presses it has to come out where the player came from: one that opens again what it closed goes round forever.
constexpr int MostBackPresses = 4;

// Presses back from the front of the way; pressBack gives the place that a press led to, or nothing when it stayed.
template <class PressBack>
BackOutcome FollowBack(const WayIn& way, PressBack&& pressBack) {
    for (int press = 1; press <= MostBackPresses; ++press) {
        const std::optional<Place> next = pressBack();
        if (!next) {
            return press == 1 ? BackOutcome::DidNotMove : BackOutcome::StoppedOnTheWay;
        }
        if (way.IsBehind(*next)) {
            return BackOutcome::LedBehind;
        }
    }
    return BackOutcome::WentRound;
}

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
            // A finger slides off the screen at its edge.
            const Vector2 to = Max(Vector2(0), Min(from + Vector2(Between(-400, 400), Between(-400, 400)),
                                                   Vector2(Render::Screen::Size()) - Vector2(1)));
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
    // back key and then with the buttons whose names say they close or decline, each tapped once. Says what went wrong
    // when neither leads on.
    std::string LeaveInTurn(const Place& place) {
        way.Reach(place);
        if (place != current) {
            current = place;
            actsBeforeLeaving = Between(0, MostActsOnAScreen);
        }
        if (place.IsOverTheWorld() || actsBeforeLeaving-- > 0) {
            return {};
        }
        if (std::string fault = Leave(place); !fault.empty()) {
            return fault;
        }
        ++timesLeft[place];
        current = Here();
        way.Reach(current);
        actsBeforeLeaving = Between(0, MostActsOnAScreen);
        return {};
    }

    // Whether a control can be pressed now: one that is switched on, on the screen, and not covered.
    static bool CanPressAnything() {
        return std::ranges::any_of(Pressable(), [](const Handle<Canvas::Selectable>& selectable) {
            return Player::CanReach(selectable->Owner());
        });
    }

    // How often each place was left.
    std::map<Place, int> timesLeft;

private:
    static constexpr int MostActsOnAScreen = 6;
    static constexpr int MostCloserTaps = 8;
    static constexpr int MostTips = 3;
    // Frames that a notification may take to close by itself, or a window to show itself: a few seconds and over.
    static constexpr int LongestTelling = 6 * 60;
    static constexpr int FramesBetweenTries = 30;

    // Leaves the place by the back key, or failing that by a closing button. Says why not when neither leads on, or
    // when the back key goes round without coming out where the player came from.
    std::string Leave(const Place& place) {
        Place at = place;
        std::vector<std::string> through;
        const auto followBack = [&] {
            at = place;
            through.clear();
            return FollowBack(way, [&]() -> std::optional<Place> {
                if (!BackKeyLeaves(at)) {
                    return std::nullopt;
                }
                // A quit that the monkey agreed to ends the way, as another scene would.
                at = Application::IsQuitRequested() ? Place{.Scene = "quit"} : Here();
                through.push_back(at.Name());
                return at;
            });
        };
        BackOutcome outcome = followBack();
        // A tip of the tutorial that covers the place and asks for a tap anywhere holds the back key until the player
        // reads it and taps; one tip may follow another.
        for (int tip = 0; tip < MostTips && outcome == BackOutcome::DidNotMove && TapAwayATip(); ++tip) {
            outcome = followBack();
        }
        if (outcome == BackOutcome::WentRound) {
            return fmt::format("the back key goes round from {0}: {1}", place.Name(), fmt::join(through, "; "));
        }
        if (outcome != BackOutcome::DidNotMove) {
            return {};
        }
        // A tap may put a question over the place, or take away what covered another closer: the closers are looked
        // for again after each tap.
        std::set<std::string> tapped;
        for (int tap = 0; tap < MostCloserTaps && TapACloser(tapped); ++tap) {
            if (HasLeft(place)) {
                return {};
            }
        }
        // A notification that tells something for a few seconds, such as the task on arrival, has nothing to close
        // it, and a window that plays itself in, such as the received items, takes no press until it is shown: each
        // holds the player no longer than a few seconds.
        for (int waited = 0; waited < LongestTelling; waited += FramesBetweenTries) {
            if (HasLeft(place, FramesBetweenTries) || BackKeyLeaves(place)) {
                return {};
            }
        }
        return "nothing leads on from " + place.Name();
    }

    // Taps the tutorial's tip away where it asks for a tap anywhere; says whether one asked.
    static bool TapAwayATip() {
        for (const Handle<Canvas::Text>& text : Player::VisibleTexts()) {
            const Handle<SceneObject>& parent = text->Owner().Parent();
            if (!parent || parent->Name() != "Continue" || parent->Path().find("Tutorial") == std::string::npos) {
                continue;
            }
            // On the words themselves, which the overlay's own catcher of taps lies over.
            Player::Tap(Player::ScreenRectOf(text->Owner()).Center());
            Testing::TutorialClient::StepFrames(3);
            return true;
        }
        return false;
    }

    static bool IsCloser(const SceneObject& control) {
        std::string name = control.Name();
        std::ranges::transform(name, name.begin(), [](unsigned char letter) { return std::tolower(letter); });
        return std::ranges::any_of(std::array{"close", "back", "exit", "cancel"},
                                   [&](const char* word) { return name.find(word) != std::string::npos; });
    }

    // Taps the first closer within reach that was not tapped yet; one that could not be reached may be tried again.
    // Says whether there was one.
    static bool TapACloser(std::set<std::string>& tapped) {
        for (const Handle<Canvas::Selectable>& closer : Pressable()) {
            const std::string path = closer->Owner().Path();
            if (!IsCloser(closer->Owner()) || tapped.contains(path)) {
                continue;
            }
            try {
                Player::Tap(*closer);
            } catch (const Exception&) {
                continue;
            }
            tapped.insert(path);
            return true;
        }
        return false;
    }

    // A press of the back key may close what is no place of its own, such as a tooltip or a window within a screen;
    // the next press goes on, for as long as each closes something.
    static bool BackKeyLeaves(const Place& place) {
        constexpr int MostPresses = 4;
        for (int press = 0; press < MostPresses; ++press) {
            const std::size_t open = BackTargets();
            Player::HitKey(Input::Key::Escape);
            if (HasLeft(place)) {
                return true;
            }
            if (BackTargets() >= open) {
                return false;
            }
        }
        return false;
    }

    static std::size_t BackTargets() {
        const auto trace = Testing::TutorialClient::Store()->Get<Model::BackTraceState>();
        return trace ? trace->BackTrace.size() : 0;
    }

    static bool HasLeft(const Place& place, int frames = 30) {
        for (int frame = 0; frame < frames; ++frame) {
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
            // A finger touches only the screen: a control beyond its edge, such as a node of a map that goes on past
            // it, is out of reach there, however the canvases beyond would take a pointer.
            if (selectable && selectable->IsInteractable() &&
                ScreenArea().Contains(Player::ScreenRectOf(selectable->Owner()).Center())) {
                found.push_back(selectable);
            }
        }
        return found;
    }

    static Rect ScreenArea() { return Rect::FromCorners(Vector2(0), Vector2(Render::Screen::Size())); }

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
    WayIn way;
    Place current;
    int actsBeforeLeaving = 0;
};

// What the back key does on its way out of a place, pressed again and again: each press leads somewhere, or stays.
TEST(MonkeyWayOut, TellsABackKeyThatGoesRoundFromOneThatLeadsOut) {
    using Rules::NotificationType;
    const Place world{.Scene = "sunken_keep"};
    const Place settings{.Scene = "sunken_keep", .Screen = Rules::ScreenType::Settings};
    const Place menu{.Scene = "sunken_keep", .Notification = NotificationType::SideMenu};
    const Place name{
        .Scene = "sunken_keep", .Screen = Rules::ScreenType::Settings, .Notification = NotificationType::ChangeName};
    struct Case {
        std::string_view What;
        std::vector<Place> Way;
        std::vector<std::optional<Place>> Presses;
        BackOutcome Outcome;
    };
    const Case cases[] = {
        {"closes to the world", {world, settings}, {world}, BackOutcome::LedBehind},
        {"closes to the screen below", {world, settings, name}, {settings}, BackOutcome::LedBehind},
        {"through what waited in the queue", {world, settings}, {menu, world}, BackOutcome::LedBehind},
        {"into another scene", {world, settings}, {Place{.Scene = "lantern_camp"}}, BackOutcome::LedBehind},
        {"out of a scene that began on a screen", {settings}, {world}, BackOutcome::LedBehind},
        {"does nothing", {world, settings}, {std::nullopt}, BackOutcome::DidNotMove},
        {"opens what it cannot close", {world, settings}, {name, std::nullopt}, BackOutcome::StoppedOnTheWay},
        {"opens again what it closes", {world, settings}, {name, settings, name, settings}, BackOutcome::WentRound},
        {"opens what it came back from", {world, menu}, {settings, menu, settings, menu}, BackOutcome::WentRound},
    };
    for (const Case& each : cases) {
        WayIn way;
        for (const Place& place : each.Way) {
            way.Reach(place);
        }
        std::size_t press = 0;
        const BackOutcome outcome = FollowBack(way, [&] { return each.Presses.at(press++); });
        EXPECT_EQ(outcome, each.Outcome) << each.What;
    }
}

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
        const std::string fault = monkey.LeaveInTurn(place);
        EXPECT_TRUE(fault.empty()) << fault;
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
