// orvane_asset_build SOURCE TARGET: fills TARGET with what the descriptions in SOURCE make, and with a link to every
// other file, so that editing one of those needs no build.

#include <cstdio>

#include <fmt/format.h>

#include "asset_build/asset_folder.h"

int main(int count, char** arguments) {
    if (count != 3) {
        fmt::print(stderr, "Usage: {0} SOURCE_FOLDER TARGET_FOLDER\n", arguments[0]);
        return 2;
    }
    try {
        Orvane::AssetBuild::BuildAssetFolder(arguments[1], arguments[2]);
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}\n", error.what());
        return 1;
    }
}
