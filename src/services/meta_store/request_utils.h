#pragma once

#include <optional>

#include "platform/base/async/task.h"

namespace Orvane::Services::RequestUtils {

// Runs the operation up to `times` times, for as long as the backend refuses it because it named an old revision.
Task<> RepeatWhileRevisionMismatch(Callback<Task<>()> operation, int times);

// The backend's error number, when the failure is a GrpcValidationException that carries one.
std::optional<int> TryGetErrorCode(const std::exception_ptr& failure);

} // namespace Orvane::Services::RequestUtils
