/*
 * Opens one player's final chest through its UI controller and checks what each way of paying
 * takes, where the rewards land and which screen or message follows. The fixture fills a group
 * with small registries, a test clock, a store and a world; Start then adds the backend, the chest
 * object and the controller. From there a test sends request messages to the group and reads the
 * outcome from the store, the runtime location and the chest's entity. Balances, an earlier
 * opening, a free open and a party have to be set up before Start. A scripted service that refuses
 * takes the place of the local backend where a test needs a certain error.
 */
#include <memory>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/client/final_chest/self_final_container.h"
#include "battle/core/replication/replica.h"
#include "battle/core/world/ecs_world.h"
#include "battle/locations/progress/final_container.h"
#include "battle/locations/progress/systems/module.h"
#include "client/energy_keys/energy_keys_utils.h"
#include "client/energy_keys/final_container_energy_services.h"
#include "client/final_chest/final_container_open_controller.h"
#include "client/final_chest/module.h"
#include "client/location_state/location_container_update_contexts.h"
#include "configuration/core/item_registry.h"
#include "configuration/localization/localization_state.h"
#include "core/ids/id_of_name.h"
#include "model/crafting/free_craft_state.h"
#include "model/dialogs/yes_no_notification.h"
#include "model/items/active_ui_container_state.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/item_received_state.h"
#include "model/locations/runtime_location_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "model/screens/screen_state.h"
#include "platform/base/types/scalars.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/item_creation_service.h"
#include "rules/locations/modifiers/location_modifier_activator.h"
#include "rules/maze/maze_registry.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_storage_state.h"
#include "state/player/player_location_state.h"
#include "support/configuration/registries.h"
#include "support/expected_log.h"
#include "support/location_rules/location_rules.h"
#include "support/player_items/test_player.h"
#include "support/relay/loopback_relay.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Client::FinalChest {
namespace {

using Core::IdOf;
using Rules::ScreenType;

// The value matches the key "1" in the location registry below, which is how the chest's prices
// and rewards are found.
constexpr Core::LocationId Cave{1};
// One id serves as both the local player's id and the chest's owner, which makes the chest the
// player's own. Its Id() is also the container id under which the rewards are recorded, so the
// lookups below go through it.
constexpr Relay::NetworkObjectId Owner{41, false, 3, 1};

// A scripted backend that answers each open with the error it is told, so that a refusal can be played.
class RefusingService final : public Model::IFinalContainerEnergyService {
public:
    // All four ways to open give the same answer and ignore their arguments. Nothing is charged
    // here, so a change of balance seen with this service comes from the client's side.
    Task<Rules::OpenResult> OpenDefaultAsync(Core::LocationId, std::uint8_t, std::uint16_t) override {
        co_return Error;
    }
    Task<Rules::OpenResult> OpenPremiumWithKeysAsync(Core::LocationId, std::uint8_t, std::uint16_t) override {
        co_return Error;
    }
    Task<Rules::OpenResult> OpenPremiumAsync(Core::LocationId, std::uint8_t, std::uint16_t) override {
        co_return Error;
    }
    Task<Rules::OpenResult> OpenWithAdsAsync(Core::LocationId, std::uint8_t, std::uint16_t) override {
        co_return Error;
    }

    // A test may change this between requests, and the next open answers with the new value. The
    // party test leaves it as it is and so plays NoRewards.
    Rules::FinalContainerOpenError Error = Rules::FinalContainerOpenError::NoRewards;
};

class Cave1 final : public Model::ILocationDataProvider {
public:
    Cave1() {
        Id = Cave;
        // Has to match a tier in the generator group below, which lists tier 1 alone.
        Tier = 1;
    }
};

// A cave whose chest costs 2 keys, 3 premium keys or 10 gems, or an ad, and gives two kinds of ore; keys come back
// every 600 s, up to 5. The chest belongs to the local player.
struct FinalChestOpening : Testing::UITest {
    FinalChestOpening() {
        TypeRegistry::AddModule("orvane.client.final_chest", &RegisterFinalChestTypes);
        // Registered here because Start adds this component to the chest's object.
        Register<Battle::SelfFinalContainer>();
        player.DefineIn(*group);
        group->Define(Testing::MakeSingletonRegistry<Rules::MazeRegistry>(R"({"FloorToBioms": []})"));
        group->Define(MakeRef<Rules::MazeBiomLocationsRegistry>());
        Testing::DefineLocationRuleInputs(*group);
        // The tiers run against the ids: item 1 has tier 2 and item 2 has tier 1. Rewards sorted
        // by tier therefore come out as 2, 1, which tells them from the order in which the
        // generator lists them.
        Testing::AddEntries(*player.Items, R"({"1": {"StackSize": 99, "Tier": 2}, "2": {"StackSize": 99, "Tier": 1}})");
        // The ids form a chain: location 1 names energy group 1, which leads to price config 1,
        // and generator group 1, whose tier 1 leads to generator 1. A break in it leaves the chest
        // without a price or without rewards.
        Configure<Rules::LocationRegistry>(
            R"({"1": {"MatchType": "Raid",
                      "FinalRewardConfig": {"EnergyConfigGroupId": 1, "GeneratorGroupId": 1, "FinalContainerId": 1}}})");
        Configure<Configuration::GeneratorGroupRegistry>(R"({"1": {"Tiers": [{"Tier": 1, "GeneratorId": 1}]}})");
        // Both items are guaranteed, so the tests can count on two stacks without fixing a random
        // seed.
        Configure<Configuration::GeneratorConfigRegistry>(
            R"({"1": {"Iterations": 2, "Items": [{"Id": 1, "Count": 4, "Guaranteed": true},
                                                  {"Id": 2, "Count": 3, "Guaranteed": true}]}})");
        Configure<Rules::ContainerEnergyConfigGroupRegistry>(R"({"1": {"TierToEnergyConfig": [1]}})");
        Configure<Rules::ContainerEnergyConfigRegistry>(R"({"1": {"PriceParameters": {"OpenSourceTypes": 15,
            "PriceKeyDefault": 2, "PriceKeyPremium": 3, "PriceCurrencyPremium": {"Id": "gems", "Count": 10}}}})");
        Configure<Rules::ContainerSlotsConfigRegistry>(R"({"1": {"SlotsCount": 12, "CanSetItem": false}})");
        // The chest is made with grade 1 in Start; that grade points to slots config 1, which
        // gives the 12 slots that a test reads back.
        Configure<Rules::FinalContainerGradeRegistry>(R"({"1": {"Slots": 1}})");
        Configure<Rules::ItemSortingRegistry>();
        Configure<Rules::WeaponRegistry>();
        Configure<Configuration::FractionRegistry>();
        group->Define(
            Testing::MakeSingletonRegistry<Rules::EnergyKeysRegistry>(R"({"MaxKeys": 5, "SecondsToRestoreKey": 600})"));
        Install(&Rules::LocationModifierActivator::Install);
        DefineNew<Rules::ItemCreationService>(std::vector<Ref<Rules::IItemEnchanter>>());
        // The same clock that Hold and Keys read, so restored keys are reckoned from one time
        // everywhere.
        group->Define(time);
        group->Define(MakeRef<Cave1>());
        Build<Rules::FinalContainerGenerator>();
        Build<Rules::ItemComparer>();
        // The ids are those that the markup in Start hands to the controller, so the tests can
        // compare messages with these plain texts.
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {IdOf<Core::UILocalizationId>("chest.already_opened"), "Already opened"},
            {IdOf<Core::UILocalizationId>("chest.no_rewards"), "Nothing inside"},
            {IdOf<Core::UILocalizationId>("chest.no_keys"), "Not enough keys"},
            {IdOf<Core::UILocalizationId>("chest.sent"), "Sent to storage"}}));
        // These states have to be in the store before the lines below read RuntimeLocationState
        // from it and before the controller is shown.
        store->Dispatch(InitializeState(MakeRef<State::PlayerLocationState>()),
                        InitializeState::Of<Model::ScreenState>(), InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Model::YesNoNotificationState>(), InitializeState::Of<Model::PopupState>(),
                        InitializeState::Of<Model::ItemReceivedNotificationState>(),
                        InitializeState::Of<UI::LoadingNotificationState>(),
                        InitializeState::Of<Configuration::LocalizationState>(),
                        InitializeState::Of<Model::ActiveUIContainerState>(),
                        InitializeState::Of<Model::InteractableObjectSelectionState>(),
                        InitializeState::Of<Model::RuntimeLocationState>());
        // The local player gets the chest owner's id; with another id the chest would belong to
        // somebody else.
        const auto self = MakeRef<Model::PlayerInGameState>();
        self->Id = Owner;
        store->Dispatch(InitializeState(self));
        const auto runtime = store->Get<Model::RuntimeLocationState>();
        location = DefineNew<Model::LocationStateProvider>();
        // Points at the Location inside the runtime state and not at a copy, with the runtime
        // state passed along as its owner. Containers opened later by events can thus be read
        // through location->State.
        location->State = Ref<const State::LocationState>(&runtime->Location, runtime.Get());
        contexts = MakeRef<LocationState::RuntimeLocationContainerUpdateContexts>(
            store, player.Items, group->Cast<Rules::ContainerSlotsConfigRegistry>(), location);
        group->Define(contexts);
        group->Define(MakeRef<Battle::EcsWorld>(world));
        // A full balance to begin with, so that an energy state exists even before a test sets its
        // own.
        Hold(5, 0);
    }

    // Replaces the whole energy state, but adds gems to those already held. With gems left at 0
    // the currency is untouched: a later Hold(2, 0) sets 2 keys and keeps the earlier 4 gems.
    void Hold(int keys, double secondsAgo, std::uint32_t gems = 0) {
        const auto energy = MakeRef<State::EnergyState>();
        energy->Keys = keys;
        // With secondsAgo at 0 the wait for the next key starts now, so no key comes back unless
        // the clock moves on by 600 s.
        energy->LastRestoreTime = time->Current() - TimeSpan::FromSeconds(secondsAgo);
        store->Dispatch(InitializeState(energy));
        if (gems > 0) {
            player.Give("gems", static_cast<int>(gems));
        }
    }

    // The chest of the local player, and its controller on the location, over the real local backend unless the
    // test puts another in.
    void Start(const Ref<Model::IFinalContainerEnergyService>& service = {}) {
        if (service) {
            group->Define(service);
        } else {
            Build<EnergyKeys::StubFinalContainerEnergyService>();
        }
        // The service and the chest go in before the markup is shown, so that the controller finds
        // both when it comes on.
        const Handle<GroupComponent> chest = Spawn<GroupComponent>(group);
        // The object's id has to equal the container id that Chest() and the record use.
        chest->SetId(static_cast<int>(Owner.Id()));
        chest->Define(MakeRef<Battle::FinalContainer>(Core::FinalContainerGradeId(1), Owner, chestEntity, 0));
        chest->Owner().AddComponent<Battle::SelfFinalContainer>();
        Show(R"(<FinalContainerOpenController errorAlreadyOpenedId="chest.already_opened"
                    errorNoRewardsId="chest.no_rewards" notEnoughEnergyId="chest.no_keys"
                    itemsSentToStorageMessageId="chest.sent"/>)");
        StepFrame();
        // An ASSERT compiles only in a function that returns void, so Start can't be made to
        // return a value while this stays.
        ASSERT_TRUE(group->Cast<Model::OpenableFinalContainer>()) << "the controller came on";
    }

    // The player is one of a party in a room of the relay, whose other member sees the chest's object.
    void JoinAParty() {
        // Has to run before Start, so that the group already holds the network client and the
        // chest's entity its replica when the controller comes on.
        TypeRegistry::AddModule("orvane.battle.locations.progress", &Battle::RegisterLocationProgressTypes);
        relay = std::make_unique<Testing::LoopbackRelay>();
        member = relay->Join();
        other = relay->Join();
        group->Define(member);
        // The replica goes on the same entity that Start gives to the FinalContainer, which ties
        // the chest to an object the other member knows as well.
        world->Add(chestEntity,
                   Battle::Replica{member->NewObjectBuilder(100, Testing::LoopbackRelay::AllGroups).Build()});
    }

    // How often the other member was told that the chest was opened.
    std::size_t OpensHeardByTheOther() const {
        return Testing::LoopbackRelay::Receive(*other)
            .GetEvents<Battle::FinalContainerOpenNetworkEvent>(Battle::FinalContainerOpenNetworkEvent::EventId)
            .size();
    }

    // Reads the chest's state in the opener's own world, which is separate from what the other
    // member hears.
    bool IsChestConsumed() const {
        return world->Get<Battle::FinalContainerState>(chestEntity).State == Battle::FinalContainerState::Consumed;
    }

    template <class T>
    void Request(const T& request) {
        // The open is asynchronous, so frames are stepped after the message; without them the
        // checks would look at a state from before the answer.
        group->Send(request);
        StepFrames(2);
    }

    // Counts the keys restored by the clock's present time too, so it can differ from the stored
    // Keys field.
    int Keys() const {
        return EnergyKeys::EnergyKeysUtils::GetTotalKeys(*store->Get<State::EnergyState>(), time->Current(),
                                                         *group->Cast<Rules::EnergyKeysRegistry>());
    }
    std::uint32_t Gems() const { return store->Get<State::CurrencyState>()->Currency.GetOrDefault(Gem); }
    ScreenType Screen() const { return store->Get<Model::ScreenState>()->ActiveScreen; }
    const State::SlotList& Chest() const { return contexts->GetItems(static_cast<int>(Owner.Id())); }
    // Empty when no dialog is active, so a text left over from a closed one is not mistaken for a
    // new message.
    std::string Dialog() const {
        const auto& dialog = *store->Get<Model::YesNoNotificationState>();
        return dialog.IsActive ? dialog.Parameters.DescriptionValue : "";
    }
    // Gives the newest message of the queue, or an empty string when there is none.
    std::string Popup() const {
        const auto& queue = store->Get<Model::PopupState>()->MessagesQueue;
        return queue.empty() ? "" : queue.back().Message;
    }
    // Marks the chest's open screen as free. The price is still charged by the backend; the
    // controller lends it first, as the free-open tests show.
    void MakeFree() { store->Dispatch(Model::FreeCraftScreenAddedEvent{.ScreenType = ScreenType::FinalContainerOpen}); }

    const Core::ItemId Gem = IdOf<Core::ItemId>("gems");
    Testing::TestPlayer player{store};
    Ref<Testing::TestTime> time = MakeRef<Testing::TestTime>();
    Ref<Model::LocationStateProvider> location;
    Ref<LocationState::RuntimeLocationContainerUpdateContexts> contexts;
    Ref<Ecs::World> world = MakeRef<Ecs::World>();
    // Initialized from world, so it has to stay declared after it.
    Ecs::Entity chestEntity = world->CreateEntityWith(Battle::FinalContainerState{});
    // These three stay null unless JoinAParty is called, which is how the other tests play alone.
    std::unique_ptr<Testing::LoopbackRelay> relay;
    Ref<Relay::NetworkClient> member;
    Ref<Relay::NetworkClient> other;
};

TEST_F(FinalChestOpening, KeysOpenTheChestOnceIntoItsBoxScreenWithTheRewardsSorted) {
    Hold(3, 0);
    Start();
    // With false the open costs the default 2 keys and not the premium 3, so 3 keys leave 1.
    Request(Model::OpenFinalContainerForEnergyRequest::WithValue(false));
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(Screen(), ScreenType::BoxContainer);
    ASSERT_EQ(Chest().size(), 2u);
    EXPECT_EQ(Chest()[0]->Id, Core::ItemId(2)) << "the lower tier comes first";
    EXPECT_EQ(Chest()[1]->Id, Core::ItemId(1));
    EXPECT_EQ(location->ContainerSlotsConfigIds.At(static_cast<int>(Owner.Id())), Core::ContainerSlotsConfigId(1));
    EXPECT_TRUE(location->State->OpenedContainers.Contains(static_cast<int>(Owner.Id())));
    EXPECT_EQ(store->Get<Model::InteractableObjectSelectionState>()->InteractableObjectId,
              static_cast<int>(Owner.Id()));

    // An ad costs nothing, so this refusal can only come from the chest being open already and not
    // from a short balance.
    Request(Model::OpenFinalContainerForAdRequest::Instance());
    EXPECT_EQ(Dialog(), "Already opened");
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(Chest().size(), 2u) << "nothing was rolled again";
}

// A chest that the record holds opened from an earlier start shows its rewards with their slots, and takes nothing.
TEST_F(FinalChestOpening, AChestOpenedAtAnEarlierStartKeepsItsRewardsWithTheirSlots) {
    Hold(3, 0);
    const int chest = static_cast<int>(Owner.Id());
    // Sent before Start, so the controller meets the opened chest as it comes on. The record holds
    // one stack where a fresh roll would give two, so a size of 1 below shows that nothing was
    // rolled.
    store->Dispatch(
        Model::RuntimeLocationContainerStateChangedEvent{
            .ContainerId = chest,
            .ContainerEvent = State::ContainerCreatedEvent{.Items = {State::Item{.Id = Core::ItemId(1), .Count = 4}}}},
        Model::RuntimeLocationContainerOpenedEvent{.ContainerId = chest});
    Start();
    EXPECT_EQ(location->ContainerSlotsConfigIds.At(chest), Core::ContainerSlotsConfigId(1))
        << "the box could not show the chest";
    EXPECT_EQ(contexts->GetContainerUpdateContext(chest)->MaxSlots(), 12);
    EXPECT_EQ(Chest().size(), 1u);
    EXPECT_EQ(Keys(), 3);
}

TEST_F(FinalChestOpening, CurrencySendsTheRewardsToStorageAndTheAdToTheChest) {
    Hold(0, 0, 25);
    Start();
    // The price is 10 gems, so 25 leave 15. No key is held, so keys can't have paid for it.
    Request(Model::OpenFinalContainerForCurrencyRequest::Instance());
    EXPECT_EQ(Gems(), 15u);
    EXPECT_EQ(Screen(), ScreenType::None);
    EXPECT_EQ(store->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ItemReceived);
    EXPECT_EQ(store->Get<Model::ItemReceivedNotificationState>()->Message, "Sent to storage");
    // The two stacks arrive together as one stored kit, not as a kit for each item.
    const std::vector<State::ItemList> kits = player.Kits();
    ASSERT_EQ(kits.size(), 1u);
    EXPECT_EQ(kits[0].size(), 2u);
    EXPECT_TRUE(Chest().empty()) << "the chest opens empty";
}

TEST_F(FinalChestOpening, TheAdOpensTheChestForNothing) {
    Hold(0, 0);
    Start();
    Request(Model::OpenFinalContainerForAdRequest::Instance());
    EXPECT_EQ(Screen(), ScreenType::BoxContainer);
    EXPECT_EQ(Chest().size(), 2u);
    EXPECT_EQ(Keys(), 0);
}

// A refusal leaves the player as they were, and the chest still to be opened.
TEST_F(FinalChestOpening, ARefusedOpenChangesNothing) {
    // The refusal for keys logs an error that names the price; declared first so that it covers
    // the whole test.
    Testing::ExpectedLog log(LogLevel::Error, "KeysCost: 2");
    // Short on both sides: 1 key of the 2 needed and 4 gems of the 10.
    Hold(1, 0, 4);
    Start();
    const auto before = store->Get<State::EnergyState>()->Keys;
    Request(Model::OpenFinalContainerForEnergyRequest::WithValue(false));
    EXPECT_EQ(Popup(), "Not enough keys");
    EXPECT_EQ(store->Get<State::EnergyState>()->Keys, before);

    Request(Model::OpenFinalContainerForCurrencyRequest::Instance());
    EXPECT_EQ(Gems(), 4u);
    EXPECT_EQ(Screen(), ScreenType::None);
    // Not even an empty container may be recorded, or the chest would count as touched by the
    // refusal.
    EXPECT_FALSE(location->State->Containers.Contains(static_cast<int>(Owner.Id())));

    // Exactly the price, which is just enough. The chest opens now, so neither refusal marked it
    // as opened.
    Hold(2, 0);
    Request(Model::OpenFinalContainerForEnergyRequest::WithValue(false));
    EXPECT_EQ(Screen(), ScreenType::BoxContainer) << "the refusals left the chest unopened";
}

// A free open lends the price, and a refusal gives it back unless its outcome is unknown.
TEST_F(FinalChestOpening, AFreeOpenThatIsRefusedTakesBackWhatItLent) {
    const auto service = MakeRef<RefusingService>();
    Hold(1, 0, 4);
    MakeFree();
    Start(service);
    for (const auto error : {Rules::FinalContainerOpenError::NoRewards, Rules::FinalContainerOpenError::AlreadyOpened,
                             Rules::FinalContainerOpenError::UnknownLocation}) {
        service->Error = error;
        // Both currencies are tried for each error, since keys and gems are lent and given back
        // separately.
        Request(Model::OpenFinalContainerForEnergyRequest::WithValue(false));
        Request(Model::OpenFinalContainerForCurrencyRequest::Instance());
        EXPECT_EQ(Keys(), 1) << EnumToString(error);
        EXPECT_EQ(Gems(), 4u) << EnumToString(error);
    }
    // The last error of the loop has no text of its own in the markup, so the dialog shows the
    // error's name.
    EXPECT_EQ(Dialog(), "UnknownLocation");

    service->Error = Rules::FinalContainerOpenError::CouldNotLoadOrSaveState;
    Request(Model::OpenFinalContainerForEnergyRequest::WithValue(false));
    // The loan is the full price and not just what is missing: 1 key held plus 2 lent makes 3,
    // where topping up to the price would give 2. It stays because this error doesn't tell whether
    // the spend took place.
    EXPECT_EQ(Keys(), 3) << "the backend may have taken the price, so the next load tells";
}

// The spend folds in the keys over the maximum, so a free open at 5/5 would cost keys without the make-up.
TEST_F(FinalChestOpening, AFreeOpenAtFullKeysLeavesThemFull) {
    Hold(5, 0);
    MakeFree();
    Start();
    Request(Model::OpenFinalContainerForEnergyRequest::WithValue(false));
    EXPECT_EQ(Screen(), ScreenType::BoxContainer);
    // The loan of 2 and the price of 2 have to cancel out, even though the loan lifts the balance
    // over the maximum of 5.
    EXPECT_EQ(Keys(), 5);
}

// In a party the two mends hold as alone: a refused free open gives back its loan and spends no chest for anyone; a
// free open at full keys leaves them full, and the chest is spent here and for the others.
TEST_F(FinalChestOpening, InAPartyAFreeOpenIsMadeGoodAndOnlyAnOpenSpendsTheChest) {
    const auto service = MakeRef<RefusingService>();
    Hold(1, 0, 4);
    MakeFree();
    JoinAParty();
    Start(service);
    Request(Model::OpenFinalContainerForEnergyRequest::WithValue(false));
    Request(Model::OpenFinalContainerForCurrencyRequest::Instance());
    EXPECT_EQ(Keys(), 1);
    EXPECT_EQ(Gems(), 4u);
    // The world's state and the party's message are checked apart, since either could go out
    // without the other.
    EXPECT_FALSE(IsChestConsumed()) << "a refused open spent the chest";
    EXPECT_EQ(OpensHeardByTheOther(), 0u) << "the party was told of an open that was refused";
}

TEST_F(FinalChestOpening, InAPartyAFreeOpenAtFullKeysLeavesThemFullAndSpendsTheChestForAll) {
    Hold(5, 0);
    MakeFree();
    JoinAParty();
    // Without a service of its own the test runs on the local backend, so the open succeeds and
    // really charges the keys.
    Start();
    Request(Model::OpenFinalContainerForEnergyRequest::WithValue(false));
    EXPECT_EQ(Screen(), ScreenType::BoxContainer);
    EXPECT_EQ(Keys(), 5);
    EXPECT_TRUE(IsChestConsumed()) << "the opener's own world keeps the chest closed";
    // Exactly one message: none would leave the chest closed for the other member, and two would
    // announce the same open twice.
    EXPECT_EQ(OpensHeardByTheOther(), 1u);
}

} // namespace
} // namespace Orvane::Client::FinalChest
