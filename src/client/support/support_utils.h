#pragma once

#include <string>
#include <string_view>

#include "client/support/support_config_registry.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/store/store.h"
#include "model/client_info/client_info_state.h"
#include "state/declarations.h"
#include "ui/buttons/buttons.h"

namespace Orvane::Client::Support {

// Links to support and to the community.
namespace SupportUtils {

// What a letter to support says of the player, in the order the links take it.
struct LetterArguments {
    std::string Nickname;
    std::string DeviceId;
    std::string UserId;
    std::string DeviceMapKey;
    std::string BuildVersion;
    std::string Cluster;
};

// The player's name (empty before the player state is loaded), this device's identifier in upper case, and what the
// client info knows; every screen that writes to support fills its letter from these.
LetterArguments GetLetterArguments(const State::PlayerState* player,
                                   const Snapshot<Model::ClientInfoState>& clientInfo);
std::string GetSupportMessageEmailLink(const LetterArguments& arguments, const SupportConfigEntry& support,
                                       const Configuration::ILocalizationProvider& localizationProvider);
std::string GetRateUsMessageEmailLink(const LetterArguments& arguments, const SupportConfigEntry& support,
                                      const Configuration::ILocalizationProvider& localizationProvider);

std::string GetSupportMessageEmailLink(std::string_view nickname, std::string_view deviceId, std::string_view userId,
                                       std::string_view deviceMapKey, std::string_view buildVersion,
                                       std::string_view cluster, const SupportConfigEntry& support,
                                       const Configuration::ILocalizationProvider& localizationProvider);
std::string GetRateUsMessageEmailLink(std::string_view nickname, std::string_view deviceId, std::string_view userId,
                                      std::string_view deviceMapKey, std::string_view buildVersion,
                                      std::string_view cluster, const SupportConfigEntry& support,
                                      const Configuration::ILocalizationProvider& localizationProvider);
// "mailto:" with the address, and the subject and body filled with the player's identifiers.
std::string GetEmailLink(std::string_view nickname, std::string_view deviceId, std::string_view userId,
                         std::string_view deviceMapKey, std::string_view buildVersion, std::string_view cluster,
                         std::string_view emailAddress, std::string_view subjectFormat, std::string_view bodyFormat);
std::string GetEscapeURL(std::string_view text);
const CommunityReference& GetCommunityReference(const SupportConfigRegistry& registry, Configuration::Locale locale);
// The button asks first, and opens the page on yes.
void InitCommunityButtonWithYesNoDialog(const Ref<SupportConfigRegistry>& registry, UI::ImageTextButton& button,
                                        const Ref<IStore>& store,
                                        const Ref<Configuration::ILocalizationProvider>& localizationProvider);
void InitCommunityButtonWithOpenURL(const Ref<SupportConfigRegistry>& registry, UI::ImageTextButton& button,
                                    const Snapshot<Configuration::LocalizationState>& localizationState,
                                    const Ref<Configuration::ILocalizationProvider>& localizationProvider);

} // namespace SupportUtils

} // namespace Orvane::Client::Support
