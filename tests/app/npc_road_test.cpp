#include <array>
#include <cmath>
#include <functional>
#include <numbers>
#include <optional>
#include <set>

#include <boost/json.hpp>
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/road.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/interaction/player_interaction.h"
#include "battle/core/interaction/interaction_components.h"
#include "battle/core/movement/nav_agent.h"
#include "battle/render/hud/unit_ui/unit_in_game_root_ui_component.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/units/unit_visual_components.h"
#include "client/battle_hud/hud_root.h"
#include "client/common/tabs.h"
#include "client/crafting/stations/equipment_providers.h"
#include "client/development/development_console.h"
#include "client/dialogs/message_popup.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/minimap/minimap_icons_ui.h"
#include "client/npc/dialogue_orchestration.h"
#include "client/npc/npc_spawning.h"
#include "client/npc/plate_clearance.h"
#include "client/npc_dialogue/dialogue_screen.h"
#include "client/npc_dialogue/dialogue_widgets.h"
#include "client/npc_shops/blacksmith_root.h"
#include "client/npc_shops/exchanger_root.h"
#include "client/npc_shops/exchanger_widgets.h"
#include "client/npc_shops/npc_shop_controllers.h"
#include "client/npc_shops/repair_screen.h"
#include "client/quests/quest_in_world_icons.h"
#include "client/quests/quest_target_compass.h"
#include "client/side_menu/side_menu.h"
#include "configuration/core/location_constant.h"
#include "core/ids/id_of_name.h"
#include "model/battle/player_in_game_state.h"
#include "model/flow/flow_events.h"
#include "model/match/location_requests.h"
#include "model/npc_shops/selected_npc_shop_state.h"
#include "model/npcs/npc_messages_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "platform/base/exception.h"
#include "platform/base/file.h"
#include "platform/base/math/bounds.h"
#include "platform/canvas/button.h"
#include "platform/canvas/canvas_group.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/ecs/local_transform.h"
#include "platform/ecs/query.h"
#include "platform/input/feed.h"
#include "platform/render/camera.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/on_screen.h"
#include "platform/render/ray.h"
#include "platform/render/renderer.h"
#include "platform/render/screen.h"
#include "platform/render/skinned_mesh_renderer.h"
#include "platform/scene/component_search.h"
#include "platform/scene/scene.h"
#include "platform/scene/transform.h"
#include "rules/containers/player_items_interface.h"
#include "rules/exchange/exchange_steps.h"
#include "rules/exchange/repair_utils.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/inventory/currency_state.h"
#include "state/npcs/npc_repairs_state.h"
#include "state/npcs/npcs_state.h"
#include "state/quests/quests_state.h"
#include "state/time/player_time_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/location/waiting_components.h"
#include "support/render/picture.h"
#include "ui/layout/figure_keep_out.h"
#include "ui/layout/label_keep_out.h"

// Each test of this file is a CTest entry of its own, so that the roads run side by side.

namespace Orvane::App {
namespace {

using Testing::Player::FindText;
using Testing::Player::Tap;
using Testing::Player::TapText;

// The box on the screen round the top `depth` metres of what a figure draws but its labels, `halfWidth` metres across
// the view to either side of its middle: with a depth of half a metre, the face of a character.
Rect TopOfTheFigure(const SceneObject& figure, float depth, float halfWidth) {
    std::optional<Bounds> drawn;
    const std::string labels = figure.Path() + "/Ui";
    const std::string mark = figure.Path() + "/QuestMark";
    for (const Handle<Render::Renderer>& renderer : figure.GetComponentsInChildren<Render::Renderer>()) {
        const std::string path = renderer->Owner().Path();
        if (path.starts_with(labels) || path.starts_with(mark)) {
            continue;
        }
        const Bounds bounds = renderer->WorldBounds();
        drawn = drawn ? Bounds::FromCorners(glm::min(drawn->Min(), bounds.Min()), glm::max(drawn->Max(), bounds.Max()))
                      : bounds;
    }
    if (!drawn) {
        return {};
    }
    const Handle<Render::Camera> camera = Render::Camera::Main();
    const Vector3 across = camera->GetTransform().Right() * halfWidth;
    const Vector3 top{drawn->Center.x, drawn->Max().y, drawn->Center.z};
    const Vector3 low = top - Vector3{0, std::min(depth, drawn->Max().y - drawn->Min().y), 0};
    Vector2 least{1e9f, 1e9f};
    Vector2 most{-1e9f, -1e9f};
    for (const Vector3& corner : {low - across, low + across, top - across, top + across}) {
        const Vector2 onScreen = Vector2(camera->WorldToScreen(corner));
        least = glm::min(least, onScreen);
        most = glm::max(most, onScreen);
    }
    return Rect::FromCorners(least, most);
}

// From the keep home to the camp, where its folk stand.
struct CampRoad : Road {
    // As a player who has seen the market, if so: the battle pass begins with the load of the camp.
    void GoHome(Core::QuestId tutorialQuest = {}, bool seenTheMarket = false) {
        StartInTheKeep();
        if (tutorialQuest.Value != 0) {
            Store()->Dispatch(State::TutorialQuestChangedEvent{.QuestId = tutorialQuest});
        }
        if (seenTheMarket) {
            Store()->Dispatch(
                State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
        }
        GoFromTheKeepToTheCamp();
    }

    // A step in front of the character, on the side of the road in.
    static void StandBefore(const Model::NpcPlacementState& npc) {
        PutThePlayerAt(npc.Position - Vector3(0, 0, 1.5f));
        StepSeconds(0.5);
    }

    // From the arrival, the player set down at each place of a grid round it, `across` and `along` it in metres; at
    // each, at 16:9 and then at 20:9, five frames after the width, `look` is called with the place and the width. The
    // client goes on at 16:9.
    static void LookFromRoundTheArrival(Steps across, Steps along,
                                        const std::function<void(float across, float along, int width)>& look) {
        StandRound(PlayerPosition(), across, along, [&](const StoodAt& stood) {
            StepFrames(5);
            look(stood.Across, stood.Along, stood.Width);
        });
    }

    // How far apart two boxes of the screen stand, in pixels: the larger of the gaps across and up; 0 where they touch.
    static float Apart(const Rect& one, const Rect& other) {
        const float across = std::max({0.0f, other.X - (one.X + one.Width), one.X - (other.X + other.Width)});
        const float up = std::max({0.0f, other.Y - (one.Y + one.Height), one.Y - (other.Y + other.Height)});
        return std::max(across, up);
    }

    // Expects every plate of the folk that is seen to stand a gap from the compass's arrow drawn at `arrow`, the player
    // standing `where`; the number of plates seen.
    static int ExpectThePlatesAGapFromTheArrow(const Rect& arrow, const std::string& where) {
        int seen = 0;
        for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
            const Handle<SceneObject> view = npc->Owner().FindChild("Ui/Canvas/Plate/View");
            const Rect plate = view ? Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{view}) : Rect{};
            if (plate.IsEmpty() || !Testing::Player::IsSeen(*view)) {
                continue;
            }
            ++seen;
            EXPECT_GE(Apart(plate, arrow), 4.0f) << fmt::format(
                "the plate of {0} ({1}, {2}, {3} x {4}) touches the compass's arrow ({5}, {6}, {7} x {8}), {9}",
                npc->Owner().Name(), plate.X, plate.Y, plate.Width, plate.Height, arrow.X, arrow.Y, arrow.Width,
                arrow.Height, where);
        }
        return seen;
    }

    // Whether a plate is shown and lies on the screen of this width.
    static bool OnTheScreen(const Rect& plate, int width) {
        return !plate.IsEmpty() && plate.Overlaps(Rect{0, 0, static_cast<float>(width), 1080});
    }

    static std::vector<Handle<Client::Npc::NpcGroup>> Folk() {
        return CurrentBattle()->Owner().GetComponentsInChildren<Client::Npc::NpcGroup>();
    }
    static Handle<Client::Npc::NpcGroup> Npc(std::string_view name) {
        for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
            if (npc->Cast<Client::Npc::NpcIdProvider>()->Id == Core::IdOf<Core::NpcId>(name)) {
                return npc;
            }
        }
        return {};
    }

    // How far, in pixels, the character's plate stands above the top of its figure on the screen; below 0 it lies
    // across the figure.
    static float PlateOverTheHead(const Client::Npc::NpcGroup& npc) {
        const std::string labels = npc.Owner().Path() + "/Ui";
        const std::string mark = npc.Owner().Path() + "/QuestMark";
        float top = -1e9f;
        Vector3 head{};
        for (const Handle<Render::Renderer>& renderer : npc.Owner().GetComponentsInChildren<Render::Renderer>()) {
            const std::string path = renderer->Owner().Path();
            if (path.starts_with(labels) || path.starts_with(mark)) {
                continue;
            }
            const Bounds bounds = renderer->WorldBounds();
            if (bounds.Max().y > top) {
                top = bounds.Max().y;
                head = {bounds.Center.x, top, bounds.Center.z};
            }
        }
        const std::vector<Handle<SceneObject>> plate{npc.Owner().FindChild("Ui/Canvas/Plate/View")};
        return Canvas::ShownBoxOnScreen(plate).Y - Render::Camera::Main()->WorldToScreen(head).y;
    }

    // Whether the smith's hearth shows this look, and this one alone.
    static bool HearthShows(std::string_view look) {
        const Handle<Client::NpcShops::NpcShopVisualController> hearth =
            Scenes::FindComponent<Client::NpcShops::NpcShopVisualController>();
        if (!hearth) {
            return false;
        }
        const Handle<SceneObject> cold = hearth->Owner().FindChild("Cold");
        const Handle<SceneObject> lit = hearth->Owner().FindChild("Lit");
        return cold && lit && cold->IsActiveSelf() == (look == "Cold") && lit->IsActiveSelf() == (look == "Lit");
    }

    static Handle<Client::NpcDialogue::DialogueAnimationUIComponent> Pages() {
        return Scenes::FindComponent<Client::NpcDialogue::DialogueAnimationUIComponent>();
    }

    // The widget over the player's own unit.
    static Handle<SceneObject> OwnWidget() {
        const Relay::NetworkObjectId self = Store()->Get<Model::PlayerInGameState>()->Id;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Battle::UnitInGameRootUIComponent>())) {
            const auto widget = found.As<Battle::UnitInGameRootUIComponent>();
            if (widget->GetId() == self) {
                return Handle<SceneObject>(&widget->Owner());
            }
        }
        return {};
    }
    static Handle<SceneObject> OwnClassEmblem() {
        const Handle<SceneObject> widget = OwnWidget();
        return widget ? widget->FindChild("Canvas/Status/Class") : Handle<SceneObject>();
    }

    // How sharply the dialogue's shade darkens the world above its panel: of the rows between the panel and half the
    // screen's height, over the left of the screen, the largest change in how much darker a row is drawn for the shade
    // than without it, from one row to the row eight pixels above. A hard edge changes it by the shade's whole depth.
    static float SharpestStepOfTheShade() {
        const Handle<SceneObject> view =
            Scenes::FindComponent<Client::NpcDialogue::NpcDialogueRootUIComponent>()->Owner().FindChild("View");
        std::vector<Ref<SceneObject>> shades;
        for (const Ref<SceneObject>& child : view->Children()) {
            if (child->Name().starts_with("Shade")) {
                shades.push_back(child);
            }
        }
        const Testing::Picture shaded = Testing::Picture::Take();
        for (const Ref<SceneObject>& shade : shades) {
            shade->SetActive(false);
        }
        const Testing::Picture bare = Testing::Picture::Take();
        for (const Ref<SceneObject>& shade : shades) {
            shade->SetActive(true);
        }
        const int right = Render::Screen::Width() / 2;
        const auto darkening = [&](int row) {
            float withShade = 0;
            float without = 0;
            for (int x = 64; x < right; x += 4) {
                withShade += Testing::Brightness(shaded.At(Vector2(x, row)));
                without += Testing::Brightness(bare.At(Vector2(x, row)));
            }
            return without > 0 ? withShade / without : 1.0f;
        };
        float sharpest = 0;
        for (int row = 400; row + 8 < Render::Screen::Height() / 2 + 140; ++row) {
            sharpest = std::max(sharpest, std::abs(darkening(row + 8) - darkening(row)));
        }
        return sharpest;
    }

    // Each of the places where a plate or bubble of one character lies over that of another, or over the player's
    // own bar.
    static std::vector<std::string> CrowdedPlates() {
        std::vector<std::vector<Ref<SceneObject>>> labels;
        for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
            labels.push_back({&*npc->Owner().FindChild("Ui/Canvas/Plate/View"),
                              &*npc->Owner().FindChild("Ui/Canvas/Message/Bubble/View")});
        }
        const Handle<SceneObject> widget = OwnWidget();
        std::vector<Ref<SceneObject>> bar;
        if (widget) {
            bar = {&*widget->FindChild("Canvas/Status/Health/Bar"), &*widget->FindChild("Canvas/Status/Name")};
        }
        std::vector<std::string> crowded;
        for (std::size_t one = 0; one < labels.size(); ++one) {
            for (std::size_t other = one + 1; other < labels.size(); ++other) {
                std::ranges::move(Testing::Player::FindCoverings(labels[one], labels[other]),
                                  std::back_inserter(crowded));
            }
            std::ranges::move(Testing::Player::FindCoverings(labels[one], bar), std::back_inserter(crowded));
        }
        return crowded;
    }
};

// Each of the camp's folk stands once at its spawner with its plate. The trader greets a newcomer with her lines
// typed out, the next button waits a moment after each page, and her answers come on the last page. Dialogues that
// come meanwhile wait for the open one, in their order. Her shop opens from the answers, and the back key leaves it.
// The smith's forge waits for the end of the tutorial: until then he says his locked line and his hearth is cold.
TEST_F(CampRoad, ANewcomerTalksWithTheTraderAndTheSmith) {
    // As after the keep's first quest: the golem's is the one under way.
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"));
    const auto folk = Folk();
    // The three at their spawners, and the watchman whom the beacon's scenario places by the beacon, out of view.
    ASSERT_EQ(folk.size(), 4u) << "each of the camp's folk once";
    EXPECT_EQ(Store()->Get<Model::SpawnedNpcsState>()->Npcs.Count(), 4);
    // Mira calls out to whoever comes into the camp, in one of her lines, in the bubble over her head.
    const Core::NpcId trader = Core::IdOf<Core::NpcId>("camp_trader");
    const Model::NpcMessage* call = Store()->Get<Model::NpcsMessageState>()->NpcToMessageMap.Find(trader);
    ASSERT_TRUE(call) << "Mira says nothing on the player's arrival";
    EXPECT_TRUE(call->Text == "Furs and herbs from the woods, fresh today!" ||
                call->Text == "Bring me what the dead dropped!")
        << call->Text;
    // Where nothing by her figure is free at first, her call waits unseen for a place there, and is seen within a few
    // seconds, as each of the folk's calls is.
    ExpectEachCallSeenByItsFigure(300);
    EXPECT_TRUE(IsCallSeen(trader)) << "her bubble does not show her line";
    Testing::Picture::Take("npc_road_camp_folk");
    // From the way in, the plates of those who stand at the top of the view, and the bubbles over them, keep out from
    // under every part of the HUD and below the top of the screen.
    const Handle<SceneObject> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild("Root");
    std::vector<Ref<SceneObject>> plates;
    for (const Handle<Client::Npc::NpcGroup>& npc : folk) {
        plates.emplace_back(&*npc->Owner().FindChild("Ui/Canvas/Plate/View"));
        plates.emplace_back(&*npc->Owner().FindChild("Ui/Canvas/Message/Bubble/View"));
    }
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        EXPECT_THAT(CrowdedLabels(), testing::IsEmpty()) << width << "x1080";
        // Nor does one character's plate or bubble lie over another's, or over the player's own bar.
        EXPECT_THAT(CrowdedPlates(), testing::IsEmpty()) << width << "x1080";
        for (const Ref<SceneObject>& shown : plates) {
            const std::vector<Handle<SceneObject>> part{Handle<SceneObject>(&*shown)};
            const Rect box = Testing::Player::IsSeen(*shown) ? Canvas::ShownBoxOnScreen(part) : Rect();
            EXPECT_TRUE(box.IsEmpty() || box.Y >= 1080 || box.Y + box.Height <= 1080)
                << shown->Path() << " is cut by the top at " << width;
        }
        // Every one of the folk has its own mark on the minimap, each at its own spot.
        const std::vector<Handle<Client::Minimap::MinimapIconUIComponent>> views =
            hud->FindChild("Minimap")->GetComponentsInChildren<Client::Minimap::MinimapIconUIComponent>();
        std::set<const Transform*> figures;
        for (const Handle<Client::Npc::NpcGroup>& npc : folk) {
            figures.insert(&npc->Owner().GetTransform());
        }
        std::set<std::pair<long, long>> spots;
        std::size_t marks = 0;
        std::size_t view = 0;
        for (const auto& [target, config] : Store()->Get<Client::Minimap::ActiveMinimapIconsState>()->Icons) {
            if (figures.contains(target.Get()) && !config.IsHidden && view < views.size()) {
                ++marks;
                const Vector3 at = views[view]->Owner().FindChild("Icon")->GetTransform().Position();
                spots.emplace(std::lround(at.x), std::lround(at.y));
            }
            ++view;
        }

        EXPECT_EQ(marks, folk.size()) << "folk's marks at " << width;
        EXPECT_EQ(spots.size(), folk.size()) << "spots of the folk's marks at " << width;
        Testing::Picture::Take(fmt::format("npc_road_camp_plates_{}", width));
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    // Each plate as the player comes up to its character, over the figure's head and not across its face: from the way
    // in, the elder stands at the edge of the view.
    int atRest = 0;
    for (const auto& [npc, plate] :
         {std::pair{"camp_smith", "Brann"}, {"camp_trader", "Mira"}, {"camp_elder", "Oswin"}}) {
        StandBefore(Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>(npc)));
        // The plate alone and at its place: a label that would lie under the HUD's buttons slides down, over the
        // figure, and a bubble shown makes it wider. While the character's call lasts, the plate may give way to it.
        const Handle<SceneObject> bubble = Npc(npc)->Owner().FindChild("Ui/Canvas/Message/Bubble/View");
        StepUntil([&] { return !bubble->IsActiveInHierarchy(); }, 1200);
        EXPECT_TRUE(FindText(plate)) << plate << " has no plate";
        const Handle<SceneObject> canvas = Npc(npc)->Owner().FindChild("Ui/Canvas");
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            EXPECT_THAT(CrowdedPlates(), testing::IsEmpty()) << "before " << plate << " at " << width;
            // At its place, over the head, where it comes down only to rest a gap over the box that its labels keep
            // off: no shift across the view, and no way down past the middle of the figure.
            const Vector2 place(Render::Camera::Main()->WorldToScreen(canvas->Parent()->GetTransform().Position() +
                                                                      Vector3(0, 2.4f, 0)));
            const Rect box =
                Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{canvas->FindChild("Plate/View")});
            const Rect figure = TopOfTheFigure(Npc(npc)->Owner(), 10, 0.3f);
            if (box.IsEmpty() || std::abs(box.Center().x - place.x) > 2 || box.Y < figure.Y + figure.Height / 2) {
                continue;
            }
            ++atRest;
            EXPECT_GE(PlateOverTheHead(*Npc(npc)), 0.0f) << plate << "'s plate lies across the figure at " << width;
        }
        Testing::Picture::Take(fmt::format("npc_road_plate_over_{}", npc));
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    }
    EXPECT_GT(atRest, 0) << "every plate was moved out of the way";

    StandBefore(Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(trader));
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepFrames(3);
    EXPECT_TRUE(FindText("Mira the Trader"));
    const Handle<Client::NpcDialogue::DialogueAnimationUIComponent> pages = Pages();
    ASSERT_TRUE(pages);
    const Handle<Canvas::Text> line =
        pages->Owner().FindChild("Swap/Return/Panel/Text/Message")->GetComponent<Canvas::Text>();
    ASSERT_TRUE(line);
    EXPECT_EQ(line->GetText(), "A new face at the lanterns! I trade what the woods give for what the crypts hide.");
    EXPECT_LT(line->VisibleCharacters(), 20) << "the greeting is not typed out";
    EXPECT_TRUE(Store()->Get<State::NpcsState>()->NpcStates.At(trader).IsFirstInteractionCompleted);

    // Next does nothing for the first 0.7 s of a page; then it shows the rest of a page still typing, and then turns.
    EXPECT_FALSE(pages->CanGoToNextMessage());
    pages->OnNextClick();
    EXPECT_EQ(pages->PageIndex(), 0);
    StepSeconds(0.75);
    ASSERT_TRUE(pages->CanGoToNextMessage());
    pages->OnNextClick();
    StepFrames(2);
    EXPECT_EQ(pages->PageIndex(), 0) << "the first tap ends the typing";
    EXPECT_GT(line->VisibleCharacters(), 60);
    Testing::Picture::Take("npc_road_trader_greeting");
    Tap(*pages->Owner().FindChild("Swap/Return/Panel/Next"));
    EXPECT_EQ(pages->PageIndex(), 1) << "the second turns the page";
    StepSeconds(3);
    ASSERT_TRUE(FindText("Trade")) << "the answers are not shown on the last page";
    // In the camp the player's own widget shows no class emblem among the answers: the HUD's class button has it.
    const Handle<SceneObject> emblem = OwnClassEmblem();
    ASSERT_TRUE(emblem) << "no widget over the player";
    EXPECT_FALSE(emblem->IsActiveInHierarchy()) << "the player's class emblem floats over the camp";
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("npc_road_trader_answers_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Testing::Picture::Take("npc_road_trader_answers");

    // Two dialogues that come now wait behind the open one, and show in their order as each is closed; the smith's
    // takes the panel through the change of speakers.
    const Ref<Client::Npc::DialogueOrchestratorService> orchestrator = Find<Client::Npc::DialogueOrchestratorService>();
    ASSERT_TRUE(orchestrator);
    const Core::NpcId smith = Core::IdOf<Core::NpcId>("camp_smith");
    orchestrator->AddDialogue(Model::DialogueParameters(Core::IdOf<Core::DialogueId>("smith_tend"), smith));
    orchestrator->AddDialogue(Model::DialogueParameters(Core::IdOf<Core::DialogueId>("trader_pack"), trader));
    EXPECT_EQ(orchestrator->QueuedCount(), 2);
    Tap(*pages->Owner().FindChild("Swap/Return/Panel/Skip"));
    StepSeconds(1);
    EXPECT_EQ(line->GetText(), "Steel wants tending, like a fire. Show me yours.");
    EXPECT_TRUE(FindText("Brann the Smith"));
    pages->OnSkipButtonClick();
    StepSeconds(1);
    EXPECT_EQ(line->GetText(), "My pack is full of good things. Have a look.");
    pages->OnSkipButtonClick();
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
    EXPECT_EQ(orchestrator->QueuedCount(), 0);

    // Her shop: the dialogue closes first, then the shop is chosen and its screen opens; back leaves it.
    StepSeconds(1);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepSeconds(1);
    EXPECT_EQ(pages->PageIndex(), 0) << "the greeting again";
    TapText("Trade");
    StepFrames(2);
    EXPECT_FALSE(Store()->Get<Model::NPCDialogueState>()->DialogueParameters);
    EXPECT_EQ(Store()->Get<Model::SelectedNpcShopState>()->SelectedShopId, Core::IdOf<Core::NpcShopId>("camp_trader"));
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::NpcResourceExchanger);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);

    // The smith's forge opens with the end of the tutorial; before it he only says that it is cold.
    StandBefore(Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(smith));
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepFrames(3);
    EXPECT_EQ(line->GetText(), "The forge is cold today. Come back later.");
    EXPECT_FALSE(FindText("Forge"));
    EXPECT_TRUE(HearthShows("Cold")) << "the hearth burns while the forge is shut";
    pages->OnSkipButtonClick();
    StepFrames(3);
    Store()->Dispatch(State::TutorialCompletedEvent{});
    StepSeconds(1);
    CloseTheDiaryAnnouncement();
    EXPECT_TRUE(HearthShows("Lit")) << "the hearth stays cold with the forge open";
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepSeconds(1);
    EXPECT_TRUE(FindText("Forge")) << "the forge stays shut after the tutorial";
    Testing::Picture::Take("npc_road_smith_answers");
    EXPECT_TRUE(Testing::Player::FindTextFaults(pages->Owner()).empty());
}

// On a slow machine, in frames of 0.3 s, F still makes the trader talk, the first time and again after the back key
// has left her answers, and her line is there each time.
TEST_F(CampRoad, FMakesTheTraderTalkInSlowFrames) {
    GoHome();
    const Core::NpcId trader = Core::IdOf<Core::NpcId>("camp_trader");
    StandBefore(Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(trader));
    const auto talkInSlowFrames = [](const char* when) {
        for (int frame = 0; frame < 3; ++frame) {
            Testing::ClientStartTest::StepFrame(0.3);
        }
        Input::Feed::PressKey(Input::Key::F);
        Testing::ClientStartTest::StepFrame(0.3);
        Input::Feed::ReleaseKey(Input::Key::F);
        for (int frame = 0; frame < 10 && ActiveScreen() != Rules::ScreenType::NpcDialogue; ++frame) {
            Testing::ClientStartTest::StepFrame(0.3);
        }
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::NpcDialogue) << "F does nothing " << when;
        for (int frame = 0; frame < 10; ++frame) {
            Testing::ClientStartTest::StepFrame(0.3);
        }
        const Handle<Client::NpcDialogue::DialogueAnimationUIComponent> pages = Pages();
        ASSERT_TRUE(pages);
        const Handle<Canvas::Text> line =
            pages->Owner().FindChild("Swap/Return/Panel/Text/Message")->GetComponent<Canvas::Text>();
        ASSERT_TRUE(line);
        EXPECT_FALSE(line->GetText().empty()) << "no line " << when;
        EXPECT_GT(line->VisibleCharacters(), 0) << "the line shows nothing " << when;
    };
    ASSERT_NO_FATAL_FAILURE(talkInSlowFrames("the first time"));
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);
    StepSeconds(1);
    ASSERT_NO_FATAL_FAILURE(talkInSlowFrames("after the back key"));
}

// The back key pressed twice while the trader's greeting is typed out leaves her; talked to again, her line is there,
// typed out anew.
TEST_F(CampRoad, ALineCutShortByTheBackKeyIsThereOnTheNextTalk) {
    GoHome();
    StandBefore(Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_trader")));
    const auto line = [] {
        const Handle<Client::NpcDialogue::DialogueAnimationUIComponent> pages = Pages();
        return pages ? pages->Owner().FindChild("Swap/Return/Panel/Text/Message")->GetComponent<Canvas::Text>()
                     : Handle<Canvas::Text>();
    };
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepFrames(3);
    ASSERT_TRUE(line());
    ASSERT_LT(line()->VisibleCharacters(), static_cast<int>(line()->GetText().size())) << "the greeting is not typed";
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(2);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    for (int press = 0; press < 4 && ActiveScreen() != Rules::ScreenType::None; ++press) {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(3);
    }
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);
    StepSeconds(1);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepSeconds(4);
    ASSERT_TRUE(line());
    EXPECT_FALSE(line()->GetText().empty());
    EXPECT_GT(line()->VisibleCharacters(), 0) << "the line shows nothing on the next talk";
    Testing::Picture::Take("npc_road_line_on_the_next_talk");
}

// A character's plate stands over its own figure's head, never across the figure, also where the HUD's buttons stand
// over that head: from the way in, where Mira's hat is under the top buttons, while the folk call out and once their
// calls are over, and before each of them, on a common screen and on a wide one. The player's own line on coming home
// ("The beacon is cold"), brought down from under the shop's button past the bar, never lies on the player's head.
TEST_F(CampRoad, EachPlateStandsOverItsOwnCharactersHead) {
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"));
    const Handle<SceneObject> player(
        &World()
             .Get<Battle::UnitVisualGroupReference>(World().Get<Battle::UnitVisualReference>(PlayerUnit()).Value)
             .Value->Owner());
    int linesLookedAt = 0;
    const auto quiet = [] {
        return std::ranges::none_of(Folk(), [](const Handle<Client::Npc::NpcGroup>& npc) {
            return npc->Owner().FindChild("Ui/Canvas/Message/Bubble/View")->IsActiveInHierarchy();
        });
    };
    const auto look = [&](std::string_view where, bool calling = false) {
        if (!calling) {
            StepUntil(quiet, 1800);
            ASSERT_TRUE(quiet()) << "the folk do not stop calling " << where;
        }
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
                const std::vector<Handle<SceneObject>> plate{npc->Owner().FindChild("Ui/Canvas/Plate/View")};
                const Rect box = Canvas::ShownBoxOnScreen(plate);
                const Rect figure = TopOfTheFigure(npc->Owner(), 10, 0.3f);
                // A figure by the top edge has no room for a plate over its head.
                if (box.IsEmpty() || figure.IsEmpty() || figure.X < 0 ||
                    figure.X + figure.Width > static_cast<float>(width) || figure.Y < 0 ||
                    figure.Y + figure.Height + box.Height + 16 > 1080) {
                    continue;
                }
                EXPECT_FALSE(box.Overlaps(figure))
                    << npc->Owner().FindChild("Ui/Canvas/Plate/View/Name")->GetComponent<Canvas::Text>()->GetText()
                    << "'s plate " << box.X << ", " << box.Y << " lies across its figure " << figure.X << ", "
                    << figure.Y << " to " << figure.X + figure.Width << ", " << figure.Y + figure.Height << ", "
                    << PlateOverTheHead(*npc) << " px over its head, " << where << " at " << width;
            }
            const Handle<SceneObject> line = OwnWidget()->FindChild("Canvas/Message/Bubble/View");
            if (line && line->IsActiveInHierarchy()) {
                ++linesLookedAt;
                const Rect box = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{line});
                const Rect figure = TopOfTheFigure(*player, 10, 0.3f);
                EXPECT_FALSE(box.Overlaps(figure))
                    << "the player's line " << box.X << ", " << box.Y << " lies on the player's figure " << figure.X
                    << ", " << figure.Y << " to " << figure.X + figure.Width << ", " << figure.Y + figure.Height << ", "
                    << where << " at " << width;
            }
            Testing::Picture::Take(fmt::format("npc_road_plate_over_the_head_{}_{}", where, width));
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    };
    look("calling", true);
    EXPECT_EQ(linesLookedAt, 2) << "the player's line on coming home was not looked at on both screens";
    look("from_the_way_in");
    for (const char* npc : {"camp_smith", "camp_trader", "camp_elder"}) {
        StandBefore(Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>(npc)));
        look(npc);
    }
}

// A character's plate names its own figure: it stands over or under no panel of the screen nearer it than that figure,
// where it reads as the panel's title or caption, and clearly nearer its figure than the player's bar and any other
// character's figure, where it reads as theirs. Coming home, the smith's, brought down past his feet from under the
// player's bar, lay on top of the quest's card at the left, like the card's title; at 2400 it stood under the player's
// panel, or just under the quest's card, nearer them than him; at 1920 the trader's lay beside her as near the
// player's bar as her, its middle some 200 px from hers; with the player's bar shown, the elder's stood level with the
// player's head, 8 px beside it and 40 px from him. The player stands at places round the arrival, at 16:9 and 20:9.
TEST_F(CampRoad, EachPlateStandsNearerItsOwnFigureThanAnythingElse) {
    GoHome(Core::IdOf<Core::QuestId>("speak_with_the_elder"));
    StepSeconds(3);
    int looked = 0;
    LookFromRoundTheArrival({-6.0f, 6.0f, 3.0f}, {-6.0f, 6.0f, 3.0f}, [&](float across, float along, int width) {
        const std::string where = fmt::format("{} {} at {}", across, along, width);
        std::vector<Rect> panels;
        UI::LabelKeepOut::ShownRects(panels);
        std::vector<std::pair<std::string, Rect>> others{{"the player's bar", Battle::ShownOwnUnitBarBox()}};
        for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
            const Handle<UI::FigureKeepOut> figure = npc->Owner().GetComponent<UI::FigureKeepOut>();
            if (figure) {
                others.emplace_back(
                    npc->Owner().FindChild("Ui/Canvas/Plate/View/Name")->GetComponent<Canvas::Text>()->GetText(),
                    figure->WholeOnScreen());
            }
        }
        for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
            const Handle<SceneObject> view = npc->Owner().FindChild("Ui/Canvas/Plate/View");
            const Rect plate = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{view});
            const Handle<UI::FigureKeepOut> keepOut = npc->Owner().GetComponent<UI::FigureKeepOut>();
            const Rect figure = keepOut ? keepOut->WholeOnScreen() : Rect{};
            const Handle<Canvas::CanvasGroup> fade = view->GetComponent<Canvas::CanvasGroup>();
            if (!OnTheScreen(plate, width) || figure.IsEmpty() || (fade && fade->Alpha() == 0)) {
                continue;
            }
            ++looked;
            const std::string name = view->FindChild("Name")->GetComponent<Canvas::Text>()->GetText();
            const float own = Apart(plate, figure);
            for (const Rect& panel : panels) {
                if (plate.X >= panel.X + panel.Width || panel.X >= plate.X + plate.Width) {
                    continue;
                }
                EXPECT_GE(Apart(plate, panel), own - 1)
                    << name << "'s plate " << plate.X << ", " << plate.Y << " stands " << Apart(plate, panel)
                    << " px from the panel at " << panel.X << ", " << panel.Y << " and " << own
                    << " px from its figure, " << where;
            }
            for (const auto& [other, box] : others) {
                if (other == name || box.IsEmpty()) {
                    continue;
                }
                EXPECT_GT(Apart(plate, box), own + 3)
                    << name << "'s plate " << plate.X << ", " << plate.Y << " stands " << Apart(plate, box)
                    << " px from " << other << " and " << own << " px from its figure, " << where;
            }
            // Beside the player's head, level with it, a plate reads as the player's name.
            const Rect player = Battle::ShownOwnUnitFigureBox();
            if (!player.IsEmpty() && plate.Y < player.Y + player.Height && player.Y < plate.Y + plate.Height &&
                (plate.X >= player.X + player.Width || player.X >= plate.X + plate.Width)) {
                EXPECT_GT(Apart(plate, player), own + 3)
                    << name << "'s plate " << plate.X << ", " << plate.Y << " stands " << Apart(plate, player)
                    << " px beside the player's figure and " << own << " px from its own, " << where;
            }
        }
        if (across == 0 && along == 0) {
            Testing::Picture::Take(fmt::format("npc_road_plates_by_their_figures_{}", width));
        }
    });
    EXPECT_GT(looked, 60) << "too few plates were in view to be looked at";
}

// The names over the characters look no larger than the player's own, wherever they stand: their plates kept the
// size they had in the world, so one at the foot of the screen, nearer the camera, was drawn larger than the player's,
// Oswin's 87 px tall against 44 at 2400. Each plate seen, at places round the arrival at 16:9 and 20:9, is as tall on
// the screen as its authored height (at the share it is drawn at, where it has no room whole) beside the player's own
// bar where it stands nearer the camera than the bar, and no taller where it stands farther off.
TEST_F(CampRoad, ThePlatesOfTheFolkLookNoLargerThanThePlayersOwn) {
    GoHome(Core::IdOf<Core::QuestId>("speak_with_the_elder"));
    LeaveTheDialogue();
    StepSeconds(1);
    int looked = 0;
    int nearer = 0;
    LookFromRoundTheArrival({-6.0f, 6.0f, 6.0f}, {-6.0f, 6.0f, 6.0f}, [&](float across, float along, int width) {
        for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
            const Handle<SceneObject> plateView = npc->Owner().FindChild("Ui/Canvas/Plate/View");
            const Rect plate = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{plateView});
            if (!OnTheScreen(plate, width) || !Testing::Player::IsSeen(*plateView)) {
                continue;
            }
            ++looked;
            const std::string name = plateView->FindChild("Name")->GetComponent<Canvas::Text>()->GetText();
            // Authored 44 canvas units tall, at the canvas's hundredth of a metre to a unit, and drawn at a share of
            // that where it has no room whole.
            nearer += ExpectNoLargerThanBesideThePlayersBar(
                plateView->GetTransform().Position(), plate.Height, 0.44f * plateView->GetTransform().LocalScale().y,
                fmt::format("{0}'s plate, {1} {2} at {3}", name, across, along, width));
        }
    });
    EXPECT_GT(nearer, 4) << "too few plates stood nearer the camera than the player's bar";
    EXPECT_GT(looked, 20) << "too few plates were in view to be looked at";
}

// A plate close over or under a panel of the screen stands nearer its own figure, as it is drawn, than that panel:
// tucked under the player's top-left panel at 1920, the smith's plate read as the panel's caption, 10 px under it and
// some 40 px over his head, though it stood nearer the box that his labels keep off, which is taken as deep as it is
// wide and so reaches higher on the screen than his head. Beside a panel it keeps as far: the elder's stood a few px
// beside the quest's card, the trader's beside the Z slot. And beside its own figure it stands over or under no panel
// close by: at 2400 the trader's stood right of her and 38 px over the Z slot, where it read as the slot's title. The
// player stands at places round the arrival, at 16:9 and 20:9.
TEST_F(CampRoad, APlateByAPanelStandsNearerItsFigureAsDrawnThanThePanel) {
    GoHome(Core::IdOf<Core::QuestId>("speak_with_the_elder"));
    StepSeconds(3);
    int looked = 0;
    LookFromRoundTheArrival({-4.5f, 4.5f, 0.75f}, {-3.0f, 6.0f, 0.75f}, [&](float across, float along, int width) {
        std::vector<Rect> panels;
        UI::LabelKeepOut::ShownRects(panels);
        for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
            const Handle<SceneObject> view = npc->Owner().FindChild("Ui/Canvas/Plate/View");
            const Rect plate = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{view});
            const Rect figure = TopOfTheFigure(npc->Owner(), 10, 0.3f);
            if (!OnTheScreen(plate, width) || figure.IsEmpty() || !Testing::Player::IsSeen(*view)) {
                continue;
            }
            ++looked;
            const std::string name = view->FindChild("Name")->GetComponent<Canvas::Text>()->GetText();
            const float own = Apart(plate, figure);
            const bool overItsFigure = plate.X < figure.X + figure.Width && figure.X < plate.X + plate.Width;
            for (const Rect& panel : panels) {
                const bool overOrUnder = plate.X < panel.X + panel.Width && panel.X < plate.X + plate.Width;
                const bool beside = plate.Y < panel.Y + panel.Height && panel.Y < plate.Y + plate.Height;
                // A plate read as a panel's caption, title or label stands close by it; farther off it names nothing.
                if ((!overOrUnder && !beside) || Apart(plate, panel) > 40) {
                    continue;
                }
                const std::string where = fmt::format(
                    "{}'s plate {}, {} stands {} px {} the panel at {}, {} and {} px from its figure as drawn, the "
                    "player {} m across and {} m along from the arrival at {}",
                    name, plate.X, plate.Y, Apart(plate, panel), overOrUnder ? "over or under" : "beside", panel.X,
                    panel.Y, own, across, along, width);
                EXPECT_GE(Apart(plate, panel), own - 1) << where;
                // Beside its own figure, a plate in line over or under a panel is read as the panel's.
                EXPECT_TRUE(!overOrUnder || overItsFigure) << where << ", beside its figure";
            }
        }
    });
    EXPECT_GT(looked, 60) << "too few plates were in view to be looked at";
}

// The trader's plate stands where nothing covers it and reads as hers: with the player by the broken chest at 2400 it
// stood beside the player's head, under the player's bar, and on arrival at 1920, and with the player a metre left of
// the chest, it waited unseen, with no room over her head under the screen's top nor under her feet. On arrival, and
// at places by the chest, at 16:9 and 20:9, wherever her feet are in view under no panel, her plate is seen, lies under
// no panel and on no one's head, and stands nearer her than the player's figure.
TEST_F(CampRoad, TheTradersPlateIsSeenByHerWhereNothingCoversIt) {
    GoHome(Core::IdOf<Core::QuestId>("mend_the_chest"));
    StepSeconds(1);
    LeaveTheDialogue();
    const auto quiet = [] {
        return std::ranges::none_of(Folk(), [](const Handle<Client::Npc::NpcGroup>& npc) {
            return npc->Owner().FindChild("Ui/Canvas/Message/Bubble/View")->IsActiveInHierarchy();
        });
    };
    const Handle<Client::Npc::NpcGroup> trader = Npc("camp_trader");
    ASSERT_TRUE(trader);
    const Handle<SceneObject> view = trader->Owner().FindChild("Ui/Canvas/Plate/View");
    const Handle<SceneObject> player(
        &World()
             .Get<Battle::UnitVisualGroupReference>(World().Get<Battle::UnitVisualReference>(PlayerUnit()).Value)
             .Value->Owner());
    Vector3 chest{};
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Crafting::EquipmentGroup>())) {
        if (static_cast<const Client::Crafting::EquipmentGroup&>(*found).GetId() == CampTutorials::Chest) {
            chest = found->GetTransform().Position();
        }
    }
    ASSERT_NE(chest, Vector3{}) << "the camp has no chest";
    std::vector<Rect> panels;
    int looked = 0;
    const auto look = [&](const std::string& where) {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(5);
            StepUntil(quiet, 1800);
            const Rect figure = TopOfTheFigure(trader->Owner(), 10, 0.3f);
            const Vector2 feet(Render::Camera::Main()->WorldToScreen(trader->GetTransform().Position()));
            UI::LabelKeepOut::ShownRects(panels);
            const auto underAPanel = [&](const Rect& box) {
                return std::ranges::any_of(panels, [&](const Rect& panel) { return panel.Overlaps(box); });
            };
            const Rect foot{feet.x - 20, feet.y, 40, 20};
            if (figure.IsEmpty() || feet.x < 40 || feet.x > static_cast<float>(width) - 40 || feet.y < 8 ||
                feet.y > 1000 || underAPanel(foot)) {
                continue;
            }
            ++looked;
            const std::string at = fmt::format("{} at {}", where, width);
            const Rect plate = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{view});
            if (!Testing::Player::IsSeen(*view) || plate.IsEmpty()) {
                ADD_FAILURE() << "her plate is not seen, her figure at " << figure.X << ", " << figure.Y << " to "
                              << figure.X + figure.Width << ", " << figure.Y + figure.Height << ", " << at;
                Testing::Picture::Take(fmt::format("npc_road_traders_plate_unseen_{}", looked));
                continue;
            }
            EXPECT_FALSE(underAPanel(plate))
                << "her plate " << plate.X << ", " << plate.Y << " lies under a panel " << at;
            const Rect players = TopOfTheFigure(*player, 10, 0.3f);
            const Rect head = TopOfTheFigure(*player, 0.4f, 0.3f);
            EXPECT_FALSE(plate.Overlaps(head)) << "her plate lies on the player's head " << at;
            EXPECT_GT(Apart(plate, players), Apart(plate, figure) + 3)
                << "her plate " << plate.X << ", " << plate.Y << " stands " << Apart(plate, players)
                << " px from the player and " << Apart(plate, figure) << " px from her " << at;
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    };
    look("on arrival");
    for (float across = -1.0f; across <= 1.0f; across += 1.0f) {
        for (float along = -1.0f; along <= 1.0f; along += 1.0f) {
            PutThePlayerAt(chest + Vector3(across, 0, along));
            StepSeconds(0.5);
            look(fmt::format("{} m across and {} m along from the chest", across, along));
        }
    }
    EXPECT_GT(looked, 8) << "the trader was too seldom in view";
}

// The smith's plate keeps off the compass's arrow as it keeps off the player's bar: with the player by the old stone
// and the smith below on the screen, the arrow pointing down to the workbench lay under his name. The player stands at
// places round the smith, at 16:9 and 20:9; wherever the arrow and his plate are both seen, they lie apart.
TEST_F(CampRoad, TheSmithsPlateKeepsOffTheCompasssArrow) {
    GoHome(Core::IdOf<Core::QuestId>("mend_the_chest"));
    StepSeconds(1);
    LeaveTheDialogue();
    const Handle<Client::Npc::NpcGroup> smith = Npc("camp_smith");
    ASSERT_TRUE(smith);
    const Handle<SceneObject> view = smith->Owner().FindChild("Ui/Canvas/Plate/View");
    ASSERT_TRUE(view);
    const Vector3 at = smith->GetTransform().Position();
    int looked = 0;
    LookAtTheCompassFromRound(
        at, {-2.0f, 2.0f, 1.0f}, {0.5f, 3.5f, 0.75f}, [&](const Rect& drawn, const StoodAt& stood) {
            const Rect plate = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{view});
            if (plate.IsEmpty() || !Testing::Player::IsSeen(*view)) {
                return;
            }
            ++looked;
            EXPECT_FALSE(plate.Overlaps(drawn))
                << "the smith's plate (" << plate.X << ", " << plate.Y << ") lies on the compass's arrow (" << drawn.X
                << ", " << drawn.Y << "), the player " << stood.Across << " m across and " << stood.Along
                << " m along from him at " << stood.Width;
        });
    EXPECT_GT(looked, 12) << "the smith's plate and the compass were too seldom seen together";
}

// The compass leads to the old chest by the trader's bench, and hides before its arrow, which lies two metres out,
// comes onto the chest: it lay on the chest with the ring round its feet under it, the mark that tells the player it is
// the one to use. Wherever the player stands round the chest, at 16:9 and 20:9, the arrow, where it is seen, lies off
// the chest as it is drawn, its quest mark over it and the ring round its feet, and no plate of the folk comes nearer
// it than a gap: the trader's name touched the arrow's tail.
TEST_F(CampRoad, TheCompassLeavesTheOldChestAndItsMarksInSight) {
    GoHome(Core::IdOf<Core::QuestId>("mend_the_chest"));
    StepSeconds(1);
    LeaveTheDialogue();
    Handle<SceneObject> chest;
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Crafting::EquipmentGroup>())) {
        if (static_cast<const Client::Crafting::EquipmentGroup&>(*found).GetId() == CampTutorials::Chest) {
            chest = &found->Owner();
        }
    }
    ASSERT_TRUE(chest) << "the camp has no chest";
    const Vector3 at = chest->GetTransform().Position();
    int plates = 0;
    const int looked = LookAtTheCompassFromRound(
        at, {-4.0f, 4.0f, 1.0f}, {-4.0f, 4.0f, 1.0f}, [&](const Rect& drawn, const StoodAt& stood) {
            const std::string where = fmt::format("the player {0} m across and {1} m along from the chest at {2}",
                                                  stood.Across, stood.Along, stood.Width);
            const Rect body = DrawnOnTheScreen(*chest, TypeId<Render::MeshRenderer>());
            const Rect ring = Render::BoundsOnScreen(*Render::Camera::Main(), Bounds{at, Vector3(0.9f, 0.05f, 0.9f)})
                                  .value_or(Rect{});
            EXPECT_FALSE(drawn.Overlaps(body)) << "the compass's arrow (" << drawn.X << ", " << drawn.Y
                                               << ") lies on the chest (" << body.X << ", " << body.Y << "), " << where;
            EXPECT_FALSE(drawn.Overlaps(ring)) << "the compass's arrow (" << drawn.X << ", " << drawn.Y
                                               << ") lies on the ring round the chest, " << where;
            plates += ExpectThePlatesAGapFromTheArrow(drawn, where);
        });
    EXPECT_GT(looked, 20) << "the compass was too seldom seen round the chest";
    EXPECT_GT(plates, 20) << "the folk's plates were too seldom seen with the compass round the chest";
}

// The trader's name touched the tail of the compass's arrow, where it rested just clear of it. With a quest of the
// camp's tutorial under way, the player stands at places round the arrival, at 16:9 and 20:9; wherever the arrow is
// seen, every plate of the folk that is seen stands a gap from it.
struct CampPlatesByTheArrow : CampRoad {
    void LookRoundTheArrival(std::string_view quest) {
        GoHome(Core::IdOf<Core::QuestId>(quest));
        StepSeconds(1);
        LeaveTheDialogue();
        int plates = 0;
        LookAtTheCompassFromRound(
            PlayerPosition(), {-4.0f, 4.0f, 1.0f}, {-3.0f, 5.0f, 1.0f}, [&](const Rect& drawn, const StoodAt& stood) {
                plates += ExpectThePlatesAGapFromTheArrow(
                    drawn, fmt::format("the player {0} m across and {1} m along from the arrival at {2}", stood.Across,
                                       stood.Along, stood.Width));
            });
        EXPECT_GT(plates, 20) << "the folk's plates were too seldom seen with the compass";
    }
};

TEST_F(CampPlatesByTheArrow, OnTheWayToTheElder) {
    LookRoundTheArrival("speak_with_the_elder");
}

TEST_F(CampPlatesByTheArrow, OnTheWayToTheOldChest) {
    LookRoundTheArrival("mend_the_chest");
}

// By the old stone, with the smith below the player on the screen, the compass points down to the workbench past the
// smith, and his name lay on its arrow. The player stands at places round the stone, at 16:9 and 20:9; wherever the
// arrow is seen, every character's plate that is seen stands a gap from it, and no name and bar over a unit, the
// player's own among them, lies on it.
TEST_F(CampRoad, ByTheOldStoneNoPlateOrBarLiesOnTheCompasssArrow) {
    GoHome(Core::IdOf<Core::QuestId>("mend_the_chest"));
    StepSeconds(1);
    LeaveTheDialogue();
    // Where the camp shows the stone while it is still to be read, beside the path to the fire.
    const Vector3 at{-5, PlayerPosition().y, 5};
    int plates = 0;
    const int looked = LookAtTheCompassFromRound(
        at, {-2.0f, 2.0f, 1.0f}, {-2.0f, 1.0f, 1.0f}, [&](const Rect& drawn, const StoodAt& stood) {
            const std::string where = fmt::format("the player {0} m across and {1} m along from the stone at {2}",
                                                  stood.Across, stood.Along, stood.Width);
            plates += ExpectThePlatesAGapFromTheArrow(drawn, where);
            for (const Rect& bar : Battle::ShownUnitWidgetBoxes()) {
                EXPECT_FALSE(bar.Overlaps(drawn))
                    << "a unit's bar (" << bar.X << ", " << bar.Y << ") lies on the compass's arrow (" << drawn.X
                    << ", " << drawn.Y << "), " << where;
            }
        });
    EXPECT_GT(looked, 12) << "the compass was too seldom seen by the stone";
    EXPECT_GT(plates, 12) << "the folk's plates were too seldom seen with the compass by the stone";
}

// Held between the player's panel over his head and the quest's card under his feet, the elder stands by his own
// name: with the player by the trader's broken chest, his plate took the shortest way out from under the panel, past
// the card to its corner, some 280 px from him, though the room beside him was free. The player stands at places by the
// chest, at 16:9 and 20:9; wherever the elder stands wholly in view, his plate, where it is seen, stands over, under or
// beside him, no farther from him than twice its own height.
TEST_F(CampRoad, TheEldersPlateStandsByHimBetweenThePlayersPanelAndTheQuestsCard) {
    GoHome(Core::IdOf<Core::QuestId>("mend_the_chest"));
    StepSeconds(1);
    LeaveTheDialogue();
    Vector3 chest{};
    for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Crafting::EquipmentGroup>())) {
        if (static_cast<const Client::Crafting::EquipmentGroup&>(*found).GetId() == CampTutorials::Chest) {
            chest = found->GetTransform().Position();
        }
    }
    ASSERT_NE(chest, Vector3{}) << "the camp has no chest";
    const Handle<Client::Npc::NpcGroup> elder = Npc("camp_elder");
    ASSERT_TRUE(elder);
    const Handle<SceneObject> view = elder->Owner().FindChild("Ui/Canvas/Plate/View");
    int looked = 0;
    std::vector<Rect> panels;
    StandRound(chest, {-2.5f, 1.0f, 0.5f}, {-1.0f, 2.5f, 0.5f}, [&](const StoodAt& stood) {
        StepFrames(5);
        const Rect figure = TopOfTheFigure(elder->Owner(), 10, 0.3f);
        UI::LabelKeepOut::ShownRects(panels);
        if (figure.IsEmpty() || figure.X < 8 || figure.Y < 8 ||
            figure.X + figure.Width > static_cast<float>(stood.Width) - 8 || figure.Y + figure.Height > 1072 ||
            !Testing::Player::IsSeen(*view) ||
            std::ranges::any_of(panels, [&](const Rect& panel) { return panel.Overlaps(figure); })) {
            return;
        }
        ++looked;
        const Rect plate = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{view});
        const bool overOrUnder = plate.X < figure.X + figure.Width && figure.X < plate.X + plate.Width;
        const bool beside = plate.Y < figure.Y + figure.Height && figure.Y < plate.Y + plate.Height;
        EXPECT_TRUE((overOrUnder || beside) && Apart(plate, figure) <= 2 * plate.Height)
            << "the elder's plate " << plate.X << ", " << plate.Y << " stands " << Apart(plate, figure)
            << " px from him, at " << figure.X << ", " << figure.Y << " to " << figure.X + figure.Width << ", "
            << figure.Y + figure.Height << ", the player " << stood.Across << " m across and " << stood.Along
            << " m along from the chest at " << stood.Width;
    });
    EXPECT_GT(looked, 20) << "the elder was too seldom wholly in view";
}

// In their own talks the trader's and the smith's plates stand over their figures, or nearer them than the player's
// figure: with the player's bar put away for the talk, in the close view of it, their plates stood some 90 px over
// their heads and beside the player's head, where they read as the player's name. Over the head, a plate stands no
// higher than the box its labels keep off. The player walks up from each side, at 16:9 and 20:9.
TEST_F(CampRoad, InTheirOwnTalksThePlatesOfTheTraderAndTheSmithAreNotThePlayers) {
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"));
    const Handle<SceneObject> player(
        &World()
             .Get<Battle::UnitVisualGroupReference>(World().Get<Battle::UnitVisualReference>(PlayerUnit()).Value)
             .Value->Owner());
    const auto quiet = [] {
        return std::ranges::none_of(Folk(), [](const Handle<Client::Npc::NpcGroup>& npc) {
            return npc->Owner().FindChild("Ui/Canvas/Message/Bubble/View")->IsActiveInHierarchy();
        });
    };
    StepUntil(quiet, 1800);
    LeaveTheDialogue();
    const Ref<Client::Npc::DialogueOrchestratorService> orchestrator = Find<Client::Npc::DialogueOrchestratorService>();
    ASSERT_TRUE(orchestrator);
    int looked = 0;
    int overTheHeads = 0;
    for (const auto& [npc, dialogue] :
         {std::pair{"camp_trader", "trader_pack"}, std::pair{"camp_smith", "smith_tend"}}) {
        const Vector3 feet = Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>(npc)).Position;
        for (int side = 0; side < 8; ++side) {
            const float angle = static_cast<float>(side) * std::numbers::pi_v<float> / 4;
            PutThePlayerAt(feet + Vector3(std::sin(angle), 0, -std::cos(angle)) * 1.5f);
            StepSeconds(0.5);
            orchestrator->AddDialogue(
                Model::DialogueParameters(Core::IdOf<Core::DialogueId>(dialogue), Core::IdOf<Core::NpcId>(npc)));
            StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
            for (const int width : {1920, 2400}) {
                Render::Screen::SetSize(width, 1080);
                StepSeconds(1);
                const Handle<SceneObject> view = Npc(npc)->Owner().FindChild("Ui/Canvas/Plate/View");
                if (!Testing::Player::IsSeen(*view)) {
                    continue;
                }
                ++looked;
                const Rect plate = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{view});
                const Rect figure = TopOfTheFigure(Npc(npc)->Owner(), 10, 0.3f);
                const Rect players = TopOfTheFigure(*player, 10, 0.3f);
                const auto over = [&](const Rect& box) {
                    return plate.X < box.X + box.Width && box.X < plate.X + plate.Width;
                };
                // Over its own figure and not over the player's, a plate reads as its figure's however high it floats.
                EXPECT_TRUE((over(figure) && !over(players)) || Apart(plate, players) > Apart(plate, figure) + 3)
                    << npc << "'s plate stands " << Apart(plate, players) << " px from the player and "
                    << Apart(plate, figure) << " px from its figure, the player on side " << side << " at " << width;
                // Over the speaker's head, the plate rests just over the head as it is drawn, not at its height in the
                // world, where in the close view it floated 83 px over the trader's head and 113 over the smith's, nor
                // over a box as deep as the figure is wide and 2 m tall, by which it floated 40 over hers and 70 over
                // his.
                const float overTheHead = PlateOverTheHead(*Npc(npc));
                overTheHeads += over(figure) && overTheHead >= 0 ? 1 : 0;
                EXPECT_TRUE(!over(figure) || overTheHead < 0 || overTheHead <= 24)
                    << npc << "'s plate floats " << overTheHead << " px over its head, the player on side " << side
                    << " at " << width;
                Testing::Picture::Take(fmt::format("npc_road_own_talk_plate_{}_{}_{}", npc, side, width));
            }
            Render::Screen::SetSize(1920, 1080);
            LeaveTheDialogue();
            ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);
        }
    }
    EXPECT_GT(looked, 0) << "no plate was seen in the talks";
    EXPECT_GT(overTheHeads, 8) << "too few plates stood over their speakers' heads";
}

// Coming home, each character who stands wholly in view, under none of the screen's panels, and is not calling shows
// its plate: at 1920 the smith, at the left edge between the player's panel over him and the quest's card under him,
// had no place over his head nor under his feet, and his name was gone, though the room beside him was free; and where
// the elder's plate, placed before his, took that room. The player stands at places round the arrival, at 16:9 and
// 20:9; a figure is taken as it is drawn.
TEST_F(CampRoad, EachCharacterWhollyInViewOnArrivalShowsItsPlate) {
    GoHome(Core::IdOf<Core::QuestId>("speak_with_the_elder"));
    StepSeconds(3);
    const auto quiet = [] {
        return std::ranges::none_of(Folk(), [](const Handle<Client::Npc::NpcGroup>& npc) {
            return npc->Owner().FindChild("Ui/Canvas/Message/Bubble/View")->IsActiveInHierarchy();
        });
    };
    StepUntil(quiet, 1800);
    ASSERT_TRUE(quiet()) << "the folk do not stop calling";
    int looked = 0;
    std::vector<Rect> panels;
    LookFromRoundTheArrival({-3.0f, 0.5f, 0.25f}, {-1.0f, 2.0f, 0.25f}, [&](float across, float along, int width) {
        UI::LabelKeepOut::ShownRects(panels);
        const Rect inView{8, 8, static_cast<float>(width) - 16, 1080 - 16};
        for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
            const Rect figure = TopOfTheFigure(npc->Owner(), 10, 0.3f);
            const Handle<SceneObject> bubble = npc->Owner().FindChild("Ui/Canvas/Message/Bubble/View");
            if (figure.IsEmpty() || figure.X < inView.X || figure.Y < inView.Y ||
                figure.X + figure.Width > inView.X + inView.Width ||
                figure.Y + figure.Height > inView.Y + inView.Height || bubble->IsActiveInHierarchy() ||
                std::ranges::any_of(panels, [&](const Rect& panel) { return panel.Overlaps(figure); })) {
                continue;
            }
            ++looked;
            const Handle<SceneObject> view = npc->Owner().FindChild("Ui/Canvas/Plate/View");
            EXPECT_TRUE(Testing::Player::IsSeen(*view))
                << view->FindChild("Name")->GetComponent<Canvas::Text>()->GetText() << ", standing at " << figure.X
                << ", " << figure.Y << " to " << figure.X + figure.Width << ", " << figure.Y + figure.Height
                << ", shows no plate, the player " << across << " m across and " << along
                << " m along from the arrival at " << width;
        }
    });
    EXPECT_GE(looked, 150) << "too few characters were wholly in view";
}

// A character at a side of the view keeps its whole plate on the screen: the smith with the player on his right, until
// his feet are near the left edge, and with the player on his left, until they are near the right edge. Each step of
// the way, a plate seen stands whole on the screen; at the edge, where the smith stands partly beyond it or under a
// panel, as under the minimap at the right, the plate may give way, since beside the panels there it would read as
// theirs.
TEST_F(CampRoad, APlateAtASideOfTheViewStaysOnTheScreen) {
    GoHome();
    const Core::NpcId smith = Core::IdOf<Core::NpcId>("camp_smith");
    const Vector3 feet = Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(smith).Position;
    Handle<SceneObject> plate;
    for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
        if (npc->Cast<Client::Npc::NpcIdProvider>()->Id == smith) {
            plate = npc->Owner().FindChild("Ui/Canvas/Plate/View");
        }
    }
    ASSERT_TRUE(plate) << "the smith has no plate";
    std::vector<Rect> panels;
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        for (const float side : {1.0f, -1.0f}) {
            const auto nearTheEdge = [&] {
                const float x = Render::Camera::Main()->WorldToScreen(feet).x;
                return side > 0 ? x < 150 : x > static_cast<float>(width) - 150;
            };
            const auto expectOnTheScreen = [&](float across) {
                if (!Testing::Player::IsSeen(*plate)) {
                    return;
                }
                const Rect box = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{plate});
                EXPECT_GE(box.X, 0) << width << ": the plate goes off the left edge " << across << " m across";
                EXPECT_LE(box.X + box.Width, static_cast<float>(width))
                    << width << ": the plate goes off the right edge " << across << " m across";
            };
            float across = 1;
            for (; across < 30 && !nearTheEdge(); across += 0.5f) {
                PutThePlayerAt(feet + Vector3(side * across, 0, -1.5f));
                StepSeconds(0.2);
                expectOnTheScreen(across);
            }
            ASSERT_TRUE(nearTheEdge()) << "the smith never came to the edge at " << width << " on side " << side;
            StepFrames(3);
            const std::vector<Handle<SceneObject>> parts{plate};
            ASSERT_FALSE(Canvas::ShownBoxOnScreen(parts).IsEmpty()) << "the smith's plate is not shown at " << width;
            expectOnTheScreen(across);
            const Rect figure = TopOfTheFigure(Npc("camp_smith")->Owner(), 10, 0.3f);
            UI::LabelKeepOut::ShownRects(panels);
            const bool whollyInViewUnderNoPanel =
                figure.X >= 0 && figure.X + figure.Width <= static_cast<float>(width) &&
                std::ranges::none_of(panels, [&](const Rect& panel) { return panel.Overlaps(figure); });
            EXPECT_TRUE(Testing::Player::IsSeen(*plate) || !whollyInViewUnderNoPanel)
                << width << ": the smith, wholly in view and under no panel, shows no plate at the edge";
            Testing::Picture::Take(fmt::format("npc_road_plate_at_the_{}_edge_{}", side > 0 ? "left" : "right", width));
        }
    }
    Render::Screen::SetSize(1920, 1080);
}

// The plates of the camp's folk keep out from under the short note that comes on the player's arrival, and from under
// the answers of an open dialogue, on a common screen and on a wide one. A developer's command opens that dialogue:
// F12 opens the development console, and Interact makes the character nearest the player talk, out of the player's
// reach, as if the player had walked up; a command that nothing offers is said to be none, and F12 closes the console.
TEST_F(CampRoad, PlatesKeepClearOfTheNoteAndTheAnswersOfADialogueOpenedByCommand) {
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"));
    std::vector<Ref<SceneObject>> plates;
    for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
        plates.emplace_back(&*npc->Owner().FindChild("Ui/Canvas/Plate/View"));
    }
    const auto expectClear = [&](std::span<const Ref<SceneObject>> front, const std::string& name) {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            EXPECT_THAT(Testing::Player::FindCoverings(front, plates), testing::IsEmpty()) << name << " " << width;
            Testing::Picture::Take(fmt::format("npc_road_{}_{}", name, width));
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    };
    // A few steps before the trader, where her plate stands over the middle of the screen, a refusal comes up, as a
    // station or a shop says it.
    const Core::NpcId trader = Core::IdOf<Core::NpcId>("camp_trader");
    const Model::NpcPlacementState& place = Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(trader);
    const auto standBack = [&](float metres) {
        PutThePlayerAt(place.Position - Vector3(0, 0, metres));
        StepSeconds(0.5);
    };
    standBack(4.5f);
    Store()->Dispatch(Model::PopupMessageAddedEvent{.Message = {.Message = "The spring is resting"}});
    const Handle<Client::Dialogs::MessagePopupRootUIComponent> popup =
        Scenes::FindComponent<Client::Dialogs::MessagePopupRootUIComponent>();
    ASSERT_TRUE(popup);
    const Handle<SceneObject> note = popup->Owner().FindChild("View/Popup");
    ASSERT_TRUE(note);
    StepUntil([&] { return note->IsActiveInHierarchy(); }, 120);
    StepSeconds(0.5);
    expectClear(std::vector<Ref<SceneObject>>{Ref<SceneObject>(&*note)}, "note_plates");
    StepSeconds(10);

    // Down and a little to the left of her, where the key F would not reach her, but she is the nearest of the folk
    // (further left the elder by the fire is); her plate lies right of the middle, where her answers come.
    PutThePlayerAt(place.Position - Vector3(1.5f, 0, 4.3f));
    StepSeconds(0.5);
    const auto folk = Folk();
    const auto her = std::ranges::find_if(folk, [&](const Handle<Client::Npc::NpcGroup>& npc) {
        return npc->Cast<Client::Npc::NpcIdProvider>()->Id == trader;
    });
    ASSERT_NE(her, folk.end());
    const Battle::InteractTarget target = World().Get<Battle::InteractTarget>(PlayerUnit());
    ASSERT_FALSE(target.HasTarget && target.Value == (*her)->Cast<Battle::InteractableObjectEntity>()->Entity)
        << "the trader is within reach";
    const Handle<Client::Development::DevelopmentConsole> console =
        Scenes::FindComponent<Client::Development::DevelopmentConsole>();
    ASSERT_TRUE(console);
    Testing::Player::HitKey(Input::Key::F12);
    StepFrames(2);
    ASSERT_TRUE(console->IsOpen()) << "F12 does not open the console";
    // The place offers the trader's command among those of the screens every location has.
    const Handle<Canvas::Text> offered = Testing::Player::FindTextBeginning("Offered here: ");
    ASSERT_TRUE(offered) << "the console names nothing offered here";
    EXPECT_THAT(offered->GetText(), testing::HasSubstr("Interact"));
    Testing::Player::Type("Ring");
    Testing::Player::HitKey(Input::Key::Enter);
    StepFrames(3);
    EXPECT_TRUE(FindText("Nothing here offers \"Ring\".")) << "an unknown command is not answered";
    EXPECT_TRUE(console->IsOpen());
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
    Testing::Picture::Take("npc_road_console");
    Testing::Player::Type("Interact");
    Testing::Player::HitKey(Input::Key::Enter);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    EXPECT_FALSE(console->IsOpen()) << "the console stays over the dialogue";
    StepSeconds(1);
    EXPECT_TRUE(FindText("Mira the Trader")) << "the command did not reach the nearest character";
    EXPECT_TRUE(Store()->Get<State::NpcsState>()->NpcStates.At(trader).IsFirstInteractionCompleted);
    const Handle<Client::NpcDialogue::DialogueAnimationUIComponent> pages = Pages();
    ASSERT_TRUE(pages);
    pages->OnSkipButtonClick();
    StepSeconds(4);
    ASSERT_TRUE(FindText("Trade")) << "the answers are not shown";
    std::vector<Ref<SceneObject>> answers;
    for (const Handle<Client::NpcDialogue::DialogueOptionUIComponent>& answer :
         pages->Owner()
             .FindChild("Options/Scroll/List")
             ->GetComponentsInChildren<Client::NpcDialogue::DialogueOptionUIComponent>()) {
        answers.emplace_back(&answer->Owner());
    }
    ASSERT_FALSE(answers.empty());
    expectClear(answers, "answers_plates");

    Testing::Player::HitKey(Input::Key::F12);
    StepFrames(2);
    EXPECT_TRUE(console->IsOpen());
    Testing::Player::HitKey(Input::Key::F12);
    StepFrames(2);
    EXPECT_FALSE(console->IsOpen()) << "F12 does not close the console";
}

// Skip on the trader's greeting goes straight to her last line, and that line is typed out above her answers.
TEST_F(CampRoad, SkipShowsTheLastLineWithTheAnswers) {
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"));
    // The size of a laptop's window, where the panel's text area is measured in fewer pixels.
    Render::Screen::SetSize(1280, 720);
    StepFrames(3);
    StandBefore(Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_trader")));
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepFrames(3);
    const Handle<Client::NpcDialogue::DialogueAnimationUIComponent> pages = Pages();
    ASSERT_TRUE(pages);
    const Handle<Canvas::Text> line =
        pages->Owner().FindChild("Swap/Return/Panel/Text/Message")->GetComponent<Canvas::Text>();
    ASSERT_TRUE(line);
    // The next button is drawn only while it turns pages: once the answers are up, nothing of it stays.
    const SceneObject& next = *pages->Owner().FindChild("Swap/Return/Panel/Next");
    const auto nextIsDrawn = [&] { return !next.GetComponentsInChildren<Canvas::Graphic>().empty(); };
    // After the greeting stands whole, as a player who has read it.
    StepSeconds(2);
    EXPECT_TRUE(nextIsDrawn()) << "the greeting has no next button";
    Tap(*pages->Owner().FindChild("Swap/Return/Panel/Skip"));
    StepSeconds(4);
    ASSERT_EQ(pages->PageIndex(), 1) << "skip does not go to the last line";
    ASSERT_TRUE(FindText("Trade")) << "the answers are not shown after skip";
    EXPECT_FALSE(nextIsDrawn()) << "an empty next button stands beside the answers";
    EXPECT_NE(line->GetText(), "");
    EXPECT_GE(line->VisibleCharacters(), static_cast<int>(line->GetText().size()) / 2);
    EXPECT_TRUE(FindText(line->GetText())) << "the last line is not shown after skip: " << line->GetText();
    Testing::Picture::Take("npc_road_trader_skipped_1280");
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(fmt::format("npc_road_trader_skipped_{}", width));
        EXPECT_TRUE(FindText(line->GetText())) << width << "x1080";
        // The shade fades into the world above the panel, rather than cutting across the figures with a hard edge.
        EXPECT_LT(SharpestStepOfTheShade(), 0.1f) << width << "x1080";
    }
    Render::Screen::SetSize(1920, 1080);
}

// The player walks up to a character from the front of the view, so the character stands behind the player's unit:
// while they talk, the bar and name over the player are put away, and no widget over a unit lies on the speaker's face,
// at either shape of the screen. The bar is back once the talk is over.
TEST_F(CampRoad, TheBarOverThePlayerLeavesTheSpeakersFaceInView) {
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"));
    const Model::NpcPlacementState trader =
        Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_trader"));
    StandBefore(trader);
    const SceneObject& ownBar = *OwnWidget()->FindChild("Canvas/Status");
    ASSERT_TRUE(ownBar.IsActiveInHierarchy()) << "the player's bar is not shown before the talk";
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    for (const auto& [width, picture] :
         {std::pair{1920, "npc_road_talk_face"}, std::pair{2400, "npc_road_talk_face_wide"}}) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(1);
        EXPECT_FALSE(ownBar.IsActiveInHierarchy()) << "the player's bar stands over the talk at " << width;
        // The player's own line, which stays, is still kept clear of the folk's plates and bubbles.
        const std::vector<Ref<SceneObject>> ownLine{&*OwnWidget()->FindChild("Canvas/Message/Bubble/View")};
        for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
            const std::vector<Ref<SceneObject>> labels{&*npc->Owner().FindChild("Ui/Canvas/Plate/View"),
                                                       &*npc->Owner().FindChild("Ui/Canvas/Message/Bubble/View")};
            EXPECT_THAT(Testing::Player::FindCoverings(labels, ownLine), testing::IsEmpty()) << width << "x1080";
        }
        const Vector2 face = Vector2(Render::Camera::Main()->WorldToScreen(trader.Position + Vector3(0, 1.6f, 0)));
        for (const Rect& widget : Battle::ShownUnitWidgetBoxes(World())) {
            EXPECT_FALSE(widget.Contains(face)) << "a unit's widget lies on the speaker's face at " << width;
        }
        Testing::Picture::Take(picture);
    }
    Render::Screen::SetSize(1920, 1080);
    for (int tap = 0; tap < 4 && ActiveScreen() == Rules::ScreenType::NpcDialogue; ++tap) {
        StepSeconds(1.5);
        Pages()->OnSkipButtonClick();
        StepFrames(3);
    }
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);
    StepFrames(3);
    EXPECT_TRUE(ownBar.IsActiveInHierarchy()) << "the player's bar does not come back after the talk";
}

// The player's own bar keeps its place over the player's head, and there it lies on whoever stands just beyond the
// player: before each of the folk, it fades while it lies on their figure, so that their faces show through it, and is
// whole again where it lies on none.
TEST_F(CampRoad, TheBarOverThePlayerFadesOnWhoStandsBehind) {
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"));
    const Handle<SceneObject> own = OwnWidget();
    ASSERT_TRUE(own);
    const auto footprint = own->GetComponent<Battle::UnitWidgetFootprint>();
    const auto group = own->FindChild("Canvas/Status")->GetComponent<Canvas::CanvasGroup>();
    ASSERT_TRUE(footprint && group);
    int fadedOnAFace = 0;
    int wholeOnNothing = 0;
    const auto look = [&](std::string_view where) {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepSeconds(1);
            const Rect bar = Battle::ShownOwnUnitBarBox();
            ASSERT_FALSE(bar.IsEmpty()) << "the player's bar is not shown " << where << " at " << width;
            std::vector<Rect> figures;
            UI::FigureKeepOut::AddWholeRects(figures);
            const auto onIt = [&](const Rect& box) { return bar.Overlaps(box); };
            const bool onAFigure = std::ranges::any_of(figures, onIt) || std::ranges::any_of(UI::PlacedPlates(), onIt);
            EXPECT_EQ(footprint->IsGivingWay(), onAFigure) << where << " at " << width;
            EXPECT_NEAR(group->Alpha(), onAFigure ? 0.3f : 1.0f, 0.02f) << where << " at " << width;
            (onAFigure ? fadedOnAFace : wholeOnNothing) += 1;
            Testing::Picture::Take(fmt::format("npc_road_own_bar_{}_{}", where, width));
        }
        Render::Screen::SetSize(1920, 1080);
    };
    for (const char* npc : {"camp_smith", "camp_trader", "camp_elder"}) {
        const Model::NpcPlacementState placed =
            Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>(npc));
        StandBefore(placed);
        look(npc);
        PutThePlayerAt(placed.Position - Vector3(0, 0, 6));
        look(fmt::format("{}_away", npc));
    }
    EXPECT_GT(fadedOnAFace, 0) << "the bar lay on no one's figure";
    EXPECT_GT(wholeOnNothing, 0) << "the bar lay on a figure everywhere";
}

// The player's own bar stands just over the player's head as it is drawn, not over the tallest hat a player may wear:
// there it floated some 67 px over the warden's helmet, and by the crypt's golem it lay on the golem and read as the
// golem's.
// The player stands at places round the arrival, at 16:9 and 20:9.
TEST_F(CampRoad, TheBarOverThePlayerStandsJustOverTheHead) {
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"));
    LeaveTheDialogue();
    const Handle<SceneObject> player(
        &World()
             .Get<Battle::UnitVisualGroupReference>(World().Get<Battle::UnitVisualReference>(PlayerUnit()).Value)
             .Value->Owner());
    const Handle<SceneObject> bar = OwnWidget()->FindChild("Canvas/Status/Health/Bar");
    ASSERT_TRUE(bar);
    int looked = 0;
    LookFromRoundTheArrival({-4.0f, 4.0f, 4.0f}, {-4.0f, 4.0f, 4.0f}, [&](float across, float along, int width) {
        StepSeconds(0.5);
        const Rect shown = Canvas::ShownBoxOnScreen(std::vector<Handle<SceneObject>>{bar});
        // The head with its headgear, the top of the body's meshes: the weapon in the hand, which swings, may reach
        // past the bar.
        float top = -1e9f;
        Vector3 head{};
        for (const Handle<Render::SkinnedMeshRenderer>& body :
             player->GetComponentsInChildren<Render::SkinnedMeshRenderer>()) {
            const Bounds bounds = body->WorldBounds();
            if (bounds.Max().y > top) {
                top = bounds.Max().y;
                head = {bounds.Center.x, top, bounds.Center.z};
            }
        }
        if (shown.IsEmpty() || top < -1e8f) {
            return;
        }
        ++looked;
        const float overTheHead = shown.Y - Render::Camera::Main()->WorldToScreen(head).y;
        EXPECT_TRUE(overTheHead >= 0 && overTheHead <= 16)
            << "the player's bar stands " << overTheHead << " px over the head, the player " << across
            << " m across and " << along << " m along from the arrival at " << width;
        if (across == 0 && along == 0) {
            Testing::Picture::Take(fmt::format("npc_road_own_bar_over_the_head_{}", width));
        }
    });
    EXPECT_GT(looked, 12) << "the player's bar was too seldom in view";
}

// The mark over a character whom the followed quest asks for is seen through the player's own bar: with the player just
// beyond the elder, whom the first quest at home sends the player to, the bar over the player's head lay on his mark
// and hid it. Wherever it lies on the mark, it fades as it does on a figure. At 16:9 and 20:9.
TEST_F(CampRoad, TheBarOverThePlayerFadesOnAQuestMark) {
    GoHome(Core::IdOf<Core::QuestId>("speak_with_the_elder"));
    const Handle<SceneObject> own = OwnWidget();
    ASSERT_TRUE(own);
    const auto group = own->FindChild("Canvas/Status")->GetComponent<Canvas::CanvasGroup>();
    const Handle<SceneObject> mark = Npc("camp_elder")->Owner().FindChild("QuestMark/Mark");
    ASSERT_TRUE(group && mark);
    const Vector3 elder =
        Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_elder")).Position;
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        for (float beyond = 0.5f; beyond <= 3.5f; beyond += 0.5f) {
            PutThePlayerAt(elder + Vector3(0, 0, beyond));
            StepSeconds(1);
            ASSERT_TRUE(mark->IsActiveInHierarchy()) << "the elder's mark is not shown " << beyond << " m beyond him";
            const Rect bar = Battle::ShownOwnUnitBarBox();
            if (bar.IsEmpty() || !bar.Overlaps(DrawnOnTheScreen(*mark, TypeId<Render::Renderer>()))) {
                continue;
            }
            EXPECT_NEAR(group->Alpha(), 0.3f, 0.02f)
                << "the player's bar hides the elder's mark " << beyond << " m beyond him at " << width;
            Testing::Picture::Take(fmt::format("npc_road_own_bar_on_the_mark_{}_{}", beyond, width));
        }
    }
    // The mark is laid out with the elder's plate, which keeps off the player's bar, so that the bar may lie on it
    // nowhere here.
    Render::Screen::SetSize(1920, 1080);
}

// Come home at the elder's call, the mark over him stands at the top of the view, where the player's panel and its
// experience line lay over half of it at 16:9 and hid it: the panels see through over it, as over a target, at the
// arrival and a few steps back from it, at 16:9 and 20:9.
TEST_F(CampRoad, TheElderSMarkIsSeenThroughThePanels) {
    GoHome(Core::IdOf<Core::QuestId>("speak_with_the_elder"));
    LeaveTheDialogue();
    const Vector3 arrival = PlayerPosition();
    for (const float back : {0.0f, 1.0f, 2.0f}) {
        ExpectTheQuestMarksSeenThroughThePanelsFrom(arrival - Vector3(0, 0, back),
                                                    fmt::format("{0} m back from the arrival", back));
        Testing::Picture::Take(fmt::format("npc_road_elder_mark_{0}", back));
    }
}

// The elder's mark stands over his name plate wherever the plate goes, slid aside or brought down under the top of
// the view: high and to the left of it, the mark stood over the camp's fire. Where the plate gives way to a call or
// finds no place by him, the mark comes down to where the plate would stand, and does not float high over nothing.
// From round the arrival, at 16:9 and 20:9.
TEST_F(CampRoad, TheElderSMarkStandsOverHisPlateWhereverItGoes) {
    GoHome(Core::IdOf<Core::QuestId>("speak_with_the_elder"));
    LeaveTheDialogue();
    const Handle<Client::Npc::NpcGroup> elder = Npc("camp_elder");
    ASSERT_TRUE(elder);
    const auto mark = elder->Owner().GetComponentInChildren<Client::Quests::InWorldQuestIconProvider>();
    const auto labels = elder->Owner().GetComponentInChildren<Client::Npc::NpcPlateClearance>();
    ASSERT_TRUE(mark && labels);
    const Handle<SceneObject> plateView = elder->Owner().FindChild("Ui/Canvas/Plate/View");
    int overThePlate = 0;
    int inItsStead = 0;
    LookFromRoundTheArrival({-2, 2, 2}, {-2, 2, 1}, [&](float across, float along, int width) {
        const Rect shown = mark->ShownBox();
        if (shown.IsEmpty()) {
            return;
        }
        const std::string where = fmt::format("{0}, {1} m from the arrival at {2}", across, along, width);
        const bool plateSeen = Testing::Player::IsSeen(*plateView);
        if (plateSeen) {
            ++overThePlate;
            const Rect plate = Testing::Player::ScreenRectOf(*plateView);
            EXPECT_FALSE(shown.Overlaps(plate)) << "the mark lies on the plate, " << where;
            // Over it, or where the top of the screen leaves no room there, beside it.
            EXPECT_LT(Apart(shown, plate), shown.Height)
                << "the mark stands apart from the plate, " << where << ": the mark at " << shown.X << "," << shown.Y
                << ", the plate at " << plate.X << "," << plate.Y << " to " << plate.Max().x << "," << plate.Max().y;
        } else {
            ++inItsStead;
            const float height =
                mark->Owner().FindChild("Mark")->GetTransform().Position().y - elder->GetTransform().Position().y;
            EXPECT_LT(height, 3.0f) << "the mark floats " << height << " m up with no plate under it, " << where;
        }
    });
    EXPECT_GT(overThePlate, 0) << "the elder's plate was never seen under his mark";
    EXPECT_GT(inItsStead + overThePlate, 0);
}

// The side menu opened in the camp stands whole on the screen, its round buttons at the bottom too, on a common
// screen and on a wide one.
TEST_F(CampRoad, TheSideMenuStandsWholeOnTheScreen) {
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"));
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
    StepFrames(10);
    const Handle<Client::SideMenu::SideMenuNotificationRootUIComponent> menu =
        Scenes::FindComponent<Client::SideMenu::SideMenuNotificationRootUIComponent>();
    ASSERT_TRUE(menu);
    const Handle<SceneObject> panel = menu->Owner().FindChild("View/Panel");
    ASSERT_TRUE(panel && panel->IsActiveInHierarchy()) << "the side menu does not open";
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(fmt::format("npc_road_side_menu_{}", width));
        const Rect screen{0, 0, static_cast<float>(width), 1080};
        for (const char* part :
             {"View/Panel", "View/Panel/Links/SupportButton", "View/Panel/Links/CommunityButton", "View/Panel/Clan"}) {
            const Rect rect = Testing::Player::ScreenRectOf(*menu->Owner().FindChild(part));
            EXPECT_TRUE(screen.Contains(rect.Min()) && screen.Contains(rect.Max()))
                << part << " leaves the screen at " << width << "x1080: " << rect.Y << " to " << rect.Max().y;
        }
    }
    Render::Screen::SetSize(1920, 1080);
}

// The elder keeps no shop: he says his locked line, the long welcome, page after page, and it has no skip button.
TEST_F(CampRoad, TheElderWelcomesThePlayerPageByPage) {
    GoHome();
    const Model::NpcPlacementState elder =
        Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_elder"));
    StandBefore(elder);
    StepSeconds(0.3);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepFrames(2);
    const Handle<Client::NpcDialogue::DialogueAnimationUIComponent> pages = Pages();
    ASSERT_TRUE(pages);
    EXPECT_FALSE(pages->Owner().FindChild("Swap/Return/Panel/Skip")->IsActiveSelf()) << "the welcome is skippable";
    StepSeconds(8);
    Testing::Picture::Take("npc_road_elder_welcome");
    int turns = 0;
    while (ActiveScreen() == Rules::ScreenType::NpcDialogue && turns < 10) {
        StepSeconds(1.1);
        pages->OnNextClick();
        StepSeconds(8);
        ++turns;
    }
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
    EXPECT_GE(turns, 2) << "the welcome fits one page";
}

// A newcomer called home by the elder comes into the camp with him nearer than the trader, who once stood nearest: the
// interact button glows for his quest at both widths, and its tap talks to him.
TEST_F(CampRoad, ANewcomerCalledHomeHasTheElderNearestOnArrival) {
    GoHome(Core::IdOf<Core::QuestId>("speak_with_the_elder"));
    LeaveTheDialogue();
    const auto interact = Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>();
    ASSERT_TRUE(interact);
    const Vector3 arrival = PlayerPosition();
    const Model::NpcPlacementState& trader =
        Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_trader"));
    const Model::NpcPlacementState& elder =
        Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_elder"));
    EXPECT_LT(glm::distance(arrival, elder.Position), glm::distance(arrival, trader.Position))
        << "the trader stands nearer the arrival than the elder";
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(0.5);
        ASSERT_TRUE(Testing::Player::IsSeen(*interact->Owner().FindChild("View/Press")))
            << "nothing is in reach on arrival at " << width;
        EXPECT_TRUE(Testing::Player::IsSeen(*interact->Owner().FindChild("View/QuestBack")))
            << "the interact button does not glow for the elder's quest at " << width;
        Testing::Picture::Take(fmt::format("npc_road_arrival_elder_in_reach_{0}", width));
    }
    Tap(*interact->Owner().FindChild("View/Press"));
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepSeconds(1);
    EXPECT_TRUE(FindText("Elder Oswin")) << "the interact button on arrival does not talk to the elder";
    EXPECT_FALSE(FindText("Mira the Trader"));
    Render::Screen::SetSize(1920, 1080);
}

// "Tap the map to leave" shows only where a tap on the map leaves: not while the tutorial keeps a newcomer in the
// camp, even for a quest that names no place; once the way north is open, it shows.
TEST_F(CampRoad, TheLeaveHintShowsOnlyWhileTheWayOutIsOpen) {
    GoHome(Core::IdOf<Core::QuestId>("raise_your_blade"));
    LeaveTheDialogue();
    const auto hint = [] { return static_cast<bool>(FindText("Tap the map to leave")); };
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        EXPECT_FALSE(hint()) << "the camp asks to be left while its way out is shut at " << width;
        Testing::Picture::Take(fmt::format("npc_road_camp_shut_no_leave_hint_{0}", width));
    }
    Store()->Dispatch(State::TutorialQuestChangedEvent{.QuestId = Core::IdOf<Core::QuestId>("reach_greywatch")});
    StepFrames(3);
    LeaveTheDialogue();
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        EXPECT_TRUE(hint()) << "the open camp does not say how to leave at " << width;
        Testing::Picture::Take(fmt::format("npc_road_camp_open_leave_hint_{0}", width));
    }
    Render::Screen::SetSize(1920, 1080);
}

// What the camp's folk sell to a player who has finished the tutorial and carries gear and trophies.
struct CampShopsRoad : CampRoad {
    void GoShopping(bool seenTheMarket = false) {
        GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"), seenTheMarket);
        CompleteTheTutorial();
        Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Id("gold"), .Delta = 300});
        State::ItemList carried;
        for (const auto& [name, count] :
             {std::pair{"iron_ingot", 6}, {"wood", 8}, {"crystal", 2}, {"bone", 12}, {"hide", 9}, {"iron_ore", 7}}) {
            carried.push_back({.Id = Id(name), .Count = static_cast<std::uint32_t>(count), .Durability = 1});
        }
        carried.push_back({.Id = Id("hunting_bow"), .Count = 1, .Durability = 0.4f});
        carried.push_back({.Id = Id("yew_bow"), .Count = 1, .Durability = 1});
        Rules::ExchangeSteps::Deliver(*Find<Rules::IPlayerItems>(), carried);
        StepFrames(3);
    }

    static Core::ItemId Id(std::string_view name) { return Core::IdOf<Core::ItemId>(name); }
    static std::uint32_t Held(std::string_view name) {
        return Rules::GetItemCount(*Find<Rules::IPlayerItems>(), Id(name));
    }
    static std::uint32_t Gold() { return Store()->Get<State::CurrencyState>()->Currency.GetOrDefault(Id("gold")); }

    // Talks to the character and takes the answer that opens this screen.
    void OpenShop(std::string_view npc, std::string_view answer, Rules::ScreenType screen) {
        StandBefore(Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>(npc)));
        Testing::Player::HitKey(Input::Key::F);
        StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
        // A first talk greets on pages of its own before the answers.
        for (int page = 0; page < 6 && !FindText(answer); ++page) {
            StepSeconds(1.5);
            Pages()->OnNextClick();
            StepSeconds(0.2);
            Pages()->OnNextClick();
        }
        ASSERT_TRUE(FindText(answer)) << npc << " does not offer " << answer;
        TapText(answer);
        StepFrames(3);
        ASSERT_EQ(ActiveScreen(), screen);
        EXPECT_NE(Store()->Get<Model::SelectedNpcShopState>()->SelectedShopId.Value, 0);
    }

    // The back key leaves a shop's screen and lets go of the shop.
    static void Leave() {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(3);
        // A season that began while the shop was open shows its preview as the shop closes.
        PutAwayTheSeasonsPreview();
        EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
        EXPECT_EQ(Store()->Get<Model::SelectedNpcShopState>()->SelectedShopId.Value, 0);
    }

    // At both widths; where the screen has a list beside its details, the details' card lies over none of the list.
    static void TakeBothPictures(const std::string& name, const SceneObject* list = nullptr,
                                 const SceneObject* details = nullptr) {
        const auto apart = [&](int width) {
            if (list && details) {
                EXPECT_LE(Testing::Player::ScreenRectOf(*list).Max().x, Testing::Player::ScreenRectOf(*details).X)
                    << "the details of " << name << " lie over its list at " << width;
            }
        };
        Testing::Picture::Take(name);
        apart(1920);
        Render::Screen::SetSize(2400, 1080);
        StepFrames(3);
        Testing::Picture::Take(name + "_wide");
        apart(2400);
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    }

    // The drawn part of the first text of this name below the object.
    static Rect InkOf(const SceneObject& object, std::string_view name) {
        for (const Ref<SceneObject>& child : object.Children()) {
            if (child->Name() == name) {
                return Testing::Player::ScreenInkOf(*child->GetComponent<Canvas::Text>());
            }
            if (const Rect found = InkOf(*child, name); !found.IsEmpty()) {
                return found;
            }
        }
        return {};
    }

    // How far, on the screen, the shop's tier stands after the end of the name in the header of its screen.
    template <class Root>
    static float TierAfterName() {
        const SceneObject& header = Part<Root>("View/Panel/Header");
        return InkOf(header, "Tier").X - InkOf(header, "Name").Max().x;
    }

    static void CloseTheItemsReceived() {
        if (Store()->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::ItemReceived) {
            Store()->Dispatch(Model::ActiveNotificationChangedEvent{});
            StepFrames(2);
        }
    }

    // The weapons of this kind, or of any kind, that carry the smith's element.
    static int ForgedWeapons(std::string_view kind = {}) {
        const Core::ItemModifierId ember = Core::IdOf<Core::ItemModifierId>("ember_edge");
        const Ref<Rules::IPlayerItems> items = Find<Rules::IPlayerItems>();
        int forged = 0;
        for (const auto& [id, held] : items->GetAllItems()) {
            if (!kind.empty() && id != Id(kind)) {
                continue;
            }
            for (const State::SlotReference reference : held.References) {
                const State::Slot item = Rules::TryGetItem(*items, reference);
                for (int index = 0; item && index < State::MaxModifiers; ++index) {
                    forged += item->Modifiers[index].Id == ember;
                }
            }
        }
        return forged;
    }

    static int WornItems() {
        return static_cast<int>(Rules::RepairUtils::FetchSuitableItemsFromSources(*Find<Rules::IPlayerItems>(),
                                                                                  Configuration::ItemType::Resource,
                                                                                  *Find<Configuration::ItemRegistry>())
                                    .size());
    }

    static Rules::RepairEnergyData RepairEnergy() {
        return Rules::RepairUtils::GetRepairEnergyData(
            *Store()->Get<State::NpcRepairsState>(), *Find<Rules::NpcShopRepairRegistry>(),
            Core::IdOf<Core::NpcShopId>("smith_repairs"), 1, Find<Core::ITimeProvider>()->Current());
    }

    template <class Root>
    static SceneObject& Part(std::string_view path) {
        const Handle<Root> root = Scenes::FindComponent<Root>();
        const Handle<SceneObject> part = root ? root->Owner().FindChild(path) : Handle<SceneObject>();
        if (!part) {
            throw InvalidOperationException("There is no {0} on the screen", path);
        }
        return *part;
    }
};

// The smith's forge puts the shop's element on the first weapon, which is the one worn, for its price and items; a
// weapon that has the element already is not forged again, and sorted by strength the strongest comes first. His
// repairs mend a worn bow for gold and energy, and the energy comes back a point in each cooldown.
TEST_F(CampShopsRoad, TheSmithForgesAWeaponAndMendsWornGear) {
    GoShopping(true);
    OpenShop("camp_smith", "Forge", Rules::ScreenType::Blacksmith);
    EXPECT_TRUE(FindText("Smith"));
    TakeBothPictures("npc_shops_forge", &Part<Client::NpcShops::BlacksmithRootUIComponent>("View/Panel/Weapons"),
                     &Part<Client::NpcShops::BlacksmithRootUIComponent>("View/Panel/Details"));
    EXPECT_LT(TierAfterName<Client::NpcShops::BlacksmithRootUIComponent>(), 48) << "the forge's tier stands apart";
    const std::uint32_t gold = Gold();
    const std::uint32_t ingots = Held("iron_ingot");
    const std::uint32_t wood = Held("wood");
    ASSERT_EQ(ForgedWeapons(), 0);
    Tap(Part<Client::NpcShops::BlacksmithRootUIComponent>("View/Panel/Details/Forge"));
    StepFrames(3);
    EXPECT_EQ(ForgedWeapons(), 1);
    EXPECT_TRUE(gold - Gold() == 40 || gold - Gold() == 50) << gold - Gold() << " gold for a forge";
    EXPECT_TRUE(ingots - Held("iron_ingot") == 3 || wood - Held("wood") >= 3) << "the forge took no items";
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ItemReceived);
    CloseTheItemsReceived();
    const std::uint32_t afterForge = Gold();
    Tap(Part<Client::NpcShops::BlacksmithRootUIComponent>("View/Panel/Details/Forge"));
    StepFrames(3);
    EXPECT_EQ(Gold(), afterForge) << "a weapon with the element already was forged again";
    EXPECT_TRUE(FindText("This weapon already carries the forge's element"));
    Testing::Picture::Take("npc_shops_forge_done");

    // Sorted by strength the yew bow, the one weapon of the second tier, comes first, and is the one forged next.
    Tap(Part<Client::NpcShops::BlacksmithRootUIComponent>("View/Panel/Sort"));
    StepFrames(2);
    Tap(Part<Client::NpcShops::BlacksmithRootUIComponent>("View/Panel/Details/Forge"));
    StepFrames(3);
    EXPECT_EQ(ForgedWeapons("yew_bow"), 1) << "the strongest weapon did not come first";
    EXPECT_EQ(ForgedWeapons(), 2);
    CloseTheItemsReceived();
    Leave();
    CollectThePassQuest("pass_weekly_forge", "Weekly", "Forge heat into 2 weapons at a smith's");

    // As a player who has had the repairs' tutorial, which the road after this one plays.
    Store()->Dispatch(State::TutorialViewedEvent{.TutorialId = "npcRepair_tutorial"});
    OpenShop("camp_smith", "Repairs", Rules::ScreenType::NpcRepair);
    TakeBothPictures("npc_shops_repair");
    EXPECT_LT(TierAfterName<Client::NpcShops::NpcRepairRootUIComponent>(), 96) << "the repairs' rank stands apart";
    EXPECT_TRUE(FindText("Energy after the mend")) << "the second bar has no name";
    const int worn = WornItems();
    ASSERT_GE(worn, 1);
    const Rules::RepairEnergyData before = RepairEnergy();
    EXPECT_EQ(before.MaxEnergy, 4);
    EXPECT_EQ(before.CurrentEnergy, 4);
    const std::uint32_t beforeRepair = Gold();
    Tap(Part<Client::NpcShops::NpcRepairRootUIComponent>("View/Panel/Details/Preview/Mend"));
    StepFrames(3);
    EXPECT_EQ(WornItems(), worn - 1);
    EXPECT_LT(Gold(), beforeRepair);
    const Rules::RepairEnergyData spent = RepairEnergy();
    EXPECT_LT(spent.CurrentEnergy, 4);
    EXPECT_TRUE(FindText(fmt::format("{0}/4", spent.CurrentEnergy)));
    Testing::Picture::Take("npc_shops_repaired");

    // Half an hour later one point is back, and the screen shows it without a touch.
    Store()->Dispatch(State::PlayerTimerOffsetChangedEvent{.Delta = 30 * 60 + 1});
    StepFrames(3);
    EXPECT_EQ(RepairEnergy().CurrentEnergy, spent.CurrentEnergy + 1);
    EXPECT_TRUE(FindText(fmt::format("{0}/4", spent.CurrentEnergy + 1)));
    Leave();
}

// While the pass asks for iron ore for the smith, he offers to take it. With too little carried he says so and takes
// nothing; with enough he takes the five and thanks the player, and offers it no more. His answer's farewell ends the
// talk either way, and the pass pays the errand.
TEST_F(CampShopsRoad, TheSmithTakesThePasssIronOreOnlyWhenThereIsEnough) {
    GoShopping(true);
    const std::string_view handOver = "Hand over 5 iron ore";
    const auto ore = [] { return Held("iron_ore"); };
    ASSERT_EQ(ore(), 7u);
    const Configuration::ItemPrice fourOre{Id("iron_ore"), 4};
    Rules::SpendItems(*Find<Rules::IPlayerItems>(), {&fourOre, 1}, 1);
    StepFrames(3);
    ASSERT_EQ(ore(), 3u);
    ASSERT_EQ(QuestProgress("pass_weekly_ore"), 0);
    // The smith's answers, after the pages of a first talk.
    const auto talk = [] {
        OpenTheDialogue("camp_smith");
        for (int page = 0; page < 6 && !FindText("Forge"); ++page) {
            StepSeconds(1.5);
            Pages()->OnNextClick();
            StepSeconds(0.2);
            Pages()->OnNextClick();
        }
        StepSeconds(0.5);
    };
    const auto farewell = [] {
        ASSERT_TRUE(FindText("Farewell")) << "the smith's answer has no farewell";
        TapText("Farewell");
        StepFrames(3);
        EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the farewell does not end the talk";
    };

    // The story's errand for ore as well gives him seven answers, more than stand over his panel: each can be read,
    // the last ones at once and the first by turning the list.
    Store()->Dispatch(State::QuestAddedEvent{.QuestId = Core::IdOf<Core::QuestId>("bring_the_smith_ore"),
                                             .Source = State::QuestSource::ClassUnlock});
    StepFrames(3);
    // The answers shown, in order, and how much of an answer's row stands inside the list's window, as a share of its
    // height.
    const auto answers = [] {
        std::vector<std::string> shown;
        for (const Handle<Client::NpcDialogue::DialogueOptionUIComponent>& row :
             Pages()
                 ->Owner()
                 .FindChild("Options/Scroll")
                 ->GetComponentsInChildren<Client::NpcDialogue::DialogueOptionUIComponent>()) {
            if (row->Owner().IsActiveInHierarchy()) {
                shown.push_back(row->Owner().FindChild("Label")->GetComponent<Canvas::Text>()->GetText());
            }
        }
        return shown;
    };
    const auto shownShare = [](std::string_view answer) {
        const Handle<SceneObject> view = Pages()->Owner().FindChild("Options/Scroll");
        for (const Handle<Client::NpcDialogue::DialogueOptionUIComponent>& row :
             view->GetComponentsInChildren<Client::NpcDialogue::DialogueOptionUIComponent>()) {
            const Handle<SceneObject> label = row->Owner().FindChild("Label");
            if (!row->Owner().IsActiveInHierarchy() || label->GetComponent<Canvas::Text>()->GetText() != answer) {
                continue;
            }
            const Rect box = Testing::Player::ScreenRectOf(row->Owner());
            const Rect window = Testing::Player::ScreenRectOf(*view);
            return Max(Min(box.Max().y, window.Max().y) - Max(box.Min().y, window.Min().y), 0.0f) / box.Height;
        }
        return 0.0f;
    };
    const auto turnTo = [&](std::string_view answer) {
        for (int notch = 0; notch < 8 && shownShare(answer) < 1; ++notch) {
            Testing::Player::TurnWheel(*FindText("Forge"), 1);
            StepFrames(3);
        }
        // A turn past the end pulls the list further, and it springs back.
        StepSeconds(0.5);
    };
    // The answer next to an end beyond which more lie shows in part, cut by the edge, so that the list reads as one
    // that turns: the first while the last ones are in view, and the last once the list is turned to the first.
    const auto expectCut = [&](std::string_view answer) {
        for (const int width : {2400, 1920}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            EXPECT_GT(shownShare(answer), 0.3f) << "\"" << answer << "\" shows no part of itself at " << width;
            EXPECT_LT(shownShare(answer), 0.8f) << "\"" << answer << "\" shows nearly whole at " << width;
        }
    };
    talk();
    ASSERT_TRUE(FindText("Hand over 3 iron ore")) << "the story's errand gives the smith no answer";
    ASSERT_EQ(answers().size(), 7u);
    ASSERT_EQ(answers().front(), handOver);
    expectCut(handOver);
    turnTo(handOver);
    ASSERT_EQ(shownShare(handOver), 1) << "the smith's first answer is off the screen";
    expectCut(answers().back());
    TakeBothPictures("npc_road_smith_seven_answers");
    TapText(handOver);
    StepUntil([] { return static_cast<bool>(FindText("Farewell")); }, 600);
    StepSeconds(4);
    EXPECT_TRUE(Testing::Player::FindTextBeginning("That's not five.")) << "the smith does not say the ore falls short";
    EXPECT_EQ(ore(), 3u) << "ore that falls short was taken";
    EXPECT_EQ(QuestProgress("pass_weekly_ore"), 0);
    TakeBothPictures("npc_road_smith_ore_short");
    farewell();

    Rules::ExchangeSteps::Deliver(*Find<Rules::IPlayerItems>(), {{.Id = Id("iron_ore"), .Count = 2, .Durability = 1}});
    StepFrames(3);
    talk();
    turnTo(handOver);
    ASSERT_TRUE(FindText(handOver));
    TapText(handOver);
    StepUntil([] { return static_cast<bool>(FindText("Farewell")); }, 600);
    StepSeconds(4);
    EXPECT_TRUE(Testing::Player::FindTextBeginning("Now that's honest ore.")) << "the smith does not thank the player";
    EXPECT_EQ(ore(), 0u) << "the five were not taken";
    EXPECT_EQ(QuestProgress("pass_weekly_ore"), 1);
    TakeBothPictures("npc_road_smith_ore_taken");
    farewell();

    talk();
    EXPECT_TRUE(FindText("Forge"));
    EXPECT_FALSE(FindText(handOver)) << "the smith still asks for the ore once it is brought";
    LeaveTheDialogue();
    CollectThePassQuest("pass_weekly_ore", "Weekly", "Bring Brann the Smith 5 iron ore");
}

// With nothing worn the repairs ask for an item between their two empty slots, where the arrow stands once one is
// picked: in every language of the game, at both widths, the words run into neither slot and stay in their box.
TEST_F(CampShopsRoad, WithNothingWornTheRepairsAskForAnItemBetweenTheirSlots) {
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"), true);
    CompleteTheTutorial();
    Store()->Dispatch(State::TutorialViewedEvent{.TutorialId = "npcRepair_tutorial"});
    OpenShop("camp_smith", "Repairs", Rules::ScreenType::NpcRepair);
    using Root = Client::NpcShops::NpcRepairRootUIComponent;
    const std::string preview = "View/Panel/Details/Preview";
    SceneObject& asked = Part<Root>(preview + "/Nothing");
    Canvas::Text& words = *asked.GetComponent<Canvas::Text>();
    ASSERT_TRUE(Testing::Player::IsSeen(asked)) << "the repairs ask for nothing with nothing worn";
    EXPECT_EQ(words.GetText(), "Pick an item to mend");
    boost::json::parse_options withComments;
    withComments.allow_comments = true;
    const boost::json::object each =
        boost::json::parse(File::Read("content/configuration/ui_localization/npc_shops.json"), {}, withComments)
            .at("npc_shops.repair.pick_item")
            .as_object();
    ASSERT_EQ(each.size(), 11u) << "the words are not in every language";
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        for (const auto& [language, said] : each) {
            const std::string text(said.as_string());
            words.SetText(text);
            StepFrames(2);
            const Rect ink = Testing::Player::ScreenInkOf(words);
            for (const std::string_view slot : {"/Items/Source", "/Items/Result"}) {
                EXPECT_FALSE(ink.Overlaps(Testing::Player::ScreenRectOf(Part<Root>(preview + std::string(slot)))))
                    << "\"" << text << "\" runs into " << slot << " at " << width;
            }
            EXPECT_THAT(Testing::Player::FindTextFaults(asked), testing::IsEmpty()) << text << " at " << width;
        }
        Testing::Picture::Take(fmt::format("npc_shops_repair_nothing_worn_{0}", width));
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

// The first time the smith's repairs open, their tutorial shows the worn gear and the energy, each tapped away, and
// then frames the mend button, whose tap mends the chosen piece and ends it; the repairs opened again show no step.
TEST_F(CampShopsRoad, TheSmithsRepairsExplainThemselvesTheFirstTimeTheyOpen) {
    GoShopping();
    OpenShop("camp_smith", "Repairs", Rules::ScreenType::NpcRepair);
    StepSeconds(0.5);
    ASSERT_TRUE(CampTutorials::IsActive("repair_items"));
    EXPECT_TRUE(
        FindText("Gear wears with every fight. What of yours is worn is listed here; the first piece is chosen."));
    TakeBothPictures("npc_shops_repair_tutorial_items");
    Tap(Testing::Player::Spot(960, 1040));
    StepFrames(3);
    EXPECT_FALSE(CampTutorials::IsActive("repair_items")) << "a tap on the overlay does not go on";
    ASSERT_TRUE(CampTutorials::IsActive("repair_energy"));
    StepSeconds(0.5);
    TakeBothPictures("npc_shops_repair_tutorial_energy");
    Tap(Testing::Player::Spot(960, 1040));
    StepFrames(3);
    ASSERT_TRUE(CampTutorials::IsActive("repair_mend"));
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::NpcRepair) << "a tap on the overlay reached the screen";
    StepSeconds(0.5);
    TakeBothPictures("npc_shops_repair_tutorial_mend");
    const int worn = WornItems();
    Tap(Part<Client::NpcShops::NpcRepairRootUIComponent>("View/Panel/Details/Preview/Mend"));
    StepFrames(3);
    EXPECT_FALSE(CampTutorials::IsActive("repair_mend")) << "the framed button did not end its step";
    EXPECT_EQ(WornItems(), worn - 1) << "the framed button mended nothing";
    EXPECT_TRUE(CampTutorials::Viewed("npcRepair_tutorial")) << "the repairs' tutorial is not stored as seen";
    Leave();

    OpenShop("camp_smith", "Repairs", Rules::ScreenType::NpcRepair);
    StepSeconds(0.5);
    EXPECT_FALSE(CampTutorials::IsActive("repair_items")) << "the repairs' tutorial runs a second time";
    Leave();
}

// A player with nothing worn meets no repairs' tutorial, whose last step would wait on a Mend button that cannot be
// pressed: the screen opens and closes by the back key, and the tutorial waits for the first visit with worn gear.
TEST_F(CampShopsRoad, TheSmithsRepairsHoldNoPlayerWithNothingWorn) {
    GoHome(Core::IdOf<Core::QuestId>("slay_the_golem"));
    CompleteTheTutorial();
    ASSERT_EQ(WornItems(), 0) << "the new player already wears worn gear";
    OpenShop("camp_smith", "Repairs", Rules::ScreenType::NpcRepair);
    StepSeconds(0.5);
    EXPECT_FALSE(CampTutorials::IsActive("repair_items"));
    EXPECT_FALSE(CampTutorials::IsActive("repair_mend"));
    // With nothing picked the Mend button costs nothing, which is no shortfall: neither price is tinted.
    for (const char* price : {"Price", "Energy"}) {
        const auto& text = *Part<Client::NpcShops::NpcRepairRootUIComponent>(
                                std::string("View/Panel/Details/Preview/Mend/Row/") + price)
                                .GetComponent<Canvas::Text>();
        EXPECT_EQ(text.GetText(), "0") << price;
        EXPECT_EQ(text.GetColor(), Color(1, 1, 1, 1)) << "a cost of nothing is tinted as if short: " << price;
    }
    TakeBothPictures("npc_shops_repair_nothing_worn");
    // At both widths the list, and the words of an empty one, keep to the left of the details.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect list =
            Testing::Player::ScreenRectOf(Part<Client::NpcShops::NpcRepairRootUIComponent>("View/Panel/Items/Scroll"));
        const Rect details =
            Testing::Player::ScreenRectOf(Part<Client::NpcShops::NpcRepairRootUIComponent>("View/Panel/Details"));
        EXPECT_LE(list.X + list.Width, details.X) << "the list runs under the details at " << width;
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Leave();
    EXPECT_FALSE(CampTutorials::Viewed("npcRepair_tutorial")) << "a tutorial never shown is stored as seen";

    Rules::ExchangeSteps::Deliver(*Find<Rules::IPlayerItems>(),
                                  State::ItemList{{.Id = Id("hunting_bow"), .Count = 1, .Durability = 0.4f}});
    StepFrames(3);
    OpenShop("camp_smith", "Repairs", Rules::ScreenType::NpcRepair);
    StepSeconds(0.5);
    EXPECT_TRUE(CampTutorials::IsActive("repair_items")) << "worn gear does not bring the tutorial";
}

// A player with worn gear and no gold meets the repairs' tutorial, whose last step would frame a Mend button that
// cannot be pressed: that step waits unshown, the back key closes the screen, and it comes back once gold is there.
TEST_F(CampShopsRoad, TheSmithsRepairsHoldNoPlayerWhoCannotPayForAMend) {
    GoShopping();
    ASSERT_GE(WornItems(), 1);
    Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Id("gold"), .Delta = -static_cast<int>(Gold())});
    StepFrames(2);
    ASSERT_EQ(Gold(), 0u);
    OpenShop("camp_smith", "Repairs", Rules::ScreenType::NpcRepair);
    StepSeconds(0.5);
    ASSERT_TRUE(CampTutorials::IsActive("repair_items"));
    Tap(Testing::Player::Spot(960, 1040));
    StepFrames(3);
    StepSeconds(0.5);
    Tap(Testing::Player::Spot(960, 1040));
    StepFrames(3);
    ASSERT_TRUE(CampTutorials::IsActive("repair_mend"));
    StepSeconds(0.5);
    ASSERT_FALSE(Part<Client::NpcShops::NpcRepairRootUIComponent>("View/Panel/Details/Preview/Mend")
                     .GetComponent<Canvas::Button>()
                     ->IsInteractable())
        << "the Mend button can be pressed with no gold";
    EXPECT_FALSE(FindText("Mend the chosen piece.")) << "the step frames a Mend button that cannot be pressed";
    TakeBothPictures("npc_shops_repair_tutorial_no_gold");
    Leave();

    // With gold for a mend the step is back over the button, and the mend ends it.
    Store()->Dispatch(State::PlayerCurrencyChangedEvent{.Id = Id("gold"), .Delta = 500});
    StepFrames(2);
    OpenShop("camp_smith", "Repairs", Rules::ScreenType::NpcRepair);
    StepSeconds(0.5);
    ASSERT_TRUE(CampTutorials::IsActive("repair_mend"));
    EXPECT_TRUE(FindText("Mend the chosen piece.")) << "the step does not come back once the mend can be paid";
    const int worn = WornItems();
    Tap(Part<Client::NpcShops::NpcRepairRootUIComponent>("View/Panel/Details/Preview/Mend"));
    StepFrames(3);
    EXPECT_EQ(WornItems(), worn - 1) << "the framed button mended nothing";
    EXPECT_TRUE(CampTutorials::Viewed("npcRepair_tutorial"));
    Leave();
}

// The trader's trophies take the selected count of bones and, after a question, everything the tab allows; a trade
// that the player's favour does not reach cannot be picked. Her resources sell ingots for ore and gold, the selected
// count and then what is left.
TEST_F(CampShopsRoad, TheTraderTakesTrophiesAndSellsResources) {
    GoShopping();
    OpenShop("camp_trader", "Trophies", Rules::ScreenType::NpcTrophyExchanger);
    TakeBothPictures("npc_shops_trophies",
                     &Part<Client::NpcShops::NpcTrophyExchangerRootUIComponent>("View/Panel/Rows"),
                     &Part<Client::NpcShops::NpcTrophyExchangerRootUIComponent>("View/Panel/Details"));
    using Trophies = Client::NpcShops::NpcTrophyExchangerRootUIComponent;
    // The first row, bones for gold at two for one, stands at everything held: 12 for 6.
    const std::uint32_t gold = Gold();
    Tap(Part<Trophies>("View/Panel/Details/Count/Minus"));
    StepFrames(2);
    Tap(Part<Trophies>("View/Panel/Details/Trade"));
    StepFrames(3);
    EXPECT_EQ(Held("bone"), 2u) << "ten bones were to go";
    EXPECT_EQ(Gold(), gold + 5);
    CloseTheItemsReceived();

    // The crystal's trade asks for more favour: picking it shows why and keeps the selection.
    const auto rows = Scenes::FindComponent<Trophies>()
                          ->Owner()
                          .GetComponentsInChildren<Client::NpcShops::NpcExchangerTierGroupItemUIComponent>();
    ASSERT_EQ(rows.size(), 3u);
    for (const auto& row : rows) {
        Tap(row->Owner());
        StepFrames(2);
    }
    EXPECT_FALSE(Store()->Get<Model::PopupState>()->MessagesQueue.empty()) << "a locked trade said nothing";
    // The refusal, which stays while the tab does, lies over none of the words and none of the buttons of the trade
    // still selected.
    StepSeconds(0.5);
    const auto refusalAside = [&](int width) {
        const Handle<Client::Dialogs::MessagePopupRootUIComponent> notes =
            Scenes::FindComponent<Client::Dialogs::MessagePopupRootUIComponent>(true);
        const Rect note = Canvas::ShownBoxOnScreen(std::array{notes->Owner().FindChild("View/Popup")});
        ASSERT_FALSE(note.IsEmpty()) << "the refusal does not show at " << width;
        for (const Handle<Canvas::Text>& text :
             Part<Trophies>("View/Panel/Details").GetComponentsInChildren<Canvas::Text>()) {
            const Rect ink = Testing::Player::ScreenInkOf(*text);
            EXPECT_FALSE(!ink.IsEmpty() && note.Overlaps(ink))
                << "the refusal lies over \"" << text->GetText() << "\" at " << width;
        }
        for (const Handle<Canvas::Button>& button :
             Part<Trophies>("View/Panel/Details").GetComponentsInChildren<Canvas::Button>()) {
            const Rect box = Testing::Player::ScreenRectOf(button->Owner());
            EXPECT_FALSE(note.Overlaps(box)) << "the refusal lies over " << button->Owner().Path() << " at " << width
                                             << " by " << note.Intersection(box).Height << " px";
        }
    };
    refusalAside(1920);
    Testing::Picture::Take("npc_shops_trophies_locked");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    refusalAside(2400);
    Testing::Picture::Take("npc_shops_trophies_locked_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);

    const std::uint32_t hides = Held("hide");
    Tap(Part<Trophies>("View/Panel/Details/ExchangeAll"));
    StepFrames(3);
    Testing::Picture::Take("npc_shops_trophies_all");
    Tap(Part<Trophies>("View/Confirm/Window/Dialog/Buttons/Yes"));
    StepFrames(3);
    EXPECT_EQ(Held("bone"), 0u);
    EXPECT_LT(Held("hide"), hides);
    EXPECT_EQ(Held("crystal"), 2u) << "a locked trade was made";
    CloseTheItemsReceived();

    // With the bones gone, the trade still selected says why it cannot be made, and the locked row's refusal reads
    // clear of that reason too.
    StepSeconds(10);
    const auto rowsLeft = Scenes::FindComponent<Trophies>()
                              ->Owner()
                              .GetComponentsInChildren<Client::NpcShops::NpcExchangerTierGroupItemUIComponent>();
    ASSERT_FALSE(rowsLeft.empty());
    Tap(rowsLeft.back()->Owner());
    StepSeconds(0.5);
    ASSERT_TRUE(Part<Trophies>("View/Panel/Details/NoResources").IsActiveInHierarchy())
        << "the selected trade does not say that too few are held";
    refusalAside(1920);
    Testing::Picture::Take("npc_shops_trophies_locked_too_few");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    refusalAside(2400);
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Leave();

    // Her resources: an ingot for two ore and eight gold, one fewer than the ore held allows, then the last one.
    OpenShop("camp_trader", "Trade", Rules::ScreenType::NpcResourceExchanger);
    using Resources = Client::NpcShops::NpcResourceExchangerRootUIComponent;
    const auto tabs = Part<Resources>("View/Panel/Tabs").GetComponentsInChildren<Client::Tabs::TabButtonUIComponent>();
    ASSERT_EQ(tabs.size(), 2u);
    Tap(tabs[1]->Owner());
    StepFrames(2);
    TakeBothPictures("npc_shops_resources", &Part<Resources>("View/Panel/Rows"),
                     &Part<Resources>("View/Panel/Details"));
    const std::uint32_t ingots = Held("iron_ingot");
    const std::uint32_t beforeIngots = Gold();
    Tap(Part<Resources>("View/Panel/Details/Count/Minus"));
    StepFrames(2);
    Tap(Part<Resources>("View/Panel/Details/Trade"));
    StepFrames(3);
    EXPECT_EQ(Held("iron_ingot"), ingots + 2) << "two of the three ingots were to come";
    EXPECT_EQ(Held("iron_ore"), 3u);
    EXPECT_EQ(Gold(), beforeIngots - 16);
    CloseTheItemsReceived();
    Tap(Part<Resources>("View/Panel/Details/Trade"));
    StepFrames(3);
    EXPECT_EQ(Held("iron_ingot"), ingots + 3);
    EXPECT_EQ(Held("iron_ore"), 1u) << "the last ore buys no ingot";
    EXPECT_EQ(Gold(), beforeIngots - 24);
    CloseTheItemsReceived();

    // The first tab sells the last ore for three gold; then its row has nothing more to trade.
    Tap(tabs[0]->Owner());
    StepFrames(2);
    EXPECT_TRUE(FindText("1 for 3")) << "the first tab does not open on the ore's row";
    Testing::Picture::Take("npc_shops_resources_first_tab");
    Tap(Part<Resources>("View/Panel/Details/Trade"));
    StepFrames(3);
    EXPECT_EQ(Held("iron_ore"), 0u);
    EXPECT_EQ(Gold(), beforeIngots - 21);
    CloseTheItemsReceived();
    EXPECT_FALSE(Part<Resources>("View/Panel/Details/Trade").GetComponent<Canvas::Button>()->IsInteractable())
        << "the ore's row offers more with no ore left";
    Leave();
}

// In Greywatch Market, Tamsin keeps her stall among the tents and Hedda stands at her anvil, each where the travellers'
// errands lead. Tamsin buys the hides carried in for two gold each; Hedda mends a worn bow.
TEST_F(CampShopsRoad, TheMarketsStallkeeperBuysHidesAndItsSmithMends) {
    GoShopping();
    Store()->Dispatch(State::TutorialViewedEvent{.TutorialId = "npcRepair_tutorial"});
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("greywatch_market"), "greywatch_market"));
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    // Home and back: the battle pass begins with the first load after the market was reached, with the week's errands.
    ASSERT_NO_FATAL_FAILURE(GoTo(Configuration::LocationConstant::HomeLocationId, "lantern_camp"));
    ASSERT_TRUE(State::HasBattlePass(*Store()->Get<State::BattlePassState>())) << "the pass did not begin at home";
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("greywatch_market"), "greywatch_market"));
    const auto& spawned = Store()->Get<Model::SpawnedNpcsState>()->Npcs;
    ASSERT_EQ(spawned.Count(), 3) << "the market's smith, stallkeeper and elder, once each";
    Testing::Picture::Take("npc_road_market_folk");

    OpenShop("market_trader", "Trade", Rules::ScreenType::NpcResourceExchanger);
    EXPECT_TRUE(FindText("Market stall"));
    TakeBothPictures("npc_shops_market_stall");
    using Resources = Client::NpcShops::NpcResourceExchangerRootUIComponent;
    const std::uint32_t hides = Held("hide");
    ASSERT_GT(hides, 0u);
    const std::uint32_t gold = Gold();
    Tap(Part<Resources>("View/Panel/Details/Trade"));
    StepFrames(3);
    EXPECT_EQ(Held("hide"), 0u) << "the stall's first row did not take every hide held";
    EXPECT_EQ(Gold(), gold + 2 * hides);
    CloseTheItemsReceived();
    Leave();

    // Her smithy opened when the player first reached the market, with the energy of its first tier.
    OpenShop("market_smith", "Repairs", Rules::ScreenType::NpcRepair);
    EXPECT_TRUE(FindText("3/3")) << "the smithy's energy";
    const int worn = WornItems();
    ASSERT_GE(worn, 1);
    const std::uint32_t beforeRepair = Gold();
    Tap(Part<Client::NpcShops::NpcRepairRootUIComponent>("View/Panel/Details/Preview/Mend"));
    StepFrames(3);
    EXPECT_EQ(WornItems(), worn - 1);
    EXPECT_LT(Gold(), beforeRepair);
    TakeBothPictures("npc_shops_market_smithy");
    Leave();

    // Maud keeps no shop: before her hall she says her locked line, the welcome to the town, page by page.
    StandBefore(spawned.At(Core::IdOf<Core::NpcId>("market_elder")));
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepSeconds(8);
    EXPECT_TRUE(FindText("Maud the Elder"));
    EXPECT_TRUE(Testing::Player::FindTextBeginning("Welcome to Greywatch, traveller.")) << "the elder does not welcome";
    TakeBothPictures("npc_road_market_elder");
    for (int page = 0; page < 10 && ActiveScreen() == Rules::ScreenType::NpcDialogue; ++page) {
        StepSeconds(1.5);
        Pages()->OnNextClick();
        StepSeconds(8);
    }
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the elder's welcome does not end";

    // The hides traded, the energy and the gold that the mend took and the elder's welcome do the week's errands of
    // the pass.
    CollectThePassQuest("pass_weekly_hides", "Weekly", "Trade 5 hides at a stall");
    CollectThePassQuest("pass_weekly_mend", "Weekly", "Spend 1 smithy energy on mending");
    CollectThePassQuest("pass_weekly_gold", "Weekly", "Spend 15 gold");
    CollectThePassQuest("pass_weekly_welcome", "Weekly", "Hear Maud the Elder welcome you to Greywatch");
}

// Where the name and bar over a unit are drawn now, lifted out of the way of others; empty while they are hidden, also
// where the crowd leaves them no room.
Rect DrawnWidget(Ecs::Entity unit) {
    const auto* widget = Road::World().Find<Battle::UnitUIReference>(unit);
    const auto* footprint = widget ? Road::World().Find<Battle::UnitWidgetFootprint>(widget->Entity) : nullptr;
    return footprint && !footprint->IsCrowdedOut() ? Battle::ShownBoxOnScreen(*footprint) : Rect{};
}

// How far, in pixels up the screen, the spread has lifted a unit's widget over where it rests on the unit standing at
// `feet`.
float RisenOnTheScreen(Ecs::Entity unit, const Vector3& feet) {
    const auto* widget = Road::World().Find<Battle::UnitUIReference>(unit);
    const auto* footprint = widget ? Road::World().Find<Battle::UnitWidgetFootprint>(widget->Entity) : nullptr;
    const Handle<Render::Camera> camera = Render::Camera::Main();
    if (!footprint || !camera) {
        return 0;
    }
    return camera->WorldToScreen(feet + Vector3(0, footprint->Lift, 0)).y - camera->WorldToScreen(feet).y;
}

// Where the ring of what a unit uses is drawn now; empty while it is hidden.
Rect DrawnRing(Ecs::Entity unit) {
    const auto* widget = Road::World().Find<Battle::UnitUIReference>(unit);
    const auto* footprint = widget ? Road::World().Find<Battle::UnitWidgetFootprint>(widget->Entity) : nullptr;
    if (!footprint) {
        return {};
    }
    const Handle<SceneObject> ring = footprint->Owner().FindChild("Canvas/Interaction/Ring");
    return ring ? Canvas::ShownBoxOnScreen(std::array{ring}) : Rect{};
}

// In the market a traveller walks among the folk. While a character speaks, neither the traveller's name and bar nor
// another character's plate lies on the speaker's face; a character's plate never lies on the player standing behind
// that character; and wherever the traveller stands, its name and bar lie under no control of the HUD, also where
// the controls at the side of a wide screen reach from its top to its foot. At both shapes of the screen.
TEST_F(CampShopsRoad, TheMarketsLabelsKeepOffTheSpeakersFaceThePlayerAndTheHUD) {
    GoShopping();
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("greywatch_market"), "greywatch_market"));
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    StepUntil([] { return !Ecs::Query<Ecs::With<Core::AllyId>>(World()).Entities().empty(); }, 1200);
    ASSERT_FALSE(Ecs::Query<Ecs::With<Core::AllyId>>(World()).Entities().empty()) << "no traveller came";
    // A traveller is held at its place while it is measured, for it goes on its errands, and one that has left is
    // waited for to come again; it is measured once its name and bar have come to rest. Which traveller that is, and
    // where it stands in the end.
    struct Held {
        Ecs::Entity Traveller;
        Vector3 Feet;
    };
    // Held `visiting`, it stands at its errand the while, so that the ring of its visit shows over its name.
    const auto holdTheTravellerAt = [&](const Vector3& place, bool visiting = false) {
        std::optional<Held> held;
        Rect drawn;
        int still = 0;
        for (int frame = 0; (frame < 40 || still < 10) && frame < 1200; ++frame) {
            held.reset();
            for (const Ecs::Entity traveller : Ecs::Query<Ecs::With<Core::AllyId>>(World()).Entities()) {
                const auto* agent = World().Find<Battle::NavMeshAgentReference>(traveller);
                const auto* standing = World().Find<Ecs::LocalTransform>(traveller);
                if (agent && !agent->Entity.IsNull() && standing && !held) {
                    Battle::NavMeshAgentExtensions::SetPosition(World(), *agent, place, {});
                    Battle::NavMeshAgentExtensions::Stop(World(), *agent);
                    if (visiting) {
                        World().SetAndEnable(traveller,
                                             Battle::InteractActionParameters{
                                                 .Id = Core::IdOf<Core::InteractionId>("hub_visit"), .TickCount = 1});
                    }
                    held = Held{traveller, standing->Position};
                }
            }
            StepFrames(1);
            const Rect now = held ? DrawnWidget(held->Traveller) : Rect{};
            still = held && std::abs(now.X - drawn.X) < 1 && std::abs(now.Y - drawn.Y) < 1 ? still + 1 : 0;
            drawn = now;
        }
        return held;
    };
    const auto plates = [] {
        std::vector<std::pair<Handle<Client::Npc::NpcGroup>, Rect>> shown;
        for (const Handle<Client::Npc::NpcGroup>& npc : Folk()) {
            const std::vector<Handle<SceneObject>> plate{npc->Owner().FindChild("Ui/Canvas/Plate/View")};
            shown.emplace_back(npc, Canvas::ShownBoxOnScreen(plate));
        }
        return shown;
    };
    const auto& spawned = Store()->Get<Model::SpawnedNpcsState>()->Npcs;
    const Model::NpcPlacementState elder = spawned.At(Core::IdOf<Core::NpcId>("market_elder"));
    const Handle<Client::Npc::NpcGroup> maud = Npc("market_elder");
    ASSERT_TRUE(maud);

    StandBefore(elder);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(1);
        for (const Vector3& behind : {Vector3(0, 0, 1), Vector3(0.4f, 0, 2), Vector3(-0.4f, 0, 3)}) {
            const std::optional<Held> held = holdTheTravellerAt(elder.Position + behind);
            ASSERT_TRUE(held) << "the traveller did not come again";
            const Rect face = TopOfTheFigure(maud->Owner(), 0.5f, 0.25f);
            ASSERT_FALSE(face.IsEmpty());
            EXPECT_FALSE(DrawnWidget(held->Traveller).Overlaps(face))
                << "the traveller's widget lies on the speaker's face at " << width << "x1080, the traveller "
                << behind.z << " m behind her";
            const Rect traveller = DrawnWidget(held->Traveller);
            // Risen over her plate by the top edge, the name stands whole beside it, or is hidden.
            EXPECT_TRUE(traveller.IsEmpty() || (traveller.X >= 0 && traveller.Y >= 0 &&
                                                traveller.X + traveller.Width <= static_cast<float>(width) &&
                                                traveller.Y + traveller.Height <= 1080.5f))
                << "the traveller's widget " << traveller.X << ", " << traveller.Y << ", " << traveller.Width << " x "
                << traveller.Height << " is cut by the edge at " << width << "x1080, the traveller " << behind.z
                << " m behind her";
            std::vector<Rect> panels;
            UI::LabelKeepOut::ShownRects(panels);
            for (const Rect& panel : panels) {
                EXPECT_FALSE(traveller.Overlaps(panel))
                    << "the traveller's widget lies under the panel " << panel.X << ", " << panel.Y << " at " << width
                    << "x1080, the traveller " << behind.z << " m behind her";
            }
            for (const auto& [npc, plate] : plates()) {
                EXPECT_FALSE(plate.Overlaps(face))
                    << npc->Owner().Name() << "'s plate lies on the speaker's face at " << width << "x1080";
                EXPECT_FALSE(plate.Overlaps(traveller))
                    << npc->Owner().Name() << "'s plate and the traveller's widget lie on each other at " << width
                    << "x1080, the traveller " << behind.z << " m behind her";
            }
        }
        Testing::Picture::Take(fmt::format("npc_road_market_speaker_face_{}", width));
        // Nor does the ring of the traveller's errand, which stands over its name, where it visits something between
        // her and the player.
        const std::optional<Held> visiting = holdTheTravellerAt(elder.Position + Vector3(0, 0, -1.6f), true);
        ASSERT_TRUE(visiting) << "the traveller did not come again";
        const Rect face = TopOfTheFigure(maud->Owner(), 0.5f, 0.25f);
        const Rect ring = DrawnRing(visiting->Traveller);
        EXPECT_FALSE(ring.Overlaps(face))
            << "the traveller's ring " << ring.X << ", " << ring.Y << " lies on the speaker's face " << face.X << ", "
            << face.Y << " at " << width << "x1080";
        Testing::Picture::Take(fmt::format("npc_road_market_speaker_face_ring_{}", width));
    }
    for (int page = 0; page < 10 && ActiveScreen() == Rules::ScreenType::NpcDialogue; ++page) {
        StepSeconds(1.5);
        Pages()->OnNextClick();
        StepSeconds(8);
    }
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);
    // Once she has spoken, the ring of the errand shows again.
    const std::optional<Held> visiting = holdTheTravellerAt(elder.Position + Vector3(0, 0, -1.6f), true);
    ASSERT_TRUE(visiting) << "the traveller did not come again";
    EXPECT_FALSE(DrawnRing(visiting->Traveller).IsEmpty()) << "the ring of the traveller's errand is not shown";

    const Handle<SceneObject> player(
        &World()
             .Get<Battle::UnitVisualGroupReference>(World().Get<Battle::UnitVisualReference>(PlayerUnit()).Value)
             .Value->Owner());
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        for (const char* name : {"market_elder", "market_trader", "market_smith"}) {
            const Model::NpcPlacementState npc = spawned.At(Core::IdOf<Core::NpcId>(name));
            PutThePlayerAt(npc.Position + Vector3(0, 0, 1.4f));
            StepSeconds(1);
            const Rect figure = TopOfTheFigure(*player, 10, 0.3f);
            ASSERT_FALSE(figure.IsEmpty());
            for (const auto& [other, plate] : plates()) {
                EXPECT_FALSE(plate.Overlaps(figure)) << other->Owner().Name() << "'s plate lies on the player behind "
                                                     << name << " at " << width << "x1080";
            }
            Testing::Picture::Take(fmt::format("npc_road_market_behind_{}_{}", name, width));
        }
    }

    // The traveller is held where its name would rest under each control of the HUD in turn.
    PutThePlayerAt(elder.Position - Vector3(0, 0, 4));
    StepSeconds(1);
    std::vector<Rect> controls;
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepSeconds(0.5);
        const Rect bar = Battle::ShownOwnUnitBarBox();
        ASSERT_FALSE(bar.IsEmpty());
        const Handle<Render::Camera> camera = Render::Camera::Main();
        const float ground = PlayerPosition().y;
        // The player's own bar is brought down to the head; the traveller's rests where the player's would rest.
        const float lowered = -OwnWidget()->GetComponent<Battle::UnitWidgetFootprint>()->Lift;
        const float overTheFeet = bar.Y + bar.Height / 2 +
                                  (camera->WorldToScreen(PlayerPosition() + Vector3(0, lowered, 0)).y -
                                   camera->WorldToScreen(PlayerPosition()).y) -
                                  camera->WorldToScreen(PlayerPosition()).y;
        UI::LabelKeepOut::ShownRects(controls);
        const std::vector<Rect> atRest = controls;
        int underAControl = 0;
        int hidden = 0;
        int measured = 0;
        // Under a button at the foot of the screen, where the way out from under it is over it.
        int underAButton = 0;
        int hiddenBehindAButton = 0;
        int measuredBehindAButton = 0;
        for (const Rect& control : atRest) {
            // The controls at the side of the screen, above its lowest third, where a unit stands as far off as
            // the player or farther, and the buttons at the foot of the screen, which the traveller stands behind.
            const bool atTheFoot = control.Y + control.Height <= 500;
            if (!atTheFoot && (control.X + control.Width / 2 < static_cast<float>(width) * 0.75f || control.Y < 360)) {
                continue;
            }
            // Behind a button, the traveller's feet stay in view.
            const float restsAt = atTheFoot ? std::max(control.Y + control.Height / 2, overTheFeet + 16) : control.Y;
            const Render::Ray ray = camera->ScreenRay({control.X + control.Width / 2, restsAt - overTheFeet});
            if (ray.Direction.y >= 0) {
                continue;
            }
            const std::optional<Held> held = holdTheTravellerAt(ray.PointAt((ground - ray.Origin.y) / ray.Direction.y));
            ASSERT_TRUE(held) << "the traveller did not come again";
            const Vector3 feet = camera->WorldToScreen(held->Feet);
            const bool under = feet.x > control.X && feet.x < control.X + control.Width;
            (atTheFoot ? underAButton : underAControl) += under ? 1 : 0;
            // A traveller whose feet are out of view may have its name out of view as well.
            if (feet.x < 0 || feet.x > static_cast<float>(width) || feet.y < 0 || feet.y > 1080) {
                continue;
            }
            UI::LabelKeepOut::ShownRects(controls);
            const Rect widget = DrawnWidget(held->Traveller);
            (atTheFoot ? hiddenBehindAButton : hidden) += widget.IsEmpty() ? 1 : 0;
            ++(atTheFoot ? measuredBehindAButton : measured);
            // Shown, it stands over or under its traveller, or just beside, never sent along the screen away from it,
            // nor risen far over it.
            const float aside = std::max({0.0f, widget.X - feet.x, feet.x - (widget.X + widget.Width)});
            EXPECT_TRUE(widget.IsEmpty() || aside <= widget.Height)
                << "the traveller's widget " << widget.X << ", " << widget.Y << ", " << widget.Width << " x "
                << widget.Height << " stands away from its feet at " << feet.x << ", " << feet.y << " at " << width
                << "x1080";
            const float risen = RisenOnTheScreen(held->Traveller, held->Feet);
            EXPECT_TRUE(widget.IsEmpty() || risen <= widget.Height / 2)
                << "the traveller's widget " << widget.X << ", " << widget.Y << ", " << widget.Width << " x "
                << widget.Height << " stands " << risen << " px over its rest, its feet at " << feet.x << ", " << feet.y
                << " at " << width << "x1080";
            for (const Rect& shown : controls) {
                EXPECT_FALSE(widget.Overlaps(shown))
                    << "the traveller's widget " << widget.X << ", " << widget.Y << ", " << widget.Width << " x "
                    << widget.Height << " (its feet at " << feet.x << ", " << feet.y << ") lies under the control "
                    << shown.X << ", " << shown.Y << ", " << shown.Width << " x " << shown.Height << " at " << width
                    << "x1080";
            }
            if (std::ranges::any_of(controls, [&](const Rect& shown) { return widget.Overlaps(shown); })) {
                Testing::Picture::Take(fmt::format("npc_road_market_traveller_under_{}_{}", width, underAControl));
            }
        }
        EXPECT_GE(underAButton, 3) << "the traveller was seldom held behind a button at the foot at " << width;
        std::printf("The traveller's name was hidden %d times of %d behind the buttons at %d.\n", hiddenBehindAButton,
                    measuredBehindAButton, width);
        EXPECT_GE(underAControl, 3) << "the traveller was seldom held under a control at " << width;
        // A name with no room left by its traveller between the controls is hidden until there is: at 2400 one has
        // room over a quick slot, at 1920 the way out of each is sideways along the column.
        if (width == 2400) {
            EXPECT_LT(hidden, measured) << "the traveller's name was hidden each time at " << width;
        }
        std::printf("The traveller's name was hidden %d times of %d at %d.\n", hidden, measured, width);
        Testing::Picture::Take(fmt::format("npc_road_market_traveller_{}", width));
    }
    Render::Screen::SetSize(1920, 1080);
}

} // namespace
} // namespace Orvane::App
