#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace Orvane::Services {

// The headers of a call. Keys are kept, and compared, in lower case, which is how they travel.
class Metadata {
public:
    struct Entry {
        std::string Key;
        std::string Value;

        bool operator==(const Entry&) const = default;
    };

    void Add(std::string_view key, std::string value);
    void Remove(std::string_view key);
    // Null when there is none.
    const std::string* Find(std::string_view key) const;

    const std::vector<Entry>& Entries() const { return entries; }

private:
    std::vector<Entry> entries;
};

// Keeps one more header in a collection for as long as it lives.
class MetadataScope {
public:
    MetadataScope(Metadata& meta, Metadata::Entry added) : meta(meta), entry(std::move(added)) {
        meta.Add(entry.Key, entry.Value);
    }
    MetadataScope(const MetadataScope&) = delete;
    ~MetadataScope() { meta.Remove(entry.Key); }

private:
    Metadata& meta;
    Metadata::Entry entry;
};

} // namespace Orvane::Services
