#include <gtest/gtest.h>

#include "client/battle_hud/low_hp_indicator.h"
#include "client/battle_hud/module.h"
#include "platform/content/catalog.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::HUD::LowHp {
namespace {

using Battle::HealthChangeType;
using Battle::LifeCycleType;

const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);

// The sample game's vignette (full alpha 0.85), warning from 50% of health on and in earnest from 30%.
struct LowHealthVignette : Testing::UITest {
    LowHealthVignette() {
        Catalog::Get().Mount("content/assets");
        TypeRegistry::AddModule("orvane.client.battle_hud", &RegisterBattleHudTypes);
        group->Define(Testing::MakeSingletonRegistry<Rules::BattleConfigRegistry>(
            R"({"LowHPThreashold": 0.3, "DisplayIndicatorHPThreshold": 0.5})"));
        auto inGame = MakeRef<Model::PlayerInGameState>();
        inGame->Id = Ann;
        units = MakeRef<Battle::UnitStates>();
        store->Dispatch(InitializeState(inGame), InitializeState(units),
                        InitializeState(MakeRef<Model::ScreenState>()));
        Show(R"(<Use from="ui/battle_hud/low_hp_indicator"/>)");
    }

    struct Moment {
        float Health = 1000;
        LifeCycleType Life = LifeCycleType::Alive;
        HealthChangeType Change = HealthChangeType::Heal;
        double At = 0;
    };

    void Set(const Moment& moment) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(Ann);
        unit.Revision = ++revision;
        unit.HealthState = {.CurrentHealth = moment.Health, .MaxHealth = 1000};
        unit.LifeCycleType = moment.Life;
        unit.DamageState = {.Delta = 50, .Type = moment.Change, .TimeStamp = moment.At};
        units->LookupRef().Revision = revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    }

    // Low health, with the vignette faded in after its wait.
    void FadeIn() {
        Set({.Health = 200});
        StepSeconds(2.5);
        ASSERT_NEAR(Alpha(), 0.85f, 1e-3f);
    }

    float Alpha() const { return Get<Canvas::CanvasGroup>("Vignette").Alpha(); }

    Ref<Battle::UnitStates> units;
    std::int64_t revision = 0;
};

// A hit on a shown vignette dips it to nothing and back within the pulse's 1.2 seconds; a second state of the same hit
// pulses no more.
TEST_F(LowHealthVignette, AHitPulsesTheShownEdgeOnce) {
    FadeIn();
    Set({.Health = 150, .Change = HealthChangeType::Damage, .At = 10});
    StepSeconds(0.6);
    EXPECT_LT(Alpha(), 0.1f) << "the hit does not dip the edge";
    Set({.Health = 150, .Change = HealthChangeType::Damage, .At = 10.05});
    StepSeconds(0.3);
    EXPECT_NEAR(Alpha(), 0.85f, 1e-3f) << "the same hit pulsed again";
    Set({.Health = 180, .Change = HealthChangeType::Heal, .At = 12});
    StepSeconds(0.6);
    EXPECT_NEAR(Alpha(), 0.85f, 1e-3f) << "a heal pulsed";
}

// Knocked down, the edge pulses without end; at full health a hit starts nothing, even under an open screen.
TEST_F(LowHealthVignette, AKnockdownPulsesWithoutEndAndAHealthyHitStartsNothing) {
    Set({.Change = HealthChangeType::Damage, .At = 1});
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Preset});
    StepSeconds(1);
    EXPECT_EQ(Alpha(), 0);
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None});
    FadeIn();
    Set({.Health = 0, .Life = LifeCycleType::Knockdown});
    for (int pulse = 0; pulse < 3; ++pulse) {
        StepSeconds(0.6);
        EXPECT_LT(Alpha(), 0.1f) << "pulse " << pulse;
        StepSeconds(0.6);
        EXPECT_GT(Alpha(), 0.75f) << "pulse " << pulse;
    }
}

} // namespace
} // namespace Orvane::Client::HUD::LowHp
