/*
 * Runs clients as child processes of the test and follows them through their logs. The constructor
 * passes the name, backend address and folder in environment variables, which ClientProcessChild
 * reads on the other side. The child reports by printing marked lines, which HasReached,
 * LastReached and Said search for. Meanwhile the Serve functions keep this process's backends
 * working in short rounds, as the clients depend on them for answers.
 */
#include "support/robustness/client_processes.h"

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <sys/wait.h>
#include <unistd.h>

#include "support/backend/test_backend.h"
#include "support/robustness/child_process.h"

namespace Orvane::Testing {
namespace {

constexpr const char* NameVariable = "ORVANE_CLIENT_NAME";
constexpr const char* BackendVariable = "ORVANE_CLIENT_BACKEND";
constexpr const char* FolderVariable = "ORVANE_CLIENT_FOLDER";
// Written by Reached and searched for by the parent, so both sides depend on this exact text.
constexpr std::string_view ReachedMark = "[reached] ";

std::string Variable(const char* name) {
    const char* value = std::getenv(name);
    return value ? value : "";
}

} // namespace

// The parameter has been moved from once the member is set, hence this->name. The log's path needs
// the name, which is declared before it and so is initialised first.
ClientProcess::ClientProcess(std::string name, std::string_view test, const TestBackend& backend, const Path& folder)
    : name(std::move(name)), log(folder / (this->name + ".log")) {
    // Must exist before Spawn, which opens the log in it.
    std::filesystem::create_directories(folder);
    // On Linux this leads to the running program, whatever the working directory or the name it
    // was started by.
    const std::string program = "/proc/self/exe";
    std::vector<std::string> arguments = {program, "--gtest_filter=" + std::string(test),
                                          "--gtest_also_run_disabled_tests", "--gtest_brief=1"};
    std::vector<std::string> environment = EnvironmentWith(
        {{NameVariable, this->name}, {BackendVariable, backend.Address()}, {FolderVariable, folder.string()}});
    // Replacing the log keeps the steps of an earlier client of the same name from being taken for
    // this one's.
    child = Spawn(program, std::move(arguments), std::move(environment), log.string(), LogWrite::Replace);
}

ClientProcess::~ClientProcess() {
    Kill();
}

// Does not wait. Once the child has been collected its id is cleared, since the system may give
// that number to another process; the status stays for Passed and Ending.
bool ClientProcess::HasEnded() {
    if (child > 0 && waitpid(child, &status, WNOHANG) == child) {
        child = 0;
    }
    return child <= 0;
}

// HasEnded comes first because it fills in the status. A client ended by a signal has not passed.
bool ClientProcess::Passed() {
    return HasEnded() && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

std::string ClientProcess::Log() const {
    return File::TryRead(log).value_or("");
}

// The line break must match too, so "start" is not found in "started" and a half-written line does
// not count.
bool ClientProcess::HasReached(std::string_view step) const {
    return Log().find(std::string(ReachedMark) + std::string(step) + '\n') != std::string::npos;
}

std::string ClientProcess::Ending() {
    if (!HasEnded()) {
        return "is running";
    }
    if (WIFEXITED(status)) {
        return fmt::format("ended with exit code {0}", WEXITSTATUS(status));
    }
    if (WIFSIGNALED(status)) {
        return fmt::format("was ended by signal {0} ({1})", WTERMSIG(status), strsignal(WTERMSIG(status)));
    }
    return "ended";
}

std::optional<std::string> ClientProcess::LastReached() const {
    const std::string log = Log();
    const std::size_t start = log.rfind(ReachedMark);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t from = start + ReachedMark.size();
    // In "[reached] started" the mark at 0 is 10 long, so the text from 10 is taken. If the line
    // break is not there yet, the count is huge and substr stops at the end of the log.
    return log.substr(from, log.find('\n', from) - from);
}

// Waits until the process is gone, so that none is left as a zombie. Further calls do nothing. If
// the client had already exited by itself, its real exit status is kept.
void ClientProcess::Kill() {
    if (child <= 0) {
        return;
    }
    kill(child, SIGKILL);
    waitpid(child, &status, 0);
    child = 0;
}

// True means that the clients ended in time, not that they passed: it is also returned after one
// failed and the others were killed. Callers have to ask Passed for the result.
bool ServeUntilEnded(std::span<ClientProcess* const> clients, std::chrono::seconds limit,
                     const std::function<void()>& between) {
    const auto end = std::chrono::steady_clock::now() + limit;
    const auto allEnded = [&] {
        return std::ranges::all_of(clients, [](ClientProcess* client) { return client->HasEnded(); });
    };
    while (!allEnded()) {
        if (std::chrono::steady_clock::now() > end) {
            // Where each one was is what tells a road that is slow under load from one that waits for nothing.
            std::fprintf(stdout, "The clients did not end within %lld s:\n", static_cast<long long>(limit.count()));
            for (ClientProcess* client : clients) {
                const std::optional<std::string> last = client->LastReached();
                // HasEnded is asked again because some may have ended while others ran on.
                const std::string where = client->HasEnded() ? "had ended"
                                          : last             ? "had last reached \"" + *last + "\""
                                                             : "had reached nothing";
                std::fprintf(stdout, "  %s %s\n", client->Name().c_str(), where.c_str());
                client->Kill();
            }
            std::fflush(stdout);
            return false;
        }
        // The others would wait in vain for one that failed.
        const auto failed = std::ranges::find_if(
            clients, [](ClientProcess* client) { return client->HasEnded() && !client->Passed(); });
        if (failed != clients.end()) {
            std::fprintf(stdout, "%s %s, so the other clients are stopped\n", (*failed)->Name().c_str(),
                         (*failed)->Ending().c_str());
            std::fflush(stdout);
            // The loop is not left here: one more round is served, and then it finds that all have
            // ended.
            for (ClientProcess* client : clients) {
                client->Kill();
            }
        }
        TestBackend::Serve(std::chrono::milliseconds(5));
        if (between) {
            between();
        }
    }
    return true;
}

bool ServeUntilReached(ClientProcess& client, std::string_view step) {
    return ServeUntil(client, [&] { return client.HasReached(step); });
}

// Serves in rounds of 5 ms, so the condition is checked often and should be cheap.
bool ServeUntil(ClientProcess& client, const std::function<bool()>& condition, std::chrono::seconds limit) {
    const auto end = std::chrono::steady_clock::now() + limit;
    while (!condition() && !client.HasEnded() && std::chrono::steady_clock::now() < end) {
        TestBackend::Serve(std::chrono::milliseconds(5));
    }
    // Asked once more, since the client may have met the condition and ended between the two
    // checks above.
    return condition();
}

void ServeFor(double seconds) {
    const auto end = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    while (std::chrono::steady_clock::now() < end) {
        TestBackend::Serve(std::chrono::milliseconds(5));
    }
}

// Takes the newest such line: "[reached] user 42" gives "42" for the key "user". The blank after
// the key keeps "user" from matching "username".
std::optional<std::string> Said(const ClientProcess& client, std::string_view key) {
    const std::string log = client.Log();
    const std::string mark = std::string(ReachedMark) + std::string(key) + ' ';
    const std::size_t start = log.rfind(mark);
    if (start == std::string::npos) {
        return {};
    }
    const std::size_t from = start + mark.size();
    return log.substr(from, log.find('\n', from) - from);
}

namespace ClientProcessChild {

std::string Name() {
    return Variable(NameVariable);
}

std::string BackendAddress() {
    return Variable(BackendVariable);
}

Path Folder() {
    return Variable(FolderVariable);
}

void Reached(std::string_view step) {
    // The lengths are given because a string_view need not end in a null character. The step must
    // not contain a line break, which ends it for the reader.
    std::fprintf(stdout, "%.*s%.*s\n", static_cast<int>(ReachedMark.size()), ReachedMark.data(),
                 static_cast<int>(step.size()), step.data());
    // Output to a file is held in a buffer, so without this the test would see the step late, or
    // not at all if the client is killed.
    std::fflush(stdout);
}

} // namespace ClientProcessChild

} // namespace Orvane::Testing
