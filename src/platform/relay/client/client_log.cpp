/*
 * Buffers log lines under one mutex between the threads that write them and the caller that takes
 * them, and keeps lines only after Start.
 */
#include "platform/relay/client/client_log.h"

#include <utility>

namespace Orvane::Ostrel {
namespace {

// The application may never collect them.
constexpr std::size_t MaxWaitingLines = 256;

} // namespace

void ClientLog::Start() {
    const std::scoped_lock lock(mutex);
    isStarted = true;
    lines.clear();
}

void ClientLog::SetMostDetailedLevel(Relay::OstrelLogLevel level) {
    const std::scoped_lock lock(mutex);
    mostDetailedLevel = level;
}

void ClientLog::Write(Relay::OstrelLogLevel level, std::string text) {
    const std::scoped_lock lock(mutex);
    // Levels compare lower the more detailed they are.
    if (!isStarted || level < mostDetailedLevel) {
        return;
    }
    lines.push_back({level, std::move(text)});
    // The oldest line gives way: the 257th pushes out the first.
    if (lines.size() > MaxWaitingLines) {
        lines.pop_front();
    }
}

std::deque<ClientLog::Line> ClientLog::Take() {
    const std::scoped_lock lock(mutex);
    return std::exchange(lines, {});
}

} // namespace Orvane::Ostrel
