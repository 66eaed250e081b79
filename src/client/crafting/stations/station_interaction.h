#pragma once

#include "battle/client/interaction/interaction_stage_providers.h"
#include "battle/client/interaction/interaction_steps.h"
#include "configuration/declarations.h"
#include "core/ids/ids.h"
#include "model/crafting/craft_settings_states.h"
#include "model/crafting/equipment_service.h"
#include "model/crafting/equipment_state_provider.h"
#include "model/crafting/force_interact_equipment.h"
#include "model/items/interactable_object_id_provider.h"
#include "rules/client_core/equipment_registries.h"
#include "rules/containers/equipment_update_contexts.h"
#include "rules/inventory/item_comparer.h"
#include "rules/items/equipment_item_registry.h"
#include "state/equipment/equipments_state.h"

namespace Orvane::Configuration {
struct GeneratorConfigRegistry;
}

namespace Orvane::Client::Crafting {

class EquipmentConfigProvider;

// Gives the station its stored entry the first time the player meets it, as the start configuration says, and
// defines its EquipmentStateProvider.
class InitEquipmentController : public ObjectComponent {
protected:
    void Init() override;
    // Whether the entry was made now, and with which start parameters.
    const Rules::StartEquipmentParameters* CreateIfMissing(bool& isCreated);

    Need<IStore> store;
    Need<State::EquipmentsState> equipmentsState;
    Need<Model::IInteractableObjectIdProvider> InteractableObjectId;
    Need<EquipmentConfigProvider> equipmentConfigProvider;
    Need<Rules::EquipmentConfigRegistry> equipmentConfigRegistry;

    ORVANE_FIELDS(store, equipmentsState, InteractableObjectId, equipmentConfigProvider, equipmentConfigRegistry)
};

// A storage station, which a new player may find with something in it.
class InitContainerEquipmentController final : public InitEquipmentController {
    void Init() override;

    Need<Configuration::GeneratorConfigRegistry> generatorConfigRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    Need<Rules::IItemComparer> itemComparer;
    Need<Rules::EquipmentContainerUpdateContexts> equipmentContainerUpdateContexts;

    ORVANE_FIELDS(generatorConfigRegistry, itemRegistry, itemComparer, equipmentContainerUpdateContexts)
};

// One stage until the station is repaired, another after.
class EquipmentInteractionStageProvider final : public Battle::InteractionStageProvider {
    Battle::InteractionStage GetStage() const override;

    Need<Model::EquipmentStateProvider> equipmentStateProvider;
    Battle::InteractionStage startStage = Battle::InteractionStage::First;
    Battle::InteractionStage repairedStage = Battle::InteractionStage::Second;

    ORVANE_FIELDS(equipmentStateProvider, startStage, repairedStage)
};

// Lets the stage follow a repair.
class EquipmentRepairStageController final : public ObjectComponent {
    void OnEquipmentsChanged(const StateChanged<State::EquipmentsState>&) { currentInteractionStage->UpdateStage(); }

    Need<Battle::IInteractionStageProvider> currentInteractionStage;

    ORVANE_FIELDS(currentInteractionStage)
    ORVANE_HANDLERS(OnEquipmentsChanged)
};

struct InteractionVariant {
    Battle::InteractionStage interactionStage = Battle::InteractionStage::First;
    Core::InteractionId interactionId;
    std::uint16_t tickCount = 1; // every interaction of a station takes one tick, whatever this says

    ORVANE_FIELDS(interactionStage, interactionId, tickCount)
};

// A free interaction of one tick, named by the stage: repairing, then using.
class EquipmentInteractionProvider final : public AutoDefineComponent, public Battle::IInteractionProvider {
public:
    Core::InteractionId CurrentInteractionId() const override;
    std::uint16_t TickCount() const override { return 1; }
    Battle::InteractionCostData InteractionCostData() const override { return {}; }
    bool RequireLocationCompletion() const override { return false; }
    Battle::InteractionVariants GetInteractionVariants() const override;

private:
    Core::InteractionId VariantOf(Battle::InteractionStage stage) const;

    Optional<Battle::IInteractionStageProvider> currentInteractionStage;
    Core::InteractionId interactionId;
    std::vector<InteractionVariant> interactionVariants;

    ORVANE_FIELDS(currentInteractionStage, interactionId, interactionVariants)
};

// Refuses while the station's effect cools down, saying so at most once per `cooldownTime`.
class EquipmentLockedAvailableProvider final : public AutoDefineComponent,
                                               public Battle::IInteractableObjectAvailableProvider {
public:
    bool IsAvailable() const override;

private:
    Need<IStore> store;
    Need<Model::EquipmentStateProvider> equipmentStateProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Core::ITimeProvider> timeProvider;
    Core::UILocalizationId equipmentLockedMessageId;
    float cooldownTime = 2;
    mutable DateTime nextMessageTime;

    ORVANE_FIELDS(store, equipmentStateProvider, localizationProvider, timeProvider, equipmentLockedMessageId,
                  cooldownTime)
};

// Keeps a station locked until another one, `targetEquipmentGroupId`, is repaired.
class EquipmentRestrictionController final : public AutoDefineComponent {
    void Init() override { TryChangeRestrictionState(); }
    void OnEquipmentsChanged(const StateChanged<State::EquipmentsState>&) { TryChangeRestrictionState(); }
    void TryChangeRestrictionState();

    Need<IStore> store;
    Need<State::EquipmentsState> equipmentsState;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    Need<Model::EquipmentStateProvider> equipmentStateProvider;
    Core::UILocalizationId restrictionTextKey;
    int targetEquipmentGroupId = 0;

    ORVANE_FIELDS(store, equipmentsState, interactableObjectId, equipmentStateProvider, restrictionTextKey,
                  targetEquipmentGroupId)
    ORVANE_HANDLERS(OnEquipmentsChanged)
};

// Acts as if the player had used the station, when a tutorial asks.
class ForceEquipmentInteractionController final : public ObjectComponent {
    void OnForceInteraction(const Model::ForceInteractEquipment& request);

    Need<Model::IInteractableObjectIdProvider> interactableObjectId;

    ORVANE_FIELDS(interactableObjectId)
    ORVANE_HANDLERS(OnForceInteraction)
};

// Opens the station's screen.
class OpenEquipmentScreenInteractionStep final : public Battle::InteractionStep {
    Routine ProcessInteraction(Battle::InteractionArguments& args) override;

    Need<IStore> store;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    Rules::ScreenType containerScreenType = Rules::ScreenType::None;

    ORVANE_FIELDS(store, interactableObjectId, containerScreenType)
};

// Takes out the finished crafts, or opens the station's screen when there are none.
class EquipmentInteractionStep final : public Battle::InteractionStep {
    Routine ProcessInteraction(Battle::InteractionArguments& args) override;
    void OpenScreen();

    Need<IStore> store;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    Need<Model::IEquipmentService> equipmentService;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Optional<Model::EquipmentCraftPrefsState> equipmentCraftPrefsState;
    Rules::ScreenType containerScreenType = Rules::ScreenType::None;
    Core::UILocalizationId notEnoughSpaceInInventoryId;

    ORVANE_FIELDS(store, interactableObjectId, equipmentService, localizationProvider, equipmentCraftPrefsState,
                  containerScreenType, notEnoughSpaceInInventoryId)
};

// Puts the station's effect on the player and starts its cooldown.
class EquipmentEffectInteractionStep final : public Battle::InteractionStep {
    Routine ProcessInteraction(Battle::InteractionArguments& args) override;

    Need<IStore> store;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    Need<EquipmentConfigProvider> equipmentConfigProvider;
    Need<Model::EquipmentStateProvider> equipmentStateProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Core::ITimeProvider> timeProvider;
    Core::UILocalizationId equipmentUsedMessageId;

    ORVANE_FIELDS(store, interactableObjectId, equipmentConfigProvider, equipmentStateProvider, localizationProvider,
                  timeProvider, equipmentUsedMessageId)
};

} // namespace Orvane::Client::Crafting
