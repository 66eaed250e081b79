#include <bit>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <iostream>
#include <sstream>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/core/ai/individual_random_data.h"
#include "battle/core/effects/effect_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/parameter_table.h"
#include "battle/core/teams/team_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/ids/ids.h"
#include "model/battle/spawn_requests.h"
#include "platform/base/clock.h"
#include "platform/base/file.h"
#include "platform/base/text/strings.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/query.h"
#include "platform/input/feed.h"
#include "support/client_start/tutorial_client.h"
#include "support/robustness/long_runs.h"

namespace Orvane::Robustness {
namespace {

using Input::Key;

// What the player did in the tutorial, frame by frame from its first: walk up to the first enemy, strike it down, cast
// both skills, drink, and walk on while striking.
struct KeyChange {
    int Frame;
    Key Key;
    bool IsDown;
};

constexpr KeyChange Recording[] = {
    {0, Key::W, true},         {60, Key::W, false},        {60, Key::D, true},        {320, Key::D, false},
    {320, Key::Space, true},   {1300, Key::Space, false},  {1320, Key::Digit1, true}, {1324, Key::Digit1, false},
    {1500, Key::Digit2, true}, {1504, Key::Digit2, false}, {1600, Key::Z, true},      {1604, Key::Z, false},
    {1650, Key::W, true},      {1650, Key::Space, true},   {2100, Key::W, false},     {2100, Key::A, true},
    {2400, Key::A, false},     {2400, Key::S, true},       {2700, Key::S, false},     {2900, Key::Space, false},
};

std::uint32_t Bits(float value) {
    return std::bit_cast<std::uint32_t>(value);
}

void Describe(std::ostream& out, const Vector3& value) {
    out << fmt::format(" {:08x} {:08x} {:08x}", Bits(value.x), Bits(value.y), Bits(value.z));
}

// Every unit with its place, life, team, random generator and parameters, and every effect and chain, in the order of
// their entities. Floats go by their bits, so that the least difference shows.
std::string DescribeWorld(Ecs::World& world) {
    std::ostringstream out;
    for (const auto [unit, place] : Ecs::Query<Ecs::Entity, Ecs::LocalTransform, Ecs::With<Battle::UnitTag>>(world)) {
        const auto* unitId = world.Find<Core::UnitId>(unit);
        out << fmt::format("unit {0}.{1} {2}", unit.Index, unit.Version, unitId ? unitId->Value : 0);
        Describe(out, place.Position);
        out << fmt::format(" {:08x} {:08x} {:08x} {:08x}", Bits(place.Rotation.x), Bits(place.Rotation.y),
                           Bits(place.Rotation.z), Bits(place.Rotation.w));
        if (const auto* life = world.Find<Battle::LifeCycleState>(unit)) {
            out << " life " << static_cast<int>(life->Value);
        }
        if (const auto* team = world.Find<Battle::TeamParameters>(unit)) {
            out << " team " << team->TeamId;
        }
        if (const auto* random = world.Find<Battle::IndividualRandomData>(unit)) {
            out << fmt::format(" random {:08x}", random->Value.State);
        }
        for (const Battle::ParameterRow& row : Battle::ParameterTable()) {
            if (const Battle::ParameterReflection* parameter = world.Find(unit, row.Key)) {
                out << fmt::format(" {:08x}", Bits(parameter->Value));
            }
        }
        out << '\n';
    }
    for (const auto [effect, effectId, data] : Ecs::Query<Ecs::Entity, Core::EffectId, Battle::EffectData>(world)) {
        out << fmt::format("effect {0}.{1} {2} {3:08x} {4:08x}\n", effect.Index, effect.Version, effectId.Value,
                           Bits(data.Value), Bits(data.Value2));
    }
    for (const auto [chain, chainId] : Ecs::Query<Ecs::Entity, Core::EffectChainId>(world)) {
        out << fmt::format("chain {0}.{1} {2}\n", chain.Index, chain.Version, chainId.Value);
    }
    return out.str();
}

// 64-bit FNV-1a, printed in hexadecimal.
std::string Digest(std::string_view text) {
    std::uint64_t hash = 0xcbf29ce484222325;
    for (const char letter : text) {
        hash = (hash ^ static_cast<unsigned char>(letter)) * 0x100000001b3;
    }
    return fmt::format("{:016x}", hash);
}

// The real client, started on a new device each time, into the tutorial, where the recording is played.
struct Repeatability : Testing::TutorialClient {
    // Frames of the battle after which the world is compared; the long run plays 3000.
    static int Frames() { return Testing::IsLongRun() ? 3000 : 900; }
    static constexpr int Skeletons = 16;

    // Skeletons in a ring around the player, so that many units choose, chase and strike.
    static void SurroundThePlayer() {
        const Vector3 center = World().Get<Ecs::LocalTransform>(PlayerUnit()).Position;
        for (int index = 0; index < Skeletons; ++index) {
            const float angle = 6.2832f * static_cast<float>(index) / Skeletons;
            StaticGroup::Instance()->Send(
                Model::SpawnUnitRequest{.UnitId = Core::IdOf<Core::UnitId>("skeleton"),
                                        .Position = center + Vector3(std::cos(angle), 0, std::sin(angle)) * 6.0f});
        }
    }

    std::string PlayTheRecording() {
        StepUntilFirstScene();
        EnterTheTutorial();
        SurroundThePlayer();
        const KeyChange* next = std::begin(Recording);
        for (int frame = 0; frame < Frames(); ++frame) {
            for (; next != std::end(Recording) && next->Frame == frame; ++next) {
                next->IsDown ? Input::Feed::PressKey(next->Key) : Input::Feed::ReleaseKey(next->Key);
            }
            StepFrame();
        }
        for (; next != std::end(Recording); ++next) {
            Input::Feed::ReleaseKey(next->Key);
        }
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

// The line where two descriptions of the world part.
std::string FirstDifference(const std::string& first, const std::string& second) {
    const std::vector<std::string_view> left = Split(first, '\n');
    const std::vector<std::string_view> right = Split(second, '\n');
    for (std::size_t line = 0; line < std::max(left.size(), right.size()); ++line) {
        const std::string_view one = line < left.size() ? left[line] : "";
        const std::string_view two = line < right.size() ? right[line] : "";
        if (one != two) {
            return fmt::format("line {0}:\n  {1}\n  {2}", line + 1, one, two);
        }
    }
    return "none";
}

// The digest is also written beside the build, so that a step of CI can compare the optimised build with this one.
TEST_F(Repeatability, TheSameInputSeedsAndClockGiveTheSameBattleTwice) {
    Start();
    const std::string first = PlayTheRecording();
    ForgetTheDevice();
    StartAgain();
    const std::string second = PlayTheRecording();

    EXPECT_EQ(Digest(first), Digest(second)) << "first difference at " << FirstDifference(first, second);
    EXPECT_GT(std::count(first.begin(), first.end(), '\n'), 3) << first;
    const std::string digest = Digest(first);
    std::cout << "battle digest after " << Frames() << " frames: " << digest << "\n";
    const char* buildFolder = std::getenv("ORVANE_BUILD_DIR");
    const Path folder = Path(buildFolder ? buildFolder : "build") / "robustness";
    File::Write(folder / fmt::format("battle_digest_{0}.txt", Frames()), digest + "\n");
    File::Write(folder / fmt::format("battle_world_{0}.txt", Frames()), first);
}

} // namespace
} // namespace Orvane::Robustness
