#include "client/party/module.h"

#include "client/party/battle_party_controllers.h"
#include "client/party/custom_party_member_controllers.h"
#include "client/party/party_controllers.h"
#include "client/party/unit_relation_provider.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Party {

void RegisterPartyTypes(Module& module) {
    module.Add<CustomPartyLeaveController, UnitInGameTypeIdProvider, CustomPartyMemberStatesUpdateController,
               ClearBattlePartyController, BattlePartyMemberStatesController>();
}

} // namespace Orvane::Client::Party
