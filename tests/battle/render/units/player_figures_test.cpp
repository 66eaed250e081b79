/*
 * Dresses the player of a running location through the unit's components, then checks both the
 * scene objects that come of it and pictures of them. A test enters the location, sets components
 * or sends events, and steps for a while so that the visuals catch up before it reads the merged
 * mesh, the animator or a picture. Pictures are compared with one another by the number of
 * differing pixels, not with stored images. Outfits and the gear registries share the ids made
 * from the gear's names, so a name has to be spelled alike in both.
 */
#include <algorithm>
#include <map>

#include "battle/client/proxies/unit_group_proxy_system.h"
#include "battle/core/actions/action_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/units/blueprints/unit_blueprint_components.h"
#include "battle/render/units/body/unit_skinned_mesh_combiner.h"
#include "battle/render/units/config/customization_registries.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/customization/unit_customization_provider.h"
#include "battle/render/units/slots/unit_part_slots.h"
#include "battle/render/units/slots/weapons.h"
#include "battle/render/units/unit_visual_components.h"
#include "battle/render/units/unit_visual_providers.h"
#include "battle/render/vfx/firearms/firearm_vfx.h"
#include "battle/render/vfx/units/bone_elements.h"
#include "platform/animation/animator.h"
#include "platform/base/file.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/screen.h"
#include "platform/scene/transform.h"
#include "rules/battle/battle_config_registry.h"
#include "rules/battle/equipment_presets.h"
#include "rules/battle/weapon_registry.h"
#include "rules/items/armor_registry.h"
#include "support/drawn_location/drawn_location_test_fixture.h"
#include "support/render/picture.h"
#include "support/render/stage.h"

namespace Orvane::Battle {
namespace {

using Rules::SkinnedMeshPartConfig;

SkinnedMeshPartConfig Skin(const std::string& name, Rules::ShowHeadFlags flags = Rules::ShowHeadFlags::None,
                           const std::string& gloves = {}) {
    // Without a glove name the reference stays empty, since parsing the prefix alone would name
    // the folder.
    return {.MergableSkinReference = AssetReference::Parse("battle/players/skins/" + name),
            .GlovesReference =
                gloves.empty() ? AssetReference() : AssetReference::Parse("battle/players/skins/" + gloves),
            .ShowHeadFlags = flags};
}

// One piece of armour as the sample game dresses it; pieces with a cut of their own for each sex end in _male and
// _female.
ArmorVisualEntry Armor(const std::string& name, bool isCut = false, Rules::ShowHeadFlags flags = {},
                       const std::string& gloves = {}) {
    // A cut piece such as iron_cuirass becomes iron_cuirass_male and iron_cuirass_female; an uncut
    // one uses the same skin twice. Flags and gloves are the same for both sexes.
    return {.MeshPart = {.Male = Skin(isCut ? name + "_male" : name, flags, gloves),
                         .Female = Skin(isCut ? name + "_female" : name, flags, gloves)}};
}

// The gear of one class of the sample game.
struct Outfit {
    std::string Name;
    // Dress() fills the armour slots by index, so this order must not change. An empty string
    // leaves its slot bare, as with the mystic's boots and pants.
    std::array<const char*, 4> Armor; // helmet, boots, pants, body
    const char* Weapon;
};

// Tests pick outfits by position, 0 for the warden and 2 for the mystic, so a new one belongs at
// the end. The list is built on the first call and the reference stays good from then on.
const std::vector<Outfit>& Outfits() {
    static const std::vector<Outfit> outfits{
        {"warden", {"iron_helm", "iron_boots", "iron_greaves", "iron_cuirass"}, "iron_sword"},
        {"ranger", {"leather_hood", "leather_boots", "leather_pants", "leather_jerkin"}, "hunting_bow"},
        {"mystic", {"dusk_hat", "", "", "dusk_robe"}, "oak_staff"},
        {"lamplighter", {"lantern_hat", "leather_boots", "leather_pants", "lantern_coat"}, "lantern_staff"},
    };
    return outfits;
}

// The head, beard and moustache under a hood or a hat.
constexpr auto FaceShows = static_cast<Rules::ShowHeadFlags>(1 | 2 | 4);

Core::ArmorId ArmorIdOf(const char* name) {
    // The default id stands for an empty slot; no id is made from an empty name.
    return *name ? Core::IdOf<Core::ArmorId>(name) : Core::ArmorId();
}

// Players of the sample game in the yard, drawn off screen, dressed through their unit's components as the
// inventory would.
struct PlayerFigures : Testing::DrawnLocationTest {
    PlayerFigures() {
        ShowPlayersInTheBattle();
        auto& config = Configure<Rules::BattleConfigRegistry>();
        Rules::BattleConfigEntry entry = config.GetSingleton();
        // Far longer than the 1.5 seconds a fallen player waits in these tests, so the knockdown
        // does not run out before the test raises them.
        entry.KnockdownParameters.KnockdownTime = 30;
        config.Replace(Core::ConfigId(1), Value::Of(entry));
        group->Cast<UnitBlueprintComponents>()->AppendAction(Ecs::ArchetypeOf<InCombatState, UnitUIReference>());
        DefineNew<UnitCustomizationProvider>(group->Cast<HeadCustomizationRegistry>(),
                                             group->Cast<SuitCustomizationRegistry>(),
                                             group->Cast<BackpackCustomizationRegistry>());
        ConfigureGear();
    }

    // The battle group of the game with the player visuals put in before the player comes.
    static void ShowPlayersInTheBattle() {
        std::string battle = File::Read("content/assets/battle/battle_group.blueprint");
        // The indent is part of the text searched for, so the new line goes in ahead of it and the
        // controller keeps its own.
        const std::size_t player = battle.find("  <PlayerSpawnController");
        // A fatal assertion needs a function that returns void, which is why this is not written
        // out in the constructor. Without the marker insert() would throw std::out_of_range.
        ASSERT_NE(player, std::string::npos);
        battle.insert(player, "  <Use from=\"battle/player_visuals\"/>\n");
        // The changed text goes into the catalogue under the group's own path, while the file on
        // disk stays as it is.
        Catalog::Get().AddFile("battle/battle_group.blueprint", battle);
    }

    void ConfigureGear() {
        using Flags = Rules::ShowHeadFlags;
        auto& armor = Configure<ArmorVisualRegistry>();
        // The helm passes the head flag alone, while the hood and the hats pass FaceShows, which
        // adds the beard and the moustache.
        armor.Add(Core::IdOf<Core::ArmorId>("iron_helm"), Armor("iron_helm", false, Flags::Head));
        armor.Add(Core::IdOf<Core::ArmorId>("iron_boots"), Armor("iron_boots"));
        armor.Add(Core::IdOf<Core::ArmorId>("iron_greaves"), Armor("iron_greaves"));
        // Gloves have no slot of their own in Dress(); they come with the body piece, here and for
        // the leather jerkin.
        armor.Add(Core::IdOf<Core::ArmorId>("iron_cuirass"), Armor("iron_cuirass", true, {}, "iron_gloves"));
        armor.Add(Core::IdOf<Core::ArmorId>("leather_hood"), Armor("leather_hood", false, FaceShows));
        armor.Add(Core::IdOf<Core::ArmorId>("leather_boots"), Armor("leather_boots"));
        armor.Add(Core::IdOf<Core::ArmorId>("leather_pants"), Armor("leather_pants"));
        armor.Add(Core::IdOf<Core::ArmorId>("leather_jerkin"), Armor("leather_jerkin", true, {}, "leather_gloves"));
        armor.Add(Core::IdOf<Core::ArmorId>("dusk_hat"), Armor("dusk_hat", false, FaceShows));
        armor.Add(Core::IdOf<Core::ArmorId>("dusk_robe"), Armor("dusk_robe", true));
        armor.Add(Core::IdOf<Core::ArmorId>("lantern_hat"), Armor("lantern_hat", false, FaceShows));
        armor.Add(Core::IdOf<Core::ArmorId>("lantern_coat"), Armor("lantern_coat", true));

        // The rules need an entry for each piece too. Taking the ids from the visuals keeps both
        // registries in step when a piece is added above.
        for (const auto& [id, visual] : armor) {
            Configure<Rules::ArmorRegistry>().Add(id, {});
        }

        auto& weapons = Configure<WeaponVisualRegistry>();
        auto& rules = Configure<Rules::WeaponRegistry>();
        // The bow is the only one of the four held in the left hand, so its right-hand path is the
        // empty one.
        for (const auto& [name, right, left, clip] :
             {std::tuple("iron_sword", "battle/gear/iron_sword", "", "Slash"),
              std::tuple("hunting_bow", "", "battle/gear/hunting_bow", "Shoot"),
              std::tuple("oak_staff", "battle/gear/oak_staff", "", "Cast"),
              std::tuple("lantern_staff", "battle/gear/lantern_staff", "", "Cast")}) {
            WeaponVisualEntry visual{.VisualReference = AssetReference::Parse(right),
                                     .VisualReferenceLeftHand = AssetReference::Parse(left)};
            // For the sword the clip reference becomes clips/upright#Slash; after the attack each
            // weapon returns to the same combat idle.
            const AttackAnimationsPack pack{.AttackClipRef =
                                                AssetReference::Parse(fmt::format("clips/upright#{0}", clip)),
                                            .ReturnClipRef = "clips/upright#CombatIdle"};
            // The one pack is listed twice, so both entries of the series play the same clips.
            visual.AttackAnimationVariants = {{.Type = Rules::SeriesAttackType::Type1, .AnimationPacks = {pack, pack}}};
            const Core::WeaponId id = Core::IdOf<Core::WeaponId>(name);
            weapons.Add(id, visual);
            // Each weapon takes a copy of the plain sword's rules, so a staff differs from it here
            // in looks and clips, not in its numbers. The sword's entry has to exist before this
            // loop.
            rules.Add(id, Rules::WeaponEntry(rules.Get(Sword)));
        }
        // Comes after the loop, which registers the iron sword's look. It gives the undressed
        // player a sword that can be seen.
        weapons.Add(Sword, weapons.Get(Core::IdOf<Core::WeaponId>("iron_sword")));
        Configure<BackpackVisualRegistry>().Add(Backpack, {.VisualReference = "battle/gear/backpack"});
    }

    Animation::Animator& Animator() const {
        // Goes through the unit's reference on each call, because a change of sex replaces the
        // whole visual and an animator kept from before would be the old one.
        return World().Get<Animation::Animator>(World().Get<UnitVisualReference>(PlayerUnit()).Value);
    }
    Handle<UnitSkinnedMeshCombiner> Combiner() const { return Animator().GetComponent<UnitSkinnedMeshCombiner>(); }
    // Read the mesh anew after each change of gear, as the tests do, rather than keep this
    // reference across steps.
    const Render::Mesh& Body() const {
        return *Animator().GetComponentInChildren<Render::SkinnedMeshRenderer>()->GetMesh();
    }

    // Puts on a whole outfit and waits for the visuals to follow. The armour preset is written
    // afresh, so nothing of the last outfit stays on; the weapon preset is read first, so that
    // only the id of the first weapon changes and its rarity, for one, is kept.
    void Dress(const Outfit& outfit) const {
        const auto slot = [&](int index) { return Rules::ArmorSlot{.Id = ArmorIdOf(outfit.Armor[index])}; };
        World().Set(PlayerUnit(), Rules::ArmorPreset{slot(0), slot(1), slot(2), slot(3)});
        auto preset = World().Get<Rules::WeaponPreset>(PlayerUnit());
        preset.Weapon1.Id = Core::IdOf<Core::WeaponId>(outfit.Weapon);
        World().Set(PlayerUnit(), preset);
        StepFor(0.5);
    }

    void Carry(bool hasBackpack) const {
        World().Set(PlayerUnit(), Rules::BackpackPreset{
                                      .Backpack = {.Id = hasBackpack ? Core::ItemId(Backpack.Value) : Core::ItemId()}});
        StepFor(0.3);
    }

    // Seen from the front unless another side is given; fails when next to nothing is drawn around the player.
    Testing::Picture TakePicture(const std::string& name, float distance = 1, float height = 0.9f,
                                 const Vector3& side = Vector3(1.6f, 1.4f, 3.2f)) const {
        // The camera stands at the player's position plus the side vector times the distance, so a
        // distance of 2.5 makes the figure smaller without turning the view.
        const Vector3 at = PositionOf(PlayerUnit());
        const auto camera = Testing::AddCamera(at + distance * side, at + Vector3(0, height, 0), 40);
        // The new camera needs a step to draw before the picture is taken.
        Step();
        Testing::Picture picture = Testing::Picture::Take("battle/players/" + name);
        const Vector2 point = camera->WorldToScreen(at + Vector3(0, height, 0));
        // A pixel near the corner serves as the background, so the figure has to stay clear of it.
        const Color background = picture.At({2, 2});
        const auto isDrawn = [&](const Color& color) { return !Testing::AreNear(color, background); };
        // The box around the aim shrinks with the figure: 60 by 60 pixels at distance 1, but 24 by
        // 24, or 576 pixels, at 2.5. More than 300 of them must be drawn in either case.
        EXPECT_GT(picture.Count(isDrawn, Rect::FromCorners(point - 30.0f / distance, point + 30.0f / distance)), 300)
            << name;
        // Each picture brings its own camera, so this one goes before the next is added.
        camera->Owner().Destroy();
        return picture;
    }

    // ConfigureGear() registers the visual under this id, and Carry() passes the same value on as
    // an item id.
    static constexpr Core::BackpackId Backpack{77};
};

TEST_F(PlayerFigures, AreMergedFromTheirPartsAndChangeWithTheirGear) {
    Enter();
    StepFor(0.5);
    ASSERT_TRUE(World().HasSingleton<UnitMaleVisualDefaultBlueprint>());
    ASSERT_TRUE(World().Has<UnitVisualReference>(PlayerUnit()));
    ASSERT_TRUE(Combiner());
    const int bareVertices = Body().Data().VertexCount();
    EXPECT_GT(bareVertices, 100);
    // A skinned mesh has one bind pose for each bone, so merging must leave one skeleton of 17 and
    // not a set for each part.
    EXPECT_EQ(Body().Data().BindPoses.size(), 17u);
    EXPECT_TRUE(Animator().GetComponentInChildren<RightWeaponSlot>()->Renderers().empty() == false)
        << "the sword is in the right hand";
    const Testing::Picture bare = TakePicture("male_bare");

    Dress(Outfits()[0]);
    EXPECT_NE(Body().Data().VertexCount(), bareVertices);
    const Testing::Picture warden = TakePicture("male_warden");
    EXPECT_GT(warden.CountDifferences(bare), 300);

    // The backpack hangs on the back: it is seen from behind.
    const Vector3 behind(-1.6f, 1.4f, -3.2f);
    const Testing::Picture back = TakePicture("male_warden_back", 1, 0.9f, behind);
    Carry(true);
    const Testing::Picture packed = TakePicture("male_warden_backpack", 1, 0.9f, behind);
    EXPECT_GT(packed.CountDifferences(back), 1500);
    // Taken off again so that the woman below is compared with the warden's first picture in the
    // same gear.
    Carry(false);

    // Kept from before the change: the handle turns false once its object is destroyed, which
    // shows that the old visual was replaced and not merely joined by a second.
    const Handle<UnitSkinnedMeshCombiner> male = Combiner();
    World().Set(PlayerUnit(), SexParameter{State::Sex::Female});
    StepFor(0.5);
    EXPECT_FALSE(male) << "the male visual is gone";
    ASSERT_TRUE(Combiner());
    EXPECT_EQ(Animator().GetComponent<UnitSexProvider>()->Sex(), State::Sex::Female);
    const Testing::Picture female = TakePicture("female_warden");
    // The bar is lower than for a change of outfit, since the gear is the same and only the figure
    // and the cut of the cuirass differ.
    EXPECT_GT(female.CountDifferences(warden), 100);
}

TEST_F(PlayerFigures, ShowOnlyTheLatestBodyAndWearAnOverrideMaterialWhileItIsThere) {
    Enter();
    // The requests go straight to the unit's group here, past the equipment components that
    // Dress() sets.
    GroupComponent& unit = *FindUnitGroup(World(), PlayerUnit());
    const auto body = [](const char* skin) {
        UnitSkinnedMeshParts parts;
        parts.body = Skin(skin);
        return parts;
    };
    unit.Send(UpdateUnitBody::WithValues(body("dusk_robe_male")));
    StepFor(0.3);
    const int robe = Body().Data().VertexCount();
    unit.Send(UpdateUnitBody::WithValues(body("iron_cuirass_male")));
    StepFor(0.3);
    const int cuirass = Body().Data().VertexCount();
    // The checks below tell bodies apart by their vertex count alone, which works only if these
    // two differ.
    ASSERT_NE(robe, cuirass);

    // No step lies between the three, so they wait together when the visuals are next updated.
    unit.Send(UpdateUnitBody::WithValues(body("dusk_robe_male")));
    unit.Send(UpdateUnitBody::WithValues(body("leather_jerkin_male")));
    unit.Send(UpdateUnitBody::WithValues(body("iron_cuirass_male")));
    StepFor(0.3);
    EXPECT_EQ(Body().Data().VertexCount(), cuirass) << "the requests before the last are dropped";

    const auto red = MakeRef<Render::Material>("Orvane/Character");
    red->SetColor("_BaseColor", Color(1, 0, 0, 1));
    const auto override = MakeRef<UnitVisualOverrideMaterial>(red);
    // The override lasts as long as it is defined in the unit's group; taking it out must bring
    // the body's own materials back without a new body.
    unit.Define(override);
    StepFor(0.3);
    const auto& renderer = *Animator().GetComponentInChildren<Render::SkinnedMeshRenderer>();
    for (const Ref<Render::Material>& material : renderer.SharedMaterials()) {
        EXPECT_EQ(material->GetColor("_BaseColor"), Color(1, 0, 0, 1));
    }
    TakePicture("override_material");
    unit.Undefine(override);
    StepFor(0.3);
    EXPECT_NE(renderer.SharedMaterials().front()->GetColor("_BaseColor"), Color(1, 0, 0, 1));
    EXPECT_EQ(Body().Data().VertexCount(), cuirass);

    const Handle<Render::Renderer> sword =
        Animator().GetComponentInChildren<RightWeapon>()->GetComponentInChildren<Render::Renderer>();
    // Kept to check that the weapon gets back the very material it wore before.
    const Ref<Render::Material> steel = sword->SharedMaterial();
    const auto enchant = MakeRef<WeaponOverrideMaterial>(red);
    unit.Define(enchant);
    // Checked without a step: the weapon answers at once, while the body above is given 0.3
    // seconds.
    EXPECT_EQ(sword->SharedMaterial(), red) << "the weapon wears the lent material";
    unit.Undefine(enchant);
    EXPECT_EQ(sword->SharedMaterial(), steel);
}

TEST_F(PlayerFigures, LendEffectsTheirBonesAndTheirWeaponsMuzzle) {
    Catalog::Get().AddFile("test/flash.blueprint", "<Object name=\"Flash\"/>");
    Catalog::Get().AddFile("test/hand_effect.blueprint", R"(
        <VFXElementBoneParentComponent name="Hand" targetSlot="RightHand">
          <VFXElementSetMuzzleFlash name="Muzzle" weaponSlotType="Right" customMuzzleFx="@test/flash"/>
        </VFXElementBoneParentComponent>)");
    Enter();
    // The mystic's staff is held in the right hand, which is the side that both elements of the
    // effect name.
    Dress(Outfits()[2]);
    const Handle<SceneObject> effect = Instantiate(*Content::Load<SceneObject>("test/hand_effect"));
    const Handle<Transform> visual(&Animator().GetTransform());
    // Both elements get the root of the visual and not a bone. Each finds its own place below it:
    // the first the hand, the second the weapon's muzzle.
    effect->GetComponent<VFXElementBoneParentComponent>()->SetParent(visual);
    effect->GetComponentInChildren<VFXElementSetMuzzleFlash>()->SetParent(visual);
    StepFor(0.2);

    const Vector3 hand = Animator().GetComponentInChildren<RightWeaponSlot>()->GetTransform().Position();
    EXPECT_LT(Length(effect->GetTransform().Position() - hand), 0.01f) << "the effect follows the right hand";
    const Handle<RightWeapon> staff = Animator().GetComponentInChildren<RightWeapon>();
    ASSERT_TRUE(staff && staff->MuzzlePoint());
    EXPECT_TRUE(staff->MuzzlePoint()->Owner().FindChild("Flash")) << "the flash sits at the staff's muzzle";

    // The flash hangs under the staff and not under the effect, so switching the effect off does
    // not hide it by itself; the element has to take it away.
    effect->SetActive(false);
    StepFor(0.1);
    EXPECT_FALSE(staff->MuzzlePoint()->Owner().FindChild("Flash")) << "and goes with the effect";
}

TEST_F(PlayerFigures, ShowTheGearOfEachClass) {
    Enter();
    std::vector<Testing::Picture> pictures;
    for (const State::Sex sex : {State::Sex::Male, State::Sex::Female}) {
        World().Set(PlayerUnit(), SexParameter{sex});
        StepFor(0.3);
        for (const Outfit& outfit : Outfits()) {
            Dress(outfit);
            const std::string name = (sex == State::Sex::Male ? "male_" : "female_") + outfit.Name;
            // Only the small pictures are kept for comparison. The large one is there for the
            // check inside TakePicture().
            pictures.push_back(TakePicture(name + "_small", 2.5f));
            TakePicture(name);
        }
    }
    // The men's pictures come first, at 0 to 3, so these indices compare the four outfits on the
    // same figure, six pairs in all.
    for (std::size_t first = 0; first < Outfits().size(); ++first) {
        for (std::size_t second = first + 1; second < Outfits().size(); ++second) {
            EXPECT_GT(pictures[first].CountDifferences(pictures[second]), 60) << first << " and " << second;
        }
    }
}

// Up close and in the battle's light a woman's face is skin from brow to chin: no facet under the mouth darker than
// her cheeks, which would read as a beard's shadow.
TEST_F(PlayerFigures, AWomansChinIsAsFairAsHerCheeks) {
    Enter();
    World().Set(PlayerUnit(), SexParameter{State::Sex::Female});
    StepFor(0.5);
    const Handle<SceneObject> head = Animator().Owner().FindChild("root/Root/Hips/Spine/Head");
    ASSERT_TRUE(head);
    const Transform& face = head->GetTransform();
    // This point and those below are given in the head's own space, so they stay on the face
    // whatever the idle pose does with it.
    const Vector3 middle = face.PointToWorld({0, 0.12f, 0.15f});
    const auto camera = Testing::AddCamera(middle + Vector3(0.25f, 0.3f, 1.2f), middle, 30);
    Step();
    const Testing::Picture picture = Testing::Picture::Take("battle/players/female_face");
    // Takes a point of the head through the world to the screen and reads the one pixel there, so
    // a point must lie on the surface and face the camera.
    const auto brightness = [&](const Vector3& point) {
        return Testing::Brightness(picture.At(Vector2(camera->WorldToScreen(face.PointToWorld(point)))));
    };
    const float cheek = brightness({0.09f, 0.12f, 0.165f});
    for (const Vector3& chin : {Vector3(0, 0.05f, 0.135f), Vector3(0.06f, 0.045f, 0.13f)}) {
        // The margin allows for the softer light under the mouth: with a cheek of 0.80 the chin
        // must be brighter than 0.744.
        EXPECT_GT(brightness(chin), 0.93f * cheek) << "at " << chin.x << ", " << chin.y << ", " << chin.z;
    }
}

// In the battle's view, at 16:9 and at 20:9, the bar of a player's widget floats clear of the head: the warden's
// crest and the mystic's hat included, whichever way the player faces. It hangs just over the tallest of them, not
// high above it, where it would cover the enemy in front. The widget faces the camera, centred where the blueprint
// places it.
TEST_F(PlayerFigures, HeadgearStaysBelowTheirWidget) {
    // The widget's canvas is 110 units high at 0.01 m each; only its height is read from the blueprint.
    const std::string widget = File::Read("content/assets/ui/hud/unit_widget.blueprint");
    const std::size_t tag = widget.find(R"(<UICanvas name="Canvas" space="World")");
    ASSERT_NE(tag, std::string::npos);
    const std::string canvas = widget.substr(tag, widget.find('>', tag) - tag);
    // The half height below is worked out from this size and scale, so a change of either in the
    // blueprint has to stop the test here.
    ASSERT_NE(canvas.find(R"(size="260 110" scale="0.01")"), std::string::npos) << canvas;
    const std::string position = R"(position="0 )";
    const std::size_t place = canvas.find(position);
    ASSERT_NE(place, std::string::npos) << canvas;
    // Reading starts right after the zero for x, and stof stops at the first character that is not
    // part of the number: a position of 0 2.5 0 would give 2.5.
    const float height = std::stof(canvas.substr(place + position.size()));
    // Half of 110 units at 0.01 m each is 0.55 m.
    const float halfHeight = 0.5f * 110 * 0.01f;
    Enter();
    // In pixels, over all figures, from the bar's bottom edge down to the top of the tallest head at each size.
    std::map<int, float> closest;
    for (const State::Sex sex : {State::Sex::Male, State::Sex::Female}) {
        World().Set(PlayerUnit(), SexParameter{sex});
        StepFor(0.3);
        for (const Outfit& outfit : Outfits()) {
            Dress(outfit);
            // The camera looks along positive z from behind, so an unturned player faces away from
            // it and one turned by 180 degrees faces it.
            for (const float turn : {0.0f, 180.0f}) {
                LocalTransform place = World().Get<LocalTransform>(PlayerUnit());
                place.Rotation = RotationAround(Axis::Up, turn);
                World().Set(PlayerUnit(), place);
                // Both sizes are 360 high, so a gap in pixels means the same at 16:9 and at 20:9.
                for (const Vector2Int& size : {Vector2Int(640, 360), Vector2Int(800, 360)}) {
                    // Set before the camera is used, so that the picture and the projected points
                    // share one size.
                    Render::Screen::SetSize(size.x, size.y);
                    const Vector3 at = PositionOf(PlayerUnit());
                    const auto camera = Testing::AddCamera(at + Vector3(0, 13, -9), at, 40);
                    Step();
                    const std::string name = fmt::format("{0}_{1}_{2}_{3}", sex == State::Sex::Male ? "male" : "female",
                                                         outfit.Name, turn == 0 ? "away" : "facing", size.x);
                    const Testing::Picture picture = Testing::Picture::Take("battle/players/widget_over_" + name);
                    // The widget faces the camera, so its lower edge lies half a height down along
                    // the camera's up axis, not the world's.
                    const Vector3 barBottom =
                        camera->WorldToScreen(at + Vector3(0, height, 0) - halfHeight * camera->GetTransform().Up());
                    const Vector3 feet = camera->WorldToScreen(at);
                    const Color background = picture.At({2, 2});
                    const auto isDrawn = [&](const Color& color) { return !Testing::AreNear(color, background); };
                    // A gap of two pixels (six on a phone) below the bar's bottom edge.
                    const Rect gap = Rect::FromCorners({feet.x - 60, barBottom.y - 2}, {feet.x + 60, barBottom.y});
                    EXPECT_EQ(picture.Count(isDrawn, gap), 0) << name << ": the headgear reaches the bar";
                    // Goes down from the bar one row at a time until a row has something drawn in
                    // it, or the feet are reached. If the bar ends at 250 and the first drawn row
                    // lies between 242 and 243, top stops at 243 and the gap is 7.
                    float top = barBottom.y;
                    while (top > feet.y &&
                           picture.Count(isDrawn, Rect::FromCorners({feet.x - 60, top - 1}, {feet.x + 60, top})) == 0) {
                        top -= 1;
                    }
                    // The first figure at a width puts its gap in and later ones can only lower
                    // it: 12 followed by 7 leaves 7.
                    const auto [shortest, added] = closest.try_emplace(size.x, barBottom.y - top);
                    shortest->second = std::min(shortest->second, barBottom.y - top);
                    camera->Owner().Destroy();
                }
            }
        }
    }
    // Ten pixels of a picture 360 high are about a third of a metre in the battle's view.
    for (const auto& [width, gap] : closest) {
        // Only the smallest gap is held to the limit, as a bare or low head may well leave more
        // room under the bar.
        EXPECT_LE(gap, 10) << "at " << width << " wide the bar floats " << gap << " pixels over the tallest head";
    }
}

TEST_F(PlayerFigures, RimTheirWeaponWithItsRarity) {
    Enter();
    Dress(Outfits()[0]);
    std::vector<Testing::Picture> pictures;
    using enum Core::RarityType;
    for (const auto& [rarity, name] : {std::pair(Common, "common"), std::pair(Rare, "rare"), std::pair(Epic, "epic"),
                                       std::pair(Legendary, "legendary")}) {
        auto preset = World().Get<Rules::WeaponPreset>(PlayerUnit());
        // The rest of the preset is kept, so the four pictures show the same sword and differ by
        // its rarity.
        preset.Weapon1.Rarity = static_cast<int>(rarity);
        World().Set(PlayerUnit(), preset);
        StepFor(0.5);
        // Looked up again for each rarity, so the check does not lean on a renderer from before
        // the change.
        const Handle<Render::Renderer> sword =
            Animator().GetComponentInChildren<RightWeapon>()->GetComponentInChildren<Render::Renderer>(true);
        EXPECT_EQ(sword->SharedMaterial()->HasKeyword("_FRESNEL"), rarity != Common) << name;
        pictures.push_back(TakePicture(fmt::format("sword_{0}", name), 0.7f, 1.1f));
    }
    // The pictures follow the order of the list above: 0 is common and 2 is epic.
    EXPECT_GT(pictures[2].CountDifferences(pictures[0]), 30) << "an epic sword looks like a common one";
}

TEST_F(PlayerFigures, RunAttackFallAndDie) {
    Enter();
    Dress(Outfits()[0]);

    for (int frame = 0; frame < 30; ++frame) {
        Stick->Value = {0, 1};
        Step();
    }
    EXPECT_EQ(Animator().CurrentState().Name, Animation::NameId("Run"));
    TakePicture("runs");
    // The stick is let go and the player given time to stop, because the standing picture is what
    // the strike and the fall are compared with.
    Stick->Value = {};
    StepFor(0.5);

    const Testing::Picture standing = TakePicture("stands");
    SpawnEnemy(PositionOf(PlayerUnit()) + Vector3(0, 0, 1.5f));
    TapAttack();
    // The clip of an attack in a series spans its preparation and its cast, so the blow lands where the
    // preparation ends; one frame is an eighth of the clip here.
    StepUntil([&] { return World().IsEnabled<ActionCastState>(PlayerUnit()); });
    const ActionData& action = World().Get<ActionData>(PlayerUnit());
    const Animation::StateInfo upper = Animator().CurrentState(Animator().FindLayer("UpperBody"));
    EXPECT_EQ(upper.Tag, Animation::NameId("Combat"));
    // With a preparation of 0.3 and a cast of 0.5 the clip should be at 0.3 / 0.8 = 0.375 when the
    // cast begins.
    EXPECT_NEAR(upper.NormalizedTime, action.PrepareDuration / (action.PrepareDuration + action.CastDuration), 0.1f);
    const Testing::Picture strike = TakePicture("attacks");
    EXPECT_GT(strike.CountDifferences(standing), 200);
    StepFor(1);

    // Alone in the yard the player cannot be knocked down by the rules, which want somebody near to raise them: the
    // state comes as the room would send it.
    World().Set(PlayerUnit(), LifeCycleState{LifeCycleType::Knockdown});
    StepFor(1.5);
    EXPECT_NE(Animator().CurrentState(Animator().FindLayer("Life")).Name, Animation::NameId("Alive"));
    const Handle<Render::Renderer> sword =
        Animator().GetComponentInChildren<RightWeapon>()->GetComponentInChildren<Render::Renderer>(true);
    EXPECT_FALSE(sword->IsEnabled()) << "no weapon in the hands of the fallen";
    const Testing::Picture down = TakePicture("knocked_down", 1.3f, 0.3f);
    EXPECT_GT(down.CountDifferences(standing), 300);

    // Raised first, so that the death below starts from a living player and not from the
    // knockdown.
    World().Set(PlayerUnit(), LifeCycleState{LifeCycleType::Alive});
    StepFor(1.5);
    Kill(PlayerUnit());
    StepFor(2);
    EXPECT_EQ(World().Get<LifeCycleState>(PlayerUnit()).Value, LifeCycleType::Dead);
    EXPECT_TRUE(Animator().GetBool("DeadState"));
    TakePicture("dies", 1.3f, 0.3f);

    const Handle<Render::SkinnedMeshRenderer> body = Animator().GetComponentInChildren<Render::SkinnedMeshRenderer>();
    const Handle<SceneObject> avatar = Animator().Owner().FindChild("root");
    ASSERT_TRUE(avatar);
    // Measured two seconds after the death, this is the height that the body has to keep while it
    // lies and after it is raised.
    const Vector3 upright = avatar->GetTransform().LocalPosition();
    // Long after the fall a player's body still lies where it fell, for the party to find, and for the player to rise
    // there.
    StepFor(10);
    EXPECT_TRUE(body->IsEnabled()) << "the body of the fallen is gone";
    EXPECT_NEAR(Length(avatar->GetTransform().LocalPosition() - upright), 0, 0.01f) << "sunk into the ground";

    World().Set(PlayerUnit(), LifeCycleState{LifeCycleType::Alive});
    StepFor(1);
    EXPECT_TRUE(body->IsEnabled());
    EXPECT_NEAR(Length(avatar->GetTransform().LocalPosition() - upright), 0, 0.01f) << "raised out of the ground";
}

} // namespace
} // namespace Orvane::Battle
