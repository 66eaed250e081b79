#include "client/party/module.h"

#include "client/party/party_controllers.h"
#include "platform/base/types/registry.h"

namespace Orvane::Client::Party {

void RegisterPartyTypes(Module& module) {
    module.Add<CustomPartyLeaveController>();
}

} // namespace Orvane::Client::Party
