/*
 * Registers QuestProgressControllerManager in the given dependency tree; the counting of quest
 * progress starts from that manager's Init.
 */
#include "client/quest_progress/quest_game_group_installer.h"

#include "client/quest_progress/quest_progress_controller_manager.h"
#include "core/container/dependency_tree.h"

namespace Orvane::Client::QuestProgress::QuestGameGroupInstaller {

void Install(DependencyTree& tree) {
    tree.Register<QuestProgressControllerManager>();
}

} // namespace Orvane::Client::QuestProgress::QuestGameGroupInstaller
