/*
 * Keeps a call's headers as a list in the order of adding, and lowers each key before it is stored
 * or compared, so "X-Id" and "x-id" name the same header.
 */
#include "services/grpc/metadata.h"

#include <algorithm>

namespace Orvane::Services {

namespace {

std::string AsHeaderKey(std::string_view name) {
    std::string key(name);
    for (char& letter : key) {
        // Changes ASCII letters only, whatever the locale.
        letter = letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
    }
    return key;
}

} // namespace

void Metadata::Add(std::string_view key, std::string value) {
    // Does not replace: after two additions of a key, Find gives the first value and Remove erases
    // both.
    entries.push_back({AsHeaderKey(key), std::move(value)});
}

void Metadata::Remove(std::string_view key) {
    std::erase_if(entries, [removed = AsHeaderKey(key)](const Entry& entry) { return entry.Key == removed; });
}

const std::string* Metadata::Find(std::string_view key) const {
    const auto found = std::ranges::find(entries, AsHeaderKey(key), &Entry::Key);
    // The pointer leads into the list, so adding or removing headers may invalidate it.
    return found == entries.end() ? nullptr : &found->Value;
}

} // namespace Orvane::Services
