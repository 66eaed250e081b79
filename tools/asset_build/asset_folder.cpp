/*
 * Walks the source tree, converts or links each file into a sibling of the target folder, and
 * swaps that sibling in by renaming. The extension alone picks the converter, and the subfolders
 * of the source are kept.
 */
#include "asset_build/asset_folder.h"

#include <filesystem>
#include <string_view>

#include "asset_build/converter.h"
#include "asset_build/model/model_file.h"
#include "asset_build/sound/sound_file.h"

namespace Orvane::AssetBuild {
namespace {

struct Kind {
    std::string_view Extension;
    Converter Convert;
};

// cmake/content.cmake lists the same extensions.
constexpr Kind Kinds[] = {
    {".models", &ConvertModels},
    {".sounds", &ConvertSounds},
};

void BuildFile(const Path& source, const Path& folder) {
    File::CreateDirectories(folder);
    for (const Kind& kind : Kinds) {
        if (source.extension() == kind.Extension) {
            for (const MadeFile& made : kind.Convert(source)) {
                File::Write(folder / made.Name, made.Bytes);
            }
            return;
        }
    }
    // The path is absolute because a relative link would be resolved from the folder that holds
    // the link, not from the working folder.
    std::filesystem::create_symlink(std::filesystem::absolute(source), folder / source.filename());
}

// Appends to the name itself, so the result lies in the same parent folder and can be renamed into
// place.
Path Beside(const Path& target, std::string_view suffix) {
    Path sibling = target;
    sibling += suffix;
    return sibling;
}

} // namespace

void BuildAssetFolder(const Path& sources, const Path& target) {
    const Path building = Beside(target, ".building");
    const Path replaced = Beside(target, ".replaced");
    // A build that was stopped may have left files here, which would otherwise end up in the new
    // folder.
    std::filesystem::remove_all(building);
    File::CreateDirectories(building);
    for (const Path& source : File::ListFilesRecursively(sources)) {
        BuildFile(source, building / source.lexically_relative(sources).parent_path());
    }
    // Two renames, so that the folder is missing for no longer than between them.
    std::filesystem::remove_all(replaced);
    // The first build has no earlier folder to move aside.
    if (std::filesystem::exists(target)) {
        std::filesystem::rename(target, replaced);
    }
    std::filesystem::rename(building, target);
    std::filesystem::remove_all(replaced);
}

} // namespace Orvane::AssetBuild
