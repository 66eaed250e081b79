#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "client/class_unlock/class_unlock_controllers.h"
#include "client/class_unlock/module.h"
#include "core/ids/id_of_name.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "rules/reputation/reputation_restriction_service.h"
#include "services/quests/quest_service.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::ClassUnlock {
namespace {

using Core::ClassId;
using Core::QuestId;

const ClassId Warden(1);
const ClassId Ranger(2);
const ClassId Seer(3); // closed, opened by quests 11 and 12
const ClassId Heir(4); // closed, asks for level 5 with the wardens
const QuestId First(11);
const QuestId Second(12);
const QuestId Ranger1(13); // the ranger's own, long done; class 5 is closed and disabled and shares quest 12
const Core::ReputationRestrictionId Wardens(7);

class Reputation final : public Model::IReputationRestrictionsProvider, public Rules::IReputationRestrictionService {
public:
    int Level = 0;

private:
    int GetProgress(Core::ReputationRestrictionId) const override { return Level; }
    const OrderedMap<Core::GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const override { return nodes; }
    const IReputationRestrictionService& RestrictionService() const override { return *this; }
    std::optional<Restriction> TryGetRestriction(Core::GlobalMapNodeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::RecipeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(ClassId classId) const override {
        if (classId != Heir) {
            return {};
        }
        return Restriction{Wardens, 5};
    }
    std::optional<Restriction> TryGetRestriction(Core::LocationId) const override { return {}; }
    std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId) const override { return {}; }
    int GetNpcShopTier(Core::NpcShopId) const override { return 0; }
    int GetNpcShopTier(Core::NpcShopId, Core::FractionId, int) const override { return 0; }
    std::uint8_t GetNodeTier(Core::GlobalMapNodeId) const override { return 1; }

    OrderedMap<Core::GlobalMapNodeId, Restriction> nodes;
};

// The warden and the ranger open; the seer waits for two quests, the heir for the wardens' favour.
struct ClassUnlock : Testing::UITest {
    ClassUnlock() {
        TypeRegistry::AddModule("orvane.client.class_unlock", &RegisterClassUnlockTypes);
        group->Define(Testing::MakeRegistry<Rules::ClassConfigRegistry>(
            R"({"1": {}, "2": {}, "3": {}, "4": {}, "5": {"IsDisabled": true}})"));
        group->Define(Testing::MakeRegistry<Rules::ClassQuestsRestrictionRegistry>(
            R"({"2": {"RequiredQuests": [13, 12]}, "3": {"RequiredQuests": [11, 12]},
                "5": {"RequiredQuests": [12]}})"));
        group->Define(Testing::MakeRegistry<Rules::QuestRegistry>(
            R"({"11": {"Type": 0, "Goal": 2}, "12": {"Type": 0}, "13": {"Type": 0}})"));
        classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Warden;
        classes->ClassLevels.Add(Warden, 1);
        classes->ClassLevels.Add(Ranger, 1);
        quests = MakeRef<State::QuestsState>();
        quests->Quests.Add(Ranger1, {.IsCompleted = true, .Progress = 1});
        store->Dispatch(InitializeState(classes), InitializeState(quests), InitializeState::Of<State::DiariesState>(),
                        InitializeState::Of<Model::ClassUpgradesState>());
        reputation = MakeRef<Reputation>();
        group->Define(reputation);
        group->Define(MakeRef<Services::QuestService>(store));
        group->Define(MakeRef<Battle::PlayerEntity>(Ecs::Entity()));
    }

    bool HasQuest(QuestId id) { return store->Get<State::QuestsState>()->Quests.Contains(id); }
    void Progress(QuestId id, int delta) {
        store->Dispatch(State::QuestProgressChangedEvent{.QuestId = id, .Delta = delta});
    }
    void Complete(QuestId id) { store->Dispatch(State::QuestCompletedEvent{.QuestId = id}); }
    const OrderedSet<ClassId>& Ready() { return store->Get<Model::ClassUpgradesState>()->ReadyToUnlockClasses; }

    Ref<State::PlayerClassState> classes;
    Ref<State::QuestsState> quests;
    Ref<Reputation> reputation;
};

TEST_F(ClassUnlock, AClosedClassGetsItsMissingQuestsAndKeepsThoseItSharesWithAnOpenedOne) {
    Add<ClassUnlockQuestsController>();
    StepFrames(2);
    // The seer's two are given with their source; the disabled class gets nothing of its own.
    ASSERT_TRUE(HasQuest(First));
    ASSERT_TRUE(HasQuest(Second));
    EXPECT_EQ(store->Get<State::QuestsState>()->Quests.At(First).Source, State::QuestSource::ClassUnlock);
    // The opened ranger's own quest goes; the one that the closed seer needs too stays.
    EXPECT_FALSE(HasQuest(Ranger1));
    Progress(Second, 1);
    Complete(Second);
    StepFrames(2);
    EXPECT_TRUE(HasQuest(Second));
    EXPECT_EQ(store->Get<State::QuestsState>()->Quests.At(Second).Progress, 1);

    // Once the seer is opened too, nothing closed needs them.
    store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = Seer});
    StepFrames(2);
    EXPECT_FALSE(HasQuest(First));
    EXPECT_FALSE(HasQuest(Second));
}

TEST_F(ClassUnlock, AClassIsReadyOnceEveryQuestReachesItsGoalAndItsReputationIsEnough) {
    store->Dispatch(State::QuestAddedEvent{.QuestId = First}, State::QuestAddedEvent{.QuestId = Second});
    Add<ClassUnlockController>();
    StepFrames(2);
    EXPECT_TRUE(Ready().Count() == 0);

    // Progress alone is not looked at until a quest completes, a class opens or the reputation changes.
    Progress(First, 2);
    Progress(Second, 1);
    StepFrames(2);
    EXPECT_TRUE(Ready().Count() == 0);
    Complete(Second);
    StepFrames(2);
    EXPECT_TRUE(Ready().Contains(Seer));
    EXPECT_FALSE(Ready().Contains(Heir));

    reputation->Level = 5;
    store->Dispatch(State::DiaryStageIndexChangedEvent{});
    StepFrames(2);
    EXPECT_TRUE(Ready().Contains(Heir));

    // Neither the unrestricted warden nor the ranger, restricted and opened, is ever offered.
    EXPECT_FALSE(Ready().Contains(Warden));
    EXPECT_FALSE(Ready().Contains(Ranger));
    // Opening a class that is in the set leaves it there.
    store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = Seer});
    StepFrames(2);
    EXPECT_TRUE(Ready().Contains(Seer));
}

} // namespace
} // namespace Orvane::Client::ClassUnlock
