/*
 * Drives the storage window through the player's taps and checks both what it shows and what the
 * state holds afterwards. The fixture registers the UI types, puts the player, the exchange
 * services and the notifiers in place, and leaves the test to add kits and show the window's
 * markup. An event opens the window; taps then fold, collect and close, and frames are stepped
 * after each of them so that the UI has caught up before it is read.
 */
#include <gtest/gtest.h>

#include "client/notifiers/module.h"
#include "client/notifiers/notifiers.h"
#include "client/storage/module.h"
#include "client/storage/storage_kits.h"
#include "client/tutorial/module.h"
#include "configuration/localization/localization_provider.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/text.h"
#include "platform/render/screen.h"
#include "services/exchange/exchange_shops.h"
#include "services/exchange/installer/exchange_apis_activator.h"
#include "services/grpc/cluster_connector.h"
#include "state/inventory/player_storage_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/inventory/inventory_screen.h"
#include "support/player_items/test_player.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Storage {
namespace {

using State::ContainerReference;
using Testing::InPocket;
using Testing::ItemOf;

// The dots of the kits are kept under this section, with the kits' ids as attributes. Its name has
// to match the key in the registry that the fixture configures.
const Core::NotifierSectionId StorageSection = Core::IdOf<Core::NotifierSectionId>("storage");

// The storage's window over the test player's kits, collected in local play.
struct StorageKits : Testing::UITest {
    StorageKits() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        Testing::AddInventoryScreenModules();
        TypeRegistry::AddModule("orvane.client.notifiers", &Notifiers::RegisterNotifierTypes);
        TypeRegistry::AddModule("orvane.client.storage", &RegisterStorageTypes);
        // The storage window is a target of the storage's tip.
        TypeRegistry::AddModule("orvane.client.tutorial", &Tutorial::RegisterTutorialTypes);
        player.DefineIn(*group);
        Testing::DefineInventoryScreenNeeds(*group, player);
        Testing::DefineExchangeShops(*this);
        DefineNew<Services::AnonymousConnector>();
        Install([](DependencyTree& tree) { tree.Register<Services::ExchangeApisActivator>(); });
        Configure<Rules::NotifierSectionsRegistry>(R"({"storage": {}})");
        // NotifierAddedEvent and HasDot both work on this state, so it has to be in the store
        // before a test uses them.
        store->Dispatch(InitializeState(MakeRef<State::ActiveNotifiersState>()));
        Add<Notifiers::ActiveNotifiersProvider>();
    }

    // Needs the window's markup to be shown already. The same event serves to reopen the window
    // after it was closed.
    void Open() {
        store->Dispatch(
            Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::PlayerStorage});
        StepFrames(2);
    }

    // Looks the kit up anew on each call, since collecting changes the list. The index is not
    // checked here, so the kit must exist and root must be set.
    SceneObject& Kit(int index) const {
        return *root->FindChild("View/Panel/Scroll/Kits")->Children()[static_cast<std::size_t>(index)];
    }
    // False stands for a part that does not exist as well as for one that is hidden, itself or
    // through a parent.
    bool Shown(SceneObject& object, std::string_view part) const {
        const Handle<SceneObject> found = object.FindChild(part);
        return found && found->IsActiveInHierarchy();
    }
    // A section without any entry gives null, which counts as no dot.
    bool HasDot(std::int64_t kit) const {
        const auto* attributes = store->Get<State::ActiveNotifiersState>()->Notifiers.Find(StorageSection);
        return attributes && attributes->Contains(kit);
    }
    // The newest message in the popup queue, or an empty text when nothing was said.
    std::string LastHint() {
        const auto& messages = store->Get<Model::PopupState>()->MessagesQueue;
        return messages.empty() ? "" : messages.back().Message;
    }

    // Built on the fixture's store, so what it adds is what the window reads.
    Testing::TestPlayer player{store};
    Handle<SceneObject> root;
};

TEST_F(StorageKits, AnUnfoldedKitLosesItsDotAndGivesItsItemsOneByOneOrAllTogether) {
    player.FillPockets(ItemOf("axe"));
    // These slots hold five ore, which the sum at the end of the test has to count.
    for (int slot = 5; slot < 10; ++slot) {
        player.Put(InPocket(slot), ItemOf("ore", 1));
    }
    const ContainerReference wood = player.AddKit({ItemOf("wood", 4)});
    const ContainerReference mixed = player.AddKit({ItemOf("potion", 2), ItemOf("sword"), ItemOf("ore", 3)});
    // Both kits get a dot, so that unfolding one can be seen to clear its own dot and leave the
    // other.
    store->Dispatch(State::NotifierAddedEvent::Of(StorageSection, std::vector<std::int64_t>{wood.Id, mixed.Id}));
    root = Show(R"(<Use from="ui/storage/storage"/>)");
    Open();
    ASSERT_TRUE(Shown(*root, "View"));
    EXPECT_FALSE(Shown(*root, "View/Panel/Empty"));
    EXPECT_TRUE(Shown(Kit(0), "Head/Main/Tile/Preview")) << "a kit of one item shows the item";
    EXPECT_TRUE(Shown(Kit(1), "Head/Main/Tile/Icon")) << "a kit of several shows its own icon";
    EXPECT_TRUE(Shown(Kit(1), "Head/Main/Tile/Notifier/Dot"));
    EXPECT_EQ(root->FindChild("View/Panel/Footer/Row/Kits/Count")->GetComponent<Canvas::Text>()->GetText(), "2");
    EXPECT_TRUE(Shown(Kit(1), "Head/Fold/Down"));
    EXPECT_FALSE(Shown(Kit(1), "Head/Fold/Up"));

    // Kit(1) is the mixed kit, the second one added.
    Testing::Player::Tap(*Kit(1).FindChild("Head/Fold"));
    StepFrames(2);
    EXPECT_TRUE(Shown(Kit(1), "Items"));
    EXPECT_TRUE(Shown(Kit(1), "Head/Fold/Up")) << "the fold's arrow does not turn when the kit opens";
    EXPECT_FALSE(Shown(Kit(1), "Head/Fold/Down"));
    EXPECT_FALSE(HasDot(mixed.Id)) << "unfolding looks at the kit";
    EXPECT_TRUE(HasDot(wood.Id));
    EXPECT_FALSE(Shown(Kit(1), "Head/Main/Tile/Notifier/Dot"));
    Testing::Picture::Take("storage_kits_unfolded");

    // The second item of the unfolded kit is the sword, in its slot 1.
    SceneObject& sword = *Kit(1).FindChild("Items")->Children()[1];
    Testing::Player::Tap(*sword.FindChild("Collect"));
    StepFrames(5);
    EXPECT_EQ(player.Count("sword"), 1u);
    // The sword alone has left: the mixed kit goes from three items to two, and the wood kit is
    // untouched.
    EXPECT_EQ(player.Kits(),
              (std::vector<State::ItemList>{{ItemOf("wood", 4)}, {ItemOf("potion", 2), ItemOf("ore", 3)}}));
    EXPECT_EQ(LastHint(), "");

    Testing::Player::Tap(*root->FindChild("View/Panel/Footer/Row/Collect"));
    StepFrames(5);
    // How much is collected depends on the room left, so it is enough that one kit is gone or that
    // some wood has arrived.
    EXPECT_TRUE(player.Kits().size() < 2u || player.Count("wood") > 0u);
    // 4 wood, 2 potions, 3 ore from the kit and the 5 ore put in the pockets make 14. A stack lost
    // or doubled would change the sum.
    EXPECT_EQ(player.Count("wood") + player.Count("potion") + player.Count("ore"), 4u + 2u + 3u + 5u)
        << "nothing is lost on the way, whatever found room";

    Testing::Player::Tap(*root->FindChild("View/Panel/Close"));
    StepFrames(2);
    EXPECT_FALSE(Shown(*root, "View"));
    Open();
    // If everything found room there is no kit left, and Kit(0) would have nothing to look up.
    if (!player.Kits().empty()) {
        EXPECT_FALSE(Shown(Kit(0), "Items")) << "reopened, every kit is folded";
    }
}

TEST_F(StorageKits, AnEmptyStorageShowsItsNoteAndNoFooterAndAKitTextStandsAsItIs) {
    root = Show(R"(<Use from="ui/storage/storage"/>)");
    Open();
    ASSERT_TRUE(Shown(*root, "View"));
    EXPECT_TRUE(Shown(*root, "View/Panel/Empty"));
    EXPECT_FALSE(Shown(*root, "View/Panel/Footer/Row"));

    // The label is plain text and comes back unchanged, although an id is set beside it.
    const State::PlayerStorageElement kit{.LabelKey = "Spare gear", .LabelId = 5};
    EXPECT_EQ(PlayerStorageUIUtils::GetLabel(kit, *group->Cast<Configuration::ILocalizationProvider>()), "Spare gear");
}

} // namespace
} // namespace Orvane::Client::Storage
