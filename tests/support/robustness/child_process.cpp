#include "support/robustness/child_process.h"

#include <algorithm>
#include <string_view>

extern char** environ;

namespace Orvane::Testing {

std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& variables) {
    std::vector<std::string> environment;
    for (char** entry = environ; *entry; ++entry) {
        const std::string_view line = *entry;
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

} // namespace Orvane::Testing
