/*
 * Derives the highest class level and the cost of each step from the list of step costs.
 */
#include "rules/classes/class_experience_registries.h"

#include "platform/base/collections/list.h"

namespace Orvane::Rules::inline ClassLevelExperienceEntryExtensions {

int GetMaxLevel(const ClassLevelExperienceEntry& entry) {
    // Three steps lead from level 1 to level 4; an empty list leaves 1 as the highest.
    return CountOf(entry.LevelExperience) + 1;
}

bool IsMaxLevel(const ClassLevelExperienceEntry& entry, int level) {
    return level >= GetMaxLevel(entry);
}

int GetNextLevelExperience(const ClassLevelExperienceEntry& entry, int level) {
    // Needs a level of at least 1 and a list that isn't empty. With three elements, level 2 reads
    // index 1, and level 4 reads the last since index 3 doesn't exist.
    return IsMaxLevel(entry, level) ? LastOf(entry.LevelExperience) : At(entry.LevelExperience, level - 1);
}

} // namespace Orvane::Rules::inline ClassLevelExperienceEntryExtensions
