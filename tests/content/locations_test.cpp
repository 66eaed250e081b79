#include <algorithm>
#include <cmath>
#include <iostream>
#include <map>
#include <set>
#include <string>

#include <boost/json.hpp>
#include <fmt/format.h>

#include "battle/core/ai/ai_interactable_point.h"
#include "battle/core/ai/model/behaviour_components.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/life/life_cycle.h"
#include "battle/core/movement/movement_components.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/spawning/respawn_parameters.h"
#include "battle/core/traps/trap_components.h"
#include "battle/core/units/navigation_utils.h"
#include "battle/core/units/unit_tags.h"
#include "battle/locations/setup/location_markers.h"
#include "battle/render/hud/module.h"
#include "battle/render/objects/mine_objects.h"
#include "battle/render/objects/object_visual_registries.h"
#include "battle/render/objects/rendering_culling.h"
#include "battle/render/presentation/rendering_state.h"
#include "battle/render/units/config/unit_visual_registries.h"
#include "battle/render/units/config/visual_registries.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "client/altar/module.h"
#include "client/crafting/module.h"
#include "client/crafting/stations/equipment_providers.h"
#include "client/item_widgets/module.h"
#include "client/location_state/location_state_provider_activator.h"
#include "client/notifiers/module.h"
#include "client/npc/module.h"
#include "client/npc_shops/module.h"
#include "client/quests/module.h"
#include "client/scenarios/module.h"
#include "core/container/group_builder.h"
#include "location_build/location_build.h"
#include "model/battle/players_count_data.h"
#include "model/locations/current_location_data.h"
#include "model/locations/location_events.h"
#include "model/locations/runtime_location_state.h"
#include "model/npcs/spawned_npcs_state.h"
#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/base/file.h"
#include "platform/base/math/rect.h"
#include "platform/canvas/module.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/render/bitmap.h"
#include "platform/render/camera.h"
#include "platform/render/module.h"
#include "platform/render/screen.h"
#include "rules/battle/ally_group_registries.h"
#include "rules/battle/effect_chain_registry.h"
#include "rules/battle/effect_config_registry.h"
#include "rules/battle/interaction_config.h"
#include "rules/battle/location_kind_registry.h"
#include "rules/battle/mine_registry.h"
#include "rules/battle/room_terminal_registry.h"
#include "rules/battle/trap_registry.h"
#include "rules/units/ally_registry.h"
#include "rules/units/unit_config_registry.h"
#include "state/locations/locations_state.h"
#include "support/built_assets/built_assets.h"
#include "support/configuration/registries.h"
#include "support/container/heard.h"
#include "support/location/location_test_fixture.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "ui/module.h"

namespace Orvane::Battle {
namespace {

using LocationBuild::LocationLayout;
using LocationBuild::LocationSource;
using LocationBuild::TileKind;
using Testing::Heard;

constexpr const char* UnitEntry = R"({"Type": 1, "UnitStartParameters": {"Tier": 2}, "BattleParameters": {
    "Health": 1000, "AttackSpeed": 1, "MoveSpeed": 3, "RotationSpeed": 360, "AttackDamageMultiplier": 1,
    "DamageResist": 1, "FrontResist": 1, "IncomingHealMultiplier": 1, "OutgoingHealMultiplier": 1}})";

// A location of the sample game, loaded by the real loader from what the location build made of its source. The
// configs that it names are of other sections; here they are plain stand-ins under the same names.
struct SampleLocation : Testing::LocationTest {
    // `looks` adds the looks of units, traps among them, when a test wants to see them. The effects and their
    // particles are always there: a vein's look names the sparks of its strokes.
    explicit SampleLocation(
        const std::string& name, RegisterFunction looks = [](Module&) {})
        : LocationTest({&Render::RegisterRenderTypes, &Animation::RegisterAnimationTypes, &RegisterVFXTypes,
                        &Animation::RegisterParticleTypes, looks}),
          source(LocationBuild::ParseLocation(File::Read(fmt::format("content/locations/{0}.location", name)), name)),
          layout(LocationBuild::LayOut(source)) {
        Testing::MountBuiltAssets();
        const boost::json::value sheet =
            boost::json::parse(File::Read(fmt::format("content/configuration/locations/{0}.json", name)));
        YardEntry = Testing::ReadEntry<Rules::LocationEntry>(boost::json::serialize(sheet.at(name).at("Location")));

        Configure<Rules::LocationKindRegistry>(
            R"({"keep": {}, "dungeon": {}, "camp": {}, "crypt": {}, "nave": {}, "wilds": {}})");
        Configure<Rules::UnitConfigRegistry>(fmt::format(R"({{"skeleton": {0}, "wolf": {0}, "cultist": {0},
            "golem": {0}, "keep_golem": {0}}})",
                                                         UnitEntry));
        Configure<Rules::EffectChainRegistry>(R"({"spikes": {"BindTo": "Position", "OnCreate": {
            "Targets": {"TargetType": "Enemy", "AoeType": "Circle", "MaxDistance": 1.5},
            "Effects": [{"Effect": {"EffectId": "spikes_hit"}}]}}})");
        Configure<Rules::EffectConfigRegistry>(R"({"spikes_hit": {"Type": "SimpleAttackEffectTag", "Value": 5,
            "NotInterruptByDead": true, "TickCount": 1, "IsStartImmediately": true}})");
        Configure<Rules::TrapRegistry>(
            R"({"spike_trap": {"InteractionId": 1, "DamageType": 1, "Tier": 2, "Effect": {"ChainId": "spikes",
            "Chance": 1}, "ObstacleRadius": 0.5, "CanTarget": true, "CanDamage": true,
            "BattleParameters": {"Health": 1, "AttackSpeed": 1, "AttackDamageMultiplier": 1, "DamageResist": 1,
            "FrontResist": 1, "IncomingHealMultiplier": 1, "OutgoingHealMultiplier": 1}}})");
        Configure<Rules::MineRegistry>(R"({
            "iron_vein": {"ContainerType": "Mine", "Radius": 0.8, "InteractionConfig": {"InteractionId": 1,
                "TickCount": 1}},
            "chest": {"ContainerType": "Box", "Radius": 0.5, "InteractionConfig": {"InteractionId": 1,
                "TickCount": 1}},
            "crystal_vein": {"ContainerType": "Mine", "Radius": 0.8, "InteractionConfig": {"InteractionId": 1,
                "TickCount": 1}},
            "felling_pine": {"ContainerType": "Mine", "Radius": 0.7, "InteractionConfig": {"InteractionId": 1,
                "TickCount": 1}},
            "key_chest": {"ContainerType": "Box", "Radius": 0.5, "InteractionConfig": {"InteractionId": 1,
                "TickCount": 1}},
            "supply_chest": {"ContainerType": "Box", "Radius": 0.5, "InteractionConfig": {"InteractionId": 1,
                "TickCount": 1}},
            "ore_vault": {"ContainerType": "StorageMine", "Radius": 0.5, "InteractionConfig": {"InteractionId": 1,
                "TickCount": 1}}})");
        Configure<TrapsVisualRegistry>(R"({"spike_trap": {"NameId": {"En": "Spike trap"},
            "VisualReference": "battle/objects/spike_trap"}})");
        Configure<MineVisualRegistry>(R"({"iron_vein": {"Visual": "battle/objects/iron_vein"},
            "chest": {"Visual": "battle/objects/chest"}, "crystal_vein": {"Visual": "battle/objects/crystal_vein"},
            "felling_pine": {"Visual": "battle/objects/felling_pine"},
            "key_chest": {"Visual": "battle/objects/chest"}, "supply_chest": {"Visual": "battle/objects/chest"},
            "ore_vault": {"Visual": "battle/objects/chest"}})");
        Configure<Rules::RoomTerminalRegistry>(R"({"lever": {"InteractionConfig": {"InteractionId": 1,
            "TickCount": 1}}, "keyhole": {"InteractionConfig": {"InteractionId": 1, "TickCount": 1}}})");
        Configure<Rules::UnitAIRoamingParametersRegistry>(R"({
            "wander": {"Range": 4, "MinIdleTimeSec": 0.5, "MaxIdleTimeSec": 1},
            "patrol": {"Range": 8, "MinIdleTimeSec": 0.5, "MaxIdleTimeSec": 1}})");
    }

    // The first thing of the map that this character stands for, in this room if one is given.
    Vector3 Where(char symbol, int room = 0) const {
        for (const auto* list : {&layout.Things, &layout.Spans}) {
            for (const LocationBuild::Placement& thing : *list) {
                if (thing.Meaning->Symbol == symbol && (room == 0 || thing.Room == room)) {
                    return thing.Position;
                }
            }
        }
        ADD_FAILURE() << "Nothing stands for " << symbol;
        return {};
    }

    // The middle of the tile at this column and row of the map, in the map's own count from its top left.
    Vector3 Tile(float column, float row) const { return source.PositionOf(column, row); }

    // Steers straight at the point; false if the player does not get there.
    bool WalkTo(const Vector3& target, double seconds = 12) const {
        for (double walked = 0; walked < seconds; walked += 0.05) {
            const Vector3 offset = target - PositionOf(PlayerUnit());
            const Vector2 flat(offset.x, offset.z);
            const float distance = std::sqrt(flat.x * flat.x + flat.y * flat.y);
            if (distance < 0.4f) {
                Stick->Value = {};
                StepFor(0.1);
                return true;
            }
            Stick->Value = flat / distance;
            StepFor(0.05);
        }
        Stick->Value = {};
        StepFor(0.1);
        const Vector3 reached = PositionOf(PlayerUnit());
        std::cout << "Walking to " << target.x << ", " << target.z << " ends at " << reached.x << ", " << reached.z
                  << "\n";
        return false;
    }

    void Interact() const {
        PressInteract();
        StepFor(1.5);
    }

    int CountUnits(std::string_view name) const {
        int count = 0;
        const Core::UnitId id = Core::IdOf<Core::UnitId>(name);
        for (const Core::UnitId unit : Query<Core::UnitId, With<UnitTag>>(World())) {
            count += unit == id;
        }
        return count;
    }

    // False while a used-up mine or chest waits to come back, or never will.
    bool Stands(std::string_view mine) const {
        const Core::MineId id = Core::IdOf<Core::MineId>(mine);
        for (const auto [entity, mineId] : Query<Entity, Core::MineId>(World())) {
            if (mineId == id) {
                return World().Get<InteractionObjectState>(entity).IsActive;
            }
        }
        ADD_FAILURE() << "There is no " << mine;
        return false;
    }

    // Of the traps of the courtyard and the crypt, in the order of the map.
    std::vector<TrapStateType> TrapStates() const {
        std::vector<std::pair<float, TrapStateType>> traps;
        for (const auto [trap, place] : Query<TrapState, LocalTransform, With<TrapRootTag>>(World())) {
            traps.emplace_back(place.Position.z, trap.State);
        }
        std::ranges::sort(traps);
        std::vector<TrapStateType> states;
        states.reserve(traps.size());
        for (const auto& [z, state] : traps) {
            states.push_back(state);
        }
        return states;
    }

    bool IsBlocked(const Vector3& from, const Vector3& to) const {
        return NavigationUtils::Raycast(World().Singleton<NavMeshOffset>().Value, from, to).has_value();
    }

    // From above at an angle, with the kit's models where the battle has spawned what they show.
    void TakePictures() {
        Render::Screen::SetSize(1600, 1000);
        for (const LocationBuild::Placement& thing : layout.Things) {
            const TileKind kind = thing.Meaning->Kind;
            // The keep's golem wears the figure of the golem it is made from.
            const std::string figure = thing.Meaning->Name == "keep_golem" ? "golem" : thing.Meaning->Name;
            const std::string model = kind == TileKind::Unit ? "units/" + figure
                                      : kind == TileKind::Trap || kind == TileKind::Mine || kind == TileKind::Terminal
                                          ? "kit/" + thing.Meaning->Name
                                          : "";
            if (!model.empty()) {
                Instantiate(*Content::Load<SceneObject>(AssetReference::Parse("models/" + model)), thing.Position,
                            RotationFromEuler({0, thing.Turn + 180, 0}));
            }
        }
        const float depth = static_cast<float>(source.Height()) * LocationBuild::TileSize;
        // A wide location is seen from further away, so that its sides are in the picture too.
        const float reach = std::max(depth, static_cast<float>(source.Width()) * LocationBuild::TileSize * 0.75f);
        Testing::AddCamera({0, reach * 1.25f, -reach * 0.75f}, {0, 0, -depth * 0.05f}, 40);
        StepFrame();
        const Testing::Picture picture = Testing::Picture::Take("locations/" + source.Name);
        const Color corner = picture.At({4, 4});
        EXPECT_GT(picture.Count([&](const Color& color) { return !Testing::AreNear(color, corner); }), 1600 * 1000 / 3);

        const Path minimap = Path(std::getenv("ORVANE_BUILD_DIR") ? std::getenv("ORVANE_BUILD_DIR") : "build") /
                             "pictures/locations" / (source.Name + "_minimap.png");
        const Render::Bitmap map =
            Render::Bitmap::Load(fmt::format("content/assets/locations/{0}_minimap.svg", source.Name));
        EXPECT_EQ(map.Width(), source.Width() * 16);
        map.SavePng(minimap);
    }

    const LocationSource source;
    const LocationLayout layout;
};

// With the golem's fire in its hall, a scenario object: `looks` registers the scenarios' types too.
struct SunkenKeep : SampleLocation {
    explicit SunkenKeep(RegisterFunction looks = &Client::Scenarios::RegisterScenarioTypes)
        : SampleLocation("sunken_keep", looks) {}
};

// With the scenario object of its beacon, its folk, the smith's hearth and the altar of desires.
struct LanternCamp : SampleLocation {
    LanternCamp()
        : SampleLocation("lantern_camp", [](Module& module) {
              Client::Scenarios::RegisterScenarioTypes(module);
              Client::Npc::RegisterNpcTypes(module);
              // The smith's hearth, which shows his forge's tier.
              Client::NpcShops::RegisterNpcShopTypes(module);
              // The stations, and their plates.
              Canvas::RegisterCanvasTypes(module);
              UI::RegisterUITypes(module);
              Client::Notifiers::RegisterNotifierTypes(module);
              Battle::RegisterHudTypes(module);
              Client::ItemWidgets::RegisterItemWidgetTypes(module);
              Client::Crafting::RegisterCraftingTypes(module);
              // The stations' quest targets.
              Client::Quests::RegisterQuestTypes(module);
              // The altar of desires by the fire.
              Client::Altar::RegisterAltarTypes(module);
          }) {
        store->Dispatch(InitializeState::Of<Model::SpawnedNpcsState>());
        // The altar is used as most things are.
        auto& interactions = Configure<Rules::InteractionConfigRegistry>();
        const Rules::InteractionConfigEntry use = interactions.Get(Use);
        interactions.Add(Core::IdOf<Core::InteractionId>("use"), use);
    }
};

struct HollowCrypt : SampleLocation {
    HollowCrypt() : SampleLocation("hollow_crypt") {}
};

struct WhisperingPines : SampleLocation {
    WhisperingPines() : SampleLocation("whispering_pines") {}
};

struct OldWatchtower : SampleLocation {
    OldWatchtower() : SampleLocation("old_watchtower") {}
};

// Through every room in the order the keep is meant to be played, by the stick and the interact button alone.
TEST_F(SunkenKeep, IsPlayedFromTheCourtyardThroughTheLockedCryptToTheExit) {
    Enter();
    const auto exits = Spawn<Heard<Model::LocationExitEvent>>(Logic());
    const auto vault = Spawn<Heard<Model::PlayerEnterInLocationPartDoorZoneEvent>>(Logic().FindChild("Part1"));
    EXPECT_EQ(CountUnits("skeleton"), 2);
    EXPECT_EQ(CountUnits("wolf"), 3);
    EXPECT_EQ(CountUnits("keep_golem"), 1) << "The elite waits in the hall from the start";
    EXPECT_EQ(CountUnits("cultist"), 0) << "The crypt fills when it opens";

    // The gate of the crypt stops the player.
    const Vector3 gate = Where('=');
    EXPECT_TRUE(IsBlocked(gate - Vector3(0, 0, 2), gate + Vector3(0, 0, 2)));
    EXPECT_FALSE(WalkTo(gate + Vector3(0, 0, 3), 4));
    EXPECT_LT(PositionOf(PlayerUnit()).z, gate.z);

    // A trap goes off when it is struck, and hurts whoever stands at it.
    const Vector3 trap = Where('^', 1);
    ASSERT_TRUE(WalkTo(trap + Vector3(1.2f, 0, 0)));
    const float health = World().Get<HealthParameter>(PlayerUnit()).Value;
    HoldAttack(true);
    StepFor(1.5);
    HoldAttack(false);
    EXPECT_EQ(TrapStates(), std::vector{TrapStateType::Completed}) << "The crypt's trap waits for the crypt";
    EXPECT_LT(World().Get<HealthParameter>(PlayerUnit()).Value, health);
    EXPECT_FALSE(World().Has<DeadTag>(PlayerUnit()));

    // The vault wants a higher rank than this visit's.
    ASSERT_TRUE(WalkTo(Where('D') - Vector3(0, 0, 3)));
    ASSERT_EQ(vault->Events.size(), 1u);
    EXPECT_FALSE(vault->Events[0].IsOpenToPlayer);

    const Vector3 chest = Where('$');
    ASSERT_TRUE(WalkTo({-12, 0, chest.z}));
    ASSERT_TRUE(WalkTo(chest - Vector3(1.5f, 0, 0)));
    EXPECT_TRUE(Stands("supply_chest"));
    Interact();
    EXPECT_FALSE(Stands("supply_chest")) << "The chest is opened";

    // Into the den, and back.
    const Vector3 den = Where('w');
    ASSERT_TRUE(WalkTo({den.x - 1, 0, chest.z + 6}));
    ASSERT_TRUE(WalkTo({den.x - 1, 0, den.z - 6}));
    StepFor(0.5);
    EXPECT_EQ(CountUnits("wolf"), 3);
    ASSERT_TRUE(WalkTo({den.x - 1, 0, chest.z + 6}));

    // Round the pillar and between the skeletons to the lever.
    const Vector3 lever = Where('L');
    ASSERT_TRUE(WalkTo({den.x - 1, 0, chest.z + 2}));
    ASSERT_TRUE(WalkTo({lever.x + 1.5f, 0, chest.z + 2}));
    ASSERT_TRUE(WalkTo(lever + Vector3(1.5f, 0, 0)));
    Interact();
    EXPECT_FALSE(IsBlocked(gate - Vector3(0, 0, 2), gate + Vector3(0, 0, 2)));
    EXPECT_EQ(CountUnits("cultist"), 2);
    EXPECT_EQ(TrapStates(), (std::vector{TrapStateType::Completed, TrapStateType::Ready}));

    ASSERT_TRUE(WalkTo(gate - Vector3(0, 0, 2)));
    ASSERT_TRUE(WalkTo(gate + Vector3(0, 0, 2)));
    const Vector3 vein = Where('m');
    ASSERT_TRUE(WalkTo({gate.x + 2, 0, gate.z + 3}));
    ASSERT_TRUE(WalkTo(vein + Vector3(1.5f, 0, 0)));
    EXPECT_TRUE(Stands("iron_vein"));
    Interact();
    EXPECT_FALSE(Stands("iron_vein")) << "The vein is mined";

    // Over the threshold into the golem's hall, past it and out.
    const Vector3 golem = Where('G');
    ASSERT_TRUE(WalkTo({golem.x, 0, golem.z - 8}));
    ASSERT_TRUE(WalkTo({golem.x, 0, golem.z - 6}));
    // Round the west of the hall's brazier, which stands to the golem's side.
    ASSERT_TRUE(WalkTo({golem.x - 6, 0, golem.z - 6}));
    ASSERT_TRUE(WalkTo({golem.x - 6, 0, golem.z - 2}));
    EXPECT_EQ(CountUnits("keep_golem"), 1);
    const Vector3 exit = Where('E');
    ASSERT_TRUE(WalkTo({golem.x - 4, 0, exit.z - 4}));
    EXPECT_TRUE(exits->Events.empty());
    WalkTo(exit, 3);
    EXPECT_EQ(exits->Events.size(), 1u);
}

// From rank 3 on, the door in the courtyard's corner is open to the player, and its vault holds a chest.
TEST_F(SunkenKeep, OpensItsVaultFromRankThree) {
    group->Undefine(group->Cast<Model::CurrentLocationData>());
    DefineNew<Model::CurrentLocationData>(Yard, 0, 3, DateTime());
    Enter();
    const auto vault = Spawn<Heard<Model::PlayerEnterInLocationPartDoorZoneEvent>>(Logic().FindChild("Part1"));
    ASSERT_TRUE(WalkTo(Where('D') - Vector3(0, 0, 3)));
    ASSERT_EQ(vault->Events.size(), 1u);
    EXPECT_TRUE(vault->Events[0].IsOpenToPlayer);
    const Vector3 chest = Where('v', 5);
    EXPECT_GT(chest.z, Where('D').z) << "The chest stands behind the door";
}

TEST_F(SunkenKeep, SeenFromAbove) {
    Enter();
    TakePictures();
}

// The keep's objects as they show themselves: the chest from its look, the spikes as the trap's own look, and the gate
// of the crypt. The vein stands in the crypt, which fills only when it opens.
struct SunkenKeepUpClose : SunkenKeep {
    SunkenKeepUpClose()
        : SunkenKeep([](Module& module) {
              Client::Scenarios::RegisterScenarioTypes(module);
              RegisterUnitVisualTypes(module);
          }) {
        Configure<UnitVisualRegistry>(R"({"skeleton": {"Visual": "battle/units/skeleton"},
            "wolf": {"Visual": "battle/units/wolf"}, "cultist": {"Visual": "battle/units/cultist"},
            "golem": {"Visual": "battle/units/golem"}, "keep_golem": {"Visual": "battle/units/golem"}})");
        Configure<UnitTypeVisualRegistry>();
    }

    // As the player's camera would show it, with the region of what is drawn around the place.
    Testing::Picture LookAt(const Vector3& place, std::string_view name) const {
        Render::Screen::SetSize(800, 600);
        World().WriteSingleton<PlayerScreenBounds>().Offset = place - PositionOf(PlayerUnit());
        StepFrame();
        const Handle<Render::Camera> camera = Testing::AddCamera(place + Vector3(0, 7, -7), place, 40);
        StepFrame();
        const Testing::Picture picture = Testing::Picture::Take(fmt::format("locations/sunken_keep_{0}", name));
        camera->Owner().Destroy();
        return picture;
    }
};

TEST_F(SunkenKeepUpClose, ShowsItsChestTrapAndGate) {
    Enter();
    StepFor(0.5);
    for (const auto [mine, root] : Query<Entity, MineRootReference>(World())) {
        EXPECT_TRUE(World().Has<MineVisualTag>(mine)) << "every mine and chest has its look";
        EXPECT_EQ(root.Root->ChildCount(), 1);
    }
    // What lies far from the player is not drawn, so the picture's region moves with the camera.
    LookAt(Where('$'), "chest");
    int chests = 0;
    for (const auto [place, drawn] : Query<LocalTransform, RenderingActualState, With<MineRootReference>>(World())) {
        if (place.Position == Where('$')) {
            ++chests;
            EXPECT_TRUE(drawn.Value) << "the chest is drawn while it is looked at";
        }
    }
    EXPECT_EQ(chests, 1);
    LookAt(Where('^', 1), "trap");
    LookAt(Where('='), "gate");
}

TEST_F(LanternCamp, IsWalkedFromTheFireToTheWayOut) {
    Enter();
    const auto exits = Spawn<Heard<Model::LocationExitEvent>>(Logic());
    EXPECT_TRUE(YardEntry.Rooms.empty());
    EXPECT_EQ(YardEntry.Transitions.size(), 1u);
    EXPECT_TRUE(Logic().GetComponentInChildren<LocationTransitionSpawner>()) << "The road to the keep";

    // The camp's folk stand where the map puts them, each once, turned to the road in.
    const auto& folk = store->Get<Model::SpawnedNpcsState>()->Npcs;
    ASSERT_EQ(folk.Count(), 3);
    for (const char symbol : {'1', '2', '3'}) {
        const Vector3 spot = Where(symbol);
        const auto standing = std::ranges::count_if(folk, [&](const auto& entry) {
            return glm::distance(entry.second.Position, spot) < 0.01f && std::abs(entry.second.EulerY - 180) < 0.01f;
        });
        EXPECT_EQ(standing, 1) << symbol;
    }
    // Its stations stand on their tiles, each with the container id under which the player's stations keep it.
    const auto stations = Logic().GetComponentsInChildren<Client::Crafting::EquipmentGroup>();
    ASSERT_EQ(stations.size(), 3u);
    for (const auto& [symbol, id] : {std::pair{'k', 101}, std::pair{'c', 102}, std::pair{'s', 103}}) {
        EXPECT_TRUE(std::ranges::any_of(stations, [&](const Handle<Client::Crafting::EquipmentGroup>& station) {
            return station->GetId() == id && glm::distance(station->GetTransform().Position(), Where(symbol)) < 0.01f;
        })) << symbol;
    }

    // The player comes home clear of the fire's stones and walks straight on, north past the fire to the folk's row.
    const Vector3 arrived = PositionOf(PlayerUnit());
    EXPECT_GT(glm::distance(Vector2(arrived.x, arrived.z), Vector2(Where('f').x, Where('f').z)), 0.8f + 0.33f);
    Stick->Value = {0, 1};
    for (double walked = 0; walked < 3 && PositionOf(PlayerUnit()).z < Tile(0, 4).z; walked += 0.05) {
        StepFor(0.05);
    }
    Stick->Value = {};
    EXPECT_GE(PositionOf(PlayerUnit()).z, Tile(0, 4).z)
        << "the player was stopped on the way north from " << arrived.x << ", " << arrived.z;
    EXPECT_NEAR(PositionOf(PlayerUnit()).x, arrived.x, 0.1f) << "the player was turned aside on the way north";

    // Round the fire and up the path between the lanterns to the way out at the far end.
    ASSERT_TRUE(WalkTo(Tile(12, 6.5f)));
    ASSERT_TRUE(WalkTo(Tile(11, 3.5f)));
    EXPECT_TRUE(exits->Events.empty());
    WalkTo(Where('E'), 3);
    EXPECT_EQ(exits->Events.size(), 1u);
    TakePictures();
}

// From the hall into the ossuary for its chest, past the reliquary's door, then by the keyhole into the shrine and out.
TEST_F(HollowCrypt, IsPlayedFromTheHallThroughTheShrineToTheExit) {
    Enter();
    const auto exits = Spawn<Heard<Model::LocationExitEvent>>(Logic());
    const auto reliquary = Spawn<Heard<Model::PlayerEnterInLocationPartDoorZoneEvent>>(Logic().FindChild("Part1"));
    EXPECT_EQ(CountUnits("skeleton"), 4) << "Two in the hall and two in the ossuary";
    EXPECT_EQ(CountUnits("cultist"), 1);
    EXPECT_EQ(CountUnits("golem"), 0) << "The shrine fills when it opens";
    const Vector3 gate = Where('=');
    EXPECT_TRUE(IsBlocked(gate - Vector3(0, 0, 2), gate + Vector3(0, 0, 2)));

    // Over the threshold to the ossuary's chest.
    const Vector3 chest = Where('k', 2);
    ASSERT_TRUE(WalkTo(Tile(8.2f, 14)));
    ASSERT_TRUE(WalkTo(chest + Vector3(1.5f, 0, 0)));
    EXPECT_TRUE(Stands("key_chest"));
    Interact();
    int opened = 0;
    for (const auto [place, state] : Query<LocalTransform, InteractionObjectState, With<MineRootReference>>(World())) {
        opened += !state.IsActive;
        EXPECT_EQ(!state.IsActive, place.Position == chest) << "Only the ossuary's chest is opened";
    }
    EXPECT_EQ(opened, 1);

    // The reliquary wants a higher rank than this visit's.
    ASSERT_TRUE(WalkTo(Tile(8.2f, 14)));
    ASSERT_TRUE(WalkTo(Tile(8.2f, 11.5f)));
    ASSERT_TRUE(WalkTo(Tile(8.2f, 9)));
    WalkTo(Where('D'), 2);
    ASSERT_EQ(reliquary->Events.size(), 1u);
    EXPECT_FALSE(reliquary->Events[0].IsOpenToPlayer);

    // The keyhole opens the shrine, which fills; this test's keyhole asks no key.
    const Vector3 lever = Where('K');
    ASSERT_TRUE(WalkTo(Tile(8.2f, 11.5f)));
    ASSERT_TRUE(WalkTo(lever + Vector3(1.5f, 0, 0)));
    Interact();
    EXPECT_FALSE(IsBlocked(gate - Vector3(0, 0, 2), gate + Vector3(0, 0, 2)));
    EXPECT_EQ(CountUnits("cultist"), 3);
    EXPECT_EQ(CountUnits("golem"), 1);

    // Past the trap before the gate, round the golem and out.
    ASSERT_TRUE(WalkTo(Tile(11, 9)));
    ASSERT_TRUE(WalkTo(Tile(12, 7)));
    ASSERT_TRUE(WalkTo(gate + Vector3(0, 0, 2)));
    ASSERT_TRUE(WalkTo(Tile(11.5f, 4)));
    ASSERT_TRUE(WalkTo(Tile(12, 1.5f)));
    EXPECT_TRUE(exits->Events.empty());
    WalkTo(Where('E'), 3);
    EXPECT_EQ(exits->Events.size(), 1u);

    // Beside the way out, the stair up into the Whispering Pines.
    ASSERT_EQ(YardEntry.Transitions.size(), 1u);
    EXPECT_EQ(YardEntry.Transitions[0].TransitionType, Rules::TransitionType::DirectSolo);
    EXPECT_EQ(YardEntry.Transitions[0].NextLocationId, Core::IdOf<Core::LocationId>("whispering_pines"));
    EXPECT_TRUE(Logic().GetComponentInChildren<LocationTransitionSpawner>()) << "the stair";
    EXPECT_TRUE(WalkTo(Where('W') - Vector3(0, 0, 1.5f))) << "The stair is reached from the shrine";
}

TEST_F(HollowCrypt, OpensItsReliquaryFromRankThree) {
    group->Undefine(group->Cast<Model::CurrentLocationData>());
    DefineNew<Model::CurrentLocationData>(Yard, 0, 3, DateTime());
    Enter();
    const auto reliquary = Spawn<Heard<Model::PlayerEnterInLocationPartDoorZoneEvent>>(Logic().FindChild("Part1"));
    ASSERT_TRUE(WalkTo(Tile(8.2f, 14)));
    ASSERT_TRUE(WalkTo(Tile(8.2f, 9)));
    WalkTo(Where('D'), 2);
    ASSERT_EQ(reliquary->Events.size(), 1u);
    EXPECT_TRUE(reliquary->Events[0].IsOpenToPlayer);
    EXPECT_LT(Where('$', 4).x, Where('D').x) << "The reliquary's chests stand behind the door";
    TakePictures();
}

// The crypt is played solo, so what a visit killed and opened stays in stored state, and after a restart stays away.
TEST_F(HollowCrypt, ComesBackWithoutWhatItsLastVisitKilledAndOpened) {
    const Rules::RoomConfig& ossuary = YardEntry.Rooms.at(1);
    ASSERT_EQ(ossuary.Id, 2);
    ASSERT_EQ(ossuary.Spawners.size(), 2u);
    ASSERT_EQ(ossuary.Mines.size(), 1u);
    store->Dispatch(InitializeState(MakeRef<State::LocationsState>()));
    store->Dispatch(State::LocationResetEvent{.LocationId = Yard});
    for (const Rules::UnitSpawnerConfig& spawner : ossuary.Spawners) {
        store->Dispatch(State::LocationUnitDiedEvent{.LocationId = Yard, .InstanceId = spawner.InstanceId.Value});
    }
    store->Dispatch(
        State::LocationContainerOpenedEvent{.LocationId = Yard, .ContainerId = ossuary.Mines[0].InstanceId.Value});
    const auto locations = store->Get<State::LocationsState>();
    group->Define(MakeRef<Client::LocationState::LocationSpawnRestriction>(
        Ref<const State::LocationState>(&locations->Locations.At(Yard), locations.Get())));

    Enter();
    EXPECT_EQ(CountUnits("skeleton"), 2) << "Only the hall's skeletons are back";
    int chests = 0;
    for (const auto [mine, place] : Query<Entity, LocalTransform, With<MineRootReference>>(World())) {
        EXPECT_NE(place.Position, Where('k', 2)) << "The ossuary's chest stays opened";
        ++chests;
    }
    EXPECT_EQ(chests, 4) << "The reliquary's two chests, and the hall's vein and vault stand";
}

// Which record a visit takes follows the match type that each location's entry gives: the crypt's stored one, which
// keeps its dead away, and the pines' own in the client, which every visit empties.
TEST_F(HollowCrypt, KeepsItsRecordAcrossVisitsWhereThePinesStartAfresh) {
    const auto entryOf = [](std::string_view name) {
        const boost::json::value sheet =
            boost::json::parse(File::Read(fmt::format("content/configuration/locations/{0}.json", name)));
        return Testing::ReadEntry<Rules::LocationEntry>(boost::json::serialize(sheet.at(name).at("Location")));
    };
    const Core::LocationId crypt = Core::IdOf<Core::LocationId>("hollow_crypt");
    const Core::LocationId pines = Core::IdOf<Core::LocationId>("whispering_pines");
    group->Cast<Rules::LocationRegistry>()->Add(crypt, entryOf("hollow_crypt"));
    group->Cast<Rules::LocationRegistry>()->Add(pines, entryOf("whispering_pines"));
    store->Dispatch(InitializeState(MakeRef<State::LocationsState>()));
    const auto visit = [&](Core::LocationId location) {
        const auto game = Add<GameGroup>();
        game->Define(MakeRef<Model::CurrentLocationId>(location));
        const auto tree = MakeRef<DependencyTree>(*game);
        tree->Register<Client::LocationState::LocationStateProviderActivator>();
        Await(GroupBuilder::BuildAsync(*tree, group->Cast<IDIDestroyTokenSource>()->Source()));
        return game;
    };

    const auto first = visit(crypt);
    EXPECT_FALSE(first->Cast<Model::IUnitSpawnRestriction>()) << "A first visit brings everything";
    store->Dispatch(State::LocationUnitDiedEvent{.LocationId = crypt, .InstanceId = 7});
    first->Owner().DestroyNow();
    const auto again = visit(crypt);
    const auto restriction = again->Cast<Model::IUnitSpawnRestriction>();
    ASSERT_TRUE(restriction);
    EXPECT_FALSE(restriction->IsUnitSpawnAllowed(Core::InstanceId(7)));
    again->Owner().DestroyNow();

    const auto killedInTheClient = [&] {
        return store->Get<Model::RuntimeLocationState>()->Location.KilledUnits.Count();
    };
    const auto farm = visit(pines);
    store->Dispatch(Model::RuntimeLocationUnitDiedEvent{.InstanceId = 9});
    ASSERT_EQ(killedInTheClient(), 1);
    farm->Owner().DestroyNow();
    const auto back = visit(pines);
    EXPECT_FALSE(back->Cast<Model::IUnitSpawnRestriction>());
    EXPECT_EQ(killedInTheClient(), 0);
    EXPECT_FALSE(store->Get<State::LocationsState>()->Locations.Contains(pines));
}

// The farm's crystal comes back after its cooldown, so that it is worth coming back for.
TEST_F(WhisperingPines, GivesItsCrystalAgainAfterItsCooldownAndLetsThePlayerOut) {
    Enter();
    const auto exits = Spawn<Heard<Model::LocationExitEvent>>(Logic());
    EXPECT_EQ(CountUnits("wolf"), 5);
    EXPECT_EQ(CountUnits("skeleton"), 1);

    const auto standing = [&] {
        int count = 0;
        for (const auto [mine, state] : Query<Core::MineId, InteractionObjectState>(World())) {
            count += mine == Core::IdOf<Core::MineId>("crystal_vein") && state.IsActive;
        }
        return count;
    };
    const Vector3 crystal = Where('$');
    ASSERT_TRUE(WalkTo(Tile(14, 9.5f)));
    ASSERT_TRUE(WalkTo(crystal - Vector3(1.5f, 0, 0)));
    EXPECT_EQ(standing(), 2);
    Interact();
    EXPECT_EQ(standing(), 1) << "The vein is mined";
    StepFor(92);
    EXPECT_EQ(standing(), 2) << "and grows back";

    // Out of the ruined shrine by its far side, and on to the way out.
    ASSERT_TRUE(WalkTo(Tile(14.5f, 8)));
    ASSERT_TRUE(WalkTo(Tile(15.5f, 6.2f)));
    ASSERT_TRUE(WalkTo(Tile(15, 3)));
    EXPECT_TRUE(exits->Events.empty());
    WalkTo(Where('E'), 3);
    EXPECT_EQ(exits->Events.size(), 1u);
    TakePictures();
}

// The quarry's door opens from rank 1, where the pines start, so every visitor may walk in to its vein.
TEST_F(WhisperingPines, LetsThePlayerThroughTheQuarryDoor) {
    Enter();
    const auto quarry = Spawn<Heard<Model::PlayerEnterInLocationPartDoorZoneEvent>>(Logic().FindChild("Part1"));
    EXPECT_EQ(YardEntry.LocationParts.size(), 1u);
    const Vector3 door = Where('D');
    ASSERT_TRUE(WalkTo(Tile(17, 12)));
    ASSERT_TRUE(WalkTo(Tile(22, 9)));
    ASSERT_TRUE(WalkTo(door - Vector3(0, 0, 2)));
    ASSERT_TRUE(WalkTo(door + Vector3(0, 0, 3)));
    ASSERT_FALSE(quarry->Events.empty());
    EXPECT_TRUE(quarry->Events[0].IsOpenToPlayer);
    EXPECT_GT(Where('k', 2).z, door.z) << "The quarry's vein stands behind the door";
    TakePictures();
}

// A town: travellers come now and then, one at a time, and go on their errands.
struct GreywatchMarket : SampleLocation {
    GreywatchMarket()
        : SampleLocation("greywatch_market", [](Module& module) { Client::Npc::RegisterNpcTypes(module); }) {
        store->Dispatch(InitializeState::Of<Model::SpawnedNpcsState>());
        Configure<Rules::AllyConfigRegistry>(
            R"({"fox_visitor": {"ClassId": 2, "PresetVariants": [{"WeaponPreset": {"Weapon1": {"Id": 1}}}],
            "AINameParameters": {"Values": ["Wren"]}, "AIHubRoamingParameters": {"Enabled": true,
            "MinIdleTimeSec": 0.5, "MaxIdleTimeSec": 1, "TravelPlan": ["Trader", "Blacksmith"]}}})");
        ConfigureSingleton<Rules::AllyGroupsRegistry>(
            R"({"MinTimeout": 0.5, "MaxTimeout": 0.5, "HubSelfLimit": 1, "HubVariants": ["fox_visitor"]})");
        group->Define(Model::PlayersCountData::WithValues(1, 1));
    }

    bool WalkAlong(std::initializer_list<Vector3> points) const {
        return std::ranges::all_of(points, [&](const Vector3& point) { return WalkTo(point); });
    }
};

struct EmberCrypt : SampleLocation {
    EmberCrypt() : SampleLocation("ember_crypt") {}
};

struct EmberCryptDepths : SampleLocation {
    EmberCryptDepths() : SampleLocation("ember_crypt_depths") {}
};

// The yard's wolves and the hall's garrison stand from the start. Over the threshold into the hall, to the chest by
// the hearth, round the risen guards and up the north stair out; the tower leads nowhere else.
TEST_F(OldWatchtower, IsPlayedFromTheYardThroughTheHallToTheWayOut) {
    Enter();
    const auto exits = Spawn<Heard<Model::LocationExitEvent>>(Logic());
    EXPECT_EQ(CountUnits("wolf"), 3);
    EXPECT_EQ(CountUnits("skeleton"), 3);
    EXPECT_EQ(CountUnits("cultist"), 1);
    ASSERT_TRUE(WalkTo(Tile(9.5f, 7)));
    ASSERT_TRUE(WalkTo(Tile(9.5f, 5)));
    ASSERT_TRUE(WalkTo(Where('$') - Vector3(1.5f, 0, 0)));
    EXPECT_TRUE(Stands("chest"));
    Interact();
    EXPECT_FALSE(Stands("chest"));
    ASSERT_TRUE(WalkTo(Tile(12.5f, 1.3f)));
    ASSERT_TRUE(WalkTo(Tile(9.5f, 1.3f)));
    EXPECT_TRUE(exits->Events.empty());
    WalkTo(Where('E'), 3);
    EXPECT_EQ(exits->Events.size(), 1u);
    EXPECT_TRUE(YardEntry.Transitions.empty());
}

TEST_F(OldWatchtower, SeenFromAbove) {
    Enter();
    TakePictures();
}

// The town's errands are places for visitors to go, and the orchard's beasts wander while nobody troubles them.
TEST_F(GreywatchMarket, HasPlacesForVisitorsAndBeastsThatWander) {
    Enter();
    const auto exits = Spawn<Heard<Model::LocationExitEvent>>(Logic());
    std::map<Rules::AIInteractTargetType, int> errands;
    for (const AIInteractablePoint& point : Query<AIInteractablePoint>(World())) {
        ++errands[point.TargetType];
    }
    using enum Rules::AIInteractTargetType;
    EXPECT_EQ(errands, (std::map<Rules::AIInteractTargetType, int>{
                           {Random, 3}, {Elder, 1}, {Trader, 1}, {Blacksmith, 1}, {Hunter, 1}, {Container, 2}}));
    EXPECT_EQ(CountUnits("wolf"), 3);
    EXPECT_EQ(CountUnits("skeleton"), 1);
    EXPECT_TRUE(YardEntry.TierToAllyPresetId.empty()) << "visitors come to the town, not companions";
    // The smith, the stallkeeper and the elder stand a step from the places that the visitors' errands lead to, facing
    // the square.
    const auto& folk = store->Get<Model::SpawnedNpcsState>()->Npcs;
    ASSERT_EQ(folk.Count(), 3);
    for (const auto& [npc, errand] : {std::pair{"market_smith", '2'}, {"market_trader", '3'}, {"market_elder", '1'}}) {
        const Model::NpcPlacementState& standing = folk.At(Core::IdOf<Core::NpcId>(npc));
        EXPECT_NEAR(glm::distance(standing.Position, Where(errand)), 2, 0.01f) << npc;
        EXPECT_NEAR(standing.EulerY, 180, 0.01f) << npc;
    }

    // A traveller arrives and sets off for the trader's stall, the first of its errands.
    StepUntil([&] { return Query<With<Core::AllyId, UnitTag>>(World()).Count() == 1; }, 200);
    const Entity visitor = Query<Entity, With<Core::AllyId, UnitTag>>(World()).SingleEntity();
    StepFor(0.5); // its mind is made in the next rare update of the AI
    EXPECT_EQ(Query<With<AIHubRoamingPlannerTag>>(World()).Count(), 1);
    const Vector3 trader = Where('3');
    const float start = Distance(PositionOf(visitor), trader);
    StepFor(3);
    EXPECT_LT(Distance(PositionOf(visitor), trader), start - 2) << "the visitor does not make for the trader";

    // Through the breach in the east wall the orchard's beasts wander about where they were seen first.
    const Vector3 spawn = PositionOf(PlayerUnit());
    ASSERT_TRUE(WalkAlong({{spawn.x, 0, 8}, {20, 0, 8}}));
    EXPECT_EQ(Query<With<AIRoamingPlannerTag>>(World()).Count(), 4) << "every beast of the orchard roams";
    const auto displacements = [&] {
        std::vector<float> moved;
        for (const auto [place, first] :
             Query<LocalTransform, RespawnParameters, With<UnitTag>, Without<Core::AllyId>>(World())) {
            moved.push_back(Distance(place.Position, first.Position));
        }
        return moved;
    };
    StepFor(6);
    EXPECT_THAT(displacements(), testing::Contains(testing::Gt(0.5f))) << "nobody has wandered off";
    EXPECT_THAT(displacements(), testing::Each(testing::Lt(8.5f))) << "a beast has wandered beyond its range";

    ASSERT_TRUE(WalkAlong({{spawn.x, 0, 8}, spawn, {Where('E').x, 0, spawn.z}}));
    WalkTo(Where('E'), 4);
    EXPECT_EQ(exits->Events.size(), 1u);
}

TEST_F(GreywatchMarket, SeenFromAbove) {
    Enter();
    TakePictures();
}

// The nave fills at once, the ossuary when the lever among the tombs is pulled, and the altar leads on to the depths.
TEST_F(EmberCrypt, OpensItsOssuaryAndLeadsDownToTheNextStage) {
    Enter();
    EXPECT_EQ(CountUnits("skeleton"), 3);
    EXPECT_EQ(CountUnits("cultist"), 2) << "the ossuary fills when it opens";
    const Vector3 gate = Where('=');
    EXPECT_TRUE(IsBlocked(gate - Vector3(2, 0, 0), gate + Vector3(2, 0, 0)));

    const Vector3 lever = Where('K');
    ASSERT_TRUE(WalkTo(lever - Vector3(0, 0, 1.5f)));
    EXPECT_EQ(Query<With<AIRoamingPlannerTag>>(World()).Count(), 2) << "the dead of the nave patrol";
    Interact();
    EXPECT_FALSE(IsBlocked(gate - Vector3(2, 0, 0), gate + Vector3(2, 0, 0)));
    EXPECT_EQ(CountUnits("cultist"), 3);

    ASSERT_EQ(YardEntry.Transitions.size(), 1u);
    EXPECT_EQ(YardEntry.Transitions[0].TransitionType, Rules::TransitionType::Stage);
    EXPECT_EQ(YardEntry.Transitions[0].NextLocationId, Core::IdOf<Core::LocationId>("ember_crypt_depths"));
    EXPECT_TRUE(Logic().GetComponentInChildren<LocationTransitionSpawner>()) << "the way down";
    EXPECT_EQ(YardEntry.TierToAllyPresetId, std::vector{Core::IdOf<Core::AllyPresetId>("lone_player")});
}

TEST_F(EmberCrypt, SeenFromAbove) {
    Enter();
    TakePictures();
}

// The second stage ends in the golem's sanctum, with the crypt's hoard for whoever brings it down, and a way out.
TEST_F(EmberCryptDepths, HoldsTheGolemAndTheHoard) {
    Enter();
    const auto exits = Spawn<Heard<Model::LocationExitEvent>>(Logic());
    EXPECT_EQ(CountUnits("golem"), 1);
    EXPECT_EQ(CountUnits("cultist"), 2);
    ASSERT_TRUE(WalkTo({0, 0, PositionOf(PlayerUnit()).z + 2}));
    EXPECT_EQ(Query<With<AIRoamingPlannerTag>>(World()).Count(), 2) << "the dead of the hall wander";
    EXPECT_NE(YardEntry.FinalRewardConfig.FinalContainerId, Core::FinalContainerGradeId());
    EXPECT_TRUE(YardEntry.Transitions.empty());
    ASSERT_TRUE(WalkTo({Where('E').x, 0, Where('@').z}));
    WalkTo(Where('E'), 4);
    EXPECT_EQ(exits->Events.size(), 1u);
}

TEST_F(EmberCryptDepths, SeenFromAbove) {
    Enter();
    TakePictures();
}

// A player who appears in a way out, or is pushed into it by a mate who appears beside, is asked at once where to go:
// a whole tile lies between where players appear and every way out.
TEST(LocationBuild, NoPlayerAppearsWithinATileOfAWayOut) {
    const auto flat = [](const Bounds& box) {
        return Bounds::FromCorners({box.Min().x, 0, box.Min().z}, {box.Max().x, 0, box.Max().z});
    };
    for (const Path& file : File::ListFiles("content/locations")) {
        const std::string name = file.stem().string();
        const LocationSource source = LocationBuild::ParseLocation(File::Read(file), name);
        const LocationLayout layout = LocationBuild::LayOut(source);
        for (const LocationBuild::Placement& exit : layout.Spans) {
            if (exit.Meaning->Kind != TileKind::Exit) {
                continue;
            }
            const float length = static_cast<float>(exit.Length) * LocationBuild::TileSize;
            const bool across = std::fmod(std::abs(exit.Turn), 180.0f) == 90.0f;
            const Vector3 size =
                across ? Vector3(LocationBuild::TileSize, 0, length) : Vector3(length, 0, LocationBuild::TileSize);
            Bounds reach = Bounds::FromSize(exit.Position, size);
            reach.Extents += Vector3(LocationBuild::TileSize, 0, LocationBuild::TileSize);
            for (const LocationBuild::Placement& spawn : layout.Things) {
                if (spawn.Meaning->Kind == TileKind::Player) {
                    const Bounds zone = Bounds::FromSize(
                        spawn.Position, Vector3(LocationBuild::TileSize, 0, LocationBuild::TileSize) * 0.999f);
                    EXPECT_FALSE(flat(reach).Intersects(flat(zone)))
                        << name << ": players appear at " << spawn.Column << ", " << spawn.Row
                        << ", within a tile of the way out at " << exit.Column << ", " << exit.Row;
                }
            }
        }
    }
}

// A player appears clear of everything in the way and can walk on the way it faces: nothing in the way stands in the
// square where players appear, and the tile ahead of it, from the square on, stands a player's breadth clear of every
// wall, water, block, station and scenario object.
TEST(LocationBuild, PlayersAppearClearOfWhatStandsInTheWay) {
    constexpr float PlayerRadius = 0.33f;
    const auto flat = [](const Vector3& center, float width, float depth) {
        return Rect{center.x - width / 2, center.z - depth / 2, width, depth};
    };
    for (const Path& file : File::ListFiles("content/locations")) {
        const std::string name = file.stem().string();
        const LocationSource source = LocationBuild::ParseLocation(File::Read(file), name);
        const LocationLayout layout = LocationBuild::LayOut(source);
        std::vector<std::pair<Rect, std::string>> inTheWay;
        for (int row = 0; row < source.Height(); ++row) {
            for (int column = 0; column < source.Width(); ++column) {
                const TileKind kind = source.At(column, row).Kind;
                if (kind == TileKind::Wall || kind == TileKind::Water) {
                    inTheWay.emplace_back(
                        flat(source.PositionOf(static_cast<float>(column), static_cast<float>(row)),
                             LocationBuild::TileSize, LocationBuild::TileSize),
                        fmt::format("the {0} at {1}, {2}", kind == TileKind::Wall ? "wall" : "water", column, row));
                }
            }
        }
        for (const LocationBuild::Placement& thing : layout.Things) {
            const TileKind kind = thing.Meaning->Kind;
            if (kind == TileKind::Block || kind == TileKind::Station || kind == TileKind::Scenario) {
                const std::string what = thing.Meaning->Model.empty() ? thing.Meaning->Name : thing.Meaning->Model;
                inTheWay.emplace_back(flat(thing.Position, thing.Meaning->Size, thing.Meaning->Size),
                                      fmt::format("the {0} at {1}, {2}", what, thing.Column, thing.Row));
            }
        }
        for (const LocationBuild::Placement& spawn : layout.Things) {
            if (spawn.Meaning->Kind != TileKind::Player) {
                continue;
            }
            // In the square's own frame, x to its right and y ahead; the turns are whole quarters.
            const float half = spawn.Meaning->Size / 2;
            const float turn = glm::radians(spawn.Turn);
            const Vector2 ahead(std::sin(turn), std::cos(turn));
            const Vector2 right(ahead.y, -ahead.x);
            const Vector2 middle(spawn.Position.x, spawn.Position.z);
            const auto placed = [&](const Vector2& low, const Vector2& high) {
                Vector2 min(1e9f);
                Vector2 max(-1e9f);
                for (const Vector2& corner : {low, high, Vector2(low.x, high.y), Vector2(high.x, low.y)}) {
                    const Vector2 point = middle + right * corner.x + ahead * corner.y;
                    min = glm::min(min, point);
                    max = glm::max(max, point);
                }
                return Rect::FromCorners(min, max);
            };
            const Rect square = placed({-half * 0.999f, -half * 0.999f}, {half * 0.999f, half * 0.999f});
            const Rect walked =
                placed({-half - PlayerRadius, 0}, {half + PlayerRadius, half + LocationBuild::TileSize});
            for (const auto& [box, what] : inTheWay) {
                EXPECT_FALSE(square.Overlaps(box))
                    << name << ": players appear at " << spawn.Column << ", " << spawn.Row << " on " << what;
                EXPECT_FALSE(walked.Overlaps(box)) << name << ": players who appear at " << spawn.Column << ", "
                                                   << spawn.Row << " walk into " << what << " ahead";
            }
        }
    }
}

// The made files in the repository are what the sources make: run `build/sanitize/orvane_location_build content`.
TEST(LocationBuild, ItsFilesAreAsTheSourcesMakeThem) {
    const std::vector<LocationBuild::MadeFile> made = LocationBuild::BuildLocations("content");
    std::set<std::string> names;
    for (const LocationBuild::MadeFile& file : made) {
        names.insert(file.Name.string());
    }
    for (const Path& source : File::ListFiles("content/locations")) {
        const std::string name = source.stem().string();
        for (const std::string& file :
             {"assets/locations/" + name + ".scene", "assets/locations/" + name + "_logic.blueprint",
              "assets/locations/" + name + "_minimap.svg", "configuration/locations/" + name + ".json"}) {
            EXPECT_TRUE(names.contains(file)) << "Each location makes a scene, its logic, a minimap and its sheet";
        }
    }
    EXPECT_THAT(LocationBuild::FindStaleFiles("content", made), testing::IsEmpty());
}

} // namespace
} // namespace Orvane::Battle
