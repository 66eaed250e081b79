#pragma once

#include <string>

namespace Orvane::CrashReport {

// What is printed with the last words of a process that dies of an uncaught exception. A key holds one value.
void SetUserMetadata(const std::string& key, std::string value);

// A line "key: value" for each entry.
std::string DescribeUserMetadata();

} // namespace Orvane::CrashReport
