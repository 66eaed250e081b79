#pragma once

#include <functional>
#include <string>
#include <vector>

#include "rules/scenarios/action_parameters.h"
#include "rules/scenarios/condition_parameters.h"
#include "rules/scenarios/scenario_service.h"
#include "rules/scenarios/trigger_parameters.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Testing {

// Writes down each action it is asked to do: "scenario:quest" for an add-quest action.
struct RecordingAction final : Rules::IScenarioAction {
    Type ParametersType() const override { return TypeOf<Rules::AddQuestActionParameters>(); }
    void Execute(Core::ScenarioId scenarioId, const AnyOf<Rules::IActionParameters>& parameters) override {
        const Core::QuestId mark = parameters.As<Rules::AddQuestActionParameters>()->QuestId;
        Done.push_back(fmt::format("{0}:{1}", scenarioId.Value, mark.Value));
        if (OnDone) {
            OnDone(mark);
        }
    }

    std::vector<std::string> Done;
    std::function<void(Core::QuestId)> OnDone;
};

// Holds for the quests listed in it, as a has-active-quest condition would.
struct ListedQuestCondition final : Rules::IScenarioCondition {
    Type ParametersType() const override { return TypeOf<Rules::HasActiveQuestConditionParameters>(); }
    bool IsSatisfied(const AnyOf<Rules::IConditionParameters>& parameters) override {
        const Core::QuestId quest = parameters.As<Rules::HasActiveQuestConditionParameters>()->QuestId;
        return std::ranges::find(Quests, quest) != Quests.end();
    }

    std::vector<Core::QuestId> Quests;
};

// The static group as a scene's is for scenarios: the service, the registry and an index over a recording action and
// a listed-quest condition.
struct ScenarioTest : ContainerTest {
    void DefineIndex(std::string_view scenarios) {
        Configure<Rules::ScenarioRegistry>(scenarios);
        DefineNew<Rules::ScenarioService>();
        group->Define(MakeRef<Rules::ScenarioIndex>(std::vector<Ref<Rules::IScenarioCondition>>{condition},
                                                    std::vector<Ref<Rules::IScenarioAction>>{action},
                                                    group->Cast<Rules::ScenarioRegistry>()));
    }

    Ref<RecordingAction> action = MakeRef<RecordingAction>();
    Ref<ListedQuestCondition> condition = MakeRef<ListedQuestCondition>();
};

} // namespace Orvane::Testing
