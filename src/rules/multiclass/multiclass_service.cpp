/*
 * Decides which two classes can be merged into a multiclass, what that costs and which quest
 * stands in the way. The constructor turns the configured pairs into lookup tables, and the Get
 * methods check those and the player's state without changing anything. The Apply methods then
 * carry out a result and charge its cost. They do not read FailReason, so the caller must pass
 * only a result where it is None.
 */
#include "rules/multiclass/multiclass_service.h"

#include "core/store/store.h"
#include "platform/base/collections/list.h"
#include "platform/base/math/scalar.h"
#include "rules/classes/class_utils.h"
#include "rules/items/player_items_transfers.h"

namespace Orvane::Rules {

using Core::ClassId;

// Counts unordered pairs: 4 classes give 4 * 3 / 2 = 6, and 0 or 1 class gives none.
int MulticlassCreateUtils::CalculatePossibleMulticlassCombinationsCount(int classesCount) {
    return classesCount * (classesCount - 1) / 2;
}

// The inverse of the count above, rounded up to the fewest classes that give enough pairs. For 4
// combinations, (sqrt(33) + 1) / 2 is about 3.37 and gives 4; exactly 3 combinations give 3. The
// result is at least 2 because a pair needs two classes.
int MulticlassCreateUtils::CalculateRequiredClassesCountForCombinations(int combinationsCount) {
    return combinationsCount < 2 ? 2 : CeilToInt((std::sqrt(8.0 * combinationsCount + 1) + 1) / 2);
}

MulticlassService::MulticlassService(Ref<IStore> store, const MulticlassRegistry& registry,
                                     const ClassMulticlassPairRegistry& pairs, Ref<ClassConfigRegistry> classes,
                                     Ref<State::PlayerClassState> classState, Ref<State::QuestsState> quests,
                                     Ref<State::CurrencyState> currency)
    : store(std::move(store)),
      config(registry.GetSingleton()),
      classes(std::move(classes)),
      classState(std::move(classState)),
      quests(std::move(quests)),
      currency(std::move(currency)) {
    // A class found in several pairs enters targetClasses once, so GetPreviewResult does not count
    // it twice.
    for (const auto& [id, pair] : pairs) {
        multiclassIds.Add(id);
        targetClasses.Add(pair.ClassReference1);
        targetClasses.Add(pair.ClassReference2);
        combinations.push_back({pair.ClassReference1, pair.ClassReference2, id});
    }
}

MulticlassService::~MulticlassService() = default;

MulticlassCreateTargetValidationType MulticlassService::ValidateCreateTarget(ClassId classId) const {
    using enum MulticlassCreateTargetValidationType;
    if (!targetClasses.Contains(classId)) {
        return InvalidTarget;
    }
    return ClassUtils::GetClassLevel(*classState, classId) < config.MinClassLevel ? LowLevel : Valid;
}

std::optional<ClassId> MulticlassService::TryGetMulticlassId(std::span<const ClassId> classIds) const {
    const auto* found = FindFirst(combinations, [&](const ClassesToMulticlass& pair) {
        // The size check must come first, since first(2) needs at least two elements. The order of
        // the two ids does not matter, and later elements are ignored.
        return classIds.size() >= 2 &&
               std::ranges::is_permutation(classIds.first(2), std::array{pair.ClassId1, pair.ClassId2});
    });
    return found ? std::optional(found->MulticlassId) : std::nullopt;
}

MulticlassCombinationResult MulticlassService::GetCombinationResult(std::span<const ClassId> classIds) const {
    using enum MulticlassCombineResultType;
    if (classIds.size() != 2) {
        return {InvalidElementsCount};
    }
    const std::optional<ClassId> id = TryGetMulticlassId(classIds);
    if (!id) {
        return {InvalidCombination};
    }
    // Checked before the levels, so an opened multiclass is reported as existing even if a source
    // class is below the minimum level.
    if (ClassUtils::IsClassOpened(*classState, *id)) {
        return {ExistedCombination, *id};
    }
    // Both ids belong to a known pair at this point, so only the level can make a target invalid.
    return {IsValidTarget(classIds[0]) && IsValidTarget(classIds[1]) ? Valid : InvalidLevel, *id};
}

MulticlassPreviewResult MulticlassService::GetPreviewResult() const {
    using namespace MulticlassCreateUtils;
    const int created = CountCreated();
    if (created >= multiclassIds.Count()) {
        return {};
    }
    const auto valid =
        static_cast<int>(std::ranges::count_if(targetClasses, [&](ClassId id) { return IsValidTarget(id); }));
    // Takes every two valid classes as a possible pair: 4 valid classes and 2 created multiclasses
    // leave 6 - 2 = 4.
    MulticlassPreviewResult result{.Type = MulticlassPreviewType::Available,
                                   .CreatedMulticlassCount = created,
                                   .AvailableMulticlassCount =
                                       CalculatePossibleMulticlassCombinationsCount(valid) - created};
    // An unfinished quest wins over a lack of combinations, so the two class counts are not filled
    // in while it is open.
    if (!IsCompleted(config.GetRestrictionByCreatedMulticlassCount(created).QuestId)) {
        result.Type = MulticlassPreviewType::Restricted;
    } else if (result.AvailableMulticlassCount <= 0) {
        result.Type = MulticlassPreviewType::NoCombinations;
        // Asks for one combination more than already created: with 3 valid classes and 3 created,
        // 4 combinations are needed, which takes 4 classes.
        result.RequiredValidClassesCount = CalculateRequiredClassesCountForCombinations(created + 1);
        result.CurrentValidClassesCount = valid;
    }
    return result;
}

MulticlassCreateResult MulticlassService::GetCreateResult(std::span<const ClassId> classIds) const {
    using enum MulticlassCreateFailReason;
    const MulticlassCombinationResult combination = GetCombinationResult(classIds);
    if (combination.Type != MulticlassCombineResultType::Valid) {
        return {.FailReason = InvalidCombination};
    }
    switch (GetPreviewResult().Type) {
    case MulticlassPreviewType::Restricted:
        return {.FailReason = InvalidQuestRestriction};
    case MulticlassPreviewType::Available:
        // The id and cost are filled in even when currency is short, so FailReason alone tells
        // whether creation may go ahead.
        return {.MulticlassId = combination.MulticlassId,
                .FailReason = IsEnoughCurrency(*currency, config.CreateCost) ? None : NotEnoughCurrency,
                .CreateCost = config.CreateCost};
    // Covers both no free combination and every multiclass already created.
    default:
        return {.FailReason = InvalidCombination};
    }
}

void MulticlassService::ApplyCreateResult(const MulticlassCreateResult& result) {
    OpenClass(result.MulticlassId);
    SpendCurrency(*store, result.CreateCost);
}

void MulticlassService::OpenClass(ClassId multiclassId) {
    ClassUtils::OpenPlayerClass(*store, multiclassId, *classes);
    // The level is sent as a delta for the class just opened; payment is left to
    // ApplyCreateResult.
    store->Dispatch(
        State::PlayerClassLevelChangedEvent{.ClassId = multiclassId, .LevelDelta = config.UnlockClassLevelDelta});
}

MulticlassQuestSkipResult MulticlassService::GetQuestSkipResult() const {
    using enum MulticlassQuestSkipFailReason;
    const MulticlassRestriction& restriction = config.GetRestrictionByCreatedMulticlassCount(CountCreated());
    if (!restriction.IsSkippable || IsCompleted(restriction.QuestId)) {
        return {.FailReason = NotSkippable};
    }
    return {.QuestId = restriction.QuestId,
            .SkipCost = config.SkipQuestCost,
            .FailReason = IsEnoughCurrency(*currency, config.SkipQuestCost) ? None : NotEnoughCurrency};
}

void MulticlassService::ApplyQuestSkipResult(const MulticlassQuestSkipResult& result) {
    SkipQuest(result.QuestId);
    SpendCurrency(*store, result.SkipCost);
}

void MulticlassService::SkipQuest(Core::QuestId questId) {
    // A quest that the player does not have yet is added first, so that the completion has a quest
    // to act on; one already held is not added again.
    if (!quests->Quests.Contains(questId)) {
        store->Dispatch(State::QuestAddedEvent{.QuestId = questId, .Source = State::QuestSource::MulticlassUnlock});
    }
    store->Dispatch(State::QuestCompletedEvent{.QuestId = questId});
}

bool MulticlassService::IsValidTarget(ClassId classId) const {
    return ValidateCreateTarget(classId) == MulticlassCreateTargetValidationType::Valid;
}

bool MulticlassService::IsCompleted(Core::QuestId questId) const {
    return quests->Quests.GetOrDefault(questId).IsCompleted;
}

// Presence in ClassLevels is what counts, whatever the level.
int MulticlassService::CountCreated() const {
    return static_cast<int>(
        std::ranges::count_if(multiclassIds, [&](ClassId id) { return classState->ClassLevels.Contains(id); }));
}

} // namespace Orvane::Rules
