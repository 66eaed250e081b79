#pragma once

#include "client/item_rarity_extraction/rarity_extraction_messages.h"
#include "core/container/activator.h"
#include "core/store/store.h"
#include "services/declarations.h"
#include "state/declarations.h"

namespace Orvane::Services {
class ClientBattlePassService;
} // namespace Orvane::Services

namespace Orvane::State {
struct TutorialState;
} // namespace Orvane::State

namespace Orvane::App {

// Refreshes the battle pass on entering a location, once the player is past the tutorial.
class BattlePassUpdateActivator final : public IDependencyActivator, public IDependencyActivatorProgress {
public:
    BattlePassUpdateActivator(Ref<Services::ClientBattlePassService> battlePassService,
                              Ref<State::PlayerLocationState> playerLocationState,
                              Ref<State::TutorialState> tutorialState);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    std::string Name() const override { return "Battle Pass"; }
    float Progress() const override { return progress; }
    float TotalProgressPart() const override { return 0.01f; }

private:
    Ref<Services::ClientBattlePassService> battlePassService;
    Ref<State::PlayerLocationState> playerLocationState;
    Ref<State::TutorialState> tutorialState;
    float progress = 0;
};

// The blocked players, and online the moderators.
class ModerationActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Need<Services::AnonymousConnector> connector;

    ORVANE_FIELDS(connector)
};

// The operations of the item economy, with their configuration package.
class ExchangePackageActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

    static void Install(DependencyTree& tree, const Client::RarityExtraction::RarityExtractionMessages& messages);

private:
    // The refusals of the rarity extraction, as this scene words them.
    Client::RarityExtraction::RarityExtractionMessages rarityExtractionMessages;

    ORVANE_FIELDS(rarityExtractionMessages)
};

// The shared rules, the client's services and, for all thirteen operations at once, the embedded or the online form.
class ExchangeServicesActivator final : public IDependencyActivator {
public:
    ExchangeServicesActivator(Ref<Services::AnonymousConnector> connector,
                              Ref<IDIDestroyTokenSource> destroyTokenSource, Ref<IStore> store,
                              Client::RarityExtraction::RarityExtractionMessages rarityExtractionMessages);

    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;

private:
    Ref<Services::AnonymousConnector> connector;
    Ref<IDIDestroyTokenSource> destroyTokenSource;
    Ref<IStore> store;
    Client::RarityExtraction::RarityExtractionMessages rarityExtractionMessages;
};

} // namespace Orvane::App
