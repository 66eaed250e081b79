#pragma once

#include "platform/base/exception.h"
#include "platform/relay/records/connection.h"

namespace Orvane::Relay {

ORVANE_EXCEPTION(OstrelClientRegistryMutexError, Exception);
ORVANE_EXCEPTION(ClientNotFoundError, Exception);
ORVANE_EXCEPTION(ConnectionStatusMutexError, Exception);
ORVANE_EXCEPTION(SendTaskError, Exception);
ORVANE_EXCEPTION(CreateClientError, Exception);

namespace ResultChecker {

// Throws the error that the code stands for, with the library's last error text. An unknown code counts as success.
void Check(ResultCode code);

} // namespace ResultChecker

} // namespace Orvane::Relay
