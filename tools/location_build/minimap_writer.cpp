/*
 * Draws the location's map as an SVG picture seen from above, with the map's first row, the far
 * end, at the top. WriteMinimap walks the rows, asks ColourOf for the colour of each tile and
 * joins neighbours of equal colour within a row into one rectangle. Kinds without a colour of
 * their own take that of the floor below them, which GroundColour picks by the floor's model.
 */
#include <string_view>

#include <fmt/format.h>

#include "location_build/location_files.h"

namespace Orvane::LocationBuild {
namespace {

// Pixels to a tile.
constexpr int TilePixels = 16;

// The colours of the style, a little darker than the ground itself, so that the icons stand out on them.
std::string_view GroundColour(const TileMeaning& floor) {
    if (floor.Model == "floor_grass") {
        return "#3f6a3c";
    }
    if (floor.Model == "floor_dirt") {
        return "#6e5640";
    }
    if (floor.Model == "floor_wood") {
        return "#74492a";
    }
    if (floor.Model == "floor_cracked") {
        return "#57527a";
    }
    // A floor model that is not listed above is drawn in this colour too, until it gets a branch
    // of its own.
    return "#605c72";
}

// Empty for Void, which WriteMinimap takes as nothing to draw. The views point at string literals,
// so they outlive the call.
std::string_view ColourOf(const LocationSource& source, const TileMeaning& tile) {
    switch (tile.Kind) {
    case TileKind::Void:
        return {};
    case TileKind::Wall:
        return "#c3cddb";
    case TileKind::Water:
        return "#2c5484";
    case TileKind::Block:
    case TileKind::Scenario:
    case TileKind::Station:
        return "#262438";
    case TileKind::Gate:
    case TileKind::Door:
        return "#e2483e";
    case TileKind::Exit:
    case TileKind::Transition:
        return "#4ae0c0";
    default:
        return GroundColour(source.FloorOf(tile));
    }
}

} // namespace

MadeFile WriteMinimap(const LocationLayout& layout) {
    const LocationSource& source = *layout.Source;
    const int width = source.Width() * TilePixels;
    const int height = source.Height() * TilePixels;
    std::string text = fmt::format(R"(<svg xmlns="http://www.w3.org/2000/svg" width="{0}" height="{1}" )"
                                   R"(viewBox="0 0 {0} {1}">)",
                                   width, height);
    text += fmt::format("\n<!-- Made by the location build from locations/{0}.location. -->\n", source.Name);
    // Runs of one colour, so that a large room is a few shapes.
    for (int row = 0; row < source.Height(); ++row) {
        int column = 0;
        while (column < source.Width()) {
            const std::string_view colour = ColourOf(source, source.At(column, row));
            // Starting one past the column keeps the outer loop moving even over Void. In a row of
            // two walls and two floors the first run ends at 2, which gives x 0 and width 32, and
            // the next run starts at column 2.
            int end = column + 1;
            while (end < source.Width() && ColourOf(source, source.At(end, row)) == colour) {
                ++end;
            }
            if (!colour.empty()) {
                text +=
                    fmt::format(R"(<rect x="{0}" y="{1}" width="{2}" height="{3}" fill="{4}"/>)", column * TilePixels,
                                row * TilePixels, (end - column) * TilePixels, TilePixels, colour);
                text += "\n";
            }
            column = end;
        }
    }
    text += "</svg>\n";
    return {Path("assets/locations") / (source.Name + "_minimap.svg"), std::move(text)};
}

} // namespace Orvane::LocationBuild
