#pragma once

namespace Orvane::Testing {

class ClientStartTest;

// In a client of a process of its own (ClientProcessChild): starts the real client signed in to the test's backend, on
// a device in the folder that it shares with the test, accepts the server and the terms that a first start asks for,
// and waits for the first scene. Fails the child's test when that takes minutes.
void StartTheChildSignedIn(ClientStartTest& client);

} // namespace Orvane::Testing
