#pragma once

#include "platform/relay/records/connection.h"

// The relay library writes its log on its own threads; these bring it into the application's.
namespace Orvane::Relay::NetworkClientLogs {

// Starts the library's log, keeping errors only.
void Init();

// Holds for every client of the process.
void SetMaxLogLevel(OstrelLogLevel level);

void CollectLogs(bool showLog);
void ShowLog(OstrelLogLevel level, const char* text);

} // namespace Orvane::Relay::NetworkClientLogs
