/*
 * Checks the tool that turns the text of a location into its files: a test writes a small text,
 * passes it through ParseLocation and MakeLocationFiles and looks for pieces of the JSON,
 * blueprint, scene and SVG text that come out. Yard puts the shared Legend before the lines of a
 * test and the map after them, and MadeText picks one made file by the end of its path. Refusals
 * are checked by a part of the message of the thrown Exception; where ParseLocation is called
 * alone, the text has to be refused before any file is made.
 */
#include <algorithm>
#include <string>

#include <fmt/format.h>
#include <gmock/gmock.h>

#include "location_build/location_files.h"
#include "platform/base/exception.h"

namespace Orvane::LocationBuild {
namespace {

using testing::HasSubstr;

// The tests rely on how this text begins: KeepsTheNumberOfALocationThatCodeKnows replaces its
// first 14 characters, which are the first line with its line break, and others insert lines
// before the first "  floor". A mark can have one meaning only, so a test that needs another kind
// of tile takes a mark that is not listed here.
constexpr const char* Legend = R"(location yard
  floor .
  tile . floor floor_stone
  tile _ threshold floor_cracked
  tile # wall wall
  tile - void
  tile @ player
  tile s unit skeleton progress
  tile E exit
)";

// The lines in rooms bring their own line breaks and an indent of two spaces, as nothing is put
// between them and the map heading. Rows of the map are indented by four, and a line indented by
// two can still follow them, like the "node none" that one test appends to Plain.
std::string Yard(std::string_view rooms, std::string_view map) {
    return std::string(Legend) + std::string(rooms) + "  map\n" + std::string(map);
}

// A hall with the player and the lever, and a locked store with a skeleton and the way out.
constexpr const char* PlainMap = "    #EE#\n"
                                 "    #.s#\n"
                                 "    #==#\n"
                                 "    #L.#\n"
                                 "    #@.#\n"
                                 "    ####\n";
// Rooms begin at a column and a row, both counted from zero at the top left: 1,3 is the lever and
// 1,1 the floor beside the skeleton. The gate in row 2 parts the two rooms, and both it and the
// lever name room 2, the locked one.
const std::string Plain = Yard("  tile L terminal lever room=2\n  tile = gate room=2\n"
                               "  room 1 Hall at=1,3\n  room 2 Store locked at=1,1\n",
                               PlainMap);

// Takes the first file whose path is the name or ends in a slash and the name; the slash keeps a
// longer file name with the same ending from matching. Two made files are called yard.json, and
// the bare name finds the location's entry, not its node, so tests of the node ask for
// globalmap/yard.json.
std::string MadeText(const std::vector<MadeFile>& files, std::string_view name) {
    for (const MadeFile& file : files) {
        const std::string path = file.Name.generic_string();
        if (path == name || path.ends_with("/" + std::string(name))) {
            return file.Text;
        }
    }
    // This fails the test without stopping it, and the caller goes on with an empty text.
    ADD_FAILURE() << "Nothing makes " << name;
    return {};
}

// Raw strings that run over several lines hold the line breaks and the indent of the output, so
// reindenting them here changes what is looked for.
TEST(LocationBuild, PutsEachThingInItsRoomAndEachSpanWhereItsRunIs) {
    const std::vector<MadeFile> files = MakeLocationFiles(ParseLocation(Plain, "yard"));
    const std::string entry = MadeText(files, "yard.json");
    // The skeleton stands in the locked store, which the lever in the hall opens.
    EXPECT_THAT(entry, HasSubstr(R"({"Id": 1, "IsLocked": false,
        "Spawners": [],)"));
    // A tile is 2 units wide and the map is centred on the origin, with z growing towards the top
    // row. With 4 columns and 6 rows, x is 2 * column - 3 and z is 5 - 2 * row, so the skeleton at
    // column 2, row 1 stands at 1, 3.
    EXPECT_THAT(entry, HasSubstr(R"("UnitId": "skeleton", "Position": {"x": 1, "y": 0, "z": 3})"));
    EXPECT_THAT(entry, HasSubstr(R"("Terminal": {"TerminalId": "lever", "Position": {"x": -1, "y": 0, "z": -1})"));
    // The player's mark at column 1, row 4 gives x = 2 - 3 = -1 and z = 5 - 8 = -3.
    EXPECT_THAT(entry, HasSubstr(R"("PlayerSpawners": [
        {"Position": {"x": -1, "y": 0, "z": -3})"));
    EXPECT_THAT(entry, HasSubstr(R"("LocationSize": {"x": 8, "y": 4, "z": 12})"));

    const std::string logic = MadeText(files, "yard_logic.blueprint");
    // The two gate tiles side by side make one obstacle: 2 tiles of 2 units are 4 wide, and it is
    // only 1 deep, thinner than the tile. Its centre lies between columns 1 and 2 of row 2, at 0,
    // 1.
    EXPECT_THAT(logic, HasSubstr(R"(<RoomGate with="NavigationObstacle RoomHighlight RoomLockVisual )"
                                 R"(RoomPropertyBlockUnlockAnimation" NavigationObstacle.size="4 4 1" )"));
    EXPECT_THAT(logic, HasSubstr(R"(position="0 0 1" rotation="0 0 0">)"));
    EXPECT_THAT(logic, HasSubstr(R"(<LocationGroup name="Logic" with="RoomHighlightController")"));
    // The exit also joins its two tiles into one zone 4 wide, but is a whole tile deep, at the z =
    // 5 of row 0.
    EXPECT_THAT(logic, HasSubstr(R"(<LocationExitZone BoxCollider.size="4 4 2" position="0 0 5")"));

    // Ground under everything but the void, and walls in the way.
    const std::string scene = MadeText(files, "yard.scene");
    // Row 0 gives one strip over all 4 tiles, those under the walls included. Its centre is half
    // its height below zero, so that its top is the ground at y = 0.
    EXPECT_THAT(scene, HasSubstr(R"(<NavigationFloor center="0 -0.5 5" size="8 1 2"/>)"));
    // The bottom row is z = 5 - 2 * 5 = -5. The wall is 3 high and centred at 1.5, so it stands on
    // the ground.
    EXPECT_THAT(scene, HasSubstr(R"(<NavigationWall center="0 1.5 -5" size="8 3 2"/>)"));
    // The minimap has 16 pixels for each tile: 4 * 16 = 64 and 6 * 16 = 96.
    EXPECT_THAT(MadeText(files, "yard_minimap.svg"), HasSubstr(R"(width="64" height="96")"));
}

TEST(LocationBuild, RefusesWhatCannotBePlayed) {
    // The part of the message tells which rule refused the text, so a case cannot pass through
    // another mistake. Rooms 1 and 2 meet because nothing parts 1,0 from 2,1; in the case after it
    // a row of thresholds does, which lets it get as far as the missing terminal. The room at 0,0
    // begins on a wall.
    const struct {
        std::string Text;
        std::string Error;
    } cases[] = {
        {Yard("  room 1 Hall at=1,3\n", "    #..#\n    #@?#\n"), "'?' at column 2, row 1 has no meaning"},
        {Yard("  room 1 Hall at=1,1\n", "    #s.#\n    #@..#\n"), "A row of 5 tiles among rows of 4"},
        {Yard("", "    #s.#\n    #@.#\n"), "'s' at column 1, row 0 is in no room"},
        {Yard("  room 1 A at=1,0\n  room 2 B at=2,1\n", "    #s.#\n    #@.#\n"), "Rooms 1 and 2 meet"},
        {Yard("  room 1 A at=1,0\n  room 2 B locked at=1,2\n", "    #s.#\n    #__#\n    #@.#\n"),
         "Room 2 is locked and has no terminal to open it"},
        {Yard("  room 1 A at=1,1\n", "    #..#\n    #s.#\n"), "no place for players"},
        {Yard("  room 1 A at=0,0\n", "    #@.#\n"), "Room 1 begins at column 0, row 0"},
        {std::string(Legend) + "  tile @ wall wall\n  map\n    #@#\n", "'@' has two meanings"},
        {std::string(Legend) + "  tile ; gate\n  map\n    #@#\n", "A gate needs the room=N"},
    };
    // Both steps run in one try, so a case holds whichever of the two refuses the text. The cases
    // share these lines, hence the text in each failure.
    for (const auto& [text, error] : cases) {
        try {
            MakeLocationFiles(ParseLocation(text, "yard"));
            ADD_FAILURE() << "Taken: " << text;
        } catch (const Exception& exception) {
            EXPECT_THAT(exception.Message(), HasSubstr(error)) << text;
        }
    }
}

TEST(LocationBuild, GivesAnEmitterToItsRoom) {
    const std::string text = Yard("  tile ~ emitter vent\n  room 1 Hall at=1,1\n", "    #~.#\n    #@.#\n");
    // The room begins at the player's tile and reaches the emitter above it, so an emitter does
    // not end a room. In a map of 4 by 2 tiles, column 1, row 0 lies at -1, 1.
    EXPECT_THAT(MadeText(MakeLocationFiles(ParseLocation(text, "yard")), "yard.json"), HasSubstr(R"("EffectEmitters": [
          {"EffectEmitterId": "vent", "Position": {"x": -1, "y": 0, "z": 1}, "EulerY": 0}
        ]})"));
    // The same map without a room line: an emitter is written inside its room's entry, so one
    // outside the rooms is refused.
    EXPECT_THAT(
        [&] { MakeLocationFiles(ParseLocation(Yard("  tile ~ emitter vent\n", "    #~.#\n    #@.#\n"), "yard")); },
        testing::ThrowsMessage<Exception>(HasSubstr("'~' at column 1, row 0 is in no room")));
    EXPECT_THAT([&] { ParseLocation(Yard("  tile ~ emitter\n", "    #@#\n"), "yard"); },
                testing::ThrowsMessage<Exception>(HasSubstr("expected the name of its config")));
}

// A raid's first stage: a skeleton that wanders, allies for a lone player, the stage below, the places that visitors
// walk to and logic of its own; the stage below has no node of its own.
TEST(LocationBuild, WritesRoamersAlliesStagesErrandsAndLogicOfItsOwn) {
    // The wolf is given without "progress", which is what makes IncludeInLocationProgress false
    // below. The map has 3 rows, so row 1 is the middle one and lies at z = 0.
    const std::string text = Yard("  tile w unit wolf roam=wander\n  tile S transition crypt_depths point=2 stage\n"
                                  "  tile 3 errand Trader\n  allies lone_player veteran\n  room 1 Hall at=1,1\n"
                                  "  logic battle/tutorial/yard_tutorials\n",
                                  "    #SS#\n    #w3#\n    #@.#\n");
    const std::vector<MadeFile> files = MakeLocationFiles(ParseLocation(text, "yard"));
    const std::string entry = MadeText(files, "yard.json");
    EXPECT_THAT(entry, HasSubstr(R"("UnitId": "wolf", "Position": {"x": -1, "y": 0, "z": 0}, "EulerY": 0, )"
                                 R"("IncludeInLocationProgress": false, "RoamingConfigId": "wander"})"));
    // The word "stage" after the target makes the transition a Stage; the maze test below covers
    // the other kind, whose next location is a number.
    EXPECT_THAT(entry, HasSubstr(R"("TransitionType": "Stage", "NextLocationId": "crypt_depths"})"));
    EXPECT_THAT(entry, HasSubstr(R"("TierToAllyPresetId": ["lone_player", "veteran"])"));
    EXPECT_THAT(MadeText(files, "yard_logic.blueprint"),
                HasSubstr(R"(<AIInteractablePointProvider targetType="Trader" position="1 0 0"/>)"));
    // The line's place is part of the check: the logic named by the text comes last, right before
    // the group closes.
    EXPECT_THAT(MadeText(files, "yard_logic.blueprint"),
                HasSubstr("  <Use from=\"battle/tutorial/yard_tutorials\"/>\n</LocationGroup>"));
    // Five is also the number of different files that these tests look up: the entry, the logic,
    // the scene, the minimap and the node.
    EXPECT_EQ(files.size(), 5u);

    const std::vector<MadeFile> stage = MakeLocationFiles(ParseLocation(Plain + "  node none\n", "yard"));
    // The folder is compared whole, since the entry of the location has the same file name as the
    // node would have.
    EXPECT_TRUE(std::ranges::none_of(
        stage, [](const MadeFile& file) { return file.Name.parent_path() == "configuration/globalmap"; }));
    // Without an allies line the key is left out, not written empty.
    EXPECT_THAT(MadeText(MakeLocationFiles(ParseLocation(Plain, "yard")), "yard.json"),
                testing::Not(HasSubstr("TierToAllyPresetId")));

    // None of these marks occurs in the map used below, so a tile's line is refused for what it
    // says, even if no tile uses it.
    const std::pair<std::string, std::string> refused[] = {
        {"  tile 3 errand Tailor\n", "'Tailor' is no kind of errand"},
        {"  tile x prop bones roam=wander\n", "Only a unit roams"},
        {"  tile S exit stage\n", "Only a transition leads to a stage"},
        {"  node far\n", "A location's node is 'none' or left out, not 'far'"},
    };
    for (const auto& [line, error] : refused) {
        EXPECT_THAT([&] { ParseLocation(Yard(line + "  room 1 Hall at=1,0\n", "    #@.#\n"), "yard"); },
                    testing::ThrowsMessage<Exception>(HasSubstr(error)))
            << line;
    }
}

// The units of a pack carry its number as the id that they call each other by and the one that the progress keeps;
// the others carry neither.
TEST(LocationBuild, WritesAPacksNumberOnItsUnits) {
    // The skeleton of the Legend stands in the same room as the wolves and has no pack, which
    // makes it the one to compare with.
    const std::string text = Yard("  tile w unit wolf progress pack=2\n  room 1 Hall at=1,1\n", "    #ww#\n    #s@#\n");
    const std::string entry = MadeText(MakeLocationFiles(ParseLocation(text, "yard")), "yard.json");
    EXPECT_THAT(entry, HasSubstr(R"("IncludeInLocationProgress": true, "UnitPackId": 2, "UnitPackPersistentId": 2})"));
    int packed = 0;
    // Each search starts one character after the last match, so the loop moves on and ends at
    // npos.
    for (std::size_t at = entry.find("\"UnitPackPersistentId\": 2"); at != std::string::npos;
         at = entry.find("\"UnitPackPersistentId\": 2", at + 1)) {
        ++packed;
    }
    EXPECT_EQ(packed, 2) << "both wolves";
    const std::size_t skeleton = entry.find(R"("UnitId": "skeleton")");
    // This has to stop the test: substr would throw for npos as its start.
    ASSERT_NE(skeleton, std::string::npos);
    // The spawner's text is cut at the first brace after EulerY. The first brace after the unit's
    // name would be too early, as it closes Position, and anything written after that would go
    // unchecked.
    EXPECT_THAT(entry.substr(skeleton, entry.find('}', entry.find("EulerY", skeleton)) - skeleton),
                testing::Not(HasSubstr("UnitPack")));
    // A number below zero gets the same refusal as a pack on something that is no unit.
    for (const std::string_view line : {"  tile x prop bones pack=1\n", "  tile w unit wolf pack=-1\n"}) {
        EXPECT_THAT([&] { ParseLocation(Yard(std::string(line) + "  room 1 Hall at=1,0\n", "    #@.#\n"), "yard"); },
                    testing::ThrowsMessage<Exception>(HasSubstr("Only a unit belongs to a pack")))
            << line;
    }
}

// A scenario object and a station stand in the logic with their ids, in the way of those who walk.
TEST(LocationBuild, PlacesAScenarioObjectAndAStationWithTheirIds) {
    // The word in the text and the folder of the blueprint are given apart because they differ for
    // one of the kinds: "station" is taken from "stations".
    for (const auto& [kind, name, folder, refusal] :
         {std::tuple{"scenario", "camp_beacon", "scenario", "A scenario object needs the id=N"},
          std::tuple{"station", "workbench", "stations", "A station needs the id=N"}}) {
        SCOPED_TRACE(kind);
        const std::vector<MadeFile> files = MakeLocationFiles(ParseLocation(
            Yard(fmt::format("  tile B {0} {1} id=7 size=1.4 turn=90\n  room 1 Hall at=1,1\n", kind, name),
                 "    #B.#\n    #@.#\n"),
            "yard"));
        // The turn goes into the middle number of the rotation, the angle about the y axis.
        EXPECT_THAT(MadeText(files, "yard_logic.blueprint"),
                    HasSubstr(fmt::format(R"(<Use from="battle/{0}/{1}" id="7" position="-1 0 1" rotation="0 90 0"/>)",
                                          folder, name)));
        // The size replaces the tile's width of 2 in both directions: the obstacle is 1.4 by 1.4
        // around the same centre, and still 3 high like a wall.
        EXPECT_THAT(MadeText(files, "yard.scene"),
                    HasSubstr(R"(<NavigationWall center="-1 1.5 1" size="1.4 3 1.4"/>)"));
        const std::string unnamed = fmt::format("  tile B {0} {1}\n  room 1 Hall at=1,0\n", kind, name);
        EXPECT_THAT([&] { ParseLocation(Yard(unnamed, "    #@B#\n"), "yard"); },
                    testing::ThrowsMessage<Exception>(HasSubstr(refusal)));
    }
}

// The characters of a hub stand where their tiles are, each facing its turn.
TEST(LocationBuild, PlacesTheCharactersOfAHub) {
    // No room is given: unlike a unit or an emitter, a character is written to the logic and needs
    // none.
    const std::string text = Yard("  tile 5 npc camp_smith turn=270 on=.\n", "    #5.#\n    #@.#\n");
    const std::string logic = MadeText(MakeLocationFiles(ParseLocation(text, "yard")), "yard_logic.blueprint");
    EXPECT_THAT(logic, HasSubstr(R"(<NpcSpawner npcId="camp_smith" position="-1 0 1" rotation="0 270 0"/>)"));
    EXPECT_THAT([&] { ParseLocation(Yard("  tile 5 npc\n", "    #5@#\n"), "yard"); },
                testing::ThrowsMessage<Exception>(HasSubstr("expected the name of its config")));
}

// A stage of a maze floor: two arenas one after the other, the second opened by the first; a door that opens once
// one arena is cleared; an altar; and the way on to the next stage, which the floor names.
TEST(LocationBuild, WritesTheArenasAltarDoorsAndWayOnOfAMazeStage) {
    // Room 2 is locked and no terminal opens it, which RefusesWhatCannotBePlayed shows to be an
    // error for plain rooms; here an arena comes before it. The wolf's wave=1 counts from zero,
    // and room 2 leaves out waves=N, which gives it one wave.
    const std::string text = Yard("  tile w unit wolf progress wave=1\n  tile = gate room=2\n  tile D door part=3\n"
                                  "  tile A altar id=4\n  tile S transition maze point=1\n  part 3 arenas=1\n"
                                  "  room 1 Pit arena waves=2 at=1,4\n  room 2 Hall arena locked at=1,2\n",
                                  "    #SS#\n    #DD#\n    #wA#\n    #==#\n    #s@#\n    ####\n");
    const std::vector<MadeFile> files = MakeLocationFiles(ParseLocation(text, "yard"));
    const std::string entry = MadeText(files, "yard.json");
    // The units of an arena go to its Arena and leave the room's own Spawners empty. The
    // InstanceId comes from the tile: row 4 * 4 columns + column 1 + 1 = 18, and 2 * 4 + 1 + 1 =
    // 10 for the wolf below. Adding a column or a row above therefore changes these numbers.
    EXPECT_THAT(entry, HasSubstr(R"({"Id": 1, "IsLocked": false,
        "IsArena": true, "Spawners": [],
        "Arena": {"ArenaId": 1, "WavesCount": 2, "WavesVariantsCount": 1, "FirstWaveSpawnInstant": true,
          "Spawners": [
            {"WaveIndex": 0, "Spawner": {"InstanceId": 18, "UnitId": "skeleton")"));
    // The wolf is the only unit of the second arena, and of its second variant.
    EXPECT_THAT(entry, HasSubstr(R"("Arena": {"ArenaId": 2, "WavesCount": 1, "WavesVariantsCount": 2, )"));
    // The index runs on through the variants: with one wave in each, index 1 is the first wave of
    // the second variant. In room 1, with two waves, the skeleton's index 0 needs only one
    // variant.
    EXPECT_THAT(entry, HasSubstr(R"({"WaveIndex": 1, "Spawner": {"InstanceId": 10, "UnitId": "wolf")"));
    EXPECT_THAT(entry, HasSubstr(R"("TransitionType": "Maze", "NextLocationId": 0})"));
    // A part that is opened by cleared arenas is written only as its door, hence the empty list
    // here and no LocationPartGroup in the logic.
    EXPECT_THAT(entry, HasSubstr(R"("LocationParts": [])"));

    const std::string logic = MadeText(files, "yard_logic.blueprint");
    EXPECT_THAT(logic, HasSubstr(R"(<Use from="battle/maze/altar" id="4" position="1 0 1" rotation="0 0 0"/>)"));
    // The door's part=3 and the line "part 3 arenas=1" meet in this one element: the first gives
    // the place, the second the count.
    EXPECT_THAT(logic, HasSubstr("<Use from=\"battle/maze/part_door\" name=\"Part3\" id=\"3\" position=\"0 0 3\" "
                                 "rotation=\"0 0 0\" scale=\"1 1 1\"\n"
                                 "      MazePartDoorController.completedArenasCountToUnlock=\"1\"/>"));
    EXPECT_THAT(logic, testing::Not(HasSubstr("LocationPartGroup")));

    const std::pair<std::string, std::string> refused[] = {
        {"  tile w unit wolf wave=1\n  room 1 Hall at=1,0\n", "'w' belongs to wave 1, and room 1 is no arena"},
        {"  tile w prop bones\n  room 1 Hall arena at=1,0\n", "The arena 1 has no units for its waves"},
        {"  tile w prop bones\n  room 1 Hall waves=2 at=1,0\n", "An arena has waves=N, one or more"},
        {"  tile x prop bones wave=1\n  room 1 Hall at=1,0\n", "Only a unit belongs to a wave"},
        {"  tile w transition maze stage\n  room 1 Hall at=1,0\n", "not both"},
        {"  tile w prop bones\n  part 2 arenas=1 rank=3\n  room 1 Hall at=1,0\n", "and not by rank"},
    };
    for (const auto& [line, error] : refused) {
        // MakeLocationFiles is called too, as some of these mistakes, such as a wave in a room
        // that is no arena, show only once the tiles are matched with the rooms.
        EXPECT_THAT([&] { MakeLocationFiles(ParseLocation(Yard(line, "    #@w#\n"), "yard")); },
                    testing::ThrowsMessage<Exception>(HasSubstr(error)))
            << line;
    }
}

TEST(LocationBuild, KeepsTheNumberOfALocationThatCodeKnows) {
    // The 14 characters replaced are "location yard" and its line break, so the id becomes the
    // second line.
    const std::vector<MadeFile> files =
        MakeLocationFiles(ParseLocation(std::string(Plain).replace(0, 14, "location yard\n  id 1161706185\n"), "yard"));
    EXPECT_THAT(MadeText(files, "yard.json"), HasSubstr(R"("id": 1161706185,)"));
}

// How the node starts on the global map, where its roads lead, and what its panel shows at each tier.
TEST(LocationBuild, WritesItsNodeAndWhatItsPanelShows) {
    // With no line about the node, it starts at tier 0 and rank 0, enabled, unlocked and without
    // roads.
    const std::string plainNode = MadeText(MakeLocationFiles(ParseLocation(Plain, "yard")), "globalmap/yard.json");
    EXPECT_THAT(plainNode, HasSubstr(R"("StartTier": 0, "StartRank": 0,
                      "Transitions": [], "IsEnabled": true, "IsLocked": false})"));

    std::string text = Plain;
    // The first "  floor" starts the Legend's second line, so these lines land right under the
    // location's name. "hidden" is what turns IsEnabled off.
    text.insert(text.find("  floor"), "  start tier=1 rank=2 hidden locked\n  fraction wardens\n  roads camp crypt\n"
                                      "  look icon=icons/markers/danger\n  tier 1 rewards=relics,arms resources=bone\n"
                                      "  tier 0 bonuses=yard_bonuses\n");
    const std::vector<MadeFile> files = MakeLocationFiles(ParseLocation(text, "yard"));
    EXPECT_THAT(MadeText(files, "globalmap/yard.json"),
                HasSubstr(R"("GlobalMapNode": {"Fraction": "wardens", "LocationByRank": {"DefaultValue": "yard"}, )"
                          R"("StartTier": 1, "StartRank": 2,
                      "Transitions": ["camp", "crypt"], "IsEnabled": false, "IsLocked": true})"));
    const std::string entry = MadeText(files, "locations/yard.json");
    EXPECT_THAT(entry, HasSubstr(R"("TabIcon": "icons/markers/danger",
                            "Illustration": "locations/yard_minimap", "SmallIllustration": "locations/yard_minimap")"));
    // Tiers keep the order of the text, here 1 before 0. Lists that were not given are written
    // empty, while a bonuses preset that was not given is left out.
    EXPECT_THAT(entry,
                HasSubstr(R"({"Tier": 1, "PreviewFinalRewards": ["relics", "arms"], "PreviewResources": ["bone"]},
                              {"Tier": 0, "BonusesPreviewPresetId": "yard_bonuses", "PreviewFinalRewards": [], )"
                          R"("PreviewResources": []})"));

    const struct {
        std::string Line;
        std::string Error;
    } mistakes[] = {
        {"  tier 0\n  tier 0\n", "Tier 0 is described twice"},
        {"  roads\n", "'roads' names the nodes that they lead to"},
        {"  tier 0 rewards=relics,,arms\n", "'relics,,arms' has an empty item"},
        {"  tier first\n", "'first' is no whole number"},
    };
    // Each line goes into a fresh copy of Plain, so that one mistake cannot hide behind another.
    for (const auto& [line, error] : mistakes) {
        std::string wrong = Plain;
        wrong.insert(wrong.find("  floor"), line);
        EXPECT_THAT([&] { ParseLocation(wrong, "yard"); }, testing::ThrowsMessage<Exception>(HasSubstr(error))) << line;
    }
}

// The ground beyond lies under the whole location, drawn by itself and apart from the navigation, so that nothing
// walks on it or is stopped by it; a location that names none has none.
TEST(LocationBuild, LaysTheGroundBeyondUnderTheWholeLocationApartFromItsNavigation) {
    std::string text = Plain;
    text.insert(text.find("  floor"), "  beyond beyond_rock\n");
    const std::string scene = MadeText(MakeLocationFiles(ParseLocation(text, "yard")), "yard.scene");
    // The piece is looked for as a whole, from the end of the scenery to the start of the
    // navigation, which proves that the object belongs to neither.
    EXPECT_THAT(scene, HasSubstr("  </StaticScenery>\n  <Object name=\"Beyond\">\n"
                                 "    <Use from=\"models/kit/beyond_rock\" position=\"0 0 0\"/>\n"
                                 "  </Object>\n  <Object name=\"Navigation\">\n"));
    EXPECT_THAT(MadeText(MakeLocationFiles(ParseLocation(Plain, "yard")), "yard.scene"),
                testing::Not(HasSubstr("Beyond")));
    std::string wrong = Plain;
    wrong.insert(wrong.find("  floor"), "  beyond\n");
    EXPECT_THAT([&] { ParseLocation(wrong, "yard"); },
                testing::ThrowsMessage<Exception>(HasSubstr("expected a model of the ground beyond")));
}

} // namespace
} // namespace Orvane::LocationBuild
