/*
 * Collects diary rewards through ClientDiaryRewardsService against a test backend and checks both
 * ends: the gRPC path and bytes that go out, and the status, store and events that come back. The
 * service calls the goods-pack API and returns a result once the backend's change has reached the
 * store; each result is also registered and announced with DiaryRewardCollectedEvent. The fixture
 * goes online and takes in the user's diary before it builds the service.
 */
#include <gtest/gtest.h>

#include "client/diary/client_diary_rewards_service.h"
#include "model/diaries/diary_notification_states.h"
#include "rules/diaries/diaries_provider.h"
#include "services/contracts/meta.goodspack.public.pb.h"
#include "services/goods_packs/grpc_apis.h"
#include "state/classes/module.h"
#include "state/containers/module.h"
#include "state/diaries/diary_events.h"
#include "state/diaries/module.h"
#include "state/inventory/module.h"
#include "support/backend/online_store_test_fixture.h"
#include "support/backend/wire_bytes.h"
#include "support/container/heard.h"
#include "support/diaries/diary_fixture.h"

namespace Orvane::Client::Diary {
namespace {

namespace Wire = meta::goodspack::public_;
using Core::DiaryId;
using Rules::GoodsPackUnpackStatus;

// Diary 1 of the shared fixture, kept by the backend, with its first stage finished; its rewards are collected
// through the backend's goods-pack service and the meta-store transaction.
struct OnlineDiaryRewards : Testing::OnlineStoreTest {
    OnlineDiaryRewards() {
        // The modules of state types are added before StartOnline, ahead of the first state or
        // event that arrives from the backend.
        TypeRegistry::AddModule("orvane.state.diaries", &State::RegisterDiaryStateTypes);
        TypeRegistry::AddModule("orvane.state.inventory", &State::RegisterInventoryStateTypes);
        TypeRegistry::AddModule("orvane.state.classes", &State::RegisterClassStateTypes);
        TypeRegistry::AddModule("orvane.state.containers", &State::RegisterContainerStateTypes);
        StartOnline();
        // The change is made on the server, so the client's store gets the diary the way it would
        // in play. Two chains forward puts the index past chains 100 and 101, which finishes the
        // first stage.
        Server().Change(user, {State::DiaryProgressCreatedEvent{.DiaryId = DiaryId(1)},
                               State::DiaryChainIndexChangedEvent{.DiaryId = DiaryId(1), .ChainIndexDelta = 2}});
        // Lets the change arrive; Progress would find no diary 1 in the store before that.
        Settle();
        Testing::ConfigureDiaries(*this);
        Build<Rules::DiariesProvider>();
        // Converting to a Ref of the interface hands Define the interface type, not the gRPC class
        // behind it. The same goes for the results service below.
        group->Define(Ref<Services::IGoodsPackDiaryServiceApi>(
            MakeRef<Services::GoodsPackDiaryServiceApiGrpc>(connector, CancellationToken())));
        group->Define(Ref<Model::IClientGoodsPackService>(registered));
        service = Build<ClientDiaryRewardsService>(Ref<GroupComponent>(group.Get()));
        collected = Add<Testing::Heard<Model::DiaryRewardCollectedEvent>>();
    }

    const State::DiaryProgress& Progress() const {
        return store->Get<State::DiariesState>()->DiaryProgressStates.At(DiaryId(1));
    }

    // Made by a member initializer, so it exists before the constructor body defines it in the
    // group. The test keeps this Ref to read the results in the order of the collections.
    Ref<Testing::RegisteredDiaryResults> registered = MakeRef<Testing::RegisteredDiaryResults>();
    Ref<ClientDiaryRewardsService> service;
    Handle<Testing::Heard<Model::DiaryRewardCollectedEvent>> collected;
};

// The paths and the request bytes, written out from the contract: the ids are sint32, so 1 is 02 and 10 is 14.
TEST_F(OnlineDiaryRewards, EachCollectionUsesItsPathAndFieldsAndItsEffectIsInTheStoreWhenItEnds) {
    // The handler changes the user's state before it replies, as a real collection would. The
    // reply alone carries no reward, so the store can learn of it only through that change.
    backend.Serve(Wire::GoodsPackDiaryService::CollectDiaryStageRewards,
                  [this](const Wire::CollectDiaryStageRewardsRequest&, const Testing::BackendCall&) {
                      Server().Change(user, {State::DiaryCollectedDiaryStageRewardAddedEvent{
                                                .DiaryId = DiaryId(1), .DiaryStageId = Core::DiaryStageId(10)}});
                      // Byte 08 is the tag of field 1 as a varint, and 01 is its value, read as
                      // Success; the 02 in the next reply is read as NoCurrency.
                      return Services::ParseMessage<meta::goodspack::shared::UnpackResponse>("\x08\x01");
                  });
    const auto stage = Await(service->CollectStageRewardAsync(DiaryId(1), Core::DiaryStageId(10)));
    EXPECT_EQ(stage.Status, GoodsPackUnpackStatus::Success);
    const auto& calls = backend.Calls(Wire::GoodsPackDiaryService::CollectDiaryStageRewards);
    // An ASSERT, because the lines below index the first call and could not go on without it.
    ASSERT_EQ(calls.size(), 1u);
    EXPECT_EQ(calls[0].Path, "/meta.goodspack.public.GoodsPackDiaryService/CollectDiaryStageRewards");
    EXPECT_EQ(Testing::Hex(calls[0].Request), "08 02 10 14");
    // Nothing is stepped or settled between the await and this check, so the service itself must
    // wait for the change.
    EXPECT_TRUE(Progress().CollectedDiaryStageRewards.Contains(Core::DiaryStageId(10)))
        << "the backend's change is not in the store when the collection ends";

    // A refusal comes back as a normal result with its status, and the backend changes nothing for
    // it.
    backend.Answer(Wire::GoodsPackDiaryService::CollectQuestChainRewards,
                   Services::ParseMessage<meta::goodspack::shared::UnpackResponse>("\x08\x02"));
    EXPECT_EQ(Await(service->CollectQuestChainRewardAsync(DiaryId(1), Core::QuestChainId(100))).Status,
              GoodsPackUnpackStatus::NoCurrency);
    // Chain 100 doubles to 200 in sint32 form, which no longer fits the seven bits of one varint
    // byte: 200 is 72 + 1 * 128, so c8 (72 with the continuation bit) is followed by 01.
    EXPECT_EQ(
        Testing::Hex(backend.LastRequest(Wire::GoodsPackDiaryService::CollectQuestChainRewards).SerializeAsString()),
        "08 02 10 c8 01");

    backend.Answer(Wire::GoodsPackDiaryService::CollectAllRewards,
                   Services::ParseMessage<meta::goodspack::shared::UnpackResponse>("\x08\x01"));
    EXPECT_EQ(Await(service->CollectAllRewardsAsync(DiaryId(1))).Status, GoodsPackUnpackStatus::Success);
    EXPECT_EQ(backend.Calls(Wire::GoodsPackDiaryService::CollectAllRewards).at(0).Path,
              "/meta.goodspack.public.GoodsPackDiaryService/CollectAllRewards");
    // The diary's id is the whole request; which rewards are due is left to the backend.
    EXPECT_EQ(Testing::Hex(backend.Calls(Wire::GoodsPackDiaryService::CollectAllRewards).at(0).Request), "08 02");

    std::vector<GoodsPackUnpackStatus> statuses;
    for (const Rules::GoodsPackUnpackingResult& result : registered->Results) {
        statuses.push_back(result.Status);
    }
    // One result for each collection, in call order, with the refusal in its place.
    EXPECT_EQ(statuses, (std::vector{GoodsPackUnpackStatus::Success, GoodsPackUnpackStatus::NoCurrency,
                                     GoodsPackUnpackStatus::Success}));
    EXPECT_EQ(collected->Events.size(), 3u) << "a refusal is announced as well";
}

} // namespace
} // namespace Orvane::Client::Diary
