/*
 * Checks how a station's custom name and icon are stored and read back. Change events are applied
 * directly to a bare state, without a store, and the utility functions then read that state, with
 * the icon registry deciding whether a stored icon still counts. The steps build on each other, so
 * their order matters.
 */
#include <gtest/gtest.h>

#include "client/crafting/stations/container_customization.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::Crafting {
namespace {

using Core::EquipmentCustomizationId;

// A chest's entry comes with its first saved change; a name and an icon are kept apart, and a stored icon that the
// configuration no longer has falls back to the default.
TEST(ChestCustomization, NamesAndIconsFallBackToTheStationsOwn) {
    const auto icons = Testing::MakeRegistry<Rules::EquipmentCustomizationVisualRegistry>(
        R"({"1": {"Icon": "icons/items/chest"}, "2": {"Icon": "icons/glyphs/bag"}})");
    State::EquipmentsCustomizationState state;
    const EquipmentCustomizationId fallback(1);
    // Starts with text in it to show that a failed lookup empties the output and does not leave
    // the caller's old value.
    std::string name = "left over";
    EXPECT_FALSE(EquipmentCustomizationUtils::TryGetEquipmentCustomName(state, 102, name));
    EXPECT_EQ(name, "");
    EXPECT_EQ(EquipmentCustomizationUtils::GetEquipmentCustomizationIdOrDefault(&state, 102, fallback, *icons),
              fallback);

    // Creates the entry for 102, which has an icon but no name yet; the name lookup must still
    // report false.
    State::EquipmentCustomizationIconChangedEvent{.EquipmentId = 102, .IconId = EquipmentCustomizationId(2)}.ApplyTo(
        state);
    EXPECT_FALSE(EquipmentCustomizationUtils::TryGetEquipmentCustomName(state, 102, name)) << "only the icon was set";
    EXPECT_EQ(EquipmentCustomizationUtils::GetEquipmentCustomizationIdOrDefault(&state, 102, fallback, *icons),
              EquipmentCustomizationId(2));

    State::EquipmentCustomizationNameChangedEvent{.EquipmentId = 102, .Name = "Ore"}.ApplyTo(state);
    EXPECT_TRUE(EquipmentCustomizationUtils::TryGetEquipmentCustomName(state, 102, name));
    EXPECT_EQ(name, "Ore");
    EXPECT_EQ(state.EquipmentsCustomization.At(102).IconId, EquipmentCustomizationId(2)) << "the name took the icon";

    // The entry stays and its name is empty, which reads the same as having no name.
    State::EquipmentCustomizationNameChangedEvent{.EquipmentId = 102, .Name = ""}.ApplyTo(state);
    EXPECT_FALSE(EquipmentCustomizationUtils::TryGetEquipmentCustomName(state, 102, name))
        << "an emptied name shows the station's own again";

    // The registry holds 1 and 2, so 9 is stored in the state but gives the fallback when read.
    State::EquipmentCustomizationIconChangedEvent{.EquipmentId = 102, .IconId = EquipmentCustomizationId(9)}.ApplyTo(
        state);
    EXPECT_EQ(EquipmentCustomizationUtils::GetEquipmentCustomizationIdOrDefault(&state, 102, fallback, *icons),
              fallback)
        << "an icon that the configuration dropped";
}

} // namespace
} // namespace Orvane::Client::Crafting
