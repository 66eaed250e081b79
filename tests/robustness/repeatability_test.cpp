#include <algorithm>
#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/core/units/unit_tags.h"
#include "battle/render/hud/input/virtual_controls.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/item_widgets/quick_slots.h"
#include "client/skills/skill_buttons.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "model/battle/spawn_requests.h"
#include "platform/base/exception.h"
#include "platform/base/file.h"
#include "platform/base/text/strings.h"
#include "platform/ecs/query.h"
#include "platform/input/feed.h"
#include "platform/input/input_state.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"

namespace Orvane::Robustness {
namespace {

using Input::Key;

// Touches of the HUD's controls, by finger.
constexpr int StickFinger = 1;
constexpr int ButtonFinger = 2;

// The controls of the battle's HUD that the player touches.
enum class Control { None, Stick, Attack, Skill1, Skill2, QuickSlot };

// A finger on a control, or a key, in one frame.
struct Act {
    int Frame;
    Control Control = Control::None;
    // Where the finger goes on the control from its middle; a release when it is empty.
    std::optional<Vector2> Offset;
    std::optional<Key> Key = std::nullopt;
    bool IsDown = false;
};

// What the player does in the tutorial, frame by frame from the first of the battle. The stick walks it up to the first
// enemy, a finger held on the attack button strikes it down, a tap casts the first skill, a drag aims the second, a
// tap on the quick slot drinks; then keys walk it on while it strikes.
const Act Script[] = {
    {.Frame = 0, .Control = Control::Stick, .Offset = Vector2(0, 0)},
    {.Frame = 2, .Control = Control::Stick, .Offset = Vector2(0, 120)},
    {.Frame = 60, .Control = Control::Stick, .Offset = Vector2(120, 0)},
    {.Frame = 320, .Control = Control::Stick},
    {.Frame = 320, .Control = Control::Attack, .Offset = Vector2(0, 0)},
    {.Frame = 1300, .Control = Control::Attack},
    {.Frame = 1320, .Control = Control::Skill1, .Offset = Vector2(0, 0)},
    {.Frame = 1324, .Control = Control::Skill1},
    {.Frame = 1500, .Control = Control::Skill2, .Offset = Vector2(0, 0)},
    {.Frame = 1530, .Control = Control::Skill2, .Offset = Vector2(-75, 30)},
    {.Frame = 1540, .Control = Control::Skill2, .Offset = Vector2(-150, 60)},
    {.Frame = 1550, .Control = Control::Skill2},
    {.Frame = 1600, .Control = Control::QuickSlot, .Offset = Vector2(0, 0)},
    {.Frame = 1604, .Control = Control::QuickSlot},
    {.Frame = 1650, .Key = Key::W, .IsDown = true},
    {.Frame = 1650, .Key = Key::Space, .IsDown = true},
    {.Frame = 2100, .Key = Key::W},
    {.Frame = 2100, .Key = Key::A, .IsDown = true},
    {.Frame = 2400, .Key = Key::A},
    {.Frame = 2400, .Key = Key::S, .IsDown = true},
    {.Frame = 2700, .Key = Key::S},
    {.Frame = 2900, .Key = Key::Space},
};

// What came in from the player, frame by frame: the input that each frame took in, as the window would have queued it.
class InputRecording {
public:
    // From the next frame on, keeps what each frame finds queued.
    void Record() {
        polling = Input::Feed::Polling().Subscribe([this] { frames.push_back(Input::InputState::Get().Queue); });
    }
    // From the next frame on, gives each frame what the recorded one found, in place of anything else.
    void Replay() {
        next = 0;
        polling = Input::Feed::Polling().Subscribe([this] {
            Input::InputState::Get().Queue = next < frames.size() ? frames[next] : Frame();
            ++next;
        });
    }
    void Stop() { polling.Unsubscribe(); }

    std::size_t Frames() const { return frames.size(); }
    std::size_t Events() const {
        std::size_t events = 0;
        for (const Frame& frame : frames) {
            events += frame.size();
        }
        return events;
    }

private:
    using Frame = std::vector<Input::InputState::Event>;

    std::vector<Frame> frames;
    std::size_t next = 0;
    ScopedSubscription polling;
};

// Every entity of the world, with each of its components by name and every field of it, in the order of their indexes.
// Who plays is not an input of the battle but of the device: a new device signs in as a new user, so a user's id is
// told only from nobody.
std::string DescribeWorld(Ecs::World& world) {
    std::string text;
    for (const Ecs::Entity entity :
         Ecs::Query<Ecs::IncludeDisabledEntities, Ecs::IncludeBlueprints>(world).Entities()) {
        std::vector<std::pair<std::string, Ecs::ComponentType>> components;
        for (const Ecs::ComponentType type : world.TypesOf(entity)) {
            components.emplace_back(type.Name(), type);
        }
        std::ranges::sort(components, {}, &std::pair<std::string, Ecs::ComponentType>::first);
        text += fmt::format("entity {0}.{1}\n", entity.Index, entity.Version);
        for (const auto& [name, type] : components) {
            text += "  " + name + (world.IsEnabled(entity, type) ? " " : " (off) ");
            if (type == Ecs::ComponentType::Of<Battle::UserIdComponent>()) {
                text += world.Get<Battle::UserIdComponent>(entity).UserId.IsDefault() ? "nobody" : "a user";
            } else {
                type.Info().Describe(world.Store().Find(entity, type), text);
            }
            text += '\n';
        }
    }
    return text;
}

// 64-bit FNV-1a, printed in hexadecimal.
std::string Digest(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char letter : text) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    return fmt::format("{:016x}", hash);
}

// The real client, started on a new device each time, into the tutorial, where the player fights a ring of skeletons.
struct Repeatability : Testing::TutorialClient {
    static constexpr int Frames = 3000;
    static constexpr int Skeletons = 16;

    // Skeletons in a ring around the player, so that many units choose, chase and strike.
    static void SurroundThePlayer() {
        const Vector3 center = PlayerPosition();
        for (int index = 0; index < Skeletons; ++index) {
            const float angle = 6.2832f * static_cast<float>(index) / Skeletons;
            StaticGroup::Instance()->Send(
                Model::SpawnUnitRequest{.UnitId = Core::IdOf<Core::UnitId>("skeleton"),
                                        .Position = center + Vector3(std::cos(angle), 0, std::sin(angle)) * 6.0f});
        }
    }

    // The middle of a control of the battle's HUD.
    static Vector2 Middle(Control control) {
        const SceneObject& hud = CurrentBattle()->Owner();
        switch (control) {
        case Control::Stick:
            return Testing::Player::Spot(*hud.GetComponentInChildren<Battle::VirtualJoystick>()).Point;
        case Control::Attack:
            return Testing::Player::Spot(*hud.GetComponentInChildren<Client::ItemWidgets::ActiveWeaponUIComponent>())
                .Point;
        case Control::Skill1:
        case Control::Skill2: {
            const auto& skills = *hud.GetComponentInChildren<Client::Skills::SkillButtonsUIComponent>();
            return Testing::Player::Spot(*skills.Owner().FindChild(control == Control::Skill1 ? "Skill1" : "Skill2"))
                .Point;
        }
        case Control::QuickSlot: {
            const auto& slots = *hud.GetComponentInChildren<Client::ItemWidgets::QuickSlotContainerUIComponent>();
            return Testing::Player::Spot(*slots.Owner().FindChild("Slot1")).Point;
        }
        case Control::None:
            break;
        }
        throw InvalidOperationException("No control to touch");
    }

    // Where each control lies, taken before the fight, while nothing covers them.
    static std::map<Control, Vector2> Middles() {
        std::map<Control, Vector2> middles;
        for (const Control control :
             {Control::Stick, Control::Attack, Control::Skill1, Control::Skill2, Control::QuickSlot}) {
            middles.emplace(control, Middle(control));
        }
        return middles;
    }

    // Feeds an act of this frame as the window would: a finger down, moved or lifted, or a key.
    static void Perform(const Act& act, const std::map<Control, Vector2>& middles, std::set<Control>& held) {
        if (act.Key) {
            act.IsDown ? Input::Feed::PressKey(*act.Key) : Input::Feed::ReleaseKey(*act.Key);
            return;
        }
        const int finger = act.Control == Control::Stick ? StickFinger : ButtonFinger;
        if (!act.Offset) {
            Input::Feed::ReleaseTouch(finger);
            held.erase(act.Control);
            return;
        }
        const Vector2 point = middles.at(act.Control) + *act.Offset;
        held.insert(act.Control).second ? Input::Feed::PressTouch(finger, point)
                                        : Input::Feed::MoveTouch(finger, point);
    }

    // Into the tutorial, among the skeletons, and into its battle for so many frames: the first time by the script,
    // whose input is recorded, and after that by the recording alone.
    std::string Play(InputRecording& input, bool isRecording) {
        StepUntilFirstScene();
        EnterTheTutorial();
        SurroundThePlayer();
        const std::map<Control, Vector2> middles = isRecording ? Middles() : std::map<Control, Vector2>();
        isRecording ? input.Record() : input.Replay();
        std::set<Control> held;
        const Act* next = std::begin(Script);
        for (int frame = 0; frame < Frames; ++frame) {
            for (; isRecording && next != std::end(Script) && next->Frame == frame; ++next) {
                Perform(*next, middles, held);
            }
            StepFrame();
        }
        input.Stop();
        Input::Feed::ReleaseAll();
        return DescribeWorld(World());
    }

    // What the first start left on the device goes, so that the second starts as the first did.
    void ForgetTheDevice() {
        ProcessState::Reset();
        for (const Path& file : File::ListFilesRecursively(device / "")) {
            File::Delete(file);
        }
    }
};

std::ptrdiff_t Count(std::string_view text, std::string_view part) {
    std::ptrdiff_t count = 0;
    for (std::size_t found = text.find(part); found != std::string_view::npos; found = text.find(part, found + 1)) {
        ++count;
    }
    return count;
}

// The first lines where two descriptions of the world part.
std::string Differences(const std::string& first, const std::string& second) {
    const std::vector<std::string_view> left = Split(first, '\n');
    const std::vector<std::string_view> right = Split(second, '\n');
    std::string differences;
    int shown = 0;
    for (std::size_t line = 0; line < std::max(left.size(), right.size()) && shown < 8; ++line) {
        const std::string_view one = line < left.size() ? left[line] : "";
        const std::string_view two = line < right.size() ? right[line] : "";
        if (one != two) {
            differences += fmt::format("line {0}:\n  {1}\n  {2}\n", line + 1, one, two);
            ++shown;
        }
    }
    return differences;
}

// The digest is also written beside the build, so that a step of CI can compare the optimised build with this one.
TEST_F(Repeatability, TheSameInputSeedsAndClockGiveTheSameBattleTwice) {
    InputRecording input;
    Start();
    const std::string first = Play(input, true);
    ForgetTheDevice();
    StartAgain();
    const std::string second = Play(input, false);

    EXPECT_EQ(input.Frames(), static_cast<std::size_t>(Frames));
    EXPECT_GE(input.Events(), std::size(Script)) << "the recording lost some of the input";
    EXPECT_EQ(Digest(first), Digest(second)) << "the first differences:\n" << Differences(first, second);
    EXPECT_GT(Count(first, "entity "), static_cast<std::ptrdiff_t>(Skeletons)) << first;
    const std::string digest = Digest(first);
    std::cout << fmt::format("battle digest after {0} frames: {1} ({2} entities, {3} input events)\n", Frames, digest,
                             Count(first, "entity "), input.Events());
    const char* buildFolder = std::getenv("ORVANE_BUILD_DIR");
    const Path folder = Path(buildFolder ? buildFolder : "build") / "robustness";
    File::Write(folder / "battle_digest.txt", digest + "\n");
    File::Write(folder / "battle_world.txt", first);
}

} // namespace
} // namespace Orvane::Robustness
