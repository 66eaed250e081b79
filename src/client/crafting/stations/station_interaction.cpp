/*
 * Carries a station from its first appearance to its use by the player. The init controllers
 * create the stored entry and define the EquipmentStateProvider that the stage, availability,
 * restriction and effect classes depend on, so they have to run before those. The repair state
 * then selects the stage, the stage selects the interaction, and an interaction step does the
 * work. Results leave as store events for popups, screens and station state, while effects and
 * forced interactions are sent as messages.
 */
#include "client/crafting/stations/station_interaction.h"

#include "battle/client/interaction/interaction_events.h"
#include "client/crafting/stations/equipment_providers.h"
#include "client/inventory/container_screens.h"
#include "configuration/core/generator_registries.h"
#include "configuration/localization/localization_provider.h"
#include "core/store/store.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_input_events.h"
#include "model/items/interactable_object_selection_state.h"
#include "model/items/loot_popup_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/screen_state.h"
#include "rules/client_core/equipment_utils.h"
#include "rules/items/items_utils.h"
#include "rules/items/loot_generation.h"
#include "state/containers/container_extensions.h"
#include "state/containers/container_updates.h"

namespace Orvane::Client::Crafting {

using Battle::InteractionArguments;
using Battle::InteractionStage;

namespace {

void ShowPopupMessage(IStore& store, const std::string& text) {
    store.Dispatch(
        Model::PopupMessageAddedEvent{.Message = {.Position = Model::MessagePopupPosition::Default, .Message = text}});
}

// The selection goes first because listeners to the screen event read it:
// EquipmentUISoundController looks up the selected station to choose its opening sound. In the
// other order they would find the previous selection.
void SelectAndOpen(IStore& store, int containerId, Rules::ScreenType screen) {
    store.Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = containerId});
    store.Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = screen});
}

} // namespace

void InitEquipmentController::Init() {
    bool isCreated = false;
    CreateIfMissing(isCreated);
}

// Returns null in two cases: the entry already existed, or it was created without start
// parameters. Callers need isCreated to tell them apart.
const Rules::StartEquipmentParameters* InitEquipmentController::CreateIfMissing(bool& isCreated) {
    const int id = InteractableObjectId->Value();
    isCreated = false;
    const Rules::StartEquipmentParameters* parameters = nullptr;
    if (!equipmentsState->Equipments.Contains(id)) {
        parameters = Rules::EquipmentUtils::TryGetStartConfig(equipmentConfigRegistry->GetSingleton(), id);
        // A station without start parameters still gets an entry, unrepaired and at StartTier.
        store->Dispatch(
            State::EquipmentCreatedEvent{.ContainerId = id,
                                         .EquipmentId = Core::ItemId(equipmentConfigProvider->EquipmentId().Value),
                                         .IsRepaired = parameters && parameters->IsRepaired,
                                         .Tier = parameters ? parameters->Tier : Rules::EquipmentUtils::StartTier});
        isCreated = true;
    }
    // Runs for old and new entries alike, and after the creation event, because the other
    // components need the provider on every visit.
    Define(MakeRef<Model::EquipmentStateProvider>(equipmentsState, id));
    return parameters;
}

void InitContainerEquipmentController::Init() {
    bool isCreated = false;
    const Rules::StartEquipmentParameters* parameters = CreateIfMissing(isCreated);
    // The isCreated test keeps the starting items from being generated again on later visits. A
    // generator id of 0 means that the container starts empty.
    if (!isCreated || !parameters || parameters->ContainerGeneratorId.Value == 0) {
        return;
    }
    State::ItemList items =
        Rules::GenerateItems(*generatorConfigRegistry, parameters->ContainerGeneratorId, *itemRegistry);
    // Stacking comes before sorting, so the order is worked out on the final stacks.
    Rules::ItemsUtils::StackItems(items, *itemRegistry);
    itemComparer->SortItems(items, false);
    // Additions are gathered in the context and sent by the one Dispatch after the loop; without
    // that call they would not reach the store.
    const auto context = equipmentContainerUpdateContexts->GetContainerUpdateContext(InteractableObjectId->Value());
    for (const State::Item& item : items) {
        State::AddItem(*context, item, true);
    }
    context->Dispatch();
}

InteractionStage EquipmentInteractionStageProvider::GetStage() const {
    return equipmentStateProvider->IsRepaired() ? repairedStage : startStage;
}

// The first entry with a matching stage wins, so a duplicate further down has no effect. A stage
// without an entry falls back to interactionId.
Core::InteractionId EquipmentInteractionProvider::VariantOf(InteractionStage stage) const {
    for (const InteractionVariant& variant : interactionVariants) {
        if (variant.interactionStage == stage) {
            return variant.interactionId;
        }
    }
    return interactionId;
}

Core::InteractionId EquipmentInteractionProvider::CurrentInteractionId() const {
    // The stage provider is optional; an object without one uses interactionId throughout.
    return currentInteractionStage ? VariantOf(currentInteractionStage->Value()) : interactionId;
}

Battle::InteractionVariants EquipmentInteractionProvider::GetInteractionVariants() const {
    return {.FirstInteractionId = VariantOf(InteractionStage::First),
            .FirstTickCount = 1,
            .SecondInteractionId = VariantOf(InteractionStage::Second),
            .SecondTickCount = 1};
}

// Asking has a side effect: a refusal may show a popup. Since callers may ask repeatedly,
// nextMessageTime spaces the popups out. With cooldownTime 2, a refusal at second 10 shows one,
// those before second 12 are silent, and the next at 12 or later shows another.
bool EquipmentLockedAvailableProvider::IsAvailable() const {
    const DateTime now = timeProvider->Current();
    const bool isAvailable = equipmentStateProvider->EndCooldownTime() <= now;
    if (!isAvailable && nextMessageTime <= now) {
        nextMessageTime = now.AddSeconds(cooldownTime);
        ShowPopupMessage(*store, localizationProvider->GetLocalizedString(equipmentLockedMessageId));
    }
    return isAvailable;
}

// Dispatches only when the wanted and stored restrictions differ. It runs again on every change to
// the stations, so without this comparison it would keep sending events that change nothing.
void EquipmentRestrictionController::TryChangeRestrictionState() {
    const bool shouldRestrict = !Rules::EquipmentUtils::IsRepaired(*equipmentsState, targetEquipmentGroupId);
    const bool isRestricted = equipmentStateProvider->IsRestricted();
    const int id = interactableObjectId->Value();
    if (shouldRestrict && !isRestricted) {
        store->Dispatch(State::EquipmentRestrictionChangedEvent{
            .ContainerId = id, .IsRestricted = true, .RestrictionKeyId = static_cast<int>(restrictionTextKey.Value)});
    } else if (isRestricted && !shouldRestrict) {
        store->Dispatch(
            State::EquipmentRestrictionChangedEvent{.ContainerId = id, .IsRestricted = false, .RestrictionKeyId = 0});
    }
}

void ForceEquipmentInteractionController::OnForceInteraction(const Model::ForceInteractEquipment& request) {
    // The request reaches each station's controller, so all but the one addressed must ignore it.
    if (request.StationId == interactableObjectId->Value()) {
        Send(Battle::ObjectInteracted::Instance());
    }
}

Routine OpenEquipmentScreenInteractionStep::ProcessInteraction(InteractionArguments&) {
    const int id = interactableObjectId->Value();
    // Storage stations have their own opening function; other screen types need just the selection
    // and the screen change.
    if (containerScreenType == Rules::ScreenType::EquipmentContainer) {
        ShowEquipmentContainerScreen(*store, id);
    } else {
        SelectAndOpen(*store, id, containerScreenType);
    }
    return {};
}

void EquipmentInteractionStep::OpenScreen() {
    SelectAndOpen(*store, interactableObjectId->Value(), containerScreenType);
}

Routine EquipmentInteractionStep::ProcessInteraction(InteractionArguments&) {
    // Collecting directly is the default: when the preferences are absent, the step behaves as if
    // fast pickup were on.
    if (equipmentCraftPrefsState && !equipmentCraftPrefsState->IsFastPickupCraftedItemsEnabled) {
        OpenScreen();
        return {};
    }
    State::ItemList collected;
    std::optional<State::Item> left;
    equipmentService->CollectCraftResult(interactableObjectId->Value(), collected, left);
    // Collected items take priority over leftovers. If 3 items fit and others do not, the player
    // sees the loot popup alone; the lack-of-space message appears only when nothing could be
    // taken. With neither, there was nothing to collect, and the screen opens.
    if (!collected.empty()) {
        store->Dispatch(Model::LootPopupMessageAddedEvent{.Items = State::MergeItems(collected)});
    } else if (left) {
        ShowPopupMessage(*store, localizationProvider->GetLocalizedString(notEnoughSpaceInInventoryId));
    } else {
        OpenScreen();
    }
    return {};
}

Routine EquipmentEffectInteractionStep::ProcessInteraction(InteractionArguments&) {
    const DateTime now = timeProvider->Current();
    const Rules::EquipmentItemEntry* config = equipmentConfigProvider->Config();
    // A station that the configuration does not know has no effect to give.
    if (equipmentStateProvider->EndCooldownTime() > now || !config) {
        return {};
    }
    Send<GameGroup>(Model::EffectCreatedEvent{.ChainId = config->EffectConfig.ChainId});
    // Counted from the `now` that passed the check: use at second 100 with a Cooldown of 60 locks
    // the station until second 160.
    store->Dispatch(
        State::EquipmentCooldownChangedEvent{.ContainerId = interactableObjectId->Value(),
                                             .EndCooldownTime = now.AddSeconds(config->EffectConfig.Cooldown)});
    ShowPopupMessage(*store, localizationProvider->GetLocalizedString(equipmentUsedMessageId));
    return {};
}

} // namespace Orvane::Client::Crafting
