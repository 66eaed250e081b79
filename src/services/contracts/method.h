#pragma once

namespace Orvane::Services {

// A method of a backend service. The build makes one constant for each `rpc` line of a contract:
// `user::device::DeviceMapper::GetOrAdd`.
struct RpcMethod {
    const char* Path;
};

template <class Request, class Response>
struct UnaryMethod : RpcMethod {};

template <class Request, class Response>
struct StreamMethod : RpcMethod {};

} // namespace Orvane::Services
