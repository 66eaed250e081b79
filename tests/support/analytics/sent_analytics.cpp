/*
 * Collects sent analytics events from two sources, the log sink and the product kit's listener,
 * and checks them field by field. Both sources reduce an event to a name and a "key=value;" line
 * and pass it to Keep, which swaps in the event builder's typed values when the builder still
 * holds the same event. Keep also works out the expected common fields at that moment, because the
 * client's state may have changed by the time a test compares them. ExpectTheFields then sets
 * those, followed by the test's own fields, against what was sent.
 */
#include "support/analytics/sent_analytics.h"

#include <gtest/gtest.h>

#include "client/analytics/analytics_event_builder.h"
#include "client/analytics/analytics_kits.h"
#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/user/user_storage.h"
#include "platform/device/application.h"
#include "rules/classes/class_utils.h"
#include "services/global_map/node_data_provider.h"
#include "state/classes/player_class_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"

namespace Orvane::Testing {
namespace {

constexpr std::string_view Prefix = "[Analytics] ";

// Must give the same form as the logged line, with a ";" after the last pair too, because Keep
// compares the two texts to recognise an event.
std::string LineOf(const Model::AnalyticsParameterMap& parameters) {
    std::string line;
    for (const auto& [key, value] : parameters) {
        line += key + "=" + Model::AnalyticsValueText(value) + ";";
    }
    return line;
}

// A line that the builder did not put together (the sink's own level-up and ad revenue) keeps its values as texts.
Model::AnalyticsParameterMap TextsOf(std::string_view line) {
    Model::AnalyticsParameterMap parameters;
    while (!line.empty()) {
        const std::size_t end = line.find(';');
        const std::string_view pair = line.substr(0, end);
        const std::size_t equals = pair.find('=');
        // Splits at the first "=", so "a=b=c" gives the key "a" and the value "b=c". A pair
        // without "=" becomes a key with an empty text.
        parameters.Set(std::string(pair.substr(0, equals)),
                       std::string(equals == std::string_view::npos ? "" : pair.substr(equals + 1)));
        // Without a further ";" the rest becomes empty, which ends the loop; "a=1;b=2;" takes two
        // rounds.
        line = end == std::string_view::npos ? std::string_view() : line.substr(end + 1);
    }
    return parameters;
}

// The kit's values as the kit holds them: every integer as a long.
Model::AnalyticsParameterMap ValuesOf(const Client::Analytics::Kits::ProductKit::Parameters& recorded) {
    Model::AnalyticsParameterMap parameters;
    for (const auto& [key, value] : recorded) {
        parameters.Set(key, std::visit([](const auto& held) { return Model::AnalyticsValue(held); }, value));
    }
    return parameters;
}

// The names are looked up by the variant's index, so they must stand in the order of its
// alternatives and cover them all.
const char* KindName(const Model::AnalyticsValue& value) {
    static constexpr const char* names[] = {"none", "text", "int", "uint", "ushort", "long", "double", "bool"};
    return names[value.index()];
}

} // namespace

std::string SentAnalytics::Event::EventId() const {
    const Model::AnalyticsValue* id = Parameters.Find("event_id");
    return id ? Model::AnalyticsValueText(*id) : std::string();
}

// The sink that was installed before is kept in outer, to be forwarded to and put back. The member
// events is declared before outer, so it is already constructed when lines can start to arrive.
SentAnalytics::SentAnalytics() : outer(Log::SetSink(this)) {
    Client::Analytics::Kits::ProductKit::Get().Listener =
        [this](const std::string& name, const Client::Analytics::Kits::ProductKit::Parameters& recorded) {
            const Model::AnalyticsParameterMap asSent = ValuesOf(recorded);
            Keep({.Name = name, .Line = LineOf(asSent)}, asSent);
        };
}

// The listener holds a pointer to this object and must be gone before the object is. Putting outer
// back means that nested recorders have to be destroyed in the reverse order of their making.
SentAnalytics::~SentAnalytics() {
    Client::Analytics::Kits::ProductKit::Get().Listener = nullptr;
    Log::SetSink(outer);
}

std::vector<SentAnalytics::Event> SentAnalytics::Of(std::string_view group, std::string_view eventId) const {
    std::vector<Event> found;
    for (const Event& event : events) {
        if (event.Name == group && event.EventId() == eventId) {
            found.push_back(event);
        }
    }
    return found;
}

void SentAnalytics::Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Info && text.starts_with(Prefix)) {
        const std::string_view rest = text.substr(Prefix.size());
        // The name ends at the first line break: "[Analytics] shop\na=1;" gives the name "shop"
        // and the line "a=1;". Without a break the whole rest is the name and the line is empty.
        const std::size_t lineBreak = rest.find('\n');
        Event event{.Name = std::string(rest.substr(0, lineBreak)),
                    .Line = std::string(lineBreak == std::string_view::npos ? "" : rest.substr(lineBreak + 1))};
        // Parsed before the next line moves the event away; the map owns its strings, so it does
        // not depend on event.Line.
        const Model::AnalyticsParameterMap asSent = TextsOf(event.Line);
        Keep(std::move(event), asSent);
    }
    if (outer) {
        outer->Write(level, text);
    }
}

void SentAnalytics::Keep(Event event, const Model::AnalyticsParameterMap& asSent) {
    // Name and text together tell whether the builder still holds this event. Comparing texts lets
    // an int that the kit recorded as a long match all the same, and the builder's copy then
    // restores its real kind. Otherwise the values stay as the source gave them.
    const Client::Analytics::AnalyticsEventBuilder& builder = Client::Analytics::AnalyticsEventBuilder::Instance();
    event.Parameters =
        builder.Name() == event.Name && LineOf(builder.Parameters()) == event.Line ? builder.Parameters() : asSent;
    // CommonFieldsOfASoloBattle uses the group and the store unchecked, so both are tested here.
    // It also needs the event id, which is read from the Parameters set just above.
    if (StaticGroup::Instance() && StaticGroup::Instance()->Cast<IStore>()) {
        event.Common = CommonFieldsOfASoloBattle(event.EventId());
    }
    events.push_back(std::move(event));
}

void ExpectTheFields(const SentAnalytics::Event& event, const std::vector<ExpectedField>& own) {
    SCOPED_TRACE(event.Name + " " + event.Line);
    // A failed assertion leaves this function but not the calling test.
    ASSERT_FALSE(event.Common.empty()) << "the event was not sent by the client";
    std::vector<ExpectedField> fields = event.Common;
    fields.insert(fields.end(), own.begin(), own.end());
    std::vector<std::string> sent;
    for (const auto& [key, value] : event.Parameters) {
        sent.push_back(key);
    }
    std::vector<std::string> expected;
    expected.reserve(fields.size());
    for (const ExpectedField& field : fields) {
        expected.push_back(field.Key);
    }
    // Compares the keys as ordered lists, so a missing, an extra or a misplaced parameter fails
    // here.
    EXPECT_EQ(sent, expected) << "the event's parameters";
    for (const ExpectedField& field : fields) {
        const Model::AnalyticsValue* value = event.Parameters.Find(field.Key);
        // A missing key has already failed the comparison above; skipping it lets the other fields
        // still be checked.
        if (!value) {
            continue;
        }
        // The text alone would not tell an int 7 from a long 7, so the kind is compared by the
        // variant's index.
        EXPECT_EQ(value->index(), field.Value.index())
            << field.Key << " is sent as " << KindName(*value) << ", not as " << KindName(field.Value);
        if (!field.KindOnly) {
            EXPECT_EQ(Model::AnalyticsValueText(*value), Model::AnalyticsValueText(field.Value)) << field.Key;
        }
    }
}

// Needs a group with a store and a user storage; the node data provider alone may be absent, and
// then the rank is checked by kind only, as the time and the session id are. The explicit integer
// types matter, since they pick the variant's alternative that is compared.
std::vector<ExpectedField> CommonFieldsOfASoloBattle(std::string_view eventId) {
    const Handle<StaticGroup> group = StaticGroup::Instance();
    const Ref<IStore> store = group->Cast<IStore>();
    const Ref<State::PlayerClassState> classes = store->Get<State::PlayerClassState>();
    const Core::LocationId location = store->Get<State::PlayerLocationState>()->CurrentLocationId;
    const Ref<Services::GlobalMapNodeDataProvider> ranks = group->Cast<Services::GlobalMapNodeDataProvider>();
    const Ref<Model::UserStorage> user = group->Cast<Model::UserStorage>();
    return {
        {"event_id", std::string(eventId)},
        {"af_level", std::int32_t{Rules::ClassUtils::GetCurrentClassLevel(*classes)}},
        {"location_id", std::int32_t{location.Value}},
        {"location_rank", ranks ? ranks->GetSelectedRank(location) : std::uint16_t{}, !ranks},
        {"user_class", std::int32_t{classes->CurrentClassId.Value}},
        {"gender", static_cast<std::int32_t>(store->Get<State::PlayerState>()->Sex)},
        {"match_id", std::int32_t{-1}},
        {"game_type", std::string("solo")},
        {"time", std::int64_t{}, true},
        {"app_version", std::string(Application::Version)},
        {"userid", user->CurrentUserAuthResult.UserId.Guid.ToString()},
        {"session_id", std::int32_t{}, true},
    };
}

} // namespace Orvane::Testing
