#pragma once

#include "battle/client/interaction/interaction_steps.h"
#include "battle/client/interaction/message_cooldown.h"

namespace Orvane::Configuration {
class ILocalizationProvider;
}

namespace Orvane::Model {
struct LocationProgressState;
}

namespace Orvane::Relay {
class NetworkClient;
}

namespace Orvane::Rules {
class IPlayerItemIndex;
class IPlayerItems;
struct ItemVisualRegistry;
} // namespace Orvane::Rules

namespace Orvane::Battle {

class EcsWorld;
class PlayerEntity;

// Refuses to start an interaction that the player cannot pay for, or that waits for the location to be completed; a
// refusal says why at most once in each cooldown.
class InteractionCostAvailableProvider final : public ObjectComponent, public IInteractableObjectAvailableProvider {
public:
    bool IsAvailable() const override;

private:
    void OnFirstFrame() override;
    void OnDestroyed() override;
    void Refuse(const std::string& text) const;
    std::string PriceText(const Configuration::ItemPrice& price) const;

    Need<IStore> store;
    Need<Rules::IPlayerItems> playerItems;
    Need<IInteractionProvider> interactionProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<IInteractionStageProvider> currentInteractionStage;
    Need<Model::LocationProgressState> locationProgress;
    Optional<Rules::ItemVisualRegistry> itemVisualRegistry;
    float cooldownTime = 2;
    Core::UILocalizationId notEnoughItemsMessageId;
    Core::UILocalizationId finishLocationQuestMessageId;
    mutable MessageCooldown message;
    bool isDefined = false;

    ORVANE_FIELDS(store, playerItems, interactionProvider, localizationProvider, currentInteractionStage,
                  locationProgress, itemVisualRegistry, cooldownTime, notEnoughItemsMessageId,
                  finishLocationQuestMessageId)
};

// Takes the price of the interaction; without it the chain stops here.
class SpendItemsInteractionStep final : public InteractionStep {
    std::int32_t Order() const override { return 5; }
    Routine ProcessInteraction(InteractionArguments& args) override;

    Need<IStore> store;
    Need<IInteractionProvider> interactionProvider;
    Need<Rules::IPlayerItems> playerItems;

    ORVANE_FIELDS(store, interactionProvider, playerItems)
};

// Tells the other members that the terminal was used; the member that computes the world unlocks it.
class SendTerminalUnlockInteractionStep final : public InteractionStep {
    std::int32_t Order() const override { return 100; }
    Routine ProcessInteraction(InteractionArguments& args) override;

    Need<InteractableObjectEntity> interactableObjectEntity;
    Need<Relay::NetworkClient> client;
    Need<PlayerEntity> playerEntity;
    Need<EcsWorld> world;

    ORVANE_FIELDS(interactableObjectEntity, client, playerEntity, world)
};

// Counts the use of a terminal that waits for the location to be completed.
class RoomTerminalAnalyticsInteractionStep final : public InteractionStep {
    Routine ProcessInteraction(InteractionArguments& args) override;

    Need<IInteractionProvider> interactionProvider;

    ORVANE_FIELDS(interactionProvider)
};

// Counts a paid opening with what it costs; it runs before the payment, so what is left is reckoned here.
class StorageMineAnalyticsInteractionStep final : public InteractionStep {
    Routine ProcessInteraction(InteractionArguments& args) override;

    Need<IInteractionProvider> interactionProvider;
    Need<Rules::IPlayerItemIndex> playerItems;

    ORVANE_FIELDS(interactionProvider, playerItems)
};

} // namespace Orvane::Battle
