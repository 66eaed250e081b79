/*
 * Fetches the backend's time with one call and converts it to `DateTime`; nothing is cached.
 */
#include "services/user/time_service.h"

#include "services/contracts/user.time.public.pb.h"
#include "services/grpc/timestamps.h"

namespace Orvane::Services {

Task<DateTime> TimeServiceGrpcImpl::GetServerTimeAsync() {
    co_return ToDateTime(co_await clusterConnector->Call(user::time::public_::TimeService::GetTime));
}

} // namespace Orvane::Services
