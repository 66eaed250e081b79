#pragma once

#include <map>
#include <string>

#include "platform/base/log.h"
#include "support/location/location_test_fixture.h"
#include "support/robustness/random_member.h"

namespace Orvane::Testing {

// Takes the errors of the log, which garbage from a peer may well cause, and counts them by their first line. Other
// lines go on to the sink it replaced.
class ToleratedErrors final : private LogSink {
public:
    explicit ToleratedErrors(bool isQuiet = false) : isQuiet(isQuiet), outer(Log::SetSink(this)) {}
    ToleratedErrors(const ToleratedErrors&) = delete;
    ToleratedErrors& operator=(const ToleratedErrors&) = delete;
    ~ToleratedErrors() { Log::SetSink(outer); }

    const std::map<std::string, int>& Counts() const { return counts; }

private:
    void Write(LogLevel level, std::string_view text) override;

    bool isQuiet;
    LogSink* outer;
    std::map<std::string, int> counts;
};

// A network battle of the small test location, with the player of this client in it and another member of the room
// free to send what it likes.
class NonsenseBattle : public LocationTest {
public:
    NonsenseBattle();

    // Seats this client and the other member, and enters the location.
    void Begin();
    // Frames of one fixed step each, in every one of which the member sends so many changes.
    void Play(RandomMember& member, int frames, int changesPerFrame);

    // The other member's connection, attached to the room.
    Ref<Relay::NetworkClient> Member;
};

} // namespace Orvane::Testing
