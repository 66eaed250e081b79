/*
 * Adds up the damage the player's group deals to a unit and turns it into class experience when
 * the unit dies. OnDamage feeds the running total. OnDead weighs the unit's experience by the
 * group members present, the location and the share of health taken, credits the current class and
 * clears the total. Damage therefore counts only if it is reported before the death.
 */
#include "client/class_progress/kill_experience.h"

#include <algorithm>
#include <cmath>

#include "rules/battle/location_kind_utils.h"
#include "rules/battle/unit_parameter_multiplier.h"
#include "rules/classes/class_utils.h"

namespace Orvane::Client::ClassProgress {

int UnitDeadExperienceController::Experience(int unitExperience, float memberMultiplier, float locationMultiplier,
                                             float damage, float maxHealth) {
    // A unit without health counts as taken whole by whoever hurt it.
    float share = maxHealth > 0 ? damage / maxHealth : (damage > 0 ? 1.0f : 0.0f);
    // The total can exceed the maximum health, for instance when the unit was healed in between,
    // so the share is capped at 1.
    share = std::max(std::min(share, 1.0f), 0.0f);
    // Infinite damage over infinite health gives NaN, which passes through the min and max above.
    // Converting it to int would be undefined.
    if (std::isnan(share)) {
        share = 0;
    }
    return static_cast<int>(memberMultiplier * static_cast<float>(unitExperience) * locationMultiplier * share);
}

void UnitDeadExperienceController::OnDamage(const Battle::DamagedEvent& damaged) {
    if (!Battle::HealthChangeUtils::IsDamage(damaged.HealthChangeType)) {
        return;
    }
    // Hits from outside the group are not added, so they leave the group a smaller share of the
    // unit's health.
    if (Party::CustomPartyMembersUtils::IsGroupDamage(partyMembers.Get(), damaged)) {
        damage += damaged.Delta;
    }
}

int UnitDeadExperienceController::MembersInLocation(const Party::CustomPartyMembersState* party,
                                                    Core::LocationId location) {
    // Starts at 1, the result when there is no party or no member is here. Two members in this
    // location and a third on the global map give 3.
    int members = 1;
    if (!party) {
        return members;
    }
    for (const auto& [user, member] : party->MemberStates) {
        if (!member.LocationState.OnGlobalMap && member.LocationState.LocationId == location) {
            ++members;
        }
    }
    return members;
}

void UnitDeadExperienceController::OnDead(const Battle::Dead& dead) {
    // A unit that was already dead brings no experience a second time.
    if (dead.WasDead) {
        return;
    }
    const Rules::UnitEntry& unit = unitConfigRegistry->Get(unitIdProvider->UnitId);
    const float memberMultiplier =
        Rules::FindMultiplier(battleConfigRegistry->GetSingleton().ExperienceUnitMultiplier,
                              MembersInLocation(partyMembers.Get(), currentLocationId->Value));
    const float locationMultiplier =
        experienceMultiplierProvider->GetExperienceMultiplier({.LocationId = currentLocationId->Value,
                                                               .LocationTier = locationDataProvider->Tier,
                                                               .LocationRank = locationDataProvider->Rank,
                                                               .RequestTime = locationDataProvider->CreationTime});
    // Stays 1 when the location or its kind is not registered. Otherwise health grows with the
    // player count: 400 health at 1.5 makes 600, so 300 damage is a share of one half.
    float healthMultiplier = 1;
    if (const Rules::LocationEntry* location = locationRegistry->TryGet(currentLocationId->Value)) {
        if (const Rules::LocationKindEntry* kind = locationKindRegistry->TryGet(location->LocationKind)) {
            healthMultiplier = Rules::LocationKindUtils::FindHealthMultiplier(*kind, playersCountData->Count);
        }
    }
    const int experience = Experience(unit.ExperienceSource.Experience, memberMultiplier, locationMultiplier, damage,
                                      unit.BattleParameters.Health * healthMultiplier);
    Rules::ClassUtils::AddCurrentClassExperience(*playerClassState, *store, *playerClassProgressState,
                                                 *classLevelExperienceRegistry, *classConfigRegistry, experience,
                                                 timeProvider->Current());
    // Cleared only after the experience is worked out, so the same damage cannot count towards a
    // later death.
    damage = 0;
}

} // namespace Orvane::Client::ClassProgress
