#pragma once

#include "core/container/dependency_tree.h"

namespace Orvane::Services {

// IChatModerationService, IUserReportsService and IModerationRenameService.
void InstallChatModerationServices(DependencyTree& tree, bool isLocalPlay);

// IBlockedService and, online, IModeratorsService with the ChatModeratorState that it answers.
void InstallUserStandingServices(DependencyTree& tree, bool isLocalPlay);

} // namespace Orvane::Services
