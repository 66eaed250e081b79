#include <set>

#include <gtest/gtest.h>

#include "client/common/module.h"
#include "client/name_change/module.h"
#include "client/name_change/name_change_window.h"
#include "client/name_change/player_name_controller.h"
#include "client/shop_screens/module.h"
#include "core/ids/id_of_name.h"
#include "platform/input/feed.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/container/heard.h"
#include "support/render/picture.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::NameChange {
namespace {

using Core::IdOf;

// The backend's side of a paid rename: it answers with the status it is given and renames on success.
class ScriptedNameApi final : public Services::IGoodsPackPlayerServiceApi {
public:
    explicit ScriptedNameApi(Ref<IStore> store) : store(std::move(store)) {}

    Task<Rules::GoodsPackUnpackStatus> ChangeNameAsync(std::string newName) override {
        ++calls;
        if (answer == Rules::GoodsPackUnpackStatus::Success) {
            store->Dispatch(State::NameChangedEvent{.Name = newName});
        }
        co_return answer;
    }
    Task<Rules::GoodsPackUnpackStatus> ResetClassStatsAsync(Core::ClassId) override { co_return {}; }
    Task<Rules::GoodsPackUnpackStatus> SkipMulticlassQuestAsync() override { co_return {}; }
    Task<Rules::GoodsPackUnpackStatus> CreateMulticlassAsync(std::vector<Core::ClassId>) override { co_return {}; }

    Rules::GoodsPackUnpackStatus answer = Rules::GoodsPackUnpackStatus::Success;
    int calls = 0;

private:
    Ref<IStore> store;
};

struct NameWindow : Testing::UITest {
    NameWindow() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.common", &Common::RegisterCommonTypes);
        TypeRegistry::AddModule("orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes);
        TypeRegistry::AddModule("orvane.client.name_change", &RegisterNameChangeTypes);
        group->Define(MakeRef<Testing::TestTime>());
        group->Define(Testing::MakeSingletonRegistry<Rules::PlayerNameRegistry>(
            R"({"Names": ["Brannoc", "Ysolde", "Tamsin", "Corvin"]})"));
        group->Define(Testing::MakeSingletonRegistry<Rules::PlayerNameChangePriceRegistry>(
            R"({"ChangeNamePrice": {"Id": "gems", "Count": 30}})"));
        group->Define(Testing::MakeRegistry<Configuration::ItemRegistry>(R"({"gems": {"Type": "Currency"}})"));
        group->Define(Testing::MakeRegistry<Rules::ItemVisualRegistry>(
            R"({"gems": {"VisualParameters": {"Icon": "icons/items/gems"}}})"));
        group->Define(Testing::BuiltEnglishTexts());
        group->Define(api);
        group->Define(MakeRef<Services::StubMetaStoreTransactionOrchestrator>());
        store->Dispatch(InitializeState(MakeRef<State::PlayerState>()));
        store->Dispatch(InitializeState(MakeRef<State::CurrencyState>()));
        store->Dispatch(InitializeState(MakeRef<Model::NotificationState>()));
        Add<PlayerNameController>();
        changes = Add<Testing::Heard<PlayerNameChangedEvent>>();
        Show(R"(<Use from="ui/name_change/name_change"/>)");
        StepFrame();
    }

    void Open() {
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::ChangeName});
        StepFrame();
    }
    std::string Input() const { return Get<Canvas::InputField>("Name").GetText(); }
    void Enter(std::string_view name) {
        Get<Canvas::InputField>("Name").SetText(name);
        Testing::Player::TapText("Confirm");
        StepFrame();
    }
    const State::PlayerState& Player() const { return *store->Get<State::PlayerState>(); }
    Rules::NotificationType Active() const { return store->Get<Model::NotificationState>()->ActiveNotification; }

    Ref<ScriptedNameApi> api = MakeRef<ScriptedNameApi>(store);
    Handle<Testing::Heard<PlayerNameChangedEvent>> changes;
};

TEST_F(NameWindow, AFirstNameIsSuggestedFreeAndStoredWithoutClosingTheWindow) {
    Open();
    EXPECT_TRUE(IsShown("View"));
    EXPECT_TRUE(IsShown("Title"));
    EXPECT_FALSE(IsShown("RenameTitle"));
    EXPECT_FALSE(IsShown("Restriction"));
    EXPECT_TRUE(IsShown("Confirm"));
    EXPECT_FALSE(IsShown("PaidConfirm"));
    const std::string suggested = Input();
    EXPECT_FALSE(suggested.empty());
    Testing::Picture::Take("name_window_first");

    Enter("Ash");
    EXPECT_TRUE(IsShown("Error"));
    EXPECT_EQ(TextOf("ErrorText"), "A name has at least 4 letters");
    EXPECT_TRUE(Player().Name.empty());
    Testing::Picture::Take("name_window_too_short");

    Enter("Brannoc the Bold!");
    EXPECT_EQ(TextOf("ErrorText"), "A name has at most 16 letters");

    Enter(suggested);
    EXPECT_EQ(Player().Name, suggested);
    EXPECT_FALSE(Player().IsNameChanged);
    EXPECT_TRUE(changes->Events.empty());
    EXPECT_EQ(Active(), Rules::NotificationType::ChangeName);
}

// Enter confirms once, while the name is typed and after; a name it offers that is refused goes on being typed, and the
// message about the length goes as soon as the name is long enough.
TEST_F(NameWindow, EnterConfirmsAndTheLengthMessageGoesOnceTheNameIsLongEnough) {
    Open();
    auto& field = Get<Canvas::InputField>("Name");
    Testing::Player::Tap(Named("Name"));
    ASSERT_TRUE(field.IsEditing());
    field.SetText("Ash");
    field.MoveCaretToEnd();
    Testing::Player::HitKey(Input::Key::Enter);
    EXPECT_EQ(TextOf("ErrorText"), "A name has at least 4 letters");
    EXPECT_TRUE(Player().Name.empty());

    // The refused name goes on being typed.
    StepFrame();
    EXPECT_TRUE(field.IsEditing()) << "the player must tap the field again to mend the name";
    Testing::Player::Type("e");
    EXPECT_FALSE(IsShown("Error"));
    // Held for some frames, as a finger holds it.
    Input::Feed::PressKey(Input::Key::Enter);
    StepFrames(4);
    Input::Feed::ReleaseKey(Input::Key::Enter);
    StepFrame();
    EXPECT_EQ(Player().Name, "Ashe");
    EXPECT_FALSE(IsShown("Error")) << "the Enter that ended the typing confirmed a second time";

    ASSERT_FALSE(field.IsEditing());
    field.SetText("Ysolde");
    Testing::Player::HitKey(Input::Key::Enter);
    EXPECT_EQ(Player().Name, "Ysolde");
}

TEST_F(NameWindow, TheRandomButtonShowsEveryNameOnceBeforeAnyRepeats) {
    Open();
    std::set<std::string> seen{Input()};
    for (int press = 0; press < 3; ++press) {
        Testing::Player::Tap(Named("Random"));
        seen.insert(Input());
    }
    EXPECT_EQ(seen, (std::set<std::string>{"Brannoc", "Ysolde", "Tamsin", "Corvin"}));
}

TEST_F(NameWindow, TheFirstRenameIsFreeAndLaterOnesArePaidThroughTheBackend) {
    store->Dispatch(State::NameChangedEvent{.Name = "Brannoc"});
    Open();
    EXPECT_EQ(Input(), "Brannoc");
    EXPECT_TRUE(IsShown("RenameTitle"));
    EXPECT_FALSE(IsShown("Title"));
    EXPECT_TRUE(IsShown("Restriction"));
    Enter("Brannoc");
    EXPECT_EQ(TextOf("ErrorText"), "That is your name already");
    Testing::Picture::Take("name_window_same");
    Enter("brannoc");
    EXPECT_EQ(Player().Name, "brannoc");
    EXPECT_TRUE(Player().IsNameChanged);
    ASSERT_EQ(changes->Events.size(), 1u);
    EXPECT_EQ(changes->Events[0].CurrencyCost, 0);
    EXPECT_EQ(Active(), Rules::NotificationType::None);

    Open();
    EXPECT_TRUE(IsShown("PaidConfirm"));
    EXPECT_FALSE(IsShown("Confirm"));
    EXPECT_TRUE(IsShown("RenameTitle"));
    Testing::Picture::Take("name_window_paid");
    Get<Canvas::InputField>("Name").SetText("Rook");
    Testing::Player::Tap(Named("PaidConfirm"));
    StepFrame();
    EXPECT_EQ(api->calls, 0);
    EXPECT_EQ(Active(), Rules::NotificationType::ShopPurchaseCurrency);

    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = IdOf<Core::ItemId>("gems"), .Delta = 30});
    Open();
    api->answer = Rules::GoodsPackUnpackStatus::NoCurrency;
    Get<Canvas::InputField>("Name").SetText("Rook");
    Testing::Player::Tap(Named("PaidConfirm"));
    StepFrames(3);
    EXPECT_EQ(api->calls, 1);
    EXPECT_EQ(Player().Name, "brannoc");
    EXPECT_EQ(Active(), Rules::NotificationType::ChangeName);

    api->answer = Rules::GoodsPackUnpackStatus::Success;
    Testing::Player::Tap(Named("PaidConfirm"));
    StepFrames(3);
    EXPECT_EQ(Player().Name, "Rook");
    ASSERT_EQ(changes->Events.size(), 2u);
    EXPECT_EQ(changes->Events[1].CurrencyCost, 30);
    EXPECT_EQ(Active(), Rules::NotificationType::None);
}

} // namespace
} // namespace Orvane::Client::NameChange
