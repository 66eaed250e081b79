/*
 * Repeats an asynchronous operation while it fails with one particular error number, and digs that
 * number out of a captured exception. The loop relies on the lookup giving nothing for other
 * failures, which ends the repeats at once.
 */
#include "services/meta_store/request_utils.h"

#include "platform/base/log.h"
#include "platform/base/text/strings.h"
#include "services/grpc/rpc_exception.h"

namespace Orvane::Services::RequestUtils {

namespace {
constexpr int RevisionMismatch = 4000;
}

Task<> RepeatWhileRevisionMismatch(Callback<Task<>()> operation, int times) {
    if (times < 1) {
        throw ArgumentOutOfRangeException("An operation cannot be attempted {0} times", times);
    }
    for (int attempt = 1;; ++attempt) {
        try {
            co_return co_await operation();
        } catch (...) {
            Log::Warning(Describe(std::current_exception()));
            // With `times` 3, mismatches on attempts 1 and 2 start the next attempt without a
            // pause, and the third reaches the caller. An empty code differs from the number too,
            // so unrelated failures are not repeated.
            if (attempt == times || TryGetErrorCode(std::current_exception()) != RevisionMismatch) {
                throw;
            }
        }
    }
}

std::optional<int> TryGetErrorCode(const std::exception_ptr& failure) {
    if (!failure) {
        return std::nullopt;
    }
    // An exception_ptr cannot be inspected directly, so it is thrown again here just to catch it
    // by type.
    try {
        std::rethrow_exception(failure);
    } catch (const GrpcValidationException& refusal) {
        return TryParseNumber<int>(refusal.ErrorCode);
    } catch (...) {
        return std::nullopt;
    }
}

} // namespace Orvane::Services::RequestUtils
