#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/math/vector.h"

// A location as it is written by hand: a map of characters, each a 2 m tile, and what each character means. The format
// is in docs/content.md.
namespace Orvane::LocationBuild {

inline constexpr float TileSize = 2;

enum class TileKind {
    Void,      // nothing, not even ground
    Floor,     // ground to walk on
    Threshold, // ground between two rooms, which belongs to neither
    Wall,      // runs on to the walls beside it, with a pillar where it turns or ends
    Water,     // flat and in the way
    Block,     // a prop that is in the way
    Prop,      // a prop that is walked through
    Player,    // where players appear
    Unit,      // a spawner of its room
    Trap,
    Emitter,  // starts its effect chain when its room is set up or unlocked
    Mine,     // a mine or a chest: both open by an interaction
    Terminal, // opens a locked room
    Gate,     // the way into a room, shut while the room is locked
    Door,     // the way into a part of the location, open from a location rank on
    Exit,
    Transition,
    Errand,   // a place that an ally visiting the location walks to and uses
    Scenario, // in the way: an object whose look scenarios switch, the blueprint battle/scenario/NAME with its id=
    Npc,      // where a character of the location stands, facing its turn
    Station,  // in the way: a crafting station, the blueprint battle/stations/NAME with its container id=
    Altar,    // in the way: the maze altar that ends a floor once its last arena is cleared
};

// What one character of the map stands for.
struct TileMeaning {
    char Symbol = 0;
    TileKind Kind = TileKind::Void;
    std::string Name; // the config of a unit, trap, emitter, mine or terminal; the location that a transition leads to;
                      // the kind of place of an errand; the blueprint of a scenario object or a station; the character
                      // that stands there
    std::string Roaming; // of a unit: the config of unitAIRoaming by which it wanders while it has no enemy
    std::string Model;   // below models/kit/ or models/units/
    char On = 0;         // the floor below it; 0 for the location's floor
    float Turn = 0;      // degrees about the vertical axis
    float Scale = 1;
    float Size = TileSize; // of the box that a block puts in the way; of the square where players appear
    float Cooldown = 0;    // until a used-up mine comes back
    int Room = 0;          // of a terminal: the room that it opens
    int Part = 0;          // of a door
    int SpawnPoint = 0;    // of a transition
    int Id = 0;            // of a scenario object: its id in the stored looks; of a station: its container id; of an
                           // altar: the id of its group
    int Wave = 0;          // of a unit in an arena: the variant of a wave that it belongs to
    int Pack = 0;          // of a unit: the pack, by its number in the location, that all its members answer a call of
                           // and that falls with the last of them; 0 for none
    bool IsInProgress = false;
    bool IsPrivate = false;
    bool IsStage = false; // of a transition: it moves the whole match on to its location, by a vote
    bool IsMaze = false;  // of a transition: it leads on to the next stage of the maze floor, which the floor names
};

struct RoomSource {
    int Id = 0;
    std::string Title;
    bool IsLocked = false;
    // An arena's waves must be cleared before the next arena opens; each wave is drawn from the variants of its units.
    bool IsArena = false;
    int Waves = 1;
    int Column = 0; // a tile inside it; the room is all that can be reached from there without passing a gate or door
    int Row = 0;
};

struct PartSource {
    int Id = 0;
    std::uint16_t RequiredRank = 0;
    // A part of a maze stage, whose doors open for good once so many of the stage's arenas are cleared.
    std::optional<int> ArenasToOpen;
};

// What the location's panel on the global map promises at one tier of its node.
struct TierSource {
    int Tier = 0;
    std::string Bonuses;                // of the section locationBonusesPreviewPreset
    std::vector<std::string> Rewards;   // of the section hiddenReward
    std::vector<std::string> Resources; // items
};

struct LocationSource {
    std::string Name;
    std::optional<std::int32_t> Id;
    std::string Title; // the name shown, in English, unless Text names it
    std::string Text;  // the name of its text in ui_localization; KEY.description is its description
    std::string Type = "Battle";
    std::string Match = "Solo";
    std::string Camera = "Battle";
    std::string Kind; // of the section locationKinds
    std::string FinalContainer;
    std::string Loot;
    std::string EnergyConfigGroup; // the prices of the final chest, by tier
    int StartTier = 0;
    int StartRank = 0;
    bool HasNode = true; // false for a later stage, which is reached from the one before and not from the global map
    std::vector<std::string> AllyPresets; // of allyPresets, by tier; the last serves all higher tiers
    // How its node starts on the global map: a hidden node is revealed by a road from an unlocked node or by the
    // player's reputation; a locked one is unlocked before it is entered.
    bool StartsHidden = false;
    bool StartsLocked = false;
    std::string Fraction;           // whose node it is
    std::vector<std::string> Roads; // the nodes that unlocking this one reveals
    std::string Icon;               // of its tab on the global map
    std::string Illustration;       // below assets/; its minimap unless it names another
    std::string Smith;              // the shop of the smith who stands there, whose repair energy its panel shows
    std::vector<std::string> Npcs;  // the shops whose levels its panel shows
    // Blueprints below assets/ that its logic takes in as well: what the tutorial keeps in this one location.
    std::vector<std::string> Logic;
    std::vector<TierSource> Tiers;
    char Floor = '.';
    // A model of models/kit/ that lies under the whole location and far past its edges, so that the camera, which
    // looks over the outer walls from the south, sees ground there and not the scene's clear colour. Its top is below
    // the floors', which cover it wherever the map has ground.
    std::string Beyond;
    std::map<char, TileMeaning> Meanings;
    std::vector<RoomSource> Rooms;
    std::vector<PartSource> Parts;
    std::vector<std::string> Map; // the first row is the far end, +z

    int Width() const { return Map.empty() ? 0 : static_cast<int>(Map.front().size()); }
    int Height() const { return static_cast<int>(Map.size()); }
    // The middle of the location is the origin; columns run along +x and rows along -z.
    Vector3 PositionOf(float column, float row) const;
    // Void for a place off the map.
    const TileMeaning& At(int column, int row) const;
    const TileMeaning& FloorOf(const TileMeaning& meaning) const;
};

// A mistake throws FormatException with the source and its line.
LocationSource ParseLocation(std::string_view text, std::string_view source);

} // namespace Orvane::LocationBuild
