/*
 * Fixes the numbers that senders and receivers must share: one for each kind of relay object, and
 * one for each field within it. A template id is given when an object is built, and a field id
 * with each later write to that object. The type of a field id also carries meaning, since
 * SendComponentSystem picks the writer call by it. Players and units are separate templates that
 * share a base set of fields and one range of ids. Changing a number breaks the exchange with
 * members that still use the old one.
 */
#pragma once

#include "relay/field_id.h"

// The numbers by which the members of a battle know relay objects and their fields. They are the protocol.
namespace Orvane::Battle {

namespace Template::Ids {
// Template ids and field ids are counted separately: Match is template 1 while its fields begin at
// 100, and 200 means Maze here but the start of LocationRoom's fields below.
inline constexpr std::uint16_t Match = 1;
inline constexpr std::uint16_t LocationRoom = 2;
inline constexpr std::uint16_t Terminal = 3;
inline constexpr std::uint16_t Container = 4;
inline constexpr std::uint16_t ActivityPoints = 5;
inline constexpr std::uint16_t LocationProgress = 6;
inline constexpr std::uint16_t Trap = 7;
inline constexpr std::uint16_t Knockdown = 8;
inline constexpr std::uint16_t FinalContainer = 9;
inline constexpr std::uint16_t KillsToSpawnProgress = 10;
inline constexpr std::uint16_t Arena = 11;
inline constexpr std::uint16_t LocationEffectSource = 12;
inline constexpr std::uint16_t Unit = 100;
inline constexpr std::uint16_t Maze = 200;
inline constexpr std::uint16_t EffectChain = 300;
inline constexpr std::uint16_t Player = 1337;
} // namespace Template::Ids

// Where the field ids of each template begin. Players share the range of units.
namespace Template::Fields {
// This range runs to 99, as Match begins at 100. From there on the starts lie 100 apart, so a
// template has room for a hundred ids before it runs into the next range.
inline constexpr std::uint16_t Unit = 1;
inline constexpr std::uint16_t Match = 100;
inline constexpr std::uint16_t LocationRoom = 200;
inline constexpr std::uint16_t Terminal = 300;
inline constexpr std::uint16_t Container = 400;
inline constexpr std::uint16_t ActivityPoints = 500;
inline constexpr std::uint16_t LocationProgress = 600;
inline constexpr std::uint16_t Trap = 700;
inline constexpr std::uint16_t Knockdown = 800;
inline constexpr std::uint16_t FinalContainer = 900;
inline constexpr std::uint16_t KillsToSpawnProgress = 1000;
inline constexpr std::uint16_t Arena = 1100;
inline constexpr std::uint16_t Maze = 1200;
inline constexpr std::uint16_t EffectChain = 1300;
inline constexpr std::uint16_t LocationEffectSource = 1400;
} // namespace Template::Fields

// Who may see and write an object: bits, chosen when it is created.
namespace AccessGroups {
// Each group is a single bit, so groups can be joined with |: User | Bot is 2 | 4 = 6. A new group
// would take the next free bit, 16. SendObjectSystem creates its objects with User alone.
inline constexpr std::uint64_t Server = 1;
inline constexpr std::uint64_t User = 2;
inline constexpr std::uint64_t Bot = 4;
inline constexpr std::uint64_t Shared = 8;
} // namespace AccessGroups

// What units and players have in common.
struct UnitBaseFields {
    // Structure, Double and Long lead to SetStructure, SetDouble and SetLong in
    // SendComponentSystem. Changing the kind of a field therefore changes how it is written, and
    // its receivers have to change with it.
    static constexpr Relay::FieldId::Structure Transform{2};
    static constexpr Relay::FieldId::Double Health{4};
    static constexpr Relay::FieldId::Structure ActionRequest{5};
    static constexpr Relay::FieldId::Long InterruptAction{7};
    static constexpr Relay::FieldId::Long AttackActionParameters{8};
    // The skill module hands this same constant to its sender and its receiver, so the two cannot
    // drift apart within one build.
    static constexpr Relay::FieldId::Structure SkillActionParameters{9};
    static constexpr Relay::FieldId::Structure InteractActionParameters{10};
    static constexpr Relay::FieldId::Structure TeamParameters{11};
    static constexpr Relay::FieldId::Structure SkillCastComplete{14};
    static constexpr Relay::FieldId::Structure MoveIntent{15};
    static constexpr Relay::FieldId::Structure MovePresent{17};
    static constexpr Relay::FieldId::Long Level{18};
    static constexpr Relay::FieldId::Double MaxHealth{21};
    static constexpr Relay::FieldId::Long LifeCycleNetworkState{22};
    static constexpr Relay::FieldId::Structure ResurrectInteractionData{29};
    static constexpr Relay::FieldId::Structure PvPMode{32};
    static constexpr Relay::FieldId::Structure UnitAggroState{40};
    static constexpr Relay::FieldId::Long InCombatState{43};
    static constexpr Relay::FieldId::Structure RotationPresent{44};
    static constexpr Relay::FieldId::Structure ActionTarget{45};
    static constexpr Relay::FieldId::Structure WarpActionData{50};
    static constexpr Relay::FieldId::Structure EnergyShield{51};
};

// The ids here fill gaps in UnitBaseFields: WeaponPreset is 3, between Transform with 2 and Health
// with 4. They also avoid those of UnitTemplate, so a number in the shared range stands for one
// field in both templates.
struct PlayerTemplate {
    static constexpr std::uint16_t Id = Template::Ids::Player;
    using Base = UnitBaseFields;

    static constexpr Relay::FieldId::Structure WeaponPreset{3};
    static constexpr Relay::FieldId::Structure ArmorPreset{12};
    static constexpr Relay::FieldId::Structure ActiveClass{13};
    static constexpr Relay::FieldId::Structure Name{19};
    static constexpr Relay::FieldId::Structure BackpackPreset{24};
    static constexpr Relay::FieldId::Structure Sex{34};
    static constexpr Relay::FieldId::Long AllyId{35};
    static constexpr Relay::FieldId::Structure Stats{36};
    static constexpr Relay::FieldId::Structure UserId{39};
    static constexpr Relay::FieldId::Structure AccessoryPreset{42};
    static constexpr Relay::FieldId::Structure CustomizationPreset{46};
    static constexpr Relay::FieldId::Structure OpponentAdditionalLevel{47};
    static constexpr Relay::FieldId::Structure WeaponPresetIndex{48};
    static constexpr Relay::FieldId::Structure LabyrinthAbilitySet{52};
};

// A new field needs an id that is free in UnitBaseFields, PlayerTemplate and this struct alike.
// The highest one in use across the three is 57.
struct UnitTemplate {
    static constexpr std::uint16_t Id = Template::Ids::Unit;
    using Base = UnitBaseFields;

    static constexpr Relay::FieldId::Long UnitId{6};
    static constexpr Relay::FieldId::Long IsLocationProgressTarget{28};
    static constexpr Relay::FieldId::Structure RespawnParameters{37};
    static constexpr Relay::FieldId::Long UnitAIRoamingParameterId{38};
    static constexpr Relay::FieldId::Long UnitInstanceId{49};
    static constexpr Relay::FieldId::Long UnitPackPersistentId{53};
    static constexpr Relay::FieldId::Long SpawnType{57};
};

// Has no Base and takes its ids from its own range, which starts at 800. They are written out and
// not computed from Template::Fields::Knockdown, so moving that start would not move them.
struct KnockdownTemplate {
    static constexpr std::uint16_t Id = Template::Ids::Knockdown;

    static constexpr Relay::FieldId::Structure Target{801};
    static constexpr Relay::FieldId::Structure Time{802};
    static constexpr Relay::FieldId::Long State{803};
};

} // namespace Orvane::Battle
