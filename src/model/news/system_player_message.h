#pragma once

#include "configuration/localization/locale.h"
#include "model/notifications/notification_service_interface.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/guid.h"

namespace Orvane::Model {

enum class SystemPlayerMessageType { Info, Warning, ServerRestart };
ORVANE_ENUM(SystemPlayerMessageType, Info, Warning, ServerRestart)

struct LocalizedMessageString {
    OrderedMap<Configuration::Locale, std::string> Values;

    ORVANE_FIELDS(Values)
};

inline namespace LocalizedMessageStringUtils {

// Empty when the text is not there in exactly that language.
inline std::string GetLocalizedValue(const LocalizedMessageString& text, Configuration::Locale locale) {
    const std::string* value = text.Values.Find(locale);
    return value ? *value : std::string();
}

} // namespace LocalizedMessageStringUtils

// A notice from the game's operators to every player.
struct SystemPlayerMessage final : INotification {
    Guid SequenceId;
    // Of the event that it announces, in Unix seconds.
    std::optional<std::int64_t> EventTimeUtc;
    LocalizedMessageString Title;
    LocalizedMessageString Message;
    SystemPlayerMessageType Type = SystemPlayerMessageType::Info;

    ORVANE_FIELDS(SequenceId, EventTimeUtc, Title, Message, Type)
};

} // namespace Orvane::Model
