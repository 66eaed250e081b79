#include <array>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/render/hud/input/virtual_controls.h"
#include "battle/render/hud/module.h"
#include "client/class_progress/module.h"
#include "client/dialogs/module.h"
#include "client/dialogs/popups.h"
#include "client/items_received/items_received_popup.h"
#include "client/items_received/module.h"
#include "model/class_selection/class_unlock_state.h"
#include "model/flow/load_operations_state.h"
#include "model/items/item_received_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/back_trace_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/input/feed.h"
#include "platform/render/screen.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/goods_packs/goods_pack_widgets.h"
#include "support/player_items/test_player.h"
#include "ui/notifications/info_tooltip_state.h"

namespace Orvane::Client::ItemsReceived {
namespace {

using enum Rules::GoodsPackElementType;
using Rules::NotificationType;
using Testing::ItemOf;

struct ItemsReceivedPopup : Testing::GoodsPackWidgetTest {
    ItemsReceivedPopup() {
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.client.items_received", &RegisterItemsReceivedTypes);
        store->Dispatch(InitializeState::Of<Model::NotificationState>(), InitializeState::Of<Model::PopupState>(),
                        InitializeState::Of<Model::ItemReceivedNotificationState>(),
                        InitializeState::Of<Model::ClassUnlockNotificationState>(),
                        InitializeState::Of<Model::BackTraceState>(), InitializeState::Of<UI::InfoTooltipState>());
        root = Show(R"(<Use from="ui/items_received/items_received"/>)");
    }

    void Raise(const Model::ItemReceivedChangedEvent& received) {
        store->Dispatch(received);
        store->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ItemReceived});
        StepFrame();
    }

    NotificationType Active() const { return store->Get<Model::NotificationState>()->ActiveNotification; }
    bool IsOpen() const { return At(*root, "View").IsActiveInHierarchy(); }
    void Tap() {
        root->GetComponent<ItemReceivedNotificationRootUIComponent>()->Back();
        StepFrame();
    }
    void PlayPage() { StepSeconds(0.5); }

    // The views of the page that are shown: the one alone, or those of the list.
    std::vector<Handle<ItemReceivedElementUIComponent>> Shown() const {
        const SceneObject& single = At(*root, "SingleStage");
        const SceneObject& list = At(*root, "ListStage");
        return (At(single, "Single").IsActiveInHierarchy() ? single : list)
            .GetComponentsInChildren<ItemReceivedElementUIComponent>();
    }

    // The names of the things on the page.
    std::vector<std::string> ListedNames() const {
        std::vector<std::string> names;
        for (const auto& view : Shown()) {
            const SceneObject& name = At(view->Owner(), "Name");
            names.push_back(name.IsActiveInHierarchy() ? name.GetComponent<Canvas::Text>()->GetText() : "");
        }
        return names;
    }
    std::vector<std::string> ListedCounts() const {
        std::vector<std::string> counts;
        for (const auto& view : Shown()) {
            const auto& count = At(view->Owner(), "Cell/Item/Preview/Count/Text");
            counts.push_back(count.IsActiveInHierarchy() ? count.GetComponent<Canvas::Text>()->GetText() : "");
        }
        return counts;
    }

    Handle<SceneObject> root;
};

// A battle button under the open window, on a canvas of its own drawn behind the window's as the HUD's is: what it
// tells of presses, d for a press and u for a release.
struct ItemsReceivedOverTheBattle : ItemsReceivedPopup {
    ItemsReceivedOverTheBattle() {
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        Show(R"(<UICanvas name="Hud" order="-1" anchor="Stretch">
                  <VirtualButton name="Slot" anchor="Center" size="40 40" pressAction="Z OnRelease" with="Image"/>
                </UICanvas>)")
            ->SetSiblingIndex(0);
        slot = &Get<Battle::VirtualButton>("Slot");
        slot->OnPointerDown = [this](Vector2) { told += 'd'; };
        slot->OnPointerUp = [this](bool) { told += 'u'; };
        StepFrame();
    }

    void PressBoth() {
        Testing::Player::Press(ScreenRectOf("Slot").PointAt({0.5f, 0.5f}));
        Testing::Player::Release();
        Input::Feed::PressKey(Input::Key::Z);
        StepFrame();
        Input::Feed::ReleaseKey(Input::Key::Z);
        StepFrame();
    }

    Handle<Battle::VirtualButton> slot;
    std::string told;
};

// The window takes the presses of the battle's buttons under it, a finger's and a key's alike: the quick slot under it
// drinks nothing, and its toast never comes over the window.
TEST_F(ItemsReceivedOverTheBattle, ABattleButtonUnderTheWindowTakesNeitherAFingerNorItsKey) {
    PressBoth();
    EXPECT_EQ(told, "dudu") << "the slot did not take a finger and a key with the window closed";
    told.clear();
    Raise({.Items = {ItemOf("bread", 2)}});
    ASSERT_TRUE(IsOpen());
    PressBoth();
    EXPECT_EQ(told, "");
}

// The bubble and the short notes over the open window, as a skill's key and an empty quick slot say them in battle.
struct ItemsReceivedUnderNotes : ItemsReceivedPopup {
    ItemsReceivedUnderNotes() {
        TypeRegistry::AddModule("orvane.client.dialogs", &Dialogs::RegisterDialogTypes);
        TypeRegistry::AddModule("orvane.client.class_progress", &ClassProgress::RegisterClassProgressTypes);
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        group->Define(Testing::MakeRegistry<Battle::LeaderboardVisualRegistry>());
        store->Dispatch(InitializeState::Of<Model::TextPopupState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<Model::LoadOperationsState>(),
                        Model::GameLogicLoadStateChangedEvent{.IsCompleted = true});
        Show(R"(<Use from="ui/popups/text_popup"/>)");
        Show(R"(<Use from="ui/popups/message_popup"/>)");
    }

    Rect BoxOf(std::string_view name) { return BoxOf(Named(name)); }
    static Rect BoxOf(SceneObject& object) {
        return Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&object)});
    }
    // Where the things of the page and their names are drawn, and the invitation to tap on.
    std::vector<Rect> PageWords() {
        std::vector<Rect> words;
        for (const auto& view : Shown()) {
            words.push_back(BoxOf(view->Owner()));
        }
        words.push_back(BoxOf("Hint"));
        return words;
    }
};

// A key pressed under the window while a page of two things shows, as in the keep: the note said with the bubble that
// says the skill is not ready keeps off the things, their names and the invitation, and off the bubble.
TEST_F(ItemsReceivedUnderNotes, ANoteOverThePageKeepsOffItsWordsAndTheBubble) {
    for (const auto [width, height] : {std::pair{1920, 1080}, std::pair{2400, 1080}}) {
        SCOPED_TRACE(fmt::format("{0}x{1}", width, height));
        Render::Screen::SetSize(width, height);
        Raise({.Items = {ItemOf("bread", 2), ItemOf("sword")}});
        ASSERT_TRUE(IsOpen());
        PlayPage();
        // Where the bubble of a key pressed with no control under it stands: the middle of the screen, on the names.
        const Vector3 middle(Get<Canvas::RectTransform>("List").LocalToWorld() * Vector4(0, 0, 0, 1));
        store->Dispatch(Model::TextPopupChangedEvent{.Text = "Not ready yet", .Position = middle});
        store->Dispatch(Model::PopupMessageAddedEvent{
            .Message = {Model::MessagePopupPosition::Default,
                        "This quick slot is empty: drag a potion onto it in the loadout"}});
        StepSeconds(1.2f); // the note has slid to its new place
        const Rect said = BoxOf("Bubble");
        const Rect note = BoxOf("Popup");
        ASSERT_FALSE(said.IsEmpty()) << "the bubble went";
        ASSERT_FALSE(note.IsEmpty()) << "the note went";
        EXPECT_FALSE(note.Overlaps(BoxOf("Said"))) << "the note lies on the bubble's words";
        for (const Rect& words : PageWords()) {
            EXPECT_FALSE(note.Overlaps(words)) << "the note lies on the page's words";
        }
        StepSeconds(10.0f);
        Tap();
        ASSERT_FALSE(IsOpen());
    }
}

TEST_F(ItemsReceivedPopup, MergesStacksAfterTheRestAndSumsExperienceLast) {
    Contents[Pack("first")] = {{.Type = Experience, .Experience = 50}};
    Contents[Pack("second")] = {{.Type = Experience, .Experience = 70}};
    Raise({.Items = {ItemOf("bread", 2), ItemOf("sword"), ItemOf("bread", 1)},
           .GoodsPackConfigIds = {Pack("first"), Pack("second")}});
    ASSERT_TRUE(IsOpen());
    EXPECT_EQ(ListedNames(), (std::vector<std::string>{"Iron sword", "Bread", "Experience"}))
        << "items come before experience, on the one page of what was received";
    EXPECT_EQ(ListedCounts(), (std::vector<std::string>{"", "3", ""}));
    const auto value = Shown().at(2);
    EXPECT_EQ(At(value->Owner(), "Experience/Value").GetComponent<Canvas::Text>()->GetText(), "120");
    PlayPage();
    Tap();
    EXPECT_FALSE(IsOpen()) << "what fits on one page took more";
}

TEST_F(ItemsReceivedPopup, PagesTenAtATimeAndTurnsOnlyOnceAPageHasPlayed) {
    State::ItemList swords(23, ItemOf("sword"));
    Raise({.Items = swords});
    EXPECT_EQ(ListedNames().size(), 10u);
    EXPECT_FALSE(At(*root, "Hint").IsActiveInHierarchy()) << "the first page is still playing";
    PlayPage();
    EXPECT_TRUE(At(*root, "Hint").IsActiveInHierarchy());
    Tap();
    PlayPage();
    Tap();
    EXPECT_EQ(ListedNames().size(), 3u);
    PlayPage();
    Tap();
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_FALSE(IsOpen());
}

// A press while a page plays in waits for it, and is then acted on, once however often it came; one on the last page
// closes the popup as soon as the page has played.
TEST_F(ItemsReceivedPopup, APressWhileAPagePlaysInIsActedOnOnceItHasPlayed) {
    State::ItemList swords(23, ItemOf("sword"));
    Raise({.Items = swords});
    Tap();
    Tap();
    EXPECT_EQ(ListedNames().size(), 10u) << "a press turned the page before it had played";
    EXPECT_FALSE(At(*root, "Hint").IsActiveInHierarchy());
    PlayPage();
    PlayPage();
    EXPECT_EQ(ListedNames().size(), 10u) << "two presses while one page played turned two pages";
    EXPECT_TRUE(At(*root, "Hint").IsActiveInHierarchy()) << "the second page did not play in";
    Tap();
    PlayPage();
    EXPECT_EQ(ListedNames().size(), 3u) << "the press while the first page played was lost";
    Tap();
    ASSERT_EQ(Active(), NotificationType::None);

    Raise({.Items = {ItemOf("sword")}, .Message = "Stored away"});
    Tap();
    EXPECT_TRUE(IsOpen()) << "the popup closed before its page had played";
    PlayPage();
    EXPECT_EQ(Active(), NotificationType::None) << "the press while the last page played was lost";
    EXPECT_FALSE(IsOpen());
    ASSERT_EQ(store->Get<Model::PopupState>()->MessagesQueue.size(), 1u);
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.front().Message, "Stored away");
}

TEST_F(ItemsReceivedPopup, TheLastPageClosesIntoTheOpenedClassesOrTheMessage) {
    const Rules::ClassUnlockParameters warden{.ClassId = Core::IdOf<Core::ClassId>("warden"), .ClassLevel = 1};
    Raise({.Items = {ItemOf("sword")}, .UnlockClasses = {warden}, .Message = "Not shown"});
    PlayPage();
    Tap();
    EXPECT_EQ(Active(), NotificationType::ClassUnlock);
    EXPECT_EQ(store->Get<Model::ClassUnlockNotificationState>()->UnlockedClasses.size(), 1u);
    EXPECT_TRUE(store->Get<Model::PopupState>()->MessagesQueue.empty());

    Raise({.Items = {ItemOf("sword")}, .Message = "Stored away"});
    PlayPage();
    Tap();
    EXPECT_EQ(Active(), NotificationType::None);
    ASSERT_EQ(store->Get<Model::PopupState>()->MessagesQueue.size(), 1u);
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.front().Message, "Stored away");
}

TEST_F(ItemsReceivedPopup, RaisedWithNothingClosesAtOnceWithoutItsMessage) {
    Contents[Pack("classes")] = {{.Type = ClassOpen, .OpenedClass = Core::IdOf<Core::ClassId>("warden")}};
    Raise({.GoodsPackConfigIds = {Pack("classes")}, .Message = "Nothing"});
    StepFrame();
    EXPECT_EQ(Active(), NotificationType::None) << "a pack's class openings are not shown here";
    EXPECT_FALSE(IsOpen());
    EXPECT_TRUE(store->Get<Model::PopupState>()->MessagesQueue.empty());
}

// The game's popup puts every kind on the same pages: what one reward grants comes in one window, by the priorities.
TEST_F(ItemsReceivedPopup, ShowsWhatAPackGrantsOnOnePageInTheOrderOfItsPriorities) {
    Contents[Pack("all")] = {
        {.Type = Recipe, .RecipeId = Core::RecipeId(1)},
        {.Type = Location, .LocationId = Core::IdOf<Core::LocationId>("sunken_keep")},
        {.Type = NpcShop, .NpcShopId = Core::IdOf<Core::NpcShopId>("forge")},
        {.Type = ClassExperiencePremium, .ClassExperiencePremiumMinutes = 30},
    };
    Raise({.Items = {ItemOf("sword")}, .GoodsPackConfigIds = {Pack("all")}});
    EXPECT_EQ(ListedNames(),
              (std::vector<std::string>{"The wardens' forge", "The Sunken Keep", "Recipe: Bread", "Iron sword", ""}));
    PlayPage();
    Tap();
    EXPECT_FALSE(IsOpen());
}

// Without groups of its own, each kind is a group of its own and gets its own pages.
TEST_F(ItemsReceivedPopup, ShowsTheKindsOfAPackInTheOrderOfItsPriorities) {
    root->Destroy();
    StepFrame();
    root = Show(R"(<Use from="ui/items_received/items_received" groups=""/>)");
    Contents[Pack("all")] = {
        {.Type = Recipe, .RecipeId = Core::RecipeId(1)},
        {.Type = Location, .LocationId = Core::IdOf<Core::LocationId>("sunken_keep")},
        {.Type = NpcShop, .NpcShopId = Core::IdOf<Core::NpcShopId>("forge")},
        {.Type = ClassExperiencePremium, .ClassExperiencePremiumMinutes = 30},
    };
    Raise({.GoodsPackConfigIds = {Pack("all")}});
    std::vector<std::string> pages;
    for (int page = 0; page < 4 && IsOpen(); ++page) {
        const auto names = ListedNames();
        pages.push_back(names.empty() ? "?" : names[0]);
        PlayPage();
        Tap();
    }
    EXPECT_EQ(pages, (std::vector<std::string>{"The wardens' forge", "The Sunken Keep", "Recipe: Bread", ""}))
        << "each kind is a group of its own here, and doubled experience shows no name";
    EXPECT_FALSE(IsOpen());
}

} // namespace
} // namespace Orvane::Client::ItemsReceived
