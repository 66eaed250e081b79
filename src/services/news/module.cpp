/*
 * Adds the system message type to the module it is given, under a fixed GUID string.
 */
#include "services/news/module.h"

#include "model/news/system_player_message.h"
#include "platform/base/types/registry.h"

namespace Orvane::Services {

void RegisterNewsTypes(Module& module) {
    module.Add<Model::SystemPlayerMessage>("7F8A9B1C-2D3E-4F5A-6B7C-8D9E0F1A2B3C");
}

} // namespace Orvane::Services
