/*
 * Reads what a relay client's last update says about the match object, and can wait for its stage
 * to change. The getters take the client as const and leave updating to their caller, whereas the
 * waiting coroutine drives the updates itself.
 */
#include "battle/client/network/match_object_listener.h"

#include <vector>

#include "battle/core/match/match_template.h"
#include "platform/base/async/waits.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"

namespace Orvane::Battle::MatchObjectListener {

namespace {

constexpr double StageTimeoutSeconds = 30;

Core::LocationId ToLocationId(std::int64_t stageId) {
    // The field has 64 bits and the location id takes 32, so a stage id has to fit into an int32.
    return Core::LocationId(static_cast<std::int32_t>(stageId));
}

std::optional<Core::LocationId> TryGetStageChange(const Relay::NetworkClient& client) {
    const auto changes = client.Reader.GetModifiedLongs(MatchTemplate::StageId);
    return changes.empty() ? std::nullopt : std::optional(ToLocationId(changes.front().Data));
}

} // namespace

Ref<Relay::NetworkObjectConstructor> TryGetConstructor(const Relay::NetworkClient& client) {
    std::vector<Ref<Relay::NetworkObjectConstructor>> created;
    client.Reader.CollectCreatedObjectsInCurrentUpdate(MatchTemplate::Id, created);
    return created.empty() ? nullptr : created.back();
}

std::optional<std::int64_t> TryGetCreatedField(const Relay::NetworkClient& client, Relay::FieldId::Long field) {
    const Ref<Relay::NetworkObjectConstructor> match = TryGetConstructor(client);
    return match ? match->TryGet(field) : std::nullopt;
}

std::optional<Core::LocationId> TryGetLocationIdUpdate(const Relay::NetworkClient& client) {
    if (const auto changed = TryGetStageChange(client)) {
        return changed;
    }
    const auto created = TryGetCreatedField(client, MatchTemplate::StageId);
    return created ? std::optional(ToLocationId(*created)) : std::nullopt;
}

// Holds its own reference to the client across the waits. A stage id that comes with a newly
// created match object does not end the wait; it takes a change of the field.
Task<Core::LocationId> WaitForStageIdAsync(Ref<Relay::NetworkClient> client) {
    const double deadline = Clock::PreciseRealTime() + StageTimeoutSeconds;
    while (Clock::PreciseRealTime() < deadline) {
        if (const auto changed = TryGetStageChange(*client)) {
            co_return *changed;
        }
        // The check stands before this wait, so a change that is already in the current update
        // returns without losing a frame, and each update is looked at before the next one.
        co_await NextFrame();
        client->Update();
    }
    throw TimeoutException("A timeout occured while waiting for location id change");
}

} // namespace Orvane::Battle::MatchObjectListener
