#pragma once

#include <filesystem>
#include <map>
#include <span>
#include <string>
#include <unordered_map>
#include <vector>

#include "platform/content/asset_reference.h"

namespace Orvane {

// One file of the content.
struct AssetFile {
    // The bytes of the file.
    std::string Read() const;
    // "ui/icons"
    std::string PathWithoutExtension() const { return Path.substr(0, Path.size() - Extension.size()); }

    // Below the root of the content: "ui/icons.png".
    std::string Path;
    // ".png"
    std::string Extension;
    // Empty for a file that is held in memory.
    std::filesystem::path PathOnDisk;
    std::string Bytes;
};

// Which files there are. Each answers to the GUID of its path, with its extension and without.
class Catalog {
public:
    // The catalog of the process.
    static Catalog& Get();

    // Adds every file below the folder. A file takes the place of an earlier one with the same path.
    void Mount(const std::filesystem::path& folder);
    // A file that is held in memory.
    void AddFile(std::string path, std::string bytes);

    // Files that differ only in their extension share a GUID.
    std::span<const AssetFile* const> Find(const AssetReference& reference) const;
    // Throws AssetNotFoundException.
    const AssetFile& Require(const AssetReference& reference, std::string_view extension) const;
    // In the order of their paths; all files for no extension.
    std::vector<const AssetFile*> Files(std::string_view extension = {}) const;

    // Changes whenever files are added.
    int Revision() const { return revision; }

private:
    void Add(AssetFile file);

    std::map<std::string, AssetFile> byPath;
    std::unordered_map<std::string, std::vector<const AssetFile*>> byGuid;
    int revision = 0;
};

} // namespace Orvane
