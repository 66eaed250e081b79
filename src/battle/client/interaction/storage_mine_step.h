#pragma once

#include "battle/client/interaction/interaction_steps.h"
#include "rules/rewards/open_results.h"

namespace Orvane::Configuration {
class ILocalizationProvider;
}

namespace Orvane::Model {
class IInteractableObjectIdProvider;
class ILocationDataProvider;
class IStorageMineApi;
struct PlayerInGameState;
} // namespace Orvane::Model

namespace Orvane::Rules {
class ILocationContainerUpdateContexts;
class IPlayerItems;
class IPlayerStorageUpdateContexts;
} // namespace Orvane::Rules

namespace Orvane::Battle {

class EcsWorld;
class IBattleNetworkRequestService;
class MineEntityReference;
class MineIdProvider;

// Opens a storage mine for its price: the service rolls the rewards, the member that computes the world lists the
// player among its miners, and then the mine is emptied, the price taken, the altars reset and the rewards stored in
// the pockets or, where they do not fit, the storage.
class StorageMineContainerInteractionStep final : public InteractionStep {
    std::int32_t Order() const override { return 10; }
    Routine ProcessInteraction(InteractionArguments& args) override;
    Task<> RequestAndProcessStorageMineAsync(Core::MineId mineId, std::uint8_t tier, std::uint16_t rank);
    Task<bool> ConsumeStorageMineAsync();
    void ShowErrorMessage(Rules::StorageMineOpenError error) const;

    Need<IStore> store;
    Need<Rules::ILocationContainerUpdateContexts> locationContainerUpdateContexts;
    Need<Model::IInteractableObjectIdProvider> interactableObjectId;
    Need<IInteractionProvider> interactionProvider;
    Need<Configuration::ILocalizationProvider> localizationProvider;
    Need<Model::IStorageMineApi> storageMineApi;
    Need<MineIdProvider> mineIdProvider;
    Need<Rules::IPlayerItems> playerItems;
    Need<Model::ILocationDataProvider> locationDataProvider;
    Need<MineEntityReference> entityReference;
    Need<EcsWorld> world;
    Need<Model::PlayerInGameState> playerInGameState;
    Need<Rules::IPlayerStorageUpdateContexts> playerStorageUpdateContexts;
    Optional<IBattleNetworkRequestService> networkService;
    Core::UILocalizationId itemsSentToStorageMessageId;
    Core::UILocalizationId notEnoughItems;
    Core::UILocalizationId errorHeaderId;
    Core::UILocalizationId applyButtonId;

    ORVANE_FIELDS(store, locationContainerUpdateContexts, interactableObjectId, interactionProvider,
                  localizationProvider, storageMineApi, mineIdProvider, playerItems, locationDataProvider,
                  entityReference, world, playerInGameState, playerStorageUpdateContexts, networkService,
                  itemsSentToStorageMessageId, notEnoughItems, errorHeaderId, applyButtonId)
};

} // namespace Orvane::Battle
