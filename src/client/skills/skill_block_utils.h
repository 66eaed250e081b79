#pragma once

#include <string>

#include "battle/client/skill/skill_aim_state.h"
#include "battle/core/skills/skill_block_flags.h"
#include "battle/core/skills/skill_components.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "configuration/localization/localization_provider.h"
#include "core/container/object_component.h"
#include "core/store/store.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/weapon_type.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/item_visual_registry.h"

namespace Orvane::Client::Skills {

// Why a pressed skill cannot be used, in the words the battle screen shows beside its button.
namespace SkillBlockUtils {

inline constexpr Core::UILocalizationId COOLDOWN_RESTRICTION_ID{1700090327};
inline constexpr Core::UILocalizationId TARGET_RESTRICTION_ID{19034523};
inline constexpr Core::UILocalizationId WEAPON_RESTRICTION_ID{-1499088488};
inline constexpr Core::UILocalizationId CLASS_LEVEL_RESTRICTION_ID{-1520765755};
inline constexpr Core::UILocalizationId EQUIP_WEAPON_WITH_SKILL_ID{-148999045};
inline constexpr Core::UILocalizationId MULTICLASS_RESTRICTION_ID{-1360808310};
inline constexpr Core::UILocalizationId BLOCKED_BY_EFFECT_ID{1607511002};

inline constexpr Core::ItemCategoryId AnyWeaponCategory{562101082};
inline constexpr Core::ItemCategoryId UnarmedCategory{-1137713951};
inline constexpr Core::ItemCategoryId MeleeCategory{1306464501};
inline constexpr Core::ItemCategoryId RangeCategory{2104244516};

using Battle::SkillBlockFlags;

bool IsSkillBlocked(SkillBlockFlags mask);
bool IsSkillBlockedByCooldown(SkillBlockFlags mask);
bool IsSkillBlockedByWeapon(SkillBlockFlags mask);
bool IsSkillBlockedByTarget(SkillBlockFlags mask);
bool IsSkillBlockedByEffect(SkillBlockFlags mask);
// False when none of the player's slots holds the skill.
bool IsSkillBlocked(const Battle::PlayerSkillsState& playerSkills, Core::SkillId skillId);

// The first of cooldown, weapon, target and effect that the mask holds.
bool TryGetBlockFlag(SkillBlockFlags mask, SkillBlockFlags& flag);

bool TryGetBlockMessage(Core::SkillId skillId, SkillBlockFlags blockMask, Battle::SkillSource skillSource,
                        const Rules::SkillRegistry& skillRegistry, const Rules::ClassEntry& classEntry,
                        const Rules::ItemCategoryVisualRegistry& itemCategoryVisualRegistry,
                        const Configuration::ILocalizationProvider& localizationProvider, int currentRank,
                        int requiredRank, std::string& message);

std::string GetMessageByBlockFlag(Core::SkillId skillId, SkillBlockFlags flag,
                                  const Rules::SkillRegistry& skillRegistry, const Rules::ClassEntry& classEntry,
                                  const Configuration::ILocalizationProvider& localizationProvider,
                                  const Rules::ItemCategoryVisualRegistry& itemCategoryVisualRegistry);

// Throws ArgumentException for a mask of no weapon kind.
Core::ItemCategoryId GetItemCategory(Rules::WeaponType weaponType);

} // namespace SkillBlockUtils

// Lets go of a held skill once the battle blocks it, so that it is never cast.
class SkillBlockedController final : public ObjectComponent {
    void OnPlayerSkillsStateChanged(const StateChanged<Battle::PlayerSkillsState>& change);

    Need<IStore> store;
    Need<Battle::SkillAimState> aimState;
    Need<Battle::PlayerSkillsState> playerSkillsState;

    ORVANE_FIELDS(store, aimState, playerSkillsState)
    ORVANE_HANDLERS(OnPlayerSkillsStateChanged)
};

} // namespace Orvane::Client::Skills
