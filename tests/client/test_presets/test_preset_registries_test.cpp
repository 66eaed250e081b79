/*
 * Loads the built content into a container and checks that one section of presets is spread over
 * several registries. Presets are looked up by the id made from their name, first for presence and
 * then for what they hold.
 */
#include <gtest/gtest.h>

#include "client/test_presets/test_preset_registries.h"
#include "core/ids/id_of_name.h"
#include "support/built_content/built_content.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Client::TestPresets {
namespace {

using Core::IdOf;
using Core::TestPresetId;

struct TestPresets : Testing::ContainerTest {
    TestPresets() { Testing::DefineBuiltContent(*group); }

    // Asks for presence alone, so a preset missing from a registry is a plain false.
    template <class Registry>
    bool Has(std::string_view preset) const {
        return group->Cast<Registry>()->ContainsKey(IdOf<TestPresetId>(preset));
    }
};

// One section holds the parts of every preset; each registry takes only the entries of its own name.
TEST_F(TestPresets, EachPartOfThePresetsSectionFillsItsOwnRegistry) {
    EXPECT_TRUE(Has<DescriptionTestPresetRegistry>("every_item"));
    // This preset has a description and a tutorial part but no items, so it must be absent from
    // the items registry.
    EXPECT_TRUE(Has<DescriptionTestPresetRegistry>("tutorial_done"));
    EXPECT_TRUE(Has<PlayerItemsTestPresetRegistry>("every_item"));
    EXPECT_FALSE(Has<PlayerItemsTestPresetRegistry>("tutorial_done"));
    EXPECT_TRUE(Has<CompleteTutorialTestPresetRegistry>("tutorial_done"));
    EXPECT_FALSE(Has<DiaryTrackingTestPresetRegistry>("every_item"));

    const auto& items = group->Cast<PlayerItemsTestPresetRegistry>()->Get(IdOf<TestPresetId>("every_item"));
    // The sizes here and below follow the built content, so a change to the preset needs a change
    // here.
    EXPECT_EQ(items.StartItems.size(), 13u);
    const auto& storage = group->Cast<PlayerStorageItemsTestPresetRegistry>()->Get(IdOf<TestPresetId>("every_item"));
    // Stops the test on a wrong size, as the next line indexes the list.
    ASSERT_EQ(storage.Elements.size(), 1u);
    EXPECT_EQ(storage.Elements[0].Items.size(), 2u);
    const auto& shortcut = group->Cast<TestPresetsShortCutRegistry>()->GetSingleton();
    EXPECT_EQ(shortcut.LocationStartPreset, IdOf<TestPresetId>("every_item"));
    ASSERT_EQ(shortcut.Groups.size(), 1u);
    EXPECT_EQ(shortcut.Groups[0].Presets.size(), 2u);
}

} // namespace
} // namespace Orvane::Client::TestPresets
