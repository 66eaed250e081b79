/*
 * Turns a laid-out location into JSON text: one entry for the location itself and, if its source
 * has a node, a second one for its place on the global map. WriteEntries is the way in; it calls
 * LocationJson, VisualJson and NodeJson, and LocationJson calls RoomJson for each room. The text
 * is put together piece by piece with fmt, so the commas, indents and closing braces of one piece
 * have to fit the pieces before and after it. The layout and its source are only read, and a map
 * that lacks something its entry needs, such as a place for players, throws FormatException.
 */
#include <algorithm>

#include <fmt/format.h>

#include "location_build/location_files.h"
#include "platform/base/exception.h"

// The location's configuration, as a sheet of content/configuration (docs/configuration.md). Configs of other sections
// are named, never written here.
namespace Orvane::LocationBuild {
namespace {

// Makes a JSON string by setting a backslash before each quote and backslash, then closing it in
// quotes. The result goes into the JSON as it is, so a format string must not add quotes of its
// own around it.
std::string Quoted(std::string_view text) {
    std::string quoted = "\"";
    for (const char letter : text) {
        if (letter == '"' || letter == '\\') {
            quoted += '\\';
        }
        quoted += letter;
    }
    return quoted + "\"";
}

// In the format string a doubled brace is fmt's way to write one literal brace. The values 1, 0
// and -2.5 give {"x": 1, "y": 0, "z": -2.5}.
std::string VectorJson(const Vector3& value) {
    return fmt::format(R"({{"x": {0}, "y": {1}, "z": {2}}})", NumberText(value.x), NumberText(value.y),
                       NumberText(value.z));
}

std::string Join(const std::vector<std::string>& items, std::string_view separator) {
    std::string joined;
    for (const std::string& item : items) {
        // The separator goes in only once something has been joined, so nothing stands before the
        // first item or after the last, where JSON allows no comma.
        joined += (joined.empty() ? "" : std::string(separator)) + item;
    }
    return joined;
}

// Puts each item on its own line, two spaces deeper than `indent`, and the closing bracket at
// `indent` itself. Callers pass the indent of the line on which the list opens: with 8 spaces,
// items start at 10 and the bracket at 8. Only an item's first line is indented here, so an item
// of several lines, such as a room, brings the indents of its other lines itself.
std::string List(const std::vector<std::string>& items, std::string_view indent) {
    if (items.empty()) {
        return "[]";
    }
    const std::string separator = fmt::format(",\n{0}  ", indent);
    return fmt::format("[\n{0}  {1}\n{0}]", indent, Join(items, separator));
}

// A spawner's InstanceId is its place in the location, so that it stays as the map grows elsewhere.
int InstanceOf(const LocationSource& source, const Placement& thing) {
    // Counts tiles row by row from 1: on a map 20 wide, column 3 of row 2 gives 2 * 20 + 3 + 1 =
    // 44. A tile holds one thing at most, so no two things share a number, and rows added at the
    // bottom change none of them.
    return thing.Row * source.Width() + thing.Column + 1;
}

// Goes through all the things of the layout, keeps those of this room and sorts them by kind into
// the lists that become its fields. Kinds without a case here are passed over; LocationJson writes
// the places for players. The things stay in the layout's order, so the same map gives the same
// text.
std::string RoomJson(const LocationLayout& layout, const RoomSource& room) {
    const LocationSource& source = *layout.Source;
    std::vector<std::string> spawners;
    std::vector<std::string> traps;
    std::vector<std::string> mines;
    std::vector<std::string> emitters;
    std::string terminal;
    // Holds the highest wave of the arena's units plus one: units of waves 0, 1 and 2 make it 3.
    // It stays 0 only if the arena has no unit, which the check after the loop relies on.
    int variants = 0;
    for (const Placement& thing : layout.Things) {
        // A terminal's Room is the room that it opens, not the one in which it stands, so it is
        // written with the room it opens.
        if (thing.Room != room.Id) {
            continue;
        }
        const TileMeaning& meaning = *thing.Meaning;
        // These two fields have no braces of their own, so that each kind below can set them among
        // its own fields.
        const std::string place =
            fmt::format(R"("Position": {0}, "EulerY": {1})", VectorJson(thing.Position), NumberText(thing.Turn));
        switch (meaning.Kind) {
        case TileKind::Unit: {
            // A pack's number is both the id by which its members call each other and the one that the location's
            // progress keeps it fallen by.
            std::string spawner = fmt::format(
                R"({{"InstanceId": {0}, "UnitId": {1}, {2}, "IncludeInLocationProgress": {3}{4}{5}}})",
                InstanceOf(source, thing), Quoted(meaning.Name), place, meaning.IsInProgress ? "true" : "false",
                meaning.Roaming.empty() ? "" : fmt::format(R"(, "RoamingConfigId": {0})", Quoted(meaning.Roaming)),
                meaning.Pack == 0 ? ""
                                  : fmt::format(R"(, "UnitPackId": {0}, "UnitPackPersistentId": {0})", meaning.Pack));
            // An arena's spawner is wrapped together with its wave, because such a room lists its
            // units under "Arena" and not in the plain list.
            if (room.IsArena) {
                variants = std::max(variants, meaning.Wave + 1);
                spawner = fmt::format(R"({{"WaveIndex": {0}, "Spawner": {1}}})", meaning.Wave, spawner);
            } else if (meaning.Wave != 0) {
                // A plain spawner has no field for a wave, so the number would be lost without
                // notice. The check waits until here because the tile line that gives the wave
                // does not know in which rooms its character will stand.
                throw FormatException("'{0}' belongs to wave {1}, and room {2} is no arena", meaning.Symbol,
                                      meaning.Wave, room.Id);
            }
            spawners.push_back(std::move(spawner));
            break;
        }
        case TileKind::Trap:
            traps.push_back(fmt::format(R"({{"TrapId": {0}, {1}}})", Quoted(meaning.Name), place));
            break;
        case TileKind::Emitter:
            emitters.push_back(fmt::format(R"({{"EffectEmitterId": {0}, {1}}})", Quoted(meaning.Name), place));
            break;
        case TileKind::Mine:
            mines.push_back(
                fmt::format(R"({{"InstanceId": {0}, "MineId": {1}, {2}, "Cooldown": {3}, "IsPrivateLoot": {4}}})",
                            InstanceOf(source, thing), Quoted(meaning.Name), place, NumberText(meaning.Cooldown),
                            meaning.IsPrivate ? "true" : "false"));
            break;
        case TileKind::Terminal:
            // A room has a single "Terminal" field, and a second terminal would replace the first.
            if (!terminal.empty()) {
                throw FormatException("Room {0} has two terminals", room.Id);
            }
            terminal = fmt::format(R"({{"TerminalId": {0}, {1}}})", Quoted(meaning.Name), place);
            break;
        default:
            break;
        }
    }
    // An arena that is locked is opened by the arena before it.
    if (room.IsLocked && !room.IsArena && terminal.empty()) {
        throw FormatException("Room {0} is locked and has no terminal to open it", room.Id);
    }
    // The waves are drawn from the variants, so an arena without any would have nothing to send.
    if (room.IsArena && variants == 0) {
        throw FormatException("The arena {0} has no units for its waves", room.Id);
    }
    // The object stays open until the return at the end, and the comma at the end of this piece
    // needs one of the two branches below to follow it.
    std::string json = fmt::format("{{\"Id\": {0}, \"IsLocked\": {1},", room.Id, room.IsLocked ? "true" : "false");
    // The room's id serves as the arena's id too. The number of waves comes from waves=N and the
    // number of variants from the units, and the two may differ: waves=5 with units of waves 0 to
    // 2 gives 5 waves and 3 variants.
    if (room.IsArena) {
        // Any variant may come in any wave, and none twice while others are left.
        json += fmt::format("\n        \"IsArena\": true, \"Spawners\": [],\n        \"Arena\": {{\"ArenaId\": {0}, "
                            "\"WavesCount\": {1}, \"WavesVariantsCount\": {2}, \"FirstWaveSpawnInstant\": true,\n"
                            "          \"Spawners\": {3}}},",
                            room.Id, room.Waves, variants, List(spawners, "          "));
    } else {
        json += fmt::format("\n        \"Spawners\": {0},", List(spawners, "        "));
    }
    // Traps and mines are written even when empty, as []. The terminal and the emitters are left
    // out when there are none, so each of them brings the comma before it and "Mines" ends without
    // one.
    json += fmt::format("\n        \"Traps\": {0},\n        \"Mines\": {1}", List(traps, "        "),
                        List(mines, "        "));
    if (!terminal.empty()) {
        json += fmt::format(",\n        \"Terminal\": {0}", terminal);
    }
    if (!emitters.empty()) {
        json += fmt::format(",\n        \"EffectEmitters\": {0}", List(emitters, "        "));
    }
    return json + "}";
}

std::vector<std::string> QuotedAll(const std::vector<std::string>& names) {
    std::vector<std::string> quoted;
    quoted.reserve(names.size());
    for (const std::string& name : names) {
        quoted.push_back(Quoted(name));
    }
    return quoted;
}

// Returns the type with its quotes already in place. The order of the two tests does not matter
// for parsed sources, since ReadMeaning refuses a transition that has both flags.
std::string_view TransitionType(const TileMeaning& transition) {
    if (transition.IsMaze) {
        return R"("Maze")";
    }
    return transition.IsStage ? R"("Stage")" : R"("DirectSolo")";
}

// Writes the "Location" object. Places for players belong to the whole location, so they are taken
// from all the things whatever their room, and a location without one is refused before its rooms
// are written.
std::string LocationJson(const LocationLayout& layout) {
    const LocationSource& source = *layout.Source;
    std::vector<std::string> players;
    for (const Placement& thing : layout.Things) {
        if (thing.Meaning->Kind == TileKind::Player) {
            // A spawn zone's y is its depth along z; its z is not read. It is as wide as it is deep.
            const float size = thing.Meaning->Size;
            players.push_back(fmt::format(R"({{"Position": {0}, "EulerY": {1}, "Size": {2}}})",
                                          VectorJson(thing.Position), NumberText(thing.Turn),
                                          VectorJson({size, size, 0})));
        }
    }
    if (players.empty()) {
        throw FormatException("The location {0} has no place for players", source.Name);
    }
    std::vector<std::string> rooms;
    rooms.reserve(source.Rooms.size());
    // Each room of the source gets an entry, in the source's order, even if nothing stands in it.
    for (const RoomSource& room : source.Rooms) {
        rooms.push_back(RoomJson(layout, room));
    }
    std::vector<std::string> parts;
    parts.reserve(source.Parts.size());
    for (const PartSource& part : source.Parts) {
        if (part.ArenasToOpen) {
            continue; // the client opens the doors of a maze stage by itself
        }
        parts.push_back(fmt::format(R"({{"Id": {0}, "RequiredRank": {1}}})", part.Id, part.RequiredRank));
    }
    std::vector<std::string> transitions;
    // A transition is a span, so one that is three tiles wide still gives one entry.
    for (const Placement& span : layout.Spans) {
        if (span.Meaning->Kind == TileKind::Transition) {
            // A maze transition has no name, as ReadMeaning does not ask for one, and gets a bare
            // 0 in place of a quoted name.
            transitions.push_back(fmt::format(R"({{"SpawnPointId": {0}, "VisualReference": "models/kit/exit_arch", )"
                                              R"("TransitionType": {1}, "NextLocationId": {2}}})",
                                              span.Meaning->SpawnPoint, TransitionType(*span.Meaning),
                                              span.Meaning->IsMaze ? "0" : Quoted(span.Meaning->Name)));
        }
    }
    // The name is passed twice: quoted for "Name", and bare for the two references, whose quotes
    // stand in the format string.
    std::string json =
        fmt::format("{{\n      \"Name\": {0},\n      \"SceneReference\": \"locations/{1}\",\n      \"LogicReference\": "
                    "\"locations/{1}_logic\",\n      \"MatchType\": {2},\n      \"CameraPresetType\": {3},\n      "
                    "\"LocationType\": {4},\n",
                    Quoted(source.Name), source.Name, Quoted(source.Match), Quoted(source.Camera), Quoted(source.Type));
    if (!source.Kind.empty()) {
        json += fmt::format("      \"LocationKind\": {0},\n", Quoted(source.Kind));
    }
    json +=
        fmt::format("      \"PlayerSpawners\": {0},\n      \"Rooms\": {1},\n      \"LocationParts\": {2},\n      "
                    "\"Transitions\": {3}",
                    List(players, "      "), List(rooms, "      "), List(parts, "      "), List(transitions, "      "));
    if (!source.AllyPresets.empty()) {
        json += fmt::format(",\n      \"TierToAllyPresetId\": [{0}]", Join(QuotedAll(source.AllyPresets), ", "));
    }
    // Either the container or the loot is enough to write the object, and the one that is missing
    // becomes a bare 0.
    if (!source.FinalContainer.empty() || !source.Loot.empty()) {
        json +=
            fmt::format(",\n      \"FinalRewardConfig\": {{\"FinalContainerId\": {0}, \"GeneratorGroupId\": {1}{2}}}",
                        source.FinalContainer.empty() ? "0" : Quoted(source.FinalContainer),
                        source.Loot.empty() ? "0" : Quoted(source.Loot),
                        source.EnergyConfigGroup.empty()
                            ? ""
                            : fmt::format(", \"EnergyConfigGroupId\": {0}", Quoted(source.EnergyConfigGroup)));
    }
    return json + "\n    }";
}

// The bonuses are left out when the source names none, while the two lists are written even when
// empty.
std::string TierJson(const TierSource& tier) {
    std::string json = fmt::format("{{\"Tier\": {0}", tier.Tier);
    if (!tier.Bonuses.empty()) {
        json += fmt::format(", \"BonusesPreviewPresetId\": {0}", Quoted(tier.Bonuses));
    }
    return json + fmt::format(", \"PreviewFinalRewards\": [{0}], \"PreviewResources\": [{1}]}}",
                              Join(QuotedAll(tier.Rewards), ", "), Join(QuotedAll(tier.Resources), ", "));
}

// The panel of the global map shows the location by its minimap unless it names a picture of its own.
std::string VisualJson(const LocationSource& source) {
    // With a text, the name and the description are both looked up by it: "cave" gives "cave" and
    // "cave.description". Without one, the title, or else the location's name, is written out as
    // the English text. Both forms leave the object open for the fields below.
    std::string json = source.Text.empty() ? fmt::format("{{\"NameId\": {{\"En\": {0}}}",
                                                         Quoted(source.Title.empty() ? source.Name : source.Title))
                                           : fmt::format("{{\"NameId\": {0}, \"DescriptionId\": {1}",
                                                         Quoted(source.Text), Quoted(source.Text + ".description"));
    if (!source.Icon.empty()) {
        json += fmt::format(", \"TabIcon\": {0}", Quoted(source.Icon));
    }
    // The default has to stay the same reference that WriteEntries gives as "Minimap".
    const std::string illustration =
        Quoted(source.Illustration.empty() ? "locations/" + source.Name + "_minimap" : source.Illustration);
    json +=
        fmt::format(",\n                            \"Illustration\": {0}, \"SmallIllustration\": {0}", illustration);
    if (!source.Npcs.empty()) {
        json += fmt::format(", \"PreviewNPCs\": [{0}]", Join(QuotedAll(source.Npcs), ", "));
    }
    if (!source.Smith.empty()) {
        json += fmt::format(", \"BlacksmithNpcId\": {0}", Quoted(source.Smith));
    }
    if (!source.Tiers.empty()) {
        std::vector<std::string> tiers;
        tiers.reserve(source.Tiers.size());
        for (const TierSource& tier : source.Tiers) {
            tiers.push_back(TierJson(tier));
        }
        json += fmt::format(",\n                            \"TierToDescriptions\": {0}",
                            List(tiers, "                            "));
    }
    return json + "}";
}

// The node names the location by its number, which the name alone does not give.
std::string NodeJson(const LocationSource& source) {
    // Bare digits if the source gives an id, otherwise the name in quotes.
    const std::string target = source.Id ? std::to_string(*source.Id) : Quoted(source.Name);
    std::string json = "{";
    // This piece ends in a comma because "LocationByRank" follows it in every case.
    if (!source.Fraction.empty()) {
        json += fmt::format("\"Fraction\": {0}, ", Quoted(source.Fraction));
    }
    // The hidden flag is turned round, so that a hidden node has "IsEnabled" false, while the
    // locked flag goes into "IsLocked" as it is.
    json += fmt::format("\"LocationByRank\": {{\"DefaultValue\": {0}}}, \"StartTier\": {1}, \"StartRank\": {2},\n"
                        "                      \"Transitions\": [{3}], \"IsEnabled\": {4}, \"IsLocked\": {5}}}",
                        target, source.StartTier, source.StartRank, Join(QuotedAll(source.Roads), ", "),
                        source.StartsHidden ? "false" : "true", source.StartsLocked ? "true" : "false");
    return json;
}

// Brings its own line break and comma, so that a location without an id leaves no empty line
// behind the opening brace.
std::string IdLine(const LocationSource& source) {
    return source.Id ? fmt::format("\n    \"id\": {0},", *source.Id) : "";
}

} // namespace

// The layout only points to its source and to the meanings in it, so the source must still be
// alive here. The entry comes first in the result, and the node's file follows if the source has a
// node.
std::vector<MadeFile> WriteEntries(const LocationLayout& layout) {
    const LocationSource& source = *layout.Source;
    // The whole extent from edge to edge: 30 columns and 20 rows give 30 * TileSize along x and 20
    // * TileSize along z. PositionOf puts the middle of the map at x = 0 and z = 0, so half of it
    // lies on each side.
    const Vector3 size(static_cast<float>(source.Width()) * TileSize, 4,
                       static_cast<float>(source.Height()) * TileSize);
    std::string location = fmt::format("{{\n  {0}: {{{1}\n    \"Location\": {2},\n", Quoted(source.Name),
                                       IdLine(source), LocationJson(layout));
    location += fmt::format("    \"LocationVisualEntry\": {0},\n", VisualJson(source));
    location += fmt::format("    \"LocationMinimapEntry\": {{\"Minimap\": \"locations/{0}_minimap\", "
                            "\"LocationCenter\": {1}, \"LocationSize\": {2}}}\n  }}\n}}\n",
                            source.Name, VectorJson({}), VectorJson(size));

    const std::string node =
        fmt::format("{{\n  {0}: {{\n    \"GlobalMapNode\": {1}\n  }}\n}}\n", Quoted(source.Name), NodeJson(source));
    std::vector<MadeFile> files{{Path("configuration/locations") / (source.Name + ".json"), std::move(location)}};
    if (source.HasNode) {
        files.push_back({Path("configuration/globalmap") / (source.Name + ".json"), node});
    }
    return files;
}

} // namespace Orvane::LocationBuild
