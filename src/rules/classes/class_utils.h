#pragma once

#include <optional>
#include <vector>

#include "core/store/store.h"
#include "platform/base/time/date_time.h"
#include "rules/classes/active_class.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_experience_registries.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"

namespace Orvane::Rules {

// The outcome of adding level experience, before it is written.
struct ClassExperienceDeltas {
    Core::ClassId ClassId;
    int ClassStartLevel = 0;
    int ClassStartExperience = 0;
    int LevelDelta = 0;
    int ExperienceDelta = 0;      // of what is stored toward the next level
    int TotalExperienceDelta = 0; // all that was earned, premium included

    bool operator==(const ClassExperienceDeltas&) const = default;
};

} // namespace Orvane::Rules

// Answers every question about a player's classes, from the stored states and the configuration.

namespace Orvane::Rules::ClassUtils {

inline constexpr int DefaultRank = 1;
inline constexpr int DefaultLevel = 1;
inline constexpr int PremiumExperienceMultiplier = 2;
inline constexpr int MaxClassSkillCount = 3;
inline constexpr Core::ClassId MulticlassId{-695238302};

using SkillList = std::vector<Core::SkillId>;

int GetClassRank(const State::PlayerClassState& state, Core::ClassId classId);
int GetClassLevel(const State::PlayerClassState& state, Core::ClassId classId);
int GetCurrentClassRank(const State::PlayerClassState& state);
int GetCurrentClassLevel(const State::PlayerClassState& state);
int GetClassRankExperience(const State::PlayerClassProgressState& progress, Core::ClassId classId);
int GetClassLevelExperience(const State::PlayerClassProgressState& progress, Core::ClassId classId);

// Still true at the very moment it ends.
bool IsExperiencePremiumActive(const State::PlayerClassState& state, const DateTime& now);
ActiveClass GetActiveClass(const State::PlayerClassState& state, const DateTime& now);

bool IsClassOpened(const State::PlayerClassState& state, Core::ClassId classId);
// Opens the class with its first start skills selected.
void OpenPlayerClass(IStore& store, Core::ClassId classId, const ClassConfigRegistry& classes);

// Null for a rank that the class does not have.
const ClassRankParameters* TryGetClassRankConfig(const ClassEntry& entry, int rank);

// The rank experience that is still missing; 0 at the highest rank.
int GetExperienceToRankDelta(const State::PlayerClassState& state, const State::PlayerClassProgressState& progress,
                             Core::ClassId classId, int delta, const ClassConfigRegistry& classes);
int GetExperienceToNextRank(const State::PlayerClassState& state, const State::PlayerClassProgressState& progress,
                            Core::ClassId classId, const ClassConfigRegistry& classes);

// Skills. A class without a recorded rank has only those it starts with.

SkillList GetAllSkill(const ClassEntry& entry);
SkillList GetSelectedSkills(const State::PlayerClassState& state, Core::ClassId classId);
SkillList GetAvailableSkill(const State::PlayerClassState& state, const ClassConfigRegistry& classes,
                            Core::ClassId classId);
// Available but not selected; nothing when the class has no selection.
std::optional<SkillList> GetDisabledSkills(const State::PlayerClassState& state, Core::ClassId classId,
                                           const ClassConfigRegistry& classes);
// All but the disabled ones.
SkillList GetPreviewSkills(const State::PlayerClassState& state, Core::ClassId classId,
                           const ClassConfigRegistry& classes);
// 0 for a skill that no rank unlocks.
int GerRequiredClassRank(const ClassEntry& entry, Core::SkillId skillId);
bool IsSkillBlockedByRank(const State::PlayerClassState& state, const ClassConfigRegistry& classes,
                          Core::SkillId skillId);

// Preset slots of the current class.

std::vector<State::PresetSlot> GetAvailablePresetSlots(const State::PlayerClassState& state,
                                                       const ClassConfigRegistry& classes);
bool IsPresetSlotAvailable(const State::PlayerClassState& state, const ClassConfigRegistry& classes,
                           State::PresetSlot slot);
// 0 for a slot that the class starts with or never gets.
int GetRequiredRankForSlot(const State::PlayerClassState& state, const ClassConfigRegistry& classes,
                           State::PresetSlot slot);

// Levels. No experience is kept at the highest one.

const ClassLevelExperienceEntry& GetLevelConfigByClass(const ClassLevelExperienceRegistry& levels,
                                                       Core::ClassId classId, const ClassConfigRegistry& classes);
int GetMaxClassLevel(const ClassConfigRegistry& classes, Core::ClassId classId,
                     const ClassLevelExperienceRegistry& levels);

ClassExperienceDeltas GetClassLevelExperienceDeltas(const State::PlayerClassState& state,
                                                    const State::PlayerClassProgressState& progress,
                                                    Core::ClassId classId, int addedExperience,
                                                    const ClassLevelExperienceEntry& levelEntry, const DateTime& now);
ClassExperienceDeltas GetCurrentClassLevelExperienceDeltas(const State::PlayerClassState& state,
                                                           const State::PlayerClassProgressState& progress,
                                                           const ClassLevelExperienceRegistry& levels,
                                                           const ClassConfigRegistry& classes, int addedExperience,
                                                           const DateTime& now);

StoreEvents GetClassLevelExperienceEvents(const ClassExperienceDeltas& deltas);
StoreEvents GetClassLevelExperienceEvents(const State::PlayerClassState& state,
                                          const State::PlayerClassProgressState& progress, Core::ClassId classId,
                                          int addedExperience, const ClassLevelExperienceEntry& levelEntry,
                                          const DateTime& now);

void AddClassLevelExperience(const ClassExperienceDeltas& deltas, IStore& store);
void AddCurrentClassExperience(const State::PlayerClassState& state, IStore& store,
                               const State::PlayerClassProgressState& progress,
                               const ClassLevelExperienceRegistry& levels, const ClassConfigRegistry& classes,
                               int addedExperience, const DateTime& now);

} // namespace Orvane::Rules::ClassUtils
