/*
 * Checks the client side of two maze reward calls: first the paths and encoded bytes of their
 * messages, then the API classes against a test backend. A fixture test gives the backend a reply
 * with Answer, awaits the API call, and examines both the request the backend recorded and the
 * converted result. The fixture puts the connector and a recording goods pack service into the
 * group before a test body builds its API, so what the call registers there can be read back
 * afterwards.
 */
#include <gtest/gtest.h>

#include "model/goods_packs/client_goods_pack_service_interface.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/contracts/meta.maze.public.pb.h"
#include "services/goods_packs/wire/converter.h"
#include "services/maze/maze_reward_apis.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/test_backend.h"
#include "support/backend/wire_bytes.h"

namespace Orvane::Services {
namespace {

namespace Wire = meta::goodspack::public_;
using Testing::Encoded;
using Testing::MessageFrom;

// Written from the backend's table of the maze's rewards, not from the contract, which the test backend shares.
TEST(MazeRewardContracts, KeepTheirPathsAndFieldNumbers) {
    EXPECT_EQ(std::string_view(Wire::MazeRewardPublicService::GiveReward.Path),
              "/meta.goodspack.public.MazeRewardPublicService/GiveReward");
    EXPECT_EQ(std::string_view(Wire::GoodsPackMazeSeasonRewardsService::CollectSeasonReward.Path),
              "/meta.goodspack.public.GoodsPackMazeSeasonRewardsService/CollectSeasonReward");
    // Each pair sets a message encoded from its text form against the expected bytes, so a
    // renumbered or retyped field fails here. A negative int32 is sign-extended to 64 bits on the
    // wire, which is why -1 takes ten bytes after its tag. An empty submessage still writes its
    // tag and a zero length, so `rareItem {}` gives 12 00 and stays present. The values 4 to 9 in
    // the class deltas all differ, so swapping two of those field numbers changes the bytes.
    const std::pair<std::string, std::string_view> messages[]{
        // The floor index is unsigned; the death stage a signed int32, -1 for none.
        {Encoded<Wire::GiveRewardRequest>(
             "floorIndex: 300 isSuccess: true isNextFloorOpened: true isNewRecord: true deathStage: 2"),
         "08 ac 02 10 01 18 01 20 01 28 02"},
        {Encoded<Wire::GiveRewardRequest>("deathStage: -1"), "28 ff ff ff ff ff ff ff ff ff 01"},
        {Encoded<Wire::GiveRewardResponse>("commonItem {id: 1} rareItem {} milestoneItem {id: 2} experience: 3 "
                                           "classExperienceDeltas {classId: 4 classStartLevel: 5 "
                                           "classStartExperience: 6 levelDelta: 7 experienceDelta: 8 "
                                           "totalExperienceDelta: 9}"),
         "0a 02 08 01 12 00 1a 02 08 02 20 03 2a 0c 08 04 10 05 18 06 20 07 28 08 30 09"},
        {Encoded<Wire::CollectMazeSeasonRewardsRequest>(""), ""},
        {Encoded<Wire::CollectMazeSeasonRewardsResponse>(
             "response {status: 1} rewardInfo {classId: 1 place: 2 floor: 3 rewardId: 4} limited: true"),
         "0a 02 08 01 12 08 08 01 10 02 18 03 20 04 18 01"},
    };
    for (const auto& [encoded, bytes] : messages) {
        EXPECT_EQ(encoded, bytes);
    }
}

// Takes the place of the goods pack service. Unpack gives an empty result, while
// RegisterUnpackResult keeps the status and source in call order, which is all the season test
// needs to compare.
struct RegisteredPacks final : Model::IClientGoodsPackService {
    Rules::GoodsPackUnpackingResult Unpack(const std::vector<Core::GoodsPackConfigId>&, Rules::UnpackingSource,
                                           const Rules::GoodsPackDecorations&) override {
        return {};
    }
    void RegisterUnpackResult(const Rules::GoodsPackUnpackingResult& result, Rules::UnpackingSource source) override {
        Registered.emplace_back(result.Status, source);
    }

    std::vector<std::pair<Rules::GoodsPackUnpackStatus, Rules::UnpackingSource>> Registered;
};

struct OnlineMazeRewards : Testing::BackendTest {
    OnlineMazeRewards() {
        group->Define(connector);
        group->Define(packs);
    }

    // Member initialisers run before the constructor body, so the object exists by the time the
    // constructor defines it in the group.
    Ref<RegisteredPacks> packs = MakeRef<RegisteredPacks>();
};

TEST_F(OnlineMazeRewards, AFloorsRewardCarriesItsOutcomeAndReadsItsItemsAndExperience) {
    const auto api = Build<MazeRewardServiceApiGrpc>();
    // The items go in through Converter, so they make a round trip: to the wire here and back
    // inside the API. The rare item stays unset and must come out as an empty RareReward.
    Wire::GiveRewardResponse reply = MessageFrom<Wire::GiveRewardResponse>(
        "experience: 140 classExperienceDeltas {classId: 4 classStartLevel: 2 levelDelta: 1 experienceDelta: 40}");
    *reply.mutable_commonitem() = Converter::Convert(State::Item{.Id = Core::ItemId(11), .Count = 25});
    *reply.mutable_milestoneitem() = Converter::Convert(State::Item{.Id = Core::ItemId(12), .Count = 2});
    backend.Answer(Wire::MazeRewardPublicService::GiveReward, reply);
    // IsNewRecord and DeathStage are left at their defaults, which must reach the backend as false
    // and -1.
    const Rules::MazeFloorRewards rewards =
        Await(api->GiveRewardAsync(2, {.IsSuccess = true, .IsNextFloorOpened = true}));
    const Wire::GiveRewardRequest& request = backend.LastRequest(Wire::MazeRewardPublicService::GiveReward);
    EXPECT_EQ(request.floorindex(), 2u);
    EXPECT_TRUE(request.issuccess() && request.isnextflooropened() && !request.isnewrecord());
    EXPECT_EQ(request.deathstage(), -1);
    EXPECT_EQ(rewards.ExperienceReward, 140);
    EXPECT_EQ(rewards.CommonReward.Id, Core::ItemId(11));
    EXPECT_EQ(rewards.CommonReward.Count, 25u);
    EXPECT_EQ(rewards.MilestoneReward.Id, Core::ItemId(12));
    EXPECT_FALSE(rewards.RareReward) << "a reply without a rare item has none";
    EXPECT_EQ(rewards.ClassExperienceDeltas.ClassId, Core::ClassId(4));
    EXPECT_EQ(rewards.ClassExperienceDeltas.LevelDelta, 1);

    // A give-up in the second stage says so.
    backend.Answer(Wire::MazeRewardPublicService::GiveReward, reply);
    // Stages are sent counting from zero, so Medium, the second, arrives as 1 and no stage
    // collides with -1 for none.
    Await(api->GiveRewardAsync(0, {.DeathStage = Rules::MazeStage::Medium}));
    EXPECT_EQ(backend.LastRequest(Wire::MazeRewardPublicService::GiveReward).deathstage(), 1);
}

TEST_F(OnlineMazeRewards, ASeasonsRewardIsKeyedByClassAndShownAsTheMazesSeasonRewards) {
    const auto api = Build<MazeSeasonRewardServiceApiGrpc>();
    // Two entries make the keying by class visible: class 7 must lead to floor 9 and reward 31,
    // class 8 to place 4. Class 8 has no rewardId, and class 7 has a place of 0.
    backend.Answer(Wire::GoodsPackMazeSeasonRewardsService::CollectSeasonReward,
                   MessageFrom<Wire::CollectMazeSeasonRewardsResponse>(
                       "response {status: Success} rewardInfo {classId: 7 place: 0 floor: 9 rewardId: 31} "
                       "rewardInfo {classId: 8 place: 4 floor: 3} limited: true"));
    const MazeSeasonRewardResult result = Await(api->CollectMazeSeasonRewardAsync());
    EXPECT_EQ(backend.Calls(Wire::GoodsPackMazeSeasonRewardsService::CollectSeasonReward).size(), 1u);
    EXPECT_TRUE(result.IsLimited);
    ASSERT_EQ(result.ClassToInfo.Count(), 2);
    EXPECT_EQ(result.ClassToInfo.At(Core::ClassId(7)).Floor, 9);
    EXPECT_EQ(result.ClassToInfo.At(Core::ClassId(7)).Reward, Core::GoodsPackConfigId(31));
    EXPECT_EQ(result.ClassToInfo.At(Core::ClassId(8)).Place, 4);
    // Collecting also registers the unpacking once, with the reply's status and the maze season
    // source. ASSERT ends the test on a wrong size, because the next lines index element 0.
    ASSERT_EQ(packs->Registered.size(), 1u);
    EXPECT_EQ(packs->Registered[0].first, Rules::GoodsPackUnpackStatus::Success);
    EXPECT_EQ(packs->Registered[0].second, Rules::UnpackingSource::MazeSeasonRewards);
}

} // namespace
} // namespace Orvane::Services
