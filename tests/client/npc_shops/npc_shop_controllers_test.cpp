/*
 * Checks how a change in an NPC shop's tier rescales the time left until its repair energy is
 * full, and which look is picked for a tier. In the energy test, diary stage events go into the
 * store, a stub answers the questions about fractions and tiers, and the new FullChargeTime is
 * read back from NpcRepairsState. The states, the stub, the clock and the registry are put in
 * place before the controller is added. The look test calls a static function on plain data and
 * needs no container.
 */
#include <gtest/gtest.h>

#include "client/npc_shops/npc_shop_controllers.h"
#include "support/container/container_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Client::NpcShops {
namespace {

// Tied to Folk by Reputation::TryGetFractionByDiaryId; a stage change in another diary finds no
// fraction there.
constexpr Core::DiaryId FolkDiary(5);
constexpr Core::FractionId Folk(9);
// Has to match the key "3" in the repair registry that the fixture configures.
constexpr Core::NpcShopId Repairs(3);

// One diary, of one fraction; the shop's tier is the fraction's level, and the tutorial gives none.
struct Reputation final : Rules::IDiariesProvider,
                          Model::IReputationRestrictionsProvider,
                          Rules::IReputationRestrictionService,
                          Rules::ITutorialQuestChainRestrictionProvider {
    const std::vector<Core::DiaryId>& GetDiaryIds() const override { return ids; }
    std::vector<Core::QuestId> GetDiaryQuests() const override { return {}; }
    std::optional<Core::QuestId> TryGetDiaryQuest(Core::DiaryId, const State::DiaryProgress&) const override {
        return {};
    }
    std::optional<Core::DiaryId> TryGetDiaryByQuest(Core::QuestId) const override { return {}; }
    const Rules::QuestChainData* TryGetQuestChainData(Core::QuestChainId) const override { return nullptr; }
    const Rules::DiaryStageData* TryGetDiaryStageData(Core::DiaryStageId) const override { return nullptr; }
    const Rules::QuestData* TryGetQuestData(Core::QuestId) const override { return nullptr; }
    const Rules::DiaryStageData* TryGetDiaryStageDataByIndex(Core::DiaryId, int) const override { return nullptr; }
    std::optional<Core::FractionId> TryGetFractionByDiaryId(Core::DiaryId diary) const override {
        return diary == FolkDiary ? std::optional(Folk) : std::nullopt;
    }
    bool IsMaxStage(Core::DiaryId, int) const override { return false; }
    const Rules::DiaryQuestChain* TryGetDiaryQuestChain(Core::DiaryId, const State::DiaryProgress&) const override {
        return nullptr;
    }

    int GetProgress(Core::ReputationRestrictionId) const override { return 0; }
    const OrderedMap<Core::GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const override { return nodes; }
    // The stub is its own restriction service, so a caller that goes through the provider reaches
    // the same GetNpcShopTier answers and the same level field.
    const IReputationRestrictionService& RestrictionService() const override { return *this; }
    std::optional<Restriction> TryGetRestriction(Core::GlobalMapNodeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::RecipeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::ClassId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::LocationId) const override { return {}; }
    std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId) const override { return {}; }
    // Answers for the present moment from a field that no event touches; a test that moves the
    // diary stage has to set level itself to keep the two in step.
    int GetNpcShopTier(Core::NpcShopId) const override { return level; }
    // Answers for a level the caller names, whatever the level field holds: Folk at level 1 gives
    // tier 1 and at level 2 gives tier 2, while another fraction gives 0. This lets the tiers
    // before and after a stage change be compared.
    int GetNpcShopTier(Core::NpcShopId, Core::FractionId fraction, int atLevel) const override {
        return fraction == Folk ? atLevel : 0;
    }
    std::uint8_t GetNodeTier(Core::GlobalMapNodeId) const override { return 0; }
    int GetNpcShopTier(Core::NpcShopId, const State::TutorialState&) const override { return 0; }
    int GetTutorialQuestChainIndexRestriction(Core::NpcShopId) const override { return 0; }
    bool IsEnoughTutorialProgress(int, const State::TutorialState&) const override { return true; }

    // A member and not a local, because GetDiaryIds hands out a reference to it; the same holds
    // for nodes below.
    std::vector<Core::DiaryId> ids{FolkDiary};
    OrderedMap<Core::GlobalMapNodeId, Restriction> nodes;
    int level = 1;
};

struct NpcShopControllers : Testing::ContainerTest {
    NpcShopControllers() {
        // The three states are set up before the controller is added at the end, so it starts with
        // state to read and the tests can dispatch to it straight away.
        store->Dispatch(InitializeState::Of<State::NpcRepairsState>(), InitializeState::Of<State::DiariesState>(),
                        InitializeState::Of<State::TutorialState>());
        reputation = DefineNew<Reputation>();
        time = DefineNew<Testing::TestTime>();
        // Ten minutes a point at tier 1, five at tier 2.
        Configure<Rules::NpcShopRepairRegistry>(R"({"3": {"Tiers": [{"Tier": 1, "EnergyCooldownInMin": 10,
            "MaxEnergy": 3}, {"Tier": 2, "EnergyCooldownInMin": 5, "MaxEnergy": 5}]}})");
        Add<NpcRepairEnergyController>();
    }

    // Reads the stored time against the test clock, so the result is what is left from now: 0
    // means full at this moment, and a time already past would come out negative.
    double MinutesToFull() const {
        return (store->Get<State::NpcRepairsState>()->RepairStates.At(Repairs).FullChargeTime - time->Current())
            .TotalMinutes();
    }

    Ref<Reputation> reputation;
    Ref<Testing::TestTime> time;
};

TEST_F(NpcShopControllers, AFasterTierRechargesTheMissingPointsAtItsSpeed) {
    // The player stands at level 1 with the folk, which gives the shop its first tier.
    store->Dispatch(State::DiaryProgressCreatedEvent{.DiaryId = FolkDiary},
                    State::DiaryStageIndexChangedEvent{.DiaryId = FolkDiary, .StageIndexDelta = 1});
    // Sets the time of full charge directly, relative to the test clock, so a test can begin from
    // a chosen number of missing minutes without spending energy.
    const auto fullIn = [this](double minutes) {
        store->Dispatch(
            State::RepairEnergyTimeChangedEvent{.Id = Repairs, .FullChargeTime = time->Current().AddMinutes(minutes)});
    };
    // At tier 1 a point takes 10 minutes, so 25 minutes are two whole periods and a half. The half
    // is there to show what becomes of a period already begun.
    fullIn(25);
    // Stage 1 becomes 2, and tier 1 becomes 2. The two whole periods are kept at the new 5 minutes
    // each, 2 * 5 = 10; the half period is dropped, as keeping it would give 12.5.
    store->Dispatch(State::DiaryStageIndexChangedEvent{.DiaryId = FolkDiary, .StageIndexDelta = 1});
    EXPECT_NEAR(MinutesToFull(), 10, 0.01) << "two whole periods at five minutes";

    // The same tier, or a level with another fraction: nothing changes.
    reputation->level = 2;
    // The first event has the right diary but no movement, the second has movement in a diary for
    // which the stub knows no fraction. Neither may rescale the 10 minutes again.
    store->Dispatch(State::DiaryStageIndexChangedEvent{.DiaryId = FolkDiary, .StageIndexDelta = 0},
                    State::DiaryStageIndexChangedEvent{.DiaryId = Core::DiaryId(77), .StageIndexDelta = 1});
    EXPECT_NEAR(MinutesToFull(), 10, 0.01);

    // A full shop loses nothing when its tier falls.
    fullIn(0);
    // Down from tier 2 to tier 1, where a point takes twice as long. With 0 minutes missing there
    // is no period to stretch, so the shop stays full.
    store->Dispatch(State::DiaryStageIndexChangedEvent{.DiaryId = FolkDiary, .StageIndexDelta = -1});
    EXPECT_NEAR(MinutesToFull(), 0, 0.01);
}

TEST(NpcShopVisuals, AShopShowsTheLookOfItsTierOrTheLastBelowIt) {
    const std::vector<VisualConfig> configs{{.Tier = 1}, {.Tier = 2}, {.Tier = 4}};
    // Pairs of the tier asked for and the tier of the look expected. Tier 3 has no look of its own
    // and falls back to 2, tier 5 lies past the end and gets 4, and 2 and 1 match exactly.
    const std::pair<int, int> cases[] = {{3, 2}, {5, 4}, {2, 2}, {1, 1}};
    for (const auto& [tier, shown] : cases) {
        const VisualConfig* chosen = NpcShopVisualController::FindSuitableConfig(configs, tier);
        // Stops the test on null, as the next check dereferences the pointer.
        ASSERT_TRUE(chosen) << tier;
        EXPECT_EQ(chosen->Tier, shown) << tier;
    }
    // There is no fallback upwards: for tier 0 the result is null, so a caller has to be ready for
    // no look at all.
    EXPECT_FALSE(NpcShopVisualController::FindSuitableConfig(configs, 0)) << "every look is above it";
}

} // namespace
} // namespace Orvane::Client::NpcShops
