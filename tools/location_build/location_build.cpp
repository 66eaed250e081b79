/*
 * Parses each .location file of a content folder and gathers the texts made from it in memory; a
 * second step compares such texts with what the folder holds. Nothing is written to disk here: the
 * caller gets the texts, or the names of those that differ.
 */
#include "location_build/location_build.h"

#include <set>

#include "platform/base/exception.h"

namespace Orvane::LocationBuild {

std::vector<MadeFile> BuildLocations(const Path& content) {
    std::vector<MadeFile> made;
    std::set<Path> names;
    for (const Path& source : File::ListFiles(content / "locations")) {
        if (source.extension() != ".location") {
            continue;
        }
        const LocationSource location = ParseLocation(File::Read(source), source.string());
        if (location.Name != source.stem().string()) {
            throw FormatException("{0} holds the location {1}: a file is named like its location", source.string(),
                                  location.Name);
        }
        for (MadeFile& file : MakeLocationFiles(location)) {
            // The set spans all the sources, so a clash between two locations stops the build
            // before one text can replace the other.
            if (!names.insert(file.Name).second) {
                throw FormatException("Two locations make {0}", file.Name.string());
            }
            made.push_back(std::move(file));
        }
    }
    return made;
}

std::vector<std::string> FindStaleFiles(const Path& content, const std::vector<MadeFile>& made) {
    std::vector<std::string> stale;
    for (const MadeFile& file : made) {
        if (File::TryRead(content / file.Name) != file.Text) {
            stale.push_back(file.Name.string());
        }
    }
    return stale;
}

} // namespace Orvane::LocationBuild
