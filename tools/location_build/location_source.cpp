/*
 * Reads the text of a location into a LocationSource and refuses what the later steps could not
 * build from. ParseLocation gives each property line to ReadProperty, which fills the location in
 * whatever order the lines come; rules that need the whole location, such as that each character
 * of the map has a meaning, wait for Check at the end. Mistakes are thrown as FormatException. The
 * members of LocationSource then answer for the layout what stands on a tile, what lies beneath it
 * and where it is in the world.
 */
#include "location_build/location_source.h"

#include <algorithm>
#include <charconv>
#include <set>
#include <utility>

#include "platform/base/exception.h"
#include "platform/base/outline.h"

namespace Orvane::LocationBuild {
namespace {

// The words that a tile line may use for its kind. A new kind needs a row here, and also a
// decision in NeedsName and NeedsModel, and in the layout's EndsRooms, NeedsRoom, IsSpan and
// AddThings, which treat a kind they do not list as an ordinary thing.
constexpr std::pair<std::string_view, TileKind> Kinds[] = {
    {"void", TileKind::Void},
    {"floor", TileKind::Floor},
    {"threshold", TileKind::Threshold},
    {"wall", TileKind::Wall},
    {"water", TileKind::Water},
    {"block", TileKind::Block},
    {"prop", TileKind::Prop},
    {"player", TileKind::Player},
    {"unit", TileKind::Unit},
    {"trap", TileKind::Trap},
    {"emitter", TileKind::Emitter},
    {"mine", TileKind::Mine},
    {"terminal", TileKind::Terminal},
    {"gate", TileKind::Gate},
    {"door", TileKind::Door},
    {"exit", TileKind::Exit},
    {"transition", TileKind::Transition},
    {"errand", TileKind::Errand},
    {"scenario", TileKind::Scenario},
    {"npc", TileKind::Npc},
    {"station", TileKind::Station},
    {"altar", TileKind::Altar},
};

// The kinds of place that an errand may be, as the allies' travel plans name them.
constexpr std::string_view ErrandKinds[] = {"Random", "Elder", "Trader", "Blacksmith", "Hunter", "Container", "Mine"};

TileKind KindOf(std::string_view word) {
    for (const auto& [name, kind] : Kinds) {
        if (name == word) {
            return kind;
        }
    }
    throw FormatException("'{0}' is no kind of tile", word);
}

// Exactly: ids are larger than a float holds.
int IntegerOf(std::string_view word) {
    int integer = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), integer);
    // from_chars stops at the first character that does not fit, so "12a" reads as 12 and is
    // refused only because the end was not reached. An empty word or a number too large for an int
    // sets the error. A minus sign is accepted, so callers that need a range check it themselves.
    if (error != std::errc() || end != word.data() + word.size()) {
        throw FormatException("'{0}' is no whole number", word);
    }
    return integer;
}

// Only a missing key gives `absent`; a value that is there but is no whole number throws.
int IntegerOption(Outline& line, std::string_view key, int absent) {
    const auto value = line.Option(key);
    return value ? IntegerOf(*value) : absent;
}

// The size is counted in bytes, so a letter that takes several bytes in UTF-8 is refused. The map
// relies on this, as it is read one char to a tile.
char SymbolOf(std::string_view word) {
    if (word.size() != 1) {
        throw FormatException("'{0}' is not one character", word);
    }
    return word.front();
}

// Those that place something from the config of another section need its name.
bool NeedsName(TileKind kind) {
    return kind == TileKind::Unit || kind == TileKind::Trap || kind == TileKind::Emitter || kind == TileKind::Mine ||
           kind == TileKind::Terminal || kind == TileKind::Transition || kind == TileKind::Errand ||
           kind == TileKind::Scenario || kind == TileKind::Npc || kind == TileKind::Station;
}

bool NeedsModel(TileKind kind) {
    return kind == TileKind::Floor || kind == TileKind::Threshold || kind == TileKind::Wall ||
           kind == TileKind::Water || kind == TileKind::Block || kind == TileKind::Prop;
}

// Reads one tile line: the character, the kind, the options, and last the name or the model that
// the kind asks for. The options are read alike for every kind, and the checks at the end refuse
// several that do not suit it. No kind needs both a name and a model, so at most one of the two
// words is asked for.
TileMeaning ReadMeaning(Outline& line) {
    TileMeaning meaning;
    meaning.Symbol = SymbolOf(line.Next("a character"));
    if (meaning.Symbol == ' ') {
        throw FormatException("A space cannot stand for a tile");
    }
    meaning.Kind = KindOf(line.Next("a kind"));
    if (const auto on = line.Option("on")) {
        meaning.On = SymbolOf(*on);
    }
    meaning.Model = line.Option("model").value_or("");
    meaning.Turn = line.NumberOption("turn", 0);
    meaning.Scale = line.NumberOption("scale", 1);
    meaning.Size = line.NumberOption("size", TileSize);
    meaning.Cooldown = line.NumberOption("cooldown", 0);
    // For the room, the part and the id, 0 means that none was given, so room=0 on a gate is
    // refused like a gate with no room at all.
    meaning.Room = IntegerOption(line, "room", 0);
    meaning.Part = IntegerOption(line, "part", 0);
    meaning.SpawnPoint = IntegerOption(line, "point", 0);
    // An altar without an id gets 1, while a scenario object or a station keeps the 0 that the
    // checks below refuse.
    meaning.Id = IntegerOption(line, "id", meaning.Kind == TileKind::Altar ? 1 : 0);
    meaning.Wave = IntegerOption(line, "wave", 0);
    meaning.Pack = IntegerOption(line, "pack", 0);
    meaning.IsMaze = line.Flag("maze");
    meaning.IsInProgress = line.Flag("progress");
    meaning.IsPrivate = line.Flag("private");
    meaning.IsStage = line.Flag("stage");
    meaning.Roaming = line.Option("roam").value_or("");
    // A maze transition leads to no named location, and LocationJson writes 0 for it. Another kind
    // with the maze flag skips its name here too, but is refused further down.
    if (NeedsName(meaning.Kind) && !meaning.IsMaze) {
        meaning.Name = line.Next("the name of its config");
    }
    // The model may come as model=NAME or as a plain word. Kinds outside NeedsModel may still name
    // one, but only by the option.
    if (NeedsModel(meaning.Kind) && meaning.Model.empty()) {
        meaning.Model = line.Next("a model");
    }
    if (meaning.Kind == TileKind::Terminal && meaning.Room == 0) {
        throw FormatException("A terminal needs the room=N that it opens");
    }
    if (meaning.Kind == TileKind::Gate && meaning.Room == 0) {
        throw FormatException("A gate needs the room=N that it shuts");
    }
    if (meaning.Kind == TileKind::Scenario && meaning.Id == 0) {
        throw FormatException("A scenario object needs the id=N by which scenarios change its look");
    }
    if (meaning.Kind == TileKind::Station && meaning.Id == 0) {
        throw FormatException("A station needs the id=N under which the player's stations keep it");
    }
    if (meaning.Kind == TileKind::Door && meaning.Part == 0) {
        throw FormatException("A door needs the part=N that it leads into");
    }
    if (!meaning.Roaming.empty() && meaning.Kind != TileKind::Unit) {
        throw FormatException("Only a unit roams");
    }
    if ((meaning.IsStage || meaning.IsMaze) && meaning.Kind != TileKind::Transition) {
        throw FormatException("Only a transition leads to a stage");
    }
    if (meaning.IsStage && meaning.IsMaze) {
        throw FormatException("A transition leads to a stage of its match or on through the maze, not both");
    }
    // Wave 0 is both the default and the first wave, so only a higher number shows that a wave was
    // asked for. Whether the unit stands in an arena is not known yet; RoomJson checks that.
    if (meaning.Wave < 0 || (meaning.Wave != 0 && meaning.Kind != TileKind::Unit)) {
        throw FormatException("Only a unit belongs to a wave, and its wave=N is 0 or above");
    }
    // 0 is the default and means that the unit is in no pack, in which case RoomJson leaves out
    // both pack fields.
    if (meaning.Pack < 0 || (meaning.Pack != 0 && meaning.Kind != TileKind::Unit)) {
        throw FormatException("Only a unit belongs to a pack, and its pack=N is 1 or above");
    }
    // Has to come after the name is read. Case counts: "Elder" is found and "elder" is not.
    if (meaning.Kind == TileKind::Errand && std::ranges::find(ErrandKinds, meaning.Name) == std::end(ErrandKinds)) {
        throw FormatException("'{0}' is no kind of errand", meaning.Name);
    }
    return meaning;
}

void ReadRoom(Outline& line, LocationSource& location) {
    RoomSource room;
    room.IsLocked = line.Flag("locked");
    room.IsArena = line.Flag("arena");
    room.Waves = IntegerOption(line, "waves", 1);
    // The count is 1 when left out, so a plain room passes without the option, while waves=3 on it
    // is refused. An arena takes any count from 1.
    if (room.Waves < 1 || (!room.IsArena && room.Waves != 1)) {
        throw FormatException("An arena has waves=N, one or more; other rooms have no waves");
    }
    const auto at = line.Option("at");
    if (!at) {
        throw FormatException("A room needs at=COLUMN,ROW, a tile inside it");
    }
    // Splits at the first comma: at=12,5 gives column 12 and row 5, both counted from 0. With
    // "12,5,1" the second part is "5,1", which IntegerOf refuses. Whether the tile can lie in a
    // room is left to FillRooms, since the map may come later in the file.
    const auto comma = at->find(',');
    if (comma == std::string::npos) {
        throw FormatException("'{0}' is no COLUMN,ROW", *at);
    }
    room.Column = IntegerOf(at->substr(0, comma));
    room.Row = IntegerOf(at->substr(comma + 1));
    room.Id = IntegerOf(line.Next("its id"));
    // 0 marks a tile without a room in the layout, and a negative id is refused along with it.
    if (room.Id <= 0) {
        throw FormatException("A room's id is above 0");
    }
    room.Title = line.HasWords() ? line.Next("its title") : "";
    location.Rooms.push_back(std::move(room));
}

// Splits an option's value at its commas, so npcs=a,b gives "a" and "b". A missing option gives an
// empty list.
std::vector<std::string> ListOption(Outline& line, std::string_view key) {
    std::vector<std::string> items;
    const std::string text = line.Option(key).value_or("");
    std::size_t start = 0;
    while (start < text.size()) {
        // When no comma is left, find returns npos, which min brings down to the length of the
        // text. The last item then runs to the end, and `start` goes one past it and ends the
        // loop.
        const std::size_t comma = std::min(text.find(',', start), text.size());
        if (comma == start) {
            throw FormatException("'{0}' has an empty item", text);
        }
        items.push_back(text.substr(start, comma - start));
        start = comma + 1;
    }
    return items;
}

void ReadTier(Outline& line, LocationSource& location) {
    TierSource tier;
    tier.Bonuses = line.Option("bonuses").value_or("");
    tier.Rewards = ListOption(line, "rewards");
    tier.Resources = ListOption(line, "resources");
    tier.Tier = IntegerOf(line.Next("its number"));
    // The tiers keep the order of their lines and need not be sorted, so each new number is
    // compared with all those before it.
    for (const TierSource& other : location.Tiers) {
        if (other.Tier == tier.Tier) {
            throw FormatException("Tier {0} is described twice", tier.Tier);
        }
    }
    location.Tiers.push_back(std::move(tier));
}

// Takes each child line as one row, the top row first. The first row sets the width that the
// others must have, because Check and At index each row by any column of the map. Rows are added
// to those already read, so a second map property continues the first.
void ReadMap(Outline& line, LocationSource& location) {
    line.ReadChildren([&](Outline& row) {
        std::string text = row.Next("a row of tiles");
        if (!location.Map.empty() && text.size() != location.Map.front().size()) {
            throw FormatException("A row of {0} tiles among rows of {1}", text.size(), location.Map.front().size());
        }
        location.Map.push_back(std::move(text));
    });
}

// The first word of the line chooses the property. Where a property holds a single value, such as
// a title, a later line replaces an earlier one; blueprints, allies, tiers, tiles, rooms and parts
// add up instead.
void ReadProperty(Outline& line, LocationSource& location) {
    const std::string key = line.Next("a property");
    if (key == "id") {
        location.Id = IntegerOf(line.Next("a number"));
    } else if (key == "title") {
        location.Title = line.Next("a text");
    } else if (key == "text") {
        location.Text = line.Next("the name of a text");
    } else if (key == "type") {
        location.Type = line.Next("a location type");
    } else if (key == "match") {
        location.Match = line.Next("a match type");
    } else if (key == "camera") {
        location.Camera = line.Next("a camera preset");
    } else if (key == "kind") {
        location.Kind = line.Next("a location kind");
    } else if (key == "logic") {
        location.Logic.push_back(line.Next("a blueprint"));
    } else if (key == "floor") {
        location.Floor = SymbolOf(line.Next("a character"));
    } else if (key == "beyond") {
        location.Beyond = line.Next("a model of the ground beyond");
    } else if (key == "start") {
        location.StartTier = IntegerOption(line, "tier", 0);
        location.StartRank = IntegerOption(line, "rank", 0);
        location.StartsHidden = line.Flag("hidden");
        location.StartsLocked = line.Flag("locked");
    } else if (key == "node") {
        const std::string node = line.Next("'none'");
        if (node != "none") {
            throw FormatException("A location's node is 'none' or left out, not '{0}'", node);
        }
        location.HasNode = false;
    } else if (key == "allies") {
        location.AllyPresets.push_back(line.Next("an ally preset"));
        while (line.HasWords()) {
            location.AllyPresets.push_back(line.Next("an ally preset"));
        }
    } else if (key == "fraction") {
        location.Fraction = line.Next("a fraction");
    } else if (key == "roads") {
        location.Roads = line.Rest();
        if (location.Roads.empty()) {
            throw FormatException("'roads' names the nodes that they lead to");
        }
    } else if (key == "look") {
        location.Icon = line.Option("icon").value_or("");
        location.Illustration = line.Option("illustration").value_or("");
        location.Smith = line.Option("smith").value_or("");
        location.Npcs = ListOption(line, "npcs");
    } else if (key == "tier") {
        ReadTier(line, location);
    } else if (key == "reward") {
        location.FinalContainer = line.Option("container").value_or("");
        location.Loot = line.Option("loot").value_or("");
        location.EnergyConfigGroup = line.Option("energy").value_or("");
    } else if (key == "tile") {
        const TileMeaning meaning = ReadMeaning(line);
        // emplace leaves an entry that is already there untouched and reports it, so a second line
        // for the same character is refused instead of being dropped.
        if (!location.Meanings.emplace(meaning.Symbol, meaning).second) {
            throw FormatException("'{0}' has two meanings", meaning.Symbol);
        }
    } else if (key == "room") {
        ReadRoom(line, location);
    } else if (key == "part") {
        PartSource part{.RequiredRank = static_cast<std::uint16_t>(IntegerOption(line, "rank", 0))};
        // A part without the option differs from one with arenas=0: the latter still belongs to a
        // maze stage, and LocationJson leaves it out of the parts.
        if (const auto arenas = line.Option("arenas")) {
            part.ArenasToOpen = IntegerOf(*arenas);
        }
        part.Id = IntegerOf(line.Next("its id"));
        if (part.ArenasToOpen && (*part.ArenasToOpen < 0 || part.RequiredRank != 0)) {
            throw FormatException("A part of a maze stage opens after arenas=N, 0 or more, and not by rank");
        }
        location.Parts.push_back(part);
    } else if (key == "map") {
        ReadMap(line, location);
    } else {
        throw FormatException("A location has no property '{0}'", key);
    }
}

// Runs once all the properties are read, because a tile line may name a room or a floor that comes
// later in the file.
void Check(const LocationSource& location) {
    if (location.Map.empty()) {
        throw FormatException("The location {0} has no map", location.Name);
    }
    // FloorOf falls back on this character for each tile without on=X, so it has to be a floor
    // before the check of what lies beneath can mean anything.
    const auto floor = location.Meanings.find(location.Floor);
    if (floor == location.Meanings.end() || floor->second.Kind != TileKind::Floor) {
        throw FormatException("The floor '{0}' has no meaning", location.Floor);
    }
    // Catches ids given twice and then serves as the list of known rooms for the meanings below.
    std::set<int> rooms;
    for (const RoomSource& room : location.Rooms) {
        if (!rooms.insert(room.Id).second) {
            throw FormatException("Two rooms have the id {0}", room.Id);
        }
    }
    for (int row = 0; row < location.Height(); ++row) {
        for (int column = 0; column < location.Width(); ++column) {
            const char symbol = location.Map[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)];
            // Once this has passed, At returns its default meaning only for places outside the
            // map.
            if (!location.Meanings.contains(symbol)) {
                throw FormatException("'{0}' at column {1}, row {2} has no meaning", symbol, column, row);
            }
        }
    }
    for (const auto& [symbol, meaning] : location.Meanings) {
        if (meaning.Room != 0 && !rooms.contains(meaning.Room)) {
            throw FormatException("'{0}' belongs to room {1}, which is not there", symbol, meaning.Room);
        }
        // Looks one step down only: with on=X, the meaning of X has to be a floor or a threshold
        // itself, and an X without a meaning is refused too. Floors and thresholds are their own
        // floor and so pass. Void and water need nothing beneath them.
        const TileKind below = location.FloorOf(meaning).Kind;
        if (below != TileKind::Floor && below != TileKind::Threshold && meaning.Kind != TileKind::Void &&
            meaning.Kind != TileKind::Water) {
            throw FormatException("'{0}' stands on '{1}', which is no floor", symbol, location.FloorOf(meaning).Symbol);
        }
    }
}

} // namespace

// Puts the middle of the map at the origin: of 5 columns the middle is 2, so column 0 lies at -2 *
// TileSize and column 4 at 2 * TileSize. Rows are turned round, so the top row has the greatest z.
// The arguments are floats because the middle of a span may fall between two tiles, as at column
// 11.5.
Vector3 LocationSource::PositionOf(float column, float row) const {
    const float middleColumn = static_cast<float>(Width() - 1) / 2;
    const float middleRow = static_cast<float>(Height() - 1) / 2;
    return {(column - middleColumn) * TileSize, 0, (middleRow - row) * TileSize};
}

// Any place may be asked for, also outside the map, which lets callers look at neighbours without
// checking the edge. The result is the object held in Meanings, not a copy, and AddSpans depends
// on that when it compares addresses.
const TileMeaning& LocationSource::At(int column, int row) const {
    static const TileMeaning nothing;
    if (row < 0 || row >= Height() || column < 0 || column >= Width()) {
        return nothing;
    }
    const auto found = Meanings.find(Map[static_cast<std::size_t>(row)][static_cast<std::size_t>(column)]);
    return found == Meanings.end() ? nothing : found->second;
}

// The floor beneath a tile is the meaning of its on=X, or else of the location's own floor
// character. If that character has no meaning, the default one comes back, which lets Check see
// the mistake and report it.
const TileMeaning& LocationSource::FloorOf(const TileMeaning& meaning) const {
    if (meaning.Kind == TileKind::Floor || meaning.Kind == TileKind::Threshold) {
        return meaning; // NOLINT(bugprone-return-const-ref-from-parameter): a meaning of this source, which outlives it
    }
    static const TileMeaning nothing;
    const auto found = Meanings.find(meaning.On != 0 ? meaning.On : Floor);
    return found == Meanings.end() ? nothing : found->second;
}

// Reads all the locations in the text before it counts them, so a mistake inside one is reported
// ahead of a wrong number of them. `source` only names the text in messages.
LocationSource ParseLocation(std::string_view text, std::string_view source) {
    std::vector<LocationSource> locations;
    Outline::Parse(text, source).ReadChildren([&](Outline& line) {
        if (!line.Accept("location")) {
            throw FormatException("A file of locations holds 'location NAME' lines, not '{0}'", line.Peek());
        }
        LocationSource location;
        location.Name = line.Next("a name");
        // Check has to follow this call, when the last property has been read, and comes before
        // the location is kept.
        line.ReadChildren([&](Outline& property) { ReadProperty(property, location); });
        Check(location);
        locations.push_back(std::move(location));
    });
    if (locations.size() != 1) {
        throw FormatException("{0} holds {1} locations, not one", source, locations.size());
    }
    return std::move(locations.front());
}

} // namespace Orvane::LocationBuild
