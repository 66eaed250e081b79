#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Client::Common {

// Short notes from the system, over everything. This machine has no Android bridge: the notes go to the log, and
// the process keeps the last ones so that tests can see them.
namespace ToastNotificationUtils {

void Show(std::string_view message, bool isLong);
const std::vector<std::string>& ShownMessages();

} // namespace ToastNotificationUtils

} // namespace Orvane::Client::Common
