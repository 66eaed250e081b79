/*
 * Checks the text a player reads when a skill cannot be used, and the item category that stands
 * for a weapon type. The message tests hand small registries and a text table to SkillBlockUtils
 * and compare the finished sentence, which covers both the choice of reason and the filling of its
 * placeholder.
 */
#include <gtest/gtest.h>

#include "client/skills/skill_block_utils.h"
#include "platform/base/exception.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::Skills {
namespace {

using Battle::SkillBlockFlags;
using Battle::SkillSource;
using Core::IdOf;
using Core::SkillId;
using Core::UILocalizationId;

constexpr SkillBlockFlags operator|(SkillBlockFlags left, SkillBlockFlags right) {
    return static_cast<SkillBlockFlags>(static_cast<std::uint8_t>(left) | static_cast<std::uint8_t>(right));
}

struct SkillBlockMessages : testing::Test {
    // The defaults keep the rank reason out of play, since rank 1 already meets a required rank of
    // 0. The text comes back whether or not a reason was found, so pass found to tell the cases
    // apart.
    std::string MessageFor(SkillId skill, SkillBlockFlags mask, SkillSource source = SkillSource::Class,
                           int currentRank = 1, int requiredRank = 0, bool* found = nullptr) {
        std::string message;
        const bool isFound =
            SkillBlockUtils::TryGetBlockMessage(skill, mask, source, *skills, classes->Get(Core::ClassId(1)),
                                                *categories, *texts, currentRank, requiredRank, message);
        if (found) {
            *found = isFound;
        }
        return message;
    }

    Ref<Rules::SkillRegistry> skills = Testing::MakeRegistry<Rules::SkillRegistry>(
        R"({"volley": {"UsableWithWeapon": "Range"}, "charge": {"UsableWithWeapon": "Melee"}})");
    Ref<Rules::ClassConfigRegistry> classes = Testing::MakeRegistry<Rules::ClassConfigRegistry>(R"({"1": {}})");
    // A weapon text takes two lookups: the category entry gives a NameKeyId, and the text table
    // turns that key into the words put in for {0}. For volley, "bows" gives "a bow" and the
    // result is "Needs a bow".
    Ref<Rules::ItemCategoryVisualRegistry> categories = Testing::MakeRegistry<Rules::ItemCategoryVisualRegistry>(
        R"({"2104244516": {"NameKeyId": "bows"}, "1306464501": {"NameKeyId": "blades"}})");
    Ref<Configuration::LocalizationProvider> texts =
        MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {SkillBlockUtils::COOLDOWN_RESTRICTION_ID, "Not ready yet"},
            {SkillBlockUtils::TARGET_RESTRICTION_ID, "No target"},
            {SkillBlockUtils::WEAPON_RESTRICTION_ID, "Needs {0}"},
            {SkillBlockUtils::CLASS_LEVEL_RESTRICTION_ID, "Needs rank {0}"},
            {SkillBlockUtils::EQUIP_WEAPON_WITH_SKILL_ID, "Equip a weapon with a skill"},
            {SkillBlockUtils::MULTICLASS_RESTRICTION_ID, "Opens with a second class"},
            {SkillBlockUtils::BLOCKED_BY_EFFECT_ID, "You cannot now"},
            {IdOf<UILocalizationId>("bows"), "a bow"},
            {IdOf<UILocalizationId>("blades"), "a blade"}});
};

TEST_F(SkillBlockMessages, NameTheFirstReasonInTheirOrder) {
    const SkillId volley = IdOf<SkillId>("volley");
    // The masks with two reasons fix the order step by step: cooldown before weapon, weapon before
    // target, target before effect.
    EXPECT_EQ(MessageFor(volley, SkillBlockFlags::Cooldown | SkillBlockFlags::Weapon), "Not ready yet");
    EXPECT_EQ(MessageFor(volley, SkillBlockFlags::Weapon | SkillBlockFlags::Target), "Needs a bow");
    EXPECT_EQ(MessageFor(IdOf<SkillId>("charge"), SkillBlockFlags::Weapon), "Needs a blade");
    EXPECT_EQ(MessageFor(volley, SkillBlockFlags::Target | SkillBlockFlags::Effect), "No target");
    EXPECT_EQ(MessageFor(volley, SkillBlockFlags::Effect), "You cannot now");
    // Rank 1 is below the required 3, and that wins even over the cooldown in the mask.
    EXPECT_EQ(MessageFor(volley, SkillBlockFlags::Cooldown, SkillSource::Class, 1, 3), "Needs rank 3");
    // A default id means there is no skill, so with an empty mask the source alone picks the text.
    EXPECT_EQ(MessageFor(SkillId(), SkillBlockFlags{}, SkillSource::Class), "Opens with a second class");
    EXPECT_EQ(MessageFor(SkillId(), SkillBlockFlags{}, SkillSource::Weapon), "Equip a weapon with a skill");

    // Starts as true so that the first check passes only if the call itself wrote false.
    bool found = true;
    EXPECT_EQ(MessageFor(volley, SkillBlockFlags::None, SkillSource::Class, 1, 0, &found), "");
    EXPECT_FALSE(found);
    EXPECT_EQ(MessageFor(volley, SkillBlockFlags{}, SkillSource::Class, 1, 0, &found), "");
    EXPECT_FALSE(found);
}

TEST_F(SkillBlockMessages, TakeTheClassOverrideOfTheRequiredWeapon) {
    // MessageFor reads this member at each call, so replacing it here is enough. Volley itself
    // asks for Range, and the class setting turns "a bow" into "a blade".
    classes = Testing::MakeRegistry<Rules::ClassConfigRegistry>(
        R"({"1": {"OverrideRequiredWeapon": true, "WeaponTypeForSkills": "Melee"}})");
    EXPECT_EQ(MessageFor(IdOf<SkillId>("volley"), SkillBlockFlags::Weapon), "Needs a blade");
}

TEST(SkillBlockCategories, FollowTheLowestWeaponKind) {
    using Rules::WeaponType;
    EXPECT_EQ(SkillBlockUtils::GetItemCategory(WeaponType::AnyWeapon), SkillBlockUtils::AnyWeaponCategory);
    EXPECT_EQ(SkillBlockUtils::GetItemCategory(WeaponType::Everything), SkillBlockUtils::AnyWeaponCategory);
    // Of several kinds the lowest decides, so Unarmed with Melee counts as Unarmed.
    EXPECT_EQ(SkillBlockUtils::GetItemCategory(WeaponType::Unarmed | WeaponType::Melee),
              SkillBlockUtils::UnarmedCategory);
    EXPECT_EQ(SkillBlockUtils::GetItemCategory(WeaponType::Range), SkillBlockUtils::RangeCategory);
    EXPECT_THROW(SkillBlockUtils::GetItemCategory(static_cast<WeaponType>(0)), ArgumentException);
}

} // namespace
} // namespace Orvane::Client::Skills
