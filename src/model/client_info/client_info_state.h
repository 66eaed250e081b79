#pragma once

#include <string>

#include "core/ids/ids.h"
#include "core/store/event_source.h"

namespace Orvane::Configuration {
class ILocalizationProvider;
}

namespace Orvane::Model {

// What the client tells support about itself: known once the player is signed in.
struct ClientInfoState final : IMutableState {
    std::string ClientVersion;
    std::string Server;
    std::string UserId;
    std::string DeviceMapKey;
    std::string ClusterName;
};

struct DeviceMapKeyChangedEvent : EventSource<ClientInfoState> {
    std::string Value;

    void ApplyTo(ClientInfoState& state) const { state.DeviceMapKey = Value; }
};

namespace ClientInfoStateUtils {

// Whether the start has filled the state in: the player is known.
bool IsKnown(const Snapshot<ClientInfoState>& snapshot);
// The support id: the device-map key, else the user id, in upper case; the empty text while the player is not known.
std::string GetUserIdentifier(const Snapshot<ClientInfoState>& snapshot);
// "embedded" and "localhost" are names for developers: the player reads the text "client_info.server.NAME" where there
// is one, and the name otherwise.
std::string GetServerDisplayName(const std::string& server, const Configuration::ILocalizationProvider* provider);
// The text `id` where the provider has one, else `literal`.
std::string GetMask(const std::string& literal, Core::UILocalizationId id,
                    const Configuration::ILocalizationProvider* provider);

} // namespace ClientInfoStateUtils

} // namespace Orvane::Model
