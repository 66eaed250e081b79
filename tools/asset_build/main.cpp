// orvane_asset_build SOURCE TARGET: fills TARGET with what the descriptions in SOURCE make, and with a link to every
// other file, so that editing one of those needs no build.

#include <cstdio>
#include <string_view>

#include <fmt/format.h>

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
    std::filesystem::create_symlink(std::filesystem::absolute(source), folder / source.filename());
}

void Build(const Path& sources, const Path& target) {
    std::filesystem::remove_all(target);
    File::CreateDirectories(target);
    for (const Path& source : File::ListFilesRecursively(sources)) {
        BuildFile(source, target / source.lexically_relative(sources).parent_path());
    }
}

} // namespace
} // namespace Orvane::AssetBuild

int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "Usage: {0} SOURCE_FOLDER TARGET_FOLDER\n", arguments[0]);
        return 2;
    }
    try {
        Orvane::AssetBuild::Build(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}\n", error.what());
        return 1;
    }
}
