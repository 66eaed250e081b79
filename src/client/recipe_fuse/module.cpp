#include "client/recipe_fuse/module.h"

#include "client/recipe_fuse/client_fuse_service.h"
#include "client/recipe_fuse/fuse_controller.h"
#include "configuration/localization/localization_provider.h"
#include "platform/base/types/registry.h"
#include "rules/items/item_creation_service.h"

namespace Orvane::Client::RecipeFuse {

void RegisterRecipeFuseTypes(Module& module) {
    module.Add<FuseController, FuseAnalyticsController>();
}

} // namespace Orvane::Client::RecipeFuse
