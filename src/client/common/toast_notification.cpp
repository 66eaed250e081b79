/*
 * Sends a short message to the device's native bridge, together with the current activity.
 */
#include "client/common/toast_notification.h"

#include "platform/device/native_bridge.h"

namespace Orvane::Client::Common::ToastNotificationUtils {

Ref<Object> GetPlayerActivity() {
    return NativeUtils::Bridge().GetPlayerActivity();
}

void Show(std::string_view message, bool isLong) {
    // Fetched anew for each message; if this throws, no toast is asked for.
    const Ref<Object> activity = GetPlayerActivity();
    NativeUtils::Bridge().ShowToast(activity, message,
                                    isLong ? NativeUtils::ToastDuration::Long : NativeUtils::ToastDuration::Short);
}

} // namespace Orvane::Client::Common::ToastNotificationUtils
