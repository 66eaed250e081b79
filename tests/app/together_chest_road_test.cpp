#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <iostream>
#include <limits>
#include <optional>
#include <random>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "app/together_road.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/core/match/stage_switch_state.h"
#include "battle/core/replication/replica.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/locations/progress/final_container.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/objects/final_chest_objects.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/units/unit_visual_components.h"
#include "client/container_screens/location_container_root.h"
#include "client/dialogs/yes_no_notification_root.h"
#include "client/energy_keys/energy_keys_utils.h"
#include "client/final_chest/final_container_open_controller.h"
#include "client/final_chest/final_container_open_root.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/location_state/location_container_group.h"
#include "client/match_flow/location_transitions.h"
#include "client/match_flow/party_next_stage_notification.h"
#include "client/match_flow/stage_switch.h"
#include "client/npc/plate_clearance.h"
#include "client/start/first_scene_activator.h"
#include "core/ids/id_of_name.h"
#include "core/ids/ids.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/locations/final_container_events.h"
#include "model/locations/location_progress_state.h"
#include "model/locations/location_state_provider.h"
#include "model/party/custom_party_events.h"
#include "model/party/custom_party_states.h"
#include "platform/base/file.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/device/data_folders.h"
#include "platform/ecs/local_transform.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "rules/inventory/item_comparer.h"
#include "rules/locations/final_container_registries.h"
#include "state/energy/energy_state.h"
#include "state/inventory/currency_state.h"
#include "support/backend/backend_final_container.h"
#include "support/backend/backend_holdings.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_raid_room.h"
#include "support/canvas/player.h"
#include "support/expected_log.h"
#include "support/render/picture.h"
#include "support/robustness/client_processes.h"
#include "support/robustness/long_runs.h"

// Two players of one party, each the real client in a process of its own, go into the raid of Ember Crypt and on into
// its depths, whose foes fall, and each finds a final chest of its own there: one opens it for keys, the other sees it
// spent, is refused its own for want of keys, and sees the first leave with the rewards still in the chest. The test's
// own process is the backend and computes the raid's room; the fights are not the story here, so its member fells
// the foes of each stage once both players stand in it.

// Each test of this file is a CTest entry of its own; each takes the room of 4 jobs, for its three clients and itself.

namespace Orvane::App {
namespace {

using Testing::ClientProcess;
using Testing::Player::FindText;
using Testing::Player::Tap;
namespace ClientProcessChild = Testing::ClientProcessChild;
using namespace Together;

constexpr std::string_view Opener = "Leofric";
constexpr std::string_view Onlooker = "Sigeric";
// The opener of the kill test, started again after its kill.
constexpr std::string_view Returned = "Leofric_again";
// The keys each holds as the road begins: one already spent, so the chest's screen counts down to the next; none.
constexpr int OpenersKeys = 4;
constexpr int OnlookersKeys = 0;

const Core::LocationId Depths = Core::IdOf<Core::LocationId>("ember_crypt_depths");

struct PartyChest : TogetherClient {
    static Ref<Battle::InteractionTargetState> Target() { return Store()->Get<Battle::InteractionTargetState>(); }

    static void TapTheInteractButton() {
        const auto interact = Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>();
        ASSERT_TRUE(interact) << "there is no interact button";
        // The button shows on the HUD's next render after its target comes, and a player taps what it sees.
        const SceneObject& press = *interact->Owner().FindChild("View/Press");
        StepUntil([&] { return Testing::Player::CanReach(press); }, 60);
        Tap(press);
    }

    static int TotalKeys() {
        return Client::EnergyKeys::EnergyKeysUtils::GetTotalKeys(*Store()->Get<State::EnergyState>(),
                                                                 Find<Core::ITimeProvider>()->Current(),
                                                                 *Find<Rules::EnergyKeysRegistry>());
    }

    // What the chest holds, slot by slot.
    static std::vector<State::Item> ChestItems(int container) {
        std::vector<State::Item> items;
        if (const State::ContainerState* chest =
                Find<Model::LocationStateProvider>()->State->Containers.Find(container)) {
            for (const State::Slot& slot : chest->Items) {
                if (slot) {
                    items.push_back(*slot);
                }
            }
        }
        return items;
    }

    static bool IsTheWayOnTargeted() {
        if (!Target() || !Target()->HasTarget || !Target()->TargetGroup) {
            return false;
        }
        const SceneObject& target = Target()->TargetGroup->Owner();
        return target.GetComponentInParents<Client::MatchFlow::LocationTransitionControllerBase>(true) ||
               target.GetComponentInChildren<Client::MatchFlow::LocationTransitionControllerBase>(true);
    }

    // Until the stage's task is done, which the room's member computes for both.
    static void WaitUntilTheStageIsWon() {
        StepUntilTheOther([] {
            const Ref<Model::LocationProgressState> progress = Store()->Get<Model::LocationProgressState>();
            return progress && progress->Progress.OpponentsTotal > 0 &&
                   progress->Progress.OpponentsKilled >= progress->Progress.OpponentsTotal;
        });
        StepSeconds(1);
    }

    // The lever among the nave's tombs opens the ossuary, whose cultist the crypt's task counts too.
    static void PullTheLever() {
        ASSERT_TRUE(WalkTo({1, 0, -7.5f})) << "the player did not get to the lever";
        const auto isTheLeverTargeted = [] {
            return Target() && Target()->HasTarget &&
                   Target()->InteractionId == Core::IdOf<Core::InteractionId>("pull_lever");
        };
        // The lever is the room's: it is offered and pulled as the room sees it, in the room's time, however many
        // frames this client runs meanwhile.
        StepUntilTheOther(isTheLeverTargeted, "the room's lever");
        TapTheInteractButton();
        StepUntilTheOther([&] { return !isTheLeverTargeted(); }, "the room to see the lever pulled");
        ClientProcessChild::Reached("pulled the lever");
    }

    static bool IsNear(const Vector3& point) {
        const Vector3 offset = point - PlayerPosition();
        return std::hypot(offset.x, offset.z) < 0.6f;
    }

    // Walks toward the point until what the player is to see there shows, for as long as the other may take: another
    // unit in the way, the other player among them, stops the walk for a while but not for good.
    static bool WalkOnUntil(const Vector3& point, const std::function<bool()>& there) {
        const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(2);
        while (!there() && std::chrono::steady_clock::now() < limit) {
            if (IsNear(point)) {
                StepFrames(10);
            } else {
                WalkTo(point, 0.5);
            }
        }
        return there();
    }

    // The opener: forms the party with the other in the camp, asks it into the crypt at the crypt's own tier and rank,
    // those of its panel on the map, and leads it through the crypt to the way down.
    void LeadThePartyToTheWayDown() {
        ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Opener));
        StepUntilTheOther([] { return FriendCount() == 1; });
        InviteFromTheFriendList({Onlooker});
        WaitForTheParty(Onlooker);
        StaticGroup::Instance()->Send(
            Model::CustomPartyMatchmakingRequest{.LocationId = Crypt, .LocationTier = 0, .LocationRank = 6});
        FollowTheRequestIntoTheCrypt(Opener);
        ASSERT_NO_FATAL_FAILURE(WalkToTheWayDown(true));
    }

    // The other member: accepts the opener's invitation in the camp, follows it into the crypt and to the way down,
    // and waits there for the window of the opener's vote to go down.
    void FollowTheOpenerToItsVote() {
        ASSERT_NO_FATAL_FAILURE(ComeToTheCamp(Onlooker));
        WaitForTheInvitationOf(Opener);
        Testing::Player::TapText("Accept");
        WaitForTheParty(Opener);
        FollowTheRequestIntoTheCrypt(Opener);
        ASSERT_NO_FATAL_FAILURE(WalkToTheWayDown(false));
        StepUntilTheOther(
            [] { return VoteWindow() && VoteWindow()->Owner().FindChild("View")->IsActiveInHierarchy(); });
        StepFrames(10);
    }

    // In the crypt with the other, its foes fallen, up the nave and through the altar's room to the way down.
    static void WalkToTheWayDown(bool pullsTheLever) {
        StepUntilTheOther([] { return OtherPlayers().size() == 1; });
        ClientProcessChild::Reached("both in the crypt");
        if (pullsTheLever) {
            ASSERT_NO_FATAL_FAILURE(PullTheLever());
        }
        WaitUntilTheStageIsWon();
        EXPECT_FALSE(Store()->Get<Model::LocationProgressState>()->IsTransitionLocked) << "the way down stays shut";
        for (const Vector3& point : {Vector3{-1, 0, -4}, Vector3{-1, 0, 4}, Vector3{-1, 0, 9}}) {
            ASSERT_TRUE(WalkOnUntil(point, [&] { return IsNear(point); }))
                << "the player did not get to " << point.x << ", " << point.z << " from " << PlayerPosition().x << ", "
                << PlayerPosition().z;
        }
        // The other walks the same way and may already stand at its end: the player goes only as far as the way
        // down is offered.
        WalkOnUntil({0, 0, 14.4f}, IsTheWayOnTargeted);
        ASSERT_TRUE(IsTheWayOnTargeted())
            << "the way down is not offered at " << PlayerPosition().x << ", " << PlayerPosition().z << "; offered: "
            << (Target() && Target()->HasTarget && Target()->TargetGroup ? Target()->TargetGroup->Owner().Name()
                                                                         : std::string("nothing"));
    }

    // Both are taken into the depths once both have said yes; the room keeps them together.
    static void ComeIntoTheDepths() {
        StepUntilTheOther([] { return InBattle() && Scenes::Active().Name() == "ember_crypt_depths"; });
        WaitForTheLocation();
        StepUntilTheOther([] { return OtherPlayers().size() == 1; });
        ClientProcessChild::Reached("both in the depths");
    }

    static Handle<Client::MatchFlow::PartyNextStageNotificationRootUIComponent> VoteWindow() {
        return Scenes::FindComponent<Client::MatchFlow::PartyNextStageNotificationRootUIComponent>();
    }

    // Once the depths are won, each player's own chest stands by them; the other's stands too.
    static Ref<Battle::SelfFinalContainer> OwnChest() {
        WaitUntilTheStageIsWon();
        StepUntilTheOther([] { return Find<Battle::SelfFinalContainer>() && TheOthersChest(); });
        return Find<Battle::SelfFinalContainer>();
    }

    // The chest of the other member, as this client's world holds it.
    static std::optional<Ecs::Entity> TheOthersChest() {
        const Relay::NetworkObjectId self = Store()->Get<Model::PlayerInGameState>()->Id;
        for (const Ecs::Entity chest :
             Battle::Query<Battle::With<Battle::FinalContainerState, Battle::BattleObjectId>>(World()).Entities()) {
            if (World().Get<Battle::BattleObjectId>(chest).Value != self &&
                World().Has<Battle::FinalContainerRootReference>(chest)) {
                return chest;
            }
        }
        return std::nullopt;
    }

    // The box on the screen of what a player sees of a plate; empty while it waits unseen, faded out.
    static Rect SeenBoxOf(const Client::Npc::NpcPlateClearance& plate) {
        const bool seen = std::ranges::any_of(
            plate.Parts(), [](const Handle<SceneObject>& part) { return part && Testing::Player::IsSeen(*part); });
        return seen ? Canvas::ShownBoxOnScreen(plate.Parts()) : Rect{};
    }

    // Whether the plate over a chest shows on the screen.
    static bool IsThePlateShown(Ecs::Entity chest) {
        const Handle<SceneObject> root = World().Get<Battle::FinalContainerRootReference>(chest).Root;
        const Handle<Client::Npc::NpcPlateClearance> plate =
            root ? root->GetComponentInChildren<Client::Npc::NpcPlateClearance>(true) : nullptr;
        return plate && !SeenBoxOf(*plate).IsEmpty();
    }

    // The plates lie clear of the bars and names at both shapes of the screen, and a picture is taken of each.
    static void ExpectThePlatesClear(std::string_view when, std::string_view picture) {
        for (const auto& [width, suffix] : {std::pair{2400, "_wide"}, std::pair{1920, ""}}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(30);
            EXPECT_EQ(PlatesCrossed(), std::vector<std::string>{}) << when << ", at " << width << "x1080";
            Testing::Picture::Take(fmt::format("{0}{1}", picture, suffix));
        }
    }

    // The box on the screen round the figure of a player's unit, as its renderers bound it, seen through the canvas;
    // empty while it shows none.
    static Rect FigureOnScreen(Ecs::Entity unit, const Canvas::UICanvas& through) {
        const auto* visual = World().Find<Battle::UnitVisualReference>(unit);
        const auto* group = visual ? World().Find<Battle::UnitVisualGroupReference>(visual->Value) : nullptr;
        if (!group || !group->Value) {
            return {};
        }
        std::optional<Bounds> bounds;
        for (const Handle<Render::Renderer>& renderer :
             group->Value->Owner().GetComponentsInChildren<Render::Renderer>()) {
            if (!renderer->IsEnabled()) {
                continue;
            }
            if (bounds) {
                bounds->Include(renderer->WorldBounds());
            } else {
                bounds = renderer->WorldBounds();
            }
        }
        if (!bounds) {
            return {};
        }
        Vector2 low{std::numeric_limits<float>::max()};
        Vector2 high{std::numeric_limits<float>::lowest()};
        for (int corner = 0; corner < 8; ++corner) {
            const Vector3 point = bounds->Center + bounds->Extents * Vector3{corner & 1 ? 1 : -1, corner & 2 ? 1 : -1,
                                                                             corner & 4 ? 1 : -1};
            const Vector2 onScreen = through.WorldToScreen(point);
            low = glm::min(low, onScreen);
            high = glm::max(high, onScreen);
        }
        return Rect::FromCorners(low, high);
    }

    // Where the chests' plates, the player's own bar and name, and the units' bars and names cover one another on the
    // screen, and where a plate that lies over a player's figure is drawn under it: both members' chests stand at one
    // spot, each plate names its owner, and the owners stand by them.
    static std::vector<std::string> PlatesCrossed() {
        std::vector<std::pair<std::string, Rect>> shown;
        std::vector<Handle<Canvas::UICanvas>> canvases;
        const Relay::NetworkObjectId self = Store()->Get<Model::PlayerInGameState>()->Id;
        for (const Ecs::Entity chest :
             Battle::Query<Battle::With<Battle::FinalContainerState, Battle::FinalContainerRootReference>>(World())
                 .Entities()) {
            const Handle<SceneObject> root = World().Get<Battle::FinalContainerRootReference>(chest).Root;
            const Handle<Client::Npc::NpcPlateClearance> plate =
                root ? root->GetComponentInChildren<Client::Npc::NpcPlateClearance>(true) : nullptr;
            if (!plate) {
                continue;
            }
            if (const Rect box = SeenBoxOf(*plate); !box.IsEmpty()) {
                const bool own = World().Has<Battle::BattleObjectId>(chest) &&
                                 World().Get<Battle::BattleObjectId>(chest).Value == self;
                shown.emplace_back(own ? "the own chest's plate" : "the other's chest's plate", box);
                canvases.push_back(plate->Owner().GetComponentInChildren<Canvas::UICanvas>(true));
            }
        }
        const std::size_t plates = shown.size();
        if (const Rect own = Battle::ShownOwnUnitWidgetBox(); !own.IsEmpty()) {
            shown.emplace_back("the player's own bar and name", own);
        }
        for (const Rect& widget : Battle::ShownUnitWidgetBoxes(World())) {
            shown.emplace_back("a unit's bar and name", widget);
        }
        const auto describe = [](const std::pair<std::string, Rect>& one) {
            const Rect& box = one.second;
            return fmt::format("{0} ({1} {2} {3}x{4})", one.first, box.X, box.Y, box.Width, box.Height);
        };
        // The bars and names of the units make way for one another by their own rule: a plate is held against each.
        std::vector<std::string> crossed;
        for (std::size_t one = 0; one < plates; ++one) {
            for (std::size_t other = one + 1; other < shown.size(); ++other) {
                if (shown[one].second.Overlaps(shown[other].second)) {
                    crossed.push_back(fmt::format("{0} over {1}", describe(shown[one]), describe(shown[other])));
                }
            }
        }
        // A plate may lie over the figures of the players who stand by it, its owner's among them, but it is drawn
        // over them, so that it stays readable.
        for (std::size_t one = 0; one < plates; ++one) {
            if (!canvases[one] || canvases[one]->DrawsOverScenery()) {
                continue;
            }
            for (const Ecs::Entity unit :
                 Battle::Query<Battle::With<Battle::Player, Battle::UnitTag>, Battle::Without<Core::AllyId>>(World())
                     .Entities()) {
                const Rect figure = FigureOnScreen(unit, *canvases[one]);
                if (!figure.IsEmpty() && shown[one].second.Overlaps(figure)) {
                    const bool own = World().Has<Battle::Self>(unit);
                    crossed.push_back(
                        fmt::format("{0} under {1}", describe(shown[one]),
                                    describe({own ? "the player's figure" : "the other's figure", figure})));
                }
            }
        }
        return crossed;
    }

    // Up to one's own chest and its screen, which shows the keys held and, while they are not full, the time to the
    // next.
    static void OpenTheScreenOf(const Battle::SelfFinalContainer& chest, int keys) {
        const Vector3 at = World().Get<Ecs::LocalTransform>(chest.Entity).Position;
        const Vector3 offset = PlayerPosition() - at;
        const Vector3 front = glm::length(offset) > 0.3f ? glm::normalize(offset) : Vector3{0, 0, -1};
        WalkTo(at + front * 1.2f, 6);
        const auto isTheChestTargeted = [&] {
            return Target() && Target()->TargetGroup && &*Target()->TargetGroup == &chest.ChestGroup();
        };
        StepUntil(isTheChestTargeted, 300);
        ASSERT_TRUE(isTheChestTargeted()) << "the chest is not offered";
        for (const auto& [width, suffix] : {std::pair{2400, "_wide"}, std::pair{1920, ""}}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(30);
            EXPECT_EQ(PlatesCrossed(), std::vector<std::string>{}) << "standing by the chests, at " << width << "x1080";
            Testing::Picture::Take(fmt::format("together_chest_plates_{0}{1}", keys, suffix));
        }
        TapTheInteractButton();
        StepUntilTheOther([] { return ActiveScreen() == Rules::ScreenType::FinalContainerOpen; }, "the chest's screen");
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::FinalContainerOpen) << "the chest opens no screen";
        StepFrames(5);
        const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
        ASSERT_TRUE(screen);
        const SceneObject& held = *screen->Owner().FindChild("Screen/Top/Keys/Content/Keys");
        EXPECT_EQ(held.GetComponent<Canvas::Text>()->GetText(), fmt::format("{0}/5", keys));
        EXPECT_TRUE(screen->Owner().FindChild("Screen/Top/Keys/Content/NextKey")->IsActiveInHierarchy())
            << "with keys to come, the screen shows no time to the next";
    }

    static void TapOpenForKeys() {
        const auto screen = Scenes::FindComponent<Client::FinalChest::FinalContainerOpenRootUIComponent>();
        ASSERT_TRUE(screen);
        Tap(*screen->Owner().FindChild("Screen/Options/KeysOption/Panel/Open"));
    }

    // Where the opener of the kill test keeps what it stores, so that its next start, in a process of its own, finds it
    // as a player's phone does after a restart.
    static void KeepTheOpenersDevice() {
        const Path device = ClientProcessChild::Folder() / "opener_device";
        std::filesystem::create_directories(device);
        setenv(DataFolders::WritableVariable, device.c_str(), 1);
    }

    static Handle<Client::Dialogs::YesNoNotificationRootUIComponent> ShownDialog() {
        const auto dialog = Scenes::FindComponent<Client::Dialogs::YesNoNotificationRootUIComponent>();
        return dialog && dialog->Owner().FindChild("View")->IsActiveInHierarchy() ? dialog : nullptr;
    }

    // Told that the chest is open, the player closes the message; nothing has changed.
    static void SeeItToldOpen(int keys, const std::string& held) {
        const auto dialog = ShownDialog();
        ASSERT_TRUE(dialog) << "the second try is not told";
        EXPECT_TRUE(FindText("This chest has already been opened."));
        Tap(*dialog->Owner().FindChild("View/Panel/Buttons/Apply"));
        WaitUntilStored();
        EXPECT_EQ(TotalKeys(), keys) << "the second try took a key";
        EXPECT_EQ(Testing::ToString(Testing::HoldingsOf(*Store())), held) << "the second try changed holdings";
    }

    // Opens the own chest for a key from its screen, takes all that the box holds, and waits until the take is stored;
    // then asks for a second open, as the screen's keys button sends it, which is told and changes nothing. When the
    // backend answers the first as one already opened, that is told, and nothing changes.
    static void OpenTakeAllAndTryAgain(const Battle::SelfFinalContainer& chest) {
        const int keys = TotalKeys();
        ASSERT_NO_FATAL_FAILURE(OpenTheScreenOf(chest, keys));
        ClientProcessChild::Reached("opening");
        const std::string before = Testing::ToString(Testing::HoldingsOf(*Store()));
        TapOpenForKeys();
        StepUntilTheOther([] { return ActiveScreen() == Rules::ScreenType::BoxContainer || ShownDialog(); },
                          "the backend's answer to the open: the box, or the message that it is open");
        if (ShownDialog()) {
            Look("together_chest_told_open");
            ASSERT_NO_FATAL_FAILURE(SeeItToldOpen(keys, before));
            EXPECT_TRUE(ChestItems(chest.Value).empty()) << "the refused chest holds rewards";
            ClientProcessChild::Reached("told it is open");
            return;
        }
        ClientProcessChild::Reached("opened");
        const auto box =
            CurrentBattle()->Owner().GetComponentInChildren<Client::ContainerScreens::BoxContainerRootUIComponent>();
        // Take all goes once the box is empty.
        const auto takeAll = [&] {
            return box ? box->Owner().FindChild("View/Panel/Bar/TakeAll") : Handle<SceneObject>();
        };
        // The box's bar comes once the rewards have been shown.
        StepUntilTheOther([&] { return takeAll() && takeAll()->IsActiveInHierarchy(); }, "the box's take all");
        ASSERT_TRUE(takeAll() && takeAll()->IsActiveInHierarchy()) << "the box offers no take all";
        for (int tap = 0; tap < 3 && takeAll() && takeAll()->IsActiveInHierarchy(); ++tap) {
            Tap(*takeAll());
            StepFrames(5);
        }
        ClientProcessChild::Reached("taken");
        WaitUntilStored();
        const std::string held = Testing::ToString(Testing::HoldingsOf(*Store()));
        ClientProcessChild::Reached("holds " + held);
        ClientProcessChild::Reached("stored");

        Scenes::FindComponent<Client::FinalChest::FinalContainerOpenController>()->Send(
            Model::OpenFinalContainerForEnergyRequest::WithValue(false));
        StepUntilTheOther([] { return static_cast<bool>(ShownDialog()); }, "the message that the chest is open");
        ASSERT_NO_FATAL_FAILURE(SeeItToldOpen(keys - 1, held));
        EXPECT_TRUE(ChestItems(chest.Value).empty()) << "the second try filled the chest again";
        ClientProcessChild::Reached("refused again");
    }
};

// The opener: leads the party into the crypt and on, opens its chest for one key and sees the rewards in order, is
// told on a second try that it is open, and leaves for the map with the rewards still in the chest.
TEST_F(PartyChest, DISABLED_Opener) {
    ASSERT_NO_FATAL_FAILURE(LeadThePartyToTheWayDown());
    TapTheInteractButton();
    ClientProcessChild::Reached("asked to go down");
    ASSERT_NO_FATAL_FAILURE(ComeIntoTheDepths());
    // The arrival in the depths on both shapes of the screen: the HUD, the names and bars, the plates and the minimap.
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(30);
        EXPECT_EQ(PlatesCrossed(), std::vector<std::string>{}) << "on the arrival in the depths, at " << width;
        Testing::Picture::Take(fmt::format("together_depths_arrival_{0}", width));
    }
    ExpectTheLabelsClearAtBothSizes();

    const Ref<Battle::SelfFinalContainer> chest = OwnChest();
    ASSERT_TRUE(chest);
    ASSERT_EQ(TotalKeys(), OpenersKeys);
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenOf(*chest, OpenersKeys));
    Look("together_chest_screen");
    const int owned = OwnedItems();
    TapOpenForKeys();
    StepUntilTheOther([] { return ActiveScreen() == Rules::ScreenType::BoxContainer; },
                      "the backend's answer to the open: the box");
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::BoxContainer) << "the opened chest shows no box";
    EXPECT_EQ(TotalKeys(), OpenersKeys - 1) << "the chest did not take its key";
    StepSeconds(3);
    // The box's bag side lies under the party's column, which goes while the box is open.
    EXPECT_FALSE(ShownOnTheStaticCanvas("PartyMembers/PartyPanel")) << "the party's panel lies on the box";
    std::vector<State::Item> rewards = ChestItems(chest->Value);
    ASSERT_FALSE(rewards.empty()) << "the chest holds nothing";
    std::vector<State::Item> sorted = rewards;
    Find<Rules::IItemComparer>()->SortItems(sorted, false);
    EXPECT_EQ(rewards, sorted) << "the rewards are not in the chest's order";
    Look("together_chest_rewards");
    ClientProcessChild::Reached(fmt::format("rewards {0}", rewards.size()));

    // A second open, as the screen's keys button sends it: told, and nothing taken or changed.
    Scenes::FindComponent<Client::FinalChest::FinalContainerOpenController>()->Send(
        Model::OpenFinalContainerForEnergyRequest::WithValue(false));
    StepFrames(5);
    const auto dialog = Scenes::FindComponent<Client::Dialogs::YesNoNotificationRootUIComponent>();
    ASSERT_TRUE(dialog && dialog->Owner().FindChild("View")->IsActiveInHierarchy()) << "the second try is not told";
    EXPECT_TRUE(FindText("This chest has already been opened."));
    Look("together_chest_already_opened");
    Tap(*dialog->Owner().FindChild("View/Panel/Buttons/Apply"));
    StepFrames(5);
    EXPECT_EQ(TotalKeys(), OpenersKeys - 1) << "the second try took a key";
    EXPECT_EQ(ChestItems(chest->Value), rewards) << "the second try changed the chest";

    // The box is closed with its rewards in it, and once the other has seen the chest spent the player goes.
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(5);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the chest's box stays open";
    EXPECT_EQ(OwnedItems(), owned) << "the rewards came out of the chest by themselves";
    ExpectThePlatesClear("after the open", "together_chest_plates_after_open");
    WaitForTheGo("seen spent");
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    // What stayed in the chest stayed in the crypt: the player has what it had before.
    EXPECT_EQ(OwnedItems(), owned) << "the rewards left in the chest followed the player";
    EXPECT_EQ(TotalKeys(), OpenersKeys - 1);
    ClientProcessChild::Reached("left");
}

// The onlooker: follows into the crypt and on by the vote's window, sees the opener's chest spent and out of reach,
// is refused its own chest for want of keys with nothing changed, and sees the opener go.
TEST_F(PartyChest, DISABLED_Onlooker) {
    ASSERT_NO_FATAL_FAILURE(FollowTheOpenerToItsVote());
    // The opener asks to go down: the vote's window names the opener, and Accept takes both.
    Look("together_chest_vote");
    Tap(*VoteWindow()->Owner().FindChild("View/Panel/Buttons/Accept"));
    ClientProcessChild::Reached("accepted the way down");
    ASSERT_NO_FATAL_FAILURE(ComeIntoTheDepths());

    const Ref<Battle::SelfFinalContainer> chest = OwnChest();
    ASSERT_TRUE(chest);
    const Ecs::Entity others = TheOthersChest().value();
    // The opener's chest is never this player's to use: it is not made an object that one can interact with.
    const Handle<SceneObject> othersObject = World().Get<Battle::FinalContainerRootReference>(others).Root;
    ASSERT_TRUE(othersObject);
    const Handle<Client::LocationState::LocationContainerGroup> othersGroup =
        othersObject->GetComponentInChildren<Client::LocationState::LocationContainerGroup>(true);
    ASSERT_TRUE(othersGroup);
    EXPECT_FALSE(othersGroup->Cast<Battle::InteractableObjectEntity>()) << "the other's chest can be used here";
    StepUntilTheOther([&] {
        return World().Get<Battle::FinalContainerState>(others).State == Battle::FinalContainerState::Consumed;
    });
    EXPECT_EQ(World().Get<Battle::FinalContainerState>(chest->Entity).State, Battle::FinalContainerState::Closed)
        << "the other's open spent this player's chest";
    // The spent chest's plate goes; this player's own, unopened, stays.
    for (int frame = 0; frame < 60 && IsThePlateShown(others); ++frame) {
        StepFrame();
    }
    EXPECT_FALSE(IsThePlateShown(others)) << "the plate over the other's spent chest stays";
    EXPECT_TRUE(IsThePlateShown(chest->Entity)) << "the other's open took this player's plate away";
    ExpectThePlatesClear("after the other's open", "together_chest_spent_for_the_other");
    ClientProcessChild::Reached("saw the chest spent");

    // Without keys the chest refuses, says why, and nothing changes.
    ASSERT_EQ(TotalKeys(), OnlookersKeys);
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenOf(*chest, OnlookersKeys));
    {
        const Testing::ExpectedLog logged(LogLevel::Error, "NotEnoughResources");
        TapOpenForKeys();
        StepFrames(10);
    }
    EXPECT_TRUE(std::ranges::count(Popups(), "Not enough keys") > 0) << "the refusal is not told";
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::FinalContainerOpen);
    EXPECT_EQ(TotalKeys(), OnlookersKeys);
    EXPECT_TRUE(ChestItems(chest->Value).empty()) << "the refused chest holds rewards";
    Look("together_chest_refused");
    ClientProcessChild::Reached("refused");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(5);

    StepUntilTheOther([] { return OtherPlayers().empty(); });
    StepFrames(10);
    Look("together_chest_the_other_gone");
    ClientProcessChild::Reached("saw the other go");
}

// Killed while it opens: the opener of the test below leads the party down as the opener above does, opens its chest
// for one key, takes what the box holds, is refused a second open, and goes on until the test kills it at a random
// moment of that.
TEST_F(PartyChest, DISABLED_KilledOpener) {
    KeepTheOpenersDevice();
    ASSERT_NO_FATAL_FAILURE(LeadThePartyToTheWayDown());
    TapTheInteractButton();
    ASSERT_NO_FATAL_FAILURE(ComeIntoTheDepths());
    const Ref<Battle::SelfFinalContainer> chest = OwnChest();
    ASSERT_TRUE(chest);
    ASSERT_EQ(TotalKeys(), OpenersKeys);
    ASSERT_NO_FATAL_FAILURE(OpenTakeAllAndTryAgain(*chest));
    for (;;) {
        StepFrame();
    }
}

// The killed opener started again on what it stored, as a player restarts the game: the start puts it back into its
// party and its battle, in the depths beside the other, with what the backend holds and the keys that the openings
// left. A chest that the opening spent stands spent and offers nothing; one that stands closed is tried now, once,
// and opens, or is told open when the killed start's opening was answered before the room heard of it.
TEST_F(PartyChest, DISABLED_ReturningOpener) {
    KeepTheOpenersDevice();
    Start(Settings());
    StepWithBackendUntil([] { return Find<Client::FirstSceneActivator::Completed>() != nullptr; });
    ClientProcessChild::Reached("started");
    StepUntilTheOther([] { return InBattle(); });
    ClientProcessChild::Reached("first scene " + Scenes::Active().Name());
    // The kept seat names the battle's first stage; the room's match names the stage that it has come to.
    const auto limit = std::chrono::steady_clock::now() + std::chrono::minutes(1);
    while (!(InBattle() && Scenes::Active().Name() == "ember_crypt_depths") &&
           std::chrono::steady_clock::now() < limit) {
        StepFrame();
    }
    ClientProcessChild::Reached("scene " + Scenes::Active().Name());
    ASSERT_EQ(Scenes::Active().Name(), "ember_crypt_depths") << "the start did not come back into the battle";
    WaitForTheLocation();
    StepUntilTheOther([] { return OtherPlayers().size() == 1; });
    EXPECT_TRUE(Model::HasMembers(*Store()->Get<Model::CustomPartyState>())) << "the start did not rejoin the party";
    Look("together_chest_returned");
    ClientProcessChild::Reached("back in the depths");
    WaitUntilStored();
    ClientProcessChild::Reached("keys " + std::to_string(TotalKeys()));
    ClientProcessChild::Reached("found " + Testing::ToString(Testing::HoldingsOf(*Store())));

    StepUntilTheOther([] { return Find<Battle::SelfFinalContainer>() != nullptr; });
    const Ref<Battle::SelfFinalContainer> chest = Find<Battle::SelfFinalContainer>();
    const bool spent =
        World().Get<Battle::FinalContainerState>(chest->Entity).State == Battle::FinalContainerState::Consumed;
    ClientProcessChild::Reached(spent ? "chest spent" : "chest closed");
    if (spent) {
        // The player stands by it and is offered nothing of it: no screen, no second open.
        const Vector3 at = World().Get<Ecs::LocalTransform>(chest->Entity).Position;
        WalkTo(at + glm::normalize(PlayerPosition() - at) * 1.2f, 6);
        StepSeconds(1);
        EXPECT_FALSE(Target() && Target()->TargetGroup && &*Target()->TargetGroup == &chest->ChestGroup())
            << "the spent chest is offered again";
        Look("together_chest_returned_spent");
    } else {
        ASSERT_NO_FATAL_FAILURE(OpenTakeAllAndTryAgain(*chest));
    }
    WaitUntilStored();
    ExpectThePlatesClear("after the return", "together_chest_returned_after");
    ClientProcessChild::Reached("holds " + Testing::ToString(Testing::HoldingsOf(*Store())));
    ClientProcessChild::Reached("returned");
}

// The other member of that test: follows into the crypt and down by the vote's window, is refused its own chest for
// want of keys while the opener opens its own, and stays until it is let go.
TEST_F(PartyChest, DISABLED_Follower) {
    ASSERT_NO_FATAL_FAILURE(FollowTheOpenerToItsVote());
    Tap(*VoteWindow()->Owner().FindChild("View/Panel/Buttons/Accept"));
    ASSERT_NO_FATAL_FAILURE(ComeIntoTheDepths());
    const Ref<Battle::SelfFinalContainer> chest = OwnChest();
    ASSERT_TRUE(chest);
    ASSERT_NO_FATAL_FAILURE(OpenTheScreenOf(*chest, OnlookersKeys));
    {
        const Testing::ExpectedLog logged(LogLevel::Error, "NotEnoughResources");
        TapOpenForKeys();
        StepFrames(10);
    }
    EXPECT_TRUE(std::ranges::count(Popups(), "Not enough keys") > 0) << "the refusal is not told";
    EXPECT_EQ(TotalKeys(), OnlookersKeys);
    EXPECT_TRUE(ChestItems(chest->Value).empty()) << "the refused chest holds rewards";
    Testing::Player::HitKey(Input::Key::Escape);
    ClientProcessChild::Reached("refused");
    // The opener goes when it is killed, and comes back when it is started again.
    bool gone = false;
    for (;;) {
        StepFrame();
        if (!gone && OtherPlayers().empty()) {
            gone = true;
            ClientProcessChild::Reached("saw the other go");
        }
        if (gone && OtherPlayers().size() == 1) {
            gone = false;
            ClientProcessChild::Reached("saw the other back");
        }
    }
}

// Killed on its way down: the leader of the test below leads the party to the way down of the crypt's first stage,
// says what it holds, asks to go down, and goes on with the room into the depths until the test kills it at a random
// moment of the vote or the descent.
TEST_F(PartyChest, DISABLED_DescendingLeader) {
    KeepTheOpenersDevice();
    ASSERT_NO_FATAL_FAILURE(LeadThePartyToTheWayDown());
    WaitUntilStored();
    ClientProcessChild::Reached("keys " + std::to_string(TotalKeys()));
    ClientProcessChild::Reached("holds " + Testing::ToString(Testing::HoldingsOf(*Store())));
    TapTheInteractButton();
    ClientProcessChild::Reached("asked to go down");
    const auto agreed = [] {
        const Ref<Client::MatchFlow::NextStageSwitchState> vote =
            Store()->Get<Client::MatchFlow::NextStageSwitchState>();
        return vote && vote->StageSwitchState.Step == Battle::StageSwitchStep::ShowingResult;
    };
    StepUntilTheOther([&] { return agreed() || Scenes::Active().Name() != "ember_crypt"; },
                      "the room's word to go down");
    ClientProcessChild::Reached("going down");
    StepUntilTheOther([] { return !InBattle() || Scenes::Active().Name() != "ember_crypt"; }, "the crypt left");
    ClientProcessChild::Reached("loading the depths");
    StepUntilTheOther([] { return InBattle() && Scenes::Active().Name() == "ember_crypt_depths"; }, "the depths");
    ClientProcessChild::Reached("in the depths");
    for (;;) {
        StepFrame();
    }
}

// The other member of that test: follows into the crypt, accepts the leader's vote to go down, comes into the depths,
// and waits there for the leader to come back; once it has, its own chest stands, and it stays until it is let go.
TEST_F(PartyChest, DISABLED_DescendingFollower) {
    ASSERT_NO_FATAL_FAILURE(FollowTheOpenerToItsVote());
    ClientProcessChild::Reached("saw the vote");
    // The player takes a moment to choose, as long as the test tells.
    WaitForTheGo("accept");
    Tap(*VoteWindow()->Owner().FindChild("View/Panel/Buttons/Accept"));
    ClientProcessChild::Reached("accepted the way down");
    StepUntilTheOther([] { return InBattle() && Scenes::Active().Name() == "ember_crypt_depths"; }, "the depths");
    WaitForTheLocation();
    ClientProcessChild::Reached("in the depths");
    StepUntilTheOther([] { return OtherPlayers().size() == 1; }, "the leader back beside it in the depths");
    ClientProcessChild::Reached("both in the depths");
    ASSERT_TRUE(OwnChest()) << "no chest stands for this player";
    ClientProcessChild::Reached("chest stands");
    // The leader, back, opens its own chest, and this player sees it spent.
    StepUntilTheOther(
        [] {
            const std::optional<Ecs::Entity> others = TheOthersChest();
            return others &&
                   World().Get<Battle::FinalContainerState>(*others).State == Battle::FinalContainerState::Consumed;
        },
        "the leader's chest spent");
    ClientProcessChild::Reached("saw the other's chest spent");
    for (;;) {
        StepFrame();
    }
}

struct PartyChestRoad : TogetherBackend {
    PartyChestRoad() { party.ComputesTheMatches = true; }

    // The keys a player holds as of now.
    void GiveKeys(Core::UserId user, int keys) {
        auto& meta = backend.Get<Testing::BackendMetaStore>();
        const Ref<State::EnergyState> energy = meta.Get<State::EnergyState>(user);
        meta.Change(user,
                    {State::EnergyKeysChangedEvent{.Delta = keys - (energy ? energy->Keys : 0)},
                     State::EnergyLastRestoreTimeChangedEvent{.Value = DateTime::UtcNow()}},
                    Testing::BackendMetaStore::Notice::Withheld);
    }

    int KeysOf(Core::UserId user) {
        const Ref<State::EnergyState> energy = backend.Get<Testing::BackendMetaStore>().Get<State::EnergyState>(user);
        return energy ? energy->Keys : -1;
    }

    // Between the rounds of serving the two: the room's world; once the opener is in the crypt, its foes felled on each
    // stage that both stand in; and once both have stopped in the keep, both readied as friends with the raid's fee
    // and their keys, and let come back.
    void ServeTheParty(const Path& folder, const ClientProcess& opener, const ClientProcess& other) {
        StepTheRoom();
        if (!felling && opener.HasReached("crypt") && party.GroupOf(UserOf(opener).value())) {
            if (Testing::RaidRoomMember* member = party.MemberOf(*party.GroupOf(UserOf(opener).value()))) {
                member->FellTheFoesOnceThereAre(2);
                felling = true;
            }
        }
        if (seeded || !opener.HasReached("stopped") || !other.HasReached("stopped")) {
            return;
        }
        const Core::UserId one = UserOf(opener).value();
        const Core::UserId two = UserOf(other).value();
        for (const auto& [user, friendOf, keys] :
             {std::tuple{one, two, OpenersKeys}, std::tuple{two, one, OnlookersKeys}}) {
            Seed(user, {friendOf});
            // The raid's fee.
            backend.Get<Testing::BackendMetaStore>().Change(
                user, {State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gold"), .Delta = 500}},
                Testing::BackendMetaStore::Notice::Withheld);
            GiveKeys(user, keys);
        }
        for (const ClientProcess* client : {&opener, &other}) {
            File::Write(SeededMarker(folder, client->Name()), "");
        }
        seeded = true;
    }

    bool felling = false;
    bool seeded = false;
};

TEST_F(PartyChestRoad, OneOpensItsChestInTheDepthsTheOtherSeesItSpentIsRefusedItsOwnAndSeesTheFirstGo) {
    const Path folder = device / "clients";
    ClientProcess opener(std::string(Opener), "PartyChest.DISABLED_Opener", backend, folder);
    ClientProcess onlooker(std::string(Onlooker), "PartyChest.DISABLED_Onlooker", backend, folder);
    const std::array clients = {&opener, &onlooker};
    const bool ended = Testing::ServeUntilEnded(clients, std::chrono::minutes(9), [&] {
        ServeTheParty(folder, opener, onlooker);
        if (onlooker.HasReached("saw the chest spent") && !File::Exists(GoMarker(folder, "seen spent"))) {
            File::Write(GoMarker(folder, "seen spent"), "");
        }
    });
    EXPECT_TRUE(ended) << "the clients did not end in time";
    // What one client did is often the cause of what the other saw, so both logs are shown.
    const bool passed = std::ranges::all_of(clients, [](ClientProcess* client) { return client->Passed(); });
    for (ClientProcess* client : clients) {
        EXPECT_TRUE(passed) << client->Name() << "'s log:\n" << client->Log();
        EXPECT_TRUE(client->HasReached("both in the depths")) << client->Name();
    }
    EXPECT_TRUE(opener.HasReached("left"));
    EXPECT_TRUE(onlooker.HasReached("refused"));
    EXPECT_TRUE(onlooker.HasReached("saw the other go"));

    const Core::UserId one = UserOf(opener).value();
    const Core::UserId two = UserOf(onlooker).value();
    const Testing::BackendParty::Group* group = party.GroupOf(one);
    ASSERT_TRUE(group) << "no party formed";
    const Testing::RaidRoomMember* member = party.MemberOf(*group);
    ASSERT_TRUE(member) << "nobody computed the raid's room";
    EXPECT_EQ(member->Stage(), Depths) << "the room did not go on into the depths";
    // One opening, the opener's; the refused one never reached the backend, and neither player's keys are other than
    // the rules leave them.
    const std::vector<Rules::OpenResult>& opens = backend.Get<Testing::BackendFinalContainer>().Opens;
    ASSERT_EQ(opens.size(), 1u);
    EXPECT_EQ(Testing::Said(opener, "rewards"), std::to_string(opens.front().Rewards.size()));
    EXPECT_EQ(KeysOf(one), OpenersKeys - 1);
    EXPECT_EQ(KeysOf(two), OnlookersKeys);
}

// What the backend's openings since the first took and gave.
struct Answered {
    std::size_t Opens = 0;
    int Charged = 0;
    Testing::Holdings Given;
};

Answered AnsweredOf(const std::vector<Rules::OpenResult>& opens, std::size_t from = 0) {
    Answered answered;
    for (std::size_t open = from; open < opens.size(); ++open) {
        ++answered.Opens;
        if (opens[open].Error != Rules::FinalContainerOpenError::None) {
            continue;
        }
        answered.Charged += opens[open].EnergyKeysCost;
        for (const State::Item& item : opens[open].Rewards) {
            answered.Given[item.Id] += item.Count;
        }
    }
    return answered;
}

// A party's opening is a transaction too. The opener, killed at a random moment between its tap on "Open for keys"
// and some seconds after it has taken the rewards and been refused a second open, leaves the backend holding its keys
// less only what the answered openings took, and its items with at most what they gave, each once; the other, refused
// its own chest for want of keys meanwhile, is left as it was. Started again on what it stored, the opener comes back
// into its party's battle in the depths and finds just that: every item once, the keys as the openings charged them,
// and its chest spent if an opening was answered, or closed and tried now, once: opened, or told open when the
// kill fell between the answer and the word to the room, for one chest takes one key. Rewards not yet taken from a
// party's chest are the client's alone, and a client cut off before taking them loses them: nothing worse, and nothing
// twice.
TEST_F(PartyChestRoad, AnOpenerKilledAtARandomMomentOfItsOpenComesBackWithEveryItemOnceAndNoKeyLost) {
    const Path folder = device / "clients";
    ClientProcess opener(std::string(Opener), "PartyChest.DISABLED_KilledOpener", backend, folder);
    ClientProcess follower(std::string(Onlooker), "PartyChest.DISABLED_Follower", backend, folder);
    std::mt19937 random(static_cast<std::mt19937::result_type>(Testing::SeedOfThisRun("the kill's moment")));
    // Most kills fall between the tap and some time after the second open; one in four within the first tenth of a
    // second, before the opening is answered, so that the next start finds its chest closed.
    const bool early = std::uniform_int_distribution<int>(0, 3)(random) == 0;
    const double moment = std::uniform_real_distribution<double>(0, early ? 0.1 : 2.5)(random);
    std::cout << "killed " << moment << " s after the tap\n";
    Testing::Holdings before;
    std::optional<std::chrono::steady_clock::time_point> opening;
    std::string killedAt;
    const std::array first = {&opener};
    const bool killed = Testing::ServeUntilEnded(first, std::chrono::minutes(9), [&] {
        ServeTheParty(folder, opener, follower);
        const auto now = std::chrono::steady_clock::now();
        if (!opening && opener.HasReached("opening")) {
            opening = now;
            before = Testing::HoldingsOf(backend.Get<Testing::BackendMetaStore>(), UserOf(opener).value());
        }
        if (opening && killedAt.empty() && now - *opening >= std::chrono::duration<double>(moment)) {
            killedAt = opener.HasReached("refused again") ? "after the second open was refused"
                       : opener.HasReached("stored")      ? "after the take was stored"
                       : opener.HasReached("taken")       ? "after taking"
                       : opener.HasReached("opened")      ? "in the box"
                                                          : "before the box";
            opener.Kill();
        }
        // The other waits in the depths for the opener's return; without it, there is nothing to come back to.
        if (follower.HasEnded()) {
            opener.Kill();
        }
    });
    ASSERT_TRUE(killed && !killedAt.empty()) << "the opener was not killed at its chest:\n"
                                             << opener.Log() << "\n"
                                             << follower.Log();
    std::cout << "killed " << killedAt << "\n";
    // What the opener checked of itself before the kill held, and its first open was not refused.
    EXPECT_EQ(opener.Log().find(": Failure"), std::string::npos) << opener.Log();
    EXPECT_FALSE(opener.HasReached("told it is open"));
    const Core::UserId one = UserOf(opener).value();
    const Core::UserId two = UserOf(follower).value();
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    const std::vector<Rules::OpenResult>& opens = backend.Get<Testing::BackendFinalContainer>().Opens;

    ClientProcess returned(std::string(Returned), "PartyChest.DISABLED_ReturningOpener", backend, folder);
    const std::array second = {&returned, &follower};
    std::optional<Testing::Holdings> backAt;
    Answered beforeTheReturn;
    const bool ended = Testing::ServeUntilEnded(second, std::chrono::minutes(5), [&] {
        StepTheRoom();
        if (!backAt && returned.HasReached("back in the depths")) {
            backAt = Testing::HoldingsOf(meta, one);
            beforeTheReturn = AnsweredOf(opens);
        }
        if (returned.HasEnded()) {
            follower.Kill();
        }
    });
    EXPECT_TRUE(ended) << "the clients did not end in time";
    EXPECT_TRUE(returned.Passed()) << returned.Log() << "\n" << follower.Log();
    EXPECT_EQ(Testing::Said(returned, "scene"), "ember_crypt_depths") << "the start did not come back to the party";
    EXPECT_TRUE(follower.HasReached("refused")) << follower.Log();
    EXPECT_EQ(follower.Log().find(": Failure"), std::string::npos) << follower.Log();

    // Every opening before the return was the opener's one tap: the other's refused one never reached the backend.
    EXPECT_LE(beforeTheReturn.Opens, 1u) << "one tap opened more than once";
    ASSERT_TRUE(backAt) << "the opener never came back";
    EXPECT_EQ(Testing::Said(returned, "found"), Testing::ToString(*backAt))
        << "the next start does not show what the backend holds";
    EXPECT_EQ(Testing::Said(returned, "keys"), std::to_string(OpenersKeys - beforeTheReturn.Charged))
        << "the next start does not show the keys less those of the openings answered";
    // A take that the killed client saw stored is all in the backend, and in the next start.
    if (opener.HasReached("stored")) {
        EXPECT_EQ(Testing::Said(returned, "found"), Testing::Said(opener, "holds"))
            << "the next start does not hold what the killed one saw stored";
    }
    // The chest stands spent only where an opening was answered. One that stands closed is tried on the return, once:
    // opened, when no opening was answered; told open, with nothing charged, when the kill fell between the answer
    // and the word to the room. One chest takes one key, whatever the kill.
    const bool spent = returned.HasReached("chest spent");
    EXPECT_TRUE(!spent || beforeTheReturn.Charged > 0) << "the chest stands spent with no opening answered";
    const Answered all = AnsweredOf(opens);
    EXPECT_EQ(all.Opens, beforeTheReturn.Opens + (spent ? 0 : 1)) << "the return tried otherwise than once";
    EXPECT_EQ(returned.HasReached("told it is open"), !spent && beforeTheReturn.Charged > 0)
        << "the return was told otherwise than the openings left the chest";
    EXPECT_EQ(all.Charged, 1) << "the chest took other than one key";
    EXPECT_EQ(KeysOf(one), OpenersKeys - all.Charged) << "the keys are not those held less those of the openings";
    EXPECT_EQ(KeysOf(two), OnlookersKeys) << "the other's refused open took a key";
    // Every item the backend now holds beyond what it held at the screen came from the openings, at most once.
    const Testing::Holdings gained = Testing::Difference(Testing::HoldingsOf(meta, one), before);
    for (const auto& [item, count] : gained) {
        EXPECT_GE(count, 0) << "the kill lost items: " << Testing::ToString(gained);
        EXPECT_LE(count, all.Given.contains(item) ? all.Given.at(item) : 0)
            << "the kill doubled rewards: " << Testing::ToString(gained) << " of " << Testing::ToString(all.Given);
    }
    EXPECT_EQ(Testing::Said(returned, "holds"), Testing::ToString(Testing::HoldingsOf(meta, one)))
        << "the backend does not hold what the returned client stored";
    std::cout << all.Opens << " openings answered, " << all.Charged << " keys charged, " << Testing::ToString(gained)
              << " taken of " << Testing::ToString(all.Given) << "; the killed client held "
              << Testing::Said(opener, "holds").value_or("-") << ", the next start found "
              << Testing::Said(returned, "found").value_or("-") << " with its chest " << (spent ? "spent" : "closed")
              << "; the other saw it go: " << follower.HasReached("saw the other go")
              << ", and back: " << follower.HasReached("saw the other back") << "\n";
}

// A member killed on the first stage while its room goes down. The leader asks to go down and is killed at a random
// moment between the other's sight of the vote and its own arrival in the depths: before or after the other has
// accepted, as the room goes on, while the depths load, or as they come. The room goes down all the same, for the
// leader's vote was in. Started again on what it stored, the leader joins the room where it has gone, the depths,
// beside the other, in its party, with every item and key that the backend holds, which are those it held on the way
// down: a stage's switch charges and gives nothing. Its chest there is closed and opens once, for one key.
TEST_F(PartyChestRoad, AMemberKilledWhileItsRoomGoesDownComesBackIntoTheDepthsWithItsPartyAndAllItHeld) {
    const Path folder = device / "clients";
    ClientProcess leader(std::string(Opener), "PartyChest.DISABLED_DescendingLeader", backend, folder);
    ClientProcess follower(std::string(Onlooker), "PartyChest.DISABLED_DescendingFollower", backend, folder);
    // The steps of the way down, in their order, each said by the client that sees it; the kill falls within half a
    // second after one of them, chosen at random, or on arrival in the depths when that comes first.
    const std::array<std::pair<const ClientProcess*, std::string_view>, 5> steps = {{
        {&follower, "saw the vote"},
        {&follower, "accepted the way down"},
        {&leader, "going down"},
        {&leader, "loading the depths"},
        {&leader, "in the depths"},
    }};
    std::mt19937 random(static_cast<std::mt19937::result_type>(Testing::SeedOfThisRun("the kill's moment")));
    const std::size_t chosen = std::uniform_int_distribution<std::size_t>(0, steps.size() - 2)(random);
    const double moment = std::uniform_real_distribution<double>(0, 0.5)(random);
    // The other takes up to two seconds to accept.
    const double choosing = std::uniform_real_distribution<double>(0, 2)(random);
    std::cout << "killed " << moment << " s after \"" << steps[chosen].second << "\", the other accepting " << choosing
              << " s after it saw the vote\n";
    std::array<std::optional<std::chrono::steady_clock::time_point>, steps.size()> seen;
    std::optional<std::chrono::steady_clock::time_point> killing;
    // Once its moment has passed, also after the kill.
    auto letTheOtherAccept = [&, accepting = false]() mutable {
        const auto now = std::chrono::steady_clock::now();
        if (!accepting && seen.front() && now - *seen.front() >= std::chrono::duration<double>(choosing)) {
            File::Write(GoMarker(folder, "accept"), "");
            accepting = true;
        }
    };
    std::optional<Testing::Holdings> atTheKill;
    std::string killedAt;
    const std::array first = {&leader};
    const bool killed = Testing::ServeUntilEnded(first, std::chrono::minutes(9), [&] {
        ServeTheParty(folder, leader, follower);
        const auto now = std::chrono::steady_clock::now();
        for (std::size_t step = 0; step < steps.size() && killedAt.empty(); ++step) {
            if (!seen[step] && steps[step].first->HasReached(steps[step].second)) {
                seen[step] = now;
            }
        }
        letTheOtherAccept();
        const bool arrived = seen.back().has_value();
        if (seen[chosen] && killedAt.empty() &&
            (arrived || now - *seen[chosen] >= std::chrono::duration<double>(moment))) {
            const auto last =
                std::ranges::find_if(steps, [](const auto& step) { return !step.first->HasReached(step.second); });
            killedAt = last == steps.begin() ? "before the vote was seen"
                       : last == steps.end() ? "on arrival in the depths"
                                             : fmt::format("after \"{0}\"", std::prev(last)->second);
            killing = now;
            leader.Kill();
            atTheKill = Testing::HoldingsOf(backend.Get<Testing::BackendMetaStore>(), UserOf(leader).value());
        }
        if (follower.HasEnded()) {
            leader.Kill();
        }
    });
    ASSERT_TRUE(killed && !killedAt.empty()) << "the leader was not killed on its way down:\n"
                                             << leader.Log() << "\n"
                                             << follower.Log();
    for (std::size_t step = 0; step < steps.size(); ++step) {
        if (seen[step]) {
            std::cout << "\"" << steps[step].second << "\" at "
                      << std::chrono::duration<double>(*seen[step] - *seen.front()).count() << " s; ";
        }
    }
    std::cout << "the kill at " << std::chrono::duration<double>(*killing - *seen.front()).count() << " s\n";
    std::cout << "killed " << killedAt << "\n";
    EXPECT_EQ(leader.Log().find(": Failure"), std::string::npos) << leader.Log();
    const Core::UserId one = UserOf(leader).value();
    const Core::UserId two = UserOf(follower).value();
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    const std::vector<Rules::OpenResult>& opens = backend.Get<Testing::BackendFinalContainer>().Opens;
    ASSERT_TRUE(opens.empty()) << "a chest was opened before the depths";

    ClientProcess returned(std::string(Returned), "PartyChest.DISABLED_ReturningOpener", backend, folder);
    const std::array second = {&returned, &follower};
    std::optional<Testing::Holdings> backAt;
    const bool ended = Testing::ServeUntilEnded(second, std::chrono::minutes(6), [&] {
        StepTheRoom();
        letTheOtherAccept();
        if (!backAt && returned.HasReached("back in the depths")) {
            backAt = Testing::HoldingsOf(meta, one);
        }
        // The other stays until it has seen the chest that the returned leader opened spent.
        if (returned.HasEnded() && follower.HasReached("saw the other's chest spent")) {
            follower.Kill();
        }
    });
    EXPECT_TRUE(ended) << "the clients did not end in time";
    EXPECT_TRUE(returned.Passed()) << returned.Log() << "\n" << follower.Log();
    EXPECT_EQ(Testing::Said(returned, "scene"), "ember_crypt_depths") << "the start did not follow the room down";
    EXPECT_TRUE(follower.HasReached("both in the depths")) << follower.Log();
    EXPECT_TRUE(follower.HasReached("chest stands")) << follower.Log();
    EXPECT_TRUE(follower.HasReached("saw the other's chest spent")) << follower.Log();
    EXPECT_EQ(follower.Log().find(": Failure"), std::string::npos) << follower.Log();
    const Testing::BackendParty::Group* group = party.GroupOf(one);
    ASSERT_TRUE(group) << "the party is gone";
    const Testing::RaidRoomMember* member = party.MemberOf(*group);
    ASSERT_TRUE(member) << "nobody computed the raid's room";
    EXPECT_EQ(member->Stage(), Depths) << "the room did not go on into the depths";

    // Across the kill and the return nothing came or went: the backend holds what the leader held on its way down,
    // and the next start shows just that, with every key.
    ASSERT_TRUE(backAt) << "the leader never came back";
    EXPECT_EQ(Testing::ToString(*atTheKill), Testing::Said(leader, "holds")) << "the descent changed the holdings";
    EXPECT_EQ(Testing::ToString(*backAt), Testing::ToString(*atTheKill)) << "the kill changed the holdings";
    EXPECT_EQ(Testing::Said(returned, "found"), Testing::ToString(*backAt))
        << "the next start does not show what the backend holds";
    EXPECT_EQ(Testing::Said(leader, "keys"), std::to_string(OpenersKeys));
    EXPECT_EQ(Testing::Said(returned, "keys"), std::to_string(OpenersKeys)) << "the keys changed across the kill";
    // The depths' chest of the returned leader was never opened: it stands closed, and opens once, for one key.
    EXPECT_TRUE(returned.HasReached("chest closed")) << "the chest stands spent with no opening";
    EXPECT_TRUE(returned.HasReached("refused again")) << "the chest did not open";
    const Answered all = AnsweredOf(opens);
    EXPECT_EQ(all.Opens, 1u);
    EXPECT_EQ(all.Charged, 1) << "the chest took other than one key";
    EXPECT_EQ(KeysOf(one), OpenersKeys - 1);
    EXPECT_EQ(KeysOf(two), OnlookersKeys);
    const Testing::Holdings gained = Testing::Difference(Testing::HoldingsOf(meta, one), *atTheKill);
    EXPECT_FALSE(gained.empty()) << "the opened chest gave nothing";
    for (const auto& [item, count] : gained) {
        EXPECT_GE(count, 0) << "items were lost: " << Testing::ToString(gained);
        EXPECT_LE(count, all.Given.contains(item) ? all.Given.at(item) : 0)
            << "rewards were doubled: " << Testing::ToString(gained) << " of " << Testing::ToString(all.Given);
    }
    EXPECT_EQ(Testing::Said(returned, "holds"), Testing::ToString(Testing::HoldingsOf(meta, one)))
        << "the backend does not hold what the returned client stored";
    std::cout << "the next start found " << Testing::Said(returned, "found").value_or("-") << " and "
              << Testing::Said(returned, "keys").value_or("-") << " keys after its first scene "
              << Testing::Said(returned, "first scene").value_or("-") << "; it took " << Testing::ToString(gained)
              << "\n";
}

} // namespace
} // namespace Orvane::App
