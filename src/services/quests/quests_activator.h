#pragma once

#include "core/container/dependency_tree.h"

namespace Orvane::Services::QuestsActivator {

// The packages "quests" and "quests.client", and the quest service.
void Install(DependencyTree& tree);

} // namespace Orvane::Services::QuestsActivator
