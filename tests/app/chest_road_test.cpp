#include <algorithm>
#include <initializer_list>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/map_road.h"
#include "battle/client/final_chest/final_container_components.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/render/presentation/presentation_states.h"
#include "client/container_screens/location_container_root.h"
#include "client/energy_keys/energy_keys_utils.h"
#include "client/final_chest/final_container_open_root.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/item_widgets/quick_slots.h"
#include "client/location_results/location_results_screen.h"
#include "client/skills/skill_buttons.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/locations/final_container_events.h"
#include "model/locations/location_state_provider.h"
#include "platform/canvas/rect_transform.h"
#include "platform/ecs/local_transform.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/items/player_items_transfers.h"
#include "rules/locations/final_container_registries.h"
#include "state/energy/energy_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/locations/location_rewards_state.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_storage_mine.h"
#include "support/backend/backend_users.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Testing::Player::Tap;

const Core::LocationId Crypt = Core::IdOf<Core::LocationId>("hollow_crypt");

// A class of the class selection, by its figure, and the name its pictures are taken under: the warden fights at arm's
// length, the mystic from afar, each with its own skills and first pockets.
struct ClassCase {
    std::string_view Preview;
    std::string_view Pictures;
    bool FightsFromAfar = false;
};

constexpr ClassCase Warden{"Preview1", "chest_road", false};
constexpr ClassCase Mystic{"Preview3", "chest_road_mystic", true};

// A player who clears the Hollow Crypt room by room, as its map leads: the hall, the ossuary with the chest that
// holds the shrine's key, the keyhole, and the shrine with its golem; then the final chest of the crypt.
struct ChestRoad : MapRoad {
    static void Through(std::initializer_list<Vector3> points) {
        for (const Vector3& point : points) {
            ASSERT_TRUE(WalkTo(point)) << "the player did not get to " << point.x << ", " << point.z;
        }
    }

    static float HealthShare() {
        const Ecs::Entity player = PlayerUnit();
        return World().Get<Battle::HealthParameter>(player).Value /
               World().Get<Battle::MaxHealthParameter>(player).Value;
    }

    // A tap on the belt's first potion when the player is hurt and still has one.
    static void DrinkWhenHurt() {
        if (IsPlayerDead() || HealthShare() > (fightsFromAfar ? 0.6f : 0.45f)) {
            return;
        }
        const auto quickSlots =
            CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::QuickSlotContainerUIComponent>();
        ASSERT_TRUE(quickSlots);
        Tap(*quickSlots->Owner().FindChild("Slot1"));
        StepFrames(2);
    }

    // A fight that leads past the shrine's way out asks whether to leave: the player stays.
    static void StayWhenAskedToLeave() {
        if (Testing::Player::FindText("Leave now?")) {
            Testing::Player::TapText("Stay");
            StepFrames(5);
        }
    }

    // The first two skills, tapped as they come off their cooldowns.
    static void CastSkills() {
        if (IsPlayerDead()) {
            return;
        }
        const auto skills = CurrentBattle()->Owner().GetComponentInChildren<Client::Skills::SkillButtonsUIComponent>();
        if (!skills) {
            return;
        }
        for (const char* skill : {"Skill1", "Skill2"}) {
            Tap(*skills->Owner().FindChild(skill));
            StepFrames(2);
        }
    }

    // The nearest foe of these kinds walked up to and fought with the attack button held, a potion drunk when hurt
    // and the skills cast as they come; false when the player fell.
    static std::vector<Ecs::Entity> LivingFoes(std::initializer_list<std::string_view> kinds) {
        std::vector<Ecs::Entity> foes;
        for (const std::string_view kind : kinds) {
            for (const Ecs::Entity unit : Units(kind)) {
                if (std::ranges::count(LivingEnemies(World()), unit) > 0) {
                    foes.push_back(unit);
                }
            }
        }
        return foes;
    }

    static float DistanceTo(Ecs::Entity unit) {
        return glm::length(World().Get<Ecs::LocalTransform>(unit).Position - PlayerPosition());
    }

    // A class that fights from afar steps back from a foe that has come close, as its player would.
    static void KeepAway(std::initializer_list<std::string_view> kinds) {
        if (!fightsFromAfar) {
            return;
        }
        for (int step = 0; step < 3; ++step) {
            const std::vector<Ecs::Entity> near = LivingFoes(kinds);
            if (near.empty()) {
                return;
            }
            const Ecs::Entity nearest = *std::ranges::min_element(near, {}, DistanceTo);
            if (DistanceTo(nearest) > KeptAway) {
                return;
            }
            const Vector3 away = PlayerPosition() - World().Get<Ecs::LocalTransform>(nearest).Position;
            WalkTo(PlayerPosition() + away / std::max(glm::length(away), 0.1f) * 3.0f, 0.8);
            DrinkWhenHurt();
        }
    }

    // The nearest foe of these kinds walked up to, into arm's reach or, for a class that fights from afar, within its
    // shot, and fought with the attack button held, a potion drunk when hurt and the skills cast as they come; false
    // when the player fell.
    static bool FightTheNearest(std::initializer_list<std::string_view> kinds) {
        const std::size_t before = Standing(kinds);
        const std::vector<Ecs::Entity> foes = LivingFoes(kinds);
        if (foes.empty()) {
            return true;
        }
        const Vector3 from = PlayerPosition();
        const Ecs::Entity nearest = *std::ranges::min_element(foes, {}, DistanceTo);
        const Vector3 at = World().Get<Ecs::LocalTransform>(nearest).Position;
        const float reach = fightsFromAfar ? ShotReach : 1.5f;
        WalkTo(from + (at - from) * std::max(0.0f, (DistanceTo(nearest) - reach) / DistanceTo(nearest)), 6);
        const auto attack =
            CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::ActiveWeaponUIComponent>();
        for (int round = 0; round < 60 && Standing(kinds) == before && !IsPlayerDead(); ++round) {
            KeepAway(kinds);
            Testing::Player::Press(*attack);
            StepFrames(30);
            Testing::Player::Release();
            StayWhenAskedToLeave();
            DrinkWhenHurt();
            CastSkills();
        }
        return !IsPlayerDead();
    }

    // Set by the class of the road.
    inline static bool fightsFromAfar = false;
    static constexpr float ShotReach = 6;
    static constexpr float KeptAway = 4;

    // Every foe of these kinds that stands, fought one after another.
    static void FellAll(std::initializer_list<std::string_view> kinds) {
        for (int attempt = 0; attempt < 12 && Standing(kinds) > 0; ++attempt) {
            ASSERT_TRUE(FightTheNearest(kinds)) << "the player fell in the crypt";
        }
        ASSERT_EQ(Standing(kinds), 0u) << "foes still stand";
    }

    static void TapTheInteractButton() {
        const auto interact = Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>();
        ASSERT_TRUE(interact) << "there is no interact button";
        Tap(*interact->Owner().FindChild("View/Press"));
    }

    static Ref<Battle::InteractionTargetState> Target() { return Store()->Get<Battle::InteractionTargetState>(); }

    // The interact button, once it offers the object nearest the player, and what it opens.
    static void Use() {
        StepUntil([] { return Target() && Target()->HasTarget; }, 300);
        ASSERT_TRUE(Target() && Target()->HasTarget) << "nothing to use here";
        TapTheInteractButton();
        for (int frame = 0; frame < 600 && ActiveScreen() == Rules::ScreenType::None; ++frame) {
            StepFrame();
        }
        StepFrames(5);
    }

    static Handle<Client::ContainerScreens::BoxContainerRootUIComponent> BoxScreen() {
        return CurrentBattle()->Owner().GetComponentInChildren<Client::ContainerScreens::BoxContainerRootUIComponent>();
    }

    // The box's take-all button, until the box is empty and its screen closes.
    static void TakeAll() {
        const auto box = BoxScreen();
        ASSERT_TRUE(box);
        for (int tap = 0; tap < 3 && ActiveScreen() == Rules::ScreenType::BoxContainer; ++tap) {
            Tap(*box->Owner().FindChild("View/Panel/Bar/TakeAll"));
            StepFrames(5);
        }
        EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the box's screen stayed open";
    }

    static int TotalKeys() {
        return Client::EnergyKeys::EnergyKeysUtils::GetTotalKeys(*Store()->Get<State::EnergyState>(),
                                                                 Find<Core::ITimeProvider>()->Current(),
                                                                 *Find<Rules::EnergyKeysRegistry>());
    }

    // How many of this item the player carries.
    static int Held(std::string_view item) {
        const Core::ItemId id = Core::IdOf<Core::ItemId>(item);
        int count = 0;
        const Ref<State::PlayerInventoryState> inventory = Store()->Get<State::PlayerInventoryState>();
        for (const State::SlotList* slots : {&inventory->Pockets.Items, &inventory->Preset.Items}) {
            for (const State::Slot& slot : *slots) {
                count += slot && slot->Id == id ? static_cast<int>(slot->Count) : 0;
            }
        }
        return count;
    }

    // What the chest holds, slot by slot.
    static std::vector<State::Item> ChestItems(int container) {
        std::vector<State::Item> items;
        const Ref<Model::LocationStateProvider> location = Find<Model::LocationStateProvider>();
        if (const State::ContainerState* chest = location->State->Containers.Find(container)) {
            for (const State::Slot& slot : chest->Items) {
                if (slot) {
                    items.push_back(*slot);
                }
            }
        }
        return items;
    }

    static std::vector<Handle<Client::LocationResults::LocationResultScrollUIComponent>>
    ShownReels(const Client::LocationResults::LocationResultsRootUIComponent& results) {
        std::vector<Handle<Client::LocationResults::LocationResultScrollUIComponent>> reels;
        for (const Ref<SceneObject>& line : results.Owner().FindChild("View/Lines")->Children()) {
            if (line->IsActiveInHierarchy()) {
                reels.push_back(
                    line->FindChild("Reel")->GetComponent<Client::LocationResults::LocationResultScrollUIComponent>());
            }
        }
        return reels;
    }

    // Whether the reel's middle, where it stops, shows this item.
    static bool Stopped(const Client::LocationResults::LocationResultScrollUIComponent& reel, const State::Item& item) {
        const auto window = reel.Owner().GetComponent<Canvas::RectTransform>()->WorldCorners();
        const auto [low, high] = std::minmax({window[0].x, window[1].x, window[2].x, window[3].x});
        for (const Ref<SceneObject>& cell : reel.Owner().FindChild("Strip")->Children()) {
            const auto element = cell->GetComponent<Client::LocationResults::LocationResultScrollElementUIComponent>();
            const auto place = element->RootRect().WorldCorners();
            const float middle = (place[0].x + place[2].x) / 2;
            if (middle > low && middle < high && element->Item() && element->Item()->Id == item.Id &&
                element->Item()->Count == item.Count) {
                return true;
            }
        }
        return false;
    }

    static bool Collected(Core::LocationId location) {
        return Store()->Get<State::LocationsMaxRewardLevelState>()->MaxLocationRewards.Contains(location);
    }

    void ClearTheCryptAndOpenItsFinalChestForKeys(const ClassCase& of);
};

// A new player of the class clears the crypt: the hall's three, the ossuary's two, whose chest holds the shrine's key,
// the keyhole that opens the shrine, and the shrine's cultists and golem. Once the last falls, the crypt's final chest
// stands by the player, opens its screen, and is opened for the keys the player holds: the rewards are taken from its
// box, and the crypt's reward is stored as taken.
void ChestRoad::ClearTheCryptAndOpenItsFinalChestForKeys(const ClassCase& of) {
    const auto picture = [&](std::string_view name) { return fmt::format("{0}_{1}", of.Pictures, name); };
    fightsFromAfar = of.FightsFromAfar;
    EnterTheKeepAs(of.Preview);
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    OpenThePanelOf("hollow_crypt");
    // The load is covered by the crypt's stage transition, which names the stage entered.
    TapEnter();
    ExpectTheTransitionToName("Stage I");
    // The load is over before a second size could be drawn; the screen's own test draws both.
    Testing::Picture::Take(picture("stage_transition"));
    WaitForTheLocation();
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "hollow_crypt");

    // The hall's three stand between the stairs and the keyhole.
    for (int foe = 0; foe < 3; ++foe) {
        ASSERT_TRUE(FightTheNearest({"skeleton", "cultist"}));
    }
    Testing::Picture::Take(picture("hall_cleared"));
    // Over the threshold to the west lies the ossuary, where two skeletons guard the chest with the key.
    ASSERT_NO_FATAL_FAILURE(Through({{-6, 0, -12}, {-12, 0, -12}, {-14.5f, 0, -12}}));
    ASSERT_NO_FATAL_FAILURE(FellAll({"skeleton", "cultist"}));
    ASSERT_NO_FATAL_FAILURE(Through({{-18, 0, -11}, {-18, 0, -13.6f}, {-16.2f, 0, -13.6f}}));
    ASSERT_NO_FATAL_FAILURE(Use());
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::BoxContainer) << "the ossuary's chest opens no box";
    Testing::Picture::Take(picture("key_chest"));
    ASSERT_NO_FATAL_FAILURE(TakeAll());
    ASSERT_GE(Held("key"), 1) << "the ossuary's chest held no key";

    // The key turns in the keyhole, and the shrine's gate opens on its cultists and its golem.
    ASSERT_NO_FATAL_FAILURE(Through({{-12, 0, -12}, {-6, 0, -12}, {-4, 0, -9.4f}}));
    ASSERT_NO_FATAL_FAILURE(Use());
    StepSeconds(2);
    EXPECT_EQ(Held("key"), 0) << "the keyhole took no key";
    ASSERT_NO_FATAL_FAILURE(Through({{1, 0, 0}, {1, 0, 3}, {1, 0, 6}}));
    ASSERT_NO_FATAL_FAILURE(FellAll({"skeleton", "cultist", "golem"}));

    // The last foe fallen, the crypt's final chest comes to stand beside the player.
    StepUntil([] { return bool(Find<Battle::SelfFinalContainer>()); }, 900);
    const Ref<Battle::SelfFinalContainer> chest = Find<Battle::SelfFinalContainer>();
    ASSERT_TRUE(chest) << "no final chest stands once the crypt is cleared";
    const Vector3 at = World().Get<Ecs::LocalTransform>(chest->Entity).Position;
    const Vector3 toward = at - PlayerPosition();
    ASSERT_NO_FATAL_FAILURE(
        Through({PlayerPosition() + toward * ((glm::length(toward) - 1.2f) / glm::length(toward))}));
    StepUntil([&] { return Target() && Target()->TargetGroup && &*Target()->TargetGroup == &chest->ChestGroup(); },
              300);
    ASSERT_NO_FATAL_FAILURE(Use());
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::FinalContainerOpen) << "the chest opens no screen";
    LookAtBothSizes(picture("final_chest"));
    EXPECT_TRUE(Collected(Crypt)) << "the crypt's reward is not stored as met";

    // One key of the five a player holds opens it; its rewards lie in the chest's box.
    const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
    ASSERT_TRUE(screen);
    const int keys = TotalKeys();
    Tap(*screen->Owner().FindChild("Screen/Options/KeysOption/Panel/Open"));
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::BoxContainer; }, 300);
    StepFrames(5);
    EXPECT_EQ(TotalKeys(), keys - 1) << "the chest took no key";

    // Over the foot of the box, a reel for each reward spins from the card that the crypt's panel promised and stops
    // on what came, one after another.
    const auto results = Scenes::FindComponent<Client::LocationResults::LocationResultsRootUIComponent>();
    ASSERT_TRUE(results);
    EXPECT_TRUE(results->Owner().FindChild("View")->IsActiveInHierarchy()) << "no results over the chest's box";
    Testing::Picture::Take(picture("results_spinning"));
    StepSeconds(3);
    const std::vector<State::Item> rewards = ChestItems(chest->Value);
    ASSERT_FALSE(rewards.empty());
    const std::vector<Handle<Client::LocationResults::LocationResultScrollUIComponent>> reels = ShownReels(*results);
    ASSERT_EQ(reels.size(), std::min<std::size_t>(rewards.size(), 5));
    for (std::size_t line = 0; line < reels.size(); ++line) {
        EXPECT_EQ(reels[line]->CurrentScrollState(), UI::SlotMachineScrollState::End) << "reel " << line << " spins on";
        EXPECT_TRUE(Stopped(*reels[line], rewards[line])) << "reel " << line << " stopped on another item";
    }
    LookAtBothSizes(picture("rewards"));
    const int owned = OwnedItems();
    ASSERT_NO_FATAL_FAILURE(TakeAll());
    EXPECT_GT(OwnedItems(), owned) << "the chest gave nothing";

    // Its rewards taken, the chest is spent.
    StepSeconds(1);
    const auto stage = chest->ChestGroup().Owner().GetComponent<Battle::FinalContainerInteractionStageProvider>();
    ASSERT_TRUE(stage);
    EXPECT_EQ(stage->Value(), Model::InteractionStage::Disabled) << "the emptied chest is not spent";
    Testing::Picture::Take(picture("taken"));
}

TEST_F(ChestRoad, AWardenClearsTheCryptAndOpensItsFinalChestForKeys) {
    ClearTheCryptAndOpenItsFinalChestForKeys(Warden);
}

TEST_F(ChestRoad, AMysticClearsTheCryptAndOpensItsFinalChestForKeys) {
    ClearTheCryptAndOpenItsFinalChestForKeys(Mystic);
}

// Signed in, the crypt's ore vault is the backend's: it rolls what the vault gives, and the client pays the 3 iron ore
// that it is told and keeps the rewards. Before the player has the ore, the crypt's panel warns of the vault's price.
struct SignedInChestRoad : ChestRoad {
    SignedInChestRoad() { ServeTheClient(backend); }

    Testing::TestBackend backend;
};

TEST_F(SignedInChestRoad, AWardenOpensTheCryptsOreVaultForItsOre) {
    ASSERT_NO_FATAL_FAILURE(ComeOutOfTheKeepOntoTheMapSignedIn(backend));
    OpenThePanelOf("hollow_crypt");
    if (Held("iron_ore") < 3) {
        EXPECT_TRUE(Testing::Player::FindText("You have too little iron ore to open the vault."))
            << "the panel does not warn of the vault's price";
    }
    EXPECT_FALSE(Testing::Player::FindText("You have too few gems to open the coffer."));
    LookAtBothSizes("chest_road_panel_vault_price");
    EnterFromThePanel("hollow_crypt");

    // The iron ore that the vault costs, as a find the backend grants.
    const Core::UserId user = backend.Get<Testing::BackendUsers>().Registered.front();
    {
        Testing::BackendOperation player(backend.Get<Testing::BackendRules>(), user);
        Rules::RouteToInventoryOrStorage(player.Items(), {{.Id = Core::IdOf<Core::ItemId>("iron_ore"), .Count = 3}}, 0,
                                         "", "");
        player.Commit();
    }
    StepUntil([] { return Held("iron_ore") >= 3; }, 300);
    const int ore = Held("iron_ore");
    ASSERT_GE(ore, 3) << "the ore never reached the client";

    for (int foe = 0; foe < 3; ++foe) {
        ASSERT_TRUE(FightTheNearest({"skeleton", "cultist"}));
    }
    ASSERT_NO_FATAL_FAILURE(Through({{4, 0, -14}, {8.8f, 0, -14}}));
    const int owned = OwnedItems();
    ASSERT_NO_FATAL_FAILURE(Use());
    StepUntil([&] { return !backend.Get<Testing::BackendStorageMine>().Opens.empty(); }, 600);
    StepSeconds(2);
    ASSERT_EQ(backend.Get<Testing::BackendStorageMine>().Opens.size(), 1u) << "the vault was not opened";
    EXPECT_EQ(Held("iron_ore"), ore - 3) << "the vault was not paid for";
    EXPECT_GT(OwnedItems(), owned - 3) << "the vault gave nothing";
    LookAtBothSizes("chest_road_ore_vault_signed_in");
    StepSeconds(1);
    const Ref<IClientSideStore> client = Find<IClientSideStore>();
    ASSERT_TRUE(client);
    EXPECT_EQ(Testing::ToString(Testing::HoldingsOf(backend.Get<Testing::BackendMetaStore>(), user)),
              Testing::ToString(Testing::HoldingsOf(*client)))
        << "the backend did not learn what the vault gave and took";
}

} // namespace
} // namespace Orvane::App
