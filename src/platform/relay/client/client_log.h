#pragma once

#include <deque>
#include <mutex>
#include <string>

#include "platform/relay/records/connection.h"

namespace Orvane::Ostrel {

// Lines written by the network threads, waiting for the application to collect them.
class ClientLog {
public:
    struct Line {
        Relay::OstrelLogLevel Level;
        std::string Text;
    };

    // Nothing is kept before this.
    void Start();
    void SetMostDetailedLevel(Relay::OstrelLogLevel level);
    void Write(Relay::OstrelLogLevel level, std::string text);
    std::deque<Line> Take();

private:
    std::mutex mutex;
    bool isStarted = false;
    Relay::OstrelLogLevel mostDetailedLevel = Relay::OstrelLogLevel::Error;
    std::deque<Line> lines;
};

} // namespace Orvane::Ostrel
