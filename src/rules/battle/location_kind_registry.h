/*
 * Describes kinds of locations and the quest and matchmaking settings that belong to them. A
 * LocationKindEntry refers to both by id, and each id is the key of its own registry here, so
 * following one takes a second lookup. Several kinds can thus share one quest or one matchmaking
 * config.
 */
#pragma once

#include <string>
#include <vector>

#include "configuration/registry/config_registry.h"
#include "core/ids/ids.h"
#include "platform/base/types/described_once.h"
#include "rules/battle/unit_parameter_multiplier.h"

namespace Orvane::Rules {

struct LocationSoundParameters {
    bool EnableBattleMusicWhenAnyEnemy = false;

    ORVANE_FIELDS(EnableBattleMusicWhenAnyEnemy)
};

struct LocationKindEntry {
    bool SendCatacombsAnalytics = false;
    bool SendLocationProgressAnalytics = false;
    bool IncludeIntoFastPartySearch = false;
    // LocationKindUtils reads this list: an empty one counts as having no multipliers, and
    // otherwise the number of players present decides which multiplier applies.
    std::vector<UnitParameterMultiplier> HealthUnitMultiplier; // for the health of computer-controlled units
    Core::LocationQuestId LocationQuestId;
    Core::MatchMakingConfigId MatchMakingConfigId;
    LocationSoundParameters SoundParameters;

    ORVANE_FIELDS(SendCatacombsAnalytics, SendLocationProgressAnalytics, IncludeIntoFastPartySearch,
                  HealthUnitMultiplier, LocationQuestId, MatchMakingConfigId, SoundParameters)
};

struct LocationKindRegistry final : Configuration::ConfigRegistry<Core::LocationKindId, LocationKindEntry> {};

// KillUnits is the single value and equals zero, so it is also the default.
enum class LocationQuestType { KillUnits };
ORVANE_ENUM(LocationQuestType, KillUnits)

// The quest that the screens track in the locations of a kind.
struct LocationQuestEntry {
    LocationQuestType QuestType{};
    Core::QuestId TrackingQuestId;

    ORVANE_FIELDS(QuestType, TrackingQuestId)
};

struct LocationQuestRegistry final : Configuration::ConfigRegistry<Core::LocationQuestId, LocationQuestEntry> {};

// Players of the listed countries are matched with others only from a location tier on.
struct MatchMakingConfigEntry {
    std::vector<std::string> DisableCountryCodes;
    // With 3, players of the listed countries are kept apart below tier 3 and matched with others
    // from tier 3 on.
    int AllowOnTierOrGreater = 0;

    ORVANE_FIELDS(DisableCountryCodes, AllowOnTierOrGreater)
};

struct MatchMakingConfigRegistry final
    : Configuration::ConfigRegistry<Core::MatchMakingConfigId, MatchMakingConfigEntry> {};

} // namespace Orvane::Rules

ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationKindRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::LocationQuestRegistry::Entry)
ORVANE_DESCRIBED_ONCE(Orvane::Rules::MatchMakingConfigRegistry::Entry)
