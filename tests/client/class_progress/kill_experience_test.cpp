/*
 * Checks how a kill's experience is worked out and how many party members count for it. Both are
 * static calls on plain values, so no world, store or container is set up.
 */
#include <gtest/gtest.h>

#include "client/class_progress/kill_experience.h"

namespace Orvane::Client::ClassProgress {
namespace {

TEST(KillExperience, IsTheShareOfTheHealthTakenByThePlayersSideCappedAtAWholeKill) {
    struct Case {
        const char* What;
        int UnitExperience;
        float MemberMultiplier;
        float LocationMultiplier;
        float Damage;
        float MaxHealth;
        int Expected;
    };
    for (const Case& c : {
             // The share is damage over health, capped at 1, and the product is cut only at the
             // end: 10 * 99 / 400 = 2.475 gives 2. With no health there is nothing to divide by,
             // so any damage counts as a whole kill and none as 0.
             Case{"no damage from the player's side", 100, 1, 1, 0, 400, 0},
             Case{"a quarter of the health", 100, 1, 1, 100, 400, 25},
             Case{"more damage than health is a whole kill", 100, 1, 1, 900, 400, 100},
             Case{"the multipliers of the party and the location", 100, 1.5f, 1.2f, 400, 400, 180},
             Case{"truncated toward zero", 10, 1, 1, 99, 400, 2},
             Case{"a unit without health, hurt", 50, 1, 1, 5, 0, 50},
             Case{"a unit without health, untouched", 50, 1, 1, 0, 0, 0},
         }) {
        EXPECT_EQ(UnitDeadExperienceController::Experience(c.UnitExperience, c.MemberMultiplier, c.LocationMultiplier,
                                                           c.Damage, c.MaxHealth),
                  c.Expected)
            << c.What;
    }
}

TEST(KillExperience, CountsThePartyMembersInTheSameLocationOnly) {
    const Core::LocationId keep{3};
    const Core::LocationId camp{4};
    Party::CustomPartyMembersState party;
    // The result is at least 1 here, with no party state at all or with one that has no members.
    EXPECT_EQ(UnitDeadExperienceController::MembersInLocation(nullptr, keep), 1);
    EXPECT_EQ(UnitDeadExperienceController::MembersInLocation(&party, keep), 1);
    // A Guid takes 16 bytes, so repeating one letter gives each member a distinct id.
    const auto user = [](char letter) { return Core::UserId{Guid::FromBytes(std::string(16, letter))}; };
    party.MemberStates.Set(user('a'), {.LocationState = {.LocationId = keep}});
    party.MemberStates.Set(user('b'), {.LocationState = {.LocationId = keep}});
    party.MemberStates.Set(user('c'), {.LocationState = {.LocationId = keep, .OnGlobalMap = true}});
    party.MemberStates.Set(user('d'), {.LocationState = {.LocationId = camp}});
    EXPECT_EQ(UnitDeadExperienceController::MembersInLocation(&party, keep), 3);
}

} // namespace
} // namespace Orvane::Client::ClassProgress
