#pragma once

#include <string>

namespace Orvane::CrashReport {

// What is printed with the last words of a process that dies of an uncaught exception. A key holds one value.
void SetUserMetadata(const std::string& key, std::string value);

// A line "key: value" for each entry.
std::string DescribeUserMetadata();

// Has a signal that ends the process (a fault, an abort, a lost pipe, a hang-up) say so on the standard error stream
// first, then end it as it would have: the handler that stood before takes the signal again.
void SayWhyOnFatalSignals();

} // namespace Orvane::CrashReport
