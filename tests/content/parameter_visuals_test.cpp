#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/battle/battle_parameters.h"
#include "rules/battle/unit_parameter_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/client_core/unit_parameter_visual_registry.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// A parameter shown as a multiplier's part over 1 reads as a whole loss, "-100%", where a class starts it at 0: such a
// parameter is a bonus already, and is shown as it is.
TEST(ParameterVisuals, NoClassStartsAParameterShownOverOneAtZero) {
    Testing::MountBuiltContent();
    const auto parameters = Testing::BuiltRegistry<UnitParameterRegistry>();
    const auto visuals = Testing::BuiltRegistry<UnitParameterVisualRegistry>();
    const auto classes = Testing::BuiltRegistry<ClassConfigRegistry>();
    std::vector<std::string> faults;
    int shownOverOne = 0;
    for (const auto& [parameterId, visual] : *visuals) {
        const UnitParameterEntry* parameter = parameters->TryGet(parameterId);
        if (!parameter || !visual.ConvertToAddativePart) {
            continue;
        }
        ++shownOverOne;
        for (const auto& [classId, entry] : *classes) {
            if (ParametersUtilsJobs::GetParameterStartValue(entry.BattleParameters, parameter->Type) == 0) {
                faults.push_back(fmt::format("class {0} starts parameter {1} at 0", classId.Value,
                                             static_cast<int>(parameter->Type)));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    EXPECT_GT(shownOverOne, 0);
}

} // namespace
} // namespace Orvane::Rules
