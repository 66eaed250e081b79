#include <fmt/format.h>
#include <gtest/gtest.h>

#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/module.h"
#include "client/battle_hud/hud_root.h"
#include "client/battle_hud/module.h"
#include "client/class_progress/module.h"
#include "client/class_rank/module.h"
#include "client/common/module.h"
#include "client/content_delivery/module.h"
#include "client/death/death_notifications.h"
#include "client/death/module.h"
#include "client/dialogs/module.h"
#include "client/item_widgets/module.h"
#include "client/items/module.h"
#include "client/location_state/module.h"
#include "client/minimap/minimap_icons_ui.h"
#include "client/minimap/module.h"
#include "client/shop_screens/module.h"
#include "client/skills/module.h"
#include "configuration/core/location_constant.h"
#include "model/battle/player_input_events.h"
#include "model/battle/player_input_state.h"
#include "model/match/location_requests.h"
#include "model/popups/popup_state.h"
#include "platform/content/catalog.h"
#include "platform/content/content.h"
#include "platform/content/instantiate.h"
#include "platform/content/scene_loading.h"
#include "platform/navigation/module.h"
#include "platform/render/screen.h"
#include "rules/containers/equipment_update_contexts.h"
#include "rules/containers/storage_update_contexts.h"
#include "rules/items/armor_registry.h"
#include "rules/items/capacity_registries.h"
#include "rules/maze/maze_registry.h"
#include "services/player_items/player_items.h"
#include "state/classes/player_class_state.h"
#include "support/built_assets/built_assets.h"
#include "support/canvas/player.h"
#include "support/configuration/registries.h"
#include "support/container/heard.h"
#include "support/render/picture.h"
#include "support/render/stage.h"
#include "support/reputation/open_reputation.h"
#include "support/time/test_time.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::HUD {
namespace {

using Battle::LifeCycleType;
using Testing::AddEntries;
using Testing::MakeRegistry;
using Testing::MakeSingletonRegistry;
using Testing::Picture;

const Relay::NetworkObjectId Ann = Relay::NetworkObjectId::CreateMemberObjectId(1, 1, 1);
const Relay::NetworkObjectId Skeleton = Relay::NetworkObjectId::CreateRoomObjectId(20);
const Relay::NetworkObjectId Golem = Relay::NetworkObjectId::CreateRoomObjectId(21);

struct NoMaze final : Rules::IMazeLocationsService {
    bool IsMazeLocation(Core::LocationId) const override { return false; }
    Rules::MazeStage GetLocationStage(Core::LocationId) const override { return Rules::MazeStage::None; }
};

struct NoPurchases final : Services::IShopPurchaseService {
    Task<bool> PurchaseAsync(Core::ShopOfferConfigId) override { co_return false; }
};

// A shop with nothing on sale and no calendar.
struct EmptyShop final : Model::IAvailableShopOffersService, Model::IShopScheduleService {
    OrderedSet<Core::ShopOfferConfigId> GetAvailableOffers() const override { return {}; }
    bool IsOfferAvailable(Core::ShopOfferConfigId) const override { return false; }
    bool IsScheduleTarget(Core::ShopOfferConfigId) const override { return false; }
    bool IsScheduleTargetOrHierarchyParent(Core::ShopOfferConfigId) const override { return false; }
    bool IsAvailable(Core::ShopOfferConfigId) const override { return false; }
    std::optional<Model::ScheduleTime> TryGetActiveScheduleTimeByShopOffer(Core::ShopOfferConfigId) const override {
        return {};
    }
    std::optional<Model::ScheduleTime>
    TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(Core::ShopOfferConfigId) const override {
        return {};
    }
    DateTime GetNextUpdateTime() const override { return DateTime::Latest(); }
    DateTime GetFurthestEndTime() const override { return {}; }
    bool HasActiveScheduledOffers() const override { return false; }
};

// The screens of a battle in the tutorial location, fed by the store as the battle's lookups feed it.
struct BattleScreens : Testing::UITest {
    BattleScreens() {
        Catalog::Get().Mount("content/assets");
        TypeRegistry::AddModule("orvane.battle.render.hud", &Battle::RegisterHudTypes);
        TypeRegistry::AddModule("orvane.client.minimap", &Minimap::RegisterMinimapTypes);
        TypeRegistry::AddModule("orvane.client.death", &LifeCycle::RegisterDeathTypes);
        TypeRegistry::AddModule("orvane.client.battle_hud", &RegisterBattleHudTypes);
        TypeRegistry::AddModule("orvane.client.common", &Common::RegisterCommonTypes);
        TypeRegistry::AddModule("orvane.client.shop_screens", &ShopScreens::RegisterShopScreenTypes);
        TypeRegistry::AddModule("orvane.client.content_delivery", &ContentDelivery::RegisterContentDeliveryTypes);
        TypeRegistry::AddModule("orvane.client.items", &RegisterItemWidgetTypes);
        TypeRegistry::AddModule("orvane.client.item_widgets", &ItemWidgets::RegisterItemWidgetTypes);
        TypeRegistry::AddModule("orvane.client.skills", &Skills::RegisterSkillTypes);
        TypeRegistry::AddModule("orvane.client.class_progress", &ClassProgress::RegisterClassProgressTypes);
        TypeRegistry::AddModule("orvane.client.dialogs", &Dialogs::RegisterDialogTypes);
        TypeRegistry::AddModule("orvane.client.location_state", &LocationState::RegisterLocationStateTypes);
        TypeRegistry::AddModule("orvane.client.class_rank", &ClassRank::RegisterClassRankTypes);
        DefineStates();
        DefineRegistries();
        DefineServices();
        camera = Testing::AddCamera({0, 14, -10}, {0, 0, 0}, 40);
        camera->Owner().SetParent(group, true);
        camera->Owner().AddComponent<Battle::MainCamera>();
        player = Spawn<Battle::CameraTarget>(group);
    }

    void DefineStates() {
        auto location = MakeRef<State::PlayerLocationState>();
        location->CurrentLocationId = Configuration::LocationConstant::TutorialCatacombId;
        auto loading = MakeRef<Model::LoadOperationsState>();
        loading->IsGameLogicLoaded = true;
        auto inGame = MakeRef<Model::PlayerInGameState>();
        inGame->Id = Ann;
        auto classes = MakeRef<State::PlayerClassState>();
        classes->CurrentClassId = Core::IdOf<Core::ClassId>("warden");
        auto player = MakeRef<State::PlayerState>();
        player->Name = "Ann";
        units = MakeRef<Battle::UnitStates>();
        health = MakeRef<Battle::PlayerHealthState>();
        store->Dispatch(
            InitializeState(location), InitializeState(loading), InitializeState(inGame), InitializeState(player),
            InitializeState(units), InitializeState(health), InitializeState(MakeRef<Model::ScreenState>()),
            InitializeState(MakeRef<HudState>()), InitializeState(MakeRef<State::PlayerInventoryState>()),
            InitializeState(classes), InitializeState(MakeRef<State::PlayerResurrectionState>()),
            InitializeState(MakeRef<State::CurrencyState>()), InitializeState(MakeRef<Model::BattlePlayerInputState>()),
            InitializeState(MakeRef<Battle::PlayerAttackTargetState>()),
            InitializeState(MakeRef<Minimap::ActiveMinimapIconsState>()),
            InitializeState(MakeRef<Model::PopupState>()));
        SetUnit(Ann, {.Name = "Ann", .Level = 3, .Health = 620, .MaxHealth = 1000});
        SetUnit(Skeleton, {.Name = "Skeleton", .Level = 2, .Health = 240, .MaxHealth = 400, .Unit = "skeleton"});
    }

    struct UnitSketch {
        const char* Name = "";
        int Level = 1;
        float Health = 100;
        float MaxHealth = 100;
        const char* Unit = "";
        bool IsElite = false;
        LifeCycleType Life = LifeCycleType::Alive;
    };

    void SetUnit(const Relay::NetworkObjectId& id, const UnitSketch& sketch) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(id);
        unit.Revision = ++revision;
        unit.IsPlayer = id == Ann;
        unit.ClassData.Id = id == Ann ? Core::IdOf<Core::ClassId>("warden") : Core::ClassId();
        unit.UnitName = sketch.Name;
        unit.Level = sketch.Level;
        unit.UnitId = Core::IdOf<Core::UnitId>(sketch.Unit);
        unit.HealthState = {.CurrentHealth = sketch.Health, .MaxHealth = sketch.MaxHealth};
        unit.IsElite = sketch.IsElite;
        unit.LifeCycleType = sketch.Life;
        units->LookupRef().Revision = revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
    }

    void Target(const Relay::NetworkObjectId& id) {
        store->Dispatch(Battle::PlayerAttackTargetIdChangedEvent{.Id = id});
    }

    void Die() {
        SetUnit(Ann, {.Name = "Ann", .Level = 3, .Health = 0, .MaxHealth = 1000, .Life = LifeCycleType::Dead});
        health->LookupRef().State.LifeCycleType = LifeCycleType::Dead;
        health->LookupRef().Revision = ++revision;
        store->Dispatch(
            Battle::LookupUpdatedEvent<Battle::PlayerHealthState>{},
            State::LifeStatusChangedEvent{.Status = State::LifeStatus::Knockdown,
                                          .DeathLocationId = Configuration::LocationConstant::TutorialCatacombId});
    }

    void DefineRegistries() {
        group->Define(MakeRegistry<Configuration::ItemRegistry>(
            R"({"gold": {"Type": "Currency"}, "gems": {"Type": "Currency"}})"));
        group->Define(MakeRegistry<Rules::ItemVisualRegistry>(
            R"({"gold": {"VisualParameters": {"Icon": "icons/items/gold"}}, "gems": {"VisualParameters": {"Icon": "icons/items/gems"}}})"));
        group->Define(MakeRegistry<Rules::LocationRegistry>(
            R"({"1161706185": {"LocationType": "Tutorial", "LocationKind": "dungeon"},
                "1351835204": {"LocationType": "Home"}})"));
        group->Define(MakeSingletonRegistry<Rules::BattleConfigRegistry>(
            R"({"LowHPThreashold": 0.3, "DisplayIndicatorHPThreshold": 0.5})"));
        group->Define(MakeRegistry<Rules::ClassConfigRegistry>(
            R"({"warden": {"LevelConfig": "warden", "UnitParameters": {"Role": "defender"}}})"));
        group->Define(MakeRegistry<Rules::BeltRegistry>());
        group->Define(MakeRegistry<Rules::ArmorRegistry>());
        group->Define(MakeRegistry<Rules::BackpackRegistry>());
        group->Define(MakeRegistry<Battle::UnitVisualRegistry>(R"({"skeleton": {"ElementalWeakness": "fire"}})"));
        group->Define(MakeRegistry<Battle::ElementalVisualRegistry>(
            R"({"fire": {"IconReference": "icons/effects/burning", "IconColor": "#f0b84a"}})"));
        group->Define(MakeSingletonRegistry<Minimap::MinimapRegistry>());
        group->Define(MakeRegistry<Rules::LocationMinimapRegistry>(R"({"1161706185": {
            "Minimap": "locations/sunken_keep_minimap", "LocationCenter": {"x": 0, "y": 0, "z": 0},
            "LocationSize": {"x": 60, "y": 0, "z": 60}}})"));
        icons = MakeRegistry<Minimap::MinimapIconsRegistry>(R"({
            "player": {"Icon": "icons/markers/player", "IconColor": "#f0b84a", "ShowAboveOthers": true},
            "enemy": {"Icon": "icons/markers/enemy", "IconColor": "#e2483e", "Scale": 0.7},
            "chest": {"Icon": "icons/markers/chest", "Scale": 0.8}})");
        group->Define(icons);
        group->Define(MakeRegistry<Minimap::MinimapOffMapIconsRegistry>());
        const auto nodes = MakeRegistry<Rules::GlobalMapNodeRegistry>(
            R"({"sunken_keep": {"LocationByRank": {"DefaultValue": 1161706185}, "StartTier": 2},
                "lantern_camp": {"LocationByRank": {"DefaultValue": 1351835204}}})");
        group->Define(MakeRegistry<Rules::GlobalMapNodeVisualRegistry>());
        group->Define(nodes);
        group->Define(MakeRef<Rules::GlobalMapProvider>(nodes, MakeSingletonRegistry<Rules::MazeRegistry>(),
                                                        MakeRegistry<Rules::MazeBiomLocationsRegistry>()));
        group->Define(MakeRegistry<Rules::LocationVisualRegistry>(R"({"1161706185": {"NameId": "location.keep"}})"));
        group->Define(MakeRegistry<Battle::LocationKindVisualRegistry>(R"({"dungeon": {"NameId": "kind.dungeon"}})"));
        group->Define(MakeRegistry<Rules::DiaryRegistry>());
        group->Define(MakeRegistry<Rules::QuestRegistry>());
        group->Define(MakeRef<Testing::OpenReputation>(2));
        DefineEmpty<Rules::ElementalRegistry, Battle::FractionVisualRegistry, Battle::TierVisualRegistry,
                    Rules::ItemStatEnchantRegistry, Rules::ItemStatsRegistry, Rules::StatVisualRegistry,
                    Rules::ItemModifierStatRegistry, Rules::ItemModifierElementalRegistry,
                    Rules::ItemModifierParameterRegistry, Battle::ItemModifierVisualRegistry, Rules::SkillRegistry,
                    Battle::SkillVisualRegistry, Rules::WeaponRegistry, Battle::UIGeneralRegistry,
                    Rules::MulticlassVisualRegistry, Battle::LeaderboardVisualRegistry,
                    Rules::ItemCategoryVisualRegistry, Battle::InteractionVisualConfigRegistry,
                    Configuration::RarityRegistry, Rules::RarityVisualRegistry, Rules::LocationKindRegistry,
                    Rules::LocationQuestVisualRegistry, Battle::LocationModifierVisualRegistry>();
        group->Define(MakeRegistry<Battle::EffectVisualConfigRegistry>(
            R"({"burning": {"Icon": "icons/effects/burning", "Color": "#f0654e", "ShowOnUI": true},
                "shielded": {"Icon": "icons/effects/shielded", "Color": "#6aa8f0", "ShowOnUI": true}})"));
        group->Define(MakeRegistry<Battle::RoleVisualRegistry>(R"({"defender": {}})"));
        group->Define(MakeRegistry<Rules::RankVisualRegistry>(R"({"1": {"Class": ["icons/glyphs/star"]}})"));
        group->Define(MakeSingletonRegistry<Rules::StatLevelUpRegistry>(
            R"({"CostIncreaseParameters": {"DefaultValue": {"IncreaseFrequency": 10, "IncreaseDelta": 1,
                "DefaultDelta": 1}}, "StatPointsFromClassLevel": [0, 3, 3, 3]})"));
        group->Define(MakeRegistry<Battle::ClassVisualRegistry>(R"({"warden": {}})"));
        DefineEmpty<Rules::ClassUpgradeExperienceRegistry, Rules::StatRegistry, Rules::ExperienceModifierRegistry,
                    Rules::NotifierSectionsRegistry>();
        group->Define(MakeSingletonRegistry<Rules::ClassUpgradeExperienceModifiersPresetRegistry>());
        group->Define(
            MakeRegistry<Rules::ClassLevelExperienceRegistry>(R"({"warden": {"LevelExperience": [100, 200]}})"));
        Build<Rules::RarityProvider>();
    }

    template <class... Registries>
    void DefineEmpty() {
        (group->Define(MakeRegistry<Registries>()), ...);
    }

    void DefineServices() {
        group->Define(MakeRef<Configuration::LocalizationProvider>(Configuration::LocalizationProvider::Table{
            {Core::IdOf<Core::UILocalizationId>("shell.defeat"), "You have fallen"},
            {Core::IdOf<Core::UILocalizationId>("shell.respawn"), "Rise again"},
            {Core::IdOf<Core::UILocalizationId>("location.keep"), "Sunken Keep"},
            {Core::IdOf<Core::UILocalizationId>("kind.dungeon"), "Dungeon"},
            {Core::IdOf<Core::UILocalizationId>("death.tutorial.hint"),
             "The keep is not done with you. Start again from the gate."},
            {Core::IdOf<Core::UILocalizationId>("hud.signal.title"), "Signal your team"},
            {Core::IdOf<Core::UILocalizationId>("hud.signal.help"), "Help me!"}}));
        group->Define(MakeRef<Testing::TestTime>());
        group->Define(MakeRef<NoMaze>());
        group->Define(MakeRef<NoPurchases>());
        group->Define(MakeRef<EmptyShop>());
        const auto inventory = Build<Rules::PlayerInventoryUpdateContexts>();
        store->Dispatch(InitializeState::Of<State::EquipmentsState>(), InitializeState::Of<State::PlayerStorageState>(),
                        InitializeState::Of<State::ActiveNotifiersState>());
        const auto equipment = MakeRef<Rules::EquipmentContainerUpdateContexts>(
            store, group->Cast<Configuration::ItemRegistry>(), MakeRegistry<Rules::EquipmentItemRegistry>(),
            MakeSingletonRegistry<Rules::EquipmentConfigRegistry>(),
            MakeRegistry<Rules::ContainerSlotsConfigRegistry>(), store->Get<State::EquipmentsState>());
        const auto storage =
            MakeRef<Rules::PlayerStorageUpdateContexts>(store, store->Get<State::PlayerStorageState>());
        group->Define(
            MakeRef<Services::PlayerItems>(*store, equipment, inventory, storage, store->Get<State::CurrencyState>()));
        Build<Rules::ClassRankExperienceService>();
        Add<Notifiers::ActiveNotifiersProvider>();
        respawn = Build<LifeCycle::RespawnService>(Handle<GroupComponent>(group));
        Build<ItemWidgets::ItemPreviewRegistries>();
    }

    void ShowScreens() {
        for (const char* screen :
             {"battle_hud/battle_hud", "battle_hud/low_hp_indicator", "death/death_frame", "death/death_tutorial"}) {
            Show(fmt::format(R"(<Use from="ui/{0}"/>)", screen));
        }
        StepSeconds(0.5);
    }

    // The courtyard of the keep behind the screens, from where the battle camera sees a player at the gate, with the
    // skeleton that the target panel names in front of them.
    void ShowKeepCourtyard() {
        Testing::MountBuiltAssets();
        TypeRegistry::AddModule("orvane.platform.navigation", &Navigation::RegisterNavigationTypes);
        LoadScene(AssetReference::Parse("locations/sunken_keep"), LoadSceneMode::Additive);
        const Vector3 start{0, 0, -11};
        camera->GetTransform().SetPosition(start + Vector3(0, 11, -8));
        camera->GetTransform().LookAt(start);
        Instantiate(*Content::Load<SceneObject>("models/units/skeleton"), start + Vector3(1.5f, 0, 3),
                    RotationFromEuler({0, 200, 0}));
    }

    Ref<Battle::UnitStates> units;
    Ref<Battle::PlayerHealthState> health;
    Ref<Minimap::MinimapIconsRegistry> icons;
    Ref<LifeCycle::RespawnService> respawn;
    Handle<Render::Camera> camera;
    Handle<Battle::CameraTarget> player;
    std::int64_t revision = 0;
};

TEST_F(BattleScreens, TheHudShowsThePlayerTheTargetAndTheMinimapAtBothShapes) {
    auto effects = MakeRef<Battle::PlayerEffects>();
    Battle::UnitEffectsState& shown = effects->LookupRef().Effects;
    shown.Effects[0] = {.EffectId = Core::IdOf<Core::EffectId>("shielded"), .StackCount = 1, .Start = 0, .End = 60};
    shown.Effects[1] = {.EffectId = Core::IdOf<Core::EffectId>("burning"), .StackCount = 3, .Start = 0, .End = 60};
    shown.Count = 2;
    store->Dispatch(InitializeState(effects));
    ShowScreens();
    Target(Skeleton);
    store->Dispatch(Minimap::MinimapIconUpdatedEvent{.Target = &player->GetTransform(),
                                                     .Config = {.RotationUpdateMode = Minimap::UpdateMode::Dynamic,
                                                                .IconId = Core::IdOf<Core::MinimapIconId>("player")}});
    ShowKeepCourtyard();
    for (const auto& [name, width, height] :
         {std::tuple("battle_hud_16x9", 1920, 1080), std::tuple("battle_hud_20x9", 2400, 1080)}) {
        SCOPED_TRACE(name);
        Render::Screen::SetSize(width, height);
        StepSeconds(0.5);
        for (const char* shown : {"Ann", "Skeleton", "620", "1 000", "240", "400", "3"}) {
            EXPECT_TRUE(Testing::Player::FindText(shown)) << shown;
        }
        EXPECT_THAT(Testing::Player::FindTextFaults(canvas->Owner()), testing::IsEmpty());
        Picture::Take(name);
    }
}

TEST_F(BattleScreens, AnEliteTargetSwapsThePanelsAndAScreenHidesTheHud) {
    ShowScreens();
    SetUnit(Golem, {.Name = "Golem", .Level = 5, .Health = 3000, .MaxHealth = 3000, .Unit = "golem", .IsElite = true});
    Target(Golem);
    StepFrames(2);
    EXPECT_TRUE(IsShown("EliteTarget"));
    EXPECT_FALSE(IsShown("Target"));
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Preset});
    StepFrames(2);
    EXPECT_EQ(Get<Canvas::CanvasGroup>("Root").Alpha(), 0);
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::None},
                    HudHiddenChangedEvent{.Value = true});
    StepFrames(2);
    EXPECT_EQ(Get<Canvas::CanvasGroup>("Root").Alpha(), 0);
    EXPECT_TRUE(Get<Canvas::CanvasGroup>("Root").IsInteractable());
}

TEST_F(BattleScreens, DyingInTheTutorialShowsItsNoticeWhoseButtonRestarts) {
    Render::Screen::SetSize(1920, 1080);
    ShowScreens();
    Die();
    StepSeconds(2.5);
    EXPECT_TRUE(Testing::Player::FindText("You have fallen"));
    EXPECT_THAT(Testing::Player::FindTextFaults(canvas->Owner()), testing::IsEmpty());
    Picture::Take("death_tutorial");
    const auto restarts = Add<Testing::Heard<Model::InitRespawn>>();
    Testing::Player::TapText("Rise again");
    StepFrames(2);
    EXPECT_EQ(restarts->Events.size(), 1u);
}

// In a battle with others the HUD has a signal button: it opens the signals, the one picked goes to the battle and
// shows in the list with the sender's class, and the button stays locked while the signal cools down.
TEST_F(BattleScreens, InABattleWithOthersTheSignalButtonOpensTheSignalsAndLocksWhileOneCools) {
    group->Define(Model::BattleTicket{.MemberId = 1, .MatchType = Rules::MatchType::Raid});
    group->Define(MakeRegistry<Rules::TeamSignalsRegistry>(
        R"({"signal_help": {"Icon": "icons/glyphs/hand", "ButtonColor": "#35324d", "IconColor": "#e2483e",
                            "NotificationColor": "#e2483e", "MessageKeyId": "hud.signal.help", "SortingOrder": 1}})"));
    Render::Screen::SetSize(1920, 1080);
    const auto timing = MakeRef<Battle::TeamSignalsUIConfig::State>();
    store->Dispatch(InitializeState(timing), InitializeState::Of<Model::NotificationState>(),
                    InitializeState::Of<Battle::ActiveTeamSignalsState>(),
                    InitializeState::Of<Battle::TeamSignalCooldownState>());
    const auto sent = Add<Testing::Heard<Battle::SendTeamSignalEvent>>();
    ShowScreens();
    Show(R"(<Use from="ui/battle_hud/team_signals"/>)");
    StepFrames(2);
    ASSERT_TRUE(IsShown("Signal"));
    EXPECT_FALSE(Testing::Player::FindText("Signal your team"));

    Testing::Player::Tap(Named("Signal"));
    StepFrames(2);
    ASSERT_TRUE(Testing::Player::FindText("Signal your team"));
    Picture::Take("team_signals_popup");
    Testing::Player::TapText("Help me!");
    StepFrames(2);
    ASSERT_EQ(sent->Events.size(), 1u);
    EXPECT_EQ(sent->Events[0].SignalId, Core::IdOf<Core::TeamSignalId>("signal_help"));
    EXPECT_FALSE(Testing::Player::FindText("Signal your team"));

    // What the battle's controllers make of it: the signal of the player, and the lock of the button.
    store->Dispatch(Battle::TeamSignalAddedEvent{.ObjectId = Ann,
                                                 .SignalId = Core::IdOf<Core::TeamSignalId>("signal_help"),
                                                 .ReceiveTime = DateTime(2026, 12, 28, 12, 0, 0)},
                    Battle::TeamSignalCooldownStateChangedEvent{.OnCooldown = true,
                                                                .CooldownState = Battle::CooldownState(0, 1.5)});
    StepFrames(2);
    Picture::Take("team_signals_sent");
    EXPECT_TRUE(Testing::Player::FindText("Help me!"));
    EXPECT_FALSE(Get<Canvas::Button>("Signal").IsInteractable());
    store->Dispatch(Battle::TeamSignalCooldownStateChangedEvent{.OnCooldown = false});
    StepFrames(2);
    EXPECT_TRUE(Get<Canvas::Button>("Signal").IsInteractable());
}

// Knocked down, the player cannot reach the menu and the other buttons at the top: they dim until the player is up.
TEST_F(BattleScreens, AKnockedDownPlayersTopButtonsDimAndTakeNoTouch) {
    ShowScreens();
    const Canvas::CanvasGroup& buttons = Get<Canvas::CanvasGroup>("Buttons");
    EXPECT_EQ(buttons.Alpha(), 1);
    SetUnit(Ann, {.Name = "Ann", .Health = 0, .MaxHealth = 1000, .Life = LifeCycleType::Knockdown});
    StepFrames(2);
    EXPECT_FLOAT_EQ(buttons.Alpha(), 0.5f);
    EXPECT_FALSE(buttons.IsInteractable());
    SetUnit(Ann, {.Name = "Ann", .Health = 300, .MaxHealth = 1000});
    StepFrames(2);
    EXPECT_EQ(buttons.Alpha(), 1);
    EXPECT_TRUE(buttons.IsInteractable());
}

// A screen that opens under a held attack blocks the input: the release still lets the attack go, a new press does
// not attack, and the attack button works again once the input is free.
TEST_F(BattleScreens, BlockedInputLetsGoOfAHeldAttackAndTakesNoNewOne) {
    ShowScreens();
    const auto isAttacking = [this] { return store->Get<Model::BattlePlayerInputState>()->IsAttackPressed; };
    const SceneObject& attack = *Named("ActiveWeapon").FindChild("Press");
    Testing::Player::Press(attack);
    StepFrames(2);
    ASSERT_TRUE(isAttacking());
    store->Dispatch(Model::PlayerInputBlockedEvent{.IsBlocked = true});
    StepFrames(1);
    Testing::Player::Release();
    StepFrames(2);
    EXPECT_FALSE(isAttacking()) << "the attack goes on under the screen";
    Testing::Player::Press(attack);
    StepFrames(2);
    EXPECT_FALSE(isAttacking()) << "a blocked press attacks";
    Testing::Player::Release();
    store->Dispatch(Model::PlayerInputBlockedEvent{.IsBlocked = false});
    StepFrames(1);
    Testing::Player::Press(attack);
    StepFrames(2);
    EXPECT_TRUE(isAttacking());
    Testing::Player::Release();
    StepFrames(2);
    EXPECT_FALSE(isAttacking());
}

// In PvP mode the first tap on the map ends the mode and leaves nothing; once the mode is off, a tap leaves.
TEST_F(BattleScreens, TappingTheMapInPvPModeEndsTheModeBeforeItLeaves) {
    ShowScreens();
    const auto changes = Add<Testing::Heard<Model::ChangePlayerPVPModeEvent>>();
    const auto exits = Add<Testing::Heard<Model::ExitFromLocationStartedEvent>>();
    const auto setPvP = [this](bool isActive) {
        Battle::UnitState& unit = units->LookupRef().GetOrCreateRef(Ann);
        unit.IsPvPModeActive = isActive;
        unit.Revision = ++revision;
        units->LookupRef().Revision = revision;
        store->Dispatch(Battle::LookupUpdatedEvent<Battle::UnitStates>{});
        StepFrames(2);
    };
    setPvP(true);
    Testing::Player::Tap(Named("Minimap"));
    StepFrames(2);
    EXPECT_EQ(changes->Events.size(), 1u);
    EXPECT_TRUE(exits->Events.empty()) << "the first tap left the location in PvP mode";
    setPvP(false);
    Testing::Player::Tap(Named("Minimap"));
    StepFrames(2);
    EXPECT_EQ(changes->Events.size(), 1u);
    EXPECT_EQ(exits->Events.size(), 1u);
}

// Alone in a battle there is nobody to signal.
TEST_F(BattleScreens, AloneTheHudHasNoSignalButton) {
    group->Define(Model::BattleTicket{.MemberId = 1, .MatchType = Rules::MatchType::Solo});
    ShowScreens();
    EXPECT_FALSE(IsShown("Signal"));
}

// The map shows as far as the camera sees: its radius is the camera's distance times the tangent of its whole field of
// view times 1.3, over the viewport's 312 pixels. An icon with a world size covers that many units at that scale. The
// projection follows a change of the field of view, not a move of the camera alone.
TEST_F(BattleScreens, TheMapShowsWhatTheCameraSeesAndSizesIconsInWorldUnits) {
    ShowScreens();
    const auto chest = Spawn<Transform>(group);
    chest->SetPosition({3, 0, -2});
    const auto show = [&] {
        store->Dispatch(Minimap::MinimapIconUpdatedEvent{
            .Target = chest, .Config = {.IconId = Core::IdOf<Core::MinimapIconId>("chest"), .Scale = 2}});
        StepFrames(2);
    };
    show();
    const Handle<SceneObject> icon = Named("Minimap").FindChild("Frame/Mask/Viewport/Icons/MinimapIcon/Icon");
    ASSERT_TRUE(icon);
    const Canvas::RectTransform& rect = *icon->GetComponent<Canvas::RectTransform>();
    const auto scaleFor = [](const Vector3& offset, float fieldOfView) {
        return 312 / (2 * glm::length(offset) * std::tan(glm::radians(fieldOfView)) * 1.3f);
    };
    const float scale = scaleFor({0, 14, -10}, 40);
    EXPECT_NEAR(rect.Width(), 2 * scale * 2, 0.01f);
    EXPECT_NEAR(rect.AnchoredPosition().x, 3 * scale, 0.01f);
    EXPECT_NEAR(rect.AnchoredPosition().y, -2 * scale, 0.01f);

    camera->GetTransform().SetPosition({0, 28, -20});
    show();
    EXPECT_NEAR(rect.Width(), 2 * scale * 2, 0.01f) << "a move of the camera alone changed the map's scale";
    camera->FieldOfView = 30;
    show();
    EXPECT_NEAR(rect.Width(), 2 * scaleFor({0, 28, -20}, 30) * 2, 0.01f);
}

// Two objects swap places in the list: each view takes the look of its new object, not only its icon.
TEST_F(BattleScreens, AReusedIconViewTakesTheNewLookWhenTheIconIsTheSame) {
    ShowScreens();
    const auto chest = Spawn<Transform>(group);
    const auto other = Spawn<Transform>(group);
    const Core::MinimapIconId chestIcon = Core::IdOf<Core::MinimapIconId>("chest");
    store->Dispatch(Minimap::MinimapIconUpdatedEvent{.Target = chest, .Config = {.IconId = chestIcon, .Scale = 2}});
    StepFrames(2);
    store->Dispatch(Minimap::MinimapIconRemovedEvent{.Target = chest},
                    Minimap::MinimapIconUpdatedEvent{.Target = other,
                                                     .Config = {.IsHidden = true, .IconId = chestIcon, .Scale = 0}});
    StepFrames(2);
    const Handle<SceneObject> icon = Named("Minimap").FindChild("Frame/Mask/Viewport/Icons/MinimapIcon/Icon");
    ASSERT_TRUE(icon);
    EXPECT_FALSE(icon->IsActiveInHierarchy());
}

} // namespace
} // namespace Orvane::Client::HUD

namespace Orvane::Client::HUD {
namespace {

TEST_F(BattleScreens, ThePreviewNamesTheLocationWithItsTierAndKindForAFewSeconds) {
    ShowScreens();
    EXPECT_TRUE(Testing::Player::FindText("Sunken Keep II"));
    EXPECT_TRUE(Testing::Player::FindText("Dungeon"));
    StepSeconds(3);
    EXPECT_FALSE(Testing::Player::FindText("Sunken Keep II"));
}

// The tutorial has no final rewards: the hint shows while the tracked quest is to be done elsewhere.
TEST_F(BattleScreens, TheLeaveHintShowsOnceTheTrackedQuestIsElsewhere) {
    const Core::QuestId elsewhere = Core::IdOf<Core::QuestId>("elsewhere");
    group->Undefine(group->Cast<Rules::QuestRegistry>());
    group->Define(
        MakeRegistry<Rules::QuestRegistry>(R"({"elsewhere": {"Type": 0, "Parameters": {"Locations": [7]}}})"));
    store->Dispatch(InitializeState::Of<Model::QuestTrackingRuntimeState>());
    ShowScreens();
    const Handle<SceneObject> hint = Named("Minimap").FindChild("Frame/LeaveHint/Shown");
    ASSERT_TRUE(hint);
    EXPECT_FALSE(hint->IsActiveInHierarchy());
    store->Dispatch(Model::QuestTrackingRuntimeSetQuestTrackingEvent{.Source = Model::QuestTrackingSource::Tracking,
                                                                     .QuestId = elsewhere});
    StepFrames(2);
    EXPECT_TRUE(hint->IsActiveInHierarchy());
}

TEST_F(BattleScreens, ThePvPToggleAsksForTheReputationThatTheBattleNames) {
    group->Undefine(group->Cast<Rules::BattleConfigRegistry>());
    group->Define(MakeSingletonRegistry<Rules::BattleConfigRegistry>(
        R"({"LowHPThreashold": 0.3, "DisplayIndicatorHPThreshold": 0.5, "UnlockPVPFractionId": 4, "UnlockPVPLevel": 3})"));
    group->Undefine(group->Cast<Rules::DiaryRegistry>());
    group->Define(MakeRegistry<Rules::DiaryRegistry>(R"({"wardens": {"FractionId": 4}})"));
    group->Undefine(group->Cast<Battle::FractionVisualRegistry>());
    group->Define(MakeRegistry<Battle::FractionVisualRegistry>(R"({"4": {}})"));
    store->Dispatch(InitializeState::Of<State::DiariesState>());
    ShowScreens();
    const auto changes = Add<Testing::Heard<Model::ChangePlayerPVPModeEvent>>();
    const Handle<HUDRootUIComponent> hud = Named("BattleHud").GetComponent<HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    hud->OnPVPModeClick();
    EXPECT_TRUE(changes->Events.empty());
}

TEST_F(BattleScreens, TheGemsShowInAHomeWhileNoScreenIsOpen) {
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 25});
    ShowScreens();
    Show(R"(<Use from="ui/battle_hud/currency_and_reputation"/>)");
    StepFrames(2);
    EXPECT_FALSE(Testing::Player::FindText("25")) << "not in the tutorial";
    store->Dispatch(
        State::PlayerCurrentLocationChangedEvent{.LocationId = Configuration::LocationConstant::HomeLocationId});
    StepFrames(2);
    EXPECT_TRUE(Testing::Player::FindText("25"));
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::Preset});
    StepFrames(2);
    EXPECT_FALSE(Testing::Player::FindText("25"));
}

TEST_F(BattleScreens, LowHealthFadesTheEdgeInAfterAWhileAndHealingFadesItOut) {
    Show(R"(<Use from="ui/battle_hud/low_hp_indicator"/>)");
    const auto alpha = [this] { return Get<Canvas::CanvasGroup>("Vignette").Alpha(); };
    StepSeconds(0.5);
    EXPECT_EQ(alpha(), 0);
    SetUnit(Ann, {.Name = "Ann", .Health = 200, .MaxHealth = 1000});
    StepSeconds(1);
    EXPECT_EQ(alpha(), 0) << "the edge waits before it comes";
    StepSeconds(1.5);
    EXPECT_NEAR(alpha(), 0.85f, 1e-3f);
    SetUnit(Ann, {.Name = "Ann", .Health = 900, .MaxHealth = 1000});
    StepSeconds(0.5);
    EXPECT_EQ(alpha(), 0);
}

} // namespace
} // namespace Orvane::Client::HUD
