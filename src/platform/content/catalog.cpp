/*
 * Keeps the list of content files and finds them by reference. Mount and AddFile both end in Add,
 * which stores a file by its path and enters a pointer to it under its GUIDs; Find and Require go
 * through those pointers. They stay valid because std::map does not move its elements and no file
 * is ever removed.
 */
#include "platform/content/catalog.h"

#include "platform/base/file.h"
#include "platform/base/process_state.h"
#include "platform/content/content_exception.h"

namespace Orvane {

std::string AssetFile::Read() const {
    return PathOnDisk.empty() ? Bytes : File::Read(PathOnDisk);
}

Catalog& Catalog::Get() {
    return ProcessState::Get<Catalog>();
}

void Catalog::Mount(const std::filesystem::path& folder) {
    if (!File::DirectoryExists(folder)) {
        throw IOException("There is no content folder {0}", folder.string());
    }
    for (const Path& file : File::ListFilesRecursively(folder)) {
        // Forward slashes on every platform, since the GUID is a hash of this very text.
        Add({.Path = file.lexically_relative(folder).generic_string(), .PathOnDisk = file});
    }
}

void Catalog::AddFile(std::string path, std::string bytes) {
    Add({.Path = std::move(path), .Bytes = std::move(bytes)});
}

void Catalog::Add(AssetFile file) {
    ++revision;
    file.Extension = Path(file.Path).extension().string();
    const auto [entry, isNew] = byPath.insert_or_assign(file.Path, file);
    // The earlier file with this path has been overwritten in place, so its GUID entries already
    // lead to the new contents. Going on would list it twice.
    if (!isNew) {
        return;
    }
    byGuid[AssetReference::GuidOfPath(file.Path)].push_back(&entry->second);
    // Without an extension both GUIDs would be the same, and the file would be listed twice under
    // it.
    if (!file.Extension.empty()) {
        byGuid[AssetReference::GuidOfPath(file.PathWithoutExtension())].push_back(&entry->second);
    }
}

// The span looks into the catalog's own vector, so adding a file may invalidate it.
std::span<const AssetFile* const> Catalog::Find(const AssetReference& reference) const {
    const auto found = byGuid.find(reference.AssetGuid());
    return found == byGuid.end() ? std::span<const AssetFile* const>() : found->second;
}

const AssetFile& Catalog::Require(const AssetReference& reference, std::string_view extension) const {
    for (const AssetFile* file : Find(reference)) {
        if (file->Extension == extension) {
            return *file;
        }
    }
    throw AssetNotFoundException("There is no {0} file '{1}'", extension, reference.Describe());
}

std::vector<const AssetFile*> Catalog::Files(std::string_view extension) const {
    std::vector<const AssetFile*> files;
    for (const auto& [path, file] : byPath) {
        if (extension.empty() || file.Extension == extension) {
            files.push_back(&file);
        }
    }
    return files;
}

} // namespace Orvane
