/*
 * Checks the order in which a battle's systems run, without running a frame: it builds the
 * client's world, flattens its system groups into a list of names and compares the wanted ones
 * with the expected order. Systems are matched by name, so renaming one means changing its lists
 * here.
 */
#include <algorithm>
#include <string>
#include <string_view>
#include <vector>

#include <gtest/gtest.h>

#include "app/modules.h"
#include "battle/core/world/systems/ecs_world_initializer.h"
#include "platform/ecs/system_group.h"

namespace Orvane::Battle {
namespace {

// One world of every system that the client registers.
struct BattleOrder : testing::Test {
    BattleOrder() {
        // Comes first, because the world is made of the systems that the modules have registered.
        App::RegisterModules();
        world = MakeRef<EcsWorldInitializer>(nullptr)->CreateWorld("Battle");
    }
    ~BattleOrder() override { world->Dispose(); }

    static void Flatten(const Ecs::SystemGroup& group, std::vector<std::string>& names) {
        for (const Ref<System>& member : group.Members()) {
            // Depth first, with a group's name ahead of its members: a group G of A and B,
            // followed by C, gives G, A, B, C.
            names.push_back(member->Name());
            if (const auto* inner = dynamic_cast<const Ecs::SystemGroup*>(member.Get())) {
                Flatten(*inner, names);
            }
        }
    }

    // Those of the named systems that exist, in the order in which a frame runs them.
    std::vector<std::string> AsTheyRun(const std::vector<std::string>& wanted) const {
        std::vector<std::string> names;
        Flatten(world->GetSystem<Ecs::InitializationGroup>(), names);
        Flatten(world->GetSystem<Ecs::SimulationGroup>(), names);
        Flatten(world->GetSystem<Ecs::PresentationGroup>(), names);
        // Names not asked for drop out, so other systems may run between two expected ones. A
        // wanted system that does not exist is absent from the result, and the comparison fails.
        std::erase_if(names, [&](const std::string& name) { return std::ranges::count(wanted, name) == 0; });
        return names;
    }

    void ExpectInOrder(const std::vector<std::string>& names) const { EXPECT_EQ(AsTheyRun(names), names); }

    Ref<Ecs::World> world;
};

// The rules of a battle also run with nobody to think for the opponents and nothing to draw them.
bool NamesAIOrPresentation(std::string_view relation) {
    // The missing system is the relation's last word. Without a space, rfind gives npos, and npos
    // + 1 wraps to 0, so the whole text is taken.
    const std::string_view missing = relation.substr(relation.rfind(' ') + 1);
    return std::ranges::any_of(std::initializer_list<std::string_view>{"AI", "VFX", "Visual"},
                               [&](std::string_view mark) { return missing.find(mark) != std::string_view::npos; });
}

TEST_F(BattleOrder, NoRelationNamesAMissingSystem) {
    std::vector<std::string> dangling = world->DanglingRelations();
    std::erase_if(dangling, NamesAIOrPresentation);
    EXPECT_EQ(dangling, std::vector<std::string>());
}

// The two kinds of list meet at ActionPrepareTimerSystem: it ends the preparation and starts the
// cast, so together they cover the way from interrupt to removal.
TEST_F(BattleOrder, AnActionWithoutAnyDurationGoesThroughInOneStep) {
    for (const char* marker : {"CreateAttackCastRequestSystem", "CreateInteractCastRequestSystem"}) {
        ExpectInOrder({"InterruptActionSystem", "SendActionRequestSystem", "ActionPrepareSystem", marker,
                       "ResurrectPrepareActionSystem", "ActionPrepareTimerSystem"});
    }
    // Each cast is checked on its own between the two timers; the order among the ten is left open
    // here.
    for (const char* cast :
         {"AttackCastActionSystem", "AdditionalEffectAttackSystem", "AttackSeriesUpdateSystem", "SkillCastActionSystem",
          "InteractCastActionSystem", "ExitLocationCastActionSystem", "ClassChangeCastActionSystem",
          "MineCollectedSystem", "PVPModeCastActionSystem", "TrapInteractCastActionSystem"}) {
        ExpectInOrder({"ActionPrepareTimerSystem", cast, "ActionCastTimerSystem", "RemoveActionDataSystem"});
    }
}

TEST_F(BattleOrder, AnAttackHasTheTimesAndTheChainOfItsOwnPlaceInTheSeries) {
    for (const char* change : {"WeaponAttackSeriesUpdateSystem", "SetEffectAttackSeriesSystem",
                               "ResetAttackSeriesByResetRequestSystem", "ResetAttackSeriesByWeaponChangeSystem"}) {
        // A change to the series has to come before the update of the time parameters, and that
        // before the player's attack request.
        ExpectInOrder({change, "WeaponAttackTimeParametersUpdateSystem", "PlayerRequestAttackActionSystem"});
    }
    ExpectInOrder({"AttackCastActionSystem", "AdditionalEffectAttackSystem", "AttackSeriesUpdateSystem"});
}

TEST_F(BattleOrder, WhatReadsAValueFollowsWhatWritesIt) {
    ExpectInOrder({"HealthChangeBufferUpdateSystem", "InterruptInteractActionByDamageSystem", "InterruptActionSystem"});
    // With the list above, this puts the interrupt by damage between the buffered change and the
    // health update; how InterruptActionSystem and HealthUpdateSystem stand to each other is not
    // checked.
    ExpectInOrder({"InterruptInteractActionByDamageSystem", "HealthUpdateSystem", "KnockdownSystem"});
    ExpectInOrder({"CriticalDamageSystem", "ElementalCritCreateEffectsSystem", "SendDamageNetworkEventSystem"});
    ExpectInOrder({"InitPlayerParametersSystem", "InitUpperBoundParameterSystem"});
}

} // namespace
} // namespace Orvane::Battle
