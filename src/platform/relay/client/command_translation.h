#pragma once

#include "platform/relay/protocol/messages.h"

namespace Orvane::Ostrel {

// Writes a message as the command that the application sees. False, and nothing written, for the other kinds.
bool TranslateToCommand(const Message& message, Relay::S2CCommand& command);

} // namespace Orvane::Ostrel
