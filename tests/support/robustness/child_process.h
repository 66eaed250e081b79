#pragma once

#include <string>
#include <utility>
#include <vector>

#include <sys/types.h>

// What the robustness tests need to start a copy of the test program as a process of its own.
namespace Orvane::Testing {

// The environment of this process with these variables set.
std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& variables);

// The texts as exec takes them, ending in a null pointer. They point into the texts, which must outlive them.
std::vector<char*> Pointers(std::vector<std::string>& texts);

// Starts the program with these arguments (the program's own name first) and this environment, its output and its
// errors written to the log, at its end or in its place. Throws IOException when it cannot start.
enum class LogWrite { Append, Replace };
pid_t Spawn(const std::string& program, std::vector<std::string> arguments, std::vector<std::string> environment,
            const std::string& log, LogWrite write);

} // namespace Orvane::Testing
