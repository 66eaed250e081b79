/*
 * Shows the built privacy screen and checks which documents it asks about, what it stores and when
 * it hides. The fixture mounts the built assets, configures a version for each document and
 * defines the acceptance request itself, so no gate is needed. Tests show the screen first and
 * then dispatch accepted versions, which the open screen must follow after a frame.
 */
#include <gtest/gtest.h>

#include "client/privacy/module.h"
#include "client/privacy/privacy_screen.h"
#include "core/ids/id_of_name.h"
#include "platform/device/application.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Privacy {
namespace {

using Core::IdOf;
using Core::UILocalizationId;

struct PrivacyScreen : Testing::UITest {
    PrivacyScreen() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.privacy", &RegisterPrivacyTypes);
        // Links are collected in opened instead of leaving the test, so a tap can be checked by
        // its address.
        Application::SetLinkOpener([this](const std::string& link) { opened.push_back(link); });
        const auto config = MakeRef<Rules::PrivacyConfigRegistry>();
        // The three versions differ, so a test would notice if the screen stored one document's
        // version under another.
        config->Add(Core::ConfigId(1),
                    {.PrivacyPolicy = {.URLId = IdOf<UILocalizationId>("policy.url"), .Version = 2},
                     .LicenseAgreement = {.URLId = IdOf<UILocalizationId>("license.url"), .Version = 3},
                     .GameRules = {.URLId = IdOf<UILocalizationId>("rules.url"), .Version = 4}});
        group->Define(config);
        // In the second text {0} takes the quoted names of the changed documents, joined by
        // commas. Of the link texts only rules.url is given here, as it is the one a test taps.
        group->Define(Testing::BuiltEnglishTexts(Configuration::LocalizationProvider::Table{
            {IdOf<UILocalizationId>("privacy.description"), "Please read and accept these documents."},
            {IdOf<UILocalizationId>("privacy.updated"), "These documents have changed: {0}"},
            {IdOf<UILocalizationId>("privacy.license"), "License agreement"},
            {IdOf<UILocalizationId>("privacy.policy"), "Privacy policy"},
            {IdOf<UILocalizationId>("privacy.rules"), "Game rules"},
            {IdOf<UILocalizationId>("rules.url"), "https://orvane.example/rules"}}));
        group->Define(MakeRef<PrivacyAcceptanceRequest>());
    }

    // Stands for an acceptance made at some earlier time; the order is license, privacy, game
    // rules, and the frame lets the screen catch up.
    void Accepted(int license, int privacy, int gameRules) {
        store->Dispatch(State::PrivacyVersionUpdatedEvent{
            .PrivacyPolicyVersion = privacy, .LicenseAgreementVersion = license, .GameRulesVersion = gameRules});
        StepFrame();
    }

    std::vector<std::string> opened;
};

TEST_F(PrivacyScreen, AsksANewPlayerForAllThreeAndStoresTheirVersions) {
    Show(R"(<Use from="ui/privacy/privacy"/>)");
    StepFrame();
    EXPECT_TRUE(IsShown("Screen"));
    EXPECT_EQ(TextOf("descriptionText"), "Please read and accept these documents.");
    EXPECT_TRUE(IsShown("License"));
    EXPECT_TRUE(IsShown("Policy"));
    EXPECT_TRUE(IsShown("Rules"));
    Testing::Picture::Take("privacy_screen");

    Testing::Player::TapText("Accept");
    StepFrame();
    const auto& state = *store->Get<State::StoredPrivacyState>();
    EXPECT_EQ(state.LicenseAgreementVersion, 3);
    EXPECT_EQ(state.PrivacyPolicyVersion, 2);
    EXPECT_EQ(state.GameRulesVersion, 4);
    EXPECT_FALSE(IsShown("Screen"));
}

TEST_F(PrivacyScreen, NamesOnlyTheDocumentsThatChanged) {
    Show(R"(<Use from="ui/privacy/privacy"/>)");
    // Against the configured 3, 2 and 4 only the game rules are behind, since 1 is less than 4.
    Accepted(3, 2, 1);
    EXPECT_EQ(TextOf("descriptionText"), "These documents have changed: \"Game rules\"");
    EXPECT_FALSE(IsShown("License"));
    EXPECT_FALSE(IsShown("Policy"));
    Testing::Player::TapText("Game rules");
    EXPECT_EQ(opened, std::vector<std::string>{"https://orvane.example/rules"});

    // License 1 is below 3 and game rules 1 below 4, while policy 2 is equal and stays out of the
    // list.
    Accepted(1, 2, 1);
    EXPECT_EQ(TextOf("descriptionText"), "These documents have changed: \"License agreement\", \"Game rules\"");

    // Versions above the configured ones count as accepted, so nothing is left to ask.
    Accepted(9, 9, 9);
    EXPECT_FALSE(IsShown("Screen"));
}

} // namespace
} // namespace Orvane::Client::Privacy
