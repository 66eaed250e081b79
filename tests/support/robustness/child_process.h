#pragma once

#include <string>
#include <utility>
#include <vector>

// What the robustness tests need to start a copy of the test program as a process of its own.
namespace Orvane::Testing {

// The environment of this process with these variables set.
std::vector<std::string> EnvironmentWith(const std::vector<std::pair<std::string, std::string>>& variables);

// The texts as exec takes them, ending in a null pointer. They point into the texts, which must outlive them.
std::vector<char*> Pointers(std::vector<std::string>& texts);

} // namespace Orvane::Testing
