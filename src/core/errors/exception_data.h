#pragma once

#include <string>
#include <string_view>

#include "core/container/data.h"

namespace Orvane::Core {

// A fatal error for the player to see: defining one in the static group shows it.
struct ExceptionData final : Data {
    // Each text is used when its localization id is 0.
    std::string ErrorHeader;
    int ErrorHeaderLocalizationId = 0;
    std::string ErrorMessage;
    int ErrorMessageLocalizationId = 0;
};

namespace ExceptionUtil {

// The localization ids of the standard error texts.
inline constexpr int CONNECTION_PROBLEM_DESCRIPTION_ID = -1920434107;
inline constexpr int MATCH_MACKING_FAILED_HEADER_ID = -1608314997;
inline constexpr int SEARCH_FAILED_HEADER_ID = 1985286802;
inline constexpr int GROUP_NOT_FOUND_REPEAT_ID = 1985286802;
inline constexpr int YES_ID = 2139495927;
inline constexpr int OK_ID = 1436684862;
inline constexpr int ENTER_SOLO_ID = 1079258062;

// The exit button's text when there is no localization.
inline constexpr std::string_view Exit = "QUIT";

// Never fails: without a static group, as during shutdown, the error goes to the log instead.
void ShowNotification(std::string header, std::string message, int headerId = 0, int messageId = 0);

} // namespace ExceptionUtil
} // namespace Orvane::Core
