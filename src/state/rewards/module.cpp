/*
 * Registers the states and events for lootboxes, altars, daily rewards and ads with one module.
 * Each state is added ahead of the events that change it, and each type is bound to its own GUID
 * literal.
 */
#include "state/rewards/module.h"

#include "platform/base/types/registry.h"
#include "state/rewards/ads_state.h"
#include "state/rewards/altars_state.h"
#include "state/rewards/enter_rewards_state.h"
#include "state/rewards/loot_box_state.h"

namespace Orvane::State {

// The ids depend neither on the type names nor on the order of the calls, so a type can be renamed
// or moved and keep its id.
void RegisterRewardStateTypes(Module& module) {
    module.Add<LootBoxState>("72CE74EB-15FC-4557-9951-FADEE07BC656");
    module.Add<LootBoxCategoryMissCountChangedEvent>("0293C3F4-97F6-482B-A06D-F18523699AD8");

    module.Add<AltarsState>("0B42DACE-6545-4B90-9ACA-E66EC98394BF");
    module.Add<AltarTargetItemChangedEvent>("266547C9-91D9-4BF4-BB62-628052A66EFA");
    module.Add<AltarChanceIncreasedEvent>("47BF1C42-0C83-4CEB-9DF0-E2E7F6E1CD4F");
    module.Add<AltarResetEvent>("068889AA-B62C-46B9-8E9E-816FBDB702C9");

    module.Add<EnterRewardsState>("F235D02E-8574-4184-9CD6-183F7E03C747");
    module.Add<EnterRewardCollectedEvent>("83B9C0CD-BEF6-469D-AF80-B9001C16FD7D");

    module.Add<AdsState>("644B8839-39DE-4437-92AC-845013ED7192");
    module.Add<AdShownEvent>("26CADB45-1AC4-4F60-85EA-7CB648582DAA");
    module.Add<ResetAdLimitsEvent>("F7611F40-EC9B-4822-A7DD-3B03C373E938");
}

} // namespace Orvane::State
