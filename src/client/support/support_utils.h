#pragma once

#include <string>
#include <string_view>

#include "client/support/support_config_registry.h"
#include "configuration/localization/localization_provider.h"
#include "configuration/localization/localization_state.h"
#include "core/store/store.h"
#include "ui/buttons/buttons.h"

namespace Orvane::Client::Support {

// Links to support and to the community.
namespace SupportUtils {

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
