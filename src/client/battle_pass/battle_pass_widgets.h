#pragma once

#include "client/goods_packs/goods_pack_context.h"
#include "core/container/data.h"
#include "core/container/injected.h"
#include "platform/base/async/task.h"
#include "platform/base/types/described_once.h"

namespace Orvane::Configuration {
class ILocalizationProvider;
}

namespace Orvane::Core {
class ITimeProvider;
}

namespace Orvane::Rules {
struct BattlePassLevelsRegistry;
struct BattlePassPremiumOfferRegistry;
struct BattlePassQuestsRegistry;
struct BattlePassScheduleRegistry;
struct BattlePassVisualRegistry;
struct QuestRegistry;
struct QuestVisualRegistry;
class GoodsPackProvider;
} // namespace Orvane::Rules

namespace Orvane::Services {
class ClientBattlePassService;
}

namespace Orvane::Client::BattlePass {

// What the screens of the battle pass read besides the player's states, gathered once; their widgets compare it by
// identity. The client core defines it as soon as all of it is there.
class BattlePassWidgets final : public Data {
public:
    Need<Rules::BattlePassScheduleRegistry> Schedule;
    Need<Rules::BattlePassLevelsRegistry> Levels;
    Need<Rules::BattlePassQuestsRegistry> PassQuests;
    Need<Rules::BattlePassVisualRegistry> Visuals;
    Need<Rules::BattlePassPremiumOfferRegistry> PremiumOffers;
    Need<Rules::QuestRegistry> QuestRegistry;
    Need<Rules::QuestVisualRegistry> QuestVisuals;
    Need<Rules::GoodsPackProvider> GoodsPackProvider;
    Need<Configuration::ILocalizationProvider> Localization;
    Need<Core::ITimeProvider> TimeProvider;
    Need<Services::ClientBattlePassService> Service;
    Need<GoodsPacks::GoodsPackContext> GoodsPacks;

    ORVANE_FIELDS(Schedule, Levels, PassQuests, Visuals, PremiumOffers, QuestRegistry, QuestVisuals, GoodsPackProvider,
                  Localization, TimeProvider, Service, GoodsPacks)
};

// The shape of every claim of the battle pass's screens: none while the loading overlay shows, and the overlay over the
// call, closed whether the call ends well or not.
Task<> CollectWithLoadingAsync(Ref<IStore> store, Callback<Task<>()> command);

} // namespace Orvane::Client::BattlePass

ORVANE_DESCRIBED_ONCE(Orvane::Client::BattlePass::BattlePassWidgets)
