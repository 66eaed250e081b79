/*
 * Draws the privacy prompt from the stored versions and the configured ones and sends the player's
 * answer to the store. A render compares each document, hides the whole view when none is left,
 * and otherwise offers just the missing ones. Accepting dispatches an event, and the activator
 * that holds the start polls the store for its effect.
 */
#include "client/privacy/privacy_screen.h"

#include "platform/base/text/format.h"
#include "platform/device/application.h"

namespace Orvane::Client::Privacy {

void PrivacyRootUIComponent::OnCreate() {
    using Rules::PrivacyConfigEntry;
    privacyPolicyButton->OnClick.Subscribe(this, [this] { Open(&PrivacyConfigEntry::PrivacyPolicy); });
    licenseAgreementButton->OnClick.Subscribe(this, [this] { Open(&PrivacyConfigEntry::LicenseAgreement); });
    gameRulesButton->OnClick.Subscribe(this, [this] { Open(&PrivacyConfigEntry::GameRules); });
    acceptButton->OnClick.Subscribe(this, [this] { Accept(); });
}

void PrivacyRootUIComponent::OnRender() {
    const Rules::PrivacyConfigEntry& config = privacyConfigRegistry->GetSingleton();
    const State::StoredPrivacyState none;
    // Without a stored state a default one is compared, so nothing below needs a null check.
    const State::StoredPrivacyState& state = currentState.PrivacyState ? *currentState.PrivacyState : none;
    const bool license = PrivacyUtils::IsLicenseAccepted(state, config);
    const bool privacy = PrivacyUtils::IsPrivacyAccepted(state, config);
    const bool gameRules = PrivacyUtils::IsGameRuleAccepted(state, config);
    const bool isAllAccepted = license && privacy && gameRules;
    viewToggler->SetVisible(!isAllAccepted);
    if (isAllAccepted) {
        return;
    }
    // With nothing accepted the base text is shown; once at least one document is, the text names
    // those left.
    descriptionText->SetText(license || privacy || gameRules
                                 ? DocumentsToAccept(license, privacy, gameRules)
                                 : localizationProvider->GetLocalizedString(baseDescriptionId));
    licenseAgreementButton->Owner().SetActive(!license);
    privacyPolicyButton->Owner().SetActive(!privacy);
    gameRulesButton->Owner().SetActive(!gameRules);
}

// With just the privacy policy accepted, the quoted names of the license and the game rules are
// joined by a comma and put into the updated description.
std::string PrivacyRootUIComponent::DocumentsToAccept(bool license, bool privacy, bool gameRules) {
    // The buffer is a member and still holds the names from the last call.
    stringBuilder.clear();
    const auto append = [this](Core::UILocalizationId name) {
        if (!stringBuilder.empty()) {
            stringBuilder += ", ";
        }
        stringBuilder += '"' + localizationProvider->GetLocalizedString(name) + '"';
    };
    if (!license) {
        append(licenseAgreementTextId);
    }
    if (!privacy) {
        append(privacyTextId);
    }
    if (!gameRules) {
        append(gameRuleTextId);
    }
    return FormatText(localizationProvider->GetLocalizedString(updatedDescriptionId), stringBuilder);
}

void PrivacyRootUIComponent::Open(const Rules::PrivacyLink Rules::PrivacyConfigEntry::* document) {
    const Rules::PrivacyLink& link = privacyConfigRegistry->GetSingleton().*document;
    // The address is itself a localized string, so it can differ by language.
    Application::OpenLink(localizationProvider->GetLocalizedString(link.URLId));
}

void PrivacyRootUIComponent::Accept() {
    const Rules::PrivacyConfigEntry& config = privacyConfigRegistry->GetSingleton();
    // All three versions go out together, also for documents whose buttons are hidden.
    store->Dispatch(State::PrivacyVersionUpdatedEvent{.PrivacyPolicyVersion = config.PrivacyPolicy.Version,
                                                      .LicenseAgreementVersion = config.LicenseAgreement.Version,
                                                      .GameRulesVersion = config.GameRules.Version});
}

} // namespace Orvane::Client::Privacy
