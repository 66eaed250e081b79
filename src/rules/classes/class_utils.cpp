/*
 * Reads the rank, level and experience of classes and turns added experience into store events.
 * Level experience takes three steps: the deltas are computed from state without touching the
 * store, the deltas become events, and the events are dispatched together. As the events carry
 * differences and not new totals, the state passed in has to be the one they will be applied to.
 * Rank experience is only measured here, as what is still missing.
 */
#include "rules/classes/class_utils.h"

#include "platform/base/collections/list.h"
#include "platform/base/math/scalar.h"

namespace Orvane::Rules::ClassUtils {

using State::PlayerClassProgressState;
using State::PlayerClassState;

int GetClassRank(const PlayerClassState& state, Core::ClassId classId) {
    // A class without a stored rank gets the default, so this can't tell whether one is stored.
    return state.ClassRanks.GetOrDefault(classId, DefaultRank);
}

int GetClassLevel(const PlayerClassState& state, Core::ClassId classId) {
    return state.ClassLevels.GetOrDefault(classId, DefaultLevel);
}

int GetCurrentClassRank(const PlayerClassState& state) {
    return GetClassRank(state, state.CurrentClassId);
}

int GetCurrentClassLevel(const PlayerClassState& state) {
    return GetClassLevel(state, state.CurrentClassId);
}

int GetClassRankExperience(const PlayerClassProgressState& progress, Core::ClassId classId) {
    return progress.ClassRankExperiences.GetOrDefault(classId);
}

int GetClassLevelExperience(const PlayerClassProgressState& progress, Core::ClassId classId) {
    return progress.ClassLevelExperiences.GetOrDefault(classId);
}

bool IsExperiencePremiumActive(const PlayerClassState& state, const DateTime& now) {
    // The end is inclusive: the premium still counts at that very moment.
    return state.ExperiencePremiumEndTime >= now;
}

// A snapshot for the given time; its premium flag doesn't change when the premium runs out later.
ActiveClass GetActiveClass(const PlayerClassState& state, const DateTime& now) {
    return {state.CurrentClassId, GetCurrentClassRank(state), GetCurrentClassLevel(state),
            IsExperiencePremiumActive(state, now)};
}

bool IsClassOpened(const PlayerClassState& state, Core::ClassId classId) {
    // A stored level is what marks a class as opened. GetClassLevel can't be used for this, since
    // it returns DefaultLevel for a closed one.
    return state.ClassLevels.Contains(classId);
}

void OpenPlayerClass(IStore& store, Core::ClassId classId, const ClassConfigRegistry& classes) {
    const SkillList& skills = classes.Get(classId).StartSkills;
    // The opening comes before the skill selections in the same batch, so that they refer to a
    // class already opened.
    StoreEvents events{State::PlayerClassOpenedEvent{.ClassId = classId}};
    // Stops at the shorter of the two: with a limit of 4, six start skills fill indexes 0 to 3,
    // and two fill only 0 and 1.
    for (int index = 0; index < Min(CountOf(skills), MaxClassSkillCount); ++index) {
        events.emplace_back(State::PlayerSelectedClassSkillChangedEvent{
            .ClassId = classId, .Index = index, .SkillId = At(skills, index)});
    }
    store.Dispatch(std::move(events));
}

// Null when no row has exactly this rank. Otherwise the pointer leads into the entry and must not
// outlive it.
const ClassRankParameters* TryGetClassRankConfig(const ClassEntry& entry, int rank) {
    return FindFirst(entry.ClassRanksParameters, [&](const ClassRankParameters& row) { return row.Rank == rank; });
}

int GetExperienceToRankDelta(const PlayerClassState& state, const PlayerClassProgressState& progress,
                             Core::ClassId classId, int delta, const ClassConfigRegistry& classes) {
    const ClassEntry& entry = classes.Get(classId);
    const int rank = GetClassRank(state, classId);
    // No rank is left to reach, whatever the delta. The call throws for a class without ranks.
    if (IsMaxRank(entry, rank)) {
        return 0;
    }
    int required = 0;
    for (int step = 1; step <= delta; ++step) {
        // Ranks without a row add nothing, so a delta past the highest rank gives the cost of
        // reaching the highest. From rank 2, with rows of 100 for rank 3 and 250 for rank 4, a
        // delta of 2 or of 5 requires 350; with 30 already stored, 320 are missing.
        if (const ClassRankParameters* next = TryGetClassRankConfig(entry, rank + step)) {
            required += next->RequiredExperienceCount;
        }
    }
    // More stored experience than required gives 0 and not a negative number.
    return Max(0, required - GetClassRankExperience(progress, classId));
}

int GetExperienceToNextRank(const PlayerClassState& state, const PlayerClassProgressState& progress,
                            Core::ClassId classId, const ClassConfigRegistry& classes) {
    return GetExperienceToRankDelta(state, progress, classId, 1, classes);
}

const ClassLevelExperienceEntry& GetLevelConfigByClass(const ClassLevelExperienceRegistry& levels,
                                                       Core::ClassId classId, const ClassConfigRegistry& classes) {
    // Two lookups: the class names its level table, and the table is then taken from the levels.
    return levels.Get(classes.Get(classId).LevelConfig);
}

int GetMaxClassLevel(const ClassConfigRegistry& classes, Core::ClassId classId,
                     const ClassLevelExperienceRegistry& levels) {
    return GetMaxLevel(GetLevelConfigByClass(levels, classId, classes));
}

ClassExperienceDeltas GetClassLevelExperienceDeltas(const PlayerClassState& state,
                                                    const PlayerClassProgressState& progress, Core::ClassId classId,
                                                    int addedExperience, const ClassLevelExperienceEntry& levelEntry,
                                                    const DateTime& now) {
    const int startLevel = GetClassLevel(state, classId);
    const int startExperience = GetClassLevelExperience(progress, classId);
    // The premium multiplies only what is added now, not what was stored before.
    const int earned = addedExperience * (IsExperiencePremiumActive(state, now) ? PremiumExperienceMultiplier : 1);

    int level = startLevel;
    int experience = startExperience + earned;
    // Pays for one level after another. With steps of 100 and 200, level 1 with 50 stored and 300
    // earned starts from 350, pays 100 and 200 and ends at level 3. The test for the highest level
    // comes first, so no cost is looked up past the last step.
    while (!IsMaxLevel(levelEntry, level)) {
        const int needed = GetNextLevelExperience(levelEntry, level);
        // A cost of 0 or less ends the climb, as such a step would take nothing from the
        // experience.
        if (needed <= 0 || experience < needed) {
            break;
        }
        experience -= needed;
        ++level;
    }
    // At the highest level the rest is dropped. In the example above the 50 left over become 0, so
    // the level delta is 2 and the experience delta is -50.
    const int kept = IsMaxLevel(levelEntry, level) ? 0 : experience;
    return {classId, startLevel, startExperience, level - startLevel, kept - startExperience, earned};
}

ClassExperienceDeltas GetCurrentClassLevelExperienceDeltas(const PlayerClassState& state,
                                                           const PlayerClassProgressState& progress,
                                                           const ClassLevelExperienceRegistry& levels,
                                                           const ClassConfigRegistry& classes, int addedExperience,
                                                           const DateTime& now) {
    // The level table and the class id passed on both come from CurrentClassId, so they can't
    // disagree.
    const ClassLevelExperienceEntry& levelEntry = GetLevelConfigByClass(levels, state.CurrentClassId, classes);
    return GetClassLevelExperienceDeltas(state, progress, state.CurrentClassId, addedExperience, levelEntry, now);
}

StoreEvents GetClassLevelExperienceEvents(const ClassExperienceDeltas& deltas) {
    StoreEvents events;
    // Both are tested, as either can be 0 alone. With 50 stored and a step of 100, earning 100
    // gains a level and leaves 50 again: the experience delta is 0, but the 100 earned still has
    // to be reported.
    if (deltas.TotalExperienceDelta != 0 || deltas.ExperienceDelta != 0) {
        events.emplace_back(
            State::PlayerClassLevelExperienceChangedEvent{.ClassId = deltas.ClassId,
                                                          .ExperienceDelta = deltas.ExperienceDelta,
                                                          .TotalAddedExperience = deltas.TotalExperienceDelta});
    }
    // Levels are only ever gained here, and the event follows the experience event in the list.
    if (deltas.LevelDelta > 0) {
        events.emplace_back(
            State::PlayerClassLevelChangedEvent{.ClassId = deltas.ClassId, .LevelDelta = deltas.LevelDelta});
    }
    return events;
}

// For a caller that wants the events themselves, for example to dispatch them along with others.
StoreEvents GetClassLevelExperienceEvents(const PlayerClassState& state, const PlayerClassProgressState& progress,
                                          Core::ClassId classId, int addedExperience,
                                          const ClassLevelExperienceEntry& levelEntry, const DateTime& now) {
    return GetClassLevelExperienceEvents(
        GetClassLevelExperienceDeltas(state, progress, classId, addedExperience, levelEntry, now));
}

void AddClassLevelExperience(const ClassExperienceDeltas& deltas, IStore& store) {
    // Applying the same deltas twice would add them twice, so they are meant for one dispatch.
    store.Dispatch(GetClassLevelExperienceEvents(deltas));
}

void AddCurrentClassExperience(const PlayerClassState& state, IStore& store, const PlayerClassProgressState& progress,
                               const ClassLevelExperienceRegistry& levels, const ClassConfigRegistry& classes,
                               int addedExperience, const DateTime& now) {
    // The deltas are computed before the store is touched, from the state and progress passed in,
    // which should match what the store holds.
    AddClassLevelExperience(
        GetCurrentClassLevelExperienceDeltas(state, progress, levels, classes, addedExperience, now), store);
}

} // namespace Orvane::Rules::ClassUtils
