/*
 * Feeds the target panel unit states and reads the widgets back from the scene. The fixture loads
 * the panel's markup once; after that Aim hands the component a whole set of inputs and steps one
 * frame, so the checks that follow see the updated widgets. Each test changes the id, the unit or
 * the extra levels and compares texts, visibility and the alpha of the group named Target.
 */
#include <gtest/gtest.h>

#include "battle/render/hud/module.h"
#include "battle/render/hud/unit_ui/health_bars.h"
#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/hud/unit_ui/unit_effect_widgets.h"
#include "battle/render/hud/unit_ui/unit_status_widgets.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/battle_hud/module.h"
#include "client/battle_hud/target_unit_panel.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/text.h"
#include "platform/content/catalog.h"
#include "rules/classes/class_config_registry.h"
#include "state/global_map/global_map_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_state.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"
#include "ui/images/content_image.h"

namespace Orvane::Client::HUD {
namespace {

using Testing::MakeRegistry;

const Relay::NetworkObjectId Skeleton = Relay::NetworkObjectId::CreateRoomObjectId(20);
const Relay::NetworkObjectId Trap = Relay::NetworkObjectId::CreateRoomObjectId(21);

// The HUD's target panel of the sample game, given its state as the HUD gives it.
struct TargetPanel : Testing::UITest {
    TargetPanel() {
        // The content mount and both type modules come before the markup, which names a file of
        // that content and must yield a TargetUnitUIComponent.
        Catalog::Get().Mount("content/assets");
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        TypeRegistry::AddModule("orvane.client.battle_hud", &RegisterBattleHudTypes);
        panel = ShowWidget<TargetUnitUIComponent>(R"(<Use from="ui/battle_hud/target_unit"/>)");
    }

    // Passes each input anew, so nothing from an earlier Aim is left in them. The class,
    // leaderboard and rank registries get no entries from the tests.
    void Aim(const Relay::NetworkObjectId& id, const Battle::UnitState& unit, int additionalLevel = 0) {
        UpdateComponent(panel, {.Id = id,
                                .UnitState = unit,
                                .AdditionalLevel = additionalLevel,
                                .ClassConfigRegistry = classes,
                                .UnitVisualRegistry = visuals,
                                .ClassVisualRegistry = MakeRegistry<Battle::ClassVisualRegistry>(),
                                .LeaderboardVisualRegistry = MakeRegistry<Battle::LeaderboardVisualRegistry>(),
                                .RankVisualRegistry = MakeRegistry<Rules::RankVisualRegistry>(),
                                .ElementalVisualRegistry = elements});
        StepFrame();
    }

    // Searches below the named parent, so that a general child name such as "Text" is read from
    // the right place. The child must exist and carry a Text component.
    std::string TextAt(std::string_view parent, std::string_view child) const {
        return Named(parent).FindChild(child)->GetComponent<Canvas::Text>()->GetText();
    }

    // Sets no class, which is why the tests expect the level to show and the class to stay hidden.
    // The kind selects the entry in the visual registry.
    static Battle::UnitState Unit(float health, float maxHealth, const char* kind = "skeleton") {
        Battle::UnitState unit;
        unit.UnitName = "Skeleton";
        unit.Level = 2;
        unit.UnitId = Core::IdOf<Core::UnitId>(kind);
        unit.HealthState = {.CurrentHealth = health, .MaxHealth = maxHealth};
        return unit;
    }

    // The registries are built by their initializers before the constructor's body runs. "wolf"
    // has an entry without a weakness, while "spike_trap" has no entry at all, so both cases are
    // covered.
    Ref<Rules::ClassConfigRegistry> classes = MakeRegistry<Rules::ClassConfigRegistry>();
    Ref<Battle::UnitVisualRegistry> visuals =
        MakeRegistry<Battle::UnitVisualRegistry>(R"({"skeleton": {"ElementalWeakness": "fire"}, "wolf": {}})");
    Ref<Battle::ElementalVisualRegistry> elements =
        MakeRegistry<Battle::ElementalVisualRegistry>(R"({"fire": {"IconReference": "icons/effects/burning"}})");
    Handle<TargetUnitUIComponent> panel;
};

// Health is rounded up and grouped by three; a unit without a class shows its level with the location's extra levels.
TEST_F(TargetPanel, ShowsTheTargetsHealthRoundedUpItsLevelAndItsWeakness) {
    // 99.2 becomes 100 and 12345.5 becomes 12346, shown as "12 346". The level is 2 + 3 = 5.
    Aim(Skeleton, Unit(99.2f, 12345.5f), 3);
    EXPECT_EQ(Get<Canvas::CanvasGroup>("Target").Alpha(), 1);
    EXPECT_EQ(TextAt("Numbers", "Current"), "100");
    EXPECT_EQ(TextAt("Numbers", "Max"), "12 346");
    EXPECT_TRUE(IsShown("Level"));
    EXPECT_EQ(TextAt("Level", "Text"), "5");
    EXPECT_FALSE(IsShown("Class"));
    EXPECT_TRUE(Named("Weakness").FindChild("Root")->IsActiveInHierarchy());

    // The id stays the same and the kind changes, so the weakness has to follow the unit's state
    // and not a change of id.
    Aim(Skeleton, Unit(80, 100, "wolf"));
    EXPECT_FALSE(Named("Weakness").FindChild("Root")->IsActiveInHierarchy()) << "a wolf is weak against nothing";
}

// A trap has no level: the panel shows no disc for it, not even with the location's extra levels, and shows it again
// for the next unit that has one.
TEST_F(TargetPanel, ShowsNoLevelForATargetWithoutOne) {
    Battle::UnitState trap = Unit(60, 60, "spike_trap");
    trap.UnitName = "Spike trap";
    trap.Level = 0;
    // The sum would be 0 + 3 = 3, so the panel must decide by the unit's own level before it adds
    // the extra ones.
    Aim(Trap, trap, 3);
    EXPECT_EQ(Get<Canvas::CanvasGroup>("Target").Alpha(), 1);
    EXPECT_EQ(TextAt("Numbers", "Current"), "60");
    EXPECT_FALSE(IsShown("Level"));
    EXPECT_FALSE(IsShown("Class"));

    Aim(Skeleton, Unit(80, 100));
    EXPECT_TRUE(IsShown("Level"));
    EXPECT_EQ(TextAt("Level", "Text"), "2");
}

TEST_F(TargetPanel, IsTransparentWithoutATarget) {
    Aim(Skeleton, Unit(80, 100));
    // The unit's state is still filled in; the default id alone says that there is no target.
    // Aiming at the skeleton first makes this the loss of a target and not just an empty start.
    Aim({}, Unit(80, 100));
    EXPECT_EQ(Get<Canvas::CanvasGroup>("Target").Alpha(), 0);
}

} // namespace
} // namespace Orvane::Client::HUD
