/*
 * Gives a player entity weapons, armour, looks and a backpack, and records the events that tell
 * its group what to show. The player refers to a root entity that holds the group; listeners on
 * the group collect the events. Each test changes components, steps the world and then checks how
 * many events came and what they carry. The number matters as much as the content, since an event
 * is expected only when something relevant has changed.
 */
#include "battle/core/actions/systems/module.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/weapon_parameters.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/core/units/unit_root.h"
#include "battle/core/units/unit_tags.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/config/customization_registries.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/customization/unit_customization_provider.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/units/unit_visual_components.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/weapon_preset.h"
#include "rules/items/armor_set_registry.h"
#include "support/battle/battle_test_fixture.h"
#include "support/configuration/registries.h"
#include "support/container/heard.h"

namespace Orvane::Battle {
namespace {

template <class T>
using Heard = Testing::Heard<T>;

constexpr Core::WeaponId Sword{5};
constexpr Core::WeaponId Bow{6};

// A player whose gear, looks and sex are shown through the events that its group hears.
struct EquipmentVisuals : Testing::BattleTest {
    EquipmentVisuals() : BattleTest({&RegisterActionTypes, &RegisterUnitVisualTypes}) {
        Configure<WeaponVisualRegistry>(R"({"5": {"VisualReference": "gear/sword"},
            "6": {"VisualReference": "gear/bow_string", "VisualReferenceLeftHand": "gear/bow"}})");
        // Helmet 11 has a mesh for each sex and cuirass 12 a male one only. The ids 90 to 93 have
        // entries without any mesh.
        Configure<ArmorVisualRegistry>(R"({
            "11": {"MeshPart": {"Male": {"mergableSkinReference": "helm_m"}, "Female": {"mergableSkinReference": "helm_f"}}},
            "12": {"MeshPart": {"Male": {"mergableSkinReference": "cuirass"}}},
            "90": {}, "91": {}, "92": {}, "93": {}})");
        // These four make up the naked set, so a preset that holds one of them counts as wearing
        // nothing in that slot.
        Configure<Rules::ArmorSetRegistry>().Add(
            Rules::ArmorSetUtility::NakedSetId,
            {Core::ArmorId(90), Core::ArmorId(91), Core::ArmorId(92), Core::ArmorId(93)});
        Configure<BackpackVisualRegistry>(R"({"30": {"VisualReference": "gear/backpack"}})");
    }

    Entity AddPlayer(Ecs::World& world) {
        // The provider is stored as a component on an entity of its own, apart from the player.
        // Its head look 40 has a male mesh only, and look 41 replaces the backpack.
        world.CreateEntityWith(MakeRef<UnitCustomizationProvider>(
            Testing::MakeRegistry<HeadCustomizationRegistry>(
                R"({"40": {"Head": {"Male": {"mergableSkinReference": "hood"}}}})"),
            MakeRef<SuitCustomizationRegistry>(),
            Testing::MakeRegistry<BackpackCustomizationRegistry>(R"({"41": {"BackpackBlueprint": "gear/satchel"}})")));
        unit = Add<UnitGroup>();
        // The group is attached to the root and not to the player, which finds it through its
        // RootEntityReference; without that link the listeners would hear nothing.
        const Entity root = world.CreateEntity();
        world.Add(root, unit.Lock());
        const Entity player = world.CreateEntityWith(
            RootEntityReference{root}, UnitVisualReference{world.CreateEntity()}, Player{}, SexParameter{},
            Rules::WeaponPreset{.Weapon1 = {.Id = Sword, .Rarity = 200}, .Weapon2 = {.Id = Bow}},
            Rules::WeaponPresetIndex::Main,
            Rules::ArmorPreset{.Helmet = {Core::ArmorId(11)},
                               .Boots = {Core::ArmorId(91)},
                               .Pants = {Core::ArmorId(92)},
                               .Body = {Core::ArmorId(12)}},
            Rules::CustomizationPreset{}, Rules::BackpackPreset{.Backpack = {Core::ItemId(30)}});
        // The entries go by weapon slot: the first belongs to Weapon1 and the second to Weapon2,
        // so their order has to match the preset.
        Buffer<WeaponParameters>& weapons = world.AddBuffer<WeaponParameters>(player);
        weapons.Add({.DamageType = Core::DamageTypeId(1)});
        weapons.Add({.DamageType = Core::DamageTypeId(2)});
        return player;
    }

    // Call it after AddPlayer, which creates the group, and before the first Step, or the first
    // event is missed.
    template <class T>
    Handle<Heard<T>> Listen() const {
        return Spawn<Heard<T>>(unit->Owner());
    }

    Handle<UnitGroup> unit;
};

TEST_F(EquipmentVisuals, ShowTheWeaponInHand) {
    Ecs::World& world = StartSolo();
    const Entity player = AddPlayer(world);
    const auto weapons = Listen<UpdateUnitWeapons>();
    Step();
    // Only the index changes; the preset keeps both weapons, and the next step has to pick the
    // second one.
    world.Set(player, Rules::WeaponPresetIndex::Secondary);
    Step();

    // One event for each step: the first shows the main weapon and the second follows the change
    // of index.
    ASSERT_EQ(weapons->Events.size(), 2u);
    EXPECT_EQ(weapons->Events[0].RightWeapon, AssetReference("gear/sword"));
    // The sword's rarity is given as the number 200, which falls into the Epic type.
    EXPECT_EQ(weapons->Events[0].RarityType, Core::RarityType::Epic);
    EXPECT_EQ(weapons->Events[0].DamageTypeId, Core::DamageTypeId(1));
    EXPECT_EQ(weapons->Events[1].WeaponId, Bow);
    EXPECT_EQ(weapons->Events[1].LeftWeapon, AssetReference("gear/bow"));
    EXPECT_EQ(weapons->Events[1].DamageTypeId, Core::DamageTypeId(2)) << "the damage of the second weapon";
}

TEST_F(EquipmentVisuals, BuildTheBodyFromArmourAndLooks) {
    Ecs::World& world = StartSolo();
    const Entity player = AddPlayer(world);
    const auto bodies = Listen<UpdateUnitBody>();
    const auto backpacks = Listen<UpdateUnitBackpack>();
    Step();
    // The look and the sex are both set before one step, so they arrive together in a single body
    // event.
    world.Set(player, Rules::CustomizationPreset{.HeadId = Core::UnitCustomizationId(40),
                                                 .BackpackId = Core::UnitCustomizationId(41)});
    world.Set(player, SexParameter{State::Sex::Female});
    Step();
    // Hiding the backpack concerns the backpack alone, which is why three steps give three
    // backpack events but only two for the body.
    world.Set(player, Rules::BackpackPreset{.IsHidden = true, .Backpack = {Core::ItemId(30)}});
    Step();

    ASSERT_EQ(bodies->Events.size(), 2u);
    const UnitSkinnedMeshParts& armour = bodies->Events[0].Parts;
    EXPECT_EQ(armour.helmet->MergableSkinReference, AssetReference("helm_m"));
    EXPECT_EQ(armour.body->MergableSkinReference, AssetReference("cuirass"));
    EXPECT_FALSE(armour.pants) << "the naked set's pants leave the slot empty";
    EXPECT_FALSE(armour.boots);
    EXPECT_FALSE(armour.hair);
    const UnitSkinnedMeshParts& hooded = bodies->Events[1].Parts;
    // The hood still takes the helmet's slot from helmet 11, so the part exists with an empty
    // reference and does not fall back to helm_f.
    EXPECT_EQ(hooded.helmet->MergableSkinReference, AssetReference()) << "her hood has no female mesh";
    EXPECT_TRUE(hooded.hair) << "a head look brings its hair";

    ASSERT_EQ(backpacks->Events.size(), 3u);
    EXPECT_EQ(backpacks->Events[0].Backpack, AssetReference("gear/backpack"));
    EXPECT_EQ(backpacks->Events[1].Backpack, AssetReference("gear/satchel")) << "a look before the item";
    // Look 41 is still chosen in this step, so hiding goes before both the look and the item.
    EXPECT_FALSE(backpacks->Events[2].Backpack.IsSet()) << "hidden";
}

} // namespace
} // namespace Orvane::Battle
