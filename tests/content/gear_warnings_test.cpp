#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "client/global_map/location_panel/location_gear_score.h"
#include "core/ids/id_of_name.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/player_initialization_utils.h"
#include "rules/items/armor_set_registry.h"
#include "support/built_content/built_content.h"

namespace Orvane::Client::GlobalMap {
namespace {

namespace Utils = LocationGearScoreUtils;

// The keep has an id of its own, which the tutorial starts from; the other places take theirs from their names.
constexpr Core::LocationId Keep{1161706185};
const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("hollow_crypt");

// What the location panel says of a newcomer's gear: each class in the gear it starts with, against what the sample
// game's places recommend at their first ranks.
struct GearWarnings : testing::Test {
    GearWarnings() { Testing::MountBuiltContent(); }

    // A player of the class who wears what the class starts with, and nothing more.
    State::PlayerInventoryState StartGearOf(const Rules::ClassEntry& entry) const {
        State::PlayerInventoryState inventory;
        inventory.Preset.Apply(
            State::ContainerCreatedEvent{.Items = Rules::PlayerInitializationUtils::CreatePreset(
                                             entry.StartPreset, armorSets->Get(Rules::ArmorSetUtility::NakedSetId))});
        return inventory;
    }

    // The panel's line for the gear at the location's tier 0 and this rank: its message id's name, or "none".
    std::string WarningOf(const State::PlayerInventoryState& inventory, Core::LocationId location,
                          std::uint16_t rank) const {
        const auto warning = Utils::TryGetGearScoreWarning(gearScores->GetSingleton(), inventory, *items, location, 0,
                                                           rank, *recommended);
        if (!warning) {
            return "none";
        }
        for (const std::string_view name : {"far_below", "below", "ready"}) {
            if (warning->Warning->MessageId ==
                Core::IdOf<Core::UILocalizationId>(fmt::format("location_panel.gear.{0}", name))) {
                return std::string(name);
            }
        }
        return "another";
    }

    Ref<Configuration::ItemRegistry> items = Testing::BuiltRegistry<Configuration::ItemRegistry>();
    Ref<Rules::ArmorSetRegistry> armorSets = Testing::BuiltRegistry<Rules::ArmorSetRegistry>();
    Ref<Rules::ClassConfigRegistry> classes = Testing::BuiltRegistry<Rules::ClassConfigRegistry>();
    Ref<Battle::LocationRecommendedParametersRegistry> recommended =
        Testing::BuiltRegistry<Battle::LocationRecommendedParametersRegistry>();
    Ref<Rules::LocationGearScoreRegistry> gearScores = Testing::BuiltRegistry<Rules::LocationGearScoreRegistry>();
};

// A newcomer is ready for the keep where the tutorial starts and for the crypt's first ranks, the crypt being entered
// at rank 1, whatever the class; the warning still grows with the ranks, and the crypt's highest is far past them.
TEST_F(GearWarnings, ANewcomersGearIsReadyForTheKeepAndTheCryptsFirstRanksAndFarBelowItsLast) {
    std::vector<std::string> faults;
    int checked = 0;
    for (const auto& [classId, entry] : *classes) {
        const State::PlayerInventoryState gear = StartGearOf(entry);
        const auto expect = [&](std::string_view place, Core::LocationId location, std::uint16_t rank,
                                std::string_view wanted) {
            const std::string warning = WarningOf(gear, location, rank);
            if (warning != wanted) {
                faults.push_back(fmt::format("class {0} at the {1}'s rank {2}: {3}, not {4} (score {5})", classId.Value,
                                             place, rank, warning, wanted,
                                             Utils::GetPresetGearScore(gearScores->GetSingleton(), gear, *items)));
            }
        };
        expect("keep", Keep, 0, "ready");
        expect("crypt", Crypt, 0, "ready");
        expect("crypt", Crypt, 1, "ready");
        expect("crypt", Crypt, 2, "below");
        expect("crypt", Crypt, 3, "far_below");
        expect("crypt", Crypt, 4, "far_below");
        ++checked;
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GE(checked, 3) << "the sample game has fewer classes than it starts with";
}

} // namespace
} // namespace Orvane::Client::GlobalMap
