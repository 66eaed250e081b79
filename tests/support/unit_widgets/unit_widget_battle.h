#pragma once

#include <string_view>

#include "battle/core/world/battle_group.h"
#include "core/ids/ids.h"
#include "platform/relay/records/network_object_id.h"
#include "platform/render/camera.h"
#include "support/battle/battle_test_fixture.h"
#include "support/canvas/canvas_test_fixture.h"
#include "support/time/test_time.h"

namespace Orvane::Testing {

// A solo battle seen from above at an angle, with the game's widgets over its units. The constructor defines the
// registries that the widgets read, empty for the derived fixture to fill before it calls StartBattle.
class UnitWidgetBattle : public BattleTest, public TestCanvas {
public:
    // What a unit's widget shows of it.
    struct Unit {
        Relay::NetworkObjectId Id;
        std::string_view Name;
        float Health = 100;
        int Team = 0;
        bool IsPlayer = true;
        Core::UnitId Type{1};
    };

protected:
    // Ann, whose network object this is, is the local player.
    explicit UnitWidgetBattle(Relay::NetworkObjectId ann);

    // Starts the battle, and puts the main camera up here, looking at the middle of the scene.
    void StartBattle(const Vector3& cameraPosition);
    // As the battle turns every unit's widget towards the camera, so that it is seen face on.
    void FaceTheCamera(const SceneObject& widget) const;
    // A unit that stands still, with this blueprint's widget over it and a box for its body: blue for a player, grey
    // for another.
    Ecs::Entity AddUnit(const Unit& shown, const Vector3& position, std::string_view widget = "ui/hud/unit_widget");

    Ecs::World* world = nullptr;
    Battle::BattleGroup* battle = nullptr;
    Handle<Render::Camera> camera;
    Ref<TestTime> time = DefineNew<TestTime>();
};

} // namespace Orvane::Testing
