/*
 * Checks how a terminal with a price refuses, accepts and charges. A provider from a blueprint
 * answers whether the terminal is available and queues a message when it refuses; the steps of the
 * interaction then take the items and report to analytics. Both read price and rule from one
 * shared object that the test changes as it goes, while the store holds the messages and the
 * location's progress. The group, the localization and the price have to be in place before the
 * blueprint is instantiated.
 */
#include <gtest/gtest.h>

#include "battle/client/interaction/interaction_cost_steps.h"
#include "battle/client/interaction/interaction_stage_providers.h"
#include "battle/client/interaction/registration.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "model/locations/location_progress_state.h"
#include "model/popups/popup_state.h"
#include "model/rewards/reward_events.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "rules/client_core/item_visual_registry.h"
#include "services/meta_store/meta_store_service_stub.h"
#include "support/container/container_test_fixture.h"
#include "support/player_items/test_player.h"

namespace Orvane::Battle {
namespace {

using Testing::InPocket;
using Testing::ItemOf;

constexpr Core::UILocalizationId NotEnough{1};
constexpr Core::UILocalizationId FinishFirst{2};
constexpr Core::UILocalizationId OreName{3};

// A terminal whose price and rule the test sets.
class PricedInteraction final : public Data, public IInteractionProvider {
public:
    Core::InteractionId CurrentInteractionId() const override { return {}; }
    std::uint16_t TickCount() const override { return 1; }
    Battle::InteractionCostData InteractionCostData() const override { return Cost; }
    bool RequireLocationCompletion() const override { return RequiresCompletion; }
    InteractionVariants GetInteractionVariants() const override { return {}; }

    // Read afresh at each question, so a test can change the price or the rule after the terminal
    // is built.
    Battle::InteractionCostData Cost;
    bool RequiresCompletion = false;
};

struct Heard final : ObjectComponent {
    void OnOpened(const Model::CatacombsFinalContainerOpenedEvent& opened) {
        // Ends with a space, so several events can follow one another in the log and be compared
        // as one text, order included.
        Log += fmt::format("opened {} left {} cost {} ", opened.ItemId.Value, opened.ItemsLeft, opened.ItemsCost);
    }
    void OnTerminal(const Model::CatacombsFinalTerminalInteracted&) { Log += "terminal "; }

    std::string Log;

    ORVANE_HANDLERS(OnOpened, OnTerminal)
};

struct InteractionCost : Testing::ContainerTest {
    InteractionCost() {
        player.DefineIn(*group);
        // The refusal's text is put together from these: the price goes into {0}, with the item's
        // name found through its visual entry.
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {NotEnough, "You need {0}"}, {FinishFirst, "Finish first"}, {OreName, "Iron ore"}}));
        const auto visuals = DefineNew<Rules::ItemVisualRegistry>();
        Rules::ItemVisualEntry ore;
        ore.VisualParameters.NameStringId = OreName;
        visuals->Add(Testing::ItemIdOf("ore"), ore);
        store->Dispatch(InitializeState::Of<Model::LocationProgressState>());
        heard = Add<Heard>();
        terminal = Spawn<GroupComponent>(group);
        price = MakeRef<PricedInteraction>();
        // Two pieces of ore, the price that holds until a test sets another.
        price->Cost = {Rules::InteractionCostType::Item, {Testing::ItemIdOf("ore"), 2}};
        terminal->Define(price);
        Spawn<SimpleInteractionStageProvider>(terminal);
        // The type has to be known and the file in the catalog before the load below can turn the
        // text into a provider.
        TypeRegistry::AddModule("orvane.tests.interaction_cost", &AddInteractionCostTypes);
        Catalog::Get().AddFile("tests/terminal_cost.blueprint",
                               R"(<InteractionCostAvailableProvider notEnoughItemsMessageId="1"
                                   finishLocationQuestMessageId="2" cooldownTime="2"/>)");
        available = Instantiate(*Content::Load<InteractionCostAvailableProvider>("tests/terminal_cost"), terminal);
        store->AddMiddleware(Ref<IEventMiddleware>(MakeRef<Services::AutoCompleteStoreMiddleware>()));
        StepFrame();
    }

    // How many refusals are on screen, which are then taken off.
    std::size_t Shown() {
        auto& queue = store->Get<Model::PopupState>()->MessagesQueue;
        // The count is taken before the loop, which then dispatches once for each message,
        // whatever the dispatches do to the queue.
        const std::size_t count = queue.size();
        for (std::size_t index = 0; index < count; ++index) {
            store->Dispatch(Model::PopupMessageDequeuedEvent{});
        }
        return count;
    }

    // The step runs as far as it can at the call itself, so a refusal can be checked at once. A
    // payment has to be awaited.
    Routine Run(IInteractionStep& step, InteractionArguments& args) { return step.ProcessInteraction(args); }

    Testing::TestPlayer player{store};
    Handle<Heard> heard;
    Handle<GroupComponent> terminal;
    Ref<PricedInteraction> price;
    Handle<InteractionCostAvailableProvider> available;
};

TEST_F(InteractionCost, ATerminalRefusesWithoutItsItemOnceInTwoSecondsAndOpensWithIt) {
    // The provider has defined itself in the terminal's group under its interface. The cast is
    // needed to compare the same base of the object, whose address may differ from that of the
    // object.
    EXPECT_EQ(terminal->Cast<IInteractableObjectAvailableProvider>().Get(),
              static_cast<IInteractableObjectAvailableProvider*>(available.Get()));
    EXPECT_FALSE(available->IsAvailable());
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.front().Message, "You need 2 Iron ore");
    EXPECT_EQ(Shown(), 1u);
    // Still refused, but silently: 1.9 seconds lie within the cooldown of 2. After 0.2 more, 2.1
    // in all, the next refusal is shown again.
    StepSeconds(1.9);
    EXPECT_FALSE(available->IsAvailable());
    EXPECT_EQ(Shown(), 0u);
    StepSeconds(0.2);
    EXPECT_FALSE(available->IsAvailable());
    EXPECT_EQ(Shown(), 1u);

    // Exactly the price is enough.
    player.Put(InPocket(0), ItemOf("ore", 2));
    EXPECT_TRUE(available->IsAvailable());
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(InteractionCost, ATerminalThatWaitsForTheLocationSaysSoBeforeItLooksAtTheItems) {
    // The pockets are empty too, so both reasons to refuse hold, and the message tells which is
    // looked at first.
    price->RequiresCompletion = true;
    EXPECT_FALSE(available->IsAvailable());
    EXPECT_EQ(store->Get<Model::PopupState>()->MessagesQueue.front().Message, "Finish first");
    // Both conditions are met from here on: the location is done and 5 pieces cover the price of
    // 2.
    store->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = true});
    player.Put(InPocket(0), ItemOf("ore", 5));
    EXPECT_TRUE(available->IsAvailable());

    terminal->Send(SetInteractionStageEvent{.InteractionStage = InteractionStage::Disabled});
    Shown();
    // Waits out the cooldown, so that the silence which follows comes from the disabled stage and
    // not from a recent message.
    StepSeconds(3);
    EXPECT_FALSE(available->IsAvailable());
    EXPECT_EQ(Shown(), 0u);
}

TEST_F(InteractionCost, ThePaymentTakesThePriceOrStopsTheChainWhenTheItemsAreGone) {
    const auto spend = Spawn<SpendItemsInteractionStep>(terminal);
    const auto analytics = Spawn<StorageMineAnalyticsInteractionStep>(terminal);
    const auto terminalAnalytics = Spawn<RoomTerminalAnalyticsInteractionStep>(terminal);
    StepFrame();
    const auto args = MakeRef<InteractionArguments>();

    // With nothing in the pockets the step must flag the cancellation instead of taking what there
    // is.
    Run(*spend, *args);
    EXPECT_TRUE(args->ShouldCancelInteraction);

    player.Put(InPocket(0), ItemOf("ore", 5));
    // The same arguments serve all the runs, so the flag has to be cleared by hand.
    args->ShouldCancelInteraction = false;
    // The analytics run while all 5 pieces are still held, yet report what will be left: 5 - 2 =
    // 3. The terminal's own event isn't sent, as this interaction has a price.
    Run(*analytics, *args);
    Run(*terminalAnalytics, *args);
    Await(Run(*spend, *args));
    EXPECT_FALSE(args->ShouldCancelInteraction);
    EXPECT_EQ(player.Count("ore"), 3u);
    EXPECT_EQ(heard->Log, fmt::format("opened {} left 3 cost 2 ", Testing::ItemIdOf("ore").Value));

    // A free interaction is always there to be had, and costs and counts nothing.
    price->Cost = {};
    // The rule is on and already fulfilled, so the terminal is available without any items.
    price->RequiresCompletion = true;
    store->Dispatch(Model::LocationCanTakeRewardsStateChangedEvent{.Value = true});
    Run(*analytics, *args);
    Await(Run(*spend, *args));
    Run(*terminalAnalytics, *args);
    EXPECT_EQ(player.Count("ore"), 3u);
    EXPECT_TRUE(available->IsAvailable());
    // The free run adds only the terminal's event; there is no second "opened", and the 3 pieces
    // are still there.
    EXPECT_EQ(heard->Log, fmt::format("opened {} left 3 cost 2 terminal ", Testing::ItemIdOf("ore").Value));
}

} // namespace
} // namespace Orvane::Battle
