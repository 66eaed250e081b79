/*
 * Runs a claim under the loading overlay; a call made while the overlay is already active finishes
 * without running its command.
 */
#include "client/battle_pass/battle_pass_widgets.h"

#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/battle_pass/battle_pass_visual_registries.h"
#include "rules/goods_packs/goods_pack_provider.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_visual_registry.h"
#include "services/battle_pass/client_battle_pass_service.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::BattlePass {

Task<> CollectWithLoadingAsync(Ref<IStore> store, Callback<Task<>()> command) {
    if (UI::LoadingNotificationScope::IsActive(store)) {
        co_return;
    }
    // A named local, so it lives in the coroutine frame across the await and is destroyed on
    // return or exception.
    UI::LoadingNotificationScope loading(store);
    co_await command();
}

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBE_HERE(Orvane::Client::BattlePass::BattlePassWidgets)
