#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "model/analytics/analytics_interface.h"
#include "platform/base/log.h"

namespace Orvane::Testing {

// One parameter that an event must carry: of the kind of `Value`, and of that value too unless only the kind is known.
struct ExpectedField {
    std::string Key;
    Model::AnalyticsValue Value;
    bool KindOnly = false;
};

// The analytics events that the client sends, where its build sends them: a build without the analytics kits writes
// them to its log when its start scene turns the log on, a signed build records them with the product analytics kit.
// Each event is kept as it was sent, every value of its own kind: either sink takes an event while the process's one
// event builder still holds it. Every line goes on to the log as before. The kit is listened to as it stood when this
// was made: a start of the process state anew in between gives one that nobody listens to.
class SentAnalytics final : private LogSink {
public:
    struct Event {
        std::string Name;
        // What the log shows after the name: "key=value;" for each parameter (as the log would show it, for an event
        // of the kit).
        std::string Line;
        Model::AnalyticsParameterMap Parameters;
        // What the parameters that every controller's event begins with were to be, read from the client as it
        // stood when the event was sent; empty outside a client.
        std::vector<ExpectedField> Common;

        std::string EventId() const;
    };

    SentAnalytics();
    SentAnalytics(const SentAnalytics&) = delete;
    SentAnalytics& operator=(const SentAnalytics&) = delete;
    ~SentAnalytics();

    // The events of this group and event id, in the order they came.
    std::vector<Event> Of(std::string_view group, std::string_view eventId) const;

    std::vector<Event> events;

private:
    void Write(LogLevel level, std::string_view text) override;
    void Keep(Event event, const Model::AnalyticsParameterMap& asSent);

    LogSink* outer;
};

// The event carries exactly the common parameters of a battle played alone and then these of its own, in this order,
// each of its kind and value.
void ExpectTheFields(const SentAnalytics::Event& event, const std::vector<ExpectedField>& own);

// The parameters that every controller's event begins with, for the player as the client holds it now in a battle
// played alone: "event_id" and the class, its level, the location and its rank, the sex, the match, the game type, the
// time, the client's version, the user and the session.
std::vector<ExpectedField> CommonFieldsOfASoloBattle(std::string_view eventId);

} // namespace Orvane::Testing
