/*
 * Adds the user's state type to the module it is given.
 */
#include "model/user/module.h"

#include "model/user/user_info_state.h"
#include "platform/base/types/registry.h"

namespace Orvane::Model {

void RegisterUserTypes(Module& module) {
    module.Add<UserInfoState>();
}

} // namespace Orvane::Model
