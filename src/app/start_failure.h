#pragma once

#include <exception>

#include "client/loading/client_exception_service.h"

namespace Orvane::App {

// A start that could not even read its entry scene has no group, no exception service and no dialog of its own yet.
// It is told as a failed initialization, as the exception service would tell it: the header and message of the notice
// the player reads, the failure logged with the file that is missing.
Client::Loading::ErrorNotification DescribeStartFailure(const std::exception_ptr& failure);

// Shows that notice over the window, waits for the player to close it and gives the exit code of a failed start.
int EndFailedStart(const std::exception_ptr& failure);

} // namespace Orvane::App
