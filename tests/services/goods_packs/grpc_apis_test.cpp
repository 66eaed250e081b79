/*
 * Checks the service path and exact request bytes of the online goods pack calls, and that a
 * refusal by the backend comes back as a status. One helper prepares the answer, makes the call
 * through the interface and then inspects the request that the test backend recorded. Whole
 * numbers in the expected bytes are mostly zigzag coded, so n is sent as 2n and -1 as 1.
 */
#include <gtest/gtest.h>

#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/goods_packs/goods_pack_services_activator.h"
#include "services/goods_packs/grpc_apis.h"
#include "support/backend/backend_test_fixture.h"
#include "support/backend/wire_bytes.h"

namespace Orvane::Services {

namespace {

namespace Wire = meta::goodspack::public_;

struct OnlineGoodsPacks : Testing::BackendTest {
    // The backend refuses for lack of currency, which must come back as the status.
    template <class Request, class Response>
    void ExpectCall(UnaryMethod<Request, Response> method, const std::string& path, std::string_view bytes,
                    const auto& call) {
        // Field 1 with the value 2, which is NoCurrency. The answer has to be in place before the
        // call is made.
        backend.Answer(method, ParseMessage<Response>("\x08\x02"));
        const auto answer = Await(call());
        // Some operations return the bare status and others a result that holds it; the check is
        // made at compile time, so one helper serves both.
        if constexpr (requires { answer.Status; }) {
            EXPECT_EQ(answer.Status, Rules::GoodsPackUnpackStatus::NoCurrency);
        } else {
            EXPECT_EQ(answer, Rules::GoodsPackUnpackStatus::NoCurrency);
        }
        // Looks at the first recorded call of the method, so a method can be checked only once per
        // test: a second check would read the first request again.
        EXPECT_EQ(backend.Calls(method).at(0).Path, "/meta.goodspack.public." + path);
        EXPECT_EQ(Testing::Hex(backend.Calls(method).at(0).Request), bytes) << path;
    }
};

TEST_F(OnlineGoodsPacks, UseThePathsAndFieldsOfTheBackend) {
    group->Define(connector);
    DefineNew<AnonymousConnector>(connector);
    Install([](DependencyTree& tree) {
        tree.Register<GoodsPackServicesActivator>();
        // The diary client is registered here separately, next to the activator.
        tree.Register<GoodsPackDiaryServiceApiGrpc>(CancellationToken());
    });
    const auto player = group->Cast<IGoodsPackPlayerServiceApi>();
    const auto equipment = group->Cast<IGoodsPackEquipmentServiceApi>();
    const auto map = group->Cast<IGoodsPackGlobalMapServiceApi>();
    const auto daily = group->Cast<IGoodsPackEnterRewardsServiceApi>();
    const auto diary = group->Cast<IGoodsPackDiaryServiceApi>();

    ExpectCall(Wire::GoodsPackPlayerStateService::ResetStats, "GoodsPackPlayerStateService/ResetStats", "08 06",
               [&] { return player->ResetClassStatsAsync(Core::ClassId(3)); });
    // Field 1 as a string: tag 0a, length 1, then 61 for the letter a.
    ExpectCall(Wire::GoodsPackPlayerStateService::ChangeName, "GoodsPackPlayerStateService/ChangeName", "0a 01 61",
               [&] { return player->ChangeNameAsync("a"); });
    ExpectCall(Wire::GoodsPackPlayerStateService::SkipMulticlassQuest,
               "GoodsPackPlayerStateService/SkipMulticlassQuest", "",
               [&] { return player->SkipMulticlassQuestAsync(); });
    // The ids are packed into one field of 2 bytes, 5 as 0a and 2 as 04, in the order the caller
    // gave them.
    ExpectCall(Wire::GoodsPackPlayerStateService::CreateMulticlass, "GoodsPackPlayerStateService/CreateMulticlass",
               "0a 02 0a 04", [&] { return player->CreateMulticlassAsync({Core::ClassId(5), Core::ClassId(2)}); });
    // Field 1 is the container, 7 sent as 0e; field 2 is the recipe, 12 sent as 18.
    ExpectCall(Wire::GoodsPackEquipmentService::SpeedUpCraft, "GoodsPackEquipmentService/SpeedUpCraft", "08 0e 10 18",
               [&] { return equipment->SpeedUpCraftAsync(7, Core::RecipeId(12)); });
    ExpectCall(Wire::GoodsPackEquipmentService::UpgradeEquipment, "GoodsPackEquipmentService/UpgradeEquipment", "08 0e",
               [&] { return equipment->UpgradeEquipmentAsync(7); });
    // The node is zigzag coded, so -1 becomes 01. The tier is a plain varint: 200 takes the two
    // bytes c8 01, where zigzag would give 90 03.
    ExpectCall(Wire::GoodsPackGlobalMapService::UpgradeNodeRank, "GoodsPackGlobalMapService/UpgradeNodeRank",
               "08 01 10 c8 01", [&] { return map->UpgradeNodeRankAsync(Core::GlobalMapNodeId(-1), 200); });
    ExpectCall(Wire::GoodsPackGlobalMapService::DowngradeNodeRank, "GoodsPackGlobalMapService/DowngradeNodeRank",
               "08 04", [&] { return map->DowngradeNodeRankAsync(Core::GlobalMapNodeId(2)); });
    ExpectCall(Wire::GoodsPackEnterRewardsService::CollectEnterRewards,
               "GoodsPackEnterRewardsService/CollectEnterRewards", "08 06",
               [&] { return daily->CollectRewardsAsync(3); });
    // The diary comes first and the stage second: 1 is sent as 02 and 2 as 04. Swapped arguments
    // would change the bytes.
    ExpectCall(Wire::GoodsPackDiaryService::CollectDiaryStageRewards, "GoodsPackDiaryService/CollectDiaryStageRewards",
               "08 02 10 04", [&] { return diary->CollectStageRewardsAsync(1, 2); });
    ExpectCall(Wire::GoodsPackDiaryService::CollectQuestChainRewards, "GoodsPackDiaryService/CollectQuestChainRewards",
               "08 02 10 06", [&] { return diary->CollectQuestChainRewardsAsync(1, 3); });
    ExpectCall(Wire::GoodsPackDiaryService::CollectAllRewards, "GoodsPackDiaryService/CollectAllRewards", "08 02",
               [&] { return diary->CollectDiaryRewardsAsync(1); });
}

} // namespace

} // namespace Orvane::Services
