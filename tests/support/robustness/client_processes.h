#pragma once

#include <chrono>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include <sys/types.h>

#include "platform/base/file.h"

namespace Orvane::Testing {

class TestBackend;

// A client of a process of its own: this test program again, running one of its disabled tests, which plays the real
// client on the sample game against the backend of this process. It is told its name and the backend's address, and
// what it logs goes to a file of its own, from which the test reads what it reached.
class ClientProcess {
public:
    ClientProcess(std::string name, std::string_view test, const TestBackend& backend, const Path& folder);
    ClientProcess(const ClientProcess&) = delete;
    ClientProcess& operator=(const ClientProcess&) = delete;
    // Kills it when it is still running.
    ~ClientProcess();

    const std::string& Name() const { return name; }
    bool HasEnded();
    // Whether it ended by itself, and its test passed.
    bool Passed();
    // How it ended, as a log would say it: by its exit code, or by the signal that ended it.
    std::string Ending();
    std::string Log() const;
    // Whether it said that it reached this step (ClientProcessChild::Reached).
    bool HasReached(std::string_view step) const;
    // The last step that it said it reached, if any.
    std::optional<std::string> LastReached() const;
    void Kill();

private:
    std::string name;
    Path log;
    pid_t child = 0;
    int status = -1;
};

// Lets the backends of this process serve until every client has ended; `between` runs between the rounds. Once one
// has failed, or the limit of the machine's time has passed, the rest are killed; false in the latter case, when it
// also prints the step that each had last reached.
bool ServeUntilEnded(std::span<ClientProcess* const> clients, std::chrono::seconds limit,
                     const std::function<void()>& between = {});

// Lets the backends of this process serve until the client says that it reached the step, or has ended, or a few
// minutes of the machine's time have passed.
bool ServeUntilReached(ClientProcess& client, std::string_view step);
// The same until the condition holds, or the limit of the machine's time has passed; false when it still does not.
bool ServeUntil(ClientProcess& client, const std::function<bool()>& condition,
                std::chrono::seconds limit = std::chrono::minutes(3));
void ServeFor(double seconds);
// What the client said of itself after "[reached] KEY "; empty when it said nothing of the kind.
std::optional<std::string> Said(const ClientProcess& client, std::string_view key);

// What a client of a process of its own is told by the test that started it.
namespace ClientProcessChild {

// Empty outside such a client.
std::string Name();
std::string BackendAddress();
// The folder that it shares with the test.
Path Folder();
// Says in its log that it reached this step, for the test to read.
void Reached(std::string_view step);

} // namespace ClientProcessChild

} // namespace Orvane::Testing
