/*
 * Turns an error into data defined in the static group, or into a log line when there is no group.
 * The texts are moved only after that check, so the log still has them.
 */
#include "core/errors/exception_data.h"

#include "core/container/static_group.h"
#include "platform/base/log.h"

namespace Orvane::Core {

void ExceptionUtil::ShowNotification(std::string header, std::string message, int headerId, int messageId) {
    const auto group = StaticGroup::Instance();
    if (!group) {
        Log::Error("{0}: {1}", header, message);
        return;
    }
    const auto data = MakeRef<ExceptionData>();
    data->ErrorHeader = std::move(header);
    data->ErrorHeaderLocalizationId = headerId;
    data->ErrorMessage = std::move(message);
    data->ErrorMessageLocalizationId = messageId;
    group->Define(data);
}

} // namespace Orvane::Core
