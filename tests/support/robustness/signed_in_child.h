#pragma once

#include <string_view>

#include "support/client_start/client_start.h"
#include "support/client_start/tutorial_client.h"
#include "support/robustness/client_processes.h"

// How the child of a kill test starts, signed in to the backend of the test.
namespace Orvane::Testing::SignedInChild {

// The child's client, whose statics it plays with.
struct Child : TutorialClient {
    void TestBody() override {}
};

// In a ClientProcess that the kill test named: Start, below.
void Begin(Child& client);

// In a ClientProcess: starts the client on the shared device, signed in to the test's backend, accepts the server and
// the terms on the first start, and waits for the first scene.
void Start(ClientStartTest& client);

// The same, and on the first start a class is taken and the player goes home past the tutorial, where every later
// start begins: a start in the tutorial's keep gives back the class's first pockets in place of what they hold.
void StartAtHome(TutorialClient& client);

// In a ClientProcess: says "user GUID", whom the start signed in as, which the kill loop reads.
void SayWhoSignedIn();

// Once started: unless the start was the first, waits for the location that it began in and goes from there into the
// location of that name (and scene), when it names another; then waits until what the start and the arrival stored is
// stored, and says whom it signed in as and what it holds. False for the first start, which begins at the class
// selection.
bool ArriveAndSayWhatIsHeld(std::string_view location = {});

} // namespace Orvane::Testing::SignedInChild
