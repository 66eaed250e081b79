/*
 * Checks what a figure's hands hold as weapon, work and life events reach it. Both fixtures
 * register the component types and test content, instantiate a figure from a blueprint, send
 * events to its unit, step frames and read the right hand's slot. The first group follows loading,
 * swapping, rarity materials and emission on the slot itself. The second adds an animator and
 * weapon registries, since whether a weapon shows there depends on the current interaction, the
 * animator's state and whether the unit is down.
 */
#include "battle/client/units/life_events.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/presentation/presentation_registries.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/units/animation/animation_events.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/slots/unit_part_slots.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/markers/emission.h"
#include "battle/render/vfx/module.h"
#include "core/container/module.h"
#include "platform/animation/animator.h"
#include "platform/animation/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/module.h"
#include "rules/battle/weapon_registry.h"
#include "rules/items/item_modifier_registries.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Battle {
namespace {

// A figure with a right hand and a back, and the loaders that fill them.
struct SlotLoaders : Testing::ContainerTest {
    SlotLoaders() {
        // Types and catalog entries are registered before the figure is instantiated, because its
        // blueprint names components and assets by text.
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        Catalog::Get().AddFile("test/sword.blueprint", R"(<MeshRenderer name="Sword"/>)");
        Catalog::Get().AddFile("test/axe.blueprint", R"(<MeshRenderer name="Axe"/>)");
        Catalog::Get().AddFile("test/character.material", R"(<Material shader="Orvane/Character"/>)");
        Catalog::Get().AddFile("test/epic.material", R"(<Material shader="Orvane/Character"/>)");
        // The controller swaps the material of its own renderer: a weapon of Epic rarity gets
        // test/epic in place of test/character.
        Catalog::Get().AddFile("test/glowing_sword.blueprint", R"(
            <MeshRenderer name="GlowingSword" materials="test/character" with="RarityMaterialOverrideController"
                          RarityMaterialOverrideController.meshRenderers="GlowingSword"
                          RarityMaterialOverrideController.rarityToOverrideMaterials="Epic test/epic"/>)");
        Catalog::Get().AddFile("test/figure.blueprint", R"(
            <GroupComponent name="Unit" with="UnitRightWeaponSlotLoader UnitBackpackSlotLoader">
              <RightWeaponSlot name="RightHand"/>
            </GroupComponent>)");
        const Handle<SceneObject> figure = Instantiate(*Content::Load<SceneObject>("test/figure"), group);
        unit = figure->GetComponent<GroupComponent>();
        hand = figure->GetComponentInChildren<RightWeaponSlot>();
        // The listener is in place before any weapon is sent, so the first update is counted too.
        meshes = Spawn<Testing::Heard<UnitMeshesUpdated>>(figure);
        StepFrame();
    }

    // The weapon is a content path here, and an empty one clears the hand. The two frames leave
    // time for the load to reach the slot.
    void Hold(const char* weapon, Core::RarityType rarity = Core::RarityType::Common) {
        unit->Send(UpdateUnitWeapons::WithValues(weapon, {}, rarity, {}));
        StepFrames(2);
    }

    std::vector<std::string> InHand() const {
        std::vector<std::string> names;
        for (const auto& child : hand->Owner().Children()) {
            // Inactive children are passed over, so the list holds what the hand has on show and
            // not whatever else hangs under it.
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
    // One frame more than Hold gives, after which the old part no longer counts among the hand's
    // active children.
    StepFrame();
    EXPECT_EQ(InHand(), std::vector<std::string>{"Axe"});

    Hold("");
    StepFrame();
    EXPECT_TRUE(InHand().empty());
    EXPECT_TRUE(hand->Renderers().empty());
}

// The location makes weapons glow faintly; an effect can light the weapon up more and give it back.
struct GlowingWeapons final : IEmissionConfigProvider {
    // Any other object type gets no config. For Object, white at intensity 0.25 comes out as 0.25
    // in every channel, alpha included.
    std::optional<Rules::LocationEmissionConfig> TryGetEmissionConfig(Rules::EmissionObjectType type) const override {
        if (type != Rules::EmissionObjectType::Object) {
            return std::nullopt;
        }
        return Rules::LocationEmissionConfig{.Type = type, .Color = Color{1, 1, 1, 1}, .Intensity = 0.25f};
    }
};

TEST_F(SlotLoaders, TintThePartByRarityAndLightItUp) {
    const Render::PropertyId keyword("_EMISSION");
    const Render::PropertyId color("_EmissionColor");
    Hold("test/glowing_sword", Core::RarityType::Epic);
    ASSERT_EQ(hand->MaterialsWithEmission().size(), 1u);
    // The same material is read through the rest of the test, so emission has to change the slot's
    // copy in place.
    const Ref<Render::Material> material = hand->MaterialsWithEmission()[0];
    EXPECT_EQ(material->Name, "epic") << "the rarity's material, as the slot's own copy";
    EXPECT_FALSE(material->HasKeyword(keyword));

    hand->SetEmission(Color{1, 0, 0, 1}, 2);
    EXPECT_TRUE(material->HasKeyword(keyword));
    // The intensity scales all four channels: {1, 0, 0, 1} times 2 is {2, 0, 0, 2}.
    EXPECT_EQ(material->GetColor(color), (Color{2, 0, 0, 2}));
    hand->SetEmissionColor(Color{0, 1, 0, 1});
    // This call takes the colour as it is and replaces the last one; the earlier intensity of 2 is
    // not applied to it.
    EXPECT_EQ(material->GetColor(color), (Color{0, 1, 0, 1}));
    hand->ResetEmission();
    EXPECT_FALSE(material->HasKeyword(keyword)) << "the location gives no glow without its provider";

    // The location's glow needs both the config provider on the group and the object's type on the
    // unit. Resetting now returns to that faint glow, where before it switched emission off.
    group->Define(MakeRef<GlowingWeapons>());
    unit->Owner().AddComponent<ObjectEmissionTypeProvider>();
    hand->ResetEmission();
    EXPECT_TRUE(material->HasKeyword(keyword));
    EXPECT_EQ(material->GetColor(color), (Color{0.25f, 0.25f, 0.25f, 0.25f}));

    Hold("");
    // Lighting up an empty hand is allowed and leaves nothing behind.
    hand->SetEmission(Color{1, 0, 0, 1}, 2);
    EXPECT_TRUE(hand->MaterialsWithEmission().empty());
}

// A figure with a sword in its right hand, which it puts away while it lies and while it works with a tool; its work
// is the state tagged Custom of its whole body.
struct WeaponVisibility : Testing::ContainerTest {
    static constexpr Core::WeaponId Sword{5};
    // A pick, a tool that has no look, and nothing at all in the hands.
    static constexpr Core::InteractionId Mine{1};
    static constexpr Core::InteractionId Search{2};
    static constexpr Core::InteractionId Talk{3};

    WeaponVisibility() {
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        Catalog::Get().AddFile("test/sword.blueprint", R"(<MeshRenderer name="Sword"/>)");
        Catalog::Get().AddFile("test/pick.blueprint", R"(<MeshRenderer name="Pick"/>)");
        // The Work trigger takes the full body into the state tagged Custom and Rest takes it out,
        // so a test decides exactly when the work begins and ends.
        Catalog::Get().AddFile("test/worker.animator", R"(
            trigger Work Rest
            layer Base
              Idle
            layer FullBody
              Empty
                to Working if Work
              Working tag=Custom
                to Empty if Rest)");
        Catalog::Get().AddFile("test/worker.blueprint", R"(
            <Animator name="Figure" controller="test/worker"
                with="UnitLeftWeaponSlotLoader UnitRightWeaponSlotLoader WeaponVisibleController"
                WeaponVisibleController.animator=".">
              <LeftWeaponSlot name="LeftHand"/>
              <RightWeaponSlot name="RightHand"/>
            </Animator>)");
        visuals = Testing::MakeRegistry<WeaponVisualRegistry>(
            R"({"5": {"VisualReference": "test/sword"}, "9": {"VisualReference": "test/pick"}})");
        group->Define(visuals);
        group->Define(Testing::MakeRegistry<Rules::WeaponRegistry>(R"({"5": {}, "9": {}})"));
        // Interaction 1 uses tool 9, the pick. Interaction 2 names tool 77, which has no entry
        // among the visuals, and interaction 3 has no entry here at all.
        group->Define(
            Testing::MakeRegistry<InteractionVisualConfigRegistry>(R"({"1": {"ToolId": 9}, "2": {"ToolId": 77}})"));
        group->Define(MakeRef<Rules::ItemModifierWeaponDamageTypeRegistry>());
        // The unit comes first because the figure is instantiated under it, and its events are
        // sent through this group.
        unit = Add<UnitGroup>();
        const Handle<SceneObject> figure = Instantiate(*Content::Load<SceneObject>("test/worker"), unit);
        animator = figure->GetComponentInChildren<Animation::Animator>();
        hand = figure->GetComponentInChildren<RightWeaponSlot>();
        StepFrame();
        unit->Send(UpdateUnitWeapons::WithValues(Sword, visuals->Get(Sword), Core::RarityType::Common, {}));
        StepFrames(2);
    }

    // The name of what the right hand shows, or nothing.
    std::string Shown() const {
        for (const Handle<Render::Renderer>& renderer : hand->Renderers()) {
            // A hidden weapon may stay in the slot with its renderer disabled, so being in the
            // list is not enough to count as shown. Empty handles are skipped.
            if (renderer && renderer->IsEnabled()) {
                return renderer->Owner().Name();
            }
        }
        return "";
    }

    void Send(const auto& event) const {
        unit->Send(event);
        StepFrames(2);
    }

    Ref<WeaponVisualRegistry> visuals;
    Handle<UnitGroup> unit;
    Handle<Animation::Animator> animator;
    Handle<RightWeaponSlot> hand;
};

TEST_F(WeaponVisibility, PutTheWeaponAwayForAToolWithoutALookAndTakeItBackOnceTheWorkIsOver) {
    ASSERT_EQ(Shown(), "Sword");
    Send(InteractionStart{.InteractionId = Talk});
    EXPECT_EQ(Shown(), "Sword") << "an interaction without a look leaves the weapon";

    Send(InteractionStart{.InteractionId = Search});
    EXPECT_EQ(Shown(), "") << "a tool without a look leaves the hands empty";
    animator->SetTrigger("Work");
    StepFrames(2);
    // Completion arrives while the animator is still in the Custom state, so the sword waits until
    // Rest has brought the layer back to Empty.
    Send(InteractionComplete{.WeaponSlot = {.Id = Sword}});
    EXPECT_EQ(Shown(), "") << "still at work";
    animator->SetTrigger("Rest");
    StepFrames(3);
    EXPECT_EQ(Shown(), "Sword") << "the work is over";

    Send(InteractionStart{.InteractionId = Mine});
    EXPECT_EQ(Shown(), "Pick");
    // Work was not triggered this time, so no Custom state holds the sword back and completion
    // alone returns it.
    Send(InteractionComplete{.WeaponSlot = {.Id = Sword}});
    EXPECT_EQ(Shown(), "Sword");
}

TEST_F(WeaponVisibility, PutTheWeaponAwayWhileTheUnitLies) {
    // The knockdown is defined on the unit as a lasting state, not sent as an event, so it still
    // holds when the interruption below names the sword again.
    unit->Define(MakeRef<Knockdown>());
    StepFrame();
    EXPECT_EQ(Shown(), "");
    Send(InterruptAnimation{.WeaponPreset = {.Weapon1 = {.Id = Sword}}});
    EXPECT_EQ(Shown(), "") << "the fall breaks off the action, and the fallen stay unarmed";
    Send(Resurrect{});
    EXPECT_EQ(Shown(), "Sword");
}

} // namespace
} // namespace Orvane::Battle
