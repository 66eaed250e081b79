// Each test of this file is a CTest entry of its own
#include <algorithm>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "client/battle_hud/hud_root.h"
#include "configuration/localization/locale.h"
#include "configuration/localization/localization_state.h"
#include "model/locations/location_progress_state.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "support/canvas/player.h"
#include "support/client_start/tutorial_client.h"
#include "support/device/scoped_variable.h"
#include "support/render/picture.h"

namespace Orvane::Client::Localization {
namespace {

using Configuration::Locale;

struct Language {
    std::string_view SystemLocale;
    Locale Expected;
    // The pictures of these are kept for a person to look at.
    bool IsPictured = false;
};

constexpr struct {
    int Width;
    std::string_view Shape;
} Phones[]{{1920, "16x9"}, {2400, "20x9"}};

// A new player whose device speaks this language, on the real client: the class selection and the HUD of the tutorial
// speak it too, on a phone of 16:9 and on a long one of 20:9, and no text spills out of its place.
struct EachLanguage : Testing::TutorialClient {
    void Play(const Language& language) {
        const Testing::ScopedVariable variable("LC_ALL", std::string(language.SystemLocale));
        Start();
        StepUntilFirstScene();
        WaitForTheLoadingScreen();
        ASSERT_EQ(Store()->Get<Configuration::LocalizationState>()->CurrentLocale, language.Expected);
        const auto picture = [&](std::string_view what, std::string_view shape) {
            if (language.IsPictured) {
                Testing::Picture::Take(
                    fmt::format("language_{0}_{1}_{2}", language.SystemLocale.substr(0, 2), what, shape));
            }
        };

        for (const auto& [width, shape] : Phones) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            for (const std::string_view preview : {"Preview1", "Preview2", "Preview3"}) {
                SCOPED_TRACE(fmt::format("{0} at {1}", preview, shape));
                Testing::Player::Tap(InClassSelection(fmt::format("Previews/Areas/{0}", preview)));
                StepFrames(60);
                EXPECT_THAT(TextFaults(), testing::IsEmpty());
                picture(fmt::format("class_panel_{0}", preview), shape);
                Testing::Player::Tap(InClassSelection("ClassSelectionScreen/Details/DetailsView/Panel/Buttons/Back"));
                StepFrames(30);
            }
        }

        ChooseTheClass("Preview1");
        EXPECT_TRUE(ShownOnTheStaticCanvas("NameChange/View"));
        EXPECT_THAT(TextFaults(), testing::IsEmpty()) << "in the name window";
        picture("name_window", Phones[1].Shape);
        ConfirmTheName();
        for (const auto& [width, shape] : Phones) {
            SCOPED_TRACE(shape);
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            EXPECT_THAT(TextFaults(), testing::IsEmpty());
            picture("hud", shape);
        }
        // Once the keep is cleared, the goal gives way to the call to open the chest.
        Store()->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = true});
        StepFrames(3);
        EXPECT_TRUE(IsTextShown("CompletedLabel"));
        EXPECT_THAT(TextFaults(), testing::IsEmpty());
        picture("hud_cleared", Phones[1].Shape);

        // The HUD's menu button opens the side menu, and that the settings.
        const Handle<HUD::HUDRootUIComponent> hud =
            CurrentBattle()->Owner().GetComponentInChildren<HUD::HUDRootUIComponent>();
        ASSERT_TRUE(hud);
        Testing::Player::Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
        StepFrames(10);
        // It covers the HUD, whose texts it may lie over.
        EXPECT_THAT(TextFaults(*hud->Owner().Parent()->FindChild("SideMenu")), testing::IsEmpty());
        picture("side_menu", Phones[1].Shape);
        Testing::Player::Tap(*hud->Owner().Parent()->FindChild("SideMenu/View/Panel/Settings"));
        StepFrames(10);
        EXPECT_TRUE(ShownOnTheStaticCanvas("Screens/Settings/View"));
        for (const auto& [width, shape] : Phones) {
            SCOPED_TRACE(shape);
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            EXPECT_THAT(TextFaults(), testing::IsEmpty()) << "in the settings";
            picture("settings", shape);
        }
    }

    static bool IsTextShown(std::string_view name) {
        return std::ranges::any_of(Testing::Player::VisibleTexts(),
                                   [&](const Handle<Canvas::Text>& text) { return text->Owner().Name() == name; });
    }

    // What a player would find wrong with the visible texts below an object, and those that shrink so far to fit that
    // they are hard to read.
    static std::vector<std::string> TextFaults(const SceneObject& root) {
        std::vector<std::string> faults = Testing::Player::FindTextFaults(root);
        for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
            const float size = text->GetLayout().FontSize();
            if (text->Owner().IsWithin(root) && size < ReadableShare * text->FontSize()) {
                faults.push_back(fmt::format("\"{0}\" ({1}) shrinks to {2} from {3}", text->GetText(),
                                             text->Owner().Path(), size, text->FontSize()));
            }
        }
        return faults;
    }

    // Every visible text below the roots of the scenes, the static canvas among them.
    static std::vector<std::string> TextFaults() {
        std::vector<std::string> faults;
        for (const Handle<SceneObject>& root : Scenes::Roots()) {
            std::ranges::move(TextFaults(*root), std::back_inserter(faults));
        }
        return faults;
    }

    static constexpr float ReadableShare = 0.8f;
};

TEST_F(EachLanguage, English) {
    Play({"en_GB.UTF-8", Locale::EN});
}

TEST_F(EachLanguage, Russian) {
    Play({"ru_RU.UTF-8", Locale::RU, true});
}

TEST_F(EachLanguage, German) {
    Play({"de_DE.UTF-8", Locale::DE});
}

TEST_F(EachLanguage, French) {
    Play({"fr_FR.UTF-8", Locale::FR});
}

TEST_F(EachLanguage, Portuguese) {
    Play({"pt_BR.UTF-8", Locale::POR});
}

TEST_F(EachLanguage, Spanish) {
    Play({"es_ES.UTF-8", Locale::ESP});
}

TEST_F(EachLanguage, Japanese) {
    Play({"ja_JP.UTF-8", Locale::JPN, true});
}

TEST_F(EachLanguage, Korean) {
    Play({"ko_KR.UTF-8", Locale::KOR, true});
}

TEST_F(EachLanguage, Turkish) {
    Play({"tr_TR.UTF-8", Locale::TR});
}

TEST_F(EachLanguage, Italian) {
    Play({"it_IT.UTF-8", Locale::IT});
}

TEST_F(EachLanguage, Vietnamese) {
    Play({"vi_VN.UTF-8", Locale::VI});
}

} // namespace
} // namespace Orvane::Client::Localization
