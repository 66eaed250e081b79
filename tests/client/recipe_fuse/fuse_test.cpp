/*
 * Covers fusing items by a recipe, from the choice of the recipe through the filled slots to the
 * result and its analytics. Choices and requests are messages sent to the group; the controller,
 * made from a blueprint, answers them by changing FuseState, queueing a popup message or opening a
 * notification. Fuse takes an optional backend, which LateFuse uses to put an early answer in
 * place of the usual one. A frame is stepped after each fuse request before the outcome is read,
 * since the backend's answer is a task.
 */
#include <gmock/gmock.h>

#include "client/recipe_fuse/client_fuse_service.h"
#include "client/recipe_fuse/fuse_controller.h"
#include "client/recipe_fuse/module.h"
#include "configuration/localization/localization_provider.h"
#include "model/crafting/free_craft_state.h"
#include "model/item_upgrades/fuse_state.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "services/exchange/exchange_apis.h"
#include "services/exchange/exchange_shops.h"
#include "support/analytics/analytics_fixture.h"
#include "support/container/heard.h"
#include "support/item_upgrades/item_upgrade_fixture.h"

namespace Orvane::Client::RecipeFuse {
namespace {

using namespace Testing;
using Rules::TargetItem;
using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

// The keys are the message ids that the blueprint in the fixture gives to the controller, so a
// refusal can be recognised by a short text.
const Configuration::LocalizationProvider::Table MessageTexts{{Core::UILocalizationId(1), "locked"},
                                                              {Core::UILocalizationId(2), "equipped"},
                                                              {Core::UILocalizationId(3), "not enough"},
                                                              {Core::UILocalizationId(4), "to the storage"}};

// A backend whose answer comes before the client's states show what it took, as online, where the answer waits only for
// the first of the changed states.
struct AnswerBeforeTheChange final : Services::IFuseServiceApi {
    // Reports success at once and takes nothing from the player, so the pockets still show the
    // used axes when the answer arrives. The sources are kept for the test to compare.
    Task<Rules::FuseResult> FuseItemsAsync(Core::RecipeId, std::vector<State::SlotReference> sources) override {
        Sources = sources;
        co_return Rules::FuseResult{.Status = Rules::ExchangeStatus::Success, .HasFitInInventory = true};
    }

    std::vector<State::SlotReference> Sources;
};

// Recipe 1 melts two axes into a helmet for 50 gold and 5 essence.
struct Fuse : ItemUpgradeTest {
    // The base is told true only when no backend is passed. One that is passed has to be in the
    // group before ClientFuseService is installed.
    explicit Fuse(const Ref<Services::IFuseServiceApi>& backend = {}) : ItemUpgradeTest(!backend) {
        group->Define(MakeRef<Configuration::LocalizationProvider>(MessageTexts));
        if (backend) {
            group->Define(backend);
        }
        Install([](DependencyTree& tree) { tree.Register<ClientFuseService>(); });
        store->Dispatch(InitializeState::Of<Model::FuseState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::SelectedNpcShopState>());
        store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = Shop});
        // The types have to be known before the blueprint is loaded, for it names FuseController.
        TypeRegistry::AddModule("orvane.client.recipe_fuse", &RegisterRecipeFuseTypes);
        completions = Add<Heard<Model::FuseCompleted>>();
        Catalog::Get().AddFile("tests/fuse_controller.blueprint", R"(<FuseController
            lockedItemCannotBeSelectedMessageId="1" equippedItemCannotBeSelectedMessageId="2" notEnoughItemsId="3"
            notEnoughSpaceMovedToStorageId="4"/>)");
        Instantiate(*Content::Load<FuseController>("tests/fuse_controller"), SceneParent(group));
        StepFrame();
    }

    const Model::FuseState& State() { return *store->Get<Model::FuseState>(); }
    // Dereferences what lies in the slot, so the slot must hold an item.
    TargetItem At(State::SlotReference slot) { return TargetItem::Slot(*player.At(slot), slot); }
    std::vector<std::string> Messages() {
        std::vector<std::string> texts;
        for (const Model::PopupMessage& message : store->Get<Model::PopupState>()->MessagesQueue) {
            texts.push_back(message.Message);
        }
        return texts;
    }
    void Choose(Core::RecipeId recipe) { group->Send(Model::FuseRecipeSelectionChange::WithValue(recipe)); }
    void Pick(const TargetItem& item) { group->Send(Model::FuseSlotSelectRequest::WithValue(item)); }
    void FuseNow() {
        group->Send(Model::FuseRequest{});
        StepFrame();
    }

    Handle<Heard<Model::FuseCompleted>> completions;
};

TEST_F(Fuse, ARecipeFillsItsSlotsWithTheFirstCandidatesAndLeavesAnUnusableOneEmpty) {
    player.Put(InPreset(State::PresetSlot::Weapon), ItemOf("axe"));
    player.Put(InPocket(0), ItemOf("axe"));
    Choose(Recipe);
    EXPECT_EQ(State().SelectedRecipe, Recipe);
    ASSERT_EQ(State().SelectedItems.size(), 2u);
    // A default item id marks an empty slot. Which of the two slots the worn axe falls to is left
    // open, and the index expected below follows from it.
    const bool wornFirst = State().SelectedItems[0].Item.Id == Core::ItemId();
    EXPECT_TRUE(wornFirst || State().SelectedItems[1].Item.Id == Core::ItemId())
        << "the worn axe leaves its slot empty";
    EXPECT_EQ(FuseStateUtils::FindFirstEmptySlotIndex(State()), wornFirst ? 0 : 1);
}

TEST_F(Fuse, AChoiceFillsTheFirstFreeSlotTakesAChosenOneOutAndRefusesLockedAndWornItems) {
    player.Put(InPocket(0), ItemOf("axe"));
    player.Put(InPocket(1), ItemOf("axe"));
    State::Item locked = ItemOf("axe");
    locked.Flags = State::ItemFlags::Lock;
    player.Put(InPocket(2), locked);
    Choose(Recipe);
    // -1 means that no slot is free: the two unlocked axes have filled both.
    ASSERT_EQ(FuseStateUtils::FindFirstEmptySlotIndex(State()), -1);
    Pick(At(InPocket(0)));
    EXPECT_EQ(State().SelectedItems[0], TargetItem()) << "chosen again, it is taken out";
    // The first slot is free at this point, so both picks are refused for the item itself and not
    // for want of room.
    Pick(At(InPocket(2)));
    // Built by hand because no axe lies in the weapon slot, where At would have nothing to read.
    Pick(TargetItem::Slot(ItemOf("axe"), InPreset(State::PresetSlot::Weapon)));
    EXPECT_EQ(Messages(), (std::vector<std::string>{"locked", "equipped"}));
    Pick(At(InPocket(0)));
    // The refused picks left the first slot empty, so the axe returns to it.
    EXPECT_EQ(State().SelectedItems[0], At(InPocket(0)));
    // Slots are counted from zero, so this clears the second.
    group->Send(Model::FuseClearSlotRequest::WithValue(1));
    EXPECT_EQ(State().SelectedItems[1], TargetItem());
}

TEST_F(Fuse, AFuseAsksForThePriceTakesTheAxesAndRefillsTheSlots) {
    player.Put(InPocket(0), ItemOf("axe"));
    player.Put(InPocket(1), ItemOf("axe"));
    player.Put(InPocket(2), ItemOf("essence", 5));
    Choose(Recipe);
    FuseNow();
    // The essence is there but the 50 gold is not, so the window for buying currency opens and
    // both axes stay.
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification,
              Rules::NotificationType::ShopPurchaseCurrency);
    EXPECT_EQ(player.Count("axe"), 2u);

    // Exactly the price, so the count must come down to zero afterwards.
    player.Give("gold", 50);
    FuseNow();
    EXPECT_EQ(player.Count("axe"), 0u);
    EXPECT_EQ(player.Count("helmet"), 1u);
    EXPECT_EQ(player.Count("gold"), 0u);
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ItemReceived);
    ASSERT_EQ(completions->Events.size(), 1u);
    EXPECT_EQ(completions->Events[0].RecipeId, Recipe);
    EXPECT_EQ(completions->Events[0].NpcShopId, Shop);
    // Two default entries: the recipe still has its two slots, but no axe is left to fill them.
    EXPECT_EQ(State().SelectedItems, (std::vector<TargetItem>(2))) << "refilled from what is left";
}

struct LateFuse : Fuse {
    LateFuse() : Fuse(MakeRef<AnswerBeforeTheChange>()) {}

    // The group knows the backend only by its interface. The cast is to a reference, so another
    // type behind it would throw and not yield null.
    AnswerBeforeTheChange& Backend() {
        return dynamic_cast<AnswerBeforeTheChange&>(*group->Cast<Services::IFuseServiceApi>());
    }
};

TEST_F(LateFuse, TheSlotsAreNotRefilledWithWhatTheFuseTookBeforeTheStatesShowIt) {
    // One axe more than the recipe takes, so there is exactly one right candidate for the refill.
    for (int slot = 0; slot < 3; ++slot) {
        player.Put(InPocket(slot), ItemOf("axe"));
    }
    player.Put(InPocket(3), ItemOf("essence", 5));
    player.Give("gold", 50);
    Choose(Recipe);
    // Copied before the fuse, because the slots are filled anew once it is done.
    const std::vector<TargetItem> chosen = State().SelectedItems;
    FuseNow();
    ASSERT_EQ(Backend().Sources, (std::vector{chosen[0].Reference, chosen[1].Reference}));
    // The player's states still show three axes. The two that were sent have to be left out, so
    // pocket 2 fills the first slot and the second stays empty.
    EXPECT_EQ(State().SelectedItems, (std::vector<TargetItem>{At(InPocket(2)), TargetItem()}))
        << "the axes that went into the fuse are offered again";
}

TEST_F(Fuse, AFreeRecipeGivesItsResultsAndTakesNothing) {
    player.Put(InPocket(0), ItemOf("axe"));
    // With one axe of two, no gold and no essence the recipe could not be paid for, so the helmet
    // can only come from its being free.
    store->Dispatch(Model::FreeCraftRecipeAddedEvent{.Recipe = Recipe});
    Choose(Recipe);
    FuseNow();
    EXPECT_EQ(player.Count("helmet"), 1u);
    EXPECT_EQ(player.Count("axe"), 1u);
}

struct FuseAnalytics : AnalyticsTest {};

TEST_F(FuseAnalytics, AFuseIsReportedWithTheRankOfWhatItMade) {
    TypeRegistry::AddModule("orvane.client.recipe_fuse", &RegisterRecipeFuseTypes);
    Add<FuseAnalyticsController>();
    // The completion carries the shop and the recipe but no rank. That comes from the created
    // item, which is therefore sent first.
    group->Send(Model::FuseItemCreate::WithValue(ItemOf("helmet", 1, 2)));
    group->Send(Model::FuseCompleted{.NpcShopId = Core::NpcShopId(7), .RecipeId = Core::RecipeId(3)});
    // The list has one matcher, so a second report of the same fuse would fail as well.
    EXPECT_THAT(analytics->Of("orvane_jewelry"),
                ElementsAre(AllOf(HasSubstr("event_id=fuse"), HasSubstr("npc_shop_id=7"), HasSubstr("entity_rank=2"),
                                  HasSubstr("recipe_id=3"))));
}

} // namespace
} // namespace Orvane::Client::RecipeFuse
