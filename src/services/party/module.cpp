/*
 * Adds the four notification types of party_notifications.h to a module, each paired with its own
 * fixed GUID string, which has to stay distinct from the other three.
 */
#include "services/party/module.h"

#include "platform/base/types/registry.h"
#include "services/party/party_notifications.h"

namespace Orvane::Services {

void RegisterPartyServiceTypes(Module& module) {
    module.Add<CustomGroupChangeMembersNotification>("346F14F8-F42C-4952-82A9-0D12CADCDB84");
    module.Add<CustomGroupNewInviteToGroupNotification>("71F72C90-FC90-4D6B-9964-D0F58B1F0589");
    module.Add<CustomGroupInviteToMatchNotification>("5DA1140E-5369-48BE-B759-3E6BB7417EA6");
    module.Add<CustomGroupDeclineMatchNotification>("0AD870AD-BAB1-4F16-9A08-CAD7E3B7DE18");
}

} // namespace Orvane::Services
