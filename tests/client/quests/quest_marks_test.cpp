#include <gtest/gtest.h>

#include "battle/client/player/player_entity.h"
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/world/ecs_world.h"
#include "battle/locations/scene/location_groups.h"
#include "client/minimap/minimap_icon_references.h"
#include "client/minimap/module.h"
#include "client/quests/module.h"
#include "client/quests/quest_in_world_icons.h"
#include "client/quests/quest_marker_provider.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/quests/quest_targets.h"
#include "client/quests/quest_targets_fixture.h"
#include "core/container/static_group.h"
#include "platform/base/types/registry.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/world.h"
#include "platform/scene/scene_object.h"
#include "platform/scene/transform.h"
#include "rules/quests/quest_tracking_config_registry.h"
#include "ui/module.h"

namespace Orvane::Client::Quests {
namespace {

using namespace Orvane::Testing;
using Minimap::MinimapFakeQuestIconReference;
using Minimap::MinimapIconReferenceConfig;

// These two ids must match the IconId texts given to QuestMiniMapIconsController in the marks
// blueprint, since the checks tell target icons from the zone icon by them.
const Core::MinimapIconId QuestIcon = IdOf<Core::MinimapIconId>("quest");
const Core::MinimapIconId ZoneIcon = IdOf<Core::MinimapIconId>("quest_zone");

// A unit's own minimap icon.
class OwnIcon final : public Minimap::MinimapIconReferenceBase {
    // The id differs from both quest icons, so a check can tell whether the quest's look is laid
    // over this icon or has been taken off again.
    MinimapIconReferenceConfig GetConfigInternal() override { return {.IconId = IdOf<Core::MinimapIconId>("enemy")}; }
};

// Is a marked target when its group is that of the marked thing.
class Marked final : public Battle::ITargetMarker {
public:
    explicit Marked(Handle<GroupComponent> group) : group(std::move(group)) {}
    Handle<GroupComponent> Group() const override { return group; }

private:
    Handle<GroupComponent> group;
};

// The keep's icons of the tracked quest on the minimap and in the world, and the markers' quest look.
struct QuestMarks : QuestTargets {
    QuestMarks() {
        TypeRegistry::AddModule("orvane.ui", &UI::RegisterUITypes);
        TypeRegistry::AddModule("orvane.client.minimap", &Minimap::RegisterMinimapTypes);
        TypeRegistry::AddModule("orvane.client.quests", &RegisterQuestTypes);
        // The base fixture has already defined a registry of this type, so it is taken out before
        // the one with these display options goes in.
        group->Undefine(group->Cast<Rules::QuestTrackingConfigRegistry>());
        // The three quests differ in what they ask for: clear_the_keep wants a compass and only
        // the closest target, slay_skeletons wants a zone but no compass, and elsewhere has a zone
        // that must not show up here.
        group->Define(MakeRegistry<Rules::QuestTrackingConfigRegistry>(R"({
            "clear_the_keep": {"DisplayCompass": true, "MiniMapIcon": true, "InWorldIcon": true,
                               "ShowOnlyClosestTarget": true},
            "slay_skeletons": {"MiniMapIcon": true, "InWorldIcon": true,
                               "DisplayZone": {"Position": {"x": 4, "y": 0, "z": 6}, "Radius": 12}},
            "elsewhere": {"MiniMapIcon": true, "InWorldIcon": true,
                          "DisplayZone": {"Position": {"x": 0, "y": 0, "z": 0}, "Radius": 5}}})"));
        Catalog::Get().AddFile("quests/fake_icon.blueprint",
                               R"(<MinimapFakeQuestIconReference name="Stand-in" config.IsHidden="true"/>)");
        Catalog::Get().AddFile("quests/marks.blueprint", R"(<Object name="Marks"
            with="QuestMiniMapIconsController QuestInWorldIconsController QuestMarkerProvider"
            QuestMiniMapIconsController.fakeQuestIconBlueprint="@quests/fake_icon"
            QuestMiniMapIconsController.questIconConfig.IconId="quest"
            QuestMiniMapIconsController.questZoneIconConfig.IconId="quest_zone"/>)");
        // The shape starts inactive, and IsMarkedInTheWorld reads just this flag; a unit counts as
        // marked once something has switched the shape on.
        Catalog::Get().AddFile("quests/mark.blueprint", R"(<InWorldQuestIconProvider name="Mark" toggler="Shape">
            <Object name="Shape" with="VisualObjectToggler" active="false"/></InWorldQuestIconProvider>)");
    }

    // A unit with its mark in the world, and with a minimap icon of its own if asked.
    Handle<SceneObject> MarkedUnit(std::string_view unitId, const Vector3& position, bool ownIcon) {
        const Handle<SceneObject> unit = Unit(unitId, position);
        // The mark becomes a child of the unit, which is why it is later found under the path
        // Mark/Shape.
        Instantiate(*Content::Load<SceneObject>("quests/mark"), unit);
        if (ownIcon) {
            unit->AddComponent<OwnIcon>();
        }
        return unit;
    }

    // The minimap icons are marked only while some icon is on the minimap: the player's, in a battle.
    void ShowMarks() {
        Spawn<OwnIcon>(location);
        // The result is dropped: the call is made for its effect, ahead of the controllers that
        // are instantiated next.
        Provider();
        marks = Instantiate(*Content::Load<SceneObject>("quests/marks"), location->Owner());
    }

    static bool IsMarkedInTheWorld(const Handle<SceneObject>& unit) {
        return unit->FindChild("Mark/Shape")->IsActiveSelf();
    }

    // The look of the unit's own icon, or of the stand-in that marks it.
    MinimapIconReferenceConfig MinimapLook(const Handle<SceneObject>& unit) {
        if (const Handle<OwnIcon> own = unit->GetComponent<OwnIcon>()) {
            return own->GetConfig();
        }
        for (const Handle<MinimapFakeQuestIconReference>& fake : StandIns()) {
            if (fake->ReferenceGroup() == unit->GetComponent<GroupComponent>() && !fake->GetConfig().IsHidden) {
                return fake->GetConfig();
            }
        }
        return {.IsHidden = true};
    }

    std::vector<Handle<MinimapFakeQuestIconReference>> StandIns() {
        return marks->GetComponentsInChildren<MinimapFakeQuestIconReference>();
    }

    // The stand-in that draws the quest's zone, if one does.
    Handle<MinimapFakeQuestIconReference> Zone() {
        for (const Handle<MinimapFakeQuestIconReference>& fake : StandIns()) {
            if (fake->GetConfig().IconId == ZoneIcon) {
                return fake;
            }
        }
        return {};
    }

    // Empty until ShowMarks has run. StandIns reads it, and so do Zone and, for units without an
    // own icon, MinimapLook.
    Handle<SceneObject> marks;
};

TEST_F(QuestMarks, EveryValidTargetIsMarkedOnTheMinimapAndInTheWorldWithTheQuestsZone) {
    const Handle<SceneObject> known = MarkedUnit("skeleton", {3, 0, 0}, true);
    const Handle<SceneObject> unknown = MarkedUnit("skeleton", {0, 0, 8}, false);
    const Handle<SceneObject> wolf = MarkedUnit("wolf", {1, 0, 1}, false);
    Track(SlaySkeletons);
    ShowMarks();
    Refresh();
    EXPECT_EQ(MinimapLook(known).IconId, QuestIcon) << "a target's own icon takes the quest's look";
    EXPECT_EQ(MinimapLook(unknown).IconId, QuestIcon) << "a target without an icon gets a stand-in";
    EXPECT_TRUE(MinimapLook(wolf).IsHidden);
    EXPECT_TRUE(IsMarkedInTheWorld(known) && IsMarkedInTheWorld(unknown));
    EXPECT_FALSE(IsMarkedInTheWorld(wolf));
    ASSERT_TRUE(Zone());
    EXPECT_EQ(Zone()->GetConfig().Scale, 12);
    EXPECT_EQ(Zone()->GetTransform().Position(), Vector3(4, 0, 6));
    const std::size_t standIns = StandIns().size();
    Refresh();
    EXPECT_EQ(StandIns().size(), standIns) << "a refresh that finds the same targets changes nothing";

    // A fallen target is unmarked, and its stand-in goes back to the pool.
    unknown->GetComponent<Battle::UnitGroup>()->Define(MakeRef<Battle::Dead>());
    Refresh();
    EXPECT_TRUE(MinimapLook(unknown).IsHidden);
    EXPECT_FALSE(IsMarkedInTheWorld(unknown));
    EXPECT_TRUE(IsMarkedInTheWorld(known));

    // A quest of another location marks nothing here, not even its zone.
    Track(ElsewhereQuest);
    Refresh();
    // The unit's own id is back, so the quest's look was laid over the icon without destroying
    // what it had.
    EXPECT_EQ(MinimapLook(known).IconId, IdOf<Core::MinimapIconId>("enemy"));
    EXPECT_FALSE(IsMarkedInTheWorld(known));
    EXPECT_FALSE(Zone());
}

TEST_F(QuestMarks, OnlyTheClosestTargetIsMarkedAndAnIconThatComesLaterReplacesItsStandIn) {
    const Handle<SceneObject> near = MarkedUnit("skeleton", {3, 0, 0}, false);
    const Handle<SceneObject> far = MarkedUnit("wolf", {0, 0, 12}, false);
    Track(ClearTheKeep);
    ShowMarks();
    Refresh();
    EXPECT_EQ(MinimapLook(near).IconId, QuestIcon);
    EXPECT_TRUE(MinimapLook(far).IsHidden);
    EXPECT_TRUE(IsMarkedInTheWorld(near));
    EXPECT_FALSE(IsMarkedInTheWorld(far));

    // Walking up to the other moves the marks to it.
    world->Write<Ecs::LocalTransform>(player).Position = {0, 0, 11};
    Refresh();
    EXPECT_TRUE(MinimapLook(near).IsHidden);
    EXPECT_EQ(MinimapLook(far).IconId, QuestIcon);
    EXPECT_FALSE(IsMarkedInTheWorld(near));
    EXPECT_TRUE(IsMarkedInTheWorld(far));

    // The wolf gets an icon of its own: it takes the quest's look, and the stand-in is hidden again.
    far->AddComponent<OwnIcon>();
    Refresh();
    EXPECT_EQ(MinimapLook(far).IconId, QuestIcon);
    for (const Handle<MinimapFakeQuestIconReference>& fake : StandIns()) {
        EXPECT_TRUE(fake->GetConfig().IsHidden);
    }
}

TEST_F(QuestMarks, TheMarkersTakeTheQuestLookOnlyOverATargetOfAQuestThatWantsACompass) {
    const Handle<SceneObject> skeleton = MarkedUnit("skeleton", {3, 0, 0}, false);
    const Handle<SceneObject> wolf = MarkedUnit("wolf", {0, 0, 9}, false);
    Track(ClearTheKeep);
    ShowMarks();
    Refresh();
    const Handle<QuestMarkerProvider> markers = marks->GetComponent<QuestMarkerProvider>();
    // Every valid target, not only the closest.
    EXPECT_TRUE(markers->IsQuestTarget(Marked(skeleton->GetComponent<GroupComponent>())));
    EXPECT_TRUE(markers->IsQuestTarget(Marked(wolf->GetComponent<GroupComponent>())));
    // The location's own group belongs to no target, so a marker on it keeps its usual look.
    EXPECT_FALSE(markers->IsQuestTarget(Marked(location)));
    // The skeleton remains a target of this quest; what changes the answer is that slay_skeletons
    // has no DisplayCompass in its configuration.
    Track(SlaySkeletons);
    Refresh();
    EXPECT_FALSE(markers->IsQuestTarget(Marked(skeleton->GetComponent<GroupComponent>())))
        << "the quest wants no compass";
}

} // namespace
} // namespace Orvane::Client::Quests
