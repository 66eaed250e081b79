#pragma once

#include "core/container/dependency_tree.h"

namespace Orvane::Services::QuestsActivator {

// The packages "quests" and "quests.client", the quest service and the index of the diaries.
void Install(DependencyTree& tree);

} // namespace Orvane::Services::QuestsActivator
