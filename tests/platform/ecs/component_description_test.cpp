/*
 * Checks the text description of components, by which two values can be told apart. One struct
 * gathers fields of many kinds; each change to a single field must give another text than the
 * untouched original. Pointers are the exception, since just their being set may count, and
 * buffers are described element by element.
 */
#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "platform/base/math/vector.h"
#include "platform/ecs/component_type.h"

namespace Orvane::Ecs {
namespace {

enum class Stance : std::uint8_t { Idle, Charging };

struct Aim {
    Vector3 Point{};
    Entity Target;
};

struct Fighter {
    float Health = 10;
    double Clock = 0;
    Stance Stance = Stance::Idle;
    bool IsAlive = true;
    std::int64_t Serial = 0;
    Aim Aim;
    std::string Name;
    std::vector<int> Marks;
    std::optional<int> Ward;
    const Fighter* Leader = nullptr;
    int Slots[2] = {};
};

struct Hit {
    static constexpr auto Traits = BufferOf(2);
    float Damage = 0;
};

// Describe takes the component by untyped address and appends to the text, so the type that is
// asked has to match the object passed.
std::string Describe(const Fighter& fighter) {
    std::string text;
    ComponentType::Of<Fighter>().Info().Describe(&fighter, text);
    return text;
}

// Every field tells two components apart, floating-point numbers by their last bit, and an address only by whether it
// is set: two runs of one game put their objects elsewhere.
TEST(ComponentDescription, TellsEveryFieldApartButAddressesOnlyBySet) {
    const Fighter original;
    const std::string described = Describe(original);
    const Fighter other;
    Fighter elsewhere;
    elsewhere.Leader = &other;
    // Both pointers are set, to different objects, and must read the same; null must read
    // differently.
    Fighter moved = elsewhere;
    moved.Leader = &original;
    EXPECT_EQ(Describe(elsewhere), Describe(moved));
    EXPECT_NE(Describe(elsewhere), described);

    // The changes are chosen to slip through a careless description: the next float after 10, a
    // negative zero that compares equal to zero, a bit beyond 32, a fraction that fixed decimals
    // would round away, and a zero in a list or an optional that was empty.
    const std::vector<void (*)(Fighter&)> changes = {
        [](Fighter& fighter) { fighter.Health = std::nextafter(fighter.Health, 11.0f); },
        [](Fighter& fighter) { fighter.Clock = -0.0; },
        [](Fighter& fighter) { fighter.Stance = Stance::Charging; },
        [](Fighter& fighter) { fighter.IsAlive = false; },
        [](Fighter& fighter) { fighter.Serial = std::int64_t{1} << 40; },
        [](Fighter& fighter) { fighter.Aim.Point.z = 1e-30f; },
        [](Fighter& fighter) { fighter.Aim.Target = Entity{4, 2}; },
        [](Fighter& fighter) { fighter.Name = "Brannoc"; },
        [](Fighter& fighter) { fighter.Marks.push_back(0); },
        [](Fighter& fighter) { fighter.Ward = 0; },
        [](Fighter& fighter) { fighter.Slots[1] = 3; },
    };
    for (std::size_t change = 0; change < changes.size(); ++change) {
        // Begins anew for each change, so one change cannot hide behind another.
        Fighter changed;
        changes[change](changed);
        EXPECT_NE(Describe(changed), described) << "change " << change << ": " << described;
    }
}

TEST(ComponentDescription, DescribesABufferElementByElement) {
    const Buffer<Hit> hits = {{1}, {2}, {3}};
    const Buffer<Hit> fewer = {{1}, {2}};
    std::string all;
    std::string some;
    ComponentType::Of<Hit>().Info().Describe(&hits, all);
    ComponentType::Of<Hit>().Info().Describe(&fewer, some);
    EXPECT_NE(all, some);
    // Without its last character, the text of two elements must begin the text of three: elements
    // come in order, and no count stands in front.
    EXPECT_TRUE(all.starts_with(some.substr(0, some.size() - 1))) << all << "\n" << some;
}

} // namespace
} // namespace Orvane::Ecs
