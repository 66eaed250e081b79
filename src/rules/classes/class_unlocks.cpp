/*
 * Works out which skills and preset slots a class has, and at what rank one of them opens.
 * WithUnlocked goes from a rank to what it gives and RankThatUnlocks goes from a skill or slot to
 * its rank, both over the same rank rows. Available skills come from the start list and the rows,
 * disabled ones are those available but not selected, and the preview leaves out the disabled
 * ones.
 */
#include "platform/base/collections/list.h"
#include "platform/base/collections/ordered_set.h"
#include "rules/classes/class_utils.h"

namespace Orvane::Rules::ClassUtils {
namespace {

using State::PlayerClassState;
using State::PresetSlot;

// A pointer to one of the lists in a rank row, which lets skills and preset slots share the two
// templates below.
template <class T>
using UnlockList = std::vector<T> ClassRankParameters::*;

// Adds what the ranks unlock, up to the first that is above `rank`; nothing without a rank.
template <class T>
std::vector<T> WithUnlocked(std::vector<T> list, const ClassEntry& entry, UnlockList<T> unlocks, const int* rank) {
    // Relies on ascending rows: at rank 2, rows 1, 2 and 3 add the first two, but a row 3 placed
    // first would end the loop at once.
    for (const ClassRankParameters& row : entry.ClassRanksParameters) {
        if (!rank || *rank < row.Rank) {
            break;
        }
        list.insert(list.end(), (row.*unlocks).begin(), (row.*unlocks).end());
    }
    return list;
}

// The rank of the first row that lists it. 0 means that no row does, which covers both what is
// there from the start and what the class never gets.
template <class T>
int RankThatUnlocks(const ClassEntry& entry, UnlockList<T> unlocks, T wanted) {
    const auto* found =
        FindFirst(entry.ClassRanksParameters, [&](const auto& row) { return Contains(row.*unlocks, wanted); });
    return found ? found->Rank : 0;
}

// Each remaining skill once.
SkillList Except(const SkillList& skills, const SkillList& excluded) {
    OrderedSet<Core::SkillId> remaining;
    for (const Core::SkillId skill : skills) {
        if (!Contains(excluded, skill)) {
            remaining.Add(skill);
        }
    }
    return remaining.ToList();
}

} // namespace

SkillList GetAllSkill(const ClassEntry& entry) {
    // No row can be above the largest int, so the loop takes them all.
    constexpr int anyRank = std::numeric_limits<int>::max();
    return WithUnlocked(entry.StartSkills, entry, &ClassRankParameters::UnlockSkill, &anyRank);
}

SkillList GetSelectedSkills(const PlayerClassState& state, Core::ClassId classId) {
    return state.ClassToSelectedSkills.GetOrDefault(classId);
}

SkillList GetAvailableSkill(const PlayerClassState& state, const ClassConfigRegistry& classes, Core::ClassId classId) {
    const ClassEntry& entry = classes.Get(classId);
    // Find gives null for a class without a stored rank, which then gets the start skills only.
    // DefaultRank is not used here.
    return WithUnlocked(entry.StartSkills, entry, &ClassRankParameters::UnlockSkill, state.ClassRanks.Find(classId));
}

std::optional<SkillList> GetDisabledSkills(const PlayerClassState& state, Core::ClassId classId,
                                           const ClassConfigRegistry& classes) {
    const SkillList* selected = state.ClassToSelectedSkills.Find(classId);
    // No stored selection is kept apart from an empty result, which means that each available
    // skill is selected.
    if (!selected) {
        return std::nullopt;
    }
    return Except(GetAvailableSkill(state, classes, classId), *selected);
}

SkillList GetPreviewSkills(const PlayerClassState& state, Core::ClassId classId, const ClassConfigRegistry& classes) {
    const SkillList all = GetAllSkill(classes.Get(classId));
    const auto disabled = GetDisabledSkills(state, classId, classes);
    // Skills that are still locked stay in the preview. With A from the start, B from rank 2 and C
    // from rank 5, a class of rank 2 that selected only A has B disabled and previews A and C.
    return disabled && !disabled->empty() ? Except(all, *disabled) : all;
}

int GerRequiredClassRank(const ClassEntry& entry, Core::SkillId skillId) {
    return RankThatUnlocks(entry, &ClassRankParameters::UnlockSkill, skillId);
}

bool IsSkillBlockedByRank(const PlayerClassState& state, const ClassConfigRegistry& classes, Core::SkillId skillId) {
    // Compares with the current class only. A skill that no row unlocks needs rank 0.
    return GetCurrentClassRank(state) < GerRequiredClassRank(classes.Get(state.CurrentClassId), skillId);
}

std::vector<PresetSlot> GetAvailablePresetSlots(const PlayerClassState& state, const ClassConfigRegistry& classes) {
    const ClassEntry& entry = classes.Get(state.CurrentClassId);
    return WithUnlocked(entry.StartPresetSlots, entry, &ClassRankParameters::UnlockPresetSlots,
                        state.ClassRanks.Find(state.CurrentClassId));
}

bool IsPresetSlotAvailable(const PlayerClassState& state, const ClassConfigRegistry& classes, PresetSlot slot) {
    return Contains(GetAvailablePresetSlots(state, classes), slot);
}

int GetRequiredRankForSlot(const PlayerClassState& state, const ClassConfigRegistry& classes, PresetSlot slot) {
    const ClassEntry& entry = classes.Get(state.CurrentClassId);
    // The start list is checked first, so a slot that a rank row repeats still needs no rank.
    return Contains(entry.StartPresetSlots, slot)
               ? 0
               : RankThatUnlocks(entry, &ClassRankParameters::UnlockPresetSlots, slot);
}

} // namespace Orvane::Rules::ClassUtils
