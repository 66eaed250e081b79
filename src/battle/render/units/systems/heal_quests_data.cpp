#include "battle/render/units/heal_quests_data.h"

#include "battle/core/healing/heal_request.h"
#include "battle/core/healing/systems/declarations.h"
#include "battle/core/life/health_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"

namespace Orvane::Battle {

namespace {

// Sums the heals of a heal step that the controlled unit gave with its skills; a step without them leaves 0.
class HealQuestsDataUpdateSystem final : public System {
    void OnCreate() override {
        data = CreateEntity();
        SetName(data, "HealQuestsData");
        Add(data, HealQuestsData{});
    }

    void OnUpdate() override {
        float sum = 0;
        for (const auto [heal, result] : heals) {
            if (Has<PlayerControlTarget>(heal.Source) && HealthUtils::IsSkill(heal)) {
                sum += result.Value;
            }
        }
        Write<HealQuestsData>(data).HealFromPlayerBySkill = sum;
    }

    Entity data;
    Query<HealRequest, HealResultData> heals{*this, Required};
};

} // namespace

void AddHealQuestsDataSystems(SystemRegistry& systems) {
    systems.Add<HealQuestsDataUpdateSystem>()
        .In<Systems::HealGroup>()
        .Last()
        .Before<Systems::CompleteHealRequestSystem>();
}

} // namespace Orvane::Battle
