/*
 * Creates a multiclass or skips its quest in the same three steps: ask the shared rules, settle a
 * free case locally, otherwise run a backend transaction. The rule's result object travels through
 * the whole method and comes back to the caller with its reason rewritten. Backend statuses are
 * translated into the two reason types by the helpers at the top, one for each request.
 */
#include "client/multiclass/client_multiclass_service.h"

#include "rules/containers/player_items_interface.h"
#include "services/goods_packs/goods_pack_apis.h"
#include "services/meta_store/transaction_orchestrator_interface.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/quests/quests_state.h"

namespace Orvane::Client::Multiclass {

using Rules::GoodsPackUnpackStatus;
using Rules::MulticlassCreateFailReason;
using Rules::MulticlassCreateResult;
using Rules::MulticlassQuestSkipFailReason;
using Rules::MulticlassQuestSkipResult;
using Rules::ScreenType;

namespace {

bool IsSuccess(const GoodsPackUnpackStatus& status) {
    return status == GoodsPackUnpackStatus::Success;
}

MulticlassCreateFailReason ToCreateFailReason(GoodsPackUnpackStatus status) {
    switch (status) {
    case GoodsPackUnpackStatus::Success:
        return MulticlassCreateFailReason::None;
    case GoodsPackUnpackStatus::NoCurrency:
        return MulticlassCreateFailReason::NotEnoughCurrency;
    // A status not named above, including one added later, reaches the player as a quest
    // restriction.
    default:
        return MulticlassCreateFailReason::InvalidQuestRestriction;
    }
}

MulticlassQuestSkipFailReason ToSkipFailReason(GoodsPackUnpackStatus status) {
    switch (status) {
    case GoodsPackUnpackStatus::Success:
        return MulticlassQuestSkipFailReason::None;
    case GoodsPackUnpackStatus::NoCurrency:
        return MulticlassQuestSkipFailReason::NotEnoughCurrency;
    default:
        return MulticlassQuestSkipFailReason::NotSkippable;
    }
}

} // namespace

// The backend is asked only once the shared rule has let the pair through; what it answers replaces the reason, and
// the multiclass and its cost stay those that the rule found.
Task<MulticlassCreateResult> ClientMulticlassService::CreateAsync(std::vector<Core::ClassId> classIds) {
    MulticlassCreateResult result = multiclassService->GetCreateResult(classIds);
    // Must come before the general refusal check, which would otherwise return the lack of
    // currency. Only that reason is waived: a bad pair or an unmet quest is still refused while
    // the screen is free.
    if (result.FailReason == MulticlassCreateFailReason::NotEnoughCurrency &&
        playerItems->IsFree(ScreenType::MultiClassCreate)) {
        result.FailReason = MulticlassCreateFailReason::None;
        multiclassService->OpenClass(result.MulticlassId);
        co_return result;
    }
    if (!result.IsSuccess()) {
        co_return result;
    }
    // The request captures its own reference to the API and a copy of the ids, so it does not read
    // this object's fields when it runs.
    const Ref<Services::IGoodsPackPlayerServiceApi> api = goodsPackApi;
    const GoodsPackUnpackStatus status =
        co_await metaStoreTransactionOrchestrator->ProcessTransactionAsync<GoodsPackUnpackStatus>(
            {this, [api, classIds] { return api->CreateMulticlassAsync(classIds); }}, &IsSuccess,
            Services::StateTypes<State::CurrencyState, State::PlayerClassState>());
    // On NoCurrency the result turns from success to NotEnoughCurrency but still carries the
    // multiclass id, so callers must test the reason before using the id.
    result.FailReason = ToCreateFailReason(status);
    co_return result;
}

Task<MulticlassQuestSkipResult> ClientMulticlassService::SkipQuestAsync() {
    MulticlassQuestSkipResult result = multiclassService->GetQuestSkipResult();
    if (result.FailReason == MulticlassQuestSkipFailReason::NotEnoughCurrency &&
        playerItems->IsFree(ScreenType::MultiClassCreate)) {
        result.FailReason = MulticlassQuestSkipFailReason::None;
        multiclassService->SkipQuest(result.QuestId);
        co_return result;
    }
    if (!result.IsSuccess()) {
        co_return result;
    }
    const Ref<Services::IGoodsPackPlayerServiceApi> api = goodsPackApi;
    // Names the quests state besides the two that creation names, because a skip also touches a
    // quest.
    const GoodsPackUnpackStatus status =
        co_await metaStoreTransactionOrchestrator->ProcessTransactionAsync<GoodsPackUnpackStatus>(
            {this, [api] { return api->SkipMulticlassQuestAsync(); }}, &IsSuccess,
            Services::StateTypes<State::CurrencyState, State::PlayerClassState, State::QuestsState>());
    result.FailReason = ToSkipFailReason(status);
    co_return result;
}

} // namespace Orvane::Client::Multiclass
