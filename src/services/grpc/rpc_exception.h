#pragma once

#include "platform/base/exception.h"

namespace Orvane::Services {

// The status codes of gRPC, in the order of their numbers.
enum class StatusCode {
    OK,
    Cancelled,
    Unknown,
    InvalidArgument,
    DeadlineExceeded,
    NotFound,
    AlreadyExists,
    PermissionDenied,
    ResourceExhausted,
    FailedPrecondition,
    Aborted,
    OutOfRange,
    Unimplemented,
    Internal,
    Unavailable,
    DataLoss,
    Unauthenticated
};

// A backend call that ended with a status other than OK.
class RpcException : public Exception {
public:
    RpcException(StatusCode code, std::string detail);

    StatusCode Code;
    std::string Detail;
};

// A call that the backend rejected as InvalidArgument.
class GrpcValidationException : public Exception {
public:
    explicit GrpcValidationException(std::string errorCode) : Exception(errorCode), ErrorCode(std::move(errorCode)) {}

    // The status detail, in which the backend puts a decimal error number.
    std::string ErrorCode;
};

} // namespace Orvane::Services
