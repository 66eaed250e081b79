#include <algorithm>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "core/ids/id_of_name.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/client_core/location_visual_registries.h"
#include "rules/locations/location_registry.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// A location whose foes are counted shows the count on the HUD's task card, which its kind's task words: a kind with
// no task left the card a skull over a bare bar, with nothing to say what it counted or what comes of it (so it was in
// the Ember Crypt, both its stages, and in the Whispering Pines). Each such location names a task, in words, for while
// it runs and for when its chest waits.
TEST(LocationTasks, EveryLocationThatCountsItsFoesWordsItsTask) {
    Testing::MountBuiltContent();
    const auto locations = Testing::BuiltRegistry<LocationRegistry>();
    const auto kinds = Testing::BuiltRegistry<LocationKindRegistry>();
    const auto tasks = Testing::BuiltRegistry<LocationQuestVisualRegistry>();
    const auto texts = Testing::BuiltEnglishTexts();
    std::vector<std::string> faults;
    int counting = 0;
    for (const auto& [id, location] : *locations) {
        const bool countsFoes = std::ranges::any_of(location.Rooms, [](const RoomConfig& room) {
            return std::ranges::any_of(room.Spawners, &UnitSpawnerConfig::IncludeInLocationProgress);
        });
        if (!countsFoes) {
            continue;
        }
        ++counting;
        const LocationKindEntry* kind = kinds->TryGet(location.LocationKind);
        const LocationQuestVisualEntry* task = kind ? tasks->TryGet(kind->LocationQuestId) : nullptr;
        if (!task) {
            faults.push_back(fmt::format("{0} names no task", location.Name));
            continue;
        }
        if (texts->GetLocalizedString(task->InProgressDescritionId).empty()) {
            faults.push_back(fmt::format("{0}'s task has no words while it runs", location.Name));
        }
        if (texts->GetLocalizedString(task->CompletedDescritionId).empty()) {
            faults.push_back(fmt::format("{0}'s task has no words for its chest", location.Name));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(counting, 0) << "no location of the sample game counts its foes";
}

// The card's words once the task is done send the player to what comes next. The Ember Crypt's first stage holds no
// chest, its depths do: its card said "The crypt is cleared: open the reward chest" over a nave with none in it, and
// the player looked for it. A location without rewards speaks of no chest.
TEST(LocationTasks, AStageWithoutAChestSendsThePlayerToNone) {
    Testing::MountBuiltContent();
    const auto locations = Testing::BuiltRegistry<LocationRegistry>();
    const auto kinds = Testing::BuiltRegistry<LocationKindRegistry>();
    const auto tasks = Testing::BuiltRegistry<LocationQuestVisualRegistry>();
    const auto texts = Testing::BuiltEnglishTexts();
    std::vector<std::string> faults;
    for (const auto& [id, location] : *locations) {
        const LocationKindEntry* kind = kinds->TryGet(location.LocationKind);
        const LocationQuestVisualEntry* task = kind ? tasks->TryGet(kind->LocationQuestId) : nullptr;
        if (!task || LocationRegistryExtension::HasRewards(*locations, id)) {
            continue;
        }
        const std::string words = texts->GetLocalizedString(task->CompletedDescritionId);
        if (words.find("chest") != std::string::npos) {
            faults.push_back(fmt::format("{0}, which has no chest: \"{1}\"", location.Name, words));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The window that tells a location's task on arrival has one text for every location with a task, the one its screen
// names. In the Ember Crypt's nave it said "Defeat the guardians and open the chest" while the nave's card sent the
// player down, to no chest. So long as a location without rewards has a task, the window speaks of no chest.
TEST(LocationTasks, TheArrivalsWindowPromisesNoChestWhereATaskHasNone) {
    Testing::MountBuiltContent();
    const auto locations = Testing::BuiltRegistry<LocationRegistry>();
    const auto kinds = Testing::BuiltRegistry<LocationKindRegistry>();
    const auto texts = Testing::BuiltEnglishTexts();
    // As content/assets/ui/location_results/location_task_notification.blueprint names it.
    const std::string words = texts->GetLocalizedString(Core::IdOf<Core::UILocalizationId>("location_task.chest"));
    ASSERT_FALSE(words.empty()) << "the arrival's window has no words";
    std::vector<std::string> chestless;
    for (const auto& [id, location] : *locations) {
        const LocationKindEntry* kind = kinds->TryGet(location.LocationKind);
        if (kind && kind->LocationQuestId.Value != 0 && !LocationRegistryExtension::HasRewards(*locations, id)) {
            chestless.push_back(location.Name);
        }
    }
    ASSERT_THAT(chestless, testing::Contains("ember_crypt")) << "the nave no longer tells a task without a chest";
    EXPECT_THAT(words, testing::Not(testing::HasSubstr("chest")))
        << fmt::format("told in {0}", fmt::join(chestless, ", "));
}

// At its first rank the keep is won by the five foes of its courtyard, and its golem, the next quest, still stands: the
// card that shows the chest beside "Slay the crypt golem" said the keep was cleared.
TEST(LocationTasks, TheKeepsChestWordsLeaveItsGolemStanding) {
    Testing::MountBuiltContent();
    const auto tasks = Testing::BuiltRegistry<LocationQuestVisualRegistry>();
    const auto texts = Testing::BuiltEnglishTexts();
    const LocationQuestVisualEntry* task = tasks->TryGet(Core::IdOf<Core::LocationQuestId>("keep_hunt"));
    ASSERT_NE(task, nullptr);
    const std::string words = texts->GetLocalizedString(task->CompletedDescritionId);
    EXPECT_THAT(words, testing::HasSubstr("courtyard"));
    EXPECT_THAT(words, testing::Not(testing::HasSubstr("keep is cleared")));
}

} // namespace
} // namespace Orvane::Rules
