#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "configuration/localization/locale.h"
#include "core/declarations.h"

namespace Orvane::Services {
struct CompatibilityResult;
}

namespace Orvane::Client::CompatibilityActivatorUtils {

struct UpdateMessage {
    std::string_view Header;
    std::string_view Description;
    std::string_view Button;
};

// With no result the backend could not be reached: the connection error. With one, the client is too old: a dialog
// whose every button updates it.
void ShowConnectionErrorOrUpdateDialogue(const std::optional<Services::CompatibilityResult>& result, IStore& store);

// The update dialog's texts, which come with the client so that they need no configuration.
UpdateMessage GetMessage(Configuration::Locale locale);

// Opens the page and quits, since the client cannot go on.
void OpenStorePage(const std::string& url);

} // namespace Orvane::Client::CompatibilityActivatorUtils
