#pragma once

#include <string_view>

#include "platform/base/object.h"

namespace Orvane::Client::Common {

// Short notes from the system, over everything, through the device's bridge.
namespace ToastNotificationUtils {

void Show(std::string_view message, bool isLong);
// The activity that the game runs in; a failure of the bridge goes on to the caller.
Ref<Object> GetPlayerActivity();

} // namespace ToastNotificationUtils

} // namespace Orvane::Client::Common
