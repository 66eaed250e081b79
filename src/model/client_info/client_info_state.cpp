#include "model/client_info/client_info_state.h"

#include "configuration/localization/localization_provider.h"
#include "core/ids/id_of_name.h"
#include "platform/base/text/unicode.h"

namespace Orvane::Model::ClientInfoStateUtils {

bool IsKnown(const Snapshot<ClientInfoState>& snapshot) {
    // The store makes a blank state when one is read before the start fills it in, and a filled one always has a user
    // id ("editor" at the least): a blank state is no state yet.
    return snapshot && !(snapshot->UserId.empty() && snapshot->ClientVersion.empty());
}

std::string GetUserIdentifier(const Snapshot<ClientInfoState>& snapshot) {
    // One id reads one way wherever the player sees it, and only once it is the player's: the device's own identifier
    // would read as a second id that changes at sign-in.
    if (!IsKnown(snapshot)) {
        return {};
    }
    return ToUpper(snapshot->DeviceMapKey.empty() ? snapshot->UserId : snapshot->DeviceMapKey);
}

std::string GetServerDisplayName(const std::string& server, const Configuration::ILocalizationProvider* provider) {
    if (!provider) {
        return server;
    }
    const std::string& text =
        provider->GetLocalizedString(Core::IdOf<Core::UILocalizationId>("client_info.server." + server));
    return text.empty() ? server : text;
}

std::string GetMask(const std::string& literal, Core::UILocalizationId id,
                    const Configuration::ILocalizationProvider* provider) {
    if (!provider || id.Value == 0) {
        return literal;
    }
    const std::string& text = provider->GetLocalizedString(id);
    return text.empty() ? literal : text;
}

} // namespace Orvane::Model::ClientInfoStateUtils
