#pragma once

#include <vector>

#include "location_build/location_source.h"

namespace Orvane::LocationBuild {

// One thing of the map where it stands. Gates, doors, exits and transitions span the run of their character.
struct Placement {
    const TileMeaning* Meaning = nullptr;
    int Column = 0;
    int Row = 0;
    int Length = 1;      // in tiles
    bool AlongZ = false; // a span that runs along z, or a wall joint's direction
    Vector3 Position;
    float Turn = 0; // degrees about the vertical axis
    int Room = 0;   // 0 for none
};

// A row of like tiles, for boxes of navigation and shapes of the minimap.
struct TileRun {
    int Column = 0;
    int Row = 0;
    int Length = 1;
};

struct LocationLayout {
    const LocationSource* Source = nullptr;
    std::vector<int> RoomOfTile; // by row, then column
    std::vector<Placement> Things;
    std::vector<Placement> Spans;

    int RoomAt(int column, int row) const;
    // Runs along each row of the tiles for which `belongs` is true.
    template <class Predicate>
    std::vector<TileRun> Runs(Predicate&& belongs) const {
        std::vector<TileRun> runs;
        for (int row = 0; row < Source->Height(); ++row) {
            for (int column = 0; column < Source->Width(); ++column) {
                if (!belongs(Source->At(column, row))) {
                    continue;
                }
                if (!runs.empty() && runs.back().Row == row && runs.back().Column + runs.back().Length == column) {
                    ++runs.back().Length;
                } else {
                    runs.push_back({column, row, 1});
                }
            }
        }
        return runs;
    }
};

// Finds the rooms and what stands in each. A thing that needs a room and has none throws FormatException.
LocationLayout LayOut(const LocationSource& source);

bool IsSpan(TileKind kind);
// What a wall runs on to.
bool JoinsWalls(TileKind kind);

} // namespace Orvane::LocationBuild
