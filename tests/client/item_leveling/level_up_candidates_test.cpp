#include <gtest/gtest.h>

#include "client/item_leveling/level_up_candidates.h"
#include "state/inventory/preset_slot.h"

namespace Orvane::Client {
namespace {

using Rules::TargetItem;
using State::ContainerReference;
using State::PresetSlot;

TargetItem Weapon(int id, ContainerReference container, std::uint16_t slot) {
    return TargetItem::Slot(State::Item{.Id = Core::ItemId(id), .Count = 1}, {container, slot});
}

TargetItem InHand(int id, PresetSlot hand) {
    return Weapon(id, ContainerReference::Preset, State::SlotIdOf(hand));
}

// The tutorial raises the weapon that the class fights with, which "yours" means, though the candidates' order puts a
// spare weapon or one in the bag first; without one in that hand, the first weapon that is not a stack.
TEST(WeaponToRaiseFirst, IsTheOneInTheClasssHandElseTheFirstThatIsNoStack) {
    const TargetItem ingot = TargetItem::Stack(State::Item{.Id = Core::ItemId(90), .Count = 3});
    const TargetItem spare = InHand(11, PresetSlot::Weapon2);
    const TargetItem bow = InHand(12, PresetSlot::Weapon);
    const TargetItem bagged = Weapon(13, ContainerReference::Pockets, 2);
    struct Case {
        std::vector<TargetItem> Candidates;
        std::optional<TargetItem> Raised;
    };
    const Case cases[] = {
        {{ingot, spare, bow, bagged}, bow}, {{ingot, bagged, bow}, bow}, {{ingot, spare, bagged}, spare},
        {{ingot, bagged}, bagged},          {{ingot}, std::nullopt},     {{}, std::nullopt},
    };
    for (const Case& each : cases) {
        UI::EquatableList<TargetItem> candidates;
        candidates.AddRange(each.Candidates);
        const TargetItem* raised = ItemLevelingUtils::WeaponToRaiseFirst(candidates);
        ASSERT_EQ(raised != nullptr, each.Raised.has_value()) << each.Candidates.size() << " candidates";
        if (raised) {
            EXPECT_EQ(*raised, *each.Raised) << "raised " << raised->Item.Id.Value;
        }
    }
}

} // namespace
} // namespace Orvane::Client
