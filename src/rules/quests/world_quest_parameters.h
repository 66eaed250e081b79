/*
 * Defines the parameter records of quests done through play in locations, such as kills, mining,
 * visits and interactions. Records with the located base translate their own fields into a
 * LocationRestriction, which lets QuestValidationUtils test a place without knowing the record's
 * class. Such a record counts as location restricted even when it names no place; its restriction
 * is then empty and accepts any location. The records on the plain base have no restriction at
 * all.
 */
#pragma once

#include "rules/battle/weapon_type.h"
#include "rules/quests/quest_parameters.h"

// The quests that count what the player does in locations.
namespace Orvane::Rules {

// Locations and tiers must both match: with location 3 and tier 2 listed, location 3 at tier 1 is
// refused. Units, types and weapons are not part of the restriction, so a valid location alone
// doesn't mean that a kill counts.
struct KillUnitQuestParameters final : LocatedQuestParameters<QuestType::KillUnit> {
    std::vector<Core::LocationId> Locations;
    std::vector<int> LocationTiers;
    std::vector<Core::UnitId> Units;
    std::vector<Core::UnitTypeId> UnitTypes;
    std::vector<Core::WeaponId> Weapons;

    ORVANE_FIELDS(Locations, LocationTiers, Units, UnitTypes, Weapons)

    LocationRestriction GetLocationRestriction() const override {
        return {.LocationIds = Locations, .LocationTiers = LocationTiers};
    }
};

// An unset LocationId becomes 0 in the restriction, which means no single location, so unset and
// an explicit 0 both allow any place. The braces fill the first member of LocationRestriction by
// position, so that member has to stay first.
struct KillUnitPackQuestParameters final : LocatedQuestParameters<QuestType::KillUnitPack> {
    int UnitPackPersistentId = 0;
    OptionalParameter<Core::LocationId> LocationId;

    ORVANE_FIELDS(UnitPackPersistentId, LocationId)

    LocationRestriction GetLocationRestriction() const override { return {LocationId.value_or(Core::LocationId())}; }
};

struct DealDamageQuestParameters final : QuestParameters<QuestType::DealDamage> {
    // The type is qualified because the member has the same name and would otherwise hide it
    // inside the struct.
    Rules::WeaponType WeaponType{};

    ORVANE_FIELDS(WeaponType)
};

// Without fields there is nothing to narrow the quest by; its type and goal say it all.
struct BlockDamageByArmorQuestParameters final : QuestParameters<QuestType::BlockDamageByArmor> {};

struct HealQuestParameters final : QuestParameters<QuestType::Heal> {};

struct CastSkillQuestParameters final : QuestParameters<QuestType::CastSkill> {};

// The location is the sole condition here; left unset, the quest can be done in any location.
struct MoveQuestParameters final : LocatedQuestParameters<QuestType::Move> {
    OptionalParameter<Core::LocationId> LocationId;

    ORVANE_FIELDS(LocationId)

    LocationRestriction GetLocationRestriction() const override { return {LocationId.value_or(Core::LocationId())}; }
};

// Restricted by place like a kill quest. Generators stays outside the restriction and has to be
// checked separately.
struct MineQuestParameters final : LocatedQuestParameters<QuestType::Mine> {
    std::vector<Core::GeneratorId> Generators;
    std::vector<Core::LocationId> Locations;
    std::vector<int> LocationTiers;

    ORVANE_FIELDS(Generators, Locations, LocationTiers)

    LocationRestriction GetLocationRestriction() const override {
        return {.LocationIds = Locations, .LocationTiers = LocationTiers};
    }
};

// Both lists empty means a container in any location at any tier is acceptable.
struct OpenContainerQuestParameters final : LocatedQuestParameters<QuestType::OpenContainer> {
    std::vector<Core::LocationId> Locations;
    std::vector<int> LocationTiers;

    ORVANE_FIELDS(Locations, LocationTiers)

    LocationRestriction GetLocationRestriction() const override {
        return {.LocationIds = Locations, .LocationTiers = LocationTiers};
    }
};

// Has no tiers, so the restriction's tier list stays empty and a listed location is valid at
// whatever tier.
struct InteractUnitContainerQuestParameters final : LocatedQuestParameters<QuestType::InteractUnitContainer> {
    std::vector<Core::LocationId> Locations;

    ORVANE_FIELDS(Locations)

    LocationRestriction GetLocationRestriction() const override { return {.LocationIds = Locations}; }
};

struct InteractFinalLocationChestQuestParameters final : LocatedQuestParameters<QuestType::InteractFinalLocationChest> {
    OptionalParameter<Core::LocationId> LocationId;

    ORVANE_FIELDS(LocationId)

    LocationRestriction GetLocationRestriction() const override { return {LocationId.value_or(Core::LocationId())}; }
};

// The restriction covers the locations alone; TerminalId has to be compared by whoever handles the
// interaction.
struct InteractTerminalQuestParameters final : LocatedQuestParameters<QuestType::InteractTerminal> {
    std::vector<Core::LocationId> Locations;
    Core::RoomTerminalId TerminalId;

    ORVANE_FIELDS(Locations, TerminalId)

    LocationRestriction GetLocationRestriction() const override { return {.LocationIds = Locations}; }
};

// Can name several objects but at most one location, unlike the records that list locations.
struct InteractQuestObjectQuestParameters final : LocatedQuestParameters<QuestType::InteractWithQuestObject> {
    std::vector<Core::QuestObjectId> QuestObjects;
    OptionalParameter<Core::LocationId> LocationId;

    ORVANE_FIELDS(QuestObjects, LocationId)

    LocationRestriction GetLocationRestriction() const override { return {LocationId.value_or(Core::LocationId())}; }
};

struct InteractNpcQuestParameters final : LocatedQuestParameters<QuestType::InteractNpc> {
    OptionalParameter<Core::LocationId> LocationId;
    // Unlike the plain id in ShowDialogueQuestParameters, this can be unset, and
    // MatchesOrUnspecified then accepts any NPC.
    OptionalParameter<Core::NpcId> NpcId;

    ORVANE_FIELDS(LocationId, NpcId)

    LocationRestriction GetLocationRestriction() const override { return {LocationId.value_or(Core::LocationId())}; }
};

// The location is a plain id, so 0 takes the place of "unset" and leaves the quest unrestricted by
// location.
struct ShowDialogueQuestParameters final : LocatedQuestParameters<QuestType::ShowDialogue> {
    Core::NpcId NpcId;
    Core::DialogueId DialogueId;
    Core::LocationId LocationId;

    ORVANE_FIELDS(NpcId, DialogueId, LocationId)

    LocationRestriction GetLocationRestriction() const override { return {LocationId}; }
};

struct EnterZoneQuestParameters final : LocatedQuestParameters<QuestType::EnterZone> {
    Core::LocationId LocationId;
    // A zone is identified by a quest object id, not by an id type of its own.
    Core::QuestObjectId ZoneId;

    ORVANE_FIELDS(LocationId, ZoneId)

    LocationRestriction GetLocationRestriction() const override { return {LocationId}; }
};

// An empty list makes a visit to any location valid.
struct VisitLocationQuestParameters final : LocatedQuestParameters<QuestType::VisitLocation> {
    std::vector<Core::LocationId> Locations;

    ORVANE_FIELDS(Locations)

    LocationRestriction GetLocationRestriction() const override { return {.LocationIds = Locations}; }
};

// Location and tier are tested independently: locations 3 and 4 with tiers 1 and 2 allow all four
// pairs, and a tier can't be tied to just one of the locations.
struct CompleteLocationParameters final : LocatedQuestParameters<QuestType::CompleteLocation> {
    std::vector<Core::LocationId> Locations;
    std::vector<int> LocationTiers;

    ORVANE_FIELDS(Locations, LocationTiers)

    LocationRestriction GetLocationRestriction() const override {
        return {.LocationIds = Locations, .LocationTiers = LocationTiers};
    }
};

// On the plain base, so it never yields a restriction, although the quests around it do.
struct StartFastPartySearchQuestParameters final : QuestParameters<QuestType::StartFastPartySearch> {};

} // namespace Orvane::Rules
