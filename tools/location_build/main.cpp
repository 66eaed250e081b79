// orvane_location_build CONTENT [--check]: makes the scene, logic, minimap and configuration of each location in
// CONTENT/locations, beside the other content. With --check it writes nothing and fails if any of them is not as made.

#include <algorithm>
#include <cstdio>
#include <string_view>

#include <fmt/format.h>

#include "location_build/location_build.h"

int main(int count, char** arguments) {
    using namespace Orvane;
    const bool isCheck = count == 3 && std::string_view(arguments[2]) == "--check";
    if (count != 2 && !isCheck) {
        fmt::print(stderr, "Usage: {0} CONTENT_FOLDER [--check]\n", arguments[0]);
        return 2;
    }
    try {
        const Path content = arguments[1];
        const std::vector<LocationBuild::MadeFile> made = LocationBuild::BuildLocations(content);
        const std::vector<std::string> stale = LocationBuild::FindStaleFiles(content, made);
        for (const std::string& name : stale) {
            fmt::print(stderr, "{0} {1}\n", isCheck ? "Not as made:" : "Making", name);
        }
        if (isCheck) {
            return stale.empty() ? 0 : 1;
        }
        for (const LocationBuild::MadeFile& file : made) {
            if (std::find(stale.begin(), stale.end(), file.Name.string()) == stale.end()) {
                continue;
            }
            File::CreateDirectories((content / file.Name).parent_path());
            File::Write(content / file.Name, file.Text);
        }
    } catch (const std::exception& error) {
        fmt::print(stderr, "{0}\n", error.what());
        return 1;
    }
}
