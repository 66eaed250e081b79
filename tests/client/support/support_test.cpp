/*
 * Checks how the client identifies a player to support, builds the mail link and leads to a
 * community page. Player state and client info are turned into letter arguments, and separately
 * nickname, ids, version and cluster are put into templates and escaped into a mailto link. The
 * community button takes its page from a registry by language and its texts from localization, and
 * asks through a dialog in the store before anything opens.
 */
#include "client/support/support_utils.h"
#include "model/client_info/client_info_state.h"
#include "platform/base/exception.h"
#include "platform/base/text/unicode.h"
#include "platform/device/device.h"
#include "state/player/player_state.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Support {
namespace {

using Configuration::Locale;

// What support asks the player for: nothing until the start knows the player (a blank state is not yet filled in),
// then the user id, then the device-map key, each in capitals.
TEST(SupportId, IsNoneUntilThePlayerIsKnownThenTheUserThenTheDeviceMapKey) {
    // An empty user id leaves the version empty too, which makes the blank state. The version line
    // must come before the move, as it still reads userId.
    const auto state = [](std::string userId, std::string key) {
        auto info = MakeRef<Model::ClientInfoState>();
        info->ClientVersion = userId.empty() ? "" : "0.2.1";
        info->UserId = std::move(userId);
        info->DeviceMapKey = std::move(key);
        return Snapshot<Model::ClientInfoState>{1, info};
    };
    const std::string user = "5f0c4a0e-8a53-4c6e-9a63-0d3f1b3c2a10";
    // A snapshot without a state and a blank state both give an empty text. With both ids present
    // the device-map key wins: "#a1b2c3" becomes "#A1B2C3" and the user id is not used.
    for (const auto& [snapshot, expected] : {std::pair{Snapshot<Model::ClientInfoState>{}, std::string()},
                                             {state("", ""), std::string()},
                                             {state(user, ""), ToUpper(user)},
                                             {state(user, "#a1b2c3"), std::string("#A1B2C3")},
                                             {state("editor", ""), std::string("EDITOR")}}) {
        EXPECT_EQ(Model::ClientInfoStateUtils::GetUserIdentifier(snapshot), expected);
    }
}

TEST(SupportLinks, EscapeWhatALinkCannotHold) {
    // A space becomes %20 rather than a plus, so a real plus must be escaped too, as %2b. The hex
    // digits are in lower case.
    EXPECT_EQ(SupportUtils::GetEscapeURL("Ann Lee+1"), "Ann%20Lee%2b1");
    EXPECT_EQ(SupportUtils::GetEscapeURL("a@b.c/d?e=f&g"), "a%40b.c%2fd%3fe%3df%26g");
    // The escapes are made per UTF-8 byte, so one letter such as Ö takes two of them: c3 and 96.
    EXPECT_EQ(SupportUtils::GetEscapeURL("Ölé"), "%c3%96l%c3%a9");
    // Letters, digits and these four marks may stand in a URL as they are.
    EXPECT_EQ(SupportUtils::GetEscapeURL("plain-text_1.2~"), "plain-text_1.2~");
}

TEST(SupportLinks, FillTheSubjectAndBodyInTheirOrder) {
    // The body below names this platform as "Linux", without the "Player" at its end.
    Device::Info().PlatformName = "LinuxPlayer";
    // The numbering differs between the two templates: the key is {4} in the subject but {6} in
    // the body. The empty second argument leaves nothing between two separators, hence "%3b%3b"
    // after Ann.
    const std::string link = SupportUtils::GetEmailLink("Ann", "", "user", "#KEY", "0.2.1", "EU", "help@orvane.test",
                                                        "{0} {1}|{2} {3} {4}", "{0};{1};{2};{3};{4};{5};{6}");
    EXPECT_EQ(link, "mailto:help%40orvane.test?subject=Ann%20%7cuser%200.2.1%20%23KEY"
                    "&body=Ann%3b%3buser%3b0.2.1%3bEU%3bLinux%3b%23KEY");
    // The subject's arguments end at {4}, so {5} throws instead of staying in the letter.
    EXPECT_THROW(SupportUtils::GetEmailLink("", "", "", "", "", "", "a", "{5}", ""), FormatException);
}

// Every screen that writes to support fills the letter the same way, with or without the player and the client info.
TEST(SupportLinks, TakeTheLetterFromThePlayerAndTheClientInfo) {
    auto info = MakeRef<Model::ClientInfoState>();
    info->UserId = "5f0c4a0e";
    info->DeviceMapKey = "#a1b2";
    info->ClientVersion = "0.2.1";
    info->ClusterName = "EU";
    auto player = MakeRef<State::PlayerState>();
    player->Name = "Ann";
    // Does not depend on the player or the client info, so both cases below expect the same value.
    const std::string device = ToUpper(Device::UniqueIdentifier());

    const SupportUtils::LetterArguments known =
        SupportUtils::GetLetterArguments(player.Get(), Snapshot<Model::ClientInfoState>{1, info});
    EXPECT_EQ(known.Nickname, "Ann");
    EXPECT_EQ(known.DeviceId, device);
    // The user id keeps its lower case here, while the device-map key is put in capitals.
    EXPECT_EQ(known.UserId, "5f0c4a0e");
    EXPECT_EQ(known.DeviceMapKey, "#A1B2");
    EXPECT_EQ(known.BuildVersion, "0.2.1");
    EXPECT_EQ(known.Cluster, "EU");

    const SupportUtils::LetterArguments unknown = SupportUtils::GetLetterArguments(nullptr, {});
    EXPECT_EQ(unknown.Nickname, "");
    EXPECT_EQ(unknown.DeviceId, device);
    // Joined together, the four texts are empty just when each of them is.
    EXPECT_EQ(unknown.UserId + unknown.DeviceMapKey + unknown.BuildVersion + unknown.Cluster, "");
}

struct CommunityButton : Testing::UITest {
    CommunityButton() {
        // UrlId and HeaderId are keys into the localization table below. Id 2 has no text there,
        // because the test compares that id without resolving it.
        registry = Testing::MakeSingletonRegistry<SupportConfigRegistry>(R"({
            "Discord": {"Icon": "icons/glyphs/chat", "UrlId": 1, "YesNoNotificationParameters": {"HeaderId": 3, "IsApplyButtonEnable": true}},
            "Telegram": {"UrlId": 2}})");
        localization = MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {Core::UILocalizationId{1}, "https://discord.test"}, {Core::UILocalizationId{3}, "Open the community?"}});
        // The click writes to the dialog's state, so that state has to be in the store first.
        store->Dispatch(InitializeState::Of<Configuration::LocalizationState>(),
                        InitializeState::Of<Model::YesNoNotificationState>());
    }

    Ref<SupportConfigRegistry> registry;
    Ref<Configuration::LocalizationProvider> localization;
};

TEST_F(CommunityButton, PicksThePageByLanguageAndAsksFirst) {
    // Russian picks the Telegram entry, id 2, and the three languages below the Discord entry, id
    // 1.
    EXPECT_EQ(SupportUtils::GetCommunityReference(*registry, Locale::RU).UrlId, Core::UILocalizationId{2});
    for (const Locale locale : {Locale::EN, Locale::DE, Locale::VI}) {
        EXPECT_EQ(SupportUtils::GetCommunityReference(*registry, locale).UrlId, Core::UILocalizationId{1});
    }
    const auto button = ShowWidget<UI::ImageTextButton>(
        R"(<ImageTextButton size="200 80" with="Button" button="." image="Icon"><Image name="Icon"/></ImageTextButton>)");
    SupportUtils::InitCommunityButtonWithYesNoDialog(registry, *button, store, localization);
    // The click fills in the dialog and goes no further. Header id 3 has been resolved to its
    // text, and the apply handler is checked to exist but is not called.
    button->GetComponent<Canvas::Button>()->Click();
    const auto dialog = store->Get<Model::YesNoNotificationState>();
    ASSERT_TRUE(dialog->IsActive);
    EXPECT_EQ(dialog->Parameters.HeaderValue, "Open the community?");
    EXPECT_TRUE(static_cast<bool>(dialog->Parameters.OnApplyClick));
}

} // namespace
} // namespace Orvane::Client::Support
