#pragma once

#include <google/protobuf/timestamp.pb.h>

#include "platform/base/exception.h"
#include "platform/base/time/date_time.h"

namespace Orvane::Services {

// In UTC. Throws ArgumentOutOfRangeException for a timestamp that breaks protobuf's rules.
inline DateTime ToDateTime(const google::protobuf::Timestamp& timestamp) {
    if (timestamp.nanos() < 0 || timestamp.nanos() > 999'999'999) {
        throw ArgumentOutOfRangeException("A timestamp cannot have {0} nanoseconds", timestamp.nanos());
    }
    return DateTime::FromUnixSeconds(timestamp.seconds()) + TimeSpan::FromTicks(timestamp.nanos() / 100);
}

} // namespace Orvane::Services
