/*
 * Plays a whole shown location, without chat settings, to check two things that meet in the widget
 * over a unit. The unit's relay id has to reach both its group and its widget, for the player and
 * for an enemy alike. A chat message sent under that id must then leave the bubble off, since no
 * show time is configured.
 */
#include "battle/client/proxies/unit_group_proxy_system.h"
#include "battle/core/replication/replica.h"
#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/unit_visual_components.h"
#include "core/store/store.h"
#include "platform/content/catalog.h"
#include "support/shown_location/shown_location.h"

namespace Orvane::Battle {
namespace {

// The yard as the client shows it, with a chat section that holds no settings.
struct ShownChatBubbles : Testing::ShownLocationTest {
    ShownChatBubbles() {
        Catalog::Get().AddFile("test/dummy_visual.blueprint", R"(<Object name="DummyVisual"/>)");
        Configure<UnitVisualRegistry>(R"({"1": {"Visual": "test/dummy_visual"}})");
        // The registry itself stays configured and only its entry 1 is taken out, so the bubble
        // meets a missing entry and not a missing registry.
        Configure<ChatVisualRegistry>().Remove(Core::ConfigId(1));
    }

    // Goes in two steps, from the unit to the widget entity it refers to, then to the root
    // component on that entity. Null if either is missing.
    const UnitInGameRootUIComponent* WidgetOf(Entity unit) const {
        const auto* widget = World().Find<UnitUIReference>(unit);
        return widget ? World().Find<UnitInGameRootUIComponent>(widget->Entity) : nullptr;
    }
};

TEST_F(ShownChatBubbles, StayOffWithoutChatSettingsWhileEveryUnitGetsItsIds) {
    Enter();
    const Entity enemy = SpawnEnemy({0, 0, 4});
    StepFor(0.5);

    for (const Entity unit : {PlayerUnit(), enemy}) {
        const Relay::NetworkObjectId id = World().Get<BattleObjectId>(unit).Value;
        const GroupComponent* group = FindUnitGroup(World(), unit);
        ASSERT_TRUE(group);
        EXPECT_NE(group->GetId(), 0);
        const Ref<Relay::NetworkObjectId> defined = group->Cast<Relay::NetworkObjectId>();
        ASSERT_TRUE(defined) << "the unit's group knows its relay object";
        EXPECT_EQ(*defined, id);
        const UnitInGameRootUIComponent* widget = WidgetOf(unit);
        ASSERT_TRUE(widget);
        EXPECT_EQ(widget->GetId(), id) << "the widget over the unit shows that unit";
    }

    // Not checked again: the loop has asserted the enemy's widget, and a failed assertion there
    // ends the test.
    const UnitInGameRootUIComponent* widget = WidgetOf(enemy);
    store->Dispatch(UnitLastChatMessageChangedEvent{
        .Id = World().Get<BattleObjectId>(enemy).Value,
        .Message = {"gg", DateTime::FromTicks(1)},
    });
    StepFor(0.2);
    const Handle<SceneObject> bubble = widget->Owner().FindChild("Canvas/Message/Bubble/View");
    ASSERT_TRUE(bubble);
    EXPECT_FALSE(bubble->IsActiveSelf()) << "without its show time the bubble stays off";
}

} // namespace
} // namespace Orvane::Battle
