#pragma once

#include "core/container/activator.h"

namespace Orvane::Client::Quests {

// Installs the quests into the static group: their packages, the progress of the current location, the service, and
// what decides which quests count and when they are complete.
class QuestPackageActivator final : public SceneDependencyActivator {
public:
    Task<> ActivateAsync(DependencyTree& tree, CancellationTokenSource cancellation) override;
};

} // namespace Orvane::Client::Quests
