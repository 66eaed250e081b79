/*
 * Builds the world in which the battle screens are tested: a store with one warden and one
 * skeleton, registries, services, a camera and the modules whose types the layouts use. The
 * constructor prepares all of this without showing anything, and the Show methods then load
 * layouts or a scene on request. Helpers such as SetUnit, CoolSkillUntil and Die change the state
 * objects in place, raise a shared revision and dispatch an event so that the screens notice.
 * States have to be in the store before the services that are built from them.
 */
#include "client/battle_hud/battle_screens_fixture.h"

#include "battle/core/units/systems/module.h"
#include "battle/core/units/unit_root.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/lookup/player/player_states.h"
#include "battle/render/hud/module.h"
#include "battle/render/hud/unit_ui/unit_status_registries.h"
#include "battle/render/objects/systems/module.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/sound/systems/module.h"
#include "battle/render/units/body/unit_body_events.h"
#include "battle/render/units/systems/module.h"
#include "battle/render/vfx/module.h"
#include "client/battle_hud/battle_screens_registries.h"
#include "client/battle_hud/hud_root.h"
#include "client/battle_hud/module.h"
#include "client/battle_pass/module.h"
#include "client/class_progress/module.h"
#include "client/class_rank/class_upgrade_button_registries.h"
#include "client/class_rank/module.h"
#include "client/common/module.h"
#include "client/content_delivery/module.h"
#include "client/crafting/module.h"
#include "client/death/module.h"
#include "client/death/respawn.h"
#include "client/dialogs/module.h"
#include "client/diary/module.h"
#include "client/item_widgets/item_preview_registries.h"
#include "client/item_widgets/module.h"
#include "client/items/module.h"
#include "client/location_results/module.h"
#include "client/location_state/module.h"
#include "client/minimap/minimap_icons_ui.h"
#include "client/minimap/module.h"
#include "client/notifiers/module.h"
#include "client/notifiers/notifiers.h"
#include "client/quests/module.h"
#include "client/shop_screens/module.h"
#include "client/skills/module.h"
#include "client/skills/skill_block_utils.h"
#include "client/special_offers/module.h"
#include "client/tutorial/ground_tooltips/module.h"
#include "client/tutorial/module.h"
#include "model/battle/player_input_events.h"
#include "model/battle/player_input_state.h"
#include "model/flow/load_operations_state.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "model/popups/text_popup_state.h"
#include "model/screens/screen_state.h"
#include "platform/animation/module.h"
#include "platform/animation/particles/module.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/content/scene_loading.h"
#include "platform/navigation/module.h"
#include "platform/render/module.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/class_rank/class_rank_experience_service.h"
#include "rules/containers/equipment_update_contexts.h"
#include "rules/containers/storage_update_contexts.h"
#include "rules/items/armor_registry.h"
#include "services/player_items/player_items.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/classes/player_class_state.h"
#include "state/diaries/diaries_state.h"
#include "state/notifiers/active_notifiers_state.h"
#include "state/time/player_time_state.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/texts.h"
#include "support/container/heard.h"
#include "support/render/stage.h"
#include "support/shop/empty_shop.h"

namespace Orvane::Client::HUD {
namespace {

// Treats every location as an ordinary one, so no screen shows the stages of a maze.
struct NoMaze final : Rules::IMazeLocationsService {
    bool IsMazeLocation(Core::LocationId) const override { return false; }
    Rules::MazeStage GetLocationStage(Core::LocationId) const override { return Rules::MazeStage::None; }
};

// Turns every purchase down at once, without waiting, so nothing is ever bought in these tests.
struct NoPurchases final : Services::IShopPurchaseService {
    Task<bool> PurchaseAsync(Core::ShopOfferConfigId) override { co_return false; }
};

} // namespace

// The order matters. States come first, then registries, then services, because DefineServices
// reads several states from the store and takes the item registry from the group.
BattleScreens::BattleScreens() {
    Catalog::Get().Mount("content/assets");
    // Only registers the types under a module name. Modules needed by a single screen or by the 3D
    // scene are added in the Show method that uses them.
    TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
    TypeRegistry::AddModule("orvane.client.minimap", &Minimap::RegisterMinimapTypes);
    TypeRegistry::AddModule("orvane.client.tutorial.ground_tooltips", &Tutorial::RegisterGroundTooltipTypes);
    TypeRegistry::AddModule("orvane.client.death", &LifeCycle::RegisterDeathTypes);
    TypeRegistry::AddModule("orvane.client.battle_hud", &RegisterBattleHudTypes);
    TypeRegistry::AddModule("orvane.client.common", &Common::RegisterCommonTypes);
    TypeRegistry::AddModule("orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes);
    TypeRegistry::AddModule("orvane.client.special_offers", &Shop::RegisterSpecialOfferTypes);
    TypeRegistry::AddModule("orvane.client.content_delivery", &ContentDelivery::RegisterContentDeliveryTypes);
    TypeRegistry::AddModule("orvane.client.items", &RegisterItemWidgetTypes);
    TypeRegistry::AddModule("orvane.client.item_widgets", &ItemWidgets::RegisterItemWidgetTypes);
    TypeRegistry::AddModule("orvane.client.skills", &Skills::RegisterSkillTypes);
    TypeRegistry::AddModule("orvane.client.class_progress", &ClassProgress::RegisterClassProgressTypes);
    TypeRegistry::AddModule("orvane.client.dialogs", &Dialogs::RegisterDialogTypes);
    TypeRegistry::AddModule("orvane.client.location_state", &LocationState::RegisterLocationStateTypes);
    TypeRegistry::AddModule("orvane.client.location_results", &LocationResults::RegisterLocationResultsTypes);
    TypeRegistry::AddModule("orvane.client.class_rank", &ClassRank::RegisterClassRankTypes);
    TypeRegistry::AddModule("orvane.client.tutorial", &Tutorial::RegisterTutorialTypes);
    TypeRegistry::AddModule("orvane.client.notifiers", &Notifiers::RegisterNotifierTypes);
    TypeRegistry::AddModule("orvane.client.battle_pass", &BattlePass::RegisterBattlePassTypes);
    TypeRegistry::AddModule("orvane.client.diary", &Diary::RegisterDiaryTypes);
    // No season runs and no diary is open: the HUD's buttons of both stand hidden.
    Configure<Rules::BattlePassScheduleRegistry>("{}");
    Configure<Rules::BattlePassLevelsRegistry>("{}");
    store->Dispatch(InitializeState::Of<State::BattlePassState>(), InitializeState::Of<State::PlayerTimeState>(),
                    InitializeState::Of<State::DiariesState>());
    DefineStates();
    DefineBattleScreensRegistries(*this);
    DefineServices();
    // The camera looks down at the origin from above and behind. ShowKeepCourtyard moves it when
    // there is a scene to look at.
    camera = Testing::AddCamera({0, 14, -10}, {0, 0, 0}, 40);
    camera->Owner().SetParent(group, true);
    camera->Owner().AddComponent<Battle::MainCamera>();
    // Only a target for the camera, without a body. ShowWarden puts it where the warden stands.
    player = Spawn<Battle::CameraTarget>(group);
}

// Fills the store and keeps the units, health, consumables and skills in fields, so that the
// helpers can change them later.
void BattleScreens::DefineStates() {
    auto location = MakeRef<State::PlayerLocationState>();
    location->CurrentLocationId = Configuration::LocationConstant::TutorialCatacombId;
    auto loading = MakeRef<Model::LoadOperationsState>();
    // The game logic counts as loaded from the start, so nothing here has to play through the
    // loading.
    loading->IsGameLogicLoaded = true;
    auto inGame = MakeRef<Model::PlayerInGameState>();
    // The same id that SetUnit compares with, which is how Ann becomes the local player on both
    // sides.
    inGame->Id = Ann;
    auto classes = MakeRef<State::PlayerClassState>();
    classes->CurrentClassId = Core::IdOf<Core::ClassId>("warden");
    // This local variable hides the field of the same name, which is the camera target and is set
    // only later, in the constructor.
    auto player = MakeRef<State::PlayerState>();
    player->Name = "Ann";
    units = MakeRef<Battle::UnitStates>();
    health = MakeRef<Battle::PlayerHealthState>();
    consumables = MakeRef<Battle::PlayerConsumableState>();
    skills = WardensSkills();
    store->Dispatch(InitializeState(WardensKit()), InitializeState(skills), InitializeState(consumables),
                    InitializeState::Of<Model::TextPopupState>());
    store->Dispatch(
        InitializeState(location), InitializeState(loading), InitializeState(inGame), InitializeState(player),
        InitializeState(units), InitializeState(health), InitializeState(MakeRef<Model::ScreenState>()),
        InitializeState(MakeRef<HudState>()), InitializeState(classes),
        InitializeState(MakeRef<State::PlayerResurrectionState>()), InitializeState(MakeRef<State::CurrencyState>()),
        InitializeState(MakeRef<Model::BattlePlayerInputState>()),
        InitializeState(MakeRef<Battle::PlayerAttackTargetState>()),
        InitializeState(MakeRef<Minimap::ActiveMinimapIconsState>()), InitializeState(MakeRef<Model::PopupState>()));
    // Must follow the dispatches above, as SetUnit announces a change to a unit lookup that has to
    // be in the store by then. Ann starts at 620 of 1000 health, or 62 percent, and the skeleton
    // at 240 of 400, or 60 percent.
    SetUnit(Ann, {.Name = "Ann", .Level = 3, .Health = 620, .MaxHealth = 1000});
    SetUnit(Skeleton, {.Name = "Skeleton", .Level = 2, .Health = 240, .MaxHealth = 400, .Unit = "skeleton"});
}

// The warden's equipment: two weapons, a belt and three potions in the first pocket. The other
// slots stay empty, so the HUD shows both filled and empty ones.
Ref<State::PlayerInventoryState> BattleScreens::WardensKit() {
    auto inventory = MakeRef<State::PlayerInventoryState>();
    State::SlotList& preset = inventory->Preset.Items;
    // The slots are written by index below, which does not make the list grow, so it has to be
    // long enough for the highest slot beforehand.
    preset.resize(15);
    // Places one item in the slot given by its enum value. The count is 1 unless stated, and
    // rarity and durability are 1 for everything.
    const auto put = [&](State::PresetSlot slot, const char* name, std::uint32_t count = 1) {
        preset[State::SlotIdOf(slot)] =
            State::Item{.Id = Core::IdOf<Core::ItemId>(name), .Count = count, .Rarity = 1, .Durability = 1};
    };
    put(State::PresetSlot::Weapon, "iron_sword");
    put(State::PresetSlot::Weapon2, "hunting_bow");
    put(State::PresetSlot::Belt, "belt");
    put(State::PresetSlot::Pocket1, "health_potion", 3);
    return inventory;
}

Ref<Battle::PlayerSkillsState> BattleScreens::WardensSkills() {
    auto skills = MakeRef<Battle::PlayerSkillsState>();
    Battle::UnitSkillsState& slots = skills->LookupRef().State.Skills;
    // Has to equal the number of names in the loop below, because the loop fills the slots without
    // changing the count.
    slots.Count = 3;
    // The order fixes the index of each skill: whirlwind is 0, charge is 1 and bulwark is 2.
    // CoolSkillUntil takes the same index.
    for (int index = 0; const char* name : {"whirlwind", "charge", "bulwark"}) {
        slots[index++] = {.Id = Core::IdOf<Core::SkillId>(name), .Source = Battle::SkillSource::Class};
    }
    return skills;
}

// Puts all consumables on one cooldown that began 10 before its end. With an end of 12 it runs
// from 2 to 12, so at time 7 half of it is left.
void BattleScreens::CoolConsumablesUntil(double end) {
    Battle::PlayerConsumableLookup& lookup = consumables->LookupRef();
    lookup.Cooldown = Battle::CooldownState(end - 10, end);
    lookup.Revision = ++revision;
    store->Dispatch(Battle::LookupUpdatedEvent<Battle::PlayerConsumableState>{});
}

// Puts one skill on cooldown. The index must be that of a skill from WardensSkills, 0 to 2, and it
// is not checked here.
void BattleScreens::CoolSkillUntil(int index, double end) {
    Battle::SkillState& skill = skills->LookupRef().State.Skills[index];
    // Replaces the whole mask, so any other reason for which the skill was blocked is lost. The
    // mask and the times are set together, because a block without times would have no end to
    // show.
    skill.BlockMask = Battle::SkillBlockFlags::Cooldown;
    skill.CooldownState = Battle::CooldownState(end - 10, end);
    skills->LookupRef().Revision = ++revision;
    store->Dispatch(Battle::LookupUpdatedEvent<Battle::PlayerSkillsState>{});
}

// Writes every field from the sketch, not only those the caller named. A second call for the same
// unit must therefore repeat its name and level, as Die does, or they fall back to the sketch's
// defaults.
void BattleScreens::SetUnit(const Relay::NetworkObjectId& id, const UnitSketch& sketch) {
    Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(id);
    unit.Revision = ++revision;
    unit.IsPlayer = id == Ann;
    // Only Ann has a class. Other units get an empty class id and are told apart by the unit id
    // below.
    unit.ClassData.Id = id == Ann ? Core::IdOf<Core::ClassId>("warden") : Core::ClassId();
    unit.UnitName = sketch.Name;
    unit.Level = sketch.Level;
    unit.UnitId = Core::IdOf<Core::UnitId>(sketch.Unit);
    unit.HealthState = {.CurrentHealth = sketch.Health, .MaxHealth = sketch.MaxHealth};
    unit.IsElite = sketch.IsElite;
    unit.LifeCycleType = sketch.Life;
    // The number already raised for the unit is used again, so the lookup and its newest unit
    // agree on the revision.
    units->LookupRef().Revision = revision;
    store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
}

void BattleScreens::Target(const Relay::NetworkObjectId& id) {
    // Changes only the chosen target. The unit should have been set with SetUnit if its frame is
    // to show a name and health.
    store->Dispatch(Battle::PlayerAttackTargetIdChangedEvent{.Id = id});
}

// Ann's death is held in three places: her entry among the units, her own health state and her
// life status with the place of death. All three are changed here, so that no screen sees her
// alive while another sees her dead.
void BattleScreens::Die(Core::LocationId where) {
    // The name, level and maximum health repeat the values from DefineStates, since SetUnit would
    // otherwise reset them.
    SetUnit(Ann, {.Name = "Ann", .Level = 3, .Health = 0, .MaxHealth = 1000, .Life = LifeCycleType::Dead});
    health->LookupRef().State.LifeCycleType = LifeCycleType::Dead;
    health->LookupRef().Revision = ++revision;
    // Both events go out in one dispatch, after the writes above. The life status says Knockdown
    // although the life cycle says Dead, and it also carries the location where she fell.
    store->Dispatch(Battle::LookupUpdatedEvent<Battle::PlayerHealthState>{},
                    State::LifeStatusChangedEvent{.Status = State::LifeStatus::Knockdown, .DeathLocationId = where});
}

void BattleScreens::DefineServices() {
    // Only the texts that these screens are expected to show. Where {0} appears, the code that
    // shows the text fills in a number, such as a class rank. The last two use the ids held by
    // SkillBlockUtils, so they follow that class if its ids change.
    Testing::DefineTexts(
        *group, {{Core::IdOf<Core::UILocalizationId>("shell.defeat"), "You have fallen"},
                 {Core::IdOf<Core::UILocalizationId>("shell.respawn"), "Rise again"},
                 {Core::IdOf<Core::UILocalizationId>("location.keep"), "Sunken Keep"},
                 {Core::IdOf<Core::UILocalizationId>("kind.dungeon"), "Dungeon"},
                 {Core::IdOf<Core::UILocalizationId>("death.tutorial.hint"),
                  "The keep is not done with you. Start again from the gate."},
                 {Core::IdOf<Core::UILocalizationId>("hud.signal.title"), "Signal your team"},
                 {Core::IdOf<Core::UILocalizationId>("hud.signal.help"), "Help me!"},
                 {Core::IdOf<Core::UILocalizationId>("hud.weapon_locked"), "A second weapon comes at class rank {0}"},
                 {Core::IdOf<Core::UILocalizationId>("hud.quick_slot_empty"),
                  "This quick slot is empty: drag a potion onto it in the loadout"},
                 {Skills::SkillBlockUtils::CLASS_LEVEL_RESTRICTION_ID, "Opens at class rank {0}"},
                 {Skills::SkillBlockUtils::COOLDOWN_RESTRICTION_ID, "Not ready yet"}});
    // From here on the group holds simple replacements for time, mazes, purchases and the shop.
    // They are defined before the services built further down.
    group->Define(MakeRef<Testing::TestTime>());
    group->Define(MakeRef<NoMaze>());
    group->Define(MakeRef<NoPurchases>());
    group->Define(MakeRef<Testing::EmptyShop>());
    const auto inventory = Build<Rules::PlayerInventoryUpdateContexts>();
    // These states have to be in the store before the lines below, which read the equipment, the
    // storage and the notifiers' state from it.
    store->Dispatch(InitializeState::Of<State::EquipmentsState>(), InitializeState::Of<State::PlayerStorageState>(),
                    InitializeState::Of<State::ActiveNotifiersState>());
    // The item registry comes from the group, where the constructor's earlier steps must have put
    // it. The other registries are made on the spot for this object alone.
    const auto equipment = MakeRef<Rules::EquipmentContainerUpdateContexts>(
        store, group->Cast<Configuration::ItemRegistry>(), MakeRegistry<Rules::EquipmentItemRegistry>(),
        MakeSingletonRegistry<Rules::EquipmentConfigRegistry>(), MakeRegistry<Rules::ContainerSlotsConfigRegistry>(),
        store->Get<State::EquipmentsState>());
    const auto storage = MakeRef<Rules::PlayerStorageUpdateContexts>(store, store->Get<State::PlayerStorageState>());
    // Brings the three containers together: what is worn, what is carried and what is stored. The
    // currency state was already dispatched by DefineStates.
    group->Define(
        MakeRef<Services::PlayerItems>(*store, equipment, inventory, storage, store->Get<State::CurrencyState>()));
    Build<Rules::ClassRankExperienceService>();
    Add<Notifiers::ActiveNotifiersProvider>();
    // Kept in a field, unlike its neighbours, so that a test can reach the service after the
    // setup.
    respawn = Build<LifeCycle::RespawnService>(Handle<GroupComponent>(group));
    Build<ItemWidgets::ItemPreviewRegistries>();
    Build<Battle::UnitStatusRegistries>();
    Build<ClassRank::ClassUpgradeButtonRegistries>();
}

// Loads the HUD, the low health indicator and both death screens together, so a test can move from
// fighting to death without loading anything more.
void BattleScreens::ShowScreens() {
    for (const char* screen :
         {"battle_hud/battle_hud", "battle_hud/low_hp_indicator", "death/death_frame", "death/death_tutorial"}) {
        // The name fills the path, so death/death_frame becomes a Use element from
        // ui/death/death_frame.
        Show(fmt::format(R"(<Use from="ui/{0}"/>)", screen));
    }
    // Gives the layouts half a second to appear and settle before a test looks at them.
    StepSeconds(0.5);
}

void BattleScreens::ShowTextPopups() {
    // The popup has no canvas of its own in this setup, so one is wrapped around it. Its order of
    // 65 decides how it is layered with the other canvases.
    Show(R"(<UICanvas name="Popups" order="65"><Use from="ui/popups/text_popup"/></UICanvas>)");
}

void BattleScreens::ShowQuestCards() {
    // The types have to be registered before the layout that uses them is shown. They are added
    // here because only the quest cards ask for them.
    TypeRegistry::AddModule("orvane.client.crafting", &Crafting::RegisterCraftingTypes);
    TypeRegistry::AddModule("orvane.client.quests", &Quests::RegisterQuestTypes);
    Show(R"(<Use from="ui/quests/quest_tracking"/>)");
}

// Shows the warden and a skeleton in a real scene. The mounting of the built assets and the
// navigation types must come before the scene that may need them is loaded.
void BattleScreens::ShowKeepCourtyard() {
    Testing::MountBuiltAssets();
    TypeRegistry::AddModule("orvane.platform.navigation", &Navigation::RegisterNavigationTypes);
    // Additive loading keeps what is already there. A single load would replace the world that the
    // fixture has built.
    LoadScene(AssetReference::Parse("locations/sunken_keep"), LoadSceneMode::Additive);
    const Vector3 start{0, 0, -11};
    // With the start at (0, 0, -11) the camera stands at (0, 11, -19), above and behind the
    // warden, and looks straight at the starting point.
    camera->GetTransform().SetPosition(start + Vector3(0, 11, -8));
    camera->GetTransform().LookAt(start);
    // The skeleton stands at (1.5, 0, -8), a little to the right and ahead of the warden, and is
    // turned by 200 degrees so that it roughly faces back.
    const Vector3 foe = start + Vector3(1.5f, 0, 3);
    Instantiate(*Content::Load<SceneObject>("models/units/skeleton"), foe, RotationFromEuler({0, 200, 0}));
    ShowWarden(start, foe);
}

// Builds a dressed and armed warden at one point, turned towards the other. All the modules come
// first, because the blueprint loaded below is made of their types.
void BattleScreens::ShowWarden(const Vector3& at, const Vector3& foe) {
    TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
    TypeRegistry::AddModule("orvane.platform.animation", &Animation::RegisterAnimationTypes);
    TypeRegistry::AddModule("orvane.platform.particles", &Animation::RegisterParticleTypes);
    TypeRegistry::AddModule("orvane.battle.units", &Battle::RegisterUnitTypes);
    TypeRegistry::AddModule("orvane.battle.render.units", &Battle::RegisterUnitVisualTypes);
    TypeRegistry::AddModule("orvane.battle.render.vfx", &Battle::RegisterVFXTypes);
    TypeRegistry::AddModule("orvane.battle.render.sound", &Battle::RegisterSoundTypes);
    TypeRegistry::AddModule("orvane.battle.render.objects", &Battle::RegisterBattleObjectTypes);
    // A small blueprint that exists only in the catalog. It puts the player's body inside a unit
    // group, which is the component that receives the events for armour and weapons below.
    Catalog::Get().AddFile("test/warden.blueprint",
                           R"(<UnitGroup name="Warden"><Use from="battle/players/player_male"/></UnitGroup>)");
    const Vector3 toFoe = foe - at;
    // The angle around the vertical axis, counted from the z axis, which is why x comes before z.
    // For an offset of (1.5, 0, 3) it is about 26.6 degrees. The height is left out so that the
    // warden stays upright on uneven ground.
    const Quaternion facing = RotationFromEuler({0, glm::degrees(std::atan2(toFoe.x, toFoe.z)), 0});
    warden = Instantiate(*Content::Load<SceneObject>("test/warden"), at, facing, SceneParent(group));
    // Turns a short name into a part of the body's mesh. The flags say what of the head stays
    // visible, and only the helmet passes any.
    const auto skin = [](const char* name, Rules::ShowHeadFlags flags = Rules::ShowHeadFlags::None) {
        return Rules::SkinnedMeshPartConfig{.MergableSkinReference =
                                                AssetReference::Parse(fmt::format("battle/players/skins/{0}", name)),
                                            .ShowHeadFlags = flags};
    };
    Battle::UnitSkinnedMeshParts parts;
    parts.helmet = skin("iron_helm", Rules::ShowHeadFlags::Head);
    parts.boots = skin("iron_boots");
    parts.pants = skin("iron_greaves");
    parts.body = skin("iron_cuirass_male");
    parts.gloves = skin("iron_gloves");
    // The group is at the root of the blueprint above. If the root were changed to another
    // element, there would be nothing here to refer to.
    GroupComponent& unit = *warden->GetComponent<Battle::UnitGroup>();
    // Armour and weapons arrive as events, so the unit has to exist before they are sent.
    unit.Send(Battle::UpdateUnitBody::WithValues(parts));
    unit.Send(Battle::UpdateUnitWeapons::WithValues(AssetReference::Parse("battle/gear/iron_sword"), AssetReference(),
                                                    Core::RarityType::Common, {}));
    // Moves the camera target to the warden and turns it the same way, so that what follows the
    // player follows the visible body.
    player->GetTransform().SetPosition(at);
    player->GetTransform().SetRotation(facing);
}

} // namespace Orvane::Client::HUD
