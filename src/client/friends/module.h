/*
 * Declares the registration of friend types without including any of them.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Friends {

void RegisterFriendTypes(Module& module);

} // namespace Orvane::Client::Friends
