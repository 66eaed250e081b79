/*
 * Offers one call that adds the chat types to a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::Chat {

void RegisterChatTypes(Module& module);

} // namespace Orvane::Client::Chat
