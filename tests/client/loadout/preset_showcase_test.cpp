/*
 * Checks the numbers shown beside the loadout at two levels. The widget tests push a state into a
 * component with UpdateComponent and read back the text it writes, while the armour test calls the
 * calculation directly and needs no widget.
 */
#include <limits>

#include <gtest/gtest.h>

#include "client/loadout/preset_showcase.h"
#include "platform/canvas/image.h"
#include "platform/canvas/text.h"
#include "rules/battle/battle_config_registry.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Loadout {
namespace {

struct PresetShowcase : Testing::UITest {
    PresetShowcase() {
        Register<PresetShowcaseParametersUIComponent, PresetShowcaseParameterUIComponent, PresetResourceUIComponent>();
        // Each parameter carries its own Text, and the path "." points valueText at that same
        // object. The tests can therefore read a number by the parameter's name.
        showcase = ShowWidget<PresetShowcaseParametersUIComponent>(R"(
            <PresetShowcaseParametersUIComponent name="Showcase" powerComponent="Power" dpsComponent="Damage"
                armorComponent="Armour" speedComponent="Speed">
              <PresetShowcaseParameterUIComponent name="Power" valueText="."  with="Text"/>
              <PresetShowcaseParameterUIComponent name="Damage" valueText="." with="Text"/>
              <PresetShowcaseParameterUIComponent name="Armour" valueText="." with="Text"/>
              <PresetShowcaseParameterUIComponent name="Speed" valueText="." with="Text"/>
            </PresetShowcaseParametersUIComponent>)");
    }

    Handle<PresetShowcaseParametersUIComponent> showcase;
};

TEST_F(PresetShowcase, EachNumberIsWrittenInItsFormat) {
    struct Case {
        PresetShowcaseParametersCurrentState Numbers;
        const char* Power;
        const char* Damage;
        const char* Armour;
        const char* Speed;
    };
    // Power and damage are rounded to whole numbers with halves away from zero, so 12.5 gives 13
    // and -2.5 gives -3. Armour is shown tenfold, 1.2 as 12 and 48 as 480. Speed keeps at most two
    // decimals and drops trailing zeros: 4.567 becomes 4.57, but 3.5 stays 3.5.
    const Case cases[] = {
        {{.GearScore = 12.5f, .DPS = 30.4f, .Armor = 1.2f, .Speed = 3.5f}, "13", "30", "12", "3.5"},
        {{.GearScore = 0, .DPS = -2.5f, .Armor = 0, .Speed = 0}, "0", "-3", "0", "0"},
        {{.GearScore = 1490, .DPS = 7, .Armor = 48, .Speed = 4.567f}, "1490", "7", "480", "4.57"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Power);
        // The same widget takes all the cases in turn, so each one also has to replace the text of
        // the case before.
        UpdateComponent(showcase, c.Numbers);
        EXPECT_EQ(TextOf("Power"), c.Power);
        EXPECT_EQ(TextOf("Damage"), c.Damage);
        EXPECT_EQ(TextOf("Armour"), c.Armour);
        EXPECT_EQ(TextOf("Speed"), c.Speed);
    }
}

TEST_F(PresetShowcase, AResourceShowsItsValueOverItsMost) {
    const Handle<PresetResourceUIComponent> load =
        ShowWidget<PresetResourceUIComponent>(R"(<PresetResourceUIComponent name="Load" valueText="Value">
                                                   <Text name="Value"/>
                                                 </PresetResourceUIComponent>)");
    UpdateComponent(load, {.CurrentValue = 7, .MaxValue = 20});
    EXPECT_EQ(TextOf("Value"), "7/20");
}

TEST(PresetShowcaseArmor, LowHealthRaisesTheArmourMultiplierFromTheThresholdDown) {
    Rules::DamageParameters damage;
    // The threshold is a share of the maximum health: 800 of 1000 is 0.8 and above it, while 250
    // of 1000 is 0.25 and already counts as low.
    damage.LowHealthArmorMultiplierHealthThreshold = 0.25f;
    // Scales the armour's multiplier, not the armour itself: 40 * (1 + 0.5) is 60 in good health,
    // and 40 * (1 + 0.5 * 3) is 100 at low health.
    damage.LowHealthArmorMultiplier = 3;
    // Armour 40 with a multiplier of 0.5: 60 in good health, 100 at low health.
    EXPECT_FLOAT_EQ(PresetShowcaseUtils::CalculateArmor(40, 0.5f, 800, 1000, damage), 60);
    EXPECT_FLOAT_EQ(PresetShowcaseUtils::CalculateArmor(40, 0.5f, 250, 1000, damage), 100)
        << "exactly at the threshold";
    EXPECT_FLOAT_EQ(PresetShowcaseUtils::CalculateArmor(40, 0.5f, 0, 1000, damage), 100)
        << "no unit state gives health 0";
    // With a maximum of 0 there is no share to compare, and the result is the one for good health.
    EXPECT_FLOAT_EQ(PresetShowcaseUtils::CalculateArmor(40, 0.5f, 0, 0, damage), 60) << "no maximum health";
}

} // namespace
} // namespace Orvane::Client::Loadout
