#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "configuration/localization/localization_provider.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/item_visual_registry.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// The class level and skill screens name the weapons that the class wields, or keep an empty place for them: every
// class of the sample game names a weapon category that has an icon and a word.
TEST(ClassWeapons, EveryClassNamesTheWeaponsItWieldsWithALook) {
    Testing::MountBuiltContent();
    const auto classes = Testing::BuiltRegistry<ClassConfigRegistry>();
    const auto categories = Testing::BuiltRegistry<ItemCategoryVisualRegistry>();
    const auto texts = Testing::BuiltEnglishTexts();
    std::vector<std::string> faults;
    for (const auto& [classId, entry] : *classes) {
        const ItemCategoryVisualEntry* category = categories->TryGet(entry.WeaponCategory);
        if (!category) {
            faults.push_back(fmt::format("class {0} names no weapon category with a look", classId.Value));
        } else if (!category->Icon.IsSet() || texts->GetLocalizedString(category->NameKeyId).empty()) {
            faults.push_back(fmt::format("class {0}'s weapon category has no icon or no word", classId.Value));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace Orvane::Rules
