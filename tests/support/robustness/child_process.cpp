/*
 * Starts a program with posix_spawn, with its output sent to a log. EnvironmentWith prepares the
 * variables, and Pointers turns texts into the null-ended arrays that the call takes. Spawn hands
 * back the process id, and waiting for the child is left to the caller.
 */
#include "support/robustness/child_process.h"

#include <algorithm>
#include <cstring>
#include <string_view>

#include <fcntl.h>
#include <spawn.h>
#include <unistd.h>

#include "platform/base/exception.h"

extern char** environ;

namespace Orvane::Testing {

std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& variables) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view line = *entry;
        // The "=" keeps longer names apart: setting "HOME" does not drop "HOMEPAGE=x".
        const bool isSetHere = std::ranges::any_of(
            variables, [&](const auto& variable) { return line.starts_with(variable.first + "="); });
        if (!isSetHere) {
            environment.emplace_back(line);
        }
    }
    for (const auto& [name, value] : variables) {
        environment.push_back(name + "=" + value);
    }
    return environment;
}

std::vector<char*> Pointers(std::vector<std::string>& texts) {
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

pid_t Spawn(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> environment,
            const std::string& log, LogWrite write) {
    posix_spawn_file_actions_t files;
    posix_spawn_file_actions_init(&files);
    const int mode = O_WRONLY | O_CREAT | (write == LogWrite::Append ? O_APPEND : O_TRUNC);
    posix_spawn_file_actions_addopen(&files, STDOUT_FILENO, log.c_str(), mode, 0644);
    // The actions run in the order added, so standard output is already the log here. Sharing one
    // open file also shares its write position, so that neither stream overwrites the other.
    posix_spawn_file_actions_adddup2(&files, STDOUT_FILENO, STDERR_FILENO);
    pid_t child = 0;
    // Returns the error number itself instead of setting errno. The temporary pointer arrays live
    // until the call is over.
    const int error =
        posix_spawn(&child, program.c_str(), &files, nullptr, Pointers(arguments).data(), Pointers(environment).data());
    posix_spawn_file_actions_destroy(&files);
    if (error != 0) {
        throw IOException("Could not start {0}: {1}", program, std::strerror(error));
    }
    return child;
}

} // namespace Orvane::Testing
