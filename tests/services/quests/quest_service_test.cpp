/*
 * Checks how quests are added, advanced, completed and reset through QuestService and the helpers
 * of QuestsCoreUtils. Progress against the registry's goal completes a quest, and a call that
 * would change nothing must leave the state's revision as it is.
 */
#include "platform/base/exception.h"
#include "services/quests/quest_service.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Services {
namespace {

using Core::QuestId;
using State::QuestSource;
using namespace Rules::QuestsCoreUtils;

struct Quests : Testing::ContainerTest {};

TEST_F(Quests, AreDoneByProgressAndDispatchOnlyChanges) {
    const auto registry =
        Testing::MakeRegistry<Rules::QuestRegistry>(R"({"1": {"Type": 0, "Goal": 5}, "2": {"Type": 0}})");
    const auto service = Build<QuestService>();
    // Fetched once, before there are quests, and yet read after each step: the object shows what
    // has been dispatched since.
    const auto state = store->Get<State::QuestsState>();
    service->AddQuests(std::array{QuestId(1), QuestId(2)}, QuestSource::Diary);
    EXPECT_THROW(service->AddQuest(QuestId(1), QuestSource::Tutorial), ArgumentException);

    service->AddQuestProgress(QuestId(1), 3);
    // Setting replaces the 3 and may lower it. With 1 of 5 reached, the completing event needs a
    // delta of 4.
    SetQuestProgress(*service, QuestId(1), 1, *state);
    EXPECT_EQ(GetQuestCompletedEvent(*service, QuestId(1), *registry, *state)->Delta, 4);
    AddFullQuestProgress(*service, QuestId(1), *registry, *state);
    EXPECT_EQ(GetNotCompletedQuestsBySource(*state, QuestSource::Diary, *registry), std::vector{QuestId(2)});

    const auto revision = store->GetSnapshot<State::QuestsState>().Revision;
    AddFullQuestProgress(*service, QuestId(1), *registry, *state);
    SetQuestProgress(*service, QuestId(1), 5, *state);
    EXPECT_EQ(store->GetSnapshot<State::QuestsState>().Revision, revision);

    service->ResetAllQuests();
    // After the reset, completing an unknown quest is quietly ignored, while adding progress to it
    // throws.
    EXPECT_NO_THROW(service->MarkQuestCompleted(QuestId(1)));
    EXPECT_THROW(service->AddQuestProgress(QuestId(1), 1), KeyNotFoundException);
}

} // namespace
} // namespace Orvane::Services
