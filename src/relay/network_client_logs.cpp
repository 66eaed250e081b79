/*
 * Brings the library's log lines into the application's log. `Init` starts the logger and limits
 * it to errors; each `CollectLogs` then passes `ShowLog` to the library as the callback that
 * receives the lines.
 */
#include "relay/network_client_logs.h"

#include "platform/base/log.h"
#include "platform/relay/client/ostrel_client.h"

namespace Orvane::Relay::NetworkClientLogs {

void Init() {
    init_logger();
    SetMaxLogLevel(OstrelLogLevel::Error);
}

void SetMaxLogLevel(OstrelLogLevel level) {
    set_max_log_level(level);
}

void CollectLogs(bool showLog) {
    if (showLog) {
        collect_logs(&ShowLog);
    }
}

void ShowLog(OstrelLogLevel level, const char* text) {
    const std::string line = std::string("client:\t") + text;
    switch (level) {
    // The two finest levels are not kept apart and come out as info.
    case OstrelLogLevel::Trace:
    case OstrelLogLevel::Debug:
    case OstrelLogLevel::Info:
        return Log::Info(line);
    case OstrelLogLevel::Warn:
        return Log::Warning(line);
    case OstrelLogLevel::Error:
        return Log::Error(line);
    }
}

} // namespace Orvane::Relay::NetworkClientLogs
