/*
 * Turns the status and detail of a failed backend call into an exception whose text names the
 * status, and keeps both as fields for the code that catches it.
 */
#include "services/grpc/rpc_exception.h"

#include <array>

namespace Orvane::Services {

namespace {

std::string NameOf(StatusCode code) {
    // Indexed by the code's number, so the order must match StatusCode: 5 gives "NotFound".
    static constexpr std::array Names{
        "OK",       "Cancelled",      "Unknown",          "InvalidArgument",   "DeadlineExceeded",
        "NotFound", "AlreadyExists",  "PermissionDenied", "ResourceExhausted", "FailedPrecondition",
        "Aborted",  "OutOfRange",     "Unimplemented",    "Internal",          "Unavailable",
        "DataLoss", "Unauthenticated"};
    const auto number = static_cast<std::size_t>(code);
    // A number beyond the table is shown as digits, such as "17".
    return number < Names.size() ? Names[number] : std::to_string(number);
}

} // namespace

// The base is initialized first, so the message is given `detail` before it is moved into the
// field.
RpcException::RpcException(StatusCode code, std::string detail)
    : Exception("The backend call ended with status {0}: {1}", NameOf(code), detail),
      Code(code),
      Detail(std::move(detail)) {}

} // namespace Orvane::Services
