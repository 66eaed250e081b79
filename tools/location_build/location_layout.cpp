/*
 * Works out where everything on a location's map stands: the room of each tile, the runs of tiles
 * that make one gate, door, exit or transition, and the single things. LayOut makes three passes
 * over the source, and AddThings has to come after FillRooms because it looks up rooms in
 * RoomOfTile. The layout points to the source and its meanings instead of copying them, so the
 * source must outlive it.
 */
#include "location_build/location_layout.h"

#include <deque>
#include <utility>

#include "platform/base/exception.h"

namespace Orvane::LocationBuild {
namespace {

constexpr std::pair<int, int> Neighbours[] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};

// Rooms end at walls, gates, doors and the edge of the ground.
bool EndsRooms(TileKind kind) {
    return kind == TileKind::Void || kind == TileKind::Wall || kind == TileKind::Gate || kind == TileKind::Door ||
           kind == TileKind::Threshold;
}

bool NeedsRoom(TileKind kind) {
    return kind == TileKind::Unit || kind == TileKind::Trap || kind == TileKind::Emitter || kind == TileKind::Mine;
}

// Spreads from each room's given tile to the four neighbours of every tile it takes, until it
// meets a kind that ends rooms. Tiles that no room reaches keep 0, which is why a room's id has to
// be above 0.
void FillRooms(LocationLayout& layout) {
    const LocationSource& source = *layout.Source;
    layout.RoomOfTile.assign(static_cast<std::size_t>(source.Width() * source.Height()), 0);
    for (const RoomSource& room : source.Rooms) {
        if (EndsRooms(source.At(room.Column, room.Row).Kind)) {
            throw FormatException("Room {0} begins at column {1}, row {2}, which is no part of a room", room.Id,
                                  room.Column, room.Row);
        }
        std::deque<std::pair<int, int>> open{{room.Column, room.Row}};
        while (!open.empty()) {
            const auto [column, row] = open.front();
            open.pop_front();
            // Neighbours are queued without a look at the map's edge, where At returns its default
            // meaning. That default has to count as an end of rooms, and this test has to come
            // first, because RoomOfTile is indexed below with no check of its own.
            if (EndsRooms(source.At(column, row).Kind)) {
                continue;
            }
            int& owner = layout.RoomOfTile[static_cast<std::size_t>(row * source.Width() + column)];
            // A tile that this room already owns has queued its neighbours before; passing over it
            // is what brings the loop to an end.
            if (owner == room.Id) {
                continue;
            }
            if (owner != 0) {
                throw FormatException("Rooms {0} and {1} meet at column {2}, row {3}", owner, room.Id, column, row);
            }
            owner = room.Id;
            for (const auto [x, y] : Neighbours) {
                open.emplace_back(column + x, row + y);
            }
        }
    }
}

// A span runs along the longer side of its run of tiles, or else between the walls beside it.
void AddSpans(LocationLayout& layout) {
    const LocationSource& source = *layout.Source;
    std::vector<bool> taken(static_cast<std::size_t>(source.Width() * source.Height()), false);
    const auto isTaken = [&](int column, int row) -> std::vector<bool>::reference {
        return taken[static_cast<std::size_t>(row * source.Width() + column)];
    };
    for (int row = 0; row < source.Height(); ++row) {
        for (int column = 0; column < source.Width(); ++column) {
            const TileMeaning& meaning = source.At(column, row);
            if (!IsSpan(meaning.Kind) || isTaken(column, row)) {
                continue;
            }
            int along = 1;
            // Compares addresses, not kinds: At returns the same object for the same character.
            // Two different gate characters side by side therefore make two spans, and the default
            // meaning past the edge ends the run.
            while (&source.At(column + along, row) == &meaning) {
                ++along;
            }
            int down = 1;
            while (&source.At(column, row + down) == &meaning) {
                ++down;
            }
            // A run of 1 across and 3 down goes along z, and one of 2 by 2 along x, its second row
            // becoming a span of its own. A single tile goes along z only if walls or spans stand
            // both above and below it.
            const bool alongZ = down > along || (along == 1 && JoinsWalls(source.At(column, row - 1).Kind) &&
                                                 JoinsWalls(source.At(column, row + 1).Kind));
            const int length = alongZ ? down : along;
            for (int step = 0; step < length; ++step) {
                isTaken(alongZ ? column : column + step, alongZ ? row + step : row) = true;
            }
            // Moves the position from the first tile to the middle of the run: a length of 4 from
            // column 10 gives 10 + 3 / 2 = 11.5.
            const float last = static_cast<float>(length - 1);
            Placement span{.Meaning = &meaning, .Column = column, .Row = row, .Length = length, .AlongZ = alongZ};
            span.Position = alongZ ? source.PositionOf(static_cast<float>(column), static_cast<float>(row) + last / 2)
                                   : source.PositionOf(static_cast<float>(column) + last / 2, static_cast<float>(row));
            span.Turn = (alongZ ? 90.0f : 0.0f) + meaning.Turn;
            // A gate's own tile ends rooms and has no owner in RoomOfTile, so the room is the one
            // its tile line names.
            span.Room = meaning.Room;
            layout.Spans.push_back(span);
        }
    }
}

void AddThings(LocationLayout& layout) {
    const LocationSource& source = *layout.Source;
    for (int row = 0; row < source.Height(); ++row) {
        for (int column = 0; column < source.Width(); ++column) {
            const TileMeaning& meaning = source.At(column, row);
            if (meaning.Kind == TileKind::Void || meaning.Kind == TileKind::Floor ||
                meaning.Kind == TileKind::Threshold || meaning.Kind == TileKind::Wall ||
                meaning.Kind == TileKind::Water || IsSpan(meaning.Kind)) {
                continue;
            }
            Placement thing{.Meaning = &meaning, .Column = column, .Row = row};
            thing.Position = source.PositionOf(static_cast<float>(column), static_cast<float>(row));
            thing.Turn = meaning.Turn;
            // A terminal may stand outside the room that it opens, so it takes the room from its
            // tile line, and other things take the one they stand in.
            thing.Room = meaning.Kind == TileKind::Terminal ? meaning.Room : layout.RoomAt(column, row);
            if (NeedsRoom(meaning.Kind) && thing.Room == 0) {
                throw FormatException("'{0}' at column {1}, row {2} is in no room", meaning.Symbol, column, row);
            }
            layout.Things.push_back(thing);
        }
    }
}

} // namespace

bool IsSpan(TileKind kind) {
    return kind == TileKind::Gate || kind == TileKind::Door || kind == TileKind::Exit || kind == TileKind::Transition;
}

bool JoinsWalls(TileKind kind) {
    return kind == TileKind::Wall || IsSpan(kind);
}

int LocationLayout::RoomAt(int column, int row) const {
    if (row < 0 || row >= Source->Height() || column < 0 || column >= Source->Width()) {
        return 0;
    }
    return RoomOfTile[static_cast<std::size_t>(row * Source->Width() + column)];
}

LocationLayout LayOut(const LocationSource& source) {
    LocationLayout layout{.Source = &source};
    FillRooms(layout);
    AddSpans(layout);
    AddThings(layout);
    return layout;
}

} // namespace Orvane::LocationBuild
