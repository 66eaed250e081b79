/*
 * Declares the prompt for the privacy documents and the slice of the store it is drawn from.
 * Clicks lead to a link or an acceptance, and rendering reads the stored versions against the
 * configured ones to decide what is shown.
 */
#pragma once

#include <string>

#include "client/privacy/privacy_accept_check.h"
#include "configuration/localization/localization_provider.h"
#include "platform/canvas/button.h"
#include "platform/canvas/text.h"
#include "ui/core/root_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::Privacy {

struct PrivacyCurrentState {
    // May be empty, which counts as a default state.
    Snapshot<State::StoredPrivacyState> PrivacyState;
};

// Asks the player to accept the documents whose current version is not accepted yet, with a link to each.
class PrivacyRootUIComponent final : public UI::RootUIComponent<PrivacyCurrentState> {
    void OnCreate() override;
    void OnRender() override;

    // The member pointer picks the document, so one method serves the three link buttons.
    void Open(const Rules::PrivacyLink Rules::PrivacyConfigEntry::* document);
    void Accept();
    // The flags mean already accepted; documents with a false flag are named.
    std::string DocumentsToAccept(bool license, bool privacy, bool gameRules);

    Need<Rules::PrivacyConfigRegistry> privacyConfigRegistry;
    Need<Configuration::LocalizationProvider> localizationProvider;
    // Not read by the screen's code: needing it ties the screen to the wait in
    // PrivacyAcceptCheckActivator.
    Need<PrivacyAcceptanceRequest> request;
    Handle<UI::ViewToggler> viewToggler;
    Handle<Canvas::Text> descriptionText;
    Handle<Canvas::Button> privacyPolicyButton;
    Handle<Canvas::Button> licenseAgreementButton;
    Handle<Canvas::Button> gameRulesButton;
    Handle<Canvas::Button> acceptButton;
    Core::UILocalizationId baseDescriptionId;
    Core::UILocalizationId updatedDescriptionId;
    Core::UILocalizationId licenseAgreementTextId;
    Core::UILocalizationId privacyTextId;
    Core::UILocalizationId gameRuleTextId;
    std::string stringBuilder;

    ORVANE_FIELDS(privacyConfigRegistry, localizationProvider, request, viewToggler, descriptionText,
                  privacyPolicyButton, licenseAgreementButton, gameRulesButton, acceptButton, baseDescriptionId,
                  updatedDescriptionId, licenseAgreementTextId, privacyTextId, gameRuleTextId)
};

} // namespace Orvane::Client::Privacy
