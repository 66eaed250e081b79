#pragma once

#include "core/container/data.h"
#include "core/declarations.h"
#include "platform/base/collections/ordered_set.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/multiclass_registries.h"
#include "state/classes/player_class_state.h"
#include "state/inventory/currency_state.h"
#include "state/quests/quests_state.h"

namespace Orvane::Rules {

enum class MulticlassCombineResultType {
    Valid,
    InvalidCombination,
    InvalidLevel,
    InvalidElementsCount,
    ExistedCombination
};
enum class MulticlassCreateFailReason { None, InvalidCombination, NotEnoughCurrency, InvalidQuestRestriction };
enum class MulticlassCreateTargetValidationType { Valid, LowLevel, InvalidTarget };
enum class MulticlassPreviewType { None, Restricted, NoCombinations, Available };
enum class MulticlassQuestSkipFailReason { None, NotSkippable, NotEnoughCurrency };

struct MulticlassCombinationResult {
    MulticlassCombineResultType Type{};
    Core::ClassId MulticlassId; // whenever the pair has one

    bool operator==(const MulticlassCombinationResult&) const = default;
};

struct MulticlassCreateResult {
    Core::ClassId MulticlassId;
    MulticlassCreateFailReason FailReason{};
    Configuration::CurrencyItem CreateCost;

    bool IsSuccess() const { return FailReason == MulticlassCreateFailReason::None; }
};

struct MulticlassPreviewResult {
    MulticlassPreviewType Type{};      // None once all multiclasses are made
    int RequiredValidClassesCount = 0; // these two only with NoCombinations
    int CurrentValidClassesCount = 0;
    int CreatedMulticlassCount = 0;
    int AvailableMulticlassCount = 0; // may be negative

    bool operator==(const MulticlassPreviewResult&) const = default;
};

struct MulticlassQuestSkipResult {
    Core::QuestId QuestId;
    Configuration::CurrencyItem SkipCost;
    MulticlassQuestSkipFailReason FailReason{};

    bool IsSuccess() const { return FailReason == MulticlassQuestSkipFailReason::None; }
};

namespace MulticlassCreateUtils {

int CalculatePossibleMulticlassCombinationsCount(int classesCount);
// The fewest classes that make so many pairs, and at least two.
int CalculateRequiredClassesCountForCombinations(int combinationsCount);

} // namespace MulticlassCreateUtils

// A multiclass is made of two classes that the player has levelled, for a price and after a quest, which may be skipped
// for another price. The Apply operations check nothing: give them only results that are a success.
class MulticlassService final : public Data {
public:
    MulticlassService(Ref<IStore> store, const MulticlassRegistry& registry, const ClassMulticlassPairRegistry& pairs,
                      Ref<ClassConfigRegistry> classes, Ref<State::PlayerClassState> classState,
                      Ref<State::QuestsState> quests, Ref<State::CurrencyState> currency);
    ~MulticlassService() override;

    bool IsMulticlass(Core::ClassId classId) const { return multiclassIds.Contains(classId); }
    MulticlassCreateTargetValidationType ValidateCreateTarget(Core::ClassId classId) const;
    // Of the first two classes, in either order.
    std::optional<Core::ClassId> TryGetMulticlassId(std::span<const Core::ClassId> classIds) const;
    MulticlassCombinationResult GetCombinationResult(std::span<const Core::ClassId> classIds) const;
    MulticlassPreviewResult GetPreviewResult() const;

    MulticlassCreateResult GetCreateResult(std::span<const Core::ClassId> classIds) const;
    void ApplyCreateResult(const MulticlassCreateResult& result);
    void OpenClass(Core::ClassId multiclassId);

    MulticlassQuestSkipResult GetQuestSkipResult() const;
    void ApplyQuestSkipResult(const MulticlassQuestSkipResult& result);
    void SkipQuest(Core::QuestId questId);

private:
    struct ClassesToMulticlass {
        Core::ClassId ClassId1;
        Core::ClassId ClassId2;
        Core::ClassId MulticlassId;
    };

    bool IsValidTarget(Core::ClassId classId) const;
    bool IsCompleted(Core::QuestId questId) const;
    int CountCreated() const;

    Ref<IStore> store;
    MulticlassEntry config;
    Ref<ClassConfigRegistry> classes;
    Ref<State::PlayerClassState> classState;
    Ref<State::QuestsState> quests;
    Ref<State::CurrencyState> currency;
    OrderedSet<Core::ClassId> multiclassIds;
    OrderedSet<Core::ClassId> targetClasses;
    std::vector<ClassesToMulticlass> combinations;
};

} // namespace Orvane::Rules
