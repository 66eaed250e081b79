#pragma once

#include <string>
#include <string_view>

#include "core/declarations.h"
#include "core/ids/ids.h"
#include "model/analytics/analytics_interface.h"
#include "state/player/sex.h"

namespace Orvane {
namespace Model {
class ISessionService;
struct UserStorage;
} // namespace Model
namespace State {
struct PlayerInventoryState;
}
} // namespace Orvane

namespace Orvane::Client::Analytics {

// Puts one analytics event together. There is one builder in the process, and one parameter map that each new event
// empties: an event is created, filled and sent in one go on the main thread.
//
//     AnalyticsEventBuilder::Create(EventGroups::Shop, Shop::ShopFullOpened, *store).SetLevel(3).SendTo(*analytics);
class AnalyticsEventBuilder {
public:
    static AnalyticsEventBuilder& Instance();

    static AnalyticsEventBuilder& Create(std::string_view eventGroup, std::string_view eventId, IStore& store);
    static AnalyticsEventBuilder& Create(std::string_view eventGroup, std::string_view eventId, GroupComponent& group);
    static AnalyticsEventBuilder& CreateEmpty(std::string_view eventName);

    AnalyticsEventBuilder& SetEventId(std::string_view eventId);
    AnalyticsEventBuilder& SetLevel(int level);
    AnalyticsEventBuilder& SetCluster(std::string_view cluster);
    // "user_class", then "af_level" with the class's level.
    AnalyticsEventBuilder& SetUserClass(Core::ClassId classId, int level);
    AnalyticsEventBuilder& SetUserSex(State::Sex sex);
    AnalyticsEventBuilder& SetCurrentLocationId(Core::LocationId locationId);
    AnalyticsEventBuilder& SetCurrentLocationRank(std::uint16_t rank);
    AnalyticsEventBuilder& SetEntityId(int entityId);
    AnalyticsEventBuilder& SetTutorialStepId(int stepId);
    AnalyticsEventBuilder& SetQuestId(Core::QuestId questId);
    AnalyticsEventBuilder& SetCount(std::uint32_t count);
    AnalyticsEventBuilder& SetCount(int count);
    AnalyticsEventBuilder& SetItemLevel(std::uint16_t level);
    AnalyticsEventBuilder& SetGameInGroup(int gameInGroup);
    AnalyticsEventBuilder& SetCustom(std::string_view key, std::string_view value);
    AnalyticsEventBuilder& SetCustom(std::string_view key, const char* value) {
        return SetCustom(key, std::string_view(value));
    }
    AnalyticsEventBuilder& SetCustom(std::string_view key, std::int64_t value);
    AnalyticsEventBuilder& SetCustom(std::string_view key, double value);
    AnalyticsEventBuilder& SetCustom(std::string_view key, bool value);
    AnalyticsEventBuilder& SetCustom(std::string_view key, int value);
    AnalyticsEventBuilder& SetMatchId(int matchId);
    // Unix time in milliseconds.
    AnalyticsEventBuilder& SetUtcTime();
    AnalyticsEventBuilder& SetClientVersion(std::string_view version);
    AnalyticsEventBuilder& SetUserId(const Model::UserStorage& userStorage);
    AnalyticsEventBuilder& SetSessionId(const Model::ISessionService& sessionService);
    // Any other value of one of the kinds that sinks accept.
    AnalyticsEventBuilder& Set(std::string_view key, Model::AnalyticsValue value);

    void SendTo(Model::IAnalytics& analytics) const;

    const std::string& Name() const { return name; }
    const Model::AnalyticsParameterMap& Parameters() const { return parameters; }

private:
    std::string name;
    Model::AnalyticsParameterMap parameters;
};

// Helpers that many analytics events share.
namespace AnalyticsUtils {

// A number for one match on one relay server.
int GetMatchId(std::uint64_t matchId, std::string_view host, std::uint16_t port);
// 32-bit FNV-1a over the UTF-16 units of the text, with a small cache for the few hosts of a session.
int StringToHash(std::string_view text);
// The items of the active preset, slot by slot.
void SetInventoryPreset(AnalyticsEventBuilder& builder, const State::PlayerInventoryState& inventory);

inline constexpr int MapCapacity = 32;

} // namespace AnalyticsUtils

} // namespace Orvane::Client::Analytics
