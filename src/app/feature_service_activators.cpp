/*
 * Activators for the battle pass, moderation and the exchange features. The battle pass one waits
 * for an update, while the others only register services. Moderation and the exchange ask the
 * connector whether play is local and choose their services by it. The exchange comes in two
 * stages: the package activator registers the configuration and a second activator, and that one
 * adds the services when it is activated itself.
 */
#include "app/feature_service_activators.h"

#include "client/accessory_disassembly/client_accessory_disassemble_service.h"
#include "client/item_leveling/client_item_level_upgrade_service.h"
#include "client/item_leveling/item_change_registries.h"
#include "client/item_rarity_extraction/client_rarity_extraction_service.h"
#include "client/item_rarity_upgrade/client_item_rarity_upgrade_service.h"
#include "client/item_reroll/client_reroll_modifier_service.h"
#include "client/item_tier_upgrade/client_item_tier_upgrade_service.h"
#include "client/npc_shops/npc_shop_services.h"
#include "client/recipe_fuse/client_fuse_service.h"
#include "configuration/core/location_constant.h"
#include "configuration/packages/config_activators.h"
#include "rules/exchange/rarity_extraction.h"
#include "rules/exchange/rarity_upgrade.h"
#include "rules/exchange/tier_upgrade.h"
#include "services/battle_pass/client_battle_pass_service.h"
#include "services/exchange/client_player_storage_service.h"
#include "services/exchange/embedded/embedded_exchange_apis.h"
#include "services/exchange/online/online_exchange_apis.h"
#include "services/grpc/cluster_connector.h"
#include "services/moderation/moderation_installer.h"
#include "state/player/player_location_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::App {

BattlePassUpdateActivator::BattlePassUpdateActivator(Ref<Services::ClientBattlePassService> battlePassService,
                                                     Ref<State::PlayerLocationState> playerLocationState,
                                                     Ref<State::TutorialState> tutorialState)
    : battlePassService(std::move(battlePassService)),
      playerLocationState(std::move(playerLocationState)),
      tutorialState(std::move(tutorialState)) {}

Task<> BattlePassUpdateActivator::ActivateAsync(DependencyTree&, CancellationTokenSource) {
    // Both conditions must hold. A player standing in the tutorial catacomb fails the first even
    // with the step completed, and a player elsewhere who has not yet completed the visit to the
    // capital fails the second.
    const bool tutorialCompleted =
        playerLocationState->CurrentLocationId != Configuration::LocationConstant::TutorialCatacombId &&
        tutorialState->CompletedSteps.Contains(State::TutorialStep::VisitNeutralCapitalLocation);
    if (tutorialCompleted) {
        // Activation does not finish until the update does. If the update throws, the exception
        // ends this coroutine and the progress below is not set.
        co_await battlePassService->UpdateBattlePassAsync(false);
    }
    // Reached with or without an update, so a player still in the tutorial also brings this
    // activator to full progress.
    progress = 1;
}

Task<> ModerationActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    // The kind of play is read once, at activation, and passed on as a plain flag; a later change
    // of the connector would not reach the installed services through it.
    Services::InstallUserStandingServices(tree, connector->IsLocalPlay());
    return {};
}

Task<> ExchangePackageActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    Install(tree, rarityExtractionMessages);
    return {};
}

// Static, so it cannot read the activator's own messages and has to be given them.
void ExchangePackageActivator::Install(DependencyTree& tree,
                                       const Client::RarityExtraction::RarityExtractionMessages& messages) {
    tree.Register<Configuration::LoadConfigsActivator>(std::string("exchange"));
    // Only the messages are passed here. The connector, the token source and the store, which come
    // before them in the constructor, are left to the tree, so an argument given by hand belongs
    // at the end of the parameter list.
    tree.Register<ExchangeServicesActivator>(messages);
}

ExchangeServicesActivator::ExchangeServicesActivator(
    Ref<Services::AnonymousConnector> connector, Ref<IDIDestroyTokenSource> destroyTokenSource, Ref<IStore> store,
    Client::RarityExtraction::RarityExtractionMessages rarityExtractionMessages)
    : connector(std::move(connector)),
      destroyTokenSource(std::move(destroyTokenSource)),
      store(std::move(store)),
      rarityExtractionMessages(rarityExtractionMessages) {}

// The services registered first are the same for local and online play. Only the interfaces they
// talk through differ, and these are chosen last.
Task<> ExchangeServicesActivator::ActivateAsync(DependencyTree& tree, CancellationTokenSource) {
    tree.Register<Rules::ItemRarityUpgradeService>();
    tree.Register<Client::ItemRarityUpgrade::ClientItemRarityUpgradeService>();
    tree.Register<Client::ItemReroll::ClientRerollModifierService>();
    tree.Register<Rules::RarityExtractionService>();
    tree.Register<Client::RarityExtraction::ClientRarityExtractionService>(rarityExtractionMessages);
    tree.Register<Client::AccessoryDisassembly::ClientAccessoryDisassembleService>();
    tree.Register<Client::RecipeFuse::ClientFuseService>();
    tree.Register<Services::ClientPlayerStorageService>();
    tree.Register<Rules::ItemTierUpgradeService>();
    tree.Register<Client::ItemTierUpgrade::ClientItemTierUpgradeService>();
    tree.Register<Client::ItemLeveling::ClientItemLevelUpgradeService>();
    tree.Register<Client::NpcShops::ClientBlacksmithService>();
    tree.Register<Client::NpcShops::ClientRepairService>();
    tree.Register<Client::NpcShops::ClientExchangeService>();
    tree.Register<Client::ItemLeveling::ItemChangeRegistries>();
    if (connector->IsLocalPlay()) {
        Services::RegisterEmbeddedExchangeApis(tree);
    } else {
        // Only the online interfaces get the destroy token, so that their calls can be tied to the
        // lifetime it stands for. The cancellation source of the activation itself is not used.
        Services::RegisterOnlineExchangeApis(tree, destroyTokenSource->Token());
    }
    return {};
}

} // namespace Orvane::App
