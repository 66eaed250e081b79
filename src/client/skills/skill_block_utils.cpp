/*
 * Explains why a skill cannot be used and cancels an aim that has become blocked. Block reasons
 * arrive as bits of one mask; the helpers test them, choose a single reason by priority and turn
 * it into a localized message. An empty skill slot and too low a rank are reported before the mask
 * is looked at. The controller at the end uses the same mask test whenever the player's skills
 * change.
 */
#include "client/skills/skill_block_utils.h"

#include "platform/base/exception.h"
#include "platform/base/text/format.h"
#include "platform/base/types/scalars.h"

namespace Orvane::Client::Skills::SkillBlockUtils {

namespace {

bool Has(SkillBlockFlags mask, SkillBlockFlags flag) {
    return Battle::SkillBlockFlagsUtils::IsSet(mask, flag);
}

std::string Text(const Configuration::ILocalizationProvider& texts, Core::UILocalizationId id) {
    return texts.GetLocalizedString(id);
}

} // namespace

bool IsSkillBlocked(SkillBlockFlags mask) {
    return static_cast<std::uint8_t>(mask) != 0;
}

bool IsSkillBlockedByCooldown(SkillBlockFlags mask) {
    return Has(mask, SkillBlockFlags::Cooldown);
}

bool IsSkillBlockedByWeapon(SkillBlockFlags mask) {
    return Has(mask, SkillBlockFlags::Weapon);
}

bool IsSkillBlockedByTarget(SkillBlockFlags mask) {
    return Has(mask, SkillBlockFlags::Target);
}

bool IsSkillBlockedByEffect(SkillBlockFlags mask) {
    return Has(mask, SkillBlockFlags::Effect);
}

// A skill the player does not have counts as not blocked, so false does not prove that it can be
// cast.
bool IsSkillBlocked(const Battle::PlayerSkillsState& playerSkills, Core::SkillId skillId) {
    const Battle::UnitSkillsState skills = playerSkills.Skills().Skills;
    for (int index = 0; index < skills.Count; ++index) {
        if (skills[index].Id == skillId) {
            return IsSkillBlocked(skills[index].BlockMask);
        }
    }
    return false;
}

bool TryGetBlockFlag(SkillBlockFlags mask, SkillBlockFlags& flag) {
    flag = SkillBlockFlags::None;
    if (!IsSkillBlocked(mask)) {
        return false;
    }
    // The order is the priority of the reasons: a mask with both Weapon and Effect yields Weapon.
    // A mask holding none of these four gives false and leaves the flag at None.
    for (const SkillBlockFlags candidate :
         {SkillBlockFlags::Cooldown, SkillBlockFlags::Weapon, SkillBlockFlags::Target, SkillBlockFlags::Effect}) {
        if (Has(mask, candidate)) {
            flag = candidate;
            return true;
        }
    }
    return false;
}

// Returns false with an empty message when nothing stands in the way. The checks run from the most
// basic obstacle to the passing ones, so one message is given even if several apply.
bool TryGetBlockMessage(Core::SkillId skillId, SkillBlockFlags blockMask, Battle::SkillSource skillSource,
                        const Rules::SkillRegistry& skillRegistry, const Rules::ClassEntry& classEntry,
                        const Rules::ItemCategoryVisualRegistry& itemCategoryVisualRegistry,
                        const Configuration::ILocalizationProvider& localizationProvider, int currentRank,
                        int requiredRank, std::string& message) {
    message.clear();
    // A zero id means an empty slot, and the source of the slot decides which hint is given.
    if (skillId.Value == 0) {
        message = Text(localizationProvider, skillSource == Battle::SkillSource::Class ? MULTICLASS_RESTRICTION_ID
                                                                                       : EQUIP_WEAPON_WITH_SKILL_ID);
        return true;
    }
    // At rank 3 with 5 required, the text is filled with 5, even if the skill is also on cooldown.
    if (currentRank < requiredRank) {
        message = FormatText(Text(localizationProvider, CLASS_LEVEL_RESTRICTION_ID), requiredRank);
        return true;
    }
    SkillBlockFlags flag = SkillBlockFlags::None;
    if (!TryGetBlockFlag(blockMask, flag)) {
        return false;
    }
    // Mind the order: this function takes the localization provider before the category registry,
    // the reverse of the caller's own list.
    message = GetMessageByBlockFlag(skillId, flag, skillRegistry, classEntry, localizationProvider,
                                    itemCategoryVisualRegistry);
    return true;
}

std::string GetMessageByBlockFlag(Core::SkillId skillId, SkillBlockFlags flag,
                                  const Rules::SkillRegistry& skillRegistry, const Rules::ClassEntry& classEntry,
                                  const Configuration::ILocalizationProvider& localizationProvider,
                                  const Rules::ItemCategoryVisualRegistry& itemCategoryVisualRegistry) {
    switch (flag) {
    case SkillBlockFlags::Cooldown:
        return Text(localizationProvider, COOLDOWN_RESTRICTION_ID);
    case SkillBlockFlags::Weapon: {
        // The weapon needed depends on the class as well as the skill; its category supplies the
        // name put into the message.
        const Rules::SkillEntry& skill = skillRegistry.Get(skillId);
        const Core::ItemCategoryId category =
            GetItemCategory(Rules::SkillUtils::GetRequiredWeaponMask(skill, classEntry));
        const Rules::ItemCategoryVisualEntry& visual = itemCategoryVisualRegistry.Get(category);
        return FormatText(Text(localizationProvider, WEAPON_RESTRICTION_ID),
                          Text(localizationProvider, visual.NameKeyId));
    }
    case SkillBlockFlags::Target:
        return Text(localizationProvider, TARGET_RESTRICTION_ID);
    case SkillBlockFlags::Effect:
        return Text(localizationProvider, BLOCKED_BY_EFFECT_ID);
    default:
        return {};
    }
}

Core::ItemCategoryId GetItemCategory(Rules::WeaponType weaponType) {
    using Rules::WeaponType;
    // These wide masks are handled first, since the step below would reduce them to a single type.
    if (weaponType == WeaponType::AnyWeapon || weaponType == WeaponType::Everything) {
        return AnyWeaponCategory;
    }
    const auto bits = static_cast<std::uint8_t>(weaponType);
    // Keeps only the lowest set bit, so a mask of several types is named after one: 0b110 & -0b110
    // gives 0b010. A bit outside the cases below throws.
    const auto lowest = static_cast<WeaponType>(bits & -bits);
    switch (lowest) {
    case WeaponType::Unarmed:
        return UnarmedCategory;
    case WeaponType::Melee:
        return MeleeCategory;
    case WeaponType::Range:
        return RangeCategory;
    default:
        throw ArgumentException("Cannot get item category for weapon type {0}", EnumToString(weaponType));
    }
}

} // namespace Orvane::Client::Skills::SkillBlockUtils

namespace Orvane::Client::Skills {

void SkillBlockedController::OnPlayerSkillsStateChanged(const StateChanged<Battle::PlayerSkillsState>&) {
    const Battle::SkillAimState& aim = *aimState;
    // Only a pressed skill matters; the aim is left alone while nothing is pressed or the selected
    // skill stays usable.
    if (!Battle::IsSkillPressed(&aim) || !SkillBlockUtils::IsSkillBlocked(*playerSkillsState, aim.SelectedSkill)) {
        return;
    }
    Battle::ResetSkillAimState(aim, *store);
}

} // namespace Orvane::Client::Skills
