/*
 * Creates and applies reassign codes through the backend and turns its error answers into
 * exceptions. Nothing is caught here, so what the connector throws goes on to the awaiter as well.
 */
#include "services/user/reassign_service.h"

#include "services/contracts/user.reassign.pb.h"

namespace Orvane::Services {

using user::reassign::ApplyCodeResponse;
using user::reassign::ReassignCodes;

Task<std::string> ReassignServiceGrpc::CreateCodeAsync() {
    const auto response = co_await clusterConnector->Call(ReassignCodes::CreateCode);
    // The kind of error is not looked at: whatever it is, the caller sees "temporarily
    // unavailable".
    if (response.has_error()) {
        throw ReassignServiceTemporarilyUnavailableException("");
    }
    co_return response.code();
}

Task<bool> ReassignServiceGrpc::ApplyCodeAsync(std::string code) {
    user::reassign::ApplyCodeRequest request;
    request.set_code(std::move(code));
    const auto response = co_await clusterConnector->Call(ReassignCodes::ApplyCode, request);
    switch (response.result()) {
    case ApplyCodeResponse::SUCCESS:
        co_return true;
    case ApplyCodeResponse::EXPIRED:
        throw ReassignServiceCodeExpiredException("");
    case ApplyCodeResponse::NOT_FOUND:
        throw ReassignServiceCodeNotFoundException("");
    case ApplyCodeResponse::TEMPORARILY_UNAVAILABLE:
        throw ReassignServiceTemporarilyUnavailableException("");
    // Takes a value that the cases above do not name. The method never returns `false`, so callers
    // must handle the exceptions and not just test the result.
    default:
        throw ArgumentOutOfRangeException("Unknown result {0}", static_cast<int>(response.result()));
    }
}

} // namespace Orvane::Services
