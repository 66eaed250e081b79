/*
 * Collects the name and parameters of one analytics event and hands them to an IAnalytics. There
 * is one builder, held in ProcessState: Create or CreateEmpty wipes it and starts an event, the
 * setters write values by key and return the builder for chaining, and SendTo ends the chain. Two
 * events therefore can't be built side by side, and one has to be sent before another is begun.
 * AnalyticsUtils adds the hashes and inventory values that go into such events.
 */
#include "client/analytics/analytics_event_builder.h"

#include <unordered_map>

#include "client/analytics/analytics_vocabulary.h"
#include "model/user/session_service.h"
#include "model/user/user_storage.h"
#include "platform/base/process_state.h"
#include "platform/base/text/unicode.h"
#include "platform/base/time/date_time.h"
#include "state/inventory/player_inventory_state.h"

namespace Orvane::Client::Analytics {

namespace Keys = AnalyticsParameters;

AnalyticsEventBuilder& AnalyticsEventBuilder::Instance() {
    return ProcessState::Get<AnalyticsEventBuilder>();
}

// The group becomes the name of the event, and the id travels as its EventId parameter.
AnalyticsEventBuilder& AnalyticsEventBuilder::Create(std::string_view eventGroup, std::string_view eventId,
                                                     IStore& /*store*/) {
    return CreateEmpty(eventGroup).SetEventId(eventId);
}

AnalyticsEventBuilder& AnalyticsEventBuilder::Create(std::string_view eventGroup, std::string_view eventId,
                                                     GroupComponent& /*group*/) {
    return CreateEmpty(eventGroup).SetEventId(eventId);
}

AnalyticsEventBuilder& AnalyticsEventBuilder::CreateEmpty(std::string_view eventName) {
    AnalyticsEventBuilder& builder = Instance();
    builder.name = eventName;
    // The last event's parameters are still here, since SendTo leaves them; without the clearing
    // they would go out with the new event.
    builder.parameters.Clear();
    return builder;
}

AnalyticsEventBuilder& AnalyticsEventBuilder::Set(std::string_view key, Model::AnalyticsValue value) {
    parameters.Set(std::string(key), std::move(value));
    return *this;
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetEventId(std::string_view eventId) {
    return Set(Keys::EventId, std::string(eventId));
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetLevel(int level) {
    return Set(Keys::Level, std::int32_t{level});
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetCluster(std::string_view cluster) {
    return Set(Keys::Cluster, std::string(cluster));
}

// Writes the level under the same key as SetLevel, so a chain that calls both, as
// AnalyticsControllerBase::SendEvent does, should give both the same level.
AnalyticsEventBuilder& AnalyticsEventBuilder::SetUserClass(Core::ClassId classId, int level) {
    Set(Keys::UserClass, std::int32_t{classId.Value});
    return Set(Keys::Level, std::int32_t{level});
}

// The sex goes out as its enumerator's number, so renumbering State::Sex would change what the
// reported values mean.
AnalyticsEventBuilder& AnalyticsEventBuilder::SetUserSex(State::Sex sex) {
    return Set(Keys::UserSex, static_cast<std::int32_t>(sex));
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetCurrentLocationId(Core::LocationId locationId) {
    return Set(Keys::LocationId, std::int32_t{locationId.Value});
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetCurrentLocationRank(std::uint16_t rank) {
    return Set(Keys::LocationRank, rank);
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetEntityId(int entityId) {
    return Set(Keys::EntityId, std::int32_t{entityId});
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetTutorialStepId(int stepId) {
    return Set(Keys::TutorialStepId, std::int32_t{stepId});
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetQuestId(Core::QuestId questId) {
    return Set(Keys::QuestId, std::int32_t{questId.Value});
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetCount(std::uint32_t count) {
    return Set(Keys::Count, count);
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetCount(int count) {
    return Set(Keys::Count, std::int32_t{count});
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetItemLevel(std::uint16_t level) {
    return Set(Keys::ItemLevel, level);
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetGameInGroup(int gameInGroup) {
    return Set(Keys::GameInGroup, std::int32_t{gameInGroup});
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetCustom(std::string_view key, std::string_view value) {
    return Set(key, std::string(value));
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetCustom(std::string_view key, std::int64_t value) {
    return Set(key, value);
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetCustom(std::string_view key, double value) {
    return Set(key, value);
}

// Among these overloads a plain char pointer prefers bool to string_view, so text is to be passed
// as std::string or std::string_view.
AnalyticsEventBuilder& AnalyticsEventBuilder::SetCustom(std::string_view key, bool value) {
    return Set(key, value);
}

// Needed for plain int arguments, which would otherwise be ambiguous between the 64-bit, double
// and bool overloads.
AnalyticsEventBuilder& AnalyticsEventBuilder::SetCustom(std::string_view key, int value) {
    return Set(key, std::int32_t{value});
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetMatchId(int matchId) {
    return Set(Keys::MatchId, std::int32_t{matchId});
}

// Milliseconds since the Unix epoch, taken when this is called and not at SendTo. The count no
// longer fits 32 bits, hence the 64-bit value.
AnalyticsEventBuilder& AnalyticsEventBuilder::SetUtcTime() {
    return Set(Keys::Time, std::int64_t{DateTime::UtcNow().ToUnixMilliseconds()});
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetClientVersion(std::string_view version) {
    return Set(Keys::AppVersion, std::string(version));
}

AnalyticsEventBuilder& AnalyticsEventBuilder::SetUserId(const Model::UserStorage& userStorage) {
    return Set(Keys::UserID, userStorage.CurrentUserAuthResult.UserId.Guid.ToString());
}

// The exclusive-or of the four 32-bit words of the session's GUID, each read little-endian from its bytes.
AnalyticsEventBuilder& AnalyticsEventBuilder::SetSessionId(const Model::ISessionService& sessionService) {
    const Guid::Bytes bytes = sessionService.GetCurrentSession().Guid.ToBytes();
    std::uint32_t hash = 0;
    for (std::size_t word = 0; word < 4; ++word) {
        std::uint32_t value = 0;
        for (std::size_t index = 0; index < 4; ++index) {
            // The first byte lands in the lowest bits: 01 02 03 04 gives 0x04030201. The cast
            // comes before the shift, so a byte of 0x80 or more moves up 24 bits without touching
            // the sign bit of an int.
            value |= static_cast<std::uint32_t>(bytes[word * 4 + index]) << (8 * index);
        }
        hash ^= value;
    }
    // Sent as a signed number, so a hash with its top bit set shows as negative: 0xFFFFFFFF goes
    // out as -1.
    return Set(Keys::SessionId, static_cast<std::int32_t>(hash));
}

void AnalyticsEventBuilder::SendTo(Model::IAnalytics& analytics) const {
    analytics.SendEvent(name, parameters);
}

namespace AnalyticsUtils {

namespace {

struct HashCache {
    std::unordered_map<std::string, int> Hashes;
};

} // namespace

// A 32-bit FNV-1a hash over UTF-16 code units, with the results remembered. For ASCII text it
// equals the usual hash over bytes: the text a gives 0xE40C292C, returned as -468965076. Beyond
// ASCII it differs, since a whole unit is mixed in at once.
int StringToHash(std::string_view text) {
    auto& cache = ProcessState::Get<HashCache>().Hashes;
    if (const auto cached = cache.find(std::string(text)); cached != cache.end()) {
        return cached->second;
    }
    // A full cache is emptied as a whole. That costs only time, since the same text hashes to the
    // same value again.
    if (static_cast<int>(cache.size()) >= MapCapacity) {
        cache.clear();
    }
    std::uint32_t hash = 0x811C9DC5u;
    for (const char16_t unit : ToUtf16(text)) {
        hash ^= static_cast<std::uint32_t>(unit);
        hash *= 16777619u;
    }
    const int result = static_cast<int>(hash);
    cache.emplace(std::string(text), result);
    return result;
}

// Mixes match id, host and port, in that order, in unsigned arithmetic that may wrap around. The
// halves of the id are first folded by exclusive-or: 0x0000000100000002 folds to 3, so the hash
// starts at 391 + 3 = 394, and the host's hash is added to 394 * 23 = 9062.
int GetMatchId(std::uint64_t matchId, std::string_view host, std::uint16_t port) {
    const std::uint32_t folded = static_cast<std::uint32_t>(matchId) ^ static_cast<std::uint32_t>(matchId >> 32);
    std::uint32_t hash = 17u * 23u + folded;
    hash = hash * 23u + static_cast<std::uint32_t>(StringToHash(host));
    hash = hash * 23u + port;
    return static_cast<int>(hash);
}

void SetInventoryPreset(AnalyticsEventBuilder& builder, const State::PlayerInventoryState& inventory) {
    using State::PresetSlot;
    const std::pair<PresetSlot, std::string_view> slots[] = {
        {PresetSlot::Weapon, Keys::Weapon}, {PresetSlot::Body, Keys::Body}, {PresetSlot::Pants, Keys::Pants},
        {PresetSlot::Boots, Keys::Boots},   {PresetSlot::Head, Keys::Head}, {PresetSlot::Backpack, Keys::Backpack},
        {PresetSlot::Belt, Keys::Belt}};
    for (const auto& [slot, key] : slots) {
        const State::Slot item = State::GetPresetSlot(inventory, slot);
        // An empty slot is written as 0 rather than left out, so the seven keys are set whatever
        // the player wears.
        builder.Set(key, std::int32_t{item ? item->Id.Value : 0});
    }
}

} // namespace AnalyticsUtils

} // namespace Orvane::Client::Analytics
