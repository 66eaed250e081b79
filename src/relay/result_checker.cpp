/*
 * Turns a listed failure code of the client library into its own exception type, carrying the
 * library's last error text.
 */
#include "relay/result_checker.h"

#include "platform/relay/client/ostrel_client.h"

namespace Orvane::Relay {
namespace {

// Called on the throwing paths alone, so a code that counts as success never costs a fetch of the
// text.
std::string LastErrorText() {
    NetworkBuffer text;
    get_last_error_msg(&text);
    return text.Text();
}

} // namespace

void ResultChecker::Check(ResultCode code) {
    switch (code) {
    case ResultCode::ClientRegistryMutexError:
        throw OstrelClientRegistryMutexError(LastErrorText());
    case ResultCode::ClientNotFound:
        throw ClientNotFoundError(LastErrorText());
    case ResultCode::ConnectionStatusMutexError:
        throw ConnectionStatusMutexError(LastErrorText());
    case ResultCode::SendTaskError:
        throw SendTaskError(LastErrorText());
    case ResultCode::CreateClientError:
        throw CreateClientError(LastErrorText());
    default:
        return;
    }
}

} // namespace Orvane::Relay
