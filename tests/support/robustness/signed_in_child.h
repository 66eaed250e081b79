#pragma once

#include <optional>
#include <random>
#include <string>
#include <string_view>

#include "core/ids/user_id.h"
#include "support/client_start/client_start.h"
#include "support/client_start/tutorial_client.h"
#include "support/robustness/client_processes.h"

// What the kill tests of a client signed in to the backend of the test share: the child's start, and the test's reading
// of what the child said.
namespace Orvane::Testing::SignedInChild {

// In a ClientProcess: starts the client on the shared device, signed in to the test's backend, accepts the server and
// the terms on the first start, and waits for the first scene.
void Start(ClientStartTest& client);

// The same, and on the first start a class is taken and the player goes home past the tutorial, where every later
// start begins: a start in the tutorial's keep gives back the class's first pockets in place of what they hold.
void StartAtHome(TutorialClient& client);

// The test lets the client go on once it has looked at what the start found.
void GoAhead(const Path& folder);
void WaitForTheGoAhead();

// The player whom the client said it signed in as, which must be the first start's; `first` takes the first one.
Core::UserId SignedInAs(const ClientProcess& client, std::optional<Core::UserId>& first);

// Lets the client work for up to two seconds (the first start for two), kills it, and lets the backend answer what had
// reached it whole before the kill.
void KillAtRandom(ClientProcess& client, bool isFirst, std::mt19937_64& random);

} // namespace Orvane::Testing::SignedInChild
