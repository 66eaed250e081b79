/*
 * Holds the registries that got no entry against a written list of reasons. EmptyRegistries
 * compares the registered registries with the built packages and gives each empty one a key,
 * DescribeEmptyRegistries looks these keys up in the list that ReadReasons parses, then goes
 * through the list the other way for reasons that no longer apply. Faults of both directions are
 * gathered and thrown as one message; otherwise the reasons come back as a report. ReadReasons
 * stands apart from registries, and DescribeUnreached parses its own list with it.
 */
#include "content_build/empty_registries.h"

#include <fmt/ranges.h>

#include "configuration/registry/config_registry_factory.h"
#include "configuration/registry/registration.h"
#include "platform/base/collections/ordered_map.h"

namespace Orvane::ContentBuild {

using namespace Configuration;

namespace {

constexpr std::string_view NotBuilt = "not built";

// The result is a view into the given text and must not outlive it. '\r' counts as blank, so a
// list with Windows line ends gives the same keys and reasons.
std::string_view Trimmed(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t\r");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t\r") - first + 1);
}

// The colon that ends the key of a line; a "::" belongs to the name of a type.
std::size_t KeyEnd(std::string_view line) {
    // Going on at colon + 2 passes both halves of a "::". In "component/Battle::VFXPool: why" the
    // first hit is followed by another colon and is skipped, and the one after "VFXPool" ends the
    // key.
    for (std::size_t colon = line.find(':'); colon != std::string_view::npos; colon = line.find(':', colon + 2)) {
        if (colon + 1 == line.size() || line[colon + 1] != ':') {
            return colon;
        }
    }
    return std::string_view::npos;
}

} // namespace

OrderedMap<std::string, std::string> ReadReasons(std::string_view text) {
    OrderedMap<std::string, std::string> reasons;
    std::size_t lineNumber = 0;
    for (std::size_t start = 0; start <= text.size();) {
        // The last line may lack a newline: find then gives npos, which min turns into the text's
        // size. The next start is size + 1, and that ends the loop.
        const std::size_t end = std::min(text.find('\n', start), text.size());
        const std::string_view line = Trimmed(text.substr(start, end - start));
        start = end + 1;
        ++lineNumber;
        // '#' starts a comment just at the head of a line; further on it is part of the key or the
        // reason.
        if (line.empty() || line.starts_with('#')) {
            continue;
        }
        const std::size_t colon = KeyEnd(line);
        // A line without a key's colon and a line with nothing after it both end up with an empty
        // reason, so one check refuses both.
        const std::string_view reason = colon == std::string_view::npos ? "" : Trimmed(line.substr(colon + 1));
        if (reason.empty()) {
            throw FormatException("Line {0} gives no reason: '{1}'", lineNumber, line);
        }
        if (!reasons.TryAdd(std::string(Trimmed(line.substr(0, colon))), std::string(reason))) {
            throw FormatException("Line {0} gives a second reason for {1}", lineNumber, Trimmed(line.substr(0, colon)));
        }
    }
    return reasons;
}

std::vector<EmptyRegistry> EmptyRegistries(const PackageMap& packages) {
    std::vector<EmptyRegistry> empty;
    for (const Type type : ConfigRegistryFactoryUtils::GetConfigRegistryTypes()) {
        const RegistryDeclaration& registry = RegistryDeclaration::Of(type);
        // BuildPackages enters every known package into the map, even one without entries, so a
        // registry whose package stayed empty still finds its list here.
        const auto& entries = packages.At({std::string(registry.Package)});
        // One entry of any id is enough for the registry to count as filled.
        if (std::ranges::none_of(entries, [&](const ConfigData& data) {
                return data.Category == registry.Category && data.EntryName.Name == registry.EntryName;
            })) {
            empty.push_back(
                {fmt::format("{0}/{1}", registry.Category, registry.EntryName), std::string(registry.Package)});
        }
    }
    return empty;
}

std::string DescribeEmptyRegistries(const std::vector<EmptyRegistry>& empty, std::string_view reasons) {
    const OrderedMap<std::string, std::string> because = ReadReasons(reasons);
    std::vector<std::string> explained;
    std::vector<std::string> faults;
    for (const EmptyRegistry& registry : empty) {
        if (const std::string* reason = because.Find(registry.Key)) {
            explained.push_back(fmt::format("{0} ({1}): {2}", registry.Key, registry.Package, *reason));
        } else {
            faults.push_back(fmt::format("{0} ({1}) has no entry, and no reason why", registry.Key, registry.Package));
        }
    }
    for (const auto& [key, reason] : because) {
        if (std::ranges::none_of(empty, [&](const EmptyRegistry& registry) { return registry.Key == key; })) {
            // A key that is not among the empty registries gets this fault alone; the wording of
            // its reason is looked at just for registries that are still empty.
            faults.push_back(
                fmt::format("{0} has a reason, but has entries now or is not known: take it off the list", key));
        } else if (reason.find(NotBuilt) != std::string::npos) {
            // The client is built whole, so a reason that something of it is missing has gone stale as it was built,
            // and nothing can tell; what the sample game lacks can be read in its content.
            faults.push_back(fmt::format("{0} says that something is not built: say what the sample game lacks that "
                                         "would need an entry",
                                         key));
        }
    }
    // Thrown after both loops, so that one run names everything that has to change in the list.
    if (!faults.empty()) {
        throw FormatException("The empty registries:\n  {0}", fmt::format("{0}", fmt::join(faults, "\n  ")));
    }
    return explained.empty()
               ? std::string()
               : fmt::format("{0} registries have no entry:\n  {1}\n", explained.size(), fmt::join(explained, "\n  "));
}

} // namespace Orvane::ContentBuild
