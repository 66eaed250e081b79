/*
 * Turns a laid-out location into its text files: WriteScene makes the scenery and the navigation
 * boxes, WriteLogic the groups, gates, doors, exits and other points that the game acts on.
 * MakeLocationFiles lays the source out once and hands the same layout to both, to WriteMinimap
 * and to WriteEntries, so that they agree on where things are. Scenery goes through Writer, which
 * appends to one text in the order of the calls, so the tags around it must be written in step.
 * Positions, turns and scales are printed by NumberText and VectorText.
 */
#include <fmt/format.h>

#include "location_build/location_files.h"

namespace Orvane::LocationBuild {
namespace {

// Height of the boxes that block navigation, for water and props as well as walls. The wall models
// are not scaled by it.
constexpr float WallHeight = 3;

constexpr const char* Notice = "<!-- Made by the location build from locations/{0}.location: edit that instead. -->\n";

std::string KitModel(const std::string& model) {
    return "models/kit/" + model;
}

// Collects the elements of a scene, one to a line. The default indent fits elements two levels
// deep, inside a StaticScenery or Object of the Scene; the tags of those levels are appended to
// Text by WriteScene.
struct Writer {
    void Use(const std::string& model, const Vector3& position, float turn = 0, const Vector3& scale = Vector3(1)) {
        Text += fmt::format(R"({0}<Use from="{1}" position="{2}")", Indent, KitModel(model), VectorText(position));
        // Compared as text, so that a turn of minus zero is left out like zero: NumberText prints
        // both alike.
        if (NumberText(turn) != "0") {
            Text += fmt::format(R"( rotation="0 {0} 0")", NumberText(turn));
        }
        if (scale != Vector3(1)) {
            Text += fmt::format(R"( scale="{0}")", VectorText(scale));
        }
        Text += "/>\n";
    }

    void Box(const char* component, const Vector3& center, const Vector3& size) {
        Text += fmt::format(R"({0}<{1} center="{2}" size="{3}"/>)", Indent, component, VectorText(center),
                            VectorText(size));
        Text += "\n";
    }

    std::string Text;
    std::string Indent = "    ";
};

// Every tile but Void gets a ground piece, those under walls and props included.
void WriteGround(const LocationLayout& layout, Writer& writer) {
    const LocationSource& source = *layout.Source;
    for (int row = 0; row < source.Height(); ++row) {
        for (int column = 0; column < source.Width(); ++column) {
            const TileMeaning& meaning = source.At(column, row);
            if (meaning.Kind == TileKind::Void) {
                continue;
            }
            const Vector3 position = source.PositionOf(static_cast<float>(column), static_cast<float>(row));
            // Water is its own surface and shows its own model; any other tile shows the floor it
            // stands on.
            const TileMeaning& ground = meaning.Kind == TileKind::Water ? meaning : source.FloorOf(meaning);
            writer.Use(ground.Model, position);
        }
    }
}

// A straight run of wall is one piece to a tile; where it turns, meets another or ends, a pillar stands, with half a
// wall towards each neighbour.
void WriteWall(const LocationSource& source, int column, int row, Writer& writer) {
    const TileMeaning& meaning = source.At(column, row);
    const Vector3 position = source.PositionOf(static_cast<float>(column), static_cast<float>(row));
    // At gives Void for a place off the map, so the neighbours of a tile on the edge need no range
    // check. North is row - 1, because rows run along -z.
    const bool east = JoinsWalls(source.At(column + 1, row).Kind);
    const bool west = JoinsWalls(source.At(column - 1, row).Kind);
    const bool north = JoinsWalls(source.At(column, row - 1).Kind);
    const bool south = JoinsWalls(source.At(column, row + 1).Kind);
    // The wall model lies along x when it is not turned, so a run from west to east uses it as it
    // is and a run from north to south turns it by 90 degrees.
    if (east && west && !north && !south) {
        writer.Use(meaning.Model, position);
        return;
    }
    if (north && south && !east && !west) {
        writer.Use(meaning.Model, position, 90);
        return;
    }
    writer.Use("pillar", position);
    // A quarter of a tile, 0.5 m: a wall piece halved to 1 m and moved by this much reaches from
    // the pillar in the middle to the tile's edge. A corner with neighbours to the east and south
    // gets pieces at x + 0.5 and z - 0.5; a wall with no neighbours is left as a bare pillar.
    const float half = TileSize / 4;
    const Vector3 halfScale(0.5f, 1, 1);
    if (east) {
        writer.Use(meaning.Model, position + Vector3(half, 0, 0), 0, halfScale);
    }
    if (west) {
        writer.Use(meaning.Model, position - Vector3(half, 0, 0), 0, halfScale);
    }
    if (north) {
        writer.Use(meaning.Model, position + Vector3(0, 0, half), 90, halfScale);
    }
    if (south) {
        writer.Use(meaning.Model, position - Vector3(0, 0, half), 90, halfScale);
    }
}

void WriteWalls(const LocationLayout& layout, Writer& writer) {
    const LocationSource& source = *layout.Source;
    for (int row = 0; row < source.Height(); ++row) {
        for (int column = 0; column < source.Width(); ++column) {
            if (source.At(column, row).Kind == TileKind::Wall) {
                WriteWall(source, column, row, writer);
            }
        }
    }
}

// Exits stand in the scene; gates belong to their rooms in the logic, and doors to their parts, which the client
// dresses with the door's look and obstacle.
void WriteProps(const LocationLayout& layout, Writer& writer) {
    // Only plain props are drawn here. Scenario objects, stations and altars get their blueprints
    // from WriteLogic, so drawing them here as well would show them twice.
    for (const Placement& thing : layout.Things) {
        const TileKind kind = thing.Meaning->Kind;
        if (kind == TileKind::Block || kind == TileKind::Prop) {
            writer.Use(thing.Meaning->Model, thing.Position, thing.Turn, Vector3(thing.Meaning->Scale));
        }
    }
    for (const Placement& span : layout.Spans) {
        // The arch fits a span of two tiles, so three tiles stretch it to 1.5. The cast comes
        // before the division, which would otherwise drop the half.
        const float scale = static_cast<float>(span.Length) / 2;
        if (span.Meaning->Kind == TileKind::Exit) {
            writer.Use("exit_arch", span.Position, span.Turn, {scale, 1, 1});
        }
    }
}

Vector3 RunCenter(const LocationSource& source, const TileRun& run, float height) {
    // The middle lies between the first and the last tile: a run of 4 from column 3 covers 3 to 6,
    // and its centre is at column 4.5. PositionOf takes fractions for this.
    const float last = static_cast<float>(run.Length - 1);
    Vector3 center = source.PositionOf(static_cast<float>(run.Column) + last / 2, static_cast<float>(run.Row));
    center.y = height;
    return center;
}

// Runs lie along a row, so the length goes to x and the depth is one tile.
Vector3 RunSize(const TileRun& run, float height) {
    return {static_cast<float>(run.Length) * TileSize, height, TileSize};
}

void WriteNavigation(const LocationLayout& layout, Writer& writer) {
    const LocationSource& source = *layout.Source;
    // Floor lies under walls and water too, and the boxes below block them. Each floor box is 1 m
    // thick and centred at -0.5, which puts its top at height 0, where the walls' boxes begin.
    for (const TileRun& run : layout.Runs([](const TileMeaning& tile) { return tile.Kind != TileKind::Void; })) {
        writer.Box("NavigationFloor", RunCenter(source, run, -0.5f), RunSize(run, 1));
    }
    // Gates and doors are left out because they can open. A gate brings its own NavigationObstacle
    // in the logic, and a box here would keep the way shut for good.
    const auto isInTheWay = [](const TileMeaning& tile) {
        return tile.Kind == TileKind::Wall || tile.Kind == TileKind::Water;
    };
    for (const TileRun& run : layout.Runs(isInTheWay)) {
        writer.Box("NavigationWall", RunCenter(source, run, WallHeight / 2), RunSize(run, WallHeight));
    }
    for (const Placement& thing : layout.Things) {
        if (thing.Meaning->Kind == TileKind::Block || thing.Meaning->Kind == TileKind::Scenario ||
            thing.Meaning->Kind == TileKind::Station) {
            // The box takes the tile's Size and neither its Turn nor its Scale, so a block that is
            // turned or enlarged needs a Size that still covers it.
            const float size = thing.Meaning->Size;
            writer.Box("NavigationWall", thing.Position + Vector3(0, WallHeight / 2, 0), {size, WallHeight, size});
        }
    }
}

// The doors of a part of a maze stage stand in the logic by themselves, each the client's door in its group, opened
// by the stage's count of cleared arenas instead of the location's rank.
std::string MazeDoors(const LocationLayout& layout, const PartSource& part) {
    // The part must have ArenasToOpen, which is read below without a check; WriteLogic calls this
    // only for such parts. A part without doors gives an empty text.
    std::string text;
    for (const Placement& span : layout.Spans) {
        if (span.Meaning->Kind == TileKind::Door && span.Meaning->Part == part.Id) {
            text += fmt::format(R"(  <Use from="battle/maze/part_door" name="Part{0}" id="{0}" )"
                                R"(position="{1}" rotation="0 {2} 0" scale="{3} 1 1")"
                                "\n      MazePartDoorController.completedArenasCountToUnlock=\"{4}\"/>\n",
                                part.Id, VectorText(span.Position), NumberText(span.Turn),
                                NumberText(static_cast<float>(span.Length) / 2), *part.ArenasToOpen);
        }
    }
    return text;
}

} // namespace

MadeFile WriteScene(const LocationLayout& layout) {
    const LocationSource& source = *layout.Source;
    Writer writer;
    // The same string that the Writer appends to, so the tags added here and the elements from the
    // functions below land in the order of the calls.
    std::string& text = writer.Text;
    text += fmt::format(Notice, source.Name);
    text += fmt::format(R"(<Scene name="{0}">)", source.Name);
    text += "\n";
    text += R"(  <SceneLighting sunAngles="55 -35 0" fogColor="#14121c80" fogStart="40" fogEnd="90"/>)";
    text += "\n  <StaticScenery name=\"Ground\">\n";
    WriteGround(layout, writer);
    text += "  </StaticScenery>\n  <StaticScenery name=\"Walls\">\n";
    WriteWalls(layout, writer);
    text += "  </StaticScenery>\n  <StaticScenery name=\"Props\">\n";
    WriteProps(layout, writer);
    text += "  </StaticScenery>\n";
    // Drawn by itself, in one call: merged with the squares of the scenery it would keep the square of its middle in
    // sight everywhere. It is neither floor nor wall, so nothing walks on it or is stopped by it.
    if (!source.Beyond.empty()) {
        text += "  <Object name=\"Beyond\">\n";
        // The origin is the middle of the location, so the model reaches equally far past opposite
        // edges if it is centred itself.
        writer.Use(source.Beyond, Vector3(0));
        text += "  </Object>\n";
    }
    text += "  <Object name=\"Navigation\">\n";
    WriteNavigation(layout, writer);
    text += "  </Object>\n</Scene>\n";
    return {Path("assets/locations") / (source.Name + ".scene"), std::move(text)};
}

// Writes rooms with their gates first, then parts with their doors, then the spans and things that
// belong to no group, and last the extra blueprints. Kinds that no branch picks out, such as units
// and traps, leave nothing here.
MadeFile WriteLogic(const LocationLayout& layout) {
    const LocationSource& source = *layout.Source;
    std::string text = fmt::format(Notice, source.Name);
    text += "<LocationGroup name=\"Logic\" with=\"RoomHighlightController\"\n"
            "    RoomHighlightController.highlightMaterial=\"battle/objects/gate_highlight\">\n";
    for (const RoomSource& room : source.Rooms) {
        // A room without a title is named by its id, as Room3 for id 3.
        const std::string name = room.Title.empty() ? fmt::format("Room{0}", room.Id) : room.Title;
        text += fmt::format(R"(  <RoomGroup name="{0}" id="{1}">)", name, room.Id);
        text += "\n";
        for (const Placement& span : layout.Spans) {
            if (span.Meaning->Kind != TileKind::Gate || span.Room != room.Id) {
                continue;
            }
            const float length = static_cast<float>(span.Length) * TileSize;
            // The obstacle's size is in metres, so the gate itself stays unscaled and only the
            // model inside it is stretched. The renderer path Gate/Bars relies on that child being
            // named Gate.
            text += fmt::format(R"(    <RoomGate with="NavigationObstacle RoomHighlight RoomLockVisual )"
                                R"(RoomPropertyBlockUnlockAnimation" NavigationObstacle.size="{0} 4 1" )"
                                R"(RoomLockVisual.animation="." RoomPropertyBlockUnlockAnimation.renderer="Gate/Bars" )"
                                R"(position="{1}" rotation="0 {2} 0">)",
                                NumberText(length), VectorText(span.Position), NumberText(span.Turn));
            // The model fits 4 m: a gate of three tiles is 6 m long and gets a scale of 1.5, the
            // same rule as half the tile count used for arches and doors.
            text += fmt::format("\n      <Use from=\"{0}\" name=\"Gate\" scale=\"{1} 1 1\"/>\n    </RoomGate>\n",
                                KitModel("gate"), NumberText(length / 4));
        }
        text += "  </RoomGroup>\n";
    }
    for (const PartSource& part : source.Parts) {
        // Tests whether a count is given, not its value, so a count of 0 also makes maze doors.
        // Such a part gets no LocationPartGroup, and its RequiredRank is not written.
        if (part.ArenasToOpen) {
            text += MazeDoors(layout, part);
            continue;
        }
        text += fmt::format(R"(  <LocationPartGroup name="Part{0}" id="{0}" requiredLocationRank="{1}">)", part.Id,
                            part.RequiredRank);
        text += "\n";
        for (const Placement& span : layout.Spans) {
            if (span.Meaning->Kind == TileKind::Door && span.Meaning->Part == part.Id) {
                // The door spans its run: the client's door stands below the point, turned and stretched with it.
                text += fmt::format("    <LocationPartDoorSpawnRequest><Object as=\"triggerPoint\" position=\"{0}\" "
                                    "rotation=\"0 {1} 0\" scale=\"{2} 1 1\"/></LocationPartDoorSpawnRequest>\n",
                                    VectorText(span.Position), NumberText(span.Turn),
                                    NumberText(static_cast<float>(span.Length) / 2));
            }
        }
        text += "  </LocationPartGroup>\n";
    }
    for (const Placement& span : layout.Spans) {
        const float length = static_cast<float>(span.Length) * TileSize;
        // The collider is sized before the turn is applied, so its length is always x: an exit of
        // three tiles gets 6 4 2 whichever way it faces.
        if (span.Meaning->Kind == TileKind::Exit) {
            text +=
                fmt::format(R"(  <LocationExitZone BoxCollider.size="{0} 4 {1}" position="{2}" rotation="0 {3} 0"/>)",
                            NumberText(length), NumberText(TileSize), VectorText(span.Position), NumberText(span.Turn));
            text += "\n";
        } else if (span.Meaning->Kind == TileKind::Transition) {
            // Only the point and its number are written; the length of the span and the location
            // it leads to do not appear in this element.
            text +=
                fmt::format(R"(  <LocationTransitionSpawner spawnPointId="{0}" position="{1}" rotation="0 {2} 0"/>)",
                            span.Meaning->SpawnPoint, VectorText(span.Position), NumberText(span.Turn));
            text += "\n";
        }
    }
    // Position and Turn come from the placement, while names and ids come from the meaning of its
    // character, so two tiles with the same character share an id. An errand has no rotation, as
    // its element carries only a place.
    for (const Placement& thing : layout.Things) {
        if (thing.Meaning->Kind == TileKind::Errand) {
            text += fmt::format(R"(  <AIInteractablePointProvider targetType="{0}" position="{1}"/>)",
                                thing.Meaning->Name, VectorText(thing.Position));
            text += "\n";
        } else if (thing.Meaning->Kind == TileKind::Scenario) {
            text +=
                fmt::format(R"(  <Use from="battle/scenario/{0}" id="{1}" position="{2}" rotation="0 {3} 0"/>)",
                            thing.Meaning->Name, thing.Meaning->Id, VectorText(thing.Position), NumberText(thing.Turn));
            text += "\n";
        } else if (thing.Meaning->Kind == TileKind::Station) {
            text +=
                fmt::format(R"(  <Use from="battle/stations/{0}" id="{1}" position="{2}" rotation="0 {3} 0"/>)",
                            thing.Meaning->Name, thing.Meaning->Id, VectorText(thing.Position), NumberText(thing.Turn));
            text += "\n";
        } else if (thing.Meaning->Kind == TileKind::Altar) {
            text += fmt::format(R"(  <Use from="battle/maze/altar" id="{0}" position="{1}" rotation="0 {2} 0"/>)",
                                thing.Meaning->Id, VectorText(thing.Position), NumberText(thing.Turn));
            text += "\n";
        } else if (thing.Meaning->Kind == TileKind::Npc) {
            text += fmt::format(R"(  <NpcSpawner npcId="{0}" position="{1}" rotation="0 {2} 0"/>)", thing.Meaning->Name,
                                VectorText(thing.Position), NumberText(thing.Turn));
            text += "\n";
        }
    }
    for (const std::string& blueprint : source.Logic) {
        text += fmt::format("  <Use from=\"{0}\"/>\n", blueprint);
    }
    text += "</LocationGroup>\n";
    return {Path("assets/locations") / (source.Name + "_logic.blueprint"), std::move(text)};
}

// Minus zero equals zero in the comparison and is replaced by plain zero, so a coordinate never
// comes out as -0. Other values are printed as they are. A change of format here alters the made
// files, and --check then reports them until they are made again.
std::string NumberText(float value) {
    return fmt::format("{}", value + 0.0f == 0 ? 0.0f : value);
}

std::string VectorText(const Vector3& value) {
    return fmt::format("{0} {1} {2}", NumberText(value.x), NumberText(value.y), NumberText(value.z));
}

// The layout points back to the source, which must stay alive and unchanged until the last writer
// has returned. What comes back holds its own text.
std::vector<MadeFile> MakeLocationFiles(const LocationSource& source) {
    const LocationLayout layout = LayOut(source);
    std::vector<MadeFile> files{WriteScene(layout), WriteLogic(layout), WriteMinimap(layout)};
    // The list that WriteEntries returns lives until the loop ends, so its files can be moved out
    // instead of copied.
    for (MadeFile& entry : WriteEntries(layout)) {
        files.push_back(std::move(entry));
    }
    return files;
}

} // namespace Orvane::LocationBuild
