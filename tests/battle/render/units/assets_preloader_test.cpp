/*
 * Gives the preloader small registries that refer to each other by id and checks which assets it
 * requests, how it reports progress and what it leaves ready. Adding an id expands it at once into
 * the assets it leads to, which RequestedCount shows before anything is loaded. PreloadAsync then
 * loads the requests, and effects among them end up in the shared effect pool. The ids form
 * chains, such as a trap to its effect chain, the effects in it and their visuals.
 */
#include "battle/render/objects/object_visual_registries.h"
#include "battle/render/units/config/customization_registries.h"
#include "battle/render/units/config/equipment_visual_registries.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/preload/assets_preloader.h"
#include "battle/render/vfx/effects/effect_visual_config_registry.h"
#include "battle/render/vfx/module.h"
#include "battle/render/vfx/vfx_pool.h"
#include "platform/base/types/registry.h"
#include "platform/content/content.h"
#include "platform/scene/scene_object.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/skill_registry.h"
#include "rules/battle/trap_registry.h"
#include "rules/battle/weapon_registry.h"
#include "rules/classes/class_config_registry.h"
#include "rules/units/unit_config_registry.h"
#include "support/configuration/registries.h"
#include "support/container/container_test_fixture.h"

namespace Orvane::Battle {
namespace {

using Testing::MakeRegistry;

struct Preloader : Testing::ContainerTest {
    Preloader() {
        // Only the assets that the tests load and look at get a file here; other paths in the
        // registries, such as the armour parts, are merely counted.
        Catalog::Get().AddFile("units/wolf.blueprint", "<Object/>");
        Catalog::Get().AddFile("weapons/sword.blueprint", "<Object/>");
        Catalog::Get().AddFile("traps/spikes.blueprint", "<Object/>");
        Catalog::Get().AddFile("vfx/burn.blueprint", R"(<VFXEffect name="Burn"/>)");
        Catalog::Get().AddFile("vfx/spark.blueprint", R"(<VFXEffect name="Spark"/>)");
        Catalog::Get().AddFile("clips/hurt.clip", "length 1");
        TypeRegistry::AddModule("orvane.battle.render.vfx", &RegisterVFXTypes);
        // Two chains run through these registries. Weapon 5 leads to its blueprint and, through
        // skill 6, to skills/marker. Trap 18 leads to its blueprint and to chain 13, where effect
        // 14 starts with vfx/burn and effect 15 ticks with vfx/spark. Unit 10 has rules but no
        // visual entry, for the case where there is nothing to find.
        preloader = MakeRef<AssetsPreloader>(
            MakeRegistry<WeaponVisualRegistry>(R"({"5": {"VisualReference": "weapons/sword"}})"),
            MakeRegistry<Rules::WeaponRegistry>(R"({"5": {"SkillId": 6}})"),
            MakeRegistry<ArmorVisualRegistry>(R"({"7": {"MeshPart": {
                "Male": {"mergableSkinReference": "parts/helm_m", "materialReference": "parts/iron"},
                "Female": {"mergableSkinReference": "parts/helm_f"}}}})"),
            MakeRef<HeadCustomizationRegistry>(), MakeRef<SuitCustomizationRegistry>(),
            MakeRegistry<Rules::EffectChainRegistry>(
                R"({"13": {"OnCreate": {"Effects": [{"Effect": {"EffectId": 14}, "OnTick": [{"EffectId": 15}]}]}}})"),
            MakeRegistry<SkillVisualRegistry>(
                R"({"5": {"AimMarkerPath": "skills/other"}, "6": {"AimMarkerPath": "skills/marker"}})"),
            MakeRegistry<Rules::SkillRegistry>(R"({"5": {}, "6": {}})"), MakeRegistry<EffectVisualConfigRegistry>(R"({
                "14": {"StartVFX": {"MaleVFXPath": "vfx/burn", "FemaleVFXPath": "vfx/burn"},
                       "AnimationsPack": {"MaleClip": "clips/hurt"}},
                "15": {"VFXTickParameters": {"TickVFXPaths": [{"VFXPack": {"MaleVFXPath": "vfx/spark"}}]}}})"),
            MakeRef<Rules::ClassConfigRegistry>(), MakeRegistry<Rules::UnitConfigRegistry>(R"({"9": {}, "10": {}})"),
            MakeRegistry<UnitVisualRegistry>(R"({"9": {"Visual": "units/wolf"}})"),
            MakeRegistry<Rules::TrapRegistry>(R"({"18": {"Effect": {"ChainId": 13}}})"),
            MakeRegistry<TrapsVisualRegistry>(R"({"18": {"VisualReference": "traps/spikes"}})"));
    }

    // Runs one preload to its end and returns the reported values in the order in which they came.
    std::vector<float> Preload() {
        std::vector<float> reported;
        Await(preloader->PreloadAsync([&reported](float value) { reported.push_back(value); }));
        return reported;
    }

    Ref<AssetsPreloader> preloader;
};

TEST_F(Preloader, ExpandsEachIdOnceWhateverItsKind) {
    preloader->Add(Core::WeaponId(5));
    EXPECT_EQ(preloader->RequestedCount(), 2u) << "the sword and its skill's marker";
    // Expanded ids are told apart by number and not by kind: once weapon 5 is expanded, skill 5
    // adds nothing, and its own marker, skills/other, is not requested.
    preloader->Add(Core::SkillId(5));
    preloader->Add(Core::WeaponId(5));
    EXPECT_EQ(preloader->RequestedCount(), 2u) << "skill 5 has the number of a weapon that was expanded";

    preloader->Add(Core::UnitId(10));
    EXPECT_EQ(preloader->RequestedCount(), 2u) << "a unit without a visual entry brings no blueprint";

    // The male entry brings two assets, skin and material, which makes 2 + 2 = 4. The female one
    // names a skin only, hence 5; armour is remembered by id and sex together.
    preloader->Add(Core::ArmorId(7), State::Sex::Male);
    EXPECT_EQ(preloader->RequestedCount(), 4u);
    preloader->Add(Core::ArmorId(7), State::Sex::Male);
    preloader->Add(Core::ArmorId(7), State::Sex::Female);
    EXPECT_EQ(preloader->RequestedCount(), 5u) << "each sex once";

    // Clear forgets the expanded ids along with the requests; if it kept them, weapon 5 would add
    // nothing below.
    preloader->Clear();
    EXPECT_EQ(preloader->RequestedCount(), 0u);
    preloader->Add(Core::WeaponId(5));
    EXPECT_EQ(preloader->RequestedCount(), 2u) << "expanded again after Clear";
}

TEST_F(Preloader, ReportsEachListAndLoadsLaterRequestsInTheNextRun) {
    // With no requests the progress is still reported once, as complete, so a caller waiting for
    // 1.0 is not left hanging.
    EXPECT_EQ(Preload(), std::vector{1.0f}) << "nothing to load";

    preloader->Add(Core::UnitId(9));
    std::vector<float> reported;
    const Task<> run = preloader->PreloadAsync([&reported](float value) { reported.push_back(value); });
    // Added after the run was started but before it is awaited: the run keeps to what it was given
    // at its start.
    preloader->Add(Core::WeaponId(5));
    Await(run);
    // Five equal steps of 0.2, though only one blueprint was requested: progress counts the lists
    // of assets and not the assets in them.
    EXPECT_EQ(reported, (std::vector{0.2f, 0.4f, 0.6f, 0.8f, 1.0f}));
    EXPECT_EQ(preloader->RequestedCount(), 2u) << "what came during the run waits for the next";
    // The second run takes the sword and the marker that were left over, and afterwards no request
    // remains.
    EXPECT_EQ(Preload().back(), 1.0f);
    EXPECT_EQ(preloader->RequestedCount(), 0u);
}

TEST_F(Preloader, KeepsTheVisualsOfATrapsEffectsReadyInTheEffectPool) {
    preloader->Add(Core::TrapId(18));
    EXPECT_EQ(preloader->RequestedCount(), 5u) << "the trap, its effect's clip and its start and tick visuals";
    Preload();
    const Ref<SceneObject> burn = Content::Load<SceneObject>("vfx/burn");
    // The pools are checked only after two frames and not directly after the preload.
    StepFrames(2);
    EXPECT_TRUE(VFXPool::Instance().HasPool(*burn));
    EXPECT_TRUE(VFXPool::Instance().HasPool(*Content::Load<SceneObject>("vfx/spark")));
    // The trap's blueprint was preloaded as well, but it is a plain object and not an effect, so
    // it gets no pool.
    EXPECT_FALSE(VFXPool::Instance().HasPool(*Content::Load<SceneObject>("traps/spikes")));
}

} // namespace
} // namespace Orvane::Battle
