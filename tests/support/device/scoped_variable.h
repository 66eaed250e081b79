/*
 * Swaps an environment variable for the length of a scope and puts back its earlier value, or its
 * absence, at the end.
 */
#pragma once

#include <cstdlib>
#include <optional>
#include <string>

namespace Orvane::Testing {

// Sets an environment variable for as long as it lives.
class ScopedVariable {
public:
    ScopedVariable(const char* variable, const std::string& value) : name(variable) {
        // Copied into a string before setenv, which may invalidate the pointer that getenv gave.
        if (const char* old = std::getenv(name)) {
            before = old;
        }
        setenv(name, value.c_str(), 1);
    }

    ScopedVariable(const ScopedVariable&) = delete;
    ScopedVariable& operator=(const ScopedVariable&) = delete;
    ~ScopedVariable() { before ? setenv(name, before->c_str(), 1) : unsetenv(name); }

private:
    // Only the pointer is kept, so the text must outlive this object.
    const char* name;
    std::optional<std::string> before;
};

} // namespace Orvane::Testing
