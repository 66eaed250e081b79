#pragma once

#include "battle/client/interaction/interaction_steps.h"
#include "battle/client/interaction/message_cooldown.h"
#include "rules/screens/screen_type.h"

namespace Orvane::Configuration {
class ILocalizationProvider;
}

namespace Orvane::Model {
class IContainerGeneratorProvider;
class IInteractableObjectIdProvider;
class LocationStateProvider;
struct RuntimeLocationContainerStateChangedEvent;
} // namespace Orvane::Model

namespace Orvane::Rules {
class ILocationContainerUpdateContexts;
class IPlayerContainers;
struct LootingBehaviorConfigRegistry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct LocationContainerStateChangedEvent;
}

namespace Orvane::Battle {

class IUnitTypeIdProvider;

// Marks the object's container as opened, once.
class OpenContainerInteractionStep : public InteractionStep {
protected:
    Routine ProcessInteraction(InteractionArguments& args) override;
    int ContainerId() const;
    Rules::ILocationContainerUpdateContexts& Contexts() const { return *locationContainerUpdateContexts; }
    IStore& Store() const { return *store; }

private:
    Need<IStore> store;
    Need<Model::LocationStateProvider> location;
    Need<Rules::ILocationContainerUpdateContexts> locationContainerUpdateContexts;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;

    ORVANE_FIELDS(store, location, locationContainerUpdateContexts, interactableObjectId)
};

// Opens the container and shows it on its screen beside the player's own.
class OpenContainerScreenInteractionStep final : public OpenContainerInteractionStep {
    Routine ProcessInteraction(InteractionArguments& args) override;

    Optional<IUnitTypeIdProvider> unitTypeIdProvider;
    Rules::ScreenType containerScreenType = Rules::ScreenType::BoxContainer;

    ORVANE_FIELDS(unitTypeIdProvider, containerScreenType)
};

// Opens a mine, also one that was open already, and tells the static group what it was mined with.
class OpenMineContainerInteractionStep final : public OpenContainerInteractionStep {
    Routine ProcessInteraction(InteractionArguments& args) override;

    Need<Model::IContainerGeneratorProvider> containerGeneratorProvider;

    ORVANE_FIELDS(containerGeneratorProvider)
};

// Moves what the container holds into the player's loadout and pockets in one change of the store, and shows what
// came. What finds no room is lost.
class LootContainerInteractionStep final : public InteractionStep {
    std::int32_t Order() const override { return 10; }
    Routine ProcessInteraction(InteractionArguments& args) override;

    Need<IStore> store;
    Need<Rules::ILocationContainerUpdateContexts> locationContainerUpdateContexts;
    Need<Rules::IPlayerContainers> playerItems;
    Need<Rules::LootingBehaviorConfigRegistry> lootingBehaviour;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;

    ORVANE_FIELDS(store, locationContainerUpdateContexts, playerItems, lootingBehaviour, interactableObjectId)
};

// A body's stage is recomputed a frame after its container changes, once the store has applied the change.
class UnitContainerInteractionStageController final : public ObjectComponent {
    void OnStoredChange(const State::LocationContainerStateChangedEvent& change);
    void OnRuntimeChange(const Model::RuntimeLocationContainerStateChangedEvent& change);
    void OnContainerChanged(int containerId);
    Routine UpdateNextFrame();

    Need<IInteractionStageProvider> currentInteractionStage;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;

    ORVANE_FIELDS(currentInteractionStage, interactableObjectId)
    ORVANE_HANDLERS(OnStoredChange, OnRuntimeChange)
};

// A mine's stage is recomputed once its container holds what the member that computes the world holds.
class MineContainerInteractionStageController final : public ObjectComponent {
    void OnSynchronized(const LocationContainerStateSynchronizedEvent& synchronized);

    Need<IInteractionStageProvider> currentInteractionStage;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;

    ORVANE_FIELDS(currentInteractionStage, interactableObjectId)
    ORVANE_HANDLERS(OnSynchronized)
};

// Refuses to mine while nothing of the mine would find room with the player.
class MineAvailableProvider final : public ObjectComponent, public IInteractableObjectAvailableProvider {
public:
    bool IsAvailable() const override;
    // The stage in which the mine still holds what it gives.
    InteractionStage StageWithItem() const { return stageWithItem; }

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    bool HasRoom() const;

    Need<IStore> store;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Rules::IPlayerContainers> playerItems;
    Need<Rules::ILocationContainerUpdateContexts> locationContainerUpdateContexts;
    Need<IInteractionStageProvider> currentInteractionStage;
    Need<Rules::LootingBehaviorConfigRegistry> lootingBehaviour;
    InteractionStage stageWithItem = InteractionStage::Second;
    float cooldownTime = 2;
    Core::UILocalizationId notEnoughSpaceInInventoryId;
    mutable MessageCooldown message;
    bool isDefined = false;

    ORVANE_FIELDS(store, interactableObjectId, localizationProvider, playerItems, locationContainerUpdateContexts,
                  currentInteractionStage, lootingBehaviour, stageWithItem, cooldownTime, notEnoughSpaceInInventoryId)
};

} // namespace Orvane::Battle
