/*
 * Checks the rules that decide which tried-on looks count as changed, which are stored on leaving
 * and which slot is marked as selected. The functions take plain states and need no store or
 * widget, so each test builds a worn state and compares previews with it. A preset lists head,
 * suit and backpack in that order, and an empty id means that nothing of the kind is worn.
 */
#include <gtest/gtest.h>

#include "client/loadout/preview_customization_utils.h"

namespace Orvane::Client::Loadout {
namespace {

using Core::UnitCustomizationId;
using Rules::CustomizationType;

// The numbers only have to differ from each other and from the empty id.
const UnitCustomizationId Ember(5);
const UnitCustomizationId Ash(6);
const UnitCustomizationId Teal(7);
const UnitCustomizationId Crimson(8);
const UnitCustomizationId Wayfarer(9);

// The worn looks are not added to the owned ones, so a caller has to list them in both places.
State::CustomizationState Worn(UnitCustomizationId head, UnitCustomizationId suit, UnitCustomizationId backpack,
                               std::initializer_list<UnitCustomizationId> owned) {
    State::CustomizationState state;
    state.HeadId = head;
    state.SuitId = suit;
    state.BackpackId = backpack;
    for (const UnitCustomizationId id : owned) {
        state.UnlockedCustomizations.Add(id);
    }
    return state;
}

TEST(PreviewCustomization, AKindChangesWhenItsLookDiffersAndIsOwnedOrNone) {
    // Crimson and Wayfarer are not owned here, which makes them the locked looks of the cases
    // below.
    const State::CustomizationState state = Worn(Ember, Teal, {}, {Ember, Ash, Teal});
    struct Case {
        const char* Name;
        Rules::CustomizationPreset Preview;
        CustomizationType Type;
        bool Changed;
    };
    // A kind counts as changed if its id differs and the new id is owned or empty. Ash differs and
    // is owned, so it counts; Crimson differs but is locked, so it does not; the empty head counts
    // without being owned. The kind None is never changed, even where all three ids differ.
    const Case cases[] = {
        {"the worn head", {Ember, Teal, {}}, CustomizationType::Head, false},
        {"another owned head", {Ash, Teal, {}}, CustomizationType::Head, true},
        {"the head taken off", {{}, Teal, {}}, CustomizationType::Head, true},
        {"a locked suit", {Ember, Crimson, {}}, CustomizationType::Suit, false},
        {"a locked backpack", {Ember, Teal, Wayfarer}, CustomizationType::Backpack, false},
        {"no kind", {Ash, Crimson, Wayfarer}, CustomizationType::None, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Name);
        EXPECT_EQ(PreviewCustomizationUtils::IsSlotChanged(c.Preview, state, c.Type), c.Changed);
    }
}

TEST(PreviewCustomization, LeavingStoresTheChangedKindsHeadFirstAndNothingWithoutAChange) {
    const State::CustomizationState state = Worn(Ember, Teal, {}, {Ember, Ash, Teal, Wayfarer});
    StoreEvents events;
    EXPECT_FALSE(PreviewCustomizationUtils::TryGetCustomizationUpdateEvents({Ember, Teal, {}}, state, events));
    EXPECT_TRUE(events.empty());

    ASSERT_TRUE(PreviewCustomizationUtils::TryGetCustomizationUpdateEvents({Ash, Crimson, Wayfarer}, state, events));
    ASSERT_EQ(events.size(), 2u) << "the locked suit is left out";
    // As gives null for an event of another type, so the assertion below checks the order of the
    // events as well as guarding the reads after it.
    const auto* head = events[0].As<State::HeadCustomizationChangedEvent>();
    const auto* backpack = events[1].As<State::BackpackCustomizationChangedEvent>();
    ASSERT_TRUE(head && backpack);
    EXPECT_EQ(head->Id, Ash);
    EXPECT_EQ(backpack->Id, Wayfarer);
}

TEST(PreviewCustomization, OnlyARealLookOfTheKindIsSelected) {
    Model::PreviewCustomizationState preview;
    preview.CustomizationPreset = {Ember, {}, Wayfarer};
    EXPECT_TRUE(PreviewCustomizationUtils::IsSelected(preview, Ember, CustomizationType::Head));
    EXPECT_FALSE(PreviewCustomizationUtils::IsSelected(preview, Ember, CustomizationType::Suit));
    // The empty id equals the empty suit of the preview, yet nothing is selected, as taking a look
    // off marks no slot.
    EXPECT_FALSE(PreviewCustomizationUtils::IsSelected(preview, {}, CustomizationType::Suit));
    EXPECT_FALSE(PreviewCustomizationUtils::IsSelected(preview, Wayfarer, CustomizationType::None));
}

} // namespace
} // namespace Orvane::Client::Loadout
