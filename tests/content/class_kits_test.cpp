#include <algorithm>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/battle/battle_config_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// A class is told apart by its figure: its hat, its coat and its weapon. Opening a class hands over no equipment, and a
// class that no player chooses at the first start has its kit from nowhere else; so a goods pack that opens one also
// gives those three, or its player plays the new class in the old class's clothes.
TEST(ClassKits, APackThatOpensAClassNobodyStartsWithGivesItsHatCoatAndWeapon) {
    Testing::MountBuiltContent();
    const auto opened = Testing::BuiltRegistry<UnpackingClassConfigRegistry>();
    const auto given = Testing::BuiltRegistry<UnpackingInventoryItemsConfigRegistry>();
    const auto classes = Testing::BuiltRegistry<ClassConfigRegistry>();
    const std::vector<Core::ClassId> starting =
        Testing::BuiltRegistry<BattleConfigRegistry>()->GetSingleton().StartClasses;
    std::vector<std::string> faults;
    int opening = 0;
    for (const auto& [packId, entry] : *opened) {
        if (!entry.Unlock) {
            continue;
        }
        const UnpackingInventoryItemsConfig* items = given->TryGet(packId);
        const auto gives = [&](int itemId) {
            return items && std::ranges::any_of(items->Items, [&](const State::Item& item) {
                       return item.Id.Value == itemId && item.Count > 0;
                   });
        };
        for (const ClassUnlockParameters& unlock : entry.UnlockParameters) {
            if (std::ranges::find(starting, unlock.ClassId) != starting.end()) {
                continue;
            }
            ++opening;
            const StartPresetConfiguration& kit = classes->Get(unlock.ClassId).StartPreset;
            for (const int piece :
                 {kit.ArmorPreset.Helmet.Value, kit.ArmorPreset.Body.Value, kit.WeaponPreset.Weapon1.Id.Value}) {
                if (piece != 0 && !gives(piece)) {
                    faults.push_back(fmt::format("pack {0} opens class {1} without item {2}", packId.Value,
                                                 unlock.ClassId.Value, piece));
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(opening, 0) << "no pack opens a class that nobody starts with";
}

} // namespace
} // namespace Orvane::Rules
