/*
 * Turns an outline of models into .glb files in one pass from top to bottom. Colours and patterns
 * go into a Library, and a model is sculpted from what the library holds at that moment, so names
 * must be given before the model that needs them. ReadFile calls itself for an include with the
 * same library but no list of files, which also keeps an included file from including another.
 */
#include "asset_build/model/model_file.h"

#include <utility>

#include "asset_build/model/gltf_writer.h"
#include "asset_build/model/sculptor.h"
#include "platform/base/exception.h"

namespace Orvane::AssetBuild {

namespace {

Color ReadColor(Outline& line) {
    const std::string word = line.Next("a colour");
    const std::optional<Color> color = Color::TryParse(word);
    if (!color) {
        throw FormatException("'{0}' is no colour", word);
    }
    return *color;
}

Rigging RiggingOf(std::string_view kind) {
    if (kind == "model" || kind == "gear") {
        return Rigging::Rigid;
    }
    if (kind == "figure") {
        return Rigging::Skinned;
    }
    if (kind == "part") {
        return Rigging::Part;
    }
    throw FormatException("A line cannot begin with '{0}'", kind);
}

// Without `files`, this is an included file: it names colours and patterns, and does no more.
void ReadFile(const Path& path, Library& library, std::vector<MadeFile>* files) {
    Outline::Parse(File::Read(path), path.string()).ReadChildren([&](Outline& line) {
        const std::string kind = line.Next("a kind");
        const std::string name = line.Next("a name");
        if (kind == "color") {
            library.Colors[name] = ReadColor(line);
        } else if (kind == "pattern") {
            // Kept unread, with the lines under it, so a pattern may use one that is named later,
            // if both come before the model.
            library.Patterns[name] = std::exchange(line, {});
        } else if (!files) {
            throw FormatException("An included file holds only colours and patterns");
        } else if (kind == "include") {
            ReadFile(path.parent_path() / (name + ".models"), library, nullptr);
        } else {
            Sculpture sculpture = Sculpt(name, RiggingOf(kind), line, library);
            // Gear is rigged just as a model is; this flag is all that tells them apart.
            sculpture.DrawnAsFigure = kind == "gear";
            files->push_back({name + ".glb", WriteGlb(sculpture)});
        }
    });
}

} // namespace

std::vector<MadeFile> ConvertModels(const Path& source) {
    Library library;
    std::vector<MadeFile> files;
    ReadFile(source, library, &files);
    return files;
}

} // namespace Orvane::AssetBuild
