/*
 * Checks the gRPC client of the battle pass against a fake backend, in both directions. A test
 * pins the bytes of responses built from text, sets the backend's answers, awaits the calls and
 * compares the converted results, then looks at the recorded requests. The answer has to be set
 * before the call, and the request can be read only after it.
 */
#include "services/battle_pass/battle_pass_api.h"
#include "services/contracts/meta.battlepass.public.pb.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/wire_bytes.h"

namespace Orvane::Services {
namespace {

using namespace meta::battlepass::public_;
using Backend = BattlePassPublicService;
using Testing::Encoded;
using Testing::MessageFrom;

struct BattlePassOnline : Testing::BackendTest {
    // Compares the first recorded request of the method, so a test should call each method once.
    void ExpectSent(RpcMethod method, const std::string& name, std::string_view bytes) {
        EXPECT_EQ(method.Path, "/meta.battlepass.public.BattlePassPublicService/" + name);
        EXPECT_EQ(Testing::Hex(backend.Calls(method).at(0).Request), bytes);
    }

    Ref<IBattlePassApi> api = MakeRef<BattlePassApiGrpc>(connector);
};

TEST_F(BattlePassOnline, Updates) {
    const std::string answer = "rewards: [1, 2] unpackResult {} newStarted: true currentEnded: true newDay: 3 "
                               "newBattlePassId: -4 newSeasonId: 5";
    // Signed numbers travel in zigzag form, 2n from zero up and -2n - 1 below: day 3 becomes 06,
    // id -4 becomes 07 and id 5 becomes 0a. The byte before a value is the field number times 8
    // plus the wire type, so 28 is field 5 as a varint.
    EXPECT_EQ(Encoded<UpdateResponse>(answer), "0a 02 02 04 12 00 18 01 20 01 28 06 30 07 38 0a");
    backend.Answer(Backend::Update, MessageFrom<UpdateResponse>(answer));
    const Rules::BattlePassUpdate update = Await(api->UpdateBattlePassAsync());
    EXPECT_TRUE(update.NewBattlePassStarted && update.CurrentBattlePassEnded);
    EXPECT_EQ(std::tuple(update.NewDay, update.NewBattlePassId.Value, update.NewSeasonId.Value), std::tuple(3, -4, 5));
    EXPECT_EQ(update.Rewards.Ids.size(), 2u);
    ExpectSent(Backend::Update, "Update", "");
}

TEST_F(BattlePassOnline, CollectsLevelRewards) {
    EXPECT_EQ(Encoded<OpenResponse>("error: 2 rewards: 3 unpackResult {}"), "08 02 12 01 06 1a 00");
    backend.Answer(Backend::CollectReward, MessageFrom<OpenResponse>("error: 2"));
    backend.Answer(Backend::CollectAllOpenedRewards, MessageFrom<OpenResponse>("rewards: 3"));
    EXPECT_EQ(Await(api->CollectRewardByIndexAsync(3, true)).Error, Rules::BattlePassRewardsError::RewardCollected);
    EXPECT_EQ(Await(api->CollectAllOpenedRewardsAsync()).Ids, std::vector{Core::GoodsPackConfigId(3)});
    ExpectSent(Backend::CollectReward, "CollectReward", "08 06 10 01");
    ExpectSent(Backend::CollectAllOpenedRewards, "CollectAllOpenedRewards", "");
}

TEST_F(BattlePassOnline, CollectsQuestRewards) {
    const std::string answer = "error: 5 questIds: -1 rewards: 3 unpackResult {}";
    EXPECT_EQ(Encoded<CollectQuestRewardResponse>(answer), "08 05 12 01 01 1a 01 06 22 00");
    backend.Answer(Backend::CollectQuestReward, MessageFrom<CollectQuestRewardResponse>(answer));
    backend.Answer(Backend::CollectAllQuestRewards, MessageFrom<CollectQuestRewardResponse>(answer));
    EXPECT_EQ(Await(api->CollectQuestRewardAsync(Core::QuestId(-1))).QuestIds, std::vector{Core::QuestId(-1)});
    EXPECT_EQ(Await(api->CollectAllQuestRewardsAsync(true)).Error, Rules::BattlePassRewardsError::NoReward);
    // Both requests are the bytes 08 01, but here 01 is the zigzag form of quest -1, while in the
    // next one it is the flag true.
    ExpectSent(Backend::CollectQuestReward, "CollectQuestReward", "08 01");
    ExpectSent(Backend::CollectAllQuestRewards, "CollectAllQuestRewards", "08 01");
}

} // namespace
} // namespace Orvane::Services
