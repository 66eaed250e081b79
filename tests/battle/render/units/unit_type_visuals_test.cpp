/*
 * Checks what a unit's type adds to its look: light at the rim of the body and a mark under it,
 * and also how a weapon named in a blueprint is announced. The fixture registers the types, fills
 * the catalog and the two visual registries, and builds figures from blueprint text. The tests
 * then change the type, the dead state or the meshes and look at shader keywords, material values
 * and the mark's scale. The changes are sent as messages on the unit, and most checks follow
 * without a frame in between.
 */
#include "battle/client/units/life_events.h"
#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/units/unit_type_id_providers.h"
#include "core/container/module.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/material.h"
#include "platform/render/module.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"
#include "support/container/heard.h"

namespace Orvane::Battle {
namespace {

using Testing::MakeRegistry;

// A type that the test changes, as a player's relation to the local player changes.
class ChangingTypeIdProvider final : public AutoDefineComponent, public IUnitTypeIdProvider {
public:
    Core::UnitTypeId UnitTypeId() const override { return type; }
    // The value is stored before the message goes out, so a listener that asks for the type in its
    // handler gets the new one.
    void Change(Core::UnitTypeId value) {
        type = value;
        Send(UnitTypeIdChanged{});
    }

private:
    // Type 2 has both a rim and a mark in the fixture's registry.
    Core::UnitTypeId type{2};
};

// Registering the provider lets a blueprint name it in its with attribute.
void RegisterTestTypes(Module& module) {
    module.Add<ChangingTypeIdProvider>();
}

constexpr const char* OfTypeTwo = R"(with="UnitCustomTypeIdProvider" UnitCustomTypeIdProvider.unitTypeId="2")";

// Figures of a type that glows at its rim and stands on a mark, one of them holding a sword.
struct UnitTypeVisuals : Testing::ContainerTest {
    UnitTypeVisuals() {
        // Blueprints and registry entries refer to types and assets by name, so types come first,
        // then catalog files, then the registries that point at them.
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.battle.units", &RegisterUnitTypes);
        TypeRegistry::AddModule("orvane.battle.render.units", &RegisterUnitVisualTypes);
        TypeRegistry::AddModule("tests.unit_types", &RegisterTestTypes);
        Catalog::Get().AddFile("test/character.material", R"(<Material shader="Orvane/Character"/>)");
        Catalog::Get().AddFile("test/glow.material", R"(<Material shader="Orvane/Additive"/>)");
        Catalog::Get().AddFile("test/mark.blueprint", R"(<Object name="Mark"/>)");
        Catalog::Get().AddFile("test/sword.blueprint", R"(<Object name="Sword"/>)");
        // Three cases: type 2 has a rim light and a mark, type 3 a standard fresnel and no mark,
        // and type 4 an entry whose fresnel is switched off.
        group->Define(MakeRegistry<UnitTypeVisualRegistry>(R"({"2": {"Marker": "test/mark", "FresnelSettings": {
            "IsEnabled": true, "Type": "RimLight", "Strength": 2, "BaseColorStrength": 0.8, "AlphaStrength": 0.5,
            "OuterColor": "#f00", "InnerColor": "#00f", "RimLightOffset": 0.25, "RimLightYDirectionMultiplier": 1,
            "RimLightZDirectionMultiplier": 0.5}},
            "3": {"FresnelSettings": {"IsEnabled": true, "Type": "Standard", "OuterColor": "#0f0"}},
            "4": {"FresnelSettings": {"IsEnabled": false}}})"));
        group->Define(MakeRegistry<WeaponVisualRegistry>(
            R"({"5": {"VisualReference": "test/sword", "SelfDamageLayerWeight": 0.3}})"));
    }

    // Each under a path of its own: loads are kept by path.
    void SpawnFigure(std::string_view more = "", std::string_view unitWith = OfTypeTwo) {
        // Raising the number first makes the paths test/figure1, test/figure2 and so on. The file
        // is added with its .blueprint ending and loaded without it.
        const std::string path = fmt::format("test/figure{0}", ++figures);
        // The first argument adds attributes to the Figure object, the second to the unit around
        // it. Body and Sword share one material file, so a difference between them comes from
        // where they hang.
        Catalog::Get().AddFile(path + ".blueprint", fmt::format(R"(
            <UnitGroup name="Unit" {1}>
              <Object name="Figure" with="UnitTypeFresnelController UnitVisualMarkerController"
                  UnitTypeFresnelController.isCustomMaxHeight="true" UnitTypeFresnelController.customMaxHeight="3"
                  {0}>
                <SkinnedMeshRenderer name="Body" materials="test/character, test/glow"/>
                <RightWeaponSlot name="Hand">
                  <SkinnedMeshRenderer name="Sword" materials="test/character"/>
                </RightWeaponSlot>
              </Object>
            </UnitGroup>)",
                                                                more, unitWith));
        const Handle<SceneObject> figure = Instantiate(*Content::Load<SceneObject>(AssetReference::Parse(path)), group);
        // A second call points unit at the new figure, and the helpers below then speak of that
        // one.
        unit = figure->GetComponent<UnitGroup>();
        StepFrames(2);
    }

    // Finds a renderer by its object's name and gives null when there is none. The tests use the
    // result directly, so the name has to be one the blueprint has.
    Ref<Render::Material> MaterialOf(std::string_view renderer) const {
        for (const auto& found : unit->GetComponentsInChildren<Render::SkinnedMeshRenderer>(true)) {
            if (found->Owner().Name() == renderer) {
                return found->SharedMaterial();
            }
        }
        return nullptr;
    }

    // Holds only for a type with a marker: the path needs the Mark object to have been made under
    // the figure.
    Vector3 MarkScale() const { return unit->Owner().FindChild("Figure/Mark")->GetTransform().LocalScale(); }

    int figures = 0;
    Handle<UnitGroup> unit;
};

TEST_F(UnitTypeVisuals, LightTheRimOfTheBodyButNotOfWhatItHolds) {
    SpawnFigure();
    const Ref<Render::Material> body = MaterialOf("Body");
    EXPECT_TRUE(body->HasKeyword("_RIMLIGHT_FRESNEL"));
    EXPECT_FALSE(body->HasKeyword("_FRESNEL"));
    // Strength 2, BaseColorStrength 0.8 and AlphaStrength 0.5 from the type's entry fill the
    // first, second and fourth parts.
    EXPECT_EQ(body->GetVector("_Fresnel"), Vector4(2, 0.8f, 0, 0.5f));
    EXPECT_EQ(body->GetColor("_FresnelColor1"), (Color{1, 0, 0, 1}));
    // The second part is the figure's customMaxHeight of 3, and the last two are the Y and Z
    // direction multipliers, 1 and 0.5.
    EXPECT_EQ(body->GetVector("_RimLight"), Vector4(0.75f, 3, 1, 0.5f)) << "the height the figure says";
    // The sword has the same shader as the body, so it is left dark because it hangs in a weapon
    // slot.
    EXPECT_FALSE(MaterialOf("Sword")->HasKeyword("_RIMLIGHT_FRESNEL"));

    const auto cape = Spawn<Render::SkinnedMeshRenderer>(unit->Owner().FindChild("Figure"));
    cape->SetMaterials({MakeRef<Render::Material>("Orvane/Character")});
    // The cape was added after the rim was applied, so it is this message that lights it, before
    // any frame passes.
    unit->Send(UnitMeshesUpdated::Instance());
    EXPECT_TRUE(cape->SharedMaterial()->HasKeyword("_RIMLIGHT_FRESNEL")) << "a new part of the body glows too";
}

// A player seen as a foe, then as a party member, then as a stranger.
TEST_F(UnitTypeVisuals, ChangeTheRimWithTheTypeAndLeaveOtherMaterialsAlone) {
    SpawnFigure("", R"(with="ChangingTypeIdProvider")");
    const auto body = unit->Owner().FindChild("Figure/Body")->GetComponent<Render::SkinnedMeshRenderer>();
    const Ref<Render::Material> glow = Content::Load<Render::Material>("test/glow");
    ASSERT_EQ(body->SharedMaterials().size(), 2u);
    EXPECT_EQ(body->SharedMaterials()[1], glow) << "a material that has no rim is not copied";
    const Ref<Render::Material> own = body->SharedMaterial();
    // The loaded material is shared by whoever loads that path, so a keyword set on it would show
    // on other figures.
    EXPECT_NE(own, Content::Load<Render::Material>("test/character")) << "the rim goes on the unit's own copy";

    const Handle<ChangingTypeIdProvider> type = unit->Owner().GetComponent<ChangingTypeIdProvider>();
    // The reference taken above stays valid through the changes: the same copy is rewritten, so
    // the keyword and colour of the old type have to be cleared or replaced.
    type->Change(Core::UnitTypeId(3));
    EXPECT_EQ(body->SharedMaterial(), own) << "copied once";
    EXPECT_TRUE(own->HasKeyword("_FRESNEL"));
    EXPECT_FALSE(own->HasKeyword("_RIMLIGHT_FRESNEL")) << "the rim of the other type is gone";
    EXPECT_EQ(own->GetColor("_FresnelColor1"), (Color{0, 1, 0, 1}));

    // This type does have an entry, so it is the IsEnabled flag that must put out both keywords.
    type->Change(Core::UnitTypeId(4));
    EXPECT_FALSE(own->HasKeyword("_FRESNEL"));
    EXPECT_FALSE(own->HasKeyword("_RIMLIGHT_FRESNEL"));
    EXPECT_EQ(body->SharedMaterials()[1], glow);
}

TEST_F(UnitTypeVisuals, KeepTheirMaterialsWhileTheRimIsSwitchedOff) {
    // The type is the same 2 that glows in the first test; the added UnitTypeFresnelDisabled makes
    // the difference.
    SpawnFigure("",
                R"(with="UnitCustomTypeIdProvider UnitTypeFresnelDisabled" UnitCustomTypeIdProvider.unitTypeId="2")");
    EXPECT_FALSE(MaterialOf("Body")->HasKeyword("_RIMLIGHT_FRESNEL"));
}

TEST_F(UnitTypeVisuals, StandOnAMarkThatShrinksAwayWithDeath) {
    SpawnFigure();
    // The blueprint sets no markerScale here, so 0.33 is the controller's own default.
    EXPECT_EQ(MarkScale(), Vector3(0.33f));
    unit->Define(MakeRef<Dead>());
    StepSeconds(1.1);
    EXPECT_EQ(MarkScale(), Vector3(0));
    // Coming back to life restores the full size at once, with no step before the check.
    unit->Undefine(*unit->Cast<Dead>());
    EXPECT_EQ(MarkScale(), Vector3(0.33f));

    // Dead is defined on the outer group before the figure exists, and the figure gets two frames,
    // not the 1.1 seconds allowed above. The mark therefore has to start flat, whatever
    // markerScale says.
    group->Define(MakeRef<Dead>(true));
    SpawnFigure(R"(UnitVisualMarkerController.markerScale="0.5")");
    EXPECT_EQ(MarkScale(), Vector3(0)) << "one that comes dead has it flat";
}

TEST_F(UnitTypeVisuals, ArmAUnitWithTheWeaponItsBlueprintNamesAndAgainWhenItRises) {
    SpawnFigure();
    // The listener has to be in place first, because the event goes out while the blueprint is
    // being instantiated.
    const auto heard = Spawn<Testing::Heard<UpdateUnitWeapons>>(unit->Owner());
    Catalog::Get().AddFile("test/armed.blueprint", R"(<Object name="Armed" with="SetWeaponVisualController"
        SetWeaponVisualController.weaponId="5" SetWeaponVisualController.rarityType="Epic"/>)");
    Instantiate(*Content::Load<SceneObject>("test/armed"), unit->Owner().FindChild("Figure"));
    ASSERT_EQ(heard->Events.size(), 1u);
    // The blueprint gives only id 5 and the rarity. The sword and the layer weight of 0.3 come
    // from the weapon registry's entry for that id.
    EXPECT_EQ(heard->Events[0].RightWeapon, AssetReference("test/sword"));
    EXPECT_EQ(heard->Events[0].RarityType, Core::RarityType::Epic);
    EXPECT_FLOAT_EQ(heard->Events[0].SelfDamageLayerWeight, 0.3f);

    // Rising sends the weapons a second time, taking the count from one to two.
    unit->Send(Resurrect{});
    EXPECT_EQ(heard->Events.size(), 2u);
}

} // namespace
} // namespace Orvane::Battle
