/*
 * Registers the diaries' services in two steps. Installing adds what does not depend on the kind
 * of play, this activator included; activation then adds the backend, since only an instance has
 * the injected connector that tells local play from online.
 */
#include "client/diary/diary_activator.h"

#include "client/diary/client_diary_rewards_service.h"
#include "client/diary/diary_context.h"
#include "core/container/dependency_tree.h"
#include "core/store/store_init_state_activator.h"
#include "model/diaries/diary_notification_states.h"
#include "model/diaries/diary_ui_state.h"
#include "rules/diaries/diaries_tracking.h"
#include "rules/diaries/diary_progress_service.h"
#include "rules/diaries/diary_rewards.h"
#include "services/goods_packs/embedded_apis.h"
#include "services/goods_packs/grpc_apis.h"

namespace Orvane::Client::Diary {

void DiaryActivator::Install(DependencyTree& tree) {
    tree.Register<ClientDiaryRewardsService>(tree.TargetGroup());
    tree.Register<Rules::DiariesProvider>();
    tree.Register<Rules::DiaryProgressService>();
    tree.Register<Rules::DiariesTrackingService>();
    tree.Register<DiaryActivator>();
    tree.Register<DiaryContext>();
    // What the diary screen and the diaries' windows show starts empty at every start.
    tree.Register<Core::StoreInitStateActivator<Model::DiaryUIState>>();
    tree.Register<Core::StoreInitStateActivator<Model::DiaryNotificationState>>();
    tree.Register<Core::StoreInitStateActivator<Model::DiaryStageCompletedNotificationState>>();
    tree.Register<Core::StoreInitStateActivator<Model::DiaryQuestChainCompletedNotificationState>>();
}

Task<> DiaryActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // Local play returns early, so just one of the two diary service APIs is registered. The
    // collecting of rewards is registered here only, next to the embedded API.
    if (anonymousConnector->IsLocalPlay()) {
        tree.Register<Rules::DiaryRewardsCollectService>();
        tree.Register<Services::EmbeddedGoodsPackDiaryServiceApi>();
        return {};
    }
    // The online API gets the token of the injected destroy source, not one from the cancellation
    // argument, which is unused here.
    tree.Register<Services::GoodsPackDiaryServiceApiGrpc>(diCts->Token());
    return {};
}

} // namespace Orvane::Client::Diary
