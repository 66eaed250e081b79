/*
 * Builds the mail links to support and sets up the buttons that lead to the community pages. For a
 * letter, GetLetterArguments collects the player's data, an overload unpacks it and picks the
 * localized masks, and GetEmailLink fills and escapes them into one link. For a button, the locale
 * picks one of two community references, whose copy the click listener keeps. Nothing here holds
 * state between calls; the registry, the store and the localization provider all come from the
 * caller.
 */
#include "client/support/support_utils.h"

#include <fmt/format.h>

#include "platform/base/text/format.h"
#include "platform/base/text/strings.h"
#include "platform/base/text/unicode.h"
#include "platform/device/application.h"
#include "platform/device/device.h"
#include "state/player/player_state.h"

namespace Orvane::Client::Support::SupportUtils {

namespace {

// A button without a configured icon keeps the one of its blueprint.
void SetIcon(UI::ImageTextButton& button, const CommunityReference& reference) {
    if (reference.Icon.IsSet()) {
        button.SetSprite(reference.Icon);
    }
}

void OpenCommunityLink(const CommunityReference& reference,
                       const Configuration::ILocalizationProvider& localizationProvider) {
    Application::OpenLink(localizationProvider.GetLocalizedString(reference.UrlId));
}

} // namespace

// Percent-escapes text byte by byte for use inside a link. Text that is already escaped gets
// escaped again, since '%' is reserved too: "%20" becomes "%2520". Pass raw text, and only once.
std::string GetEscapeURL(std::string_view text) {
    static constexpr std::string_view Reserved = "@&;:<>=?\"'/\\!#%+$,{}|^[]`";
    std::string escaped;
    for (const char character : text) {
        // Plain char may be signed; without the cast the bytes of non-ASCII text would be negative
        // and format as negative numbers. As unsigned, the two UTF-8 bytes of "é" give "%c3%a9".
        const auto byte = static_cast<unsigned char>(character);
        if (byte == ' ') {
            escaped += '+';
        } else if (byte < 32 || byte > 126 || Reserved.find(character) != std::string_view::npos) {
            // Padded to two digits, as an escape needs: a line feed gives "%0a", not "%a".
            escaped += fmt::format("%{:02x}", byte);
        } else {
            escaped += character;
        }
    }
    // Every '+' left here stands for a space, because a '+' of the input was already escaped as
    // "%2b". So "a b+c" goes through "a+b%2bc" to "a%20b%2bc". Without '+' among the reserved
    // characters, the two could not be told apart.
    return ReplaceAll(escaped, "+", "%20");
}

std::string GetEmailLink(std::string_view nickname, std::string_view deviceId, std::string_view userId,
                         std::string_view deviceMapKey, std::string_view buildVersion, std::string_view cluster,
                         std::string_view emailAddress, std::string_view subjectFormat, std::string_view bodyFormat) {
    const std::string address = GetEscapeURL(emailAddress);
    // The mask is filled before escaping, so that a nickname such as "A&B" becomes "A%26B" and
    // cannot end the subject early. The localized masks depend on the order of the values, which
    // differs between the two: the device-map key is fifth in the subject but seventh in the body,
    // after the cluster and the platform.
    const std::string subject =
        GetEscapeURL(FormatText(subjectFormat, nickname, deviceId, userId, buildVersion, deviceMapKey));
    // Drops "Player" from the platform's name, so that "WindowsPlayer" would read "Windows".
    const std::string platform = ReplaceAll(Device::Info().PlatformName, "Player", "");
    const std::string body =
        GetEscapeURL(FormatText(bodyFormat, nickname, deviceId, userId, buildVersion, cluster, platform, deviceMapKey));
    return "mailto:" + address + "?subject=" + subject + "&body=" + body;
}

std::string GetSupportMessageEmailLink(std::string_view nickname, std::string_view deviceId, std::string_view userId,
                                       std::string_view deviceMapKey, std::string_view buildVersion,
                                       std::string_view cluster, const SupportConfigEntry& support,
                                       const Configuration::ILocalizationProvider& localization) {
    // The localized texts are passed on as views; GetEmailLink builds a string of its own before
    // it returns, so temporaries last long enough.
    return GetEmailLink(nickname, deviceId, userId, deviceMapKey, buildVersion, cluster,
                        localization.GetLocalizedString(support.SupportEmailId),
                        localization.GetLocalizedString(support.SupportEmailSubjectMaskId),
                        localization.GetLocalizedString(support.SupportEmailBodyMaskId));
}

// Differs from the support letter only in its subject and body masks; the address is the same.
std::string GetRateUsMessageEmailLink(std::string_view nickname, std::string_view deviceId, std::string_view userId,
                                      std::string_view deviceMapKey, std::string_view buildVersion,
                                      std::string_view cluster, const SupportConfigEntry& support,
                                      const Configuration::ILocalizationProvider& localization) {
    return GetEmailLink(nickname, deviceId, userId, deviceMapKey, buildVersion, cluster,
                        localization.GetLocalizedString(support.SupportEmailId),
                        localization.GetLocalizedString(support.SupportEmailRateUsSubjectMaskId),
                        localization.GetLocalizedString(support.SupportEmailRateUsBodyMaskId));
}

LetterArguments GetLetterArguments(const State::PlayerState* player,
                                   const Snapshot<Model::ClientInfoState>& clientInfo) {
    // The DeviceMapKey field takes the identifier chosen by GetUserIdentifier, the same call that
    // the corner component shows its id with.
    LetterArguments arguments{.Nickname = player ? player->Name : std::string(),
                              .DeviceId = ToUpper(Device::UniqueIdentifier()),
                              .DeviceMapKey = Model::ClientInfoStateUtils::GetUserIdentifier(clientInfo)};
    // Without client info the user id, the version and the cluster stay empty, and the letter can
    // still be built.
    if (clientInfo) {
        arguments.UserId = clientInfo->UserId;
        arguments.BuildVersion = clientInfo->ClientVersion;
        arguments.Cluster = clientInfo->ClusterName;
    }
    return arguments;
}

std::string GetSupportMessageEmailLink(const LetterArguments& arguments, const SupportConfigEntry& support,
                                       const Configuration::ILocalizationProvider& localization) {
    return GetSupportMessageEmailLink(arguments.Nickname, arguments.DeviceId, arguments.UserId, arguments.DeviceMapKey,
                                      arguments.BuildVersion, arguments.Cluster, support, localization);
}

std::string GetRateUsMessageEmailLink(const LetterArguments& arguments, const SupportConfigEntry& support,
                                      const Configuration::ILocalizationProvider& localization) {
    return GetRateUsMessageEmailLink(arguments.Nickname, arguments.DeviceId, arguments.UserId, arguments.DeviceMapKey,
                                     arguments.BuildVersion, arguments.Cluster, support, localization);
}

// Returns a reference into the registry's single entry, so it is valid only as long as that entry;
// both button setups copy the result.
const CommunityReference& GetCommunityReference(const SupportConfigRegistry& registry, Configuration::Locale locale) {
    const SupportConfigEntry& entry = registry.GetSingleton();
    return locale == Configuration::Locale::RU ? entry.Telegram : entry.Discord;
}

void InitCommunityButtonWithYesNoDialog(const Ref<SupportConfigRegistry>& registry, UI::ImageTextButton& button,
                                        const Ref<IStore>& store,
                                        const Ref<Configuration::ILocalizationProvider>& localizationProvider) {
    // The locale is read once, at setup: after a change of language the button keeps its icon and
    // its community until this runs again. The texts are looked up on the click.
    const Configuration::Locale locale = store->Get<Configuration::LocalizationState>()->CurrentLocale;
    const CommunityReference reference = GetCommunityReference(*registry, locale);
    SetIcon(button, reference);
    const Handle<IStore> storeHandle = store;
    button.SetListener(Action(&button, [reference, storeHandle, localizationProvider] {
        // The click may come long after the setup, so the handle is tested then; without a store
        // the click does nothing.
        if (!storeHandle) {
            return;
        }
        Model::YesNoNotificationParameters parameters =
            reference.YesNoNotificationParameters.GetParameters(*localizationProvider, {});
        // Captures copies rather than references, because the answer comes after this listener has
        // returned. The link is looked up only on yes.
        parameters.OnApplyClick =
            Action([reference, localizationProvider] { OpenCommunityLink(reference, *localizationProvider); });
        storeHandle->Dispatch(Model::YesNoNotificationParametersChangedEvent{.Parameters = parameters});
    }));
}

void InitCommunityButtonWithOpenURL(const Ref<SupportConfigRegistry>& registry, UI::ImageTextButton& button,
                                    const Snapshot<Configuration::LocalizationState>& localizationState,
                                    const Ref<Configuration::ILocalizationProvider>& localizationProvider) {
    // Takes the locale from the given snapshot, so the snapshot must not be null. As in the dialog
    // variant, the choice is fixed at setup.
    const CommunityReference reference = GetCommunityReference(*registry, localizationState->CurrentLocale);
    SetIcon(button, reference);
    button.SetListener(
        Action(&button, [reference, localizationProvider] { OpenCommunityLink(reference, *localizationProvider); }));
}

} // namespace Orvane::Client::Support::SupportUtils
