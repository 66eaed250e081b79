#pragma once

#include <exception>

#include "client/loading/client_exception_service.h"

namespace Orvane::App {

// Loads the entry scene "Start", from which the whole start runs. When it cannot be read (a content file that it
// reaches is missing or broken), the player is told, as by EndFailedStart, and it returns false: the game is then to
// end with the exit code 1.
bool LoadEntryScene();

// A start that could not even read its entry scene has no group, no exception service and no dialog of its own yet.
// It is told as a failed initialization, as the exception service would tell it: the header and message of the notice
// the player reads, the failure logged with the file that is missing.
Client::Loading::ErrorNotification DescribeStartFailure(const std::exception_ptr& failure);

// Shows that notice over the window and waits for the player to close it.
void EndFailedStart(const std::exception_ptr& failure);

} // namespace Orvane::App
