#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/slots/unit_part_slots.h"
#include "battle/render/units/systems/module.h"
#include "core/container/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/module.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Battle {
namespace {

// A figure with a right hand and a back, and the loaders that fill them.
struct SlotLoaders : Testing::ContainerTest {
    SlotLoaders() {
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        Catalog::Get().AddFile("test/sword.blueprint", R"(<MeshRenderer name="Sword"/>)");
        Catalog::Get().AddFile("test/axe.blueprint", R"(<MeshRenderer name="Axe"/>)");
        Catalog::Get().AddFile("test/figure.blueprint", R"(
            <GroupComponent name="Unit" with="UnitRightWeaponSlotLoader UnitBackpackSlotLoader">
              <RightWeaponSlot name="RightHand"/>
            </GroupComponent>)");
        const Handle<SceneObject> figure = Instantiate(*Content::Load<SceneObject>("test/figure"), group);
        unit = figure->GetComponent<GroupComponent>();
        hand = figure->GetComponentInChildren<RightWeaponSlot>();
        meshes = Spawn<Testing::Heard<UnitMeshesUpdated>>(figure);
        StepFrame();
    }

    void Hold(const char* weapon) {
        unit->Send(UpdateUnitWeapons::WithValues(weapon, {}, Core::RarityType::Common, {}));
        StepFrames(2);
    }

    std::vector<std::string> InHand() const {
        std::vector<std::string> names;
        for (const auto& child : hand->Owner().Children()) {
            if (child->IsActiveSelf()) {
                names.push_back(child->Name());
            }
        }
        return names;
    }

    Handle<GroupComponent> unit;
    Handle<RightWeaponSlot> hand;
    Handle<Testing::Heard<UnitMeshesUpdated>> meshes;
};

TEST_F(SlotLoaders, PutThePartInItsSlotAndSwapIt) {
    Hold("test/sword");
    EXPECT_EQ(InHand(), std::vector<std::string>{"Sword"});
    EXPECT_EQ(hand->Renderers().size(), 1u);
    EXPECT_EQ(meshes->Events.size(), 1u);

    Hold("test/sword");
    EXPECT_EQ(meshes->Events.size(), 1u) << "what is shown already is not loaded again";

    Hold("test/axe");
    StepFrame();
    EXPECT_EQ(InHand(), std::vector<std::string>{"Axe"});

    Hold("");
    StepFrame();
    EXPECT_TRUE(InHand().empty());
    EXPECT_TRUE(hand->Renderers().empty());
}

} // namespace
} // namespace Orvane::Battle
