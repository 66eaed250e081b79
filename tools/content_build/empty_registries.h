#pragma once

#include <string>
#include <vector>

#include "configuration/packages/package_root.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::ContentBuild {

// A registry that the game reads and the packages give no entry: "section/Entry (package)".
struct EmptyRegistry {
    std::string Key; // "section/Entry"
    std::string Package;
};

// The reasons of a reviewed list, one "key: reason" to a line, where '#' starts a comment. Throws on a line without a
// reason and on a key that is given a second one.
OrderedMap<std::string, std::string> ReadReasons(std::string_view text);

// Each registered registry that the packages give no entry, in the order of registration.
std::vector<EmptyRegistry> EmptyRegistries(const Configuration::PackageMap& packages);

// What the content build says of the empty registries, given the reasons that the content writes for them, one
// "section/Entry: reason" to a line ('#' starts a comment). Throws, naming each, on an empty registry without a reason,
// on a reason for a registry that has entries or is not known, and on a reason that says that something is not built,
// which would go stale unseen once it is: the list only shrinks.
std::string DescribeEmptyRegistries(const std::vector<EmptyRegistry>& empty, std::string_view reasons);

} // namespace Orvane::ContentBuild
