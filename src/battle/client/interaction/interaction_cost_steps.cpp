/*
 * Decides whether an interaction may start, and holds the steps that run as part of it: paying the
 * price, unlocking a terminal over the network and sending analytics events. The provider only
 * checks and tells the player why it refuses; nothing is taken until SpendItemsInteractionStep
 * runs, which checks the price again. The cost is read anew from the interaction provider each
 * time, so the check and the steps follow its current value. Steps that await nothing are plain
 * functions that return an empty Routine.
 */
#include "battle/client/interaction/interaction_cost_steps.h"

#include <fmt/format.h>

#include "battle/client/interaction/registration.h"
#include "battle/client/player/player_entity.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/replication/replica.h"
#include "battle/core/world/ecs_world.h"
#include "battle/locations/rooms/room.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/static_group.h"
#include "core/network/send_event.h"
#include "core/store/store.h"
#include "model/locations/location_progress_state.h"
#include "model/rewards/reward_events.h"
#include "platform/base/types/registry.h"
#include "relay/network_client.h"
#include "rules/client_core/item_visual_registry.h"
#include "rules/containers/player_items_interface.h"
#include "rules/crafting/craft_utils.h"
#include "ui/notifications/loading_notification.h"

namespace Orvane::Battle {

namespace {

bool IsPaid(const InteractionCostData& cost) {
    return cost.InteractionCostType != Rules::InteractionCostType::Free;
}

} // namespace

// The checks go from the state of the object to the price, and the first that fails decides the
// message. A disabled object refuses silently, an unfinished location and a lack of items with a
// text.
bool InteractionCostAvailableProvider::IsAvailable() const {
    if (currentInteractionStage->Value() == InteractionStage::Disabled) {
        return false;
    }
    if (interactionProvider->RequireLocationCompletion() && !locationProgress->CanTakeRewards) {
        Refuse(localizationProvider->GetLocalizedString(finishLocationQuestMessageId));
        return false;
    }
    const InteractionCostData cost = interactionProvider->InteractionCostData();
    // IsAllFree lets a paid interaction through without the items, and SpendItemsInteractionStep
    // makes the same exception; the two must agree.
    if (!IsPaid(cost) || Rules::IsAllFree(*playerItems) || Rules::IsEnoughItems(*playerItems, cost.CostItem)) {
        return true;
    }
    const std::string& text = localizationProvider->GetLocalizedString(notEnoughItemsMessageId);
    // The text is known only at run time, hence fmt::runtime. It gets the price as its single
    // argument, so a localized string that asks for a second one makes fmt throw.
    Refuse(fmt::format(fmt::runtime(text), PriceText(cost.CostItem)));
    return false;
}

// The price has no text of its own: it is written as its count and the item's name, as the player reads items.
std::string InteractionCostAvailableProvider::PriceText(const Configuration::ItemPrice& price) const {
    // Both the registry and the entry may be missing. The price is then just its count: 5 instead
    // of 5 and the item's name.
    const Rules::ItemVisualEntry* visual = itemVisualRegistry ? itemVisualRegistry->TryGet(price.Id) : nullptr;
    if (!visual) {
        return fmt::format("{0}", price.Count);
    }
    return fmt::format("{0} {1}", price.Count,
                       localizationProvider->GetLocalizedString(visual->VisualParameters.NameStringId));
}

void InteractionCostAvailableProvider::Refuse(const std::string& text) const {
    message.Show(*store, text, cooldownTime);
}

void InteractionCostAvailableProvider::OnFirstFrame() {
    Define(this);
    isDefined = true;
}

void InteractionCostAvailableProvider::OnDestroyed() {
    // Undefines only what OnFirstFrame has defined, as the object may be destroyed before its
    // first frame. The flag is cleared in the same step, so it can't happen twice.
    if (std::exchange(isDefined, false)) {
        Undefine(this);
    }
    ObjectComponent::OnDestroyed();
}

// This is a coroutine, so the cost and the list are locals that live in its frame across the
// await. The arguments come by reference and are not touched after it.
Routine SpendItemsInteractionStep::ProcessInteraction(InteractionArguments& args) {
    const InteractionCostData cost = interactionProvider->InteractionCostData();
    if (!IsPaid(cost) || Rules::IsAllFree(*playerItems)) {
        co_return;
    }
    const std::vector<Configuration::ItemPrice> required{cost.CostItem};
    // The items may have changed since IsAvailable looked at them. If they no longer suffice, the
    // interaction is cancelled through the arguments and nothing is spent.
    if (!Rules::IsEnoughItems(*playerItems, required, 1)) {
        args.ShouldCancelInteraction = true;
        co_return;
    }
    UI::LoadingNotificationScope loading(store);
    co_await Rules::CraftUtils::SpendItemsAsync(*playerItems, *store, required);
    // The notification is closed as soon as the spending has finished, without waiting for the
    // coroutine's frame to go.
    loading.Dispose();
}

// Goes from the interactable object to its owner, and from there to the owner's network object,
// which receives the event. When a link is missing nothing is sent, and the interaction isn't
// cancelled.
Routine SendTerminalUnlockInteractionStep::ProcessInteraction(InteractionArguments&) {
    if (!world->IsCreated()) {
        return {};
    }
    Ecs::World& entities = world->Value();
    const Ecs::Entity object = interactableObjectEntity->Entity;
    if (!entities.Exists(object)) {
        return {};
    }
    const auto* owner = entities.Find<InteractableObjectOwner>(object);
    // The owner is a separate entity that may be gone while the object still refers to it, so its
    // existence is checked before its replica is looked up.
    const auto* replica = owner && entities.Exists(owner->Entity) ? entities.Find<Replica>(owner->Entity) : nullptr;
    if (replica) {
        Core::SendEvent(*client, replica->NetworkObject.ObjectId, ActivateTerminalNetworkEvent{});
    }
    return {};
}

Routine RoomTerminalAnalyticsInteractionStep::ProcessInteraction(InteractionArguments&) {
    // Terminals that don't require the location to be completed send no event.
    if (interactionProvider->RequireLocationCompletion()) {
        Send<StaticGroup>(Model::CatacombsFinalTerminalInteracted{});
    }
    return {};
}

Routine StorageMineAnalyticsInteractionStep::ProcessInteraction(InteractionArguments&) {
    const InteractionCostData cost = interactionProvider->InteractionCostData();
    if (!IsPaid(cost)) {
        return {};
    }
    Model::CatacombsFinalContainerOpenedEvent opened;
    opened.ItemId = cost.CostItem.Id;
    // The price is subtracted from the current count: with 12 items and a price of 5, 7 are
    // reported. This is right only while the price has not yet been taken from playerItems, so the
    // order against the spending step matters.
    opened.ItemsLeft = Rules::GetItemCount(*playerItems, cost.CostItem.Id) - cost.CostItem.Count;
    opened.ItemsCost = cost.CostItem.Count;
    Send<StaticGroup>(opened);
    return {};
}

void AddInteractionCostTypes(Module& module) {
    module.Add<InteractionCostAvailableProvider, SpendItemsInteractionStep, SendTerminalUnlockInteractionStep,
               RoomTerminalAnalyticsInteractionStep, StorageMineAnalyticsInteractionStep>();
}

} // namespace Orvane::Battle
