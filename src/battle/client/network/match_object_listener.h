#pragma once

#include <optional>

#include "core/ids/ids.h"
#include "platform/base/async/task.h"
#include "relay/field_id.h"
#include "relay/network_client.h"
#include "relay/network_object_constructor.h"

namespace Orvane::Battle::MatchObjectListener {

// What the client's last update says about the match object. A change of a field goes before the value that a new
// match object came with, by which a member that is just joining learns of it.

// The last match object that was created; null without one.
Ref<Relay::NetworkObjectConstructor> TryGetConstructor(const Relay::NetworkClient& client);

std::optional<std::int64_t> TryGetCreatedField(const Relay::NetworkClient& client, Relay::FieldId::Long field);

template <class T>
std::optional<T> TryGetCreatedField(const Relay::NetworkClient& client, Relay::FieldId::Structure field) {
    const Ref<Relay::NetworkObjectConstructor> match = TryGetConstructor(client);
    return match ? match->TryGet<T>(field) : std::nullopt;
}

template <class T>
std::optional<T> TryGetUpdate(const Relay::NetworkClient& client, Relay::FieldId::Structure field) {
    const auto changes = client.Reader.GetModifiedStructures<T>(field);
    return changes.empty() ? TryGetCreatedField<T>(client, field) : changes.front().Data;
}

std::optional<Core::LocationId> TryGetLocationIdUpdate(const Relay::NetworkClient& client);

// Updates the client itself, once a frame, until the stage changes. Throws TimeoutException after 30 seconds.
Task<Core::LocationId> WaitForStageIdAsync(Ref<Relay::NetworkClient> client);

} // namespace Orvane::Battle::MatchObjectListener
