#include <gmock/gmock.h>

#include "battle/client/interaction/interactable_object.h"
#include "battle/core/effects/effect_components.h"
#include "battle/core/life/health_change.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/skills/skill_utils.h"
#include "battle/core/traps/trap_tag.h"
#include "battle/core/units/blockers.h"
#include "battle/core/units/root_entity_reference.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "configuration/packages/package_root.h"
#include "configuration/registry/config_registry_factory.h"
#include "configuration/registry/config_serializer.h"
#include "configuration/registry/registration.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_input_state.h"
#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/render/module.h"
#include "rules/classes/class_config_registry.h"
#include "state/classes/player_class_state.h"
#include "support/built_assets/built_assets.h"
#include "support/built_content/built_content.h"
#include "support/location/location_test_fixture.h"

// The classes, skills, enemies and potions of the sample game, played in a small location by the real loader.
namespace Orvane::Battle {
namespace {

template <class Id>
Id Named(std::string_view name) {
    return Core::IdOf<Id>(name);
}

// The models of the kit, such as the exit arch, are loaded as blueprints by the renderer's loaders.
struct SampleBattle : Testing::LocationTest {
    explicit SampleBattle(std::initializer_list<RegisterFunction> folders = {&Render::RegisterRenderTypes},
                          bool withClientPackage = false)
        : LocationTest(folders) {
        UseBuiltContent(withClientPackage);
        YardEntry.LocationKind = Named<Core::LocationKindId>("dungeon");
        classes = group->Cast<Rules::ClassConfigRegistry>();
    }

    // The registries of the yard give way to those of the sample game; the client's own package stays its activator's
    // unless asked for. Only the modules of the yard are registered, and so only their registries are read.
    void UseBuiltContent(bool withClientPackage) {
        using namespace Configuration;
        Testing::MountBuiltAssets();
        const auto factory = ConfigRegistryFactoryUtils::CreateReadOnly(
            nullptr, MakeRef<ConfigSerializer>(ConfigurationSerializerOptions::CreateOptions()));
        for (const std::string_view name : PackageNames()) {
            const ConfigPackage package{std::string(name)};
            if (package.Name == "battle.client" && !withClientPackage) {
                continue;
            }
            const std::vector<ConfigData> configs = PackageRoot::Embedded().ReadConfigs(package).value();
            for (const auto& registry : ConfigRegistryFactoryUtils::ParseConfigRegistries(
                     *factory, configs, ConfigRegistryFactoryUtils::GetConfigRegistryTypes(package))) {
                if (const Value old = group->Cast(Value(registry.Get()).GetType())) {
                    group->Undefine(old);
                }
                group->Define(registry);
            }
        }
    }

    // Enters as a new player of the class, with its start weapons in hand and its start skills selected.
    void EnterAs(Core::ClassId classId) {
        const Rules::ClassEntry& entry = classes->Get(classId);
        const auto state = MakeRef<State::PlayerClassState>();
        state->CurrentClassId = classId;
        state->ClassToSelectedSkills[classId] = entry.StartSkills;
        store->Dispatch(InitializeState(state));
        Wear(State::PresetSlot::Weapon, entry.StartPreset.WeaponPreset.Weapon1.Id.Value);
        Wear(State::PresetSlot::Weapon2, entry.StartPreset.WeaponPreset.Weapon2.Id.Value);
        try {
            Enter();
        } catch (...) {
            ADD_FAILURE() << Describe(std::current_exception());
            throw;
        }
        // The grace after the spawn keeps the player out of harm's way.
        StepFor(3.5);
    }

    float Health(Entity unit) const { return HealthOf(World(), unit); }

    float MaxHealth(Entity unit) const { return World().Get<MaxHealthParameter>(unit).Value; }

    // The enemy stands still and looks away, so that only the player's strikes change its health.
    Entity SpawnIdle(std::string_view unit, const Vector3& position) const {
        const Entity enemy = SpawnEnemy(position, Named<Core::UnitId>(unit));
        SetParameter<MoveSpeedParameter>(World(), enemy, 0);
        SetParameter<AttackSpeedParameter>(World(), enemy, 0);
        return enemy;
    }

    bool IsUsable(std::string_view skill) const {
        return SkillUtils::FindActiveSkill(World().Get<ActiveSkill>(PlayerUnit()), Named<Core::SkillId>(skill))
                   .BlockMask == SkillBlockFlags{};
    }

    Ref<Rules::ClassConfigRegistry> classes;
};

// The classes have numbers of their own, which the local leaderboards know.
constexpr Core::ClassId Warden{226754721};
constexpr Core::ClassId Ranger{2080527170};
constexpr Core::ClassId Mystic{-649885286};

struct ClassCase {
    const char* Class;
    Core::ClassId Id;
    const char* Tapped;
    const char* Aimed;
    bool TappedStrikes = true; // else it helps only the caster
};

struct EachClass : SampleBattle, testing::WithParamInterface<ClassCase> {};

TEST_P(EachClass, StartsWithTwoWeaponsAndHitsWithItsTappedAndAimedSkills) {
    const ClassCase& start = GetParam();
    EnterAs(start.Id);
    ASSERT_TRUE(IsUsable(start.Tapped));
    ASSERT_TRUE(IsUsable(start.Aimed));

    const Entity near = SpawnIdle("skeleton", {0, 0, 1.5f});
    const float nearHealth = Health(near);
    CastSkill(Named<Core::SkillId>(start.Tapped));
    StepFor(1.5);
    const float afterTapped = Health(near);

    Kill(near);
    // Without an aim of its own, an aimed skill lands on the enemy in view.
    const Entity far = SpawnIdle("skeleton", {0, 0, 5});
    const float farHealth = Health(far);
    CastSkill(Named<Core::SkillId>(start.Aimed));
    StepFor(2.5);

    EXPECT_EQ(afterTapped < nearHealth, start.TappedStrikes);
    EXPECT_LT(Health(far), farHealth);
    EXPECT_FALSE(IsUsable(start.Aimed));
}

INSTANTIATE_TEST_SUITE_P(SampleGame, EachClass,
                         testing::Values(ClassCase{"warden", Warden, "whirlwind", "charge"},
                                         ClassCase{"ranger", Ranger, "quickstep", "volley", false},
                                         ClassCase{"mystic", Mystic, "frost_nova", "fireball"}),
                         [](const auto& info) { return std::string(info.param.Class); });

// Spikes are a warning, not a death: each class loses a share of its health to them worth noticing, but lives on from
// full health. A broken trap strikes no harder for the health it lost.
TEST_P(EachClass, IsHurtButNotKilledBySpikesGoingOffUnderIt) {
    const ClassCase& start = GetParam();
    YardEntry.Rooms = {{.Id = 1, .Traps = {{.TrapId = Named<Core::TrapId>("spike_trap"), .Position = {0, 0, 1}}}}};
    EnterAs(start.Id);
    const float full = MaxHealth(PlayerUnit());
    ASSERT_FLOAT_EQ(Health(PlayerUnit()), full);
    const std::vector<Entity> traps = Query<Entity, With<TrapTag, RootEntityReference>>(World()).Entities();
    ASSERT_EQ(traps.size(), 1u);

    Kill(traps.front());
    StepFor(1);

    EXPECT_LT(Health(PlayerUnit()), 0.95f * full);
    EXPECT_GT(Health(PlayerUnit()), 0.75f * full);
}

struct EachEnemy : SampleBattle, testing::WithParamInterface<const char*> {};

TEST_P(EachEnemy, NoticesThePlayerComesCloseAndStrikes) {
    EnterAs(Warden);
    SpawnEnemy({0, 0, 7}, Named<Core::UnitId>(GetParam()));
    const float before = Health(PlayerUnit());
    StepUntil([&] { return Health(PlayerUnit()) < before; });
    EXPECT_LT(Health(PlayerUnit()), before);
}

INSTANTIATE_TEST_SUITE_P(SampleGame, EachEnemy, testing::Values("skeleton", "wolf", "cultist", "golem"));

TEST_F(SampleBattle, AHealthPotionHealsAThirdOfTheHealth) {
    EnterAs(Ranger);
    World()
        .Write<HealthChangeRequestElement>(PlayerUnit())
        .Add({.Delta = MaxHealth(PlayerUnit()) / 2, .HealthChangeType = HealthChangeType::Damage});
    StepFor(0.5);
    const float wounded = Health(PlayerUnit());
    ASSERT_LT(wounded, MaxHealth(PlayerUnit()));

    store->Dispatch(Model::ItemUsedEvent{.Id = Named<Core::ItemId>("health_potion")});
    StepFor(1);
    EXPECT_NEAR(Health(PlayerUnit()) - wounded, 0.35f * MaxHealth(PlayerUnit()), 1);
}

// With the units' looks, whose visuals hide the bodies of the dead when the battle's configuration says (the looks name
// their effects, and those their particles), and with what the client's package says a fallen unit leaves to search.
struct SampleBodies : SampleBattle {
    SampleBodies()
        : SampleBattle({&Render::RegisterRenderTypes, &Animation::RegisterAnimationTypes, &RegisterUnitVisualTypes,
                        &RegisterVFXTypes, &Animation::RegisterParticleTypes},
                       true) {}

    int SearchesLeft() const {
        int left = 0;
        for (const auto [object, active] : Query<Entity, IsActive, With<DestroyWhenDisableTag>>(World())) {
            left += active.Value ? 1 : 0;
        }
        return left;
    }
};

// A foe of the sample game never comes back, so what it leaves can be searched until it is emptied; all that while its
// body lies where it fell, or the search would lie on bare ground.
TEST_F(SampleBodies, AFallenEnemyLiesWhereItFellForAsLongAsItCanBeSearched) {
    EnterAs(Warden);
    const Entity enemy = SpawnIdle("skeleton", {0, 0, 6});
    Kill(enemy);
    StepFor(1);
    ASSERT_EQ(SearchesLeft(), 1) << "the skeleton leaves something to search";

    StepFor(65);
    EXPECT_EQ(SearchesLeft(), 1) << "it is still there to be searched";
    EXPECT_TRUE(World().Exists(enemy));
    EXPECT_FALSE(World().IsEnabled<VisibilityBlocker>(enemy)) << "its body has gone from under its search";
}

} // namespace
} // namespace Orvane::Battle
