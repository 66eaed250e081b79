/*
 * Adds the two moderation notification types to the module it is given, each under its own fixed
 * GUID string.
 */
#include "services/moderation/module.h"

#include "platform/base/types/registry.h"
#include "services/moderation/moderation_services.h"

namespace Orvane::Services {

void RegisterModerationTypes(Module& module) {
    module.Add<ChatUserBanNotification>("1EE01706-B7AE-4C83-BA78-975AC75CFF7E");
    module.Add<ForcedNameChangeNotification>("4C4D52A4-5D69-4E87-8C74-7A6B0C9B5F9F");
}

} // namespace Orvane::Services
