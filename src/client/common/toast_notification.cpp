#include "client/common/toast_notification.h"

#include "platform/base/log.h"
#include "platform/base/process_state.h"

namespace Orvane::Client::Common::ToastNotificationUtils {

namespace {

struct ShownToasts {
    std::vector<std::string> Messages;
};

} // namespace

void Show(std::string_view message, bool isLong) {
    auto& shown = ProcessState::Get<ShownToasts>().Messages;
    if (shown.size() >= 16) {
        shown.erase(shown.begin());
    }
    shown.emplace_back(message);
    Log::Info("Toast ({0}): {1}", isLong ? "long" : "short", message);
}

const std::vector<std::string>& ShownMessages() {
    return ProcessState::Get<ShownToasts>().Messages;
}

} // namespace Orvane::Client::Common::ToastNotificationUtils
