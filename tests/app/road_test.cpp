#include <algorithm>
#include <functional>
#include <map>
#include <random>
#include <set>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/map_road.h"
#include "app/modules.h"
#include "app/road.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/client/interaction/interaction_providers.h"
#include "battle/client/player/player_entity.h"
#include "battle/core/ai/model/behaviour_components.h"
#include "battle/core/parameters/plain_parameters.h"
#include "battle/core/parameters/unit_parameters.h"
#include "battle/core/units/unit_tags.h"
#include "battle/core/world/battle_systems.h"
#include "battle/render/hud/camera/main_camera.h"
#include "battle/render/hud/chat/unit_chat_bubbles.h"
#include "battle/render/hud/unit_ui/unit_widget_spread.h"
#include "battle/render/presentation/presentation_states.h"
#include "battle/render/units/slots/unit_part_slots.h"
#include "client/battle_hud/currency_and_reputation.h"
#include "client/battle_hud/hud_root.h"
#include "client/class_change/class_cards.h"
#include "client/class_change/class_change_screen.h"
#include "client/class_change/class_details.h"
#include "client/class_hub/class_background_group_root.h"
#include "client/class_level/class_level_screen.h"
#include "client/class_level/stat_allocation.h"
#include "client/class_rank/class_upgrade_button.h"
#include "client/class_rank/rank_upgrade_amount.h"
#include "client/class_rank/rank_upgrade_screen.h"
#include "client/class_skill_change/class_skill_change_screen.h"
#include "client/class_unlock/class_unlock_notification.h"
#include "client/container_screens/equipment_container_root.h"
#include "client/container_screens/location_container_root.h"
#include "client/crafting/player_craft_lists.h"
#include "client/crafting/player_craft_results.h"
#include "client/crafting/player_craft_screen.h"
#include "client/crafting/stations/container_customization.h"
#include "client/crafting/stations/craft_screen.h"
#include "client/crafting/stations/equipment_providers.h"
#include "client/crafting/stations/repair_screen.h"
#include "client/crafting/stations/upgrade_screen.h"
#include "client/death/death_notifications.h"
#include "client/dialogs/message_popup.h"
#include "client/dialogs/popups.h"
#include "client/dialogs/yes_no_notification_root.h"
#include "client/diary/diary_hud_widgets.h"
#include "client/diary/diary_notifications.h"
#include "client/diary/diary_screen.h"
#include "client/enter_rewards/enter_rewards_screens.h"
#include "client/global_map/nodes/camera.h"
#include "client/global_map/nodes/fog.h"
#include "client/global_map/nodes/node_view.h"
#include "client/global_map/ranks/rank_change_notifications.h"
#include "client/global_map/ranks/rank_upgrade_screen.h"
#include "client/inventory/inventory_root.h"
#include "client/inventory/inventory_slot.h"
#include "client/item_leveling/typed_item_pickers.h"
#include "client/item_widgets/battle_item_widgets.h"
#include "client/item_widgets/quick_slots.h"
#include "client/loadout/customization_screen.h"
#include "client/loadout/preset_preview.h"
#include "client/loadout/preset_root.h"
#include "client/loadout/preset_showcase.h"
#include "client/location_state/location_container_group.h"
#include "client/location_state/location_progress.h"
#include "client/loot_effects/legendary_mine.h"
#include "client/match_flow/location_change_elements.h"
#include "client/match_flow/location_exit_notification.h"
#include "client/minimap/minimap_icon_references.h"
#include "client/npc/dialogue_orchestration.h"
#include "client/npc/npc_spawning.h"
#include "client/npc/npc_visuals.h"
#include "client/npc/plate_clearance.h"
#include "client/npc_dialogue/dialogue_screen.h"
#include "client/quest_objects/quest_object_components.h"
#include "client/quests/quest_target_validation_provider.h"
#include "client/scenarios/quest_item_notification.h"
#include "client/scenarios/scenario_objects.h"
#include "client/skills/skill_buttons.h"
#include "client/start/first_scene_activator.h"
#include "client/tooltips/item_detailed_info.h"
#include "client/tooltips/item_info_tooltip.h"
#include "client/tooltips/stat_parameter_tooltips.h"
#include "client/unit_parameters/unit_parameters_notification.h"
#include "configuration/core/location_constant.h"
#include "content_build/unreached.h"
#include "core/container/static_group.h"
#include "core/ids/id_of_name.h"
#include "core/time/time_provider_interface.h"
#include "model/battle/player_in_game_state.h"
#include "model/class_level/class_stat_upgrade_state.h"
#include "model/class_rank/class_rank_upgrade_state.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/crafting/equipment_craft_recipe_state.h"
#include "model/crafting/player_craft_state.h"
#include "model/diaries/diary_ui_state.h"
#include "model/flow/flow_events.h"
#include "model/flow/location_exit_block_state.h"
#include "model/global_map/selection_state.h"
#include "model/locations/location_progress_state.h"
#include "model/match/battle_ticket.h"
#include "model/match/location_requests.h"
#include "model/npcs/npc_messages_state.h"
#include "model/npcs/spawned_npcs_state.h"
#include "model/popups/popup_state.h"
#include "model/quests/quest_tracking_runtime_state.h"
#include "model/screens/notification_state.h"
#include "model/tutorial/active_tutorial_interaction_areas_state.h"
#include "model/tutorial/active_tutorial_steps_state.h"
#include "model/tutorial/tutorial_utils.h"
#include "model/user/user_storage.h"
#include "platform/animation/animator.h"
#include "platform/base/clock.h"
#include "platform/base/exception.h"
#include "platform/base/file.h"
#include "platform/base/guid.h"
#include "platform/base/json/json_value.h"
#include "platform/base/math/rect.h"
#include "platform/base/types/type_of.h"
#include "platform/canvas/button.h"
#include "platform/canvas/graphic.h"
#include "platform/canvas/image.h"
#include "platform/canvas/input_field.h"
#include "platform/canvas/pointers.h"
#include "platform/canvas/shown_box.h"
#include "platform/canvas/text.h"
#include "platform/input/feed.h"
#include "platform/render/camera.h"
#include "platform/render/collider.h"
#include "platform/render/mesh_renderer.h"
#include "platform/render/screen.h"
#include "platform/scene/scene.h"
#include "rules/battle_pass/battle_pass_operations.h"
#include "rules/battle_pass/battle_pass_registries.h"
#include "rules/class_rank/player_class_stat_utils.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/containers/player_items_interface.h"
#include "rules/items/player_containers.h"
#include "rules/items/player_items_index.h"
#include "rules/items/player_items_transfers.h"
#include "rules/locations/location_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/screens/notification_type.h"
#include "rules/screens/screen_type.h"
#include "rules/stats/player_stats_utils.h"
#include "rules/stats/stat_level_up_registry.h"
#include "rules/stats/stat_registry.h"
#include "services/contracts/matches.hubrooms.pb.h"
#include "services/player_items/player_items.h"
#include "state/battle_pass/battle_pass_state.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "state/classes/player_class_stats_state.h"
#include "state/containers/container_operations.h"
#include "state/containers/container_updates.h"
#include "state/diaries/diaries_state.h"
#include "state/diaries/diary_events.h"
#include "state/equipment/equipments_customization_state.h"
#include "state/equipment/equipments_state.h"
#include "state/global_map/location_enter_price_state.h"
#include "state/inventory/currency_state.h"
#include "state/inventory/player_inventory_state.h"
#include "state/locations/location_rewards_state.h"
#include "state/locations/locations_state.h"
#include "state/player/player_location_state.h"
#include "state/player/player_resurrection_state.h"
#include "state/player/player_state.h"
#include "state/quests/quests_state.h"
#include "state/tracking/tracking_states.h"
#include "state/tutorial/tutorial_state.h"
#include "support/analytics/sent_analytics.h"
#include "support/backend/backend_battle_pass.h"
#include "support/backend/backend_classes.h"
#include "support/backend/backend_crafting.h"
#include "support/backend/backend_diaries.h"
#include "support/backend/backend_farm_room.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_shared_rooms.h"
#include "support/backend/backend_shop.h"
#include "support/backend/backend_trade.h"
#include "support/backend/backend_upgrades.h"
#include "support/backend/backend_users.h"
#include "support/backend/hand_play.h"
#include "support/backend/seeded_players.h"
#include "support/backend/test_backend.h"
#include "support/canvas/player.h"
#include "support/client_start/road_record.h"
#include "support/location/waiting_components.h"
#include "support/render/picture.h"
#include "ui/layout/figure_keep_out.h"
#include "ui/layout/label_keep_out.h"
#include "ui/notifications/info_tooltip_state.h"
#include "ui/notifications/loading_notification.h"

// Each test of this file is a CTest entry of its own, so that the roads run side by side.
// The suite RoadRecords runs after the other tests of this file, and of the files beside it named *_road_test.cpp, and
// reads what they recorded.

namespace Orvane::App {
namespace {

bool IsTheWindowOfWhereToGoShown() {
    const auto roots = Scenes::FindComponents(TypeId<Client::MatchFlow::LocationExitNotificationRootUIComponent>());
    return !roots.empty() && roots.front()->Owner().FindChild("View")->IsActiveInHierarchy();
}

using Testing::Player::Tap;
using Testing::Player::TapText;

// Notes what the group of a searched body hears.
struct Searched final : ObjectComponent {
    void OnStarted(const Battle::ObjectInteractionStarted&) { Started = true; }
    void OnDone(const Battle::ObjectInteracted&) { Done = true; }

    bool Started = false;
    bool Done = false;

    ORVANE_HANDLERS(OnStarted, OnDone)
};

// The notice of the battle's death screen of this kind; null when the battle has none.
template <class Screen>
Handle<SceneObject> DeathNoticeIn(const Handle<Battle::BattleGroup>& battle) {
    const Handle<Screen> screen = battle->Owner().GetComponentInChildren<Screen>();
    return screen ? screen->Owner().FindChild("Notice") : Handle<SceneObject>();
}

// The window of the keep's task comes up as the player arrives, goes by itself a few seconds later, and is counted.
void ExpectTheLocationTaskTold(std::string_view preview) {
    const Ref<IStore> store = Testing::ClientStartTest::Store();
    const auto taskShown = [store] {
        return store->Get<Model::NotificationState>()->ActiveNotification == Rules::NotificationType::LocationTask;
    };
    Testing::SceneTest::StepUntil(taskShown);
    Testing::Picture::Take(fmt::format("road_task_{0}", preview));
    Testing::SceneTest::StepUntil([&] { return !taskShown(); }, 900);
    // The window reads the closing in the frame after.
    Testing::SceneTest::StepFrames(2);
    EXPECT_EQ(store->Get<State::LocationTaskNotificationState>()->ChestTaskNotificationShow, 1);
    EXPECT_TRUE(store->Get<Model::LocationProgressState>()->TaskPreviewCompleted);
}

// The analytics tell of a fall in the keep by the wolves: "died" by loss of health, the tutorial's death screen, and
// the rise it offers, free, with what the player wears and what the fall would cost as the inventory stood when it was
// chosen, each value of the kind it is sent as.
void ExpectTheFallSent(const Testing::SentAnalytics& sent, const Ref<State::PlayerInventoryState>& inventory,
                       bool risen) {
    const std::vector<Testing::SentAnalytics::Event> died = sent.Of("orvane_location_0", "died");
    ASSERT_EQ(died.size(), 1u) << "the fall is not sent once";
    Testing::ExpectTheFields(died[0], {{"death_cause", std::string("health")}, {"game_in_group", std::int32_t{0}}});
    const std::vector<Testing::SentAnalytics::Event> shown =
        sent.Of("orvane_respawn", "restart_death_notification_showed");
    ASSERT_EQ(shown.size(), 1u) << "the tutorial's death screen is not sent once";
    Testing::ExpectTheFields(shown[0], {{"game_in_group", std::int32_t{0}}});
    const std::vector<Testing::SentAnalytics::Event> applied = sent.Of("orvane_respawn", "respawn_applied");
    if (!risen) {
        EXPECT_TRUE(applied.empty()) << "a rise is sent before the player chose one";
        return;
    }
    ASSERT_EQ(applied.size(), 1u) << "the rise is not sent once";
    std::vector<Testing::ExpectedField> own = {{"respawn_view_state", std::string("FirstStage")}};
    for (const auto& [slot, key] : {std::pair{State::PresetSlot::Weapon, "weapon"},
                                    {State::PresetSlot::Body, "body"},
                                    {State::PresetSlot::Pants, "pants"},
                                    {State::PresetSlot::Boots, "boots"},
                                    {State::PresetSlot::Head, "head"},
                                    {State::PresetSlot::Backpack, "backpack"},
                                    {State::PresetSlot::Belt, "belt"}}) {
        const State::Slot worn = State::GetPresetSlot(*inventory, slot);
        own.push_back({key, std::int32_t{worn ? worn->Id.Value : 0}});
    }
    // A new player's kit is whole: one fall breaks none of it.
    own.push_back({"respawn_broken_preset_items_mask", std::int64_t{0}});
    // The kinds of pocket item that a fall away from the tutorial would take a share of.
    std::set<std::uint32_t> pocketKinds;
    for (const State::Slot& item : inventory->Pockets.Items) {
        if (item && !State::IsEmpty(*item)) {
            pocketKinds.insert(item->Id.Value);
        }
    }
    own.push_back({"respawn_lost_slots_count", std::int32_t{}, true});
    own.push_back({"respawn_for_free", true});
    own.push_back({"game_in_group", std::int32_t{0}});
    Testing::ExpectTheFields(applied[0], own);
    const Model::AnalyticsValue* lost = applied[0].Parameters.Find("respawn_lost_slots_count");
    ASSERT_TRUE(lost && std::holds_alternative<std::int32_t>(*lost));
    EXPECT_GE(std::get<std::int32_t>(*lost), 0);
    EXPECT_LE(std::get<std::int32_t>(*lost), static_cast<int>(pocketKinds.size()));
}

} // namespace

void Road::Play(std::string_view preview) {
    if (!EnterTheTutorialWithPictures(preview)) {
        return;
    }
    ExpectInThePlayersSpawnZone(Configuration::LocationConstant::TutorialCatacombId);
    ExpectTheLocationTaskTold(preview);
    EXPECT_TRUE(Find<Battle::MainCamera>());
    const Ref<Battle::CameraTarget> target = Find<Battle::CameraTarget>();
    if (!target) {
        ADD_FAILURE() << "nothing gives the camera the player to follow";
        return;
    }
    // The battle's rig holds the camera above and behind the player, looking down at it.
    const Vector3 offset =
        Find<Battle::MainCamera>()->Value().GetTransform().Position() - target->GetTransform().Position();
    EXPECT_NEAR(offset.x, 0, 0.5f);
    EXPECT_NEAR(offset.y, 13, 0.5f);
    EXPECT_NEAR(offset.z, -9, 0.5f);
    // W walks the player up the stick's axis, which the camera turns: away from the camera, so along +z. The figure
    // turns that way, and the camera keeps its place behind it.
    Ecs::World& world = CurrentBattle()->Cast<Battle::EcsWorld>()->Value();
    const Ecs::Entity player = CurrentBattle()->Cast<Battle::PlayerEntity>()->Value;
    const Vector3 start = world.Get<Ecs::LocalTransform>(player).Position;
    const float fullHealth = world.Get<Battle::HealthParameter>(player).Value;
    const std::size_t enemiesAtTheStart = LivingEnemies(world).size();
    // A few steps only: the skeleton at the crypt's gate, straight ahead, comes into reach two metres on.
    Input::Feed::PressKey(Input::Key::W);
    StepSeconds(0.4);
    Testing::Picture::Take(fmt::format("road_walking_{0}", preview));
    Input::Feed::ReleaseKey(Input::Key::W);
    StepSeconds(1);
    const Ecs::LocalTransform walked = world.Get<Ecs::LocalTransform>(player);
    EXPECT_GT(walked.Position.z - start.z, 1.2f);
    EXPECT_NEAR(walked.Position.x, start.x, 0.3f);
    EXPECT_GT(Dot(walked.Forward(), Vector3(0, 0, 1)), 0.9f);
    const Vector3 behind =
        Find<Battle::MainCamera>()->Value().GetTransform().Position() - target->GetTransform().Position();
    EXPECT_NEAR(behind.z, -9, 0.5f);

    // A finger (here the mouse) on the stick walks the player on as well, to the right, towards the courtyard's
    // eastern skeleton.
    const Handle<Battle::VirtualJoystick> stick =
        CurrentBattle()->Owner().GetComponentInChildren<Battle::VirtualJoystick>();
    if (!stick) {
        ADD_FAILURE() << "no stick in the battle's screens";
        return;
    }
    const Vector2 center = Testing::Player::Spot(*stick).Point;
    Testing::Player::Press(center);
    Testing::Player::Move(center + Vector2(120, 0), 5);
    StepSeconds(1);
    Testing::Player::Release();
    StepSeconds(0.5);
    EXPECT_GT(world.Get<Ecs::LocalTransform>(player).Position.x - walked.Position.x, 1.5f);

    // The first room's enemies stand in the world beside the player.
    EXPECT_GT(Battle::Query<Battle::With<Battle::UnitTag>>(CurrentBattle()->Cast<Battle::EcsWorld>()->Value())
                  .Entities()
                  .size(),
              1u);
    Testing::Picture::Take(fmt::format("road_tutorial_entered_{0}", preview));
    ExpectTheTutorialQuestTracked();
    // The courtyard's chest is on the minimap, closed.
    bool chestOnTheMinimap = false;
    for (const Handle<SceneObject>& root : Scenes::Active().Roots()) {
        for (const auto& chest : root->GetComponentsInChildren<Client::Minimap::ContainerMinimapIconReference>()) {
            chestOnTheMinimap |=
                chest->IsEnabled() && chest->GetConfig().IconId == Core::IdOf<Core::MinimapIconId>("chest");
        }
    }
    EXPECT_TRUE(chestOnTheMinimap) << "the chest has no icon on the minimap";
    // The camera looks along +z from behind the player, so +z is up on the minimap: the map is not turned.
    {
        const Handle<Client::HUD::HUDRootUIComponent> shown =
            CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
        const Handle<SceneObject> viewport =
            shown ? shown->Owner().FindChild("Root/Minimap/Frame/Mask/Viewport") : nullptr;
        ASSERT_TRUE(viewport);
        const Vector3 up = viewport->GetTransform().LocalRotation() * Axis::Up;
        EXPECT_NEAR(up.y, 1, 1e-3f) << "the minimap is turned: its up is " << up.x << " " << up.y;
    }
    // D walks up to the enemy, until the step that asks for the first blow takes the keys; a finger held on the attack
    // button strikes, and the player closes in on the enemy beside it on its own, until the enemy falls.
    Input::Feed::PressKey(Input::Key::D);
    StepUntil(
        [&] {
            return world.Get<Ecs::LocalTransform>(player).Position.x > 8 ||
                   Testing::Player::FindText(FirstStepInstruction);
        },
        600);
    Input::Feed::ReleaseKey(Input::Key::D);
    StepSeconds(0.5);
    ExpectTheCompassHiddenNearItsTarget();
    const std::size_t standing = LivingEnemies(world).size();
    const std::size_t targets = TrackedTargets();
    const int experience = ClassExperience();
    const Handle<Client::ItemWidgets::ActiveWeaponUIComponent> attack =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::ActiveWeaponUIComponent>();
    ASSERT_TRUE(attack);
    // With an enemy in reach, the first quest's step frames the attack button, the only control that takes a tap.
    FollowTheFirstTutorialStep(preview);
    Testing::Player::Press(*attack);
    // The first blow that lands ends the step, while the finger is still held.
    StepUntil([&] { return !Testing::Player::FindText(FirstStepInstruction); }, 600);
    EXPECT_FALSE(Testing::Player::FindText(FirstStepInstruction)) << "the blow that landed did not end the step";
    StepUntil([&] { return LivingEnemies(world).size() < standing; }, 1200);
    Testing::Player::Release();
    EXPECT_EQ(LivingEnemies(world).size(), standing - 1) << "the attack button did not fell the enemy";
    StepFrames(2);
    EXPECT_FALSE(Testing::Player::FindText(FirstStepInstruction)) << "the attack button did not end the step";
    StepSeconds(0.5);
    EXPECT_GT(ClassExperience(), experience) << "the kill gave the class no experience";
    Testing::Picture::Take(fmt::format("road_enemy_felled_{0}", preview));

    // The enemy leaves its body, which the HUD's interact button offers to search; F searches it.
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    const auto interactionTarget = [] { return Store()->Get<Battle::InteractionTargetState>(); };
    StepUntil([&] { return interactionTarget() && interactionTarget()->HasTarget; }, 300);
    ASSERT_TRUE(interactionTarget() && interactionTarget()->HasTarget) << "the felled enemy left no body";
    EXPECT_EQ(interactionTarget()->InteractionId, Core::IdOf<Core::InteractionId>("search_body"));
    const Handle<SceneObject> interact = hud->Owner().FindChild("Root/Interaction/View");
    EXPECT_TRUE(interact && interact->IsActiveInHierarchy()) << "the interact button is not shown";
    // A kill quest asks for no body to be searched: the button does not glow.
    const Handle<SceneObject> questBack = hud->Owner().FindChild("Root/Interaction/View/QuestBack");
    EXPECT_TRUE(questBack && !questBack->IsActiveInHierarchy()) << "the interact button glows for a kill quest";
    // The felled enemy is no longer a target of the quest.
    StepSeconds(0.5);
    EXPECT_EQ(TrackedTargets(), targets - 1);
    const Handle<Searched> searched = interactionTarget()->TargetGroup->Owner().AddComponent<Searched>();
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([&] { return searched->Started; }, 60);
    EXPECT_TRUE(searched->Started) << "F did not begin the search";
    Testing::Picture::Take(fmt::format("road_body_searching_{0}", preview));
    StepUntil([&] { return searched->Done; }, 300);
    EXPECT_TRUE(searched->Done) << "the search did not finish";
    StepFrames(3);

    // The search opens the body's screen beside the pockets, over the HUD. Its move button first tops up the stacks
    // of the loadout, then takes the rest; the emptied screen closes, giving the HUD back.
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::UnitContainer) << "the search opened no screen";
    const Handle<Client::ContainerScreens::UnitContainerRootUIComponent> remains =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ContainerScreens::UnitContainerRootUIComponent>();
    ASSERT_TRUE(remains);
    const Handle<SceneObject> remainsView = remains->Owner().FindChild("View");
    ASSERT_TRUE(remainsView && remainsView->IsActiveInHierarchy()) << "the body's screen is not shown";
    const int owned = OwnedItems();
    Testing::Picture::Take(fmt::format("road_body_screen_{0}", preview));
    // A finger leaves what it does not want by the cross in the panel's corner, on a common screen and on a wide
    // one: nothing is taken, and the body opens again on what it held.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Tap(*remains->Owner().FindChild("View/Panel/Close"));
        StepFrames(5);
        EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the cross does not close the body's screen at " << width;
        EXPECT_FALSE(remainsView->IsActiveInHierarchy()) << "the body's screen is still shown at " << width;
        EXPECT_EQ(OwnedItems(), owned) << "closing the body's screen took something at " << width;
        Testing::Player::HitKey(Input::Key::F);
        StepUntil([] { return ActiveScreen() == Rules::ScreenType::UnitContainer; }, 300);
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::UnitContainer) << "the body does not open again at " << width;
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    for (int tap = 0; tap < 3 && ActiveScreen() == Rules::ScreenType::UnitContainer; ++tap) {
        Tap(*remains->Owner().FindChild("View/Panel/Bar/TakeAll"));
        StepFrames(5);
    }
    EXPECT_GT(OwnedItems(), owned) << "the body's screen gave nothing";
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the body's screen stayed open with something left";
    EXPECT_FALSE(remainsView->IsActiveInHierarchy());
    StepSeconds(0.5);

    // A tap on the first skill casts it once its cooldown from the start of the battle has run out; a finger held
    // on the second and dragged aims it. Each goes on its cooldown.
    const auto cooldowns = [&] {
        std::vector<Core::SkillId> skills;
        for (const Battle::SkillCooldown& cooldown : world.Get<Battle::SkillCooldown>(player)) {
            skills.push_back(cooldown.Id);
        }
        return skills;
    };
    StepUntil([&] { return cooldowns().empty(); }, 1200);
    EXPECT_TRUE(cooldowns().empty()) << "the skills are still cooling down from the start";
    const Handle<Client::Skills::SkillButtonsUIComponent> skills =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Skills::SkillButtonsUIComponent>();
    ASSERT_TRUE(skills);
    Tap(*skills->Owner().FindChild("Skill1"));
    StepUntil([&] { return !cooldowns().empty(); }, 120);
    ASSERT_EQ(cooldowns().size(), 1u) << "a tap on the first skill cast nothing";
    const Core::SkillId tapped = cooldowns()[0];
    const Vector2 second = Testing::Player::Spot(*skills->Owner().FindChild("Skill2")).Point;
    Testing::Player::Press(second);
    StepSeconds(0.5);
    Testing::Player::Move(second + Vector2(-150, 60), 10);
    Testing::Picture::Take(fmt::format("road_skill_aimed_{0}", preview));
    Testing::Player::Release();
    StepUntil([&] { return cooldowns().size() > 1; }, 120);
    ASSERT_EQ(cooldowns().size(), 2u) << "the aimed skill was not cast";
    EXPECT_NE(cooldowns()[1], tapped);
    StepSeconds(1);

    // A tap on the weapon not in hand takes it up, and Q the first one again.
    const Handle<Client::ItemWidgets::ActivePocketSlotUIComponent> pocket =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::ActivePocketSlotUIComponent>();
    ASSERT_TRUE(pocket);
    Tap(*pocket);
    StepSeconds(0.5);
    EXPECT_EQ(world.Get<Rules::WeaponPresetIndex>(player), Rules::WeaponPresetIndex::Secondary);
    Input::Feed::PressKey(Input::Key::Q);
    StepFrames(2);
    Input::Feed::ReleaseKey(Input::Key::Q);
    StepSeconds(0.5);
    EXPECT_EQ(world.Get<Rules::WeaponPresetIndex>(player), Rules::WeaponPresetIndex::Main);

    // A tap on the first quick slot drinks its potion.
    const float wounded = world.Get<Battle::HealthParameter>(player).Value;
    const Handle<Client::ItemWidgets::QuickSlotContainerUIComponent> quickSlots =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::QuickSlotContainerUIComponent>();
    ASSERT_TRUE(quickSlots);
    Tap(*quickSlots->Owner().FindChild("Slot1"));
    StepSeconds(1);
    EXPECT_GT(world.Get<Battle::HealthParameter>(player).Value, wounded + 100);
    Testing::Picture::Take(fmt::format("road_fight_{0}", preview));

    // The HUD's menu button opens the side menu, and that the settings; Escape closes them again.
    Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
    StepFrames(10);
    Testing::Picture::Take(fmt::format("road_side_menu_{0}", preview));
    TapText("Settings");
    StepFrames(10);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::Settings);
    EXPECT_TRUE(ShownOnTheStaticCanvas("Screens/Settings/View"));
    Testing::Picture::Take(fmt::format("road_settings_{0}", preview));
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
    EXPECT_FALSE(ShownOnTheStaticCanvas("Screens/Settings/View"));

    // Among the wolves of their den the player falls, and the tutorial's death screen offers the keep afresh.
    const Handle<Battle::BattleGroup> fallenIn = CurrentBattle();
    const std::vector<Ecs::Entity> wolves = Units("wolf");
    ASSERT_FALSE(wolves.empty());
    const Vector3 den = world.Get<Ecs::LocalTransform>(wolves[0]).Position;
    // Through the gap in the courtyard's north wall, where the wolves come out to meet the player.
    const Handle<Testing::Heard<Battle::SendTeamSignalEvent>> signals = HearTeamSignals();
    const Testing::SentAnalytics sent;
    WalkTo({start.x + 17, 0, start.z + 9});
    WalkTo({den.x, 0, den.z - 2}, 6);
    StepUntil(IsPlayerDead, 60 * 120);
    ASSERT_TRUE(IsPlayerDead()) << "the wolves did not bring the player down";
    StepSeconds(2);
    Testing::Picture::Take(fmt::format("road_death_{0}", preview));
    ExpectNoTeamSignal(signals, fallenIn);
    const Handle<SceneObject> notice =
        DeathNoticeIn<Client::LifeCycle::DeadNotificationTutorialRootUIComponent>(fallenIn);
    EXPECT_TRUE(notice && notice->IsActiveInHierarchy()) << "the tutorial's death screen is not shown";
    const Ref<State::PlayerInventoryState> inventoryAtTheFall =
        MakeRef<State::PlayerInventoryState>(*Store()->Get<State::PlayerInventoryState>());
    ExpectTheFallSent(sent, inventoryAtTheFall, false);
    TapText("Rise again");
    ExpectTheLoadCovered();
    StepUntil(
        [&] {
            return !fallenIn && CurrentBattle() && CurrentBattle()->Cast<Battle::PlayerEntity>() &&
                   Find<Model::LoadCompleted>();
        },
        6000);
    ASSERT_FALSE(fallenIn) << "the restart did not leave the location";
    WaitForTheLoadingScreen();
    StepSeconds(1);
    // The keep anew: every enemy back on its feet, the player whole at the gate.
    EXPECT_EQ(Scenes::Active().Name(), "sunken_keep");
    EXPECT_EQ(LivingEnemies(World()).size(), enemiesAtTheStart);
    EXPECT_FLOAT_EQ(World().Get<Battle::HealthParameter>(PlayerUnit()).Value, fullHealth);
    ExpectInThePlayersSpawnZone(Configuration::LocationConstant::TutorialCatacombId);
    EXPECT_EQ(Store()->Get<State::PlayerState>()->LifeStatus, State::LifeStatus::Alive);
    // The minimap shows the objects of the new keep only: nothing of the old one is left in its state.
    const Ref<Client::Minimap::ActiveMinimapIconsState> icons =
        Store()->Get<Client::Minimap::ActiveMinimapIconsState>();
    ASSERT_TRUE(icons);
    EXPECT_GT(icons->Icons.Count(), 0);
    for (const auto& [shown, config] : icons->Icons) {
        EXPECT_TRUE(shown) << "the minimap keeps an object that is gone, with icon " << config.IconId.Value;
    }
    Testing::Picture::Take(fmt::format("road_restarted_{0}", preview));
    ExpectTheFallSent(sent, inventoryAtTheFall, true);
    // The tutorial goes on with the same quest, which is not given twice.
    ExpectTheTutorialQuestTracked();

    // Off by design in local solo play in this location: the relay and the vote on the next stage, privacy terms nobody
    // asked for, transitions, capital mines, and objects placed in the scene to be interacted with, of which the keep
    // has none.
    const std::set<std::string> offInSolo = {
        "PrivacyRootUIComponent on Privacy (lacks PrivacyAcceptanceRequest)",
        "LocationTransitionSpawnersController on Location (lacks LocationTransitionSpawner)",
        "HubMineSpawnController on Location (lacks a group)",
        "InteractableObjectAuthoring on Interaction (lacks InteractableObjectSpawnRequest)",
        "NetClientAuthoring on Relay (lacks NetworkClient)",
        "BattleNetworkClientController on Relay (lacks NetworkClient)",
        "BattleReconnectController on Relay (lacks NetworkClient)",
        "OstrelConnectionMonitorController on Relay (lacks NetworkClient, ConnectionState)",
        "DeleteNetworkObjectsController on Relay (lacks NetworkClient)",
        "BattleNetworkRequestService on Relay (lacks a group)",
        "TeamSignalsNetworkController on Hud (lacks NetworkClient)",
        "ClientPauseVFXController on ClientPause (lacks NetworkClient)",
        "SendTerminalUnlockInteractionStep on Unlock (lacks NetworkClient)",
        "StageSwitchStateListener on Stages (lacks NetworkClient)",
        "PartyNextStageNotificationRootUIComponent on PartyNextStage (lacks BattlePartyState)",
        // No other player comes into the battle, so the store never makes its party.
        "ClearBattlePartyController on BattleParty (lacks BattlePartyState)",
        // Players and traps have no unit id.
        "UnitKilledController on Logic (lacks UnitIdProvider)",
        "UnitCombatAnalyticsController on Logic (lacks UnitIdProvider)",
        "UnitDeadExperienceController on Logic (lacks UnitIdProvider)",
        "KillUnitQuestTarget on Logic (lacks UnitIdProvider)",
        // Only the units of a pack that the location keeps have the pack's lasting id.
        "KillUnitPackQuestTarget on Logic (lacks UnitPackPersistentIdProvider)",
        // The player's own final chest stands only once the keep is won.
        "FinalContainerOpenController on FinalChest (lacks SelfFinalContainer)",
        "FinalContainerOpenRootUIComponent on FinalChest (lacks SelfFinalContainer)",
    };
    // Waiting for pieces that are not built yet.
    const std::set<std::string> notYetBuilt = {};
    for (const std::string& waiting : Testing::WaitingComponents()) {
        EXPECT_TRUE(offInSolo.contains(waiting) || notYetBuilt.contains(waiting) || WaitsForAPlayersAction(waiting))
            << waiting;
    }
}

namespace {

// Each of the three figures of the class selection, each as a new player.
TEST_F(Road, ANewWardenGoesFromTheEntrySceneIntoTheTutorialWithItsPresentation) {
    Start();
    StepUntilFirstScene();
    Play("Preview1");
    // Started again in this process after the played road, the client offers a new player the class selection again.
    StartAgain();
    StepUntilFirstScene();
    ExpectTheClassSelection();
}

TEST_F(Road, ANewRangerGoesFromTheEntrySceneIntoTheTutorialWithItsPresentation) {
    Start();
    StepUntilFirstScene();
    Play("Preview2");
}

TEST_F(Road, ANewMysticGoesFromTheEntrySceneIntoTheTutorialWithItsPresentation) {
    Start();
    StepUntilFirstScene();
    Play("Preview3");
}

// Away from the tutorial, a player who falls is offered to rise on the spot or to leave and lose what is listed;
// leaving brings it home alive.
TEST_F(Road, APlayerWhoFallsOutsideTheTutorialSeesTheDeathScreenOfABattle) {
    Start();
    StepUntilFirstScene();
    if (!EnterTheTutorialWithPictures("Preview2")) {
        return;
    }
    // Home, as the way out of the keep would lead once its windows are there.
    GoFromTheKeepToTheCamp();
    const Handle<Battle::BattleGroup> fallenIn = CurrentBattle();
    const Handle<Testing::Heard<Battle::SendTeamSignalEvent>> signals = HearTeamSignals();
    World()
        .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
        .Add({.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage});
    StepUntil(IsPlayerDead, 120);
    ASSERT_TRUE(IsPlayerDead());
    StepSeconds(3);
    Testing::Picture::Take("road_death_default");
    ExpectNoTeamSignal(signals, fallenIn);
    const Handle<SceneObject> notice =
        DeathNoticeIn<Client::LifeCycle::DeadNotificationDefaultRootUIComponent>(fallenIn);
    ASSERT_TRUE(notice && notice->IsActiveInHierarchy()) << "the death screen of a battle is not shown";
    EXPECT_TRUE(notice->FindChild("First/Row")->IsActiveInHierarchy()) << "no way to rise here";
    EXPECT_FALSE(notice->FindChild("Second/Row")->IsActiveInHierarchy());
    EXPECT_TRUE(Testing::Player::FindText("Rise for free")) << "a new player holds a token";
    const Handle<SceneObject> tutorialNotice =
        DeathNoticeIn<Client::LifeCycle::DeadNotificationTutorialRootUIComponent>(fallenIn);
    EXPECT_FALSE(tutorialNotice && tutorialNotice->IsActiveInHierarchy());
    EXPECT_TRUE(Testing::Player::FindTextFaults(*notice).empty());

    // Leaving is asked twice: first comes the second chance, with an ad.
    TapText("Leave");
    StepSeconds(1);
    EXPECT_FALSE(notice->FindChild("First/Row")->IsActiveInHierarchy());
    EXPECT_TRUE(notice->FindChild("Second/Row")->IsActiveInHierarchy()) << "no second chance";
    // No ad has loaded in local play, so the ad button says so, and rising stays free.
    EXPECT_TRUE(Testing::Player::FindText("No ad right now"));
    EXPECT_TRUE(Testing::Player::FindText("Rise for free"));
    EXPECT_TRUE(Testing::Player::FindTextFaults(*notice).empty());
    Testing::Picture::Take("road_death_default_second_chance");
    TapText("Leave");
    StepUntil([&] { return !fallenIn && CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
    ASSERT_FALSE(fallenIn) << "leaving did not leave the location";
    ArriveInTheLocation();
    EXPECT_EQ(Scenes::Active().Name(), "lantern_camp");
    EXPECT_EQ(Store()->Get<State::PlayerState>()->LifeStatus, State::LifeStatus::Alive);
    EXPECT_FALSE(IsPlayerDead());
    ExpectInThePlayersSpawnZone(Configuration::LocationConstant::HomeLocationId);
    Testing::Picture::Take("road_death_default_home");
}

// Out of the keep through its exit: leaving the rewards behind is confirmed, the place chosen, and the exit counted
// down while the player stands still, which the golem's blows break off. In the camp the window of where to go opens
// at once; the camp's arch leads back to the keep, and the keep's exit on to the world map.
TEST_F(Road, APlayerLeavesTheKeepThroughItsExitForTheCampAndTheWorldMap) {
    StartInTheKeep();
    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    const auto leaveFor = [](std::string_view place) {
        ASSERT_TRUE(WalkTo({1, 0, 20.5f}, 4)) << "the player did not reach the exit";
        StepSeconds(0.5);
        EXPECT_TRUE(Testing::Player::FindText("Leave now?")) << "leaving the keep's rewards behind is not confirmed";
        Testing::Picture::Take("road_exit_confirm");
        TapText("Leave");
        // In the first frame that shows the window its cards have their pictures already, not a frame or so later.
        StepUntil([] { return IsTheWindowOfWhereToGoShown(); }, 10);
        ASSERT_TRUE(IsTheWindowOfWhereToGoShown());
        for (const Handle<Component>& card :
             Scenes::FindComponents(TypeId<Client::MatchFlow::LocationChangeElementUIComponent>())) {
            for (const char* image : {"Card/Illustration", "Card/Icon"}) {
                const Handle<UI::ContentImage> picture =
                    card->Owner().FindChild(image)->GetComponent<UI::ContentImage>();
                EXPECT_FALSE(picture->IsLoading()) << card->Owner().Name() << "'s " << image << " is still loading";
            }
        }
        StepFrames(5);
        ASSERT_TRUE(Testing::Player::FindText("Where to?")) << "the window of where to go is not shown";
        EXPECT_TRUE(Testing::Player::FindText("World map"));
        EXPECT_TRUE(Testing::Player::FindText("You are here"));
        LookAtThePlaceCardsAtBothSizes("road_exit_where_to");
        TapText(place);
        StepFrames(5);
        EXPECT_TRUE(Testing::Player::FindText("Stay still to leave")) << "the exit is not counted down";
    };
    // In the golem's hall, just short of the way out.
    PutThePlayerAt({1, 0, 17.5f});
    StepSeconds(0.3);
    leaveFor("Lantern Camp");
    Testing::Picture::Take("road_exit_countdown");
    StepUntil([] { return bool(Testing::Player::FindText("You were stopped on your way out")); }, 600);
    EXPECT_TRUE(keep) << "the golem's blows did not keep the player in";

    // With the golem felled, the way out is walked again, and stood through.
    for (const Ecs::Entity golem : Units("keep_golem")) {
        World().Write<Battle::HealthChangeRequestElement>(golem).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage});
    }
    ASSERT_TRUE(WalkTo({1, 0, 16}, 4));
    StepSeconds(2);
    leaveFor("Lantern Camp");
    StepUntil([&] { return !keep && CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");
    // Off by design in local play in the camp: the relay and the vote on the next stage, privacy terms nobody asked
    // for, and what the camp does not have: exits, rooms, doors, enemies, objects to use, mines and skills that are
    // aimed. Its folk are quest targets.
    const std::set<std::string> offInTheCamp = {
        "PrivacyRootUIComponent on Privacy (lacks PrivacyAcceptanceRequest)",
        "RoomHighlightController on Logic (lacks RoomHighlight)",
        "UnitKilledController on Logic (lacks UnitIdProvider)",
        "UnitDeadExperienceController on Logic (lacks UnitIdProvider)",
        "LocationExitZonesAuthoring on Location (lacks LocationExitZone)",
        "LocationPartDoorAuthoring on Location (lacks LocationPartDoorSpawnRequest)",
        "HubMineSpawnController on Location (lacks a group)",
        "InteractableObjectAuthoring on Interaction (lacks InteractableObjectSpawnRequest)",
        "NetClientAuthoring on Relay (lacks NetworkClient)",
        "BattleNetworkClientController on Relay (lacks NetworkClient)",
        "BattleReconnectController on Relay (lacks NetworkClient)",
        "OstrelConnectionMonitorController on Relay (lacks NetworkClient, ConnectionState)",
        "DeleteNetworkObjectsController on Relay (lacks NetworkClient)",
        "BattleNetworkRequestService on Relay (lacks a group)",
        "SkillBlockedController on Skills (lacks SkillAimState)",
        "TeamSignalsNetworkController on Hud (lacks NetworkClient)",
        "ClientPauseVFXController on ClientPause (lacks NetworkClient)",
        "SendTerminalUnlockInteractionStep on Unlock (lacks NetworkClient)",
        "StageSwitchStateListener on Stages (lacks NetworkClient)",
        "PartyNextStageNotificationRootUIComponent on PartyNextStage (lacks BattlePartyState)",
        "ClearBattlePartyController on BattleParty (lacks BattlePartyState)",
        // The camp has no final chest.
        "FinalContainerOpenController on FinalChest (lacks SelfFinalContainer)",
        "FinalContainerOpenRootUIComponent on FinalChest (lacks SelfFinalContainer)",
    };
    for (const std::string& waiting : Testing::WaitingComponents()) {
        EXPECT_TRUE(offInTheCamp.contains(waiting) || WaitsForAPlayersAction(waiting)) << waiting;
    }

    // In the camp a tap on the minimap opens the window of where to go at once, without standing still; the back key
    // closes it and nothing is chosen.
    const Handle<Client::HUD::HUDRootUIComponent> campHud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(campHud);
    EXPECT_TRUE(Testing::Player::FindText("Tap the map to leave"));
    Tap(*campHud->Owner().FindChild("Root/Minimap"));
    StepFrames(5);
    ASSERT_TRUE(Testing::Player::FindText("Where to?"));
    EXPECT_FALSE(Testing::Player::FindText("Stay still to leave"));
    LookAtThePlaceCardsAtBothSizes("road_exit_where_to_from_the_camp");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(5);
    EXPECT_FALSE(Testing::Player::FindText("Where to?"));

    // The class changes in the camp as it does out in a battle: the ranger, opened by the wolves' trial elsewhere, is
    // played once the change is stood through.
    {
        const Ref<IStore> store = Store();
        const Core::ClassId ranger(2080527170); // the id that the content fixes
        Rules::ClassUtils::OpenPlayerClass(*store, ranger, *Find<Rules::ClassConfigRegistry>());
        Tap(*campHud->Owner().FindChild("Root/Buttons/SideMenu"));
        StepFrames(10);
        TapText("Classes");
        StepFrames(20);
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassChange) << "the camp's side menu opens no classes";
        TapAwayTheTutorialStep("classes_cards");
        for (const Handle<Client::ClassChange::ClassSelectionPreviewUIComponent>& card :
             CurrentBattle()
                 ->Owner()
                 .GetComponentsInChildren<Client::ClassChange::ClassSelectionPreviewUIComponent>()) {
            if (card->ShownClassId() == ranger) {
                Tap(*card->Owner().FindChild("Content/Portrait"));
            }
        }
        StepFrames(20);
        ASSERT_EQ(store->Get<Model::NotificationState>()->ActiveNotification,
                  Rules::NotificationType::ClassChangeDetails);
        TapText("Play this class");
        StepSeconds(5);
        EXPECT_EQ(store->Get<State::PlayerClassState>()->CurrentClassId, ranger)
            << "the class did not change in the camp";
        for (int press = 0; press < 2 && ActiveScreen() != Rules::ScreenType::None; ++press) {
            Testing::Player::HitKey(Input::Key::Escape);
            StepFrames(10);
        }
    }

    // The camp's arch leads back to the keep.
    const Handle<Battle::BattleGroup> camp = CurrentBattle();
    ASSERT_TRUE(WalkTo({1, 0, -11.5f}, 8)) << "the player did not reach the camp's arch";
    StepSeconds(0.5);
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([&] { return !camp && CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");

    // And the keep's exit to the world map.
    PutThePlayerAt({1, 0, 17.5f});
    StepSeconds(0.3);
    for (const Ecs::Entity golem : Units("keep_golem")) {
        World().Write<Battle::HealthChangeRequestElement>(golem).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage});
    }
    leaveFor("World map");
    StepUntil([] { return Scenes::Active().Name() == "GlobalMap"; }, 6000);
    StepSeconds(1);
    EXPECT_FALSE(CurrentBattle());
    Testing::Picture::Take("road_exit_global_map");
}

// In the keep the HUD's loadout button opens the loadout: the character stands in its gear with its sword in hand, and
// a double tap takes the second weapon off to the pockets. From there the appearance: a head is tried on, and stored
// only as the screen is left for the loadout, which the back key then closes.
TEST_F(Road, APlayerOpensTheLoadoutAndChoosesAHeadThatIsStoredOnlyOnLeaving) {
    StartInTheKeep();
    const Ref<IStore> store = Store();
    const Core::UnitCustomizationId ember = Core::IdOf<Core::UnitCustomizationId>("head_ember");
    store->Dispatch(State::CustomizationUnlockedEvent{.CustomizationId = ember});
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    Tap(*hud->Owner().FindChild("Root/Buttons/Preset"));
    StepFrames(30);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Preset);
    const Handle<Client::Loadout::PresetRootUIComponent> loadout =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Loadout::PresetRootUIComponent>();
    ASSERT_TRUE(loadout && loadout->Owner().FindChild("View")->IsActiveInHierarchy()) << "the loadout is not shown";
    const Handle<Client::Loadout::PresetPreviewRootUIComponent> preview =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Loadout::PresetPreviewRootUIComponent>();
    ASSERT_TRUE(preview && preview->Owner().FindChild("Stage")->IsActiveInHierarchy()) << "the character is not shown";
    const Handle<SceneObject> figure = preview->Owner().FindChild("Stage/Turntable/MaleUnit");
    ASSERT_TRUE(figure && figure->IsActiveInHierarchy()) << "a new player is male, and so is the figure shown";
    bool holdsWeapon = false;
    for (const Handle<Battle::WeaponSlot>& hand : figure->GetComponentsInChildren<Battle::WeaponSlot>(true)) {
        holdsWeapon = holdsWeapon || !hand->Owner().Children().empty();
    }
    EXPECT_TRUE(holdsWeapon) << "the character holds no weapon";
    EXPECT_TRUE(Testing::Player::FindText("Loadout"));
    Testing::Picture::Take("road_loadout");

    const State::Slot second =
        State::GetPresetSlot(*store->Get<State::PlayerInventoryState>(), State::PresetSlot::Weapon2);
    ASSERT_FALSE(State::IsEmpty(second)) << "a new player carries a second weapon";
    const Handle<SceneObject> secondSlot = loadout->Owner().FindChild("View/Panel/Slots/Gear/Weapon2");
    Tap(*secondSlot);
    Tap(*secondSlot);
    StepFrames(10);
    EXPECT_TRUE(
        State::IsEmpty(State::GetPresetSlot(*store->Get<State::PlayerInventoryState>(), State::PresetSlot::Weapon2)))
        << "a double tap did not take the second weapon off";

    Tap(*loadout->Owner().FindChild("View/Panel/Side/Buttons/Appearance"));
    StepFrames(30);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Customization);
    const Handle<Client::Loadout::CustomizationRootUIComponent> appearance =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Loadout::CustomizationRootUIComponent>();
    ASSERT_TRUE(appearance);
    EXPECT_TRUE(Testing::Player::FindText("Heads"));
    Testing::Picture::Take("road_customization");
    TapText("Heads");
    const Handle<Client::Loadout::CustomizationSlotsContainerUIComponent> heads =
        appearance->Owner().GetComponentInChildren<Client::Loadout::CustomizationSlotsContainerUIComponent>();
    ASSERT_TRUE(heads);
    Tap(heads->Slots()[0]);
    StepFrames(10);
    EXPECT_TRUE(Testing::Player::FindText("Ember braid")) << "the head tried on is not named";
    EXPECT_EQ(store->Get<State::CustomizationState>()->HeadId, Core::UnitCustomizationId())
        << "a head tried on was stored before leaving";
    Testing::Picture::Take("road_customization_head");

    Tap(*appearance->Owner().FindChild("View/BackButton/Group/Back"));
    StepFrames(30);
    EXPECT_EQ(store->Get<State::CustomizationState>()->HeadId, ember) << "the head chosen was not stored on leaving";
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Preset) << "leaving the appearance did not return to the loadout";
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
}

// Foes felled give the warden's class its second level and that level's points. The class button opens the level
// screen of the current class: a tap on a stat's add button twice leaves two levels pending, which change nothing
// stored until they are saved and whose gain the parameters beside show; saved, they take their points. A reset, once
// confirmed, gives back every point, the start levels' too, for a gold each.
TEST_F(Road, AWardenGainsALevelByKillsSpendsItsStatPointsAndResetsThem) {
    StartInTheKeep();
    const Ref<IStore> store = Store();
    const Core::ClassId warden = store->Get<State::PlayerClassState>()->CurrentClassId;
    const Core::ItemId gold = Core::IdOf<Core::ItemId>("gold");
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = gold, .Delta = 50});
    const auto statLevel = [&](Core::StatId stat) {
        return store->Get<State::PlayerClassStatsState>()->ClassToStats.GetOrDefault(warden).StatToLevel.GetOrDefault(
            stat);
    };
    const auto freePoints = [&] {
        return Rules::PlayerClassStatUtils::GetAvailableStatPoints(
            *store->Get<State::PlayerClassStatsState>(), warden, *store->Get<State::PlayerClassState>(),
            *Find<Rules::ClassConfigRegistry>(), *Find<Rules::StatLevelUpRegistry>(), *Find<Rules::StatRegistry>());
    };
    // Foes felled by the warden give its class the experience of a level, and the level its three stat points.
    const auto level = [&] { return Rules::ClassUtils::GetClassLevel(*store->Get<State::PlayerClassState>(), warden); };
    const int pointsOfANewClass = freePoints();
    for (const char* kind : {"keep_golem", "cultist", "skeleton", "wolf"}) {
        for (const Ecs::Entity foe : Units(kind)) {
            if (level() >= 2) {
                break;
            }
            World().Write<Battle::HealthChangeRequestElement>(foe).Add(
                {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
            StepSeconds(0.3);
        }
    }
    StepSeconds(0.5);
    ASSERT_EQ(level(), 2) << "the kills gave the class no level";
    const int points = freePoints();
    EXPECT_EQ(points, pointsOfANewClass + 3) << "the level gave no stat points";
    const std::uint32_t goldBefore = store->Get<State::CurrencyState>()->Currency.GetOrDefault(gold);

    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    Tap(*hud->Owner().FindChild("Root/ClassButton"));
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassLevelUpgrade) << "the class button opens no class screen";
    const Handle<Client::ClassLevel::ClassLevelUpgradeRootUIComponent> screen =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ClassLevel::ClassLevelUpgradeRootUIComponent>();
    ASSERT_TRUE(screen && screen->Owner().FindChild("View")->IsActiveInHierarchy()) << "the level screen is not shown";
    const auto rows = screen->Owner().GetComponentsInChildren<Client::ClassLevel::ClassStatUpgradeElementUIComponent>();
    ASSERT_EQ(rows.size(), 6u) << "the six stats";
    EXPECT_TRUE(Testing::Player::FindText(std::to_string(points))) << "the free points are not shown";

    const Handle<SceneObject> add = rows[0]->Owner().FindChild("Add");
    Tap(*add);
    StepFrames(3);
    Tap(*add);
    StepFrames(5);
    const auto pending = store->Get<Model::ClassStatUpgradeState>();
    ASSERT_EQ(pending->StatToLevel.Count(), 1) << "two taps leave no level pending";
    const auto [stat, added] = *pending->StatToLevel.begin();
    EXPECT_EQ(added, 2);
    const int before =
        Rules::PlayerStatsUtils::GetClassStartStatLevel(Find<Rules::ClassConfigRegistry>()->Get(warden), stat);
    EXPECT_EQ(freePoints(), points) << "pending levels are stored before they are saved";
    // Beside the stats, the class's parameters show in green what the pending levels would add.
    bool previewed = false;
    for (const auto& parameter :
         screen->Owner().GetComponentsInChildren<Client::Tooltips::StatParameterUIComponent>()) {
        const Handle<SceneObject> next = parameter->Owner().FindChild("Next");
        previewed = previewed || (next && next->IsActiveInHierarchy() &&
                                  next->FindChild("Text")->GetComponent<Canvas::Text>()->GetText().starts_with("+"));
    }
    EXPECT_TRUE(previewed) << "the pending levels are not previewed";
    EXPECT_TRUE(Testing::Player::FindText("Save"));
    Testing::Picture::Take("road_class_level_pending");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("road_class_level_pending_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);

    TapText("Save");
    StepFrames(10);
    EXPECT_EQ(statLevel(stat), before + 2) << "the save stored nothing";
    EXPECT_EQ(pending->StatPointsSpend, 0) << "the saved levels are still pending";
    const int left = freePoints();
    EXPECT_LT(left, points) << "the save took no points";

    Tap(*screen->Owner().FindChild("View/Details/Buttons/Reset/Button"));
    StepFrames(10);
    const Handle<Client::Dialogs::YesNoNotificationRootUIComponent> question =
        Scenes::FindComponent<Client::Dialogs::YesNoNotificationRootUIComponent>();
    ASSERT_TRUE(question && question->Owner().FindChild("View")->IsActiveInHierarchy()) << "the reset asks nothing";
    Testing::Picture::Take("road_class_level_reset");
    const Handle<SceneObject> priced = question->Owner().FindChild("View/Panel/Buttons/PricedApply");
    ASSERT_TRUE(priced->IsActiveInHierarchy()) << "the reset's price is not on its button";
    Tap(*priced);
    StepFrames(20);
    EXPECT_EQ(statLevel(stat), 0) << "the reset kept the levels";
    const int freed = freePoints() - left;
    EXPECT_GT(freed, before + 2) << "the start levels' points did not come back";
    EXPECT_EQ(store->Get<State::CurrencyState>()->Currency.GetOrDefault(gold), goldBefore - freed)
        << "a point given back costs one gold";
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
}

Rules::NotificationType ActiveNotification() {
    return Road::Store()->Get<Model::NotificationState>()->ActiveNotification;
}

// From the HUD's class button to the rank tab of the class screens; the rank screen, if it is shown there.
Handle<Client::ClassRank::ClassRankUpgradeRootUIComponent> OpenTheRankTab() {
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        Road::CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    Tap(*hud->Owner().FindChild("Root/ClassButton"));
    Road::StepFrames(20);
    TapText("Rank");
    Road::StepFrames(20);
    EXPECT_EQ(Road::ActiveScreen(), Rules::ScreenType::ClassRankUpgrade) << "the rank tab opens no rank screen";
    Road::TapAwayTheTutorialStep("rank_items");
    Road::TapAwayTheTutorialStep("rank_progress");
    Handle<Client::ClassRank::ClassRankUpgradeRootUIComponent> screen =
        Road::CurrentBattle()->Owner().GetComponentInChildren<Client::ClassRank::ClassRankUpgradeRootUIComponent>();
    if (!screen || !screen->Owner().FindChild("View")->IsActiveInHierarchy()) {
        ADD_FAILURE() << "the rank screen is not shown";
        return {};
    }
    return screen;
}

// The rank screen's candidate that offers this item.
Handle<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent>
Offered(const Client::ClassRank::ClassRankUpgradeRootUIComponent& screen, Core::ItemId item) {
    for (const auto& element :
         screen.Owner().GetComponentsInChildren<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent>()) {
        if (element->Owner().IsActiveInHierarchy() && element->TargetItem().Item.Id == item) {
            return element;
        }
    }
    return {};
}

// The loadout opened from the HUD, and the pockets' stack of tomes tapped there: whether its tooltip offers to use it
// as a class token.
bool OpenTheTomesInThePockets(std::uint32_t held) {
    const Core::ItemId tome = Core::IdOf<Core::ItemId>("tome");
    Tap(*Road::CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
        "Root/Buttons/Preset"));
    Road::StepFrames(30);
    EXPECT_EQ(Road::ActiveScreen(), Rules::ScreenType::Preset);
    Handle<Client::Inventory::InventorySlotUIComponent> tomes;
    for (const auto& slot :
         Road::CurrentBattle()->Owner().GetComponentsInChildren<Client::Inventory::InventorySlotUIComponent>()) {
        if (slot->Owner().IsActiveInHierarchy() && slot->Item() && slot->Item()->Id == tome) {
            tomes = slot;
        }
    }
    if (!tomes) {
        ADD_FAILURE() << "the pockets show no tomes";
        return false;
    }
    EXPECT_EQ(tomes->Item()->Count, held) << "the tomes are not one stack";
    Tap(tomes->Owner());
    Road::StepFrames(10);
    const bool offered = static_cast<bool>(Testing::Player::FindText("Use"));
    EXPECT_TRUE(offered) << "the tome's tooltip offers no use";
    return offered;
}

// Three tomes carried, the class screens' rank tab lists them as one stack. A tap on it asks how many to give, and
// offers the two that reach the next rank; given, the rank bar shows what they add. The upgrade takes the two tomes,
// raises the warden to rank 2 with the skill of that rank appended, and the window of the new rank reveals its star
// a moment later and does not close before it has.
TEST_F(Road, AWardenGivesTomesToItsClassAndRisesARank) {
    StartInTheKeep();
    const Ref<IStore> store = Store();
    const Core::ClassId warden = store->Get<State::PlayerClassState>()->CurrentClassId;
    const Core::ItemId tome = Core::IdOf<Core::ItemId>("tome");
    Services::PlayerItems& items = *Find<Services::PlayerItems>();
    Rules::RouteToInventoryOrStorage(items, {State::Item{.Id = tome, .Count = 3}}, 0, "", "");
    StepFrames(2);
    ASSERT_EQ(Rules::GetItemCount(items, tome), 3u);
    const std::size_t skills =
        Rules::ClassUtils::GetSelectedSkills(*store->Get<State::PlayerClassState>(), warden).size();

    const Handle<Client::ClassRank::ClassRankUpgradeRootUIComponent> screen = OpenTheRankTab();
    ASSERT_TRUE(screen);
    const Handle<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent> stack = Offered(*screen, tome);
    ASSERT_TRUE(stack) << "the tomes are not offered";
    EXPECT_EQ(stack->TargetItem().Item.Count, 3u) << "the tomes are not one stack";
    Testing::Picture::Take("road_class_rank");
    // A choice of a type that has no tab of its own shows the first tab, whose list holds the tomes.
    store->Dispatch(Model::ClassUpgradeItemTypeSelectionChangedEvent{.ItemType = Configuration::ItemType::Backpack});
    StepFrames(3);
    EXPECT_TRUE(Offered(*screen, tome)) << "a type without a tab left the first tab";

    Tap(stack->Owner());
    StepFrames(10);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassRankUpgradeSelection) << "a stack asks no amount";
    const Handle<Client::ClassRank::ClassRankUpgradeSelectionNotificationRootUIComponent> amount =
        Scenes::FindComponent<Client::ClassRank::ClassRankUpgradeSelectionNotificationRootUIComponent>();
    ASSERT_TRUE(amount);
    EXPECT_TRUE(Testing::Player::FindText("How many to give?"));
    Testing::Picture::Take("road_class_rank_amount");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("road_class_rank_amount_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Tap(*amount->Owner().FindChild("View/Dialog/Apply"));
    StepFrames(10);
    EXPECT_EQ(ActiveNotification(), Rules::NotificationType::None);
    const auto picks = store->Get<Model::ClassRankUpgradeState>();
    ASSERT_EQ(picks->IgniteItems.size(), 1u) << "the amount was not picked";
    EXPECT_EQ(picks->IgniteItems[0].Item.Count, 2u) << "two tomes reach rank 2";
    EXPECT_TRUE(Testing::Player::FindText("+120")) << "the bar does not show what the tomes add";
    EXPECT_EQ(Rules::GetItemCount(items, tome), 3u) << "a pick took the tomes";
    Testing::Picture::Take("road_class_rank_picked");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("road_class_rank_picked_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);

    Tap(*screen->Owner().FindChild("View/Details/Active/Upgrade"));
    StepFrames(10);
    EXPECT_EQ(Rules::GetItemCount(items, tome), 1u) << "the upgrade did not take the two tomes";
    EXPECT_TRUE(picks->IgniteItems.empty());
    const auto classes = store->Get<State::PlayerClassState>();
    EXPECT_EQ(Rules::ClassUtils::GetClassRank(*classes, warden), 2);
    EXPECT_EQ(store->Get<State::PlayerClassProgressState>()->ClassRankExperiences.GetOrDefault(warden), 20)
        << "what is left over rank 2";
    EXPECT_EQ(Rules::ClassUtils::GetSelectedSkills(*classes, warden).size(), skills + 1)
        << "the skill of rank 2 is not appended";
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassRankChanged) << "the new rank is not announced";
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    EXPECT_EQ(ActiveNotification(), Rules::NotificationType::ClassRankChanged) << "closed while its star was revealed";
    StepSeconds(2);
    Testing::Picture::Take("road_class_rank_changed");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(5);
    EXPECT_EQ(ActiveNotification(), Rules::NotificationType::None);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);

    // A tome is a class token too: used from its tooltip in the loadout's pockets, it takes the five of the six held
    // that rank 3 asks for, 280 more, and the new rank is announced.
    Rules::RouteToInventoryOrStorage(items, {State::Item{.Id = tome, .Count = 5}}, 0, "", "");
    StepFrames(2);
    ASSERT_TRUE(OpenTheTomesInThePockets(6));
    Testing::Picture::Take("road_class_token_tooltip");
    TapText("Use");
    StepFrames(10);
    EXPECT_EQ(Rules::GetItemCount(items, tome), 1u) << "the token did not take the five that the rank asks for";
    EXPECT_EQ(Rules::ClassUtils::GetClassRank(*store->Get<State::PlayerClassState>(), warden), 3);
    EXPECT_EQ(store->Get<State::PlayerClassProgressState>()->ClassRankExperiences.GetOrDefault(warden), 20);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassRankChanged) << "the token's rank is not announced";
    StepSeconds(2);
    Testing::Picture::Take("road_class_token_rank");
    EXPECT_FALSE(Testing::Player::FindText("What you wear and carry into battle: drag gear from your pockets onto a "
                                           "slot to put it on. Close the bag when you are ready."))
        << "the loadout's tip lies over the new rank";
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Preset);

    // Back on the loadout, the class's emblem opens its class screens.
    Tap(Scenes::FindComponent<Client::Loadout::PresetRootUIComponent>()
            ->Owner()
            .GetComponentInChildren<Client::ClassRank::ClassUpgradeButtonUIComponent>()
            ->Owner());
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassLevelUpgrade) << "the loadout's class emblem opens nothing";
    // The class screens share the full screens' way back in their top left corner, clear of the class's title.
    Testing::Picture::Take("road_class_emblem_level");
    Tap(In<Client::ClassHub::ClassBackgroundGroupRootUIComponent>("View/Back/Group/Back"));
    StepFrames(10);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the class screens' back button leads nowhere";
    for (int press = 0; press < 3 && (ActiveNotification() != Rules::NotificationType::None ||
                                      ActiveScreen() != Rules::ScreenType::None);
         ++press) {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(10);
    }
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
}

// The warden opens the classes from the side menu: the ranger is closed and waits for its trial, and its details offer
// nothing to open yet. Three wolves later it is ready; opening it is announced, and its details come back with a way to
// play it. The change is counted down; walking off breaks it, standing through it makes the warden a ranger. The class
// button of the HUD opens the background of the class screens on the level tab, and the rank tab moves it on.
TEST_F(Road, APlayerOpensAClassByItsTrialChangesToItAndOpensTheClassScreens) {
    StartInTheKeep();
    const Ref<IStore> store = Store();
    const Core::ClassId warden(226754721); // the ids that the content fixes
    const Core::ClassId ranger(2080527170);
    ASSERT_EQ(store->Get<State::PlayerClassState>()->CurrentClassId, warden);
    const Core::QuestId trial = Core::IdOf<Core::QuestId>("ranger_trial");
    ASSERT_TRUE(store->Get<State::QuestsState>()->Quests.Contains(trial)) << "the closed ranger's trial is not given";
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    const auto openTheRangersDetails = [&] {
        Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
        StepFrames(10);
        TapText("Classes");
        StepFrames(20);
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassChange) << "the side menu's classes open no screen";
        TapAwayTheTutorialStep("classes_cards");
        const Handle<Client::ClassChange::ClassesContainerUIComponent> cards =
            CurrentBattle()->Owner().GetComponentInChildren<Client::ClassChange::ClassesContainerUIComponent>();
        ASSERT_TRUE(cards && cards->Owner().IsActiveInHierarchy()) << "the class change screen is not shown";
        Handle<SceneObject> rangersCard;
        for (const Handle<Client::ClassChange::ClassSelectionPreviewUIComponent>& card :
             cards->Owner().GetComponentsInChildren<Client::ClassChange::ClassSelectionPreviewUIComponent>()) {
            if (card->ShownClassId() == ranger) {
                rangersCard = Handle<SceneObject>(&card->Owner());
            }
        }
        ASSERT_TRUE(rangersCard) << "the ranger has no card";
        Testing::Picture::Take("road_class_change");
        // On its portrait: its skills and talents below answer a tap with their tooltips.
        Tap(*rangersCard->FindChild("Content/Portrait"));
        StepFrames(20);
        ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassChangeDetails) << "a card opens no details";
    };
    const auto leaveTheScreens = [] {
        for (int press = 0; press < 2 && ActiveScreen() != Rules::ScreenType::None; ++press) {
            Testing::Player::HitKey(Input::Key::Escape);
            StepFrames(10);
        }
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);
    };

    openTheRangersDetails();
    Testing::Picture::Take("road_class_closed");
    EXPECT_FALSE(Testing::Player::FindText("Play this class"));
    TapText("Open class");
    StepFrames(10);
    EXPECT_EQ(ActiveNotification(), Rules::NotificationType::ClassChangeDetails) << "a closed class opened untried";
    EXPECT_FALSE(Rules::ClassUtils::IsClassOpened(*store->Get<State::PlayerClassState>(), ranger));
    leaveTheScreens();

    for (const Ecs::Entity wolf : Units("wolf")) {
        World().Write<Battle::HealthChangeRequestElement>(wolf).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        StepSeconds(0.3);
    }
    StepSeconds(0.5);
    ASSERT_TRUE(store->Get<Model::ClassUpgradesState>()->ReadyToUnlockClasses.Contains(ranger))
        << "the trial done did not make the ranger ready";
    openTheRangersDetails();
    TapText("Open class");
    StepFrames(10);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassUnlock) << "opening the class is not announced";
    EXPECT_TRUE(Rules::ClassUtils::IsClassOpened(*store->Get<State::PlayerClassState>(), ranger));
    EXPECT_TRUE(Testing::Player::FindText("Ranger"));
    Testing::Picture::Take("road_class_unlock");
    StepSeconds(3);
    EXPECT_TRUE(Testing::Player::FindText("Tap to continue"));
    // The prompt lies over the window's tap-anywhere.
    Tap(*CurrentBattle()->Owner().FindChild("BattleScreens/ClassUnlock/View/Close"));
    StepFrames(10);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassChangeDetails) << "the details did not come back";
    EXPECT_TRUE(Testing::Player::FindText("Play this class"));
    StepSeconds(1);
    EXPECT_FALSE(store->Get<State::QuestsState>()->Quests.Contains(trial)) << "the opened class's trial is kept";
    Testing::Picture::Take("road_class_details");
    TapText("Play this class");
    StepFrames(5);
    EXPECT_TRUE(Testing::Player::FindText("Stay still while your class changes")) << "the change is not counted down";
    // Away from the screens, a step breaks the change off.
    leaveTheScreens();
    const Vector3 start = PlayerPosition();
    WalkTo(start + Vector3(2, 0, 0), 1);
    StepFrames(5);
    EXPECT_TRUE(Testing::Player::FindText("The class change was interrupted")) << "moving did not break the change off";
    StepSeconds(5);
    EXPECT_EQ(store->Get<State::PlayerClassState>()->CurrentClassId, warden) << "a broken-off change changed the class";

    openTheRangersDetails();
    TapText("Play this class");
    StepSeconds(5);
    EXPECT_EQ(store->Get<State::PlayerClassState>()->CurrentClassId, ranger) << "standing through it changed nothing";
    leaveTheScreens();

    Tap(*hud->Owner().FindChild("Root/ClassButton"));
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassLevelUpgrade) << "the class button opens no class screen";
    EXPECT_EQ(store->Get<Model::ClassUpgradesState>()->SelectedClass, ranger);
    EXPECT_TRUE(Testing::Player::FindText("Rank"));
    Testing::Picture::Take("road_class_hub");
    TapText("Rank");
    StepFrames(10);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::ClassRankUpgrade);
    TapAwayTheTutorialStep("rank_items");
    TapAwayTheTutorialStep("rank_progress");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
}

// Opens the warden's mystic and raises both to level 10 with 70 gems, then makes the spellblade of them from the class
// change screen's multiclass card: its trial skipped for 20 gems in its details, and the two classes combined on the
// create screen for 50 more. `look` sees each step by name ("change", "details", "skipped", "create", "chosen",
// "confirm") before the road moves on.
void MakeTheSpellblade(const std::function<void(std::string_view)>& look) {
    const Core::ClassId warden(226754721); // the ids that the content fixes
    const Core::ClassId mystic(-649885286);
    Road::Store()->Dispatch(State::PlayerClassOpenedEvent{.ClassId = mystic},
                            State::PlayerClassLevelChangedEvent{.ClassId = warden, .LevelDelta = 9},
                            State::PlayerClassLevelChangedEvent{.ClassId = mystic, .LevelDelta = 9},
                            State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>("gems"), .Delta = 70});
    Road::StepFrames(5);
    Tap(*Road::CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
        "Root/Buttons/SideMenu"));
    Road::StepFrames(10);
    TapText("Classes");
    Road::StepFrames(20);
    ASSERT_EQ(Road::ActiveScreen(), Rules::ScreenType::ClassChange);
    Road::TapAwayTheTutorialStep("classes_cards");
    look("change");
    Tap(Road::In<Client::ClassChange::ClassChangeRootUIComponent>("View/Multiclass/Card/Portrait"));
    Road::StepFrames(20);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::MulticlassDetails) << "the multiclass card opens nothing";
    look("details");
    TapText("Skip");
    Road::StepSeconds(1);
    look("skipped");
    TapText("Make a multiclass");
    Road::StepFrames(20);
    ASSERT_EQ(Road::ActiveScreen(), Rules::ScreenType::MultiClassCreate) << "the details lead to no create screen";
    look("create");
    TapText("Warden");
    Road::StepFrames(5);
    TapText("Mystic");
    Road::StepFrames(20);
    look("chosen");
    TapText("Combine");
    Road::StepFrames(20);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::MulticlassCreateConfirmation)
        << "the two classes make nothing to confirm";
    look("confirm");
    TapText("Make");
    Road::StepSeconds(2);
}

// On the spellblade's loadout, the fireball swaps places with the whirlwind, and the bulwark of rank 2 takes the empty
// third place; applied, the loadout is stored as it was put.
void PutTheFireballFirstAndTheBulwarkThird() {
    using Client::ClassSkillChange::ClassSkillChangeRootUIComponent;
    const Core::SkillId bulwark = Core::IdOf<Core::SkillId>("bulwark");
    const Core::SkillId fireball = Core::IdOf<Core::SkillId>("fireball");
    const Core::SkillId whirlwind = Core::IdOf<Core::SkillId>("whirlwind");
    const auto selected = [] {
        return Rules::ClassUtils::GetSelectedSkills(*Road::Store()->Get<State::PlayerClassState>(),
                                                    Core::IdOf<Core::ClassId>("spellblade"));
    };
    ASSERT_EQ(selected(), (std::vector{whirlwind, fireball}));
    TapText("Fireball");
    Road::StepFrames(5);
    Tap(Road::In<ClassSkillChangeRootUIComponent>("View/Settings/Slots/Slot1"));
    Road::StepFrames(5);
    TapText("Bulwark");
    Road::StepFrames(5);
    Tap(Road::In<ClassSkillChangeRootUIComponent>("View/Settings/Slots/Slot3"));
    Road::StepFrames(5);
    Tap(Road::In<ClassSkillChangeRootUIComponent>("View/Settings/Apply"));
    Road::StepFrames(10);
    EXPECT_EQ(selected(), (std::vector{fireball, whirlwind, bulwark})) << "the loadout was not stored as it was put";
}

// A warden that has also opened the mystic, both at level 10, makes the spellblade of them: from the class change
// screen's multiclass card to its details, whose trial is skipped for gems, to the create screen, where the two cards
// are chosen and the creation is confirmed for more gems. Played, the spellblade's skills tab opens its loadout, where
// two skills swap places and a third fills the empty one; the HUD's skill buttons follow.
TEST_F(Road, AWardenAndAMysticMakeTheSpellbladeAndItsLoadoutOpens) {
    StartInTheKeep();
    const Ref<IStore> store = Store();
    const Core::ClassId spellblade = Core::IdOf<Core::ClassId>("spellblade");
    const auto gems = [&] {
        return store->Get<State::CurrencyState>()->Currency.GetOrDefault(Core::IdOf<Core::ItemId>("gems"));
    };
    MakeTheSpellblade([&](std::string_view step) {
        Testing::Picture::Take(fmt::format("road_multiclass_{0}", step));
        if (step == "change") {
            // An empty place of the skills that the two classes bring answers nothing; the portrait opens the details.
            Tap(*In<Client::ClassChange::ClassChangeRootUIComponent>("View/Multiclass/Card/Skills").Children()[0]);
            StepFrames(5);
            EXPECT_EQ(ActiveNotification(), Rules::NotificationType::None);
        } else if (step == "details") {
            EXPECT_FALSE(Rules::ClassUtils::IsClassOpened(*store->Get<State::PlayerClassState>(), spellblade));
        } else if (step == "skipped") {
            EXPECT_EQ(gems(), 50u) << "the trial was not skipped for its 20 gems";
        } else if (step == "chosen") {
            Render::Screen::SetSize(2400, 1080);
            StepFrames(3);
            Testing::Picture::Take("road_multiclass_chosen_wide");
            Render::Screen::SetSize(1920, 1080);
            StepFrames(3);
        }
    });
    ASSERT_TRUE(Rules::ClassUtils::IsClassOpened(*store->Get<State::PlayerClassState>(), spellblade))
        << "the spellblade was not made";
    EXPECT_EQ(gems(), 0u) << "the spellblade did not cost its 50 gems";
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassUnlock) << "the new class is not announced";
    // Its announcement presents the two classes that make it one after the other, the second by now, each named in the
    // colour of its people.
    const Handle<Canvas::Text> combined =
        In<Client::ClassUnlock::ClassUnlockMulticlassAnimatorUIComponent>("Reveal/Name").GetComponent<Canvas::Text>();
    ASSERT_TRUE(combined);
    EXPECT_EQ(combined->GetText(), "Mystic") << "the second class of the spellblade is not presented";
    EXPECT_GT(combined->GetColor().a, 0.5f) << "the class is named in no colour";
    Testing::Picture::Take("road_multiclass_unlock_second");
    StepSeconds(3);
    Testing::Picture::Take("road_multiclass_made");
    Tap(*CurrentBattle()->Owner().FindChild("BattleScreens/ClassUnlock/View/Close"));
    StepFrames(10);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassChangeDetails)
        << "the new class's details are not shown";
    TapText("Play this class");
    // The change's countdown counts its four seconds down to 1, and its plate leaves the details' panel readable.
    using Client::Dialogs::MessageTimerPopupRootUIComponent;
    const auto countdown = [] {
        return In<MessageTimerPopupRootUIComponent>("TimerView/Plate/Countdown/Left")
            .GetComponent<Canvas::Text>()
            ->GetText();
    };
    StepSeconds(0.5);
    EXPECT_EQ(countdown(), "4s.");
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(fmt::format("road_multiclass_countdown_{0}", width));
        const SceneObject& panel = In<Client::ClassChange::ClassChangeDetailsNotificationRootUIComponent>("View/Panel");
        std::vector<Ref<SceneObject>> readable(panel.Children().begin(), panel.Children().end());
        std::erase_if(readable, [](const Ref<SceneObject>& part) { return part->Name() == "Spacer"; });
        for (const Ref<SceneObject>& part : panel.FindChild("Description")->Children()) {
            readable.push_back(part);
        }
        const Ref<SceneObject> plate(&In<MessageTimerPopupRootUIComponent>("TimerView/Plate"));
        EXPECT_THAT(Testing::Player::FindCoverings(std::span(&plate, 1), readable), testing::IsEmpty()) << width;
    }
    // With the details closed it lies over the cards: what they say does not read through it.
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::None);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassChange);
    SceneObject& cards = In<Client::ClassChange::ClassChangeRootUIComponent>("View/Scroll");
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect plate = Testing::Player::ScreenRectOf(In<MessageTimerPopupRootUIComponent>("TimerView/Plate"));
        const Rect inside{plate.X + 12, plate.Y + 12, plate.Width - 24, plate.Height - 24};
        const Testing::Picture over = Testing::Picture::Take(fmt::format("road_multiclass_countdown_cards_{0}", width));
        cards.SetActive(false);
        StepFrames(1);
        const Testing::Picture bare = Testing::Picture::Take();
        cards.SetActive(true);
        EXPECT_LT(over.CountDifferences(bare, inside), static_cast<int>(inside.Width * inside.Height / 200))
            << width << ": the cards read through the countdown's plate";
    }
    Render::Screen::SetSize(1920, 1080);
    StepSeconds(2.7);
    EXPECT_EQ(countdown(), "1s.") << "the last second of the change reads 0";
    StepSeconds(1.5);
    ASSERT_EQ(store->Get<State::PlayerClassState>()->CurrentClassId, spellblade) << "the spellblade was not taken";
    for (int press = 0; press < 3 && ActiveScreen() != Rules::ScreenType::None; ++press) {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(10);
    }
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);

    // The only multiclass made, its card leaves the class change screen, and the list of cards takes its room.
    Tap(*CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
        "Root/Buttons/SideMenu"));
    StepFrames(10);
    TapText("Classes");
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassChange);
    EXPECT_FALSE(In<Client::ClassChange::ClassChangeRootUIComponent>("View/Multiclass/Card").IsActiveInHierarchy())
        << "the card of a multiclass already made is still offered";
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(fmt::format("road_multiclass_change_after_{0}", width));
        const Rect list =
            Testing::Player::ScreenRectOf(In<Client::ClassChange::ClassChangeRootUIComponent>("View/Scroll"));
        const Rect card =
            Testing::Player::ScreenRectOf(In<Client::ClassChange::ClassChangeRootUIComponent>("View/Multiclass"));
        EXPECT_GE(list.Max().x, card.Max().x - 1) << width << "x1080: the list stops short of the hidden card's room";
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);

    // The spellblade's class screens have a skills tab, which opens the loadout of its seven skills.
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    Tap(*hud->Owner().FindChild("Root/ClassButton"));
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassLevelUpgrade);
    Testing::Picture::Take("road_multiclass_level");
    // Each screen's panels stand clear of the tabs above them, on a common screen and on a wide one.
    const auto expectTheTabsClearOf = [&](const SceneObject& view) {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            EXPECT_THAT(Testing::Player::FindCoverings(
                            view.Children(),
                            In<Client::ClassHub::ClassBackgroundGroupRootUIComponent>("View/Tabs/Row").Children()),
                        testing::IsEmpty())
                << width << "x1080";
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    };
    expectTheTabsClearOf(In<Client::ClassLevel::ClassLevelUpgradeRootUIComponent>("View"));
    TapText("Rank");
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassRankUpgrade);
    TapAwayTheTutorialStep("rank_items");
    TapAwayTheTutorialStep("rank_progress");
    expectTheTabsClearOf(In<Client::ClassRank::ClassRankUpgradeRootUIComponent>("View"));
    TapText("Skills");
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassSkillChange) << "the skills tab opens no loadout";
    TapAwayTheTutorialStep("skills_list");
    TapAwayTheTutorialStep("skills_slots");
    Testing::Picture::Take("road_multiclass_loadout");
    expectTheTabsClearOf(In<Client::ClassSkillChange::ClassSkillChangeRootUIComponent>("View"));
    // Each place of the loadout holds its skill within it, clear of the places beside it.
    for (const char* slot : {"Slot1", "Slot2", "Slot3"}) {
        const SceneObject& place =
            In<Client::ClassSkillChange::ClassSkillChangeRootUIComponent>(fmt::format("View/Settings/Slots/{0}", slot));
        const Rect outer = Testing::Player::ScreenRectOf(place);
        const Rect inner = Testing::Player::ScreenRectOf(*place.FindChild("Skill"));
        EXPECT_TRUE(outer.Contains(inner.Min()) && outer.Contains(inner.Max())) << slot << "'s skill overflows it";
    }
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("road_multiclass_loadout_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    const Core::SkillId fireball = Core::IdOf<Core::SkillId>("fireball");
    PutTheFireballFirstAndTheBulwarkThird();
    for (int press = 0; press < 3 && ActiveScreen() != Rules::ScreenType::None; ++press) {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(10);
    }
    Testing::Picture::Take("road_multiclass_hud");

    // Back in the fight, the HUD's buttons follow the loadout: the first casts the fireball, and the third holds the
    // bulwark, which waits for rank 2.
    const Handle<Client::Skills::SkillButtonsUIComponent> buttons =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Skills::SkillButtonsUIComponent>();
    ASSERT_TRUE(buttons);
    const auto cooling = [&] {
        std::vector<Core::SkillId> skills;
        for (const Battle::SkillCooldown& cooldown : World().Get<Battle::SkillCooldown>(PlayerUnit())) {
            skills.push_back(cooldown.Id);
        }
        return skills;
    };
    StepUntil([&] { return cooling().empty(); }, 1200);
    Tap(*buttons->Owner().FindChild("Skill1"));
    StepUntil([&] { return !cooling().empty(); }, 120);
    EXPECT_EQ(cooling(), std::vector{fireball}) << "the HUD's first button does not cast the skill put in its place";
    Tap(*buttons->Owner().FindChild("Skill3"));
    StepFrames(5);
    EXPECT_TRUE(Testing::Player::FindText("Opens at class rank 2")) << "the third button does not hold the bulwark";
    Testing::Picture::Take("road_multiclass_hud_followed");

    // In the loadout, the multiclass's seven skills keep to their place above its talent, on both screens.
    Tap(In<Client::HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
    StepFrames(30);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Preset);
    const SceneObject& side = In<Client::Loadout::PresetRootUIComponent>("View/Panel/Side");
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        Testing::Picture::Take(fmt::format("road_multiclass_preset_{0}", width));
        EXPECT_THAT(Testing::Player::FindCoverings(side.FindChild("Class/Skills/Row")->Children(),
                                                   side.FindChild("Talents")->Children()),
                    testing::IsEmpty())
            << width;
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
}

const State::DiaryProgress* WardensProgress() {
    return Road::Store()->Get<State::DiariesState>()->DiaryProgressStates.Find(
        Core::IdOf<Core::DiaryId>("wardens_diary"));
}

bool NothingOpen() {
    return ActiveNotification() == Rules::NotificationType::None && Road::ActiveScreen() == Rules::ScreenType::None;
}

// From the keep home to the camp at the tutorial's end, where the wardens' diary opens and the day's reward is taken.
void ComeHomeAtTheTutorialsEnd() {
    using Rules::NotificationType;
    const auto active = [] { return ActiveNotification(); };
    Road::GoFromTheKeepToTheCamp();
    Road::Store()->Dispatch(State::TutorialCompletedEvent{});
    Road::StepUntil(
        [&] {
            return active() == NotificationType::EnterRewards || active() == NotificationType::DiaryUnlockNotification;
        },
        900);
    if (active() == NotificationType::EnterRewards) {
        Road::StepSeconds(0.5);
        Tap(Road::In<Client::EnterRewards::EnterRewardsNotificationRootUIComponent>(
            "Window/Body/Footer/Buttons/Collect"));
        Road::StepUntil([&] { return active() == NotificationType::ItemReceived; }, 300);
        for (int page = 0; page < 10 && active() == NotificationType::ItemReceived; ++page) {
            Road::StepSeconds(1);
            Tap(Testing::Player::Spot(200, 200)); // away from the things shown, on the window's tap area
            Road::StepFrames(3);
        }
    }
    Road::CloseTheDiaryAnnouncement(900);
    ASSERT_TRUE(WardensProgress()) << "the tutorial's end does not open the wardens' diary";
}

// At home, the wardens' first stage played as a player does: a word with the elder, the trader and the smith, and the
// stage's rewards collected in the diary, which raises the wardens' reputation.
void PlayTheWardensFirstStageAtHome() {
    using Rules::NotificationType;
    const auto active = [] { return ActiveNotification(); };
    const auto progress = [] { return WardensProgress(); };
    const auto nothingOpen = [] { return NothingOpen(); };
    ASSERT_TRUE(progress()) << "the wardens' diary is not open";
    Road::TalkTo("camp_elder");
    Road::TalkTo("camp_trader");
    // The trader's quest ends the first chain, whose banner shows, and opens the watch's diary.
    Road::StepUntil(nothingOpen, 900);
    Road::CloseTheDiaryAnnouncement(900);
    Road::TalkTo("camp_smith");
    Road::StepUntil([&] { return progress()->ActiveChainIndex == 2; }, 300);
    Road::StepUntil(nothingOpen, 900);
    Road::StepSeconds(1);
    Road::CloseTheDiaryAnnouncement();
    ASSERT_EQ(progress()->ActiveStageIndex, 0) << "the stage did not wait for its rewards";

    Tap(Road::In<Client::Diary::DiariesHudButtonRootUIComponent>("View/Button"));
    Road::StepUntil([] { return Road::ActiveScreen() == Rules::ScreenType::Diary; }, 60);
    Road::StepSeconds(0.5);
    Tap(Road::In<Client::Diary::DiaryRootUIComponent>("Screen/Side/Stage/Buttons/CollectAll"));
    Road::StepUntil([&] { return active() == NotificationType::DiaryStageCompletedNew; }, 300);
    ASSERT_EQ(progress()->ActiveStageIndex, 1) << "the collected stage did not raise the wardens' reputation";
    Road::StepSeconds(1.5);
    Tap(Road::In<Client::Diary::DiaryStageCompletedNotificationRootUIComponent>("View/Dialog/Close"));
    Road::TapThroughTheReceivedItems();
    Tap(Road::In<Client::Diary::DiaryRootUIComponent>("Screen/Close"));
    Road::StepFrames(3);
    // The reputation gained may open more diaries, which are announced.
    Road::CloseTheDiaryAnnouncement();
    Road::StepUntil(nothingOpen, 300);
}

void PlayTheWardensFirstStage() {
    ComeHomeAtTheTutorialsEnd();
    PlayTheWardensFirstStageAtHome();
}

// The lamplighter of the camp is new and closed, and asks for two things: its trial in the keep and the wardens'
// favour. Two skeletons down it still waits for the favour, which the player earns at home by playing the wardens'
// first stage: a word with the elder, the trader and the smith, and the stage's rewards collected in the diary, the
// lantern kit among them. Then the class opens and is announced, and the warden becomes a lamplighter with its
// lantern's skills; in its kit it looks the part, and the window of the player's parameters names its fraction and
// role.
TEST_F(Road, APlayerOpensTheLamplighterByItsTrialAndTheWardensFavour) {
    StartInTheKeep();
    const Ref<IStore> store = Store();
    const Core::ClassId lamplighter = Core::IdOf<Core::ClassId>("lamplighter");
    const Core::QuestId trial = Core::IdOf<Core::QuestId>("lamplighter_trial");
    ASSERT_TRUE(store->Get<State::QuestsState>()->Quests.Contains(trial))
        << "the closed lamplighter's trial is not given";
    const auto hud = [] { return CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>(); };
    const auto openTheLamplightersDetails = [&](bool waits) {
        Tap(*hud()->Owner().FindChild("Root/Buttons/SideMenu"));
        StepFrames(10);
        TapText("Classes");
        StepFrames(20);
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassChange);
        TapAwayTheTutorialStep("classes_cards");
        const auto cards = CurrentBattle()
                               ->Owner()
                               .GetComponentInChildren<Client::ClassChange::ClassesContainerUIComponent>()
                               ->Owner()
                               .GetComponentsInChildren<Client::ClassChange::ClassSelectionPreviewUIComponent>();
        ASSERT_FALSE(cards.empty());
        ASSERT_EQ(cards.front()->ShownClassId(), lamplighter) << "the new closed class does not come first";
        // While it waits, the card says in words of their own what for, beside the people's banner and level.
        const SceneObject& badge = *cards.front()->Owner().FindChild("Restriction/Root");
        if (waits) {
            EXPECT_TRUE(badge.IsActiveInHierarchy()) << "the closed card does not say what it waits for";
            EXPECT_EQ(badge.FindChild("Message")->GetComponent<Canvas::Text>()->GetText(), "Reputation needed");
            EXPECT_TRUE(Testing::Player::FindTextFaults(badge).empty());
            // A card that waits for its quests counts them on its bar, at either width.
            int counted = 0;
            for (const Handle<Client::ClassChange::ClassSelectionPreviewUIComponent>& card : cards) {
                const SceneObject& bar = *card->Owner().FindChild("Restriction/Root/Quests");
                if (!bar.IsActiveInHierarchy()) {
                    continue;
                }
                ++counted;
                for (const int width : {1920, 2400}) {
                    Render::Screen::SetSize(width, 1080);
                    StepFrames(3);
                    EXPECT_EQ(bar.FindChild("Count")->GetComponent<Canvas::Text>()->GetText(), "0/1") << width;
                    EXPECT_THAT(Testing::Player::FindTextFaults(bar), testing::IsEmpty()) << width;
                    Testing::Picture::Take(fmt::format("road_class_card_quests_{0}", width));
                }
                Render::Screen::SetSize(1920, 1080);
                StepFrames(3);
            }
            EXPECT_GT(counted, 0) << "no card waits for its quests";
        }
        Tap(*cards.front()->Owner().FindChild("Content/Portrait"));
        StepFrames(20);
        ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassChangeDetails);
    };
    const auto leaveTheScreens = [] {
        for (int press = 0; press < 2 && ActiveScreen() != Rules::ScreenType::None; ++press) {
            Testing::Player::HitKey(Input::Key::Escape);
            StepFrames(10);
        }
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);
    };
    const auto isReady = [&] {
        return store->Get<Model::ClassUpgradesState>()->ReadyToUnlockClasses.Contains(lamplighter);
    };

    openTheLamplightersDetails(true);
    EXPECT_TRUE(Testing::Player::FindText("Lamplighter"));
    Testing::Picture::Take("road_lamplighter_closed");
    leaveTheScreens();

    int felled = 0;
    for (const Ecs::Entity skeleton : Units("skeleton")) {
        if (felled++ == 2) {
            break;
        }
        World().Write<Battle::HealthChangeRequestElement>(skeleton).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        StepSeconds(0.3);
    }
    StepSeconds(0.5);
    ASSERT_GE(felled, 2) << "the keep has fewer skeletons than the trial asks for";
    EXPECT_FALSE(isReady()) << "the trial alone opened the lamplighter";

    PlayTheWardensFirstStage();
    ASSERT_TRUE(isReady()) << "the trial and the favour did not make the lamplighter ready";
    openTheLamplightersDetails(false);
    TapText("Open class");
    StepFrames(10);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassUnlock);
    EXPECT_TRUE(Rules::ClassUtils::IsClassOpened(*store->Get<State::PlayerClassState>(), lamplighter));
    StepSeconds(3);
    Testing::Picture::Take("road_lamplighter_unlock");
    Tap(*CurrentBattle()->Owner().FindChild("BattleScreens/ClassUnlock/View/Close"));
    StepFrames(10);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassChangeDetails);
    TapText("Play this class");
    StepSeconds(5);
    EXPECT_EQ(store->Get<State::PlayerClassState>()->CurrentClassId, lamplighter);
    leaveTheScreens();
    EXPECT_EQ(Rules::ClassUtils::GetSelectedSkills(*store->Get<State::PlayerClassState>(), lamplighter),
              (std::vector{Core::IdOf<Core::SkillId>("flare"), Core::IdOf<Core::SkillId>("kindle")}));
    Testing::Picture::Take("road_lamplighter_played");

    // The kit that the stage gave, put on from the loadout's pockets piece by piece: hat, coat and staff.
    Tap(*hud()->Owner().FindChild("Root/Buttons/Preset"));
    StepFrames(30);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Preset);
    const std::pair<const char*, State::PresetSlot> kit[] = {
        {"lantern_hat", State::PresetSlot::Head},
        {"lantern_coat", State::PresetSlot::Body},
        {"lantern_staff", State::PresetSlot::Weapon},
    };
    for (const auto& [piece, place] : kit) {
        const Core::ItemId id = Core::IdOf<Core::ItemId>(piece);
        Handle<Client::Inventory::InventorySlotUIComponent> held;
        for (const auto& slot :
             CurrentBattle()->Owner().GetComponentsInChildren<Client::Inventory::InventorySlotUIComponent>()) {
            if (slot->Owner().IsActiveInHierarchy() && slot->Item() && slot->Item()->Id == id) {
                held = slot;
            }
        }
        ASSERT_TRUE(held) << "the pockets do not show the stage's " << piece;
        Tap(held->Owner());
        StepFrames(10);
        TapText("Equip");
        StepFrames(10);
        const State::Slot wearing = State::GetPresetSlot(*store->Get<State::PlayerInventoryState>(), place);
        EXPECT_TRUE(wearing && wearing->Id == id) << piece << " is not worn";
    }
    LookAtBothSizes("road_lamplighter_kit_loadout");
    leaveTheScreens();
    StepFrames(10);
    LookAtBothSizes("road_lamplighter_kit");

    // The loadout's parameters: the lantern folk and the support role first, then the glance and the fight.
    Tap(*hud()->Owner().FindChild("Root/Buttons/Preset"));
    StepFrames(30);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Preset);
    const Handle<Client::Loadout::PresetRootUIComponent> loadout =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Loadout::PresetRootUIComponent>();
    const std::string armour = loadout->Owner()
                                   .GetComponentInChildren<Client::Loadout::PresetShowcaseParametersUIComponent>()
                                   ->Owner()
                                   .FindChild("Armour/Value")
                                   ->GetComponent<Canvas::Text>()
                                   ->GetText();
    Tap(*loadout->Owner().FindChild("View/Panel/Side/Buttons/Parameters"));
    StepFrames(20);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::PlayerInfo) << "the parameters button opens nothing";
    for (const char* shown : {"General", "Highlights", "In battle", "Lantern Folk", "Support", "Critical chance"}) {
        EXPECT_TRUE(Testing::Player::FindText(shown)) << shown;
    }
    // The armour reads as the loadout's beneath.
    std::string armourShown;
    for (const auto& row : Scenes::FindComponent<Client::UnitParameters::UnitParametersNotificationRootUIComponent>()
                               ->Owner()
                               .GetComponentsInChildren<Client::UnitParameters::UnitParameterInfoUIComponent>()) {
        if (row->Owner().FindChild("Label")->GetComponent<Canvas::Text>()->GetText() == "Armour") {
            armourShown = row->Owner().FindChild("Value")->GetComponent<Canvas::Text>()->GetText();
        }
    }
    EXPECT_EQ(armourShown, armour) << "the window and the loadout read the armour apart";
    Testing::Picture::Take("road_player_parameters");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);
    EXPECT_EQ(ActiveNotification(), Rules::NotificationType::None) << "the back action leaves the window open";
}

} // namespace

void Road::BecomeALamplighterWhoHasSeenTheMarket() {
    const Core::ClassId lamplighter = Core::IdOf<Core::ClassId>("lamplighter");
    Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation},
                      State::PlayerClassOpenedEvent{.ClassId = lamplighter},
                      State::PlayerSelectedClassSkillChangedEvent{
                          .ClassId = lamplighter, .Index = 0, .SkillId = Core::IdOf<Core::SkillId>("flare")},
                      State::PlayerSelectedClassSkillChangedEvent{
                          .ClassId = lamplighter, .Index = 1, .SkillId = Core::IdOf<Core::SkillId>("kindle")},
                      State::PlayerClassChangedEvent{.ClassId = lamplighter});
}

void Road::KindleHealsForThePass() {
    ASSERT_EQ(QuestProgress("pass_weekly_heal"), 0) << "the pass's heal is not given, or counts before a heal";
    const Core::QuestId heal = Core::IdOf<Core::QuestId>("pass_weekly_heal");
    const int goal = Find<Rules::QuestRegistry>()->Get(heal).Goal;

    const Ecs::Entity player = PlayerUnit();
    const auto cooling = [&](std::string_view skill) {
        return std::ranges::any_of(
            World().Get<Battle::SkillCooldown>(player),
            [&](const Battle::SkillCooldown& cooldown) { return cooldown.Id == Core::IdOf<Core::SkillId>(skill); });
    };
    StepUntil([&] { return World().Get<Battle::SkillCooldown>(player).Count() == 0; }, 1200);
    const Handle<Client::Skills::SkillButtonsUIComponent> skills =
        CurrentBattle()->Owner().GetComponentInChildren<Client::Skills::SkillButtonsUIComponent>();
    ASSERT_TRUE(skills);
    // The flare heals nothing, and a potion drunk when hurt heals by no skill.
    Tap(*skills->Owner().FindChild("Skill1"));
    StepSeconds(2);
    EXPECT_EQ(QuestProgress("pass_weekly_heal"), 0) << "a skill that heals nothing counted";
    const auto health = [&] { return World().Get<Battle::HealthParameter>(player).Value; };
    World().Write<Battle::HealthChangeRequestElement>(player).Add(
        {.Delta = 400, .HealthChangeType = Battle::HealthChangeType::Damage});
    StepSeconds(0.3);
    const float hurt = health();
    const Handle<Client::ItemWidgets::QuickSlotContainerUIComponent> belt =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::QuickSlotContainerUIComponent>();
    ASSERT_TRUE(belt);
    Tap(*belt->Owner().FindChild("Slot1"));
    StepSeconds(4);
    EXPECT_GT(health(), hurt) << "the potion healed nothing";
    EXPECT_EQ(QuestProgress("pass_weekly_heal"), 0) << "a potion counted as a skill's heal";
    std::vector<int> counted;
    for (int cast = 0; cast < 4 && QuestProgress("pass_weekly_heal") < goal; ++cast) {
        StepUntil([&] { return !cooling("kindle"); }, 1200);
        Tap(*skills->Owner().FindChild("Skill2"));
        for (int tick = 0; tick < 14; ++tick) {
            StepSeconds(0.5);
            // Signed in, the cast goes by the room and its first tick may come after the first look.
            const int progress = QuestProgress("pass_weekly_heal");
            if (progress > 0 && (counted.empty() || counted.back() != progress)) {
                counted.push_back(progress);
            }
        }
    }
    ASSERT_GE(counted.size(), 3u) << "the warmth's ticks did not count up one by one: "
                                  << testing::PrintToString(counted);
    EXPECT_TRUE(std::ranges::is_sorted(counted));
    EXPECT_GE(QuestProgress("pass_weekly_heal"), goal);
    LookAtBothSizes("road_lamplighter_kindled");
    CollectThePassQuest("pass_weekly_heal", "Weekly", fmt::format("Heal {0} health with your skills", goal));
}

namespace {

// The pass's week asks for health healed with skills. A lamplighter, opened as the class screen opens it, comes home
// to the camp as one who has seen the market; a tap on its kindle warms it, each tick of the warmth counts what it
// healed, and with the row full the pass's quest is collected.
TEST_F(Road, ALamplightersKindleHealsForThePasssWeek) {
    StartInTheKeep();
    BecomeALamplighterWhoHasSeenTheMarket();
    GoFromTheKeepToTheCamp();
    CompleteTheTutorial();
    KindleHealsForThePass();
}

// What a battle location leaves waiting in solo play when it has no transitions, no objects placed to be used and no
// mines of a hub, and before a skill has been aimed; and, by location, what it does not have besides.
std::set<std::string> OffInABattle(std::initializer_list<std::string> besides = {}) {
    std::set<std::string> off = {
        "QuestTargetValidationProvider on Quests (lacks IQuestTarget)",
        // With no quest target here, nothing is pointed out: the compass, the icons and the markers' look wait with it.
        "QuestTargetController on Logic (lacks QuestTargetValidationProvider)",
        "QuestMiniMapIconsController on QuestMarks (lacks IQuestTarget, QuestTargetValidationProvider)",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one entry in two pieces, to keep to the width
        "QuestInWorldIconsController on QuestMarks (lacks IQuestTarget, IInWorldQuestIconProvider, "
        "QuestTargetValidationProvider)",
        "QuestMarkerProvider on QuestMarks (lacks QuestTargetValidationProvider)",
        "LocationTransitionSpawnersController on Location (lacks LocationTransitionSpawner)",
        "HubMineSpawnController on Location (lacks a group)",
        "InteractableObjectAuthoring on Interaction (lacks InteractableObjectSpawnRequest)",
        "SkillBlockedController on Skills (lacks SkillAimState)",
    };
    off.insert(besides);
    return off;
}
constexpr const char* NoDoors = "LocationPartDoorAuthoring on Location (lacks LocationPartDoorSpawnRequest)";
constexpr const char* NoLockedRooms = "RoomHighlightController on Logic (lacks RoomHighlight)";

// The warden leaves the keep by its portal. The map opens over the keep and pans under a finger; the crypt comes out
// of its fog by the renown that it asks, a tap unlocks it and opens its panel, and its fee is taken once. The crypt is
// fought in and left, and its road leads on to the pines, which are fought in and left too.
TEST_F(MapRoad, AWardenGoesByTheMapThroughTheCryptToThePines) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    lookAtTheQuestion = true;
    LeaveTheKeepByItsPortalFor("World map", true);
    Testing::Picture::Take("road_warden_exit_countdown");
    WaitForTheMap();
    EXPECT_FALSE(CurrentBattle());
    const Vector3 keep = NodePosition("sunken_keep");
    EXPECT_NEAR(MapTarget().x, keep.x, 0.01f) << "the map opens over the location the player left";
    EXPECT_NEAR(MapTarget().z, keep.z, 0.01f);
    // The quest still followed is the keep's: the map opens with the keep's node selected.
    const Core::QuestId tracked =
        Model::QuestTrackingUtils::GetCurrentTrackingQuest(*Store()->Get<Model::QuestTrackingRuntimeState>());
    if (tracked == Core::IdOf<Core::QuestId>("clear_the_keep")) {
        EXPECT_EQ(Store()->Get<Model::GlobalMapSelectionState>()->SelectedNodeId,
                  Core::IdOf<Core::GlobalMapNodeId>("sunken_keep"));
    }
    Testing::Picture::Take("road_warden_map");

    // A drag across the ground moves the map with the finger, it glides on after the release, and it stays within
    // the land's bounds.
    const Vector3 before = MapTarget();
    Testing::Player::Press(Vector2{1400, 300});
    Testing::Player::Move(Vector2{900, 400}, 8);
    const Vector3 dragged = MapTarget();
    EXPECT_GT(dragged.x, before.x + 2) << "dragging the map to the left shows what lies to the right";
    Testing::Player::Release();
    StepFrames(2);
    EXPECT_EQ(MapDrag()->DragState(), Client::GlobalMap::ControllerState::Inertia);
    StepSeconds(1.5);
    EXPECT_EQ(MapDrag()->DragState(), Client::GlobalMap::ControllerState::None);
    EXPECT_GT(MapTarget().x, dragged.x) << "the map does not glide on";
    const Rect bounds = MapCamera()->TerrainBoundRect;
    EXPECT_GE(MapTarget().x, bounds.X);
    EXPECT_LE(MapTarget().x, bounds.X + bounds.Width);
    EXPECT_GE(MapTarget().z, bounds.Y);
    EXPECT_LE(MapTarget().z, bounds.Y + bounds.Height);
    // A drag that starts on a node opens nothing.
    const Vector2 camp = NodeOnScreen("lantern_camp");
    Testing::Player::Press(camp);
    Testing::Player::Move(camp + Vector2{-300, 0}, 4);
    Testing::Player::Release();
    StepFrames(2);
    EXPECT_EQ(Screen(), Rules::ScreenType::None) << "a drag from a node opened its panel";

    // The crypt, out of its fog by the renown it asks, is still locked; a tap unlocks it, reveals the pines behind
    // it, and opens its panel.
    EXPECT_TRUE(StateOf("hollow_crypt").IsEnabled) << "the renown of the borderland did not reveal the crypt";
    EXPECT_TRUE(StateOf("hollow_crypt").IsLocked);
    EXPECT_FALSE(StateOf("whispering_pines").IsEnabled);
    EXPECT_FALSE(Node("hollow_crypt")->Owner().FindChild("View/Button/Icon/Marks/Reputation")->IsActiveInHierarchy())
        << "the crypt asks no renown, yet its badge asks for some";
    StepUntil([] { return StateOf("hollow_crypt").IsFogDisabled; }, 900);
    Testing::Picture::Take("road_warden_crypt_revealed");
    OpenThePanelOf("hollow_crypt");
    EXPECT_TRUE(StateOf("whispering_pines").IsEnabled) << "the crypt's road does not reveal the pines";
    // The crypt at the rank it is entered at: its stars, what that rank gives, what drops there, and how the
    // player's gear fares.
    EXPECT_EQ(TextInPanel("View/Panel/Header/Title/Name"), "Hollow Crypt");
    EXPECT_TRUE(ShownInPanel("View/Panel/Header/Stars"));
    EXPECT_TRUE(ShownInPanel("View/Panel/Header/Parameters/Values")) << "no bonuses of the rank";
    EXPECT_TRUE(ShownInPanel("View/Panel/Description/Battle/Rewards/Drops")) << "no drops of the rank";
    EXPECT_TRUE(ShownInPanel("View/Panel/Header/Battle/Block/Warnings/Line")) << "no word on the player's gear";
    EXPECT_FALSE(TextInPanel("View/Panel/Header/Battle/Block/Warnings/Line/Message").empty());
    Testing::Picture::Take("road_warden_crypt_panel");

    // The fee is taken once, when the crypt is entered.
    const int gold = Owned("gold");
    ASSERT_GE(gold, 30);
    EnterFromThePanel("hollow_crypt");
    EXPECT_EQ(Owned("gold"), gold - 30) << "the crypt's fee";
    EXPECT_TRUE(Store()->Get<State::LocationEnterPriceState>()->LocationEnterPrices.empty())
        << "the fee is still owed once it is paid";
    ExpectOnlyWhatIsOffInSoloPlayWaits(OffInABattle());
    EXPECT_TRUE(FellTheNearestEnemy()) << "no enemy of the crypt fell";
    Testing::Picture::Take("road_warden_crypt_fight");
    LeaveByTheMinimapFor("World map");
    // The keep's first quest, still followed, draws the map from the crypt to the keep.
    SeeTheMapOpenOverThePlaceLeftAndGlideTo("hollow_crypt", "sunken_keep");
    EXPECT_EQ(Owned("gold"), gold - 30) << "the fee was taken again";

    // The pines are a farm, whose record lives in the client for one visit only: what falls there stands again on
    // the next. The first visit tells of their task.
    OpenThePanelOf("whispering_pines");
    // A farm's panel tells in prose, in place of a battle's ranks and drops, what the wood gives, its chest too, of
    // which the question on leaving early speaks.
    EXPECT_TRUE(ShownInPanel("View/Panel/Description/Prose"));
    EXPECT_NE(TextInPanel("View/Panel/Description/Prose/Body").find("chest"), std::string::npos)
        << "the pines' panel does not tell of their chest";
    LookAtBothSizes("road_warden_pines_panel");
    EnterFromThePanel("whispering_pines");
    EXPECT_EQ(Owned("gold"), gold - 30) << "the pines are free";
    StepUntil([] { return CampTutorials::IsActive("pines_goal"); }, 300);
    TapAwayTheTutorialStep("pines_goal");
    EXPECT_TRUE(CampTutorials::Viewed("location_goal_tutorial"));
    ExpectOnlyWhatIsOffInSoloPlayWaits(OffInABattle({NoDoors, NoLockedRooms}));
    // The veins that can be mined are marked on the minimap, looked at on a screen of each shape.
    int veins = 0;
    for (const auto& [target, config] : Store()->Get<Client::Minimap::ActiveMinimapIconsState>()->Icons) {
        if (target && target->Owner().IsActiveInHierarchy() &&
            config.IconId == Core::IdOf<Core::MinimapIconId>("mine")) {
            ++veins;
        }
    }
    EXPECT_GE(veins, 3) << "the pines' veins are not on the minimap";
    LookAtBothSizes("road_warden_pines_veins");
    const std::size_t foes = Standing({"wolf", "skeleton"});
    EXPECT_TRUE(FellTheNearestEnemy()) << "no beast of the pines fell";
    EXPECT_LT(Standing({"wolf", "skeleton"}), foes);
    Testing::Picture::Take("road_warden_pines_fight");
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    OpenThePanelOf("whispering_pines");
    EnterFromThePanel("whispering_pines");
    EXPECT_EQ(Standing({"wolf", "skeleton"}), foes) << "the pines do not start afresh";
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
}

// In a town the reputation and currencies stand clear of the bar over the player's own unit, which stays in the middle
// of the screen, and of the rest of the HUD, at both widths.
void ExpectTheTownsCountersClearOfThePlayersBar() {
    const Handle<Client::HUD::CurrencyAndReputationRootUIComponent> counters =
        Road::CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::CurrencyAndReputationRootUIComponent>();
    ASSERT_TRUE(counters);
    std::vector<Ref<SceneObject>> row;
    for (const std::string_view part : {"Row/Reputation", "Row/FractionCurrency", "Row/HardCurrency"}) {
        row.push_back(counters->Owner().FindChild(part).Lock());
    }
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        Road::StepFrames(3);
        ASSERT_TRUE(row[0]->IsActiveInHierarchy()) << "the town's reputation is not shown at " << width;
        const Rect bar = Battle::ShownOwnUnitBarBox();
        ASSERT_FALSE(bar.IsEmpty()) << "the player's bar is not shown at " << width;
        // The traveller that the client runs beside the player is not the player's own unit.
        const Vector3 player = Render::Camera::Main()->WorldToScreen(Road::PlayerPosition());
        EXPECT_NEAR(bar.X + bar.Width / 2, player.x, 8) << "the player's bar is not over the player at " << width;
        for (const Ref<SceneObject>& part : row) {
            EXPECT_FALSE(Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(part)}).Overlaps(bar))
                << part->Name() << " lies on the player's bar at " << width;
        }
        EXPECT_THAT(Testing::Player::FindCoverings(Road::HUDParts(), row), testing::IsEmpty()) << width;
    }
    Render::Screen::SetSize(1920, 1080);
    Road::StepFrames(3);
}

// The ranger walks the town and its orchard, pays most of its gold for the raid, where the fox joins it, and is then
// turned away from the crypt for want of gold, with nothing spent.
TEST_F(MapRoad, ARangerGoesByTheMapToTheTownAndTheRaidAndCannotPayForTheCrypt) {
    EnterTheKeepAs("Preview2");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    EXPECT_NEAR(MapTarget().x, NodePosition("sunken_keep").x, 0.01f) << "the map opens over the keep";

    OpenThePanelOf("greywatch_market");
    EXPECT_TRUE(StateOf("ember_crypt").IsEnabled) << "the town's road does not reveal the raid";
    LookAtBothSizes("road_ranger_market_panel");
    EnterFromThePanel("greywatch_market");
    // The town has no rooms or doors, and its mine and the skills that are aimed wait for the relay's group.
    ExpectOnlyWhatIsOffInSoloPlayWaits({
        "QuestTargetValidationProvider on Quests (lacks IQuestTarget)",
        // With no quest target here, nothing is pointed out: the compass, the icons and the markers' look wait with it.
        "QuestTargetController on Logic (lacks QuestTargetValidationProvider)",
        "QuestMiniMapIconsController on QuestMarks (lacks IQuestTarget, QuestTargetValidationProvider)",
        // NOLINTNEXTLINE(bugprone-suspicious-missing-comma): one entry in two pieces, to keep to the width
        "QuestInWorldIconsController on QuestMarks (lacks IQuestTarget, IInWorldQuestIconProvider, "
        "QuestTargetValidationProvider)",
        "QuestMarkerProvider on QuestMarks (lacks QuestTargetValidationProvider)",
        "LocationTransitionSpawnersController on Location (lacks LocationTransitionSpawner)",
        "InteractableObjectAuthoring on Interaction (lacks InteractableObjectSpawnRequest)",
        "RoomHighlightController on Logic (lacks RoomHighlight)",
        "LocationPartDoorAuthoring on Location (lacks LocationPartDoorSpawnRequest)",
        "HubMineSpawnController on Location (lacks a group)",
        "SkillBlockedController on Skills (lacks SkillAimState)",
    });
    // A traveller comes on its errands; through the breach in the east wall lies the orchard, where a beast is felled.
    StepUntil([] { return !Ecs::Query<Ecs::With<Core::AllyId>>(World()).Entities().empty(); }, 1200);
    StepSeconds(1);
    EXPECT_FALSE(Ecs::Query<Ecs::With<Battle::AIHubRoamingPlannerTag>>(World()).Entities().empty())
        << "the traveller has no errands";
    Testing::Picture::Take("road_ranger_town");
    ExpectTheTownsCountersClearOfThePlayersBar();
    const Vector3 gate = PlayerPosition();
    ASSERT_TRUE(WalkTo({gate.x, 0, 8}));
    ASSERT_TRUE(WalkTo({18, 0, 8}));
    EXPECT_TRUE(FellTheNearestEnemy()) << "no beast of the orchard fell";
    Testing::Picture::Take("road_ranger_orchard");
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();

    const int gold = Owned("gold");
    OpenThePanelOf("ember_crypt");
    EnterFromThePanel("ember_crypt");
    EXPECT_EQ(Owned("gold"), gold - 80) << "the raid's fee";
    ExpectOnlyWhatIsOffInSoloPlayWaits(OffInABattle({NoDoors}));
    StepUntil([] { return !Ecs::Query<Ecs::With<Core::AllyId>>(World()).Entities().empty(); }, 900);
    LookAtBothSizes("road_ranger_raid_with_the_fox");
    EXPECT_TRUE(FellTheNearestEnemy()) << "no foe of the raid fell";
    Testing::Picture::Take("road_ranger_raid_fight");
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();

    // What is left does not pay the crypt's way in: the panel says so and stays, and nothing is spent or owed.
    const int left = Owned("gold");
    ASSERT_LT(left, 30);
    OpenThePanelOf("hollow_crypt");
    TapEnter();
    EXPECT_EQ(Popups(), std::vector<std::string>{"You cannot pay the way in"});
    EXPECT_EQ(Screen(), Rules::ScreenType::LocationInfo) << "the panel stays open";
    StepSeconds(1);
    // The note stands at the panel's foot beside the button pressed, and leaves the panel's words and chests in sight.
    const Handle<Client::Dialogs::MessagePopupRootUIComponent> notes =
        Scenes::FindComponent<Client::Dialogs::MessagePopupRootUIComponent>(true);
    ASSERT_TRUE(notes);
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        const Rect note = Canvas::ShownBoxOnScreen(std::array{notes->Owner().FindChild("View/Popup")});
        ASSERT_FALSE(note.IsEmpty()) << "the note went at " << width;
        for (const std::string_view part :
             {"View/Panel/Footer/Enter", "View/Panel/Header/Battle/Block/Warnings/Line/Message",
              "View/Panel/Header/Battle/Block/Mode", "View/Panel/Description/Battle/Rewards/Drops/List",
              "View/Panel/Description/Battle/Rewards/FinalChest/Root/Button"}) {
            const Rect box = Canvas::ShownBoxOnScreen(std::array{Handle<SceneObject>(&InPanel(part))});
            EXPECT_FALSE(note.Overlaps(box)) << "the note lies on " << part << " at " << width;
        }
        Testing::Picture::Take(fmt::format("road_ranger_crypt_refused_note_{0}", width));
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    EXPECT_EQ(Scenes::Active().Name(), "GlobalMap");
    EXPECT_EQ(Owned("gold"), left);
    EXPECT_TRUE(Store()->Get<State::LocationEnterPriceState>()->LocationEnterPrices.empty());
    Testing::Picture::Take("road_ranger_crypt_refused");
    Tap(InPanel("View/Panel/Close"));
    StepFrames(2);
    EXPECT_EQ(Screen(), Rules::ScreenType::None);
}

// The mystic raises the keep's rank for its price and lowers it again for nothing, pays the crypt's fee and fights
// there, and goes home to the camp, whose way out leads back to the map.
TEST_F(MapRoad, AMysticRaisesAndLowersTheKeepsRankFightsInTheCryptAndRestsInTheCamp) {
    EnterTheKeepAs("Preview3");
    FightInTheKeepAndFellItsGolem();
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();

    const auto keepRank = [] { return StateOf("sunken_keep").Rank; };
    const int gold = Owned("gold");
    OpenThePanelOf("sunken_keep");
    ASSERT_EQ(keepRank(), 0);
    Tap(InPanel("View/Panel/Description/Battle/RankUpgrade/Root/Upgrade"));
    StepFrames(2);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::LocationRankUpgrade);
    Testing::Picture::Take("road_mystic_rank_upgrade");
    Tap(In<Client::GlobalMap::GlobalMapLocationRankUpgradeRootUIComponent>(
        "UpgradeView/Panel/Footer/Buttons/RaiseRank"));
    StepFrames(2);
    EXPECT_EQ(ActiveNotification(), Rules::NotificationType::LocationRankChanged);
    EXPECT_EQ(keepRank(), 1);
    EXPECT_EQ(Owned("gold"), gold - 20) << "the step from rank 0 costs 20 gold";
    StepSeconds(1.5);
    Testing::Picture::Take("road_mystic_rank_changed");
    Tap(In<Client::GlobalMap::GlobalMapLocationRankUpgradeNotificationRootUIComponent>("View/Panel/Close"));
    StepFrames(2);
    EXPECT_EQ(ActiveNotification(), Rules::NotificationType::None);
    EXPECT_TRUE(ShownInPanel("View/Panel/Header/Stars")) << "the keep's panel shows no rank";

    Tap(InPanel("View/Panel/Description/Battle/RankUpgrade/Root/Upgrade"));
    StepFrames(2);
    Tap(In<Client::GlobalMap::GlobalMapLocationRankUpgradeRootUIComponent>(
        "UpgradeView/Panel/Footer/Buttons/LowerRank"));
    StepFrames(2);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::LocationRankDowngradeNotification);
    Tap(In<Client::GlobalMap::GlobalMapLocationRankDowngradeNotificationRootUIComponent>(
        "View/Panel/Buttons/ConfirmLower"));
    StepFrames(2);
    EXPECT_EQ(ActiveNotification(), Rules::NotificationType::None);
    EXPECT_EQ(keepRank(), 0);
    EXPECT_EQ(Owned("gold"), gold - 20) << "a step down is free";
    Tap(InPanel("View/Panel/Close"));
    StepFrames(2);

    OpenThePanelOf("hollow_crypt");
    EnterFromThePanel("hollow_crypt");
    EXPECT_EQ(Owned("gold"), gold - 50) << "the crypt's fee";
    EXPECT_TRUE(FellTheNearestEnemy()) << "no enemy of the crypt fell";
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();

    // Home: the camp's window of where to go opens at once on a tap of the minimap.
    OpenThePanelOf("lantern_camp");
    EnterFromThePanel("lantern_camp");
    EXPECT_EQ(Owned("gold"), gold - 50) << "the camp is free";
    ExpectOnlyWhatIsOffInSoloPlayWaits({
        "RoomHighlightController on Logic (lacks RoomHighlight)",
        "LocationExitZonesAuthoring on Location (lacks LocationExitZone)",
        "LocationPartDoorAuthoring on Location (lacks LocationPartDoorSpawnRequest)",
        "HubMineSpawnController on Location (lacks a group)",
        "InteractableObjectAuthoring on Interaction (lacks InteractableObjectSpawnRequest)",
        "SkillBlockedController on Skills (lacks SkillAimState)",
    });
    Testing::Picture::Take("road_mystic_camp");
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
}

// The same road for a player signed in to the backend, who first chooses the server and accepts the privacy terms.
// On the class level screen, one level of the first stat added and saved; the stat.
Core::StatId BuyALevelOfTheFirstStat() {
    const auto rows = Road::CurrentBattle()
                          ->Owner()
                          .GetComponentsInChildren<Client::ClassLevel::ClassStatUpgradeElementUIComponent>();
    if (rows.empty()) {
        ADD_FAILURE() << "the level screen lists no stats";
        return {};
    }
    Tap(*rows[0]->Owner().FindChild("Add"));
    Road::StepFrames(5);
    const Core::StatId stat = Road::Store()->Get<Model::ClassStatUpgradeState>()->StatToLevel.Keys().at(0);
    TapText("Save");
    Road::StepFrames(10);
    return stat;
}

// The whole seconds that the countdown popup reads, such as 4 for "4s."; -1 while none is shown.
int CountdownSeconds() {
    for (const Handle<Canvas::Text>& text : Testing::Player::VisibleTexts()) {
        const std::string& shown = text->GetText();
        if (shown.size() > 2 && shown.ends_with("s.") &&
            std::all_of(shown.begin(), shown.end() - 2, [](char c) { return c >= '0' && c <= '9'; })) {
            return std::stoi(shown);
        }
    }
    return -1;
}

// The map's camera brought over the node by a drag across the ground, when the node lies out of sight.
void BringIntoSight(std::string_view node) {
    const auto inSight = [](const Vector2& spot) {
        return spot.x > 100 && spot.x < static_cast<float>(Render::Screen::Width()) - 100 && spot.y > 150 &&
               spot.y < 1000;
    };
    if (!inSight(MapRoad::NodeOnScreen(node))) {
        const Vector2 from{960, 540};
        Testing::Player::Press(from);
        Testing::Player::Move(from + (from - MapRoad::NodeOnScreen(node)) * 0.6f, 8);
        Testing::Player::Release();
        Road::StepSeconds(2);
    }
    ASSERT_TRUE(inSight(MapRoad::NodeOnScreen(node))) << node << " is out of sight";
}

// What the map's camera sees of a node under a fog that has not lifted: the points of its shown pictures and words,
// the middle and near each corner, that neither a cloud nor the land stands in front of. A lock or a renown badge over
// the clouds tells of a place the player has not reached, and reads as a mark that lost its node.
std::vector<std::string> SeenThroughItsFog(std::string_view node) {
    const auto nodeId = Core::IdOf<Core::GlobalMapNodeId>(node);
    const auto fogs = Scenes::FindComponents(TypeId<Client::GlobalMap::FogController>());
    if (std::ranges::none_of(fogs, [&](const Handle<Component>& fog) {
            const auto nodes = fog.As<Client::GlobalMap::FogController>()->NodeIds();
            return std::ranges::find(nodes, nodeId) != nodes.end();
        })) {
        return {fmt::format("{} lies under no fog", node)};
    }
    // Everything drawn stops the look for this while, then the map is left as it was.
    std::vector<Handle<Render::MeshCollider>> added;
    for (const Handle<Component>& drawn : Scenes::FindComponents(TypeId<Render::MeshRenderer>())) {
        if (!drawn->Owner().GetComponent<Render::Collider>()) {
            added.push_back(drawn->Owner().AddComponent<Render::MeshCollider>());
        }
    }
    const auto blockers = Scenes::FindComponents(TypeId<Render::Collider>());
    const Vector3 eye = MapRoad::MapCamera()->Camera->GetTransform().Position();
    std::vector<std::string> seen;
    for (const Handle<Canvas::Graphic>& shown :
         MapRoad::Node(node)->Owner().GetComponentsInChildren<Canvas::Graphic>()) {
        if (shown->GetColor().a <= 0) {
            continue;
        }
        const auto text = shown.As<Canvas::Text>();
        if (text && text->GetText().empty()) {
            continue;
        }
        // The corners are taken a little inward, where a rounded or notched picture has no ink.
        const auto corners = shown->GetRect().WorldCorners();
        const Vector3 middle = (corners[0] + corners[2]) * 0.5f;
        std::vector<Vector3> points{middle};
        for (const Vector3& corner : corners) {
            points.push_back(middle + (corner - middle) * 0.85f);
        }
        for (const Vector3& point : points) {
            const Vector3 way = point - eye;
            const Render::Ray ray{eye, Normalize(way)};
            if (std::ranges::none_of(blockers, [&](const Handle<Component>& blocker) {
                    return blocker.As<Render::Collider>()->Intersect(ray, Length(way) - 0.05f).has_value();
                })) {
                const Vector2 spot = MapRoad::OnScreen(point);
                seen.push_back(fmt::format("{} at {:.0f},{:.0f}", shown->Owner().Name(), spot.x, spot.y));
            }
        }
    }
    for (const Handle<Render::MeshCollider>& collider : added) {
        collider->DestroyComponentNow();
    }
    return seen;
}

// The crypt's panel opened, which unlocks it and reveals the watchtower behind it, and closed again; the tower's fog
// lifted and the tower in sight.
void RevealTheWatchtowerByTheCrypt() {
    EXPECT_FALSE(MapRoad::StateOf("old_watchtower").IsEnabled)
        << "the tower is out before the crypt's road leads to it";
    MapRoad::OpenThePanelOf("hollow_crypt");
    EXPECT_TRUE(MapRoad::StateOf("old_watchtower").IsEnabled) << "the crypt's road does not reveal the tower";
    EXPECT_TRUE(MapRoad::StateOf("old_watchtower").IsLocked);
    Testing::Player::HitKey(Input::Key::Escape);
    Road::StepFrames(10);
    ASSERT_EQ(MapRoad::Screen(), Rules::ScreenType::None);
    Road::StepUntil([] { return MapRoad::StateOf("old_watchtower").IsFogDisabled; }, 900);
    Road::StepSeconds(1);
    BringIntoSight("old_watchtower");
}

// From the map home to the camp for the first time since the tutorial's end, where the favour that the watchtower asks
// is earned: the smith tells of the crafts that the tutorial opened, the day's reward is taken, and the wardens' first
// stage is played.
void EarnTheWardensFavourAtHome() {
    MapRoad::OpenThePanelOf("lantern_camp");
    MapRoad::EnterFromThePanel("lantern_camp");
    Road::StepUntil([] { return Road::Screen() == Rules::ScreenType::NpcDialogue; }, 600);
    CampTutorials::ReadTheDialogueToItsEnd();
    Road::CollectTheDailyReward();
    Road::StepUntil(NothingOpen, 600);
    PlayTheWardensFirstStageAtHome();
}

Handle<Client::Dialogs::YesNoNotificationRootUIComponent> ShownNotice() {
    const auto dialog = Scenes::FindComponent<Client::Dialogs::YesNoNotificationRootUIComponent>();
    return dialog && dialog->Owner().FindChild("View")->IsActiveInHierarchy() ? dialog : nullptr;
}

// The wardens' old watchtower asks their favour. A new warden comes home at the tutorial's end and goes out onto the
// map; the crypt's road reveals the tower, under its fog and locked, with the favour it asks marked as not met. A tap
// opens nothing: it tells whose renown is missing, and the notice's way leads to the wardens' diary. Home again, the
// first stage of that diary played brings the favour; back on the map the tower is ready to open, a tap unlocks it and
// opens its panel, and it is entered, fought in and left for the map.
TEST_F(MapRoad, TheWatchtowerWaitsForTheWardensFavourThatTheDiariesBring) {
    using Rules::NotificationType;
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    ComeHomeAtTheTutorialsEnd();
    ASSERT_EQ(WardensProgress()->ActiveStageIndex, 0);
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    // Before the crypt's road leads to it, the tower stands under the western fog, its lock and the renown it asks
    // with it, at both widths (the wider screen sees the land from further off); the map opens on the camp, and again
    // with the tower brought into sight.
    // The northern fog lifts from the crypt as the map opens; the tower's stays.
    StepUntil([] { return StateOf("hollow_crypt").IsFogDisabled; }, 900);
    StepSeconds(2);
    EXPECT_FALSE(StateOf("old_watchtower").IsFogDisabled);
    const auto expectTheTowerUnderItsFog = [](std::string_view where) {
        for (const int width : {2400, 1920}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            EXPECT_THAT(SeenThroughItsFog("old_watchtower"), testing::IsEmpty()) << where << " at " << width;
        }
    };
    expectTheTowerUnderItsFog("as the map opens");
    ASSERT_NO_FATAL_FAILURE(BringIntoSight("old_watchtower"));
    expectTheTowerUnderItsFog("with the tower in sight");
    ASSERT_NO_FATAL_FAILURE(RevealTheWatchtowerByTheCrypt());
    const auto mark = [](std::string_view path) {
        return Node("old_watchtower")->Owner().FindChild(path)->IsActiveInHierarchy();
    };
    EXPECT_TRUE(mark("View/Button/Icon/Marks/Reputation")) << "the tower does not show the favour it asks";
    EXPECT_FALSE(mark("View/Button/Icon/Marks/Ready")) << "the tower is ready to open without the favour";
    // The renown it asks stands clear of its name and its rank, which are drawn over it and would hide it.
    const SceneObject& view = *Node("old_watchtower")->Owner().FindChild("View");
    const Rect badge = Testing::Player::ScreenRectOf(*view.FindChild("Button/Icon/Marks/Reputation"));
    for (const char* over : {"Name", "Rank"}) {
        EXPECT_FALSE(badge.Overlaps(Testing::Player::ScreenRectOf(*view.FindChild(over))))
            << "the renown the tower asks lies under its " << over;
    }
    LookAtBothSizes("road_watchtower_locked");

    const auto notice = [] { return ShownNotice(); };
    Tap(NodeOnScreen("old_watchtower"));
    StepFrames(10);
    EXPECT_EQ(Store()->Get<Model::GlobalMapSelectionState>()->SelectedNodeId,
              Core::IdOf<Core::GlobalMapNodeId>("old_watchtower"));
    EXPECT_TRUE(StateOf("old_watchtower").IsLocked) << "a tap unlocked the tower without the wardens' favour";
    EXPECT_EQ(Screen(), Rules::ScreenType::None) << "the tower's panel opened while it is locked";
    ASSERT_TRUE(notice()) << "the tap does not tell what the tower asks";
    EXPECT_TRUE(Testing::Player::FindText("Not yet open"));
    const Handle<Canvas::Text> told =
        Testing::Player::FindText("Earn more renown with «Wardens of the Keep» to open this place.");
    ASSERT_TRUE(told) << "the notice does not name the wardens";
    EXPECT_NE(told->GetText().find("<#F0B84A>«Wardens of the Keep»</color>"), std::string::npos)
        << "the wardens' name is not in their colour: " << told->GetText();
    EXPECT_TRUE(Testing::Player::FindTextFaults(notice()->Owner()).empty());
    LookAtBothSizes("road_watchtower_notice");
    StepSeconds(1.6);
    EXPECT_EQ(Screen(), Rules::ScreenType::None) << "the locked tower's panel opened after a while";

    // The notice's way: to the diaries, on the wardens' diary, which is followed.
    Tap(*notice()->Owner().FindChild("View/Panel/Buttons/Apply"));
    StepFrames(10);
    EXPECT_FALSE(notice()) << "the notice stays";
    ASSERT_EQ(Screen(), Rules::ScreenType::Diary) << "the notice's way does not lead to the diaries";
    EXPECT_EQ(Store()->Get<Model::DiaryUIState>()->SelectedDiaryId, Core::IdOf<Core::DiaryId>("wardens_diary"));
    EXPECT_EQ(Store()->Get<State::DiariesTrackingState>()->DiaryId, Core::IdOf<Core::DiaryId>("wardens_diary"));
    StepSeconds(0.5);
    EXPECT_TRUE(Testing::Player::FindText("A welcome at the lanterns")) << "the diaries do not show the wardens' stage";
    LookAtBothSizes("road_watchtower_diaries");
    Tap(In<Client::Diary::DiaryRootUIComponent>("Screen/Close"));
    StepFrames(10);
    EXPECT_EQ(Screen(), Rules::ScreenType::None);
    EXPECT_EQ(Scenes::Active().Name(), "GlobalMap") << "closing the diaries left the map";

    EarnTheWardensFavourAtHome();
    ASSERT_EQ(WardensProgress()->ActiveStageIndex, 1);
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    EXPECT_TRUE(StateOf("old_watchtower").IsLocked);
    EXPECT_TRUE(mark("View/Button/Icon/Marks/Ready")) << "the favour earned, the tower is not ready to open";
    EXPECT_TRUE(mark("View/Button/Icon/Marks/Reputation"));
    BringIntoSight("old_watchtower");
    LookAtBothSizes("road_watchtower_ready");
    OpenThePanelOf("old_watchtower");
    EXPECT_FALSE(notice()) << "the notice came again with the favour earned";
    EXPECT_FALSE(mark("View/Button/Icon/Marks/Reputation")) << "the unlocked tower still shows the favour it asked";
    EXPECT_EQ(TextInPanel("View/Panel/Header/Title/Name"), "Old Watchtower");
    EXPECT_TRUE(ShownInPanel("View/Panel/Description/Battle/Rewards/Drops")) << "no drops of the rank";
    LookAtBothSizes("road_watchtower_panel");

    EnterFromThePanel("old_watchtower");
    ExpectOnlyWhatIsOffInSoloPlayWaits(OffInABattle({NoDoors, NoLockedRooms}));
    EXPECT_TRUE(FellTheNearestEnemy({"wolf"})) << "no wolf of the tower's yard fell";
    Testing::Picture::Take("road_watchtower_fight");
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    EXPECT_EQ(Scenes::Active().Name(), "GlobalMap");
    EXPECT_FALSE(StateOf("old_watchtower").IsLocked);
    EXPECT_EQ(Screen(), Rules::ScreenType::None);
    // With the north and the west revealed, the map opened over any of its places keeps every node clear of the hub.
    ExpectEveryNodeClearOfTheHubWhereverTheMapOpens();
}

// The watchtower's wolves brought down before the pass begins, on a visit after the first, and the tower left: they
// stay dead there. The pass, begun on the way home once the market has been reached, gives its week's errand of that
// pack, and the tower come back to meets it at once, for the pack that lies dead there is reported killed. Its reward
// is paid once: on the pass's Collect, and not again when the tower is come back to.
TEST_F(MapRoad, TheWatchtowersPackFelledBeforeThePassBeginsMeetsItsWeeklyQuestAsItBegins) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    ComeHomeAtTheTutorialsEnd();
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    StepUntil([] { return StateOf("hollow_crypt").IsFogDisabled; }, 900);
    StepSeconds(2);
    ASSERT_NO_FATAL_FAILURE(RevealTheWatchtowerByTheCrypt());
    EarnTheWardensFavourAtHome();
    const auto enterTheTower = [] {
        LeaveByTheMinimapFor("World map");
        WaitForTheMap();
        BringIntoSight("old_watchtower");
        OpenThePanelOf("old_watchtower");
        EnterFromThePanel("old_watchtower");
        StepSeconds(1);
    };
    // A place keeps its dead from the second visit on: the first makes its record.
    enterTheTower();
    EXPECT_TRUE(FellTheNearestEnemy({"wolf"})) << "no wolf of the tower's yard fell";
    enterTheTower();
    EXPECT_EQ(Standing({"wolf"}), Units("wolf").size()) << "a wolf felled on the first visit stays dead";

    const std::size_t pack = Units("wolf").size();
    ASSERT_GE(pack, 2u) << "the tower's yard has no pack of wolves";
    for (std::size_t fallen = 1; fallen <= pack; ++fallen) {
        ASSERT_TRUE(FellTheNearestEnemy({"wolf"})) << "wolf " << fallen << " of the tower's yard did not fall";
    }
    StepSeconds(0.5);
    EXPECT_FALSE(State::HasBattlePass(*Store()->Get<State::BattlePassState>())) << "the pass began before the market";
    EXPECT_FALSE(HasQuest("pass_weekly_pack"));

    // The market reached, the pass begins with the next arrival home, and its week's errands with it.
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    OpenThePanelOf("lantern_camp");
    EnterFromThePanel("lantern_camp");
    WaitForTheBackendsPass();
    ASSERT_TRUE(State::HasBattlePass(*Store()->Get<State::BattlePassState>())) << "the pass does not begin at home";
    EXPECT_EQ(QuestProgress("pass_weekly_pack"), 0) << "the pack's errand is met away from the tower";
    StepUntil(NothingOpen, 600);

    enterTheTower();
    EXPECT_EQ(Standing({"wolf"}), 0u) << "the wolves felled before stand again";
    EXPECT_EQ(QuestProgress("pass_weekly_pack"), 1) << "the pack that lies dead does not meet the pass's errand";
    const State::BattlePassState before = *Store()->Get<State::BattlePassState>();
    const int reward = Find<Rules::UnpackingBattlePassExperienceConfigRegistry>()
                           ->Get(Core::IdOf<Core::GoodsPackConfigId>("pass_big_experience"))
                           .Experience;
    const std::optional<Rules::BattlePassLevelDeltas> paid =
        Rules::BattlePassLevelOperations::TryGetLevelAndExperienceDeltas(before, reward,
                                                                         *Find<Rules::BattlePassLevelsRegistry>());
    ASSERT_TRUE(paid) << "the pass takes no more experience";
    CollectThePassQuest("pass_weekly_pack", "Weekly", "Bring down the wolf pack of the Old Watchtower's yard");
    const State::BattlePassState after = *Store()->Get<State::BattlePassState>();
    EXPECT_EQ(after.Level, before.Level + paid->LevelDelta);
    EXPECT_EQ(after.Experience, before.Experience + paid->ExperienceDelta) << "the errand is not paid once";

    enterTheTower();
    EXPECT_FALSE(HasQuest("pass_weekly_pack")) << "the errand collected is given again";
    EXPECT_EQ(Store()->Get<State::BattlePassState>()->Level, after.Level);
    EXPECT_EQ(Store()->Get<State::BattlePassState>()->Experience, after.Experience) << "the errand is paid again";
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
}

struct SignedInRoad : Road {
    SignedInRoad() { ServeTheClient(backend); }

    // Signs in and enters the keep's tutorial as the warden; gives the player's id on the backend.
    Core::UserId EnterTheKeepSignedIn() {
        StartSignedIn(backend);
        EnterTheTutorial("Preview1");
        StepSeconds(1);
        return Find<Model::IUserIdProvider>()->GetUserId();
    }

    // Holds that an event reached the backend as the table of stored events gives it: some event of that type id came
    // with these members, of these values.
    void ExpectStoredOnTheWire(std::string_view typeId, std::string_view members) {
        const JsonValue wanted = JsonValue::Parse(members);
        const auto sameValue = [](const JsonValue& sent, const JsonValue& value) {
            return sent.Kind() == value.Kind() &&
                   (value.Kind() == JsonKind::Number ? sent.NumberText() == value.NumberText()
                                                     : sent.AsString() == value.AsString());
        };
        const auto cameSo = [&](const Testing::BackendMetaStore::WireEvent& event) {
            if (event.Type != Guid::Parse(typeId)) {
                return false;
            }
            const JsonValue sent = JsonValue::Parse(event.Json);
            return std::ranges::all_of(wanted.Members(), [&](const JsonValue& member) {
                const JsonValue* value = sent.Find(member.Name());
                return value && sameValue(*value, member);
            });
        };
        EXPECT_TRUE(std::ranges::any_of(backend.Get<Testing::BackendMetaStore>().StoredOnTheWire, cameSo))
            << "no event " << typeId << " came with " << members;
    }

    Testing::TestBackend backend;
};

TEST_F(SignedInRoad, ANewPlayerSignedInToTheBackendPlaysTheTutorialToo) {
    StartSignedIn(backend);
    Play("Preview1");
}

// Signed in, a rank raised by tomes, stat levels bought and a rank raised by tomes used as a class token travel to the
// backend with the other stored events: its states come to hold the warden's rank 2 with what was left over it, the
// tome left and the levels saved, and then rank 3 with the token's rest.
TEST_F(SignedInRoad, RanksRaisedByTomesAndByATokenAndStatsBoughtSignedInReachTheBackend) {
    const Core::UserId user = EnterTheKeepSignedIn();
    const Ref<IStore> store = Store();
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    const Core::ClassId warden = store->Get<State::PlayerClassState>()->CurrentClassId;
    const Core::ItemId tome = Core::IdOf<Core::ItemId>("tome");
    Services::PlayerItems& items = *Find<Services::PlayerItems>();
    Rules::RouteToInventoryOrStorage(items, {State::Item{.Id = tome, .Count = 3}}, 0, "", "");
    StepFrames(2);

    const Handle<Client::ClassRank::ClassRankUpgradeRootUIComponent> screen = OpenTheRankTab();
    ASSERT_TRUE(screen);
    const Handle<Client::ItemLeveling::ItemTypedFuseSourceElementUIComponent> stack = Offered(*screen, tome);
    ASSERT_TRUE(stack) << "the tomes are not offered";
    Tap(stack->Owner());
    StepFrames(10);
    TapText("Give");
    StepFrames(10);
    Tap(*screen->Owner().FindChild("View/Details/Active/Upgrade"));
    StepSeconds(2);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(5);
    TapText("Level");
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassLevelUpgrade);
    const Core::StatId stat = BuyALevelOfTheFirstStat();
    const auto levelIn = [&](const State::PlayerClassStatsState& stats) {
        return stats.ClassToStats.GetOrDefault(warden).StatToLevel.GetOrDefault(stat);
    };
    const int level = levelIn(*store->Get<State::PlayerClassStatsState>());
    ASSERT_EQ(Rules::ClassUtils::GetClassRank(*store->Get<State::PlayerClassState>(), warden), 2);
    ASSERT_EQ(Rules::GetItemCount(items, tome), 1u);

    StepWithBackendUntil([&] { return levelIn(*meta.Get<State::PlayerClassStatsState>(user)) == level; });
    EXPECT_EQ(Rules::ClassUtils::GetClassRank(*meta.Get<State::PlayerClassState>(user), warden), 2)
        << "the rank did not reach the backend";
    EXPECT_EQ(meta.Get<State::PlayerClassProgressState>(user)->ClassRankExperiences.GetOrDefault(warden), 20);
    EXPECT_EQ(Rules::ClassUtils::GetSelectedSkills(*meta.Get<State::PlayerClassState>(user), warden),
              Rules::ClassUtils::GetSelectedSkills(*store->Get<State::PlayerClassState>(), warden));
    const auto tomesHeld = [&] {
        std::uint32_t held = 0;
        for (const State::Slot& slot : meta.Get<State::PlayerInventoryState>(user)->Pockets.Items) {
            held += slot && slot->Id == tome ? slot->Count : 0;
        }
        return held;
    };
    EXPECT_EQ(tomesHeld(), 1u) << "the backend holds other tomes than the client";
    // The events as the table of stored events gives their type ids and members: 120 given, 100 of it turned into
    // rank 2, whose bulwark joins the warden's two start skills.
    ExpectStoredOnTheWire("C5FB4E07-F661-4ABE-984A-EA577F15C7DC", R"({"ClassId": 226754721, "ExperienceDelta": 120})");
    ExpectStoredOnTheWire("C5FB4E07-F661-4ABE-984A-EA577F15C7DC", R"({"ClassId": 226754721, "ExperienceDelta": -100})");
    ExpectStoredOnTheWire("7C770414-E8AB-4F5B-893A-87F2B52EF2B1", R"({"ClassId": 226754721, "LevelDelta": 1})");
    ExpectStoredOnTheWire("97A52E3C-AE1C-49F4-B838-C3B46CB8B119",
                          fmt::format(R"({{"ClassId": 226754721, "Index": 2, "SkillId": {0}}})",
                                      Core::IdOf<Core::SkillId>("bulwark").Value));
    ExpectStoredOnTheWire("7690D019-6D5E-4003-9B9B-D2EF2403CA19",
                          fmt::format(R"({{"ClassId": 226754721, "StatId": {0}, "Delta": 1}})", stat.Value));

    // Five tomes more, used as a class token from the pockets: the five of the six that rank 3 asks for are taken, and
    // the rank that they give reaches the backend too.
    for (int press = 0; press < 3 && ActiveScreen() != Rules::ScreenType::None; ++press) {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(10);
    }
    Rules::RouteToInventoryOrStorage(items, {State::Item{.Id = tome, .Count = 5}}, 0, "", "");
    StepFrames(2);
    ASSERT_TRUE(OpenTheTomesInThePockets(6));
    TapText("Use");
    StepFrames(10);
    ASSERT_EQ(Rules::ClassUtils::GetClassRank(*store->Get<State::PlayerClassState>(), warden), 3);
    StepSeconds(2);
    for (int press = 0; press < 3 && (ActiveNotification() != Rules::NotificationType::None ||
                                      ActiveScreen() != Rules::ScreenType::None);
         ++press) {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(10);
    }
    StepWithBackendUntil(
        [&] { return Rules::ClassUtils::GetClassRank(*meta.Get<State::PlayerClassState>(user), warden) == 3; });
    EXPECT_EQ(meta.Get<State::PlayerClassProgressState>(user)->ClassRankExperiences.GetOrDefault(warden), 20);
    StepWithBackendUntil([&] { return tomesHeld() == 1u; });
    EXPECT_EQ(tomesHeld(), 1u) << "the backend holds other tomes than the client";
    ExpectStoredOnTheWire("C5FB4E07-F661-4ABE-984A-EA577F15C7DC", R"({"ClassId": 226754721, "ExperienceDelta": 300})");
    ExpectStoredOnTheWire("C5FB4E07-F661-4ABE-984A-EA577F15C7DC", R"({"ClassId": 226754721, "ExperienceDelta": -300})");
    ExpectStoredOnTheWire("7C770414-E8AB-4F5B-893A-87F2B52EF2B1", R"({"ClassId": 226754721, "LevelDelta": 1})");

    // Started again in the keep, the player is put back at the start of the tutorial: the pockets hold the class's
    // start kit again, on the client and on the backend alike, so the tome left is gone from both; the rank stays.
    TutorialClient::StartAgain(OnlineSettings(backend));
    Testing::RoadRecord::Continue();
    StepUntilFirstScene();
    WaitForTheLocation();
    StepWithBackendUntil([&] {
        return meta.Get<State::PlayerInventoryState>(user)->Pockets.Items ==
               Store()->Get<State::PlayerInventoryState>()->Pockets.Items;
    });
    EXPECT_EQ(Rules::GetItemCount(*Find<Services::PlayerItems>(), tome), 0u);
    EXPECT_EQ(Rules::ClassUtils::GetClassRank(*Store()->Get<State::PlayerClassState>(), warden), 3);
}

// Signed in, a class opened by its trial and then played travels to the backend with the other stored events: the
// backend's class state comes to hold the ranger opened, with the skills it starts with in their places, and played.
TEST_F(SignedInRoad, AClassOpenedByItsTrialAndPlayedSignedInReachesTheBackend) {
    const Core::UserId user = EnterTheKeepSignedIn();
    const Ref<IStore> store = Store();
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    const Core::ClassId ranger(2080527170); // the id that the content fixes
    for (const Ecs::Entity wolf : Units("wolf")) {
        World().Write<Battle::HealthChangeRequestElement>(wolf).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        StepSeconds(0.3);
    }
    StepSeconds(0.5);
    ASSERT_TRUE(store->Get<Model::ClassUpgradesState>()->ReadyToUnlockClasses.Contains(ranger));

    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
    StepFrames(10);
    TapText("Classes");
    StepFrames(20);
    TapAwayTheTutorialStep("classes_cards");
    for (const Handle<Client::ClassChange::ClassSelectionPreviewUIComponent>& card :
         CurrentBattle()->Owner().GetComponentsInChildren<Client::ClassChange::ClassSelectionPreviewUIComponent>()) {
        if (card->ShownClassId() == ranger) {
            Tap(*card->Owner().FindChild("Content/Portrait"));
        }
    }
    StepFrames(20);
    TapText("Open class");
    StepSeconds(3);
    Tap(*CurrentBattle()->Owner().FindChild("BattleScreens/ClassUnlock/View/Close"));
    StepFrames(10);
    TapText("Play this class");
    // The countdown reads each of the change's four seconds in turn, and never less than one before it is over; also
    // past a frame that took seconds, such as one that loads a new look, while the change counts only a part of it.
    std::vector<int> read;
    for (int step = 0; step < 12 && store->Get<State::PlayerClassState>()->CurrentClassId != ranger; ++step) {
        const int seconds = CountdownSeconds();
        if (seconds >= 0 && (read.empty() || read.back() != seconds)) {
            read.push_back(seconds);
        }
        if (step == 2) {
            Testing::SceneTest::StepFrame(3);
        }
        StepSeconds(0.5);
    }
    EXPECT_EQ(read, (std::vector<int>{4, 3, 2, 1})) << "the change's countdown read otherwise";
    StepSeconds(1);
    ASSERT_EQ(store->Get<State::PlayerClassState>()->CurrentClassId, ranger);

    StepWithBackendUntil([&] { return meta.Get<State::PlayerClassState>(user)->CurrentClassId == ranger; });
    const State::PlayerClassState& stored = *meta.Get<State::PlayerClassState>(user);
    EXPECT_TRUE(Rules::ClassUtils::IsClassOpened(stored, ranger)) << "the opening did not reach the backend";
    EXPECT_EQ(Rules::ClassUtils::GetSelectedSkills(stored, ranger),
              Rules::ClassUtils::GetSelectedSkills(*store->Get<State::PlayerClassState>(), ranger));
}

// Signed in, the spellblade is made by the backend: the multiclass's trial is skipped and the two classes combined by
// its player service, for the same gems as in local play; its loadout, set on its skills tab, travels as stored
// events; and a stat reset of the warden is paid to the backend in gold. Its states and the client's come to agree on
// the classes, the loadout, the stats, the quests and the purse.
TEST_F(SignedInRoad, ASpellbladeMadeItsLoadoutSetAndStatsResetSignedInAreTheBackendsWork) {
    const Testing::BackendClasses& served = backend.Get<Testing::BackendClasses>();
    const Core::UserId user = EnterTheKeepSignedIn();
    const Ref<IStore> store = Store();
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    const Core::ClassId warden(226754721); // the id that the content fixes
    const Core::ClassId spellblade = Core::IdOf<Core::ClassId>("spellblade");
    const Core::ItemId gems = Core::IdOf<Core::ItemId>("gems");
    const Core::ItemId gold = Core::IdOf<Core::ItemId>("gold");
    store->Dispatch(State::PlayerCurrencyChangedEvent{.Id = gold, .Delta = 200});
    const auto held = [&](Core::ItemId currency) {
        return store->Get<State::CurrencyState>()->Currency.GetOrDefault(currency);
    };
    const std::uint32_t gemsBefore = held(gems);
    MakeTheSpellblade([&](std::string_view step) {
        if (step == "change") {
            StepWithBackendUntil(
                [&] { return meta.Get<State::CurrencyState>(user)->Currency.GetOrDefault(gems) == gemsBefore + 70; });
        } else if (step == "skipped") {
            EXPECT_EQ(served.Skips, 1) << "the trial was not skipped by the backend";
            EXPECT_EQ(held(gems), gemsBefore + 50);
        }
    });
    EXPECT_EQ(served.Multiclasses, 1) << "the backend made no multiclass";
    ASSERT_TRUE(Rules::ClassUtils::IsClassOpened(*store->Get<State::PlayerClassState>(), spellblade));
    EXPECT_EQ(held(gems), gemsBefore);
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassUnlock);
    StepSeconds(3);
    Tap(*CurrentBattle()->Owner().FindChild("BattleScreens/ClassUnlock/View/Close"));
    StepFrames(10);

    // The new class's details lead to its class screens, whose skills tab opens its loadout: the loadout put there is
    // the backend's too, each place changed a stored event as the table of stored events gives it.
    ASSERT_EQ(ActiveNotification(), Rules::NotificationType::ClassChangeDetails);
    Tap(In<Client::ClassChange::ClassChangeDetailsNotificationRootUIComponent>("View/Panel/Buttons/Upgrade"));
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassLevelUpgrade);
    TapText("Skills");
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassSkillChange) << "the skills tab opens no loadout";
    TapAwayTheTutorialStep("skills_list");
    TapAwayTheTutorialStep("skills_slots");
    PutTheFireballFirstAndTheBulwarkThird();
    const auto loadout = [&](const State::PlayerClassState& classes) {
        return Rules::ClassUtils::GetSelectedSkills(classes, spellblade);
    };
    StepWithBackendUntil([&] { return loadout(*meta.Get<State::PlayerClassState>(user)).size() == 3; });
    EXPECT_EQ(loadout(*meta.Get<State::PlayerClassState>(user)), loadout(*store->Get<State::PlayerClassState>()));
    const int spellbladeId = spellblade.Value;
    for (const auto& [index, skill] : {std::pair{0, "fireball"}, std::pair{1, "whirlwind"}, std::pair{2, "bulwark"}}) {
        ExpectStoredOnTheWire("97A52E3C-AE1C-49F4-B838-C3B46CB8B119",
                              fmt::format(R"({{"ClassId": {0}, "Index": {1}, "SkillId": {2}}})", spellbladeId, index,
                                          Core::IdOf<Core::SkillId>(skill).Value));
    }
    for (int press = 0; press < 3 && ActiveScreen() != Rules::ScreenType::None; ++press) {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(10);
    }
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);

    // The warden's stats, bought and then reset for gold.
    Tap(*CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
        "Root/ClassButton"));
    StepFrames(20);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::ClassLevelUpgrade);
    BuyALevelOfTheFirstStat();
    const std::uint32_t goldBefore = held(gold);
    const Handle<Client::ClassLevel::ClassLevelUpgradeRootUIComponent> screen =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ClassLevel::ClassLevelUpgradeRootUIComponent>();
    Tap(*screen->Owner().FindChild("View/Details/Buttons/Reset/Button"));
    StepFrames(10);
    Tap(*Scenes::FindComponent<Client::Dialogs::YesNoNotificationRootUIComponent>()->Owner().FindChild(
        "View/Panel/Buttons/PricedApply"));
    StepSeconds(2);
    EXPECT_EQ(served.Resets, 1) << "the backend reset nothing";
    const auto noLevels = [&](const State::PlayerClassStatsState& stats) {
        const State::ClassStatsState* levels = stats.ClassToStats.Find(warden);
        return levels && levels->StatToLevel.Count() == 0;
    };
    EXPECT_TRUE(noLevels(*store->Get<State::PlayerClassStatsState>())) << "the reset kept the levels";
    EXPECT_LT(held(gold), goldBefore) << "the reset cost nothing";
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);

    StepWithBackendUntil([&] { return noLevels(*meta.Get<State::PlayerClassStatsState>(user)); });
    const State::PlayerClassState& classes = *meta.Get<State::PlayerClassState>(user);
    EXPECT_TRUE(Rules::ClassUtils::IsClassOpened(classes, spellblade)) << "the backend holds no spellblade";
    EXPECT_EQ(classes.ClassLevels, store->Get<State::PlayerClassState>()->ClassLevels);
    EXPECT_EQ(meta.Get<State::CurrencyState>(user)->Currency, store->Get<State::CurrencyState>()->Currency);
    EXPECT_EQ(meta.Get<State::PlayerClassStatsState>(user)->ClassesWithResetStats,
              store->Get<State::PlayerClassStatsState>()->ClassesWithResetStats);
    EXPECT_EQ(meta.Get<State::QuestsState>(user)->Quests.Keys(), store->Get<State::QuestsState>()->Quests.Keys());
}

// Signed in, so that the backend keeps the stored state across a restart of the client.
struct SignedInMapRoad : MapRoad {
    SignedInMapRoad() { ServeTheClient(backend); }

    static const State::LocationState* CryptRecord() {
        return Store()->Get<State::LocationsState>()->Locations.Find(Core::IdOf<Core::LocationId>("hollow_crypt"));
    }

    static std::size_t CryptFoes() { return Standing({"skeleton", "cultist", "golem"}); }

    Testing::TestBackend backend;
};

// One whose client closed while it lay dead in the camp starts there again dead, with the death screen, and its rise
// on the spot raises it for the token that it costs.
TEST_F(SignedInMapRoad, OneWhoLeftDeadRisesAtHomeForItsToken) {
    backend.Get<Testing::BackendShop>();
    backend.Get<Testing::BackendBattlePass>();
    backend.Get<Testing::BackendDiaries>();
    ComeHomeSignedIn(backend);
    CloseWhatTheArrivalOpens();
    World()
        .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
        .Add({.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage});
    StepUntil(IsPlayerDead, 120);
    ASSERT_TRUE(IsPlayerDead());
    StepUntil([] { return Store()->Get<State::PlayerState>()->LifeStatus == State::LifeStatus::Knockdown; }, 60);
    ASSERT_EQ(Store()->Get<State::PlayerState>()->LifeStatus, State::LifeStatus::Knockdown);
    const int tokens = Store()->Get<State::PlayerResurrectionState>()->Tokens;
    ASSERT_GT(tokens, 0);
    // The window is closed while the player lies there, once the fall has reached the backend, and the seat in the
    // room is not kept.
    Find<Model::IReconnectService>()->ClearConnections();
    StepSeconds(5);

    ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
    ASSERT_TRUE(IsPlayerDead()) << "one who left dead came back standing";
    const Handle<Battle::BattleGroup> camp = CurrentBattle();
    StepSeconds(3);
    const Handle<SceneObject> notice = DeathNoticeIn<Client::LifeCycle::DeadNotificationDefaultRootUIComponent>(camp);
    ASSERT_TRUE(notice && notice->IsActiveInHierarchy()) << "no death screen for one who came back dead";
    Testing::Picture::Take("road_death_at_home");
    TapText("Rise for free");
    StepUntil([] { return !IsPlayerDead(); }, 300);
    EXPECT_FALSE(IsPlayerDead()) << "the rise did not raise the player";
    EXPECT_TRUE(camp) << "the rise on the spot left the camp";
    EXPECT_EQ(Store()->Get<State::PlayerState>()->LifeStatus, State::LifeStatus::Alive);
    EXPECT_EQ(Store()->Get<State::PlayerResurrectionState>()->Tokens, tokens - 1);
    StepSeconds(1);
    EXPECT_FALSE(notice->IsActiveInHierarchy());
    EXPECT_GT(World().Get<Battle::HealthParameter>(PlayerUnit()).Value, 0);
}

// Signed in, the watchtower's lock and its unlock are the backend's too. The tap that tells of the missing favour
// stores nothing; the favour is earned through the backend's diaries; the tap that unlocks the tower is stored, held to
// the favour as the backend has it, and nothing is refused. The tower is entered, its yard's wolf pack brought down
// for the pass, and left.
TEST_F(SignedInMapRoad, TheWatchtowerIsUnlockedOnTheBackendOnceItHoldsTheWardensFavour) {
    using Rules::NotificationType;
    // The pass begins on the way home, the day's reward is the shop's, and the diaries' rewards are collected through
    // the backend.
    backend.Get<Testing::BackendShop>();
    backend.Get<Testing::BackendBattlePass>();
    backend.Get<Testing::BackendDiaries>();
    const Core::UserId user = ComeHomeSignedIn(backend);
    CloseWhatTheArrivalOpens();
    Testing::BackendMetaStore& meta = backend.Get<Testing::BackendMetaStore>();
    const auto held = [&] {
        return meta.Get<State::GlobalMapState>(user)->NodeStates.GetOrDefault(
            Core::IdOf<Core::GlobalMapNodeId>("old_watchtower"));
    };
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    ASSERT_NO_FATAL_FAILURE(RevealTheWatchtowerByTheCrypt());
    StepWithBackendUntil([&] { return held().IsEnabled; });
    EXPECT_TRUE(held().IsLocked);

    Tap(NodeOnScreen("old_watchtower"));
    StepFrames(10);
    ASSERT_TRUE(ShownNotice()) << "the tap does not tell what the tower asks";
    StepSeconds(1.6);
    EXPECT_TRUE(StateOf("old_watchtower").IsLocked);
    EXPECT_TRUE(held().IsLocked) << "the backend holds the tower unlocked without the wardens' favour";
    Tap(*ShownNotice()->Owner().FindChild("View/Panel/Buttons/Apply"));
    StepFrames(10);
    ASSERT_EQ(Screen(), Rules::ScreenType::Diary) << "the notice's way does not lead to the diaries";
    Tap(In<Client::Diary::DiaryRootUIComponent>("Screen/Close"));
    StepFrames(10);

    OpenThePanelOf("lantern_camp");
    EnterFromThePanel("lantern_camp");
    CloseWhatTheArrivalOpens();
    EXPECT_EQ(QuestProgress("pass_weekly_stores"), 0) << "the watch's stores are open before the wardens' favour";
    PlayTheWardensFirstStageAtHome();
    StepWithBackendUntil([&] {
        const State::DiaryProgress* wardens =
            meta.Get<State::DiariesState>(user)->DiaryProgressStates.Find(Core::IdOf<Core::DiaryId>("wardens_diary"));
        return wardens && wardens->ActiveStageIndex == 1;
    });
    // The favour won is the pass's errand of the week, which the backend pays, and so are the watch's stores that the
    // stage opens.
    CollectThePassQuest("pass_weekly_favour", "Weekly", "Reach level 1 of the wardens' favour");
    CollectThePassQuest("pass_weekly_stores", "Weekly", "Open the watch's stores to tier 1");
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    BringIntoSight("old_watchtower");
    OpenThePanelOf("old_watchtower");
    StepWithBackendUntil([&] { return !held().IsLocked; });
    EXPECT_EQ(meta.Refused, 0);
    EnterFromThePanel("old_watchtower");
    // The yard's wolves are one pack: it is brought down, for the pass's errand, with the last of them.
    const std::size_t pack = Units("wolf").size();
    ASSERT_GE(pack, 2u) << "the tower's yard has no pack of wolves";
    for (std::size_t fallen = 1; fallen <= pack; ++fallen) {
        ASSERT_TRUE(FellTheNearestEnemy({"wolf"})) << "wolf " << fallen << " of the tower's yard did not fall";
        StepSeconds(0.5);
        EXPECT_EQ(QuestProgress("pass_weekly_pack"), fallen == pack ? 1 : 0) << fallen << " of " << pack << " fell";
    }
    CollectThePassQuest("pass_weekly_pack", "Weekly", "Bring down the wolf pack of the Old Watchtower's yard");
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    EXPECT_FALSE(held().IsLocked);
    EXPECT_EQ(meta.Refused, 0);
}

// Signed in, the pass's heal errand is the backend's: the lamplighter opened and played reaches it, the warmth's
// ticks count the errand up in the client, and its Collect is paid by the backend's pass, which refuses nothing.
TEST_F(SignedInMapRoad, ALamplightersKindleHealsForThePasssWeekOnTheBackend) {
    backend.Get<Testing::BackendShop>();
    backend.Get<Testing::BackendBattlePass>();
    backend.Get<Testing::BackendDiaries>();
    backend.Get<Testing::BackendClasses>();
    StartSignedIn(backend);
    EnterTheTutorial();
    StepSeconds(1);
    const Core::UserId user = Find<Model::UserStorage>()->CurrentUserAuthResult.UserId;
    BecomeALamplighterWhoHasSeenTheMarket();
    Store()->Dispatch(State::TutorialCompletedEvent{});
    Store()->Dispatch(Testing::TheNewCraftsToldOf());
    GoFromTheKeepToTheCamp();
    StepSeconds(1);
    WaitForTheBackendsPass();
    CloseWhatTheArrivalOpens();
    Testing::BackendMetaStore& meta = backend.Get<Testing::BackendMetaStore>();
    const Core::ClassId lamplighter = Core::IdOf<Core::ClassId>("lamplighter");
    StepWithBackendUntil([&] { return meta.Get<State::PlayerClassState>(user)->CurrentClassId == lamplighter; });
    EXPECT_TRUE(Rules::ClassUtils::IsClassOpened(*meta.Get<State::PlayerClassState>(user), lamplighter))
        << "the opened lamplighter did not reach the backend";
    const auto earned = [&] {
        const State::BattlePassState& pass = *meta.Get<State::BattlePassState>(user);
        return std::pair(pass.Level, pass.Experience);
    };
    const Core::QuestId heal = Core::IdOf<Core::QuestId>("pass_weekly_heal");
    ASSERT_TRUE(meta.Get<State::QuestsState>(user)->Quests.Contains(heal)) << "the backend gives no heal errand";
    const std::pair before = earned();
    ASSERT_NO_FATAL_FAILURE(KindleHealsForThePass());
    StepWithBackendUntil([&] { return earned() > before; });
    EXPECT_GT(earned(), before) << "the backend's pass paid nothing for the heal errand";
    EXPECT_FALSE(meta.Get<State::QuestsState>(user)->Quests.Contains(heal)) << "the backend keeps the collected errand";
    EXPECT_EQ(meta.Refused, 0);
}

// Signed in, the pines are a room that the backend's member computes: it fills the farm's rooms once the player comes,
// and its crystal veins reach the client. The player comes in from the map's panel and walks to a vein by the stick;
// one gathered goes spent, its legendary gathering is sent to the room on the player, with the vein's id, where every
// member hears it, and the crystals it gave are the backend's too.
TEST_F(SignedInMapRoad, ACrystalVeinWalkedToInTheComputedPinesIsGatheredForTheRoomAndTheBackend) {
    ASSERT_NO_FATAL_FAILURE(ComeOutOfTheKeepOntoTheMapSignedIn(backend));
    Testing::BackendFarmRooms& farms = backend.Get<Testing::BackendFarmRooms>();
    farms.ComputesTheRooms = true;
    const Core::UserId user = backend.Get<Testing::BackendUsers>().Registered.front();
    auto& meta = backend.Get<Testing::BackendMetaStore>();
    const Core::ItemId crystal = Core::IdOf<Core::ItemId>("crystal");
    const auto crystals = [&](const State::PlayerInventoryState& inventory) {
        int count = 0;
        for (const State::Slot& slot : inventory.Pockets.Items) {
            count += slot && slot->Id == crystal ? static_cast<int>(slot->Count) : 0;
        }
        return count;
    };
    const int storedBefore = crystals(*meta.Get<State::PlayerInventoryState>(user));

    // The crypt's panel reveals the pines behind it; the pines' panel lets the player in.
    OpenThePanelOf("hollow_crypt");
    Tap(InPanel("View/Panel/Close"));
    StepSeconds(0.5);
    ASSERT_TRUE(StateOf("whispering_pines").IsEnabled) << "the crypt's road does not reveal the pines";
    OpenThePanelOf("whispering_pines");
    ASSERT_NO_FATAL_FAILURE(EnterFromThePanel("whispering_pines"));
    const Core::LocationId pines = Core::IdOf<Core::LocationId>("whispering_pines");
    ASSERT_EQ(farms.Entries.size(), 1u) << "the pines were not entered through the farm rooms";
    Testing::FarmRoomMember* const member = farms.MemberOf(pines.Value);
    ASSERT_TRUE(member) << "the pines' room has no member that computes it";
    StepUntil([&] { return member->IsFilled(); }, 600);
    ASSERT_TRUE(member->IsFilled()) << "the member never saw the player come";
    // The first visit tells of the pines' task over the HUD.
    StepUntil([] { return CampTutorials::IsActive("pines_goal"); }, 300);
    TapAwayTheTutorialStep("pines_goal");
    // The player alone in the room is counted by the minimap.
    StepSeconds(1);
    EXPECT_EQ(PlayersCounted(), "1") << "the count under the map is not the one player of the computed farm";

    using Client::LootEffects::LegendaryMineVisualController;
    StepUntil([] { return static_cast<bool>(Scenes::FindComponent<LegendaryMineVisualController>()); }, 900);
    const Handle<LegendaryMineVisualController> vein = Scenes::FindComponent<LegendaryMineVisualController>();
    ASSERT_TRUE(vein) << "no crystal vein of the member reached the client";
    EXPECT_FALSE(Contains(Testing::WaitingComponents(),
                          std::string("LegendaryMineVisualController on CrystalVein (lacks NetworkClient)")))
        << "the vein waits for the room in a network battle";
    const auto group = vein->Owner().GetComponentInParents<Client::LocationState::LocationContainerGroup>(true);
    ASSERT_TRUE(group);
    const auto stage = vein->Owner().GetComponentInParents<Battle::IInteractionStageProvider>(true);
    ASSERT_TRUE(stage);

    // Walked up to by the stick, and gathered by the interact button.
    const Vector3 at = vein->Owner().GetTransform().Position();
    ASSERT_TRUE(WalkTo(at - Vector3(0, 0, 1.2f), 20)) << "the stick did not bring the player to the vein";
    const auto target = [] { return Store()->Get<Battle::InteractionTargetState>(); };
    StepUntil([&] { return target() && target()->HasTarget; }, 300);
    ASSERT_TRUE(target() && target()->HasTarget) << "the vein is not offered";
    const auto interact = Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>();
    ASSERT_TRUE(interact);
    const Handle<SceneObject> press = interact->Owner().FindChild("View/Press");
    StepUntil([&] { return press->IsActiveInHierarchy(); }, 120);
    ASSERT_TRUE(press->IsActiveInHierarchy()) << "the vein is offered, but no button for it is shown";
    Testing::Picture::Take("road_pines_vein_offered");
    const int heldBefore = crystals(*Store()->Get<State::PlayerInventoryState>());
    Tap(*press);

    bool heard = false;
    StepUntil(
        [&] {
            for (const auto& event :
                 member->Client().Reader.GetEvents<Client::LootEffects::LegendaryMineOpenedNetworkEvent>(
                     Client::LootEffects::LegendaryMineOpenedNetworkEvent::EventId)) {
                heard = heard || event.Data.InstanceId == group->GetId();
            }
            return heard;
        },
        900);
    EXPECT_TRUE(heard) << "the room never heard of the vein's gathering";
    EXPECT_EQ(stage->Value(), Model::InteractionStage::Disabled) << "the gathered vein is not spent";
    // Its crystals sink away.
    const Handle<SceneObject> model = vein->Owner().FindChild("Model");
    ASSERT_TRUE(model);
    const Handle<Animation::Animator> animator = model->GetComponent<Animation::Animator>();
    ASSERT_TRUE(animator);
    const auto sunk = [&] {
        const Animation::NameId state = animator->CurrentState().Name;
        return state == Animation::NameId("Sink") || state == Animation::NameId("Gone");
    };
    StepUntil(sunk, 120);
    EXPECT_TRUE(sunk()) << "the gathered vein does not sink";
    StepSeconds(1);
    Testing::Picture::Take("road_pines_vein_gathered");

    // The vein's generator gives two or three crystals; the backend keeps what the pockets got.
    const int gathered = crystals(*Store()->Get<State::PlayerInventoryState>()) - heldBefore;
    EXPECT_GE(gathered, 2) << "the vein gave no crystals";
    EXPECT_LE(gathered, 3) << "the vein gave more crystals than its generator holds";
    StepWithBackendUntil(
        [&] { return crystals(*meta.Get<State::PlayerInventoryState>(user)) >= storedBefore + gathered; });
    EXPECT_EQ(crystals(*meta.Get<State::PlayerInventoryState>(user)), storedBefore + gathered)
        << "the backend does not hold the vein's crystals";
}

// Signed in, the pines are a room whose world another member computes, and their task is known only from that member's
// first news: on a backend whose room nobody computes, that news never comes. The pines' tip, which points at the
// task's bar, is not told while there is no bar: no error, nothing stored as seen. When the news comes late, as a busy
// member's does, the tip follows a second after the bar shows, over the bar.
TEST_F(SignedInMapRoad, ThePinesTellOfTheirTaskOnlyOnceItsBarShows) {
    ASSERT_NO_FATAL_FAILURE(ComeOutOfTheKeepOntoTheMapSignedIn(backend));
    OpenThePanelOf("hollow_crypt");
    Tap(InPanel("View/Panel/Close"));
    StepSeconds(0.5);
    OpenThePanelOf("whispering_pines");
    ASSERT_NO_FATAL_FAILURE(EnterFromThePanel("whispering_pines"));
    ASSERT_EQ(backend.Get<Testing::BackendFarmRooms>().Entries.size(), 1u) << "the pines are not a room of the backend";
    const auto bar = [] {
        const auto hud = CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
        const auto progress = hud->Owner().GetComponentInChildren<Client::LocationState::LocationProgressUIComponent>();
        return progress->Owner().FindChild("View");
    };
    StepSeconds(5);
    EXPECT_FALSE(bar()->IsActiveInHierarchy()) << "a bar shows with no news of the task";
    EXPECT_FALSE(CampTutorials::IsActive("pines_goal")) << "the task is told with no bar to point at";
    EXPECT_FALSE(CampTutorials::Viewed("location_goal_tutorial"));

    // The member's first news, as its world sends it.
    Store()->Dispatch(Model::LocationProgressChangedEvent{.Value = {.OpponentsTotal = 6}});
    StepFrames(2);
    ASSERT_TRUE(bar()->IsActiveInHierarchy()) << "the task's bar does not show";
    StepSeconds(0.8);
    EXPECT_FALSE(CampTutorials::IsActive("pines_goal")) << "told before the bar had been seen for a second";
    StepUntil([] { return CampTutorials::IsActive("pines_goal"); }, 120);
    ASSERT_TRUE(CampTutorials::IsActive("pines_goal")) << "the pines do not tell of their task";
    const Handle<Component>* bound = Store()->Get<Model::ActiveTutorialInteractionAreasState>()->ActiveProviders.Find(
        Core::IdOf<Core::TutorialStepId>("pines_goal"));
    ASSERT_TRUE(bound && *bound) << "the tip has no target";
    EXPECT_EQ(&(*bound)->Owner(), &*bar()) << "the tip does not point at the task's bar";
    StepSeconds(1);
    EXPECT_TRUE(Testing::Player::FindTextBeginning("Your task in the Whispering Pines")) << "the tip does not show";
    LookAtBothSizes("road_pines_goal_signed_in");
    TapAwayTheTutorialStep("pines_goal");
    EXPECT_TRUE(CampTutorials::Viewed("location_goal_tutorial"));
}

// Signed in, the market is a room of the backend's hub rooms: the warden walks into it from the map on the seat that
// the backend gave, and home again through the map.
TEST_F(SignedInMapRoad, TheMarketIsARoomOfTheBackendAndTheWayHomeLeadsOutOfIt) {
    // Entering the market ends the tutorial, which begins the pass and the wardens' diary.
    backend.Get<Testing::BackendBattlePass>();
    backend.Get<Testing::BackendDiaries>();
    ASSERT_NO_FATAL_FAILURE(ComeOutOfTheKeepOntoTheMapSignedIn(backend));
    OpenThePanelOf("greywatch_market");
    ASSERT_NO_FATAL_FAILURE(EnterFromThePanel("greywatch_market"));
    const auto& hub = backend.Get<Testing::BackendHubRooms>();
    ASSERT_EQ(hub.Entries.size(), 1u) << "the market was not entered through the hub rooms";
    EXPECT_EQ(hub.Entries[0].Location,
              static_cast<std::int32_t>(Core::IdOf<Core::LocationId>("greywatch_market").Value));
    const auto ticket = Find<Model::BattleTicket>();
    ASSERT_TRUE(ticket);
    EXPECT_EQ(ticket->MatchId, hub.Entries[0].Seat.RoomId) << "the market is played in another room than its seat's";
    StepSeconds(2);
    EXPECT_EQ(Scenes::Active().Name(), "greywatch_market") << "the market's room let the player go";
    Testing::Picture::Take("road_signed_in_market");

    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    OpenThePanelOf("lantern_camp");
    ASSERT_NO_FATAL_FAILURE(EnterFromThePanel("lantern_camp"));
    EXPECT_EQ(hub.Entries.size(), 1u) << "the way home entered the market again";
}

// The crypt is played solo, so from its second visit on what falls there is stored player state, which the backend
// keeps: after a restart, which starts the player in the camp, the crypt comes back without the dead of its last
// visit, and with the body searched then still opened and holding what was left. The first visit's dead are not kept,
// as the record only begins with it.
TEST_F(SignedInMapRoad, ASoloLocationKeepsItsDeadAcrossARestart) {
    ASSERT_NO_FATAL_FAILURE(ComeOutOfTheKeepOntoTheMapSignedIn(backend));

    OpenThePanelOf("hollow_crypt");
    EnterFromThePanel("hollow_crypt");
    const std::size_t whole = CryptFoes();
    ASSERT_TRUE(FellTheNearestEnemy({"skeleton", "cultist"}));
    ASSERT_TRUE(CryptRecord());
    EXPECT_TRUE(CryptRecord()->KilledUnits.empty()) << "the first visit's dead are kept";
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();

    OpenThePanelOf("hollow_crypt");
    EnterFromThePanel("hollow_crypt");
    EXPECT_EQ(CryptFoes(), whole) << "the first visit's dead did not come back";
    ASSERT_TRUE(FellTheNearestEnemy({"skeleton", "cultist"}));
    EXPECT_GE(CryptRecord()->KilledUnits.Count(), 1) << "the second visit's dead are not kept";
    // The body of the one felled is searched: its container is opened, and stays so, with what was left in it.
    const auto target = [] { return Store()->Get<Battle::InteractionTargetState>(); };
    StepUntil([&] { return target() && target()->HasTarget; }, 300);
    ASSERT_TRUE(target() && target()->HasTarget) << "the felled foe left no body in reach";
    ASSERT_EQ(target()->InteractionId, Core::IdOf<Core::InteractionId>("search_body"));
    Testing::Player::HitKey(Input::Key::F);
    StepUntil([] { return Screen() == Rules::ScreenType::UnitContainer; }, 600);
    ASSERT_EQ(Screen(), Rules::ScreenType::UnitContainer) << "the search opened no screen";
    const Handle<Client::ContainerScreens::UnitContainerRootUIComponent> remains =
        CurrentBattle()->Owner().GetComponentInChildren<Client::ContainerScreens::UnitContainerRootUIComponent>();
    ASSERT_TRUE(remains);
    StepFrames(5);
    const Handle<SceneObject> takeAll = remains->Owner().FindChild("View/Panel/Bar/TakeAll");
    for (int tap = 0; tap < 3 && Screen() == Rules::ScreenType::UnitContainer && takeAll->IsActiveInHierarchy();
         ++tap) {
        Tap(*takeAll);
        StepFrames(5);
    }
    if (Screen() == Rules::ScreenType::UnitContainer) {
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(5);
    }
    EXPECT_EQ(Screen(), Rules::ScreenType::None) << "the body's screen did not close";
    const OrderedSet<int> opened = CryptRecord()->OpenedContainers;
    ASSERT_FALSE(opened.empty()) << "the searched body is not kept as opened";
    const int body = *opened.begin();
    ASSERT_TRUE(CryptRecord()->Containers.Find(body));
    const State::SlotList left = CryptRecord()->Containers.At(body).Items;
    // Leaving may take another fight, when blows break off the countdown.
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    const int fallen = CryptRecord()->KilledUnits.Count();

    ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    OpenThePanelOf("hollow_crypt");
    EnterFromThePanel("hollow_crypt");
    ASSERT_TRUE(CryptRecord());
    EXPECT_EQ(CryptRecord()->KilledUnits.Count(), fallen);
    EXPECT_EQ(CryptFoes(), whole - fallen) << "the crypt's dead came back after the restart";
    EXPECT_EQ(CryptRecord()->OpenedContainers, opened) << "the opened containers were not kept across the restart";
    ASSERT_TRUE(CryptRecord()->Containers.Find(body)) << "the searched body's container was lost in the restart";
    EXPECT_EQ(CryptRecord()->Containers.At(body).Items, left) << "the searched body was filled afresh";
    Testing::Picture::Take("road_restart_crypt");
}

// The keep is solo, as the crypt is, and its record begins with the player's first start: what falls there stays dead
// after a restart. The keep come back to counts its task by the counted foes that are left, so that what is left can
// still win it, and the question on the way out does not say that the fallen rise again.
TEST_F(SignedInMapRoad, TheKeepComeBackToAfterARestartCountsOnlyTheFoesThatAreLeft) {
    ASSERT_NO_FATAL_FAILURE(ComeOutOfTheKeepOntoTheMapSignedIn(backend));
    OpenThePanelOf("sunken_keep");
    EnterFromThePanel("sunken_keep");
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    const auto record = [] {
        return Store()->Get<State::LocationsState>()->Locations.Find(
            Configuration::LocationConstant::TutorialCatacombId);
    };
    ASSERT_TRUE(record()) << "the keep keeps no record";
    for (const std::string_view kind : {"skeleton", "wolf"}) {
        for (const Ecs::Entity foe : Units(kind)) {
            if (World().Get<Battle::HealthParameter>(foe).Value > 0) {
                World().Write<Battle::HealthChangeRequestElement>(foe).Add(
                    {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
                StepSeconds(0.3);
            }
        }
    }
    StepSeconds(1);
    PutAwayTheReceivedItems();
    // The golem, felled on the first visit, ends its quest as it begins, and the elder calls the player home.
    ASSERT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("speak_with_the_elder"))
        << "the golem felled before its quest leaves the quest open";
    StepUntil([] { return Screen() == Rules::ScreenType::NpcDialogue; }, 600);
    ASSERT_EQ(Screen(), Rules::ScreenType::NpcDialogue) << "the elder does not call the player home";
    CampTutorials::ReadTheDialogueToItsEnd();
    const OrderedSet<int> fallen = record()->KilledUnits;
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    // Last seen outside the keep, the player starts again in the camp, not in the tutorial's keep begun anew.
    OpenThePanelOf("lantern_camp");
    EnterFromThePanel("lantern_camp");

    ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
    CloseWhatTheArrivalOpens();
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    OpenThePanelOf("sunken_keep");
    EnterFromThePanel("sunken_keep");
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    StepSeconds(3);
    ASSERT_TRUE(record());
    EXPECT_EQ(record()->KilledUnits, fallen) << "the keep's dead were not kept across the restart";
    EXPECT_EQ(Standing({"skeleton", "wolf", "keep_golem"}), 0u) << "the keep's dead came back after the restart";
    int left = 0;
    for (const Rules::RoomConfig& room :
         Find<Rules::LocationRegistry>()->Get(Configuration::LocationConstant::TutorialCatacombId).Rooms) {
        left += static_cast<int>(std::ranges::count_if(room.Spawners, [&](const Rules::UnitSpawnerConfig& spawner) {
            return spawner.IncludeInLocationProgress && !fallen.Contains(spawner.InstanceId.Value);
        }));
    }
    ASSERT_GT(left, 0) << "nothing of the keep is left to fight";
    const Model::LocationProgressState& progress = *Store()->Get<Model::LocationProgressState>();
    EXPECT_EQ(progress.Progress.OpponentsTotal, std::min(left, 5)) << "the keep's task counts foes that are gone";
    EXPECT_EQ(progress.Progress.OpponentsKilled, 0);
    EXPECT_FALSE(progress.LocationCompleted);

    Tap(*CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
        "Root/Minimap"));
    StepFrames(10);
    EXPECT_TRUE(Testing::Player::FindText("Leave now?")) << "leaving the keep with its task undone asks nothing";
    EXPECT_FALSE(Testing::Player::FindTextBeginning("The enemies rise again")) << "the question says the dead rise";
    EXPECT_TRUE(Testing::Player::FindTextBeginning("The reward chest stays closed"));
    Testing::Picture::Take("road_keep_again_after_a_restart");
    TapText("Stay");
    StepFrames(10);
}

// The golem felled while the keep's first quest is still open, and the keep left before that quest is done: the golem
// stays dead in the keep come back to, and its quest, begun once the first is done, counts it at once. The way out,
// shut only while the golem stands, opens, and the elder calls the player home.
TEST_F(MapRoad, TheGolemFelledOnAnEarlierVisitEndsItsQuestAsItBegins) {
    EnterTheKeepAs("Preview1");
    FightInTheKeepAndFellItsGolem();
    ASSERT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("clear_the_keep"));
    LeaveTheKeepByItsPortalFor("World map", true);
    WaitForTheMap();
    OpenThePanelOf("sunken_keep");
    EnterFromThePanel("sunken_keep");
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    StepSeconds(1);
    EXPECT_EQ(Standing({"keep_golem"}), 0u) << "the golem felled on the first visit stands again";
    EXPECT_TRUE(Store()->Get<Model::LocationProgressState>()->KilledUnitPacks.Contains(1))
        << "the golem's pack, all dead, is not counted as killed";

    ASSERT_NO_FATAL_FAILURE(FinishTheKeepsFirstTrial());
    StepSeconds(0.5);
    EXPECT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("speak_with_the_elder"))
        << "the golem's quest, begun after the golem fell, does not end";
    const Ref<Model::LocationExitBlockState> block = Store()->Get<Model::LocationExitBlockState>();
    EXPECT_FALSE(block && block->IsBlocked()) << "the keep's way out stays shut with its golem felled";
    PutAwayTheReceivedItems();
    StepUntil([] { return Screen() == Rules::ScreenType::NpcDialogue; }, 600);
    ASSERT_EQ(Screen(), Rules::ScreenType::NpcDialogue) << "the elder does not call the player home";
    CampTutorials::ReadTheDialogueToItsEnd();

    // The keep's foes are not all down, so the elder's call does not take the player straight home: the way out asks
    // where to, as from any place left unfinished.
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
}

// Home in the camp, where the stations stand broken, with what the player brought back to mend and work them.
struct StationRoad : Road {
    static constexpr int Workbench = 101;
    static constexpr int Chest = 102;
    static constexpr int Spring = 103;

    void GoHome(bool withThePass = false) {
        StartInTheKeep();
        // As a player who has reached the market once: the battle pass begins with the load of the camp, and its
        // week's errands count what the stations do.
        if (withThePass) {
            Store()->Dispatch(
                State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
        }
        GoFromTheKeepToTheCamp();
        if (withThePass) {
            CompleteTheTutorial();
        }
        Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(),
                                         {Bundle("wood", 12), Bundle("herb", 6), Bundle("iron_ore", 12)}, 0, "", "");
        Rules::AddCurrency(*Store(), Core::IdOf<Core::ItemId>("gems"), 10);
        StepFrames(2);
    }

    static State::Item Bundle(std::string_view name, std::uint32_t count) {
        return {.Id = Core::IdOf<Core::ItemId>(name), .Count = count, .Durability = 1};
    }
    static std::uint32_t Owned(std::string_view name) {
        return Rules::GetItemCount(*Find<Rules::IPlayerItems>(), Core::IdOf<Core::ItemId>(name));
    }
    static std::uint32_t Gems() {
        return Find<Rules::IPlayerItems>()->GetCurrencyCount(Core::IdOf<Core::ItemId>("gems"));
    }
    static const State::EquipmentState& Station(int id) {
        return Store()->Get<State::EquipmentsState>()->Equipments.At(id);
    }
    static Vector3 PlaceOf(int id) {
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Crafting::EquipmentGroup>())) {
            if (static_cast<const Client::Crafting::EquipmentGroup&>(*found).GetId() == id) {
                return found->GetTransform().Position();
            }
        }
        throw Exception(fmt::format("The camp has no station {0}", id));
    }
    // A step away from the station, on the side where no other stands, and a tap of the interaction key; then until
    // the interaction is done.
    static void Use(int id, const Vector3& side) {
        PutThePlayerAt(PlaceOf(id) + side * 1.5f);
        StepSeconds(0.5);
        Testing::Player::HitKey(Input::Key::F);
        StepSeconds(1.2);
    }
    // The battle's entity of the station, which offers its interaction.
    static Ecs::Entity InteractableOf(int id) {
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Crafting::EquipmentGroup>())) {
            if (static_cast<const Client::Crafting::EquipmentGroup&>(*found).GetId() == id) {
                return static_cast<GroupComponent&>(*found).Cast<Battle::InteractableObjectEntity>()->Entity;
            }
        }
        throw Exception(fmt::format("The camp has no station {0}", id));
    }
    // Among the messages on screen or waiting for it.
    static bool Told(std::string_view text) {
        for (const Model::PopupMessage& message : Store()->Get<Model::PopupState>()->MessagesQueue) {
            if (message.Message == text) {
                return true;
            }
        }
        return false;
    }
    static SceneObject& InCraft(std::string_view path) {
        return In<Client::Crafting::EquipmentCraftRootUIComponent>(path);
    }
    // Gives the player's unit another attack speed, as an effect would.
    static void SetPlayersAttackSpeed(float speed) {
        Battle::AttackSpeedParameter& parameter = World().Write<Battle::AttackSpeedParameter>(PlayerUnit());
        parameter.Value = parameter.BaseValue = parameter.FullValue = speed;
        StepFrames(3);
    }
    // The player's craft result and the tooltip of its result follow the player's own attack speed, which derives them
    // again; their rows keep the weapon's own attacks per second.
    static void ExpectTheResultFollowsThePlayersAttackSpeed() {
        using Client::Crafting::PlayerCraftResultItemDescriptionUIComponent;
        SceneObject& panel = In<Client::Crafting::PlayerCraftRootUIComponent>("View/Result/ItemLayout/Item");
        const Handle<PlayerCraftResultItemDescriptionUIComponent> result =
            panel.GetComponent<PlayerCraftResultItemDescriptionUIComponent>();
        const auto rows = [](const SceneObject& values) {
            std::vector<std::string> texts;
            for (const Handle<Canvas::Text>& text : values.GetComponentsInChildren<Canvas::Text>()) {
                texts.push_back(text->GetText());
            }
            return texts;
        };
        const std::vector<std::string> shown = rows(*panel.FindChild("Values"));
        ASSERT_FALSE(shown.empty()) << "the sword's result shows no values";
        const float speed = World().Get<Battle::AttackSpeedParameter>(PlayerUnit()).Value;
        EXPECT_EQ(UI::UpdateComponent(result)->PlayerAttackSpeedParameter.Value, speed);
        SetPlayersAttackSpeed(speed + 0.5f);
        EXPECT_EQ(UI::UpdateComponent(result)->PlayerAttackSpeedParameter.Value, speed + 0.5f)
            << "the result did not follow the player's attack speed";
        EXPECT_EQ(rows(*panel.FindChild("Values")), shown) << "the rows read the player's speed over the sword's";

        Tap(*panel.FindChild("Head/Info"));
        StepFrames(3);
        SceneObject& tooltip = In<Client::Tooltips::ItemInfoTooltipNotificationRootUIComponent>("ItemTooltip/Details");
        ASSERT_TRUE(tooltip.IsActiveInHierarchy()) << "the result's tooltip did not open";
        const Handle<Client::Tooltips::ItemDetailedInfoUIComponent> details =
            tooltip.GetComponent<Client::Tooltips::ItemDetailedInfoUIComponent>();
        EXPECT_EQ(UI::UpdateComponent(details)->PlayerAttackSpeedParameter.Value, speed + 0.5f);
        SetPlayersAttackSpeed(speed);
        EXPECT_EQ(UI::UpdateComponent(details)->PlayerAttackSpeedParameter.Value, speed)
            << "the tooltip did not follow the player's attack speed";
        UI::IntoTooltipUtils::HideItemInfo(*Store());
        StepFrames(3);
        EXPECT_EQ(UI::UpdateComponent(result)->PlayerAttackSpeedParameter.Value, speed);
    }
    // The box round a text's characters on the screen, rather than round its rectangle.
    static Rect InkOf(const SceneObject& object) {
        Canvas::Text& text = *object.GetComponent<Canvas::Text>();
        if (text.GetText().empty()) {
            return {};
        }
        const Canvas::RectTransform& rect = *Canvas::RectTransform::Of(object);
        Rect ink = text.CharacterBox(0);
        for (int i = 1; i < static_cast<int>(text.GetText().size()); ++i) {
            const Rect box = text.CharacterBox(i);
            ink = Rect::FromCorners(glm::min(ink.Min(), box.Min()), glm::max(ink.Max(), box.Max()));
        }
        return Rect::FromCorners(rect.LocalToScreen(ink.Min()), rect.LocalToScreen(ink.Max()));
    }
    // A chosen cell cannot be pressed again, yet it is drawn lit: neither its plate nor its labels are dimmed as those
    // of a control that is off.
    static void ExpectLit(SceneObject& cell) {
        StepSeconds(0.2);
        const auto expectBright = [](Canvas::Graphic& graphic) {
            EXPECT_EQ(graphic.CurrentTint().r, 1) << graphic.Owner().Path() << " is dimmed";
            EXPECT_EQ(graphic.CurrentTint().a, 1) << graphic.Owner().Path() << " is dimmed";
        };
        for (const Handle<Canvas::Text>& label : cell.GetComponentsInChildren<Canvas::Text>()) {
            expectBright(*label);
        }
        if (const Handle<Canvas::Image> plate = cell.GetComponent<Canvas::Image>()) {
            expectBright(*plate);
        }
    }
    // The speech bubbles and name plates of the camp's folk that are shown lie over none of each other, of the
    // player's own bar and line and of the icons of the player's effects, and under none of the HUD's panels, on a
    // common screen and on a wide one; nor does the player's own line lie over the player's own bar or under a panel.
    static void ExpectTheFolkClear() {
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            // What the HUD's panels keep out, only where they are seen: a hidden button's room is left to the labels.
            std::vector<Rect> panels;
            UI::LabelKeepOut::ShownRects(panels);
            ASSERT_FALSE(panels.empty()) << "the HUD keeps no label out at " << width;
            std::vector<std::pair<std::string, Rect>> labels;
            std::vector<Handle<SceneObject>> folks;
            for (const Handle<Client::Npc::NpcGroup>& npc :
                 CurrentBattle()->Owner().GetComponentsInChildren<Client::Npc::NpcGroup>()) {
                for (const std::string_view part : {"Ui/Canvas/Plate/View", "Ui/Canvas/Message/Bubble/View"}) {
                    const Handle<SceneObject> shown = npc->Owner().FindChild(part);
                    folks.push_back(shown);
                    // A plate that gives way and a call that waits for room are not seen.
                    const Rect box =
                        shown && Testing::Player::IsSeen(*shown) ? Canvas::ShownBoxOnScreen(std::array{shown}) : Rect();
                    if (!box.IsEmpty()) {
                        labels.emplace_back(shown->Path(), box);
                    }
                }
            }
            std::vector<std::pair<std::string, Rect>> players{
                {"the player's own bar", Battle::ShownOwnUnitWidgetBox()}};
            // The icons of the player's effects hang below the status panel.
            const Handle<SceneObject> effects =
                CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>()->Owner().FindChild(
                    "Root/Status/Effects");
            ASSERT_TRUE(effects) << "the status has no effects";
            for (const Ref<SceneObject>& effect : effects->Children()) {
                if (effect->IsActiveInHierarchy()) {
                    players.emplace_back(effect->Path(), Testing::Player::ScreenRectOf(*effect));
                }
            }
            for (const Handle<Component>& line :
                 Scenes::FindComponents(TypeId<Battle::UnitMessageUIComponent>(), true)) {
                const Handle<SceneObject> view = line->Owner().FindChild("View");
                const Rect box = view ? Canvas::ShownBoxOnScreen(std::array{view}) : Rect();
                if (box.IsEmpty() || std::ranges::find(folks, view) != folks.end()) {
                    continue;
                }
                players.emplace_back(view->Path(), box);
                // A player's own line, slid down from under a panel, lies over neither its own bar nor a panel.
                const auto footprint = line->GetComponentInParents<Battle::UnitWidgetFootprint>();
                ASSERT_TRUE(footprint) << view->Path() << " floats with no unit's widget";
                EXPECT_FALSE(box.Overlaps(Battle::ShownBoxOnScreen(*footprint)))
                    << view->Path() << " lies over its own bar at " << width;
                for (const Rect& panel : panels) {
                    EXPECT_FALSE(box.Overlaps(panel)) << view->Path() << " lies under a panel at " << width;
                }
            }
            for (auto label = labels.begin(); label != labels.end(); ++label) {
                for (const auto& [name, box] : players) {
                    EXPECT_FALSE(label->second.Overlaps(box))
                        << label->first << " lies over " << name << " at " << width;
                }
                for (auto earlier = labels.begin(); earlier != label; ++earlier) {
                    EXPECT_FALSE(label->second.Overlaps(earlier->second))
                        << label->first << " lies over " << earlier->first << " at " << width;
                }
                for (const Rect& panel : panels) {
                    EXPECT_FALSE(label->second.Overlaps(panel)) << label->first << " lies under a panel at " << width;
                }
            }
            Testing::Picture::Take(fmt::format("station_road_camp_{}", width));
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    }
    static std::uint32_t PocketsCount(std::string_view name) {
        std::uint32_t count = 0;
        for (const State::Slot& slot : Store()->Get<State::PlayerInventoryState>()->Pockets.Items) {
            if (slot && slot->Id == Core::IdOf<Core::ItemId>(name)) {
                count += slot->Count;
            }
        }
        return count;
    }
};

// The workbench, found broken, is mended for the wood its repair asks; used with nothing ready, it opens its craft
// screen on the last recipe of its tier. Four batches of iron are ordered, as many as the ore allows, and the ore
// leaves the pockets at once. The plate over the bench counts what is ready out of what is to come; the rest is
// finished for gems, one for each craft not done, after a question; and the whole batch is taken out, two ingots of
// which raise the bench a tier. The spring waits for the bench to be mended, is then mended for herbs, and a drink
// starts its rest, during which it refuses another.
TEST_F(StationRoad, ThePlayerMendsTheWorkbenchAndTheSpringAndWorksAndRaisesTheBench) {
    GoHome(true);
    const Vector3 arrival = PlayerPosition();
    for (const int id : {Workbench, Chest, Spring}) {
        EXPECT_FALSE(Station(id).IsRepaired) << id;
        EXPECT_EQ(Station(id).Tier, 1) << id;
    }
    EXPECT_TRUE(Station(Spring).IsRestricted) << "the spring does not wait for the bench";
    EXPECT_EQ(Owned("wood"), 12u);
    Testing::Picture::Take("station_road_camp");
    ExpectTheFolkClear();

    Use(Workbench, Vector3(-1, 0, 0));
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentRepair);
    EXPECT_TRUE(Testing::Player::FindText("Workbench"));
    EXPECT_TRUE(Testing::Player::FindText("Also brings back"))
        << "the spring that comes back with the bench is not told";
    Testing::Picture::Take("station_road_repair");
    Tap(In<Client::Crafting::EquipmentRepairRootUIComponent>("View/Panel/Repair"));
    StepFrames(3);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
    EXPECT_TRUE(Station(Workbench).IsRepaired);
    StepFrames(2);
    EXPECT_EQ(World().Get<Core::InteractionId>(InteractableOf(Workbench)),
              Core::IdOf<Core::InteractionId>("use_station"))
        << "the mended bench is still offered for repair";
    EXPECT_EQ(Owned("wood"), 10u) << "the repair did not take its two wood";
    EXPECT_FALSE(Station(Spring).IsRestricted) << "the spring still waits for the bench";

    Use(Workbench, Vector3(-1, 0, 0));
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentCraft);
    StepFrames(2);
    EXPECT_EQ(Store()->Get<Model::EquipmentCraftRecipeState>()->SelectedRecipe,
              Core::IdOf<Core::RecipeId>("smelt_iron"));
    TapText("Iron ingot");
    StepFrames(2);
    EXPECT_EQ(Store()->Get<Model::EquipmentCraftRecipeState>()->SelectedRecipe,
              Core::IdOf<Core::RecipeId>("smelt_iron"));
    for (const auto& cell :
         InCraft("View/List").GetComponentsInChildren<Client::Crafting::EquipmentCraftRecipeUIComponent>()) {
        if (cell->Owner().FindChild("Label/Text")->GetComponent<Canvas::Text>()->GetText() == "Iron ingot") {
            ExpectLit(cell->Owner());
        }
    }
    Testing::Picture::Take("station_road_craft");
    // At either width the batch runs from one craft at the left end of the track to twenty at the right: the knob
    // stands at four, a press at the right end moves it there, and one back at four's place sets four again.
    for (const Vector2Int& size : {Vector2Int(2400, 1080), Vector2Int(1920, 1080)}) {
        Render::Screen::SetSize(size.x, size.y);
        StepFrames(3);
        const Rect track = Testing::Player::ScreenRectOf(InCraft("View/Details/Batch/Picker/Slider/Travel"));
        const auto knobAt = [&] {
            return Testing::Player::ScreenRectOf(InCraft("View/Details/Batch/Picker/Slider/Travel/Knob")).Center().x;
        };
        const auto placeOf = [&](int crafts) { return track.PointAt({static_cast<float>(crafts - 1) / 19, 0.5f}); };
        EXPECT_NEAR(knobAt(), placeOf(4).x, 2) << size.x << ": the knob does not stand at four crafts";
        Tap(placeOf(20));
        EXPECT_NEAR(knobAt(), placeOf(20).x, 2) << size.x << ": a press at the right end did not ask for twenty";
        if (size.x == 2400) {
            Testing::Picture::Take("station_road_craft_twenty_wide");
        }
        Tap(placeOf(4));
        EXPECT_NEAR(knobAt(), placeOf(4).x, 2) << size.x << ": a press at four's place did not ask for four";
    }
    Tap(InCraft("View/Details/Craft/Button"));
    StepFrames(2);
    ASSERT_TRUE(Station(Workbench).EquipmentCraft) << "no batch was ordered";
    EXPECT_EQ(Station(Workbench).EquipmentCraft->TotalCrafts, 4) << "the slider did not stand at what the ore allows";
    EXPECT_EQ(Owned("iron_ore"), 0u);
    // The batch's bar fills as the work goes on, as the plate's does, and the recipe's bar with it.
    {
        std::vector<Handle<SceneObject>> bars{&InCraft("View/Details/Running/Bar/Fill/Image")};
        for (const auto& cell :
             InCraft("View/List").GetComponentsInChildren<Client::Crafting::EquipmentCraftRecipeUIComponent>()) {
            if (const Handle<SceneObject> bar = cell->Owner().FindChild("Progress/Bar/Fill/Image");
                bar && bar->IsActiveInHierarchy()) {
                bars.push_back(bar);
            }
        }
        ASSERT_EQ(bars.size(), 2u) << "the ordered recipe shows no bar";
        const auto filled = [](const SceneObject& bar) { return bar.GetComponent<Canvas::Image>()->FillAmount(); };
        std::vector<float> early;
        for (const Handle<SceneObject>& bar : bars) {
            early.push_back(filled(*bar));
            EXPECT_LT(early.back(), 0.1f) << bar->Path() << " begins full";
        }
        StepSeconds(10);
        for (std::size_t i = 0; i < bars.size(); ++i) {
            EXPECT_GT(filled(*bars[i]), early[i] + 0.05f) << bars[i]->Path() << " does not fill as the batch goes on";
        }
    }

    Tap(InCraft("View/Close"));
    StepSeconds(21);
    EXPECT_TRUE(Testing::Player::FindText("1/4")) << "the plate does not count the first ingot";
    Testing::Picture::Take("station_road_plate");
    // Where the player comes into the camp the bench stands in the view's upper corner, under the minimap at 20:9: its
    // plate keeps out from under the HUD's panels.
    {
        PutThePlayerAt(arrival);
        StepSeconds(0.5);
        std::vector<Ref<SceneObject>> plate;
        for (const Handle<Component>& found : Scenes::FindComponents(TypeId<Client::Crafting::EquipmentGroup>())) {
            if (static_cast<const Client::Crafting::EquipmentGroup&>(*found).GetId() == Workbench) {
                plate.emplace_back(&*found->Owner().FindChild("Ui/Canvas/Plate/Craft/View"));
            }
        }
        ASSERT_EQ(plate.size(), 1u);
        ExpectTheLabelsClearAtBothSizes();
        Render::Screen::SetSize(2400, 1080);
        StepFrames(3);
        Testing::Picture::Take("station_road_plate_from_the_way_in_wide");
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
    }

    Use(Workbench, Vector3(-1, 0, 0));
    EXPECT_EQ(Owned("iron_ingot"), 1u) << "using the bench did not take out what was ready";
    Use(Workbench, Vector3(-1, 0, 0));
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentCraft);
    Tap(InCraft("View/Details/SpeedUp/Button"));
    StepFrames(2);
    EXPECT_TRUE(Testing::Player::FindText("The work still to be done is finished at once."))
        << "the question does not say what the finish does, or names another currency than its price";
    {
        // One way out beside the finish is enough: the back arrow, which every question keeps.
        const Handle<SceneObject> question =
            Scenes::FindComponent<Client::Dialogs::YesNoNotificationRootUIComponent>()->Owner().FindChild("View/Panel");
        ASSERT_TRUE(question);
        const auto isShown = [&](std::string_view path) {
            const Handle<SceneObject> found = question->FindChild(path);
            EXPECT_TRUE(found) << path << " is not in the question";
            return found && found->IsActiveInHierarchy();
        };
        EXPECT_TRUE(isShown("BackArea"));
        EXPECT_FALSE(isShown("Buttons/Cancel")) << "Cancel beside the back arrow";
        EXPECT_FALSE(isShown("Close")) << "a close button beside the back arrow";
        Testing::Picture::Take("station_road_finish_now");
    }
    TapText("Finish");
    StepSeconds(1);
    EXPECT_EQ(Gems(), 7u) << "three crafts not done cost one gem each";
    EXPECT_THAT(Testing::Player::FindTextFaults(InCraft("View/Details/Progress")), testing::IsEmpty())
        << "the finished batch's message and its countdown read over each other";
    Tap(InCraft("View/Details/Progress/Collect"));
    StepFrames(3);
    EXPECT_EQ(Owned("iron_ingot"), 4u);
    EXPECT_FALSE(Station(Workbench).EquipmentCraft);
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ItemReceived);
    // The received ingots play in; once they have, the back key closes them, and then the screen under them.
    StepSeconds(0.5);
    Testing::Picture::Take("station_road_collected");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(2);
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::None);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentCraft);
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(2);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);

    // The ingots raise the bench: its upgrade tab shows the tiers to come and what the next one asks, and the upgrade
    // takes a moment. Back on its craft screen the potion of the new tier is no longer locked.
    Use(Workbench, Vector3(-1, 0, 0));
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentCraft);
    Tap(In<Client::Crafting::EquipmentUpgradeRootUIComponent>("View/Tabs/Raise"));
    StepFrames(3);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentUpgrade);
    Testing::Picture::Take("station_road_upgrade");
    for (const int width : {2400, 1920}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        if (width == 2400) {
            Testing::Picture::Take("station_road_upgrade_wide");
        }
        const std::string buttons = "View/Upgrade/Panel/Next/NextCost/Recipe/Buttons/";
        const auto widthOf = [&](const std::string& path) {
            return Testing::Player::ScreenRectOf(In<Client::Crafting::EquipmentUpgradeRootUIComponent>(buttons + path))
                .Width;
        };
        EXPECT_NEAR(widthOf("Upgrade"), widthOf("ForGems/Button"), 1)
            << width << ": the upgrade for items is not as wide as the one for gems";
    }
    Tap(In<Client::Crafting::EquipmentUpgradeRootUIComponent>(
        "View/Upgrade/Panel/Next/NextCost/Recipe/Buttons/Upgrade"));
    StepSeconds(1);
    EXPECT_EQ(Station(Workbench).Tier, 2);
    EXPECT_EQ(Owned("iron_ingot"), 2u) << "the upgrade did not take its two ingots";
    EXPECT_EQ(Owned("wood"), 7u);
    // The third tier's items are not there and its 40 gems are more than the player holds: the upgrade for gems takes
    // only the gems, so it is offered, its price drawn short as every short price is, and a tap asks for gems.
    {
        const std::string forGems = "View/Upgrade/Panel/Next/NextCost/Recipe/Buttons/ForGems/Button";
        const SceneObject& button = In<Client::Crafting::EquipmentUpgradeRootUIComponent>(forGems);
        const Handle<Canvas::Text> price = button.FindChild("Content/Cost/Price")->GetComponent<Canvas::Text>();
        ASSERT_LT(Owned("gems"), 40);
        EXPECT_EQ(price->GetText(), "40");
        EXPECT_EQ(price->GetColor(), Color(1, 0, 0, 1)) << "the short price in gems is not drawn short";
        EXPECT_TRUE(button.GetComponent<Canvas::Button>()->IsInteractable()) << "the upgrade for gems is not offered";
        Testing::Picture::Take("station_road_upgrade_short_of_gems");
        Render::Screen::SetSize(2400, 1080);
        StepFrames(3);
        Testing::Picture::Take("station_road_upgrade_short_of_gems_wide");
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
        Tap(button);
        StepFrames(3);
        EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification,
                  Rules::NotificationType::ShopPurchaseCurrency)
            << "too few gems do not ask for more";
        EXPECT_EQ(Station(Workbench).Tier, 2);
        Testing::Player::HitKey(Input::Key::Escape);
        StepFrames(3);
        ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentUpgrade);
    }
    Tap(In<Client::Crafting::EquipmentUpgradeRootUIComponent>("View/Tabs/Work"));
    StepFrames(3);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentCraft);
    TapText("Health potion");
    StepFrames(2);
    EXPECT_EQ(Store()->Get<Model::EquipmentCraftRecipeState>()->SelectedRecipe,
              Core::IdOf<Core::RecipeId>("brew_health"));
    EXPECT_FALSE(Testing::Player::FindText("Raise the workbench's tier to craft this"));
    Testing::Picture::Take("station_road_upgraded");
    Tap(InCraft("View/Close"));
    StepFrames(2);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);

    Use(Spring, Vector3(1, 0, 0));
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentRepair);
    Tap(In<Client::Crafting::EquipmentRepairRootUIComponent>("View/Panel/Repair"));
    StepFrames(3);
    EXPECT_TRUE(Station(Spring).IsRepaired);
    EXPECT_EQ(Owned("herb"), 4u);
    Use(Spring, Vector3(1, 0, 0));
    EXPECT_GT(Station(Spring).EndCooldownTime, Find<Core::ITimeProvider>()->Current()) << "the drink did not rest it";
    EXPECT_TRUE(Told("You feel refreshed"));
    const DateTime rest = Station(Spring).EndCooldownTime;
    Use(Spring, Vector3(1, 0, 0));
    EXPECT_EQ(Station(Spring).EndCooldownTime, rest) << "the resting spring gave another drink";
    EXPECT_TRUE(Told("The spring is resting"));
    Testing::Picture::Take("station_road_spring");
    CollectThePassQuest("pass_weekly_bench", "Weekly", "Raise the workbench to tier 2");
    CollectThePassQuest("pass_weekly_spring", "Weekly", "Drink from the camp's spring 1 time");
}

// The player's own craft screen opens from the side menu on the tab of every fraction. Bread is crafted for its herb
// and wood after a short animation and arrives in the received items; the iron sword, a recipe that is put on at once,
// takes its ingots and lands in the worn slot, the sword worn before going to the pockets.
TEST_F(StationRoad, ThePlayerCraftsBreadAndASwordThatIsPutOn) {
    GoHome(true);
    Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(), {Bundle("iron_ingot", 3)}, 0, "", "");
    StepFrames(2);
    const auto swords = [] { return Owned("iron_sword"); };
    const auto wornSword = [] {
        for (const State::Slot& slot : Store()->Get<State::PlayerInventoryState>()->Preset.Items) {
            if (slot && slot->Id == Core::IdOf<Core::ItemId>("iron_sword")) {
                return true;
            }
        }
        return false;
    };
    const std::uint32_t swordsBefore = swords();
    const std::uint32_t herbs = Owned("herb");
    Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(), {Bundle("wood", 100)}, 0, "", "");
    StepFrames(2);
    const std::uint32_t wood = Owned("wood");
    const std::uint32_t bread = Owned("bread");

    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
    StepFrames(10);
    TapText("Crafting");
    StepFrames(5);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::PlayerCraft);
    EXPECT_EQ(Store()->Get<Model::PlayerCraftState>()->SelectedFractionId, Core::FractionId());
    Testing::Picture::Take("player_craft_road_screen");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("player_craft_road_screen_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);

    const auto select = [](std::string_view recipe) {
        for (const auto& cell : In<Client::Crafting::PlayerCraftRootUIComponent>("View/Recipes/List/Tiers")
                                    .GetComponentsInChildren<Client::Crafting::PlayerCraftRecipeUIComponent>()) {
            if (cell->CurrentRecipe() == Core::IdOf<Core::RecipeId>(recipe)) {
                Tap(cell->Owner());
                StepFrames(2);
                return;
            }
        }
        FAIL() << "no cell of " << recipe;
    };
    select("bake_bread");
    ASSERT_EQ(Store()->Get<Model::PlayerCraftState>()->SelectedRecipeId, Core::IdOf<Core::RecipeId>("bake_bread"));
    // At either width: a cell's tick keeps off its count; the craft's two buttons are as wide as each other; each count
    // of what the recipe asks for, three digits of wood too, fits its slot with room to spare.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        for (const auto& cell : In<Client::Crafting::PlayerCraftRootUIComponent>("View/Recipes/List/Tiers")
                                    .GetComponentsInChildren<Client::Crafting::PlayerCraftRecipeUIComponent>()) {
            const Handle<SceneObject> tick = cell->Owner().FindChild("Check");
            const Handle<SceneObject> count = cell->Owner().FindChild("Item/Count/Text");
            if (tick->IsActiveInHierarchy() && count && count->IsActiveInHierarchy()) {
                EXPECT_FALSE(Testing::Player::ScreenRectOf(*tick).Overlaps(InkOf(*count)))
                    << width << ": the tick of " << cell->Owner().Path() << " lies over its count";
            }
        }
        const std::string buttons = "View/Result/ItemLayout/Price/Recipe/Buttons/";
        EXPECT_NEAR(
            Testing::Player::ScreenRectOf(In<Client::Crafting::PlayerCraftRootUIComponent>(buttons + "Craft")).Width,
            Testing::Player::ScreenRectOf(In<Client::Crafting::PlayerCraftRootUIComponent>(buttons + "ForGold/Button"))
                .Width,
            1)
            << width << ": the button that takes the items is not as wide as the one that takes gold";
        const SceneObject& required =
            In<Client::Crafting::PlayerCraftRootUIComponent>("View/Result/ItemLayout/Price/Recipe/Required");
        EXPECT_THAT(Testing::Player::FindTextFaults(required), testing::IsEmpty()) << width;
        for (const Handle<Canvas::Text>& count : required.GetComponentsInChildren<Canvas::Text>()) {
            if (count->GetText().empty()) {
                continue;
            }
            const Rect slot = Testing::Player::ScreenRectOf(*count->Owner().Parent());
            const Rect ink = InkOf(count->Owner());
            EXPECT_GE(slot.Max().x - ink.Max().x, 6) << width << ": " << count->GetText() << " touches its slot's edge";
        }
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    for (const auto& cell : In<Client::Crafting::PlayerCraftRootUIComponent>("View/Recipes/List/Tiers")
                                .GetComponentsInChildren<Client::Crafting::PlayerCraftRecipeUIComponent>()) {
        if (cell->CurrentRecipe() == Core::IdOf<Core::RecipeId>("bake_bread")) {
            ExpectLit(cell->Owner());
        }
    }
    Tap(In<Client::Crafting::PlayerCraftRootUIComponent>("View/Result/ItemLayout/Price/Recipe/Buttons/Craft"));
    StepFrames(3);
    EXPECT_TRUE(In<Client::Crafting::PlayerCraftRootUIComponent>("View/Result/ItemLayout/Price/Recipe/Working")
                    .IsActiveInHierarchy())
        << "the craft shows no progress";
    StepSeconds(1);
    EXPECT_EQ(Owned("bread"), bread + 2);
    EXPECT_EQ(Owned("herb"), herbs - 1);
    EXPECT_EQ(Owned("wood"), wood - 1);
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ItemReceived);
    Testing::Picture::Take("player_craft_road_bread");
    Store()->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
    StepFrames(3);

    select("forge_iron_sword");
    ExpectTheResultFollowsThePlayersAttackSpeed();
    Tap(In<Client::Crafting::PlayerCraftRootUIComponent>("View/Result/ItemLayout/Price/Recipe/Buttons/Craft"));
    StepSeconds(1.5);
    EXPECT_EQ(Owned("iron_ingot"), 0u) << "the sword did not take its three ingots";
    EXPECT_EQ(swords(), swordsBefore + 1);
    EXPECT_TRUE(wornSword()) << "the crafted sword is not worn";
    Store()->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
    StepFrames(3);

    // A craft for gold takes the recipe's items as well, so without its ingots the sword is not offered for gold, and
    // a tap on its price changes nothing.
    Rules::AddCurrency(*Store(), Core::IdOf<Core::ItemId>("gold"), 100);
    select("forge_iron_sword");
    SceneObject& forGold =
        In<Client::Crafting::PlayerCraftRootUIComponent>("View/Result/ItemLayout/Price/Recipe/Buttons/ForGold/Button");
    ASSERT_TRUE(forGold.IsActiveInHierarchy());
    EXPECT_FALSE(forGold.GetComponent<Canvas::Button>()->IsInteractable()) << "the sword is offered for gold alone";
    const std::uint32_t gold =
        Store()->Get<State::CurrencyState>()->Currency.GetOrDefault(Core::IdOf<Core::ItemId>("gold"));
    Tap(forGold);
    StepSeconds(1.5);
    EXPECT_EQ(swords(), swordsBefore + 1);
    EXPECT_EQ(Store()->Get<State::CurrencyState>()->Currency.GetOrDefault(Core::IdOf<Core::ItemId>("gold")), gold);
    Testing::Picture::Take("player_craft_road_no_ingots");

    // A ward potion takes two healing potions: those of the pockets go first, and the one on the belt only when the
    // pockets hold a single one. The potions given fill the belt's stack before the pockets.
    const auto healing = [](const State::SlotList& slots) {
        std::uint32_t count = 0;
        for (const State::Slot& slot : slots) {
            count += slot && slot->Id == Core::IdOf<Core::ItemId>("health_potion") ? slot->Count : 0;
        }
        return count;
    };
    const auto inPockets = [&] { return healing(Store()->Get<State::PlayerInventoryState>()->Pockets.Items); };
    const auto onTheBelt = [&] { return healing(Store()->Get<State::PlayerInventoryState>()->Preset.Items); };
    Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(), {Bundle("herb", 4)}, 0, "", "");
    for (int given = 0; given < 12 && (inPockets() < 3 || inPockets() % 2 == 0); ++given) {
        Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(), {Bundle("health_potion", 1)}, 0, "", "");
        StepFrames(2);
    }
    const std::uint32_t worn = onTheBelt();
    ASSERT_GE(worn, 1u) << "the belt carries no healing potion";
    ASSERT_GE(inPockets(), 3u) << "the given potions all went to the belt";
    ASSERT_EQ(inPockets() % 2, 1u);
    const std::uint32_t wards = Owned("ward_potion");
    const auto brew = [&] {
        select("brew_ward");
        Tap(In<Client::Crafting::PlayerCraftRootUIComponent>("View/Result/ItemLayout/Price/Recipe/Buttons/Craft"));
        StepSeconds(1.5);
        Store()->Dispatch(Model::ActiveNotificationChangedEvent{.ActiveNotification = Rules::NotificationType::None});
        StepFrames(3);
    };
    for (int brewed = 1; inPockets() >= 2; ++brewed) {
        const std::uint32_t before = inPockets();
        brew();
        ASSERT_EQ(Owned("ward_potion"), wards + brewed);
        EXPECT_EQ(inPockets(), before - 2) << "the pockets did not pay for the ward potion";
        EXPECT_EQ(onTheBelt(), worn) << "the belt paid while the pockets held enough";
    }
    ASSERT_EQ(inPockets(), 1u);
    const std::uint32_t brewedBefore = Owned("ward_potion");
    brew();
    EXPECT_EQ(Owned("ward_potion"), brewedBefore + 1) << "one potion in the pockets and one on the belt brewed nothing";
    EXPECT_EQ(inPockets(), 0u) << "the pockets' last potion was not spent";
    EXPECT_EQ(onTheBelt(), worn - 1) << "the belt did not pay the rest";
    Testing::Picture::Take("player_craft_road_ward");
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(3);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None);
    CollectThePassQuest("pass_weekly_bread", "Weekly", "Bake 2 loaves of bread");
}

// The chest, mended for its wood, opens beside the pockets under its name and tier, with as many slots as its tier
// gives and what it held from the start; what is taken out of it stays the player's. The player names it and gives
// it another icon, which its screen then shows; a second opening of the window without a change stores nothing more,
// and Cancel throws away what was typed.
TEST_F(StationRoad, ThePlayerMendsTheChestTakesFromItAndNamesIt) {
    GoHome();
    using Client::ContainerScreens::EquipmentContainerRootUIComponent;
    using Client::Crafting::EquipmentContainerCustomizationNotificationRootUIComponent;
    const auto inChest = [](std::string_view path) -> SceneObject& {
        return In<EquipmentContainerRootUIComponent>(path);
    };
    const auto inWindow = [](std::string_view path) -> SceneObject& {
        return In<EquipmentContainerCustomizationNotificationRootUIComponent>(path);
    };
    const auto customization = [] {
        return Store()->Get<State::EquipmentsCustomizationState>()->EquipmentsCustomization.Find(Chest);
    };
    // The chest's own tutorial, which the camp's tutorial road plays, has been seen: the chest keeps what it holds.
    Store()->Dispatch(State::TutorialViewedEvent{.TutorialId = "repaired_home_chest"});
    Use(Chest, Vector3(0, 0, -1));
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentRepair);
    // The chest's long name keeps clear of its tier, and a repair that brings no station back has no caption for them.
    for (const int width : {1920, 2400}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(3);
        SceneObject& panel = In<Client::Crafting::EquipmentRepairRootUIComponent>("View/Panel");
        EXPECT_THAT(Testing::Player::FindTextFaults(panel), testing::IsEmpty()) << width;
        const std::array<Ref<SceneObject>, 1> tier{&*panel.FindChild("Tier")};
        const std::array<Ref<SceneObject>, 1> name{&*panel.FindChild("Header")};
        EXPECT_THAT(Testing::Player::FindCoverings(tier, name), testing::IsEmpty()) << width;
    }
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    EXPECT_FALSE(Testing::Player::FindText("Also brings back"));
    Testing::Picture::Take("station_road_chest_repair");
    Tap(In<Client::Crafting::EquipmentRepairRootUIComponent>("View/Panel/Repair"));
    StepFrames(3);
    ASSERT_TRUE(Station(Chest).IsRepaired);

    Use(Chest, Vector3(0, 0, -1));
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentContainer);
    StepFrames(2);
    EXPECT_EQ(inChest("View/Panel/Label").GetComponent<Canvas::Text>()->GetText(), "Iron-bound chest");
    EXPECT_EQ(inChest("View/Panel/Tier/Text").GetComponent<Canvas::Text>()->GetText(), "I");
    EXPECT_FALSE(inChest("View/Panel/Switcher/Next").GetComponent<Canvas::Button>()->IsInteractable())
        << "one chest has nothing to step to";
    // The chest starts with a little of what mends the other stations, and the pockets' button moves what is like
    // it into the chest; all of it stays the player's.
    const State::SlotList& held = Station(Chest).Container.Items;
    ASSERT_TRUE(!held.empty() && held[0]) << "the chest holds nothing of what it starts with";
    const std::uint32_t wood = Owned("wood");
    const std::uint32_t woodInPockets = PocketsCount("wood");
    ASSERT_GT(woodInPockets, 1u);
    // Half of the pockets' wood is split off and locked, which keeps it out of the move.
    const State::SlotList& pockets = Store()->Get<State::PlayerInventoryState>()->Pockets.Items;
    const auto woodSlot = std::ranges::find_if(
        pockets, [](const State::Slot& slot) { return slot && slot->Id == Core::IdOf<Core::ItemId>("wood"); });
    ASSERT_NE(woodSlot, pockets.end());
    const auto lockedSlot = static_cast<std::uint16_t>(woodSlot - pockets.begin());
    {
        const auto context = Find<Rules::IPlayerItems>()->GetContainer(State::ContainerReference::Pockets);
        State::SplitItem(*context, lockedSlot);
        State::ChangeLockFlag(*context, lockedSlot);
        context->Dispatch();
    }
    StepFrames(2);
    const State::Slot locked = Store()->Get<State::PlayerInventoryState>()->Pockets.Items[lockedSlot];
    ASSERT_TRUE(State::IsLocked(locked));
    Tap(In<Client::Inventory::InventoryRootUIComponent>("View/Panel/Bar/EquipmentMove"));
    StepFrames(3);
    EXPECT_EQ(PocketsCount("wood"), locked->Count)
        << "the unlocked wood in the pockets did not go to the chest beside its like, or the locked wood did";
    EXPECT_EQ(Store()->Get<State::PlayerInventoryState>()->Pockets.Items[lockedSlot], locked);
    EXPECT_EQ(Owned("wood"), wood) << "what lies in the chest is not counted as the player's";
    Testing::Picture::Take("station_road_chest");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("station_road_chest_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);

    const State::Item first = *held[0];
    const auto slots =
        inChest("View/Panel/Slots").GetComponentsInChildren<Client::Inventory::InventorySlotUIComponent>();
    ASSERT_FALSE(slots.empty());
    Testing::Player::Tap(slots[0]->Owner());
    Testing::Player::Tap(slots[0]->Owner());
    StepFrames(3);
    EXPECT_NE(Station(Chest).Container.Items[0], std::optional(first)) << "a double tap did not take the stack out";
    EXPECT_EQ(Owned("wood"), wood) << "what was taken out of the chest was lost on the way";

    Tap(inChest("View/Panel/Rename"));
    StepFrames(3);
    ASSERT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification,
              Rules::NotificationType::EquipmentContainerCustomization);
    const Handle<Canvas::InputField> field = inWindow("View/Panel/NameRow/Name").GetComponent<Canvas::InputField>();
    EXPECT_EQ(field->GetText(), "Iron-bound chest");
    Tap(*field);
    Testing::Player::HitKey(Input::Key::End);
    for (int left = 32; left > 0 && !field->GetText().empty(); --left) {
        Testing::Player::HitKey(Input::Key::Backspace);
    }
    Testing::Player::Type("Ore and wood");
    const auto icons = inWindow("View/Panel/Icons")
                           .GetComponentsInChildren<Client::Crafting::EquipmentContainerSelectorPreviewUIComponent>();
    ASSERT_EQ(icons.size(), 6u);
    Tap(icons[3]->Owner());
    StepFrames(2);
    EXPECT_EQ(field->GetText(), "Ore and wood") << "choosing an icon threw away the typed name";
    Testing::Picture::Take("station_road_chest_name");
    Render::Screen::SetSize(2400, 1080);
    StepFrames(3);
    Testing::Picture::Take("station_road_chest_name_wide");
    Render::Screen::SetSize(1920, 1080);
    StepFrames(3);
    Tap(inWindow("View/Panel/Buttons/Save"));
    StepFrames(3);
    EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::None);
    ASSERT_TRUE(customization());
    EXPECT_EQ(customization()->Name, "Ore and wood");
    EXPECT_EQ(customization()->IconId, Core::EquipmentCustomizationId(4));
    EXPECT_EQ(inChest("View/Panel/Label").GetComponent<Canvas::Text>()->GetText(), "Ore and wood");
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentContainer) << "the chest closed with the window";

    const std::uint64_t stored = Store()->GetSnapshot<State::EquipmentsCustomizationState>().Revision;
    Tap(inChest("View/Panel/Rename"));
    StepFrames(3);
    EXPECT_EQ(field->GetText(), "Ore and wood");
    Tap(inWindow("View/Panel/Buttons/Save"));
    StepFrames(3);
    Tap(inChest("View/Panel/Rename"));
    StepFrames(3);
    Testing::Player::Type(" and more");
    Tap(inWindow("View/Panel/Buttons/Cancel"));
    StepFrames(3);
    EXPECT_EQ(Store()->GetSnapshot<State::EquipmentsCustomizationState>().Revision, stored)
        << "saving nothing or cancelling stored a change";
    EXPECT_EQ(customization()->Name, "Ore and wood");
}

// Signed in, so that the backend keeps the stations across a restart of the client.
struct SignedInStationRoad : StationRoad {
    // The stations' payments in gems are the backend's: a craft finished at once and a tier bought.
    SignedInStationRoad() {
        ServeTheClient(backend);
        backend.Get<Testing::BackendCrafting>();
    }

    // Serves a window for hand play: each player who has chosen a class and a name and closed the window comes next
    // time to the camp past the tutorial and the market's visit, with this gold and these gems, carrying these items,
    // and, unless told otherwise, with a kit of herbs and bread in the storage. The shop sells for that money.
    void ServeTheCampForHandPlay(int gold, int gems, const State::ItemList& carried, bool storageKit = true) {
        backend.Get<Testing::BackendBattlePass>(); // which the market's visit opens
        backend.Get<Testing::BackendShop>();
        Testing::ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
            Testing::BackendMetaStore& meta = backend.Get<Testing::BackendMetaStore>();
            meta.Change(player, Testing::ThroughTheTutorialInTheCamp(), Testing::BackendMetaStore::Notice::Withheld);
            StoreEvents arrived{
                State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation}};
            for (const auto& [currency, amount] : {std::pair{"gold", gold}, std::pair{"gems", gems}}) {
                if (amount > 0) {
                    arrived.emplace_back(
                        State::PlayerCurrencyChangedEvent{.Id = Core::IdOf<Core::ItemId>(currency), .Delta = amount});
                }
            }
            meta.Change(player, arrived, Testing::BackendMetaStore::Notice::Withheld);
            Testing::BackendOperation supplies(backend.Get<Testing::BackendRules>(), player);
            Rules::RouteToInventoryOrStorage(supplies.Items(), carried, 0, "", "");
            if (storageKit) {
                supplies.Items().CreateStorageElement({Bundle("herb", 5), Bundle("bread", 2)}, 0, "", "");
            }
            supplies.Commit();
        });
    }

    Testing::TestBackend backend;
};

// An order of four ingots runs on while the client is closed: started again a minute later, the bench has two ready,
// which its plate counts. Only what fits is taken out: with the pockets full they stay in the bench, which says why;
// with room made they come out, and the last two once their time has run.
TEST_F(SignedInStationRoad, AnOrderRunsOnWhileTheClientIsClosedAndKeepsWhatDoesNotFit) {
    StartSignedIn(backend);
    EnterTheTutorial("Preview1");
    StepSeconds(1);
    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    StaticGroup::Instance()->Send(
        Model::LocationMatchMakingRequest{.LocationId = Configuration::LocationConstant::HomeLocationId});
    StepWithBackendUntil([&] { return !keep && CurrentBattle() && Find<Model::LoadCompleted>(); });
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");
    Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(), {Bundle("wood", 12), Bundle("iron_ore", 12)}, 0, "",
                                     "");
    StepFrames(2);

    Use(Workbench, Vector3(-1, 0, 0));
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentRepair);
    Tap(In<Client::Crafting::EquipmentRepairRootUIComponent>("View/Panel/Repair"));
    StepFrames(3);
    Use(Workbench, Vector3(-1, 0, 0));
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentCraft);
    TapText("Iron ingot");
    StepFrames(2);
    Tap(InCraft("View/Details/Craft/Button"));
    StepFrames(2);
    ASSERT_TRUE(Station(Workbench).EquipmentCraft);
    Tap(InCraft("View/Close"));
    StepSeconds(1);

    // A minute after now: the driven clock starts again from its default time plus this.
    const double elapsed = static_cast<double>(Clock::UtcTicks() - Clock::DefaultDrivenUtcTicks) /
                           static_cast<double>(TimeSpan::TicksPerSecond);
    TutorialClient::StartAgain(OnlineSettings(backend), elapsed + 60);
    Testing::RoadRecord::Continue();
    StepWithBackendUntil([] { return Find<Client::FirstSceneActivator::Completed>() != nullptr; });
    StepUntilFirstScene();
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");
    WaitForTheLocation();
    ArriveInTheLocation();
    ASSERT_TRUE(Station(Workbench).IsRepaired) << "the repair was not kept";
    ASSERT_TRUE(Station(Workbench).EquipmentCraft) << "the order was not kept";
    EXPECT_EQ(State::EquipmentCraftUtils::CalculateCraftData(Station(Workbench).EquipmentCraft,
                                                             Find<Core::ITimeProvider>()->Current())
                  .NotCollected,
              2);
    EXPECT_TRUE(Testing::Player::FindText("2/4")) << "the plate does not count the two ready";
    Testing::Picture::Take("station_road_after_restart");

    // With the pockets full of herbs nothing of the order fits: the bench keeps it and says why.
    std::uint32_t fill = 0;
    while (Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(), {Bundle("herb", 50)}, 0, "", "")
               .HasFitInInventory() &&
           ++fill < 40) {
    }
    StepFrames(2);
    Use(Workbench, Vector3(-1, 0, 0));
    EXPECT_TRUE(Told("Not enough room in your bag"));
    EXPECT_EQ(Station(Workbench).EquipmentCraft->CollectedCrafts, 0);
    EXPECT_EQ(Owned("iron_ingot"), 0u);
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
    Testing::Picture::Take("station_road_kept_in_the_bench");

    // With room made what is ready comes out at the next use of the bench, and the rest once its time has run.
    const std::vector<State::SlotReference> herbs =
        Find<Rules::IPlayerItems>()->GetAllItems().At(Core::IdOf<Core::ItemId>("herb")).References;
    for (const State::SlotReference slot : herbs) {
        Rules::RemoveByReference(*Find<Rules::IPlayerItems>(), slot);
    }
    StepFrames(2);
    Use(Workbench, Vector3(-1, 0, 0));
    EXPECT_EQ(Owned("iron_ingot"), 2u) << "the two ingots ready were not taken out";
    ASSERT_TRUE(Station(Workbench).EquipmentCraft) << "the two still to come were given up";
    EXPECT_EQ(Station(Workbench).EquipmentCraft->CollectedCrafts, 2);
    StepSeconds(61);
    Use(Workbench, Vector3(-1, 0, 0));
    EXPECT_EQ(Owned("iron_ingot"), 4u) << "the order's last two ingots were not taken out";
    EXPECT_FALSE(Station(Workbench).EquipmentCraft);
    Testing::Picture::Take("station_road_order_taken_after_restart");

    // Finished at once for gems, which the backend takes: one gem for the one craft not done.
    const Core::ItemId gems = Core::IdOf<Core::ItemId>("gems");
    backend.Get<Testing::BackendMetaStore>().Change(backend.Get<Testing::BackendUsers>().Registered.back(),
                                                    {State::PlayerCurrencyChangedEvent{.Id = gems, .Delta = 5}});
    Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(), {Bundle("iron_ore", 3)}, 0, "", "");
    StepWithBackendUntil([] { return Gems() == 5u; });
    Use(Workbench, Vector3(-1, 0, 0));
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::EquipmentCraft);
    Tap(InCraft("View/Details/Craft/Button"));
    StepFrames(2);
    ASSERT_TRUE(Station(Workbench).EquipmentCraft) << "no ingot was ordered";
    Tap(InCraft("View/Details/SpeedUp/Button"));
    StepFrames(2);
    TapText("Finish");
    StepWithBackendUntil([] { return Gems() == 4u && !UI::LoadingNotificationScope::IsActive(Store()); });
    StepFrames(2);
    EXPECT_LE(Station(Workbench).EquipmentCraft->EndTime, Find<Core::ITimeProvider>()->Current())
        << "the paid ingot is not finished";
    Tap(InCraft("View/Details/Progress/Collect"));
    StepFrames(3);
    EXPECT_EQ(Owned("iron_ingot"), 5u);
    EXPECT_EQ(backend.Get<Testing::BackendCrafting>().Crafts.size(), 1u) << "the backend took no payment";
}

// Serves a window of the game for hand play of the bag and the stations: choose a class and a name and close the
// window; the next start comes to the camp past the tutorial and the market's visit (which opens the storage), with
// wood, herbs and ore for the stations and the crafts, gold and gems, eight tomes for the class's ranks, and a kit of
// herbs and bread in the storage. The shop sells for that gold, such as the starter kit.
TEST_F(SignedInStationRoad, DISABLED_ServesTheCampForHandPlay) {
    ServeTheCampForHandPlay(300, 60,
                            {Bundle("wood", 12), Bundle("herb", 8), Bundle("iron_ore", 12), Bundle("tome", 8)});
}

// Serves a window of the game for hand play of the storage's kits: as the camp above, but with the storage empty and
// the pockets and the backpack full of armour and weapons, so that what the shop sells for the gold, such as the
// starter kit, does not fit and comes as the storage's first kit, which its tips then explain.
TEST_F(SignedInStationRoad, DISABLED_ServesAFullBagForHandPlay) {
    State::ItemList gear;
    for (const std::string_view name :
         {"iron_helm", "iron_boots", "iron_greaves", "iron_cuirass", "leather_hood", "leather_boots", "leather_pants",
          "leather_jerkin", "ember_sword", "iron_sword"}) {
        gear.push_back(Bundle(name, 1));
        gear.push_back(Bundle(name, 1));
    }
    // With the bread that the tutorial leaves, this fills the last slot of the backpack.
    gear.push_back(Bundle("yew_bow", 1));
    ServeTheCampForHandPlay(600, 0, gear, false);
}

// Serves a window of the game for hand play of the first homecoming: choose a class and a name and close the window;
// the next start comes to the market of Greywatch as the tutorial has just ended there, and the way home by the map
// brings the smith's word of the new crafts.
TEST_F(SignedInStationRoad, DISABLED_ServesTheMarketAtTheTutorialsEndForHandPlay) {
    backend.Get<Testing::BackendBattlePass>(); // which the market's visit opens
    Testing::ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
        backend.Get<Testing::BackendMetaStore>().Change(
            player, Testing::AtTheTutorialsEndIn(Core::IdOf<Core::LocationId>("greywatch_market")),
            Testing::BackendMetaStore::Notice::Withheld);
    });
}

// Signed in, the windows of the first homecoming come from the backend's answers: the day's reward once its state is
// in, what it gave once the backend has paid it, and the season's preview once the pass comes, up to 20 seconds after
// the camp has loaded. No line of the player's or the watchman's is seen while one of them covers the game, and both
// are said once they have closed.
TEST_F(SignedInMapRoad, TheFirstHomecomingsLinesAreNeverUnderTheWindowsOfTheBackendsAnswers) {
    using Rules::NotificationType;
    backend.Get<Testing::BackendShop>();
    backend.Get<Testing::BackendBattlePass>();
    backend.Get<Testing::BackendDiaries>();
    StartSignedIn(backend);
    EnterTheTutorial();
    StepSeconds(1);
    Store()->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation});
    Store()->Dispatch(State::TutorialCompletedEvent{});
    Store()->Dispatch(Testing::TheNewCraftsToldOf());
    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    StaticGroup::Instance()->Send(
        Model::LocationMatchMakingRequest{.LocationId = Configuration::LocationConstant::HomeLocationId});
    const auto notification = [] { return Store()->Get<Model::NotificationState>()->ActiveNotification; };
    const auto covering = [&] {
        const NotificationType shown = notification();
        return ActiveScreen() != Rules::ScreenType::None ||
               (shown != NotificationType::None && shown != NotificationType::DiaryStageCompletedNew &&
                shown != NotificationType::DiaryQuestChainCompleted &&
                shown != NotificationType::DiaryQuestItemCollected);
    };
    const auto lineShown = []() -> std::string {
        for (const Handle<Component>& shown : Scenes::FindComponents(TypeId<Battle::UnitMessageUIComponent>(), true)) {
            const Handle<SceneObject> text = shown->Owner().FindChild("View/Text");
            if (text && text->IsActiveInHierarchy()) {
                return text->GetComponent<Canvas::Text>()->GetText();
            }
        }
        return {};
    };
    const auto said = [] {
        const auto* player =
            Store()->Get<Battle::UnitsMessageState>()->LastMessages.Find(Find<Model::PlayerInGameState>()->Id);
        const auto* watchman =
            Store()->Get<Model::NpcsMessageState>()->NpcToMessageMap.Find(Core::IdOf<Core::NpcId>("camp_watchman"));
        return player && watchman;
    };
    const auto passHeld = [] { return State::HasBattlePass(*Store()->Get<State::BattlePassState>()); };
    StepUntil([&] { return !keep && CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
    std::vector<std::string> covered;
    bool rewardShown = false;
    bool previewShown = false;
    double windowSince = -1;
    double quietSince = -1;
    const double end = Clock::PreciseTime() + 60;
    while (Clock::PreciseTime() < end) {
        StepFrame();
        const double now = Clock::PreciseTime();
        if (const std::string line = lineShown(); covering() && !line.empty()) {
            if (covered.empty()) {
                Testing::Picture::Take("road_camp_signed_in_line_covered");
            }
            std::string seen = fmt::format("\"{}\" under notification {}, screen {}", line,
                                           static_cast<int>(notification()), static_cast<int>(ActiveScreen()));
            if (covered.empty() || covered.back() != seen) {
                covered.push_back(std::move(seen));
            }
        }
        if (!covering()) {
            windowSince = -1;
            quietSince = quietSince < 0 ? now : quietSince;
            if (said() && passHeld() && rewardShown && now - quietSince > 3) {
                break;
            }
            continue;
        }
        quietSince = -1;
        windowSince = windowSince < 0 ? now : windowSince;
        if (now - windowSince < 1) {
            continue;
        }
        if (ActiveScreen() == Rules::ScreenType::BattlePassPreview) {
            previewShown = true;
            PutAwayTheSeasonsPreview();
        } else if (notification() == NotificationType::EnterRewards) {
            rewardShown = true;
            Testing::Player::TapText("Collect");
            StepFrames(3);
        } else if (notification() == NotificationType::DiaryUnlockNotification) {
            CloseTheDiaryAnnouncement();
        } else {
            Testing::Player::Tap(Testing::Player::Spot(200, 200));
            StepFrames(3);
        }
        windowSince = -1;
    }
    EXPECT_TRUE(rewardShown) << "the backend's day's reward never opened";
    EXPECT_TRUE(previewShown) << "the season's preview of the backend's pass never opened";
    EXPECT_TRUE(passHeld()) << "the backend's pass never came";
    EXPECT_TRUE(said()) << "the player's line or the watchman's call was never said";
    EXPECT_THAT(covered, testing::IsEmpty()) << "a line was seen under a window of the arrival";
    Testing::Picture::Take("road_camp_signed_in_lines_after_the_windows");
}

// Coming home, the camp's scenario gives the quest to light the watch's beacon, puts the ring before it and the
// watchman beside it, who calls the player over as the quest is given, and the player says what is asked; a restart
// before the player goes there brings the ring back, and the watchman, spoken to, tells of the ring. Stepping into the
// ring completes the quest: the watchman cheers, the beacon burns, the watchman's flint is named, the player says so,
// and the watchman has his own words again. The look of the beacon is stored, so it still burns after a restart.
TEST_F(SignedInMapRoad, TheCampsBeaconLitByItsScenarioStaysLitAcrossARestart) {
    StartSignedIn(backend);
    EnterTheTutorial("Preview1");
    StepSeconds(1);
    FightInTheKeepAndFellItsGolem();
    const Handle<Battle::BattleGroup> keep = CurrentBattle();
    LeaveTheKeepByItsPortalFor("Lantern Camp", true);
    StepUntil([&] { return !keep && CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");

    const Core::QuestId beaconQuest = Core::IdOf<Core::QuestId>("light_the_camp_beacon");
    const auto quest = [&] { return Store()->Get<State::QuestsState>()->Quests.Find(beaconQuest); };
    const auto beacon = [](std::string_view look) {
        for (const Handle<SceneObject>& root : Scenes::Roots()) {
            if (const auto group = root->GetComponentInChildren<Client::Scenarios::ScenarioObjectGroup>()) {
                return group->Owner().FindChild(look)->IsActiveInHierarchy();
            }
        }
        ADD_FAILURE() << "the camp has no beacon";
        return false;
    };
    const auto said = [] {
        const auto& lines = Store()->Get<Battle::UnitsMessageState>()->LastMessages;
        const auto* line = lines.Find(Find<Model::PlayerInGameState>()->Id);
        return line ? line->Text : std::string();
    };
    ASSERT_TRUE(quest()) << "coming home gave no quest";
    EXPECT_FALSE(quest()->IsCompleted);
    EXPECT_TRUE(beacon("Cold"));
    EXPECT_FALSE(beacon("Lit"));
    // The player's line waits for the windows of the arrival to close, so it says who calls.
    EXPECT_EQ(said(), "The beacon is cold. Tobin the watchman is waving me over to it.");
    const auto called = [] {
        return Store()->Get<Model::NpcsMessageState>()->NpcToMessageMap.Find(Core::IdOf<Core::NpcId>("camp_watchman"));
    };
    ASSERT_TRUE(called()) << "the watchman said nothing as the quest was given";
    EXPECT_EQ(called()->Text, "You there! Over here, by the beacon!");
    const Model::NpcPlacementState* watchman =
        Store()->Get<Model::SpawnedNpcsState>()->Npcs.Find(Core::IdOf<Core::NpcId>("camp_watchman"));
    ASSERT_TRUE(watchman) << "the scenario places no watchman by the beacon";
    EXPECT_LT(glm::distance(watchman->Position, Vector3(6, 0, 7)), 0.1f);
    Testing::Picture::Take("road_camp_beacon_cold");

    // A note of an invitation at the top of the screen, while the line is over the player's head at the top of the
    // camp: the line keeps out from under the note at either shape.
    const SceneObject& canvas = StaticGroup::Instance()->Owner();
    Store()->Dispatch(Model::PopupMessageAddedEvent{
        .Message = {.Position = Model::MessagePopupPosition::Top, .Message = "Invitation sent to Bram"}});
    const auto bubble = []() -> Handle<SceneObject> {
        for (const Handle<Component>& shown : Scenes::FindComponents(TypeId<Battle::UnitMessageUIComponent>(), true)) {
            const Handle<SceneObject> view = shown->Owner().FindChild("View");
            if (view && view->IsActiveInHierarchy()) {
                return view;
            }
        }
        return {};
    };
    for (const auto& [width, picture] :
         {std::pair{1920, "road_camp_beacon_invited"}, std::pair{2400, "road_camp_beacon_invited_wide"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(20);
        ASSERT_TRUE(bubble()) << "the line is no longer over the player at " << width;
        const Rect note =
            Testing::Player::ScreenRectOf(*canvas.FindChild("StaticCanvas/Popups/MessagePopup/View/Popup"));
        const Rect line = Testing::Player::ScreenRectOf(*bubble());
        EXPECT_FALSE(note.IsEmpty());
        EXPECT_FALSE(note.Overlaps(line)) << "the line lies under the note at " << width;
        Testing::Picture::Take(picture);
    }
    Render::Screen::SetSize(1920, 1080);

    // Coming back to the camp with the quest still to do, the ring is there again.
    ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
    ASSERT_TRUE(quest());
    EXPECT_FALSE(quest()->IsCompleted);
    EXPECT_TRUE(beacon("Cold"));
    // The daily reward may have covered his first call: he calls again at each coming while the beacon is cold.
    ASSERT_TRUE(called()) << "the watchman does not call again while the beacon is cold";
    EXPECT_EQ(called()->Text, "You there! Over here, by the beacon!");
    using Dialogues = std::vector<Core::DialogueId>;
    const Vector3 arrival = PlayerPosition();
    OpenTheDialogue("camp_watchman");
    EXPECT_EQ(ShownDialogues(), Dialogues{Core::IdOf<Core::DialogueId>("watchman_ring")})
        << "the watchman does not tell of the ring while the quest is to do";
    StepSeconds(2);
    // His stores are not offered beside the ring, and he says why.
    EXPECT_TRUE(Testing::Player::FindText("The old fire still sleeps in the stones. Step into the ring before the "
                                          "beacon, and it will wake. Until she burns, the watch's stores stay shut."))
        << "the watchman does not say why his stores are shut";
    Testing::Picture::Take("road_camp_watchman_ring");
    LeaveTheDialogue();
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the watchman's dialogue does not close";
    ASSERT_TRUE(WalkTo(arrival, 10)) << "the player did not walk back from the watchman";
    // The watchman's cheer opens at the ring's edge, and the player stops there, short of the centre.
    WalkTo({8, 0, 4.5f}, 10);
    StepUntil([&] { return quest() && quest()->IsCompleted; }, 300);
    ASSERT_TRUE(quest()->IsCompleted) << "the ring was not there after the restart";
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 120);
    EXPECT_EQ(ShownDialogues(), Dialogues{Core::IdOf<Core::DialogueId>("watchman_beacon_lit")})
        << "the watchman does not cheer the beacon";
    StepSeconds(2);
    Testing::Picture::Take("road_camp_watchman_cheers");
    LeaveTheDialogue();
    StepSeconds(0.5);
    EXPECT_TRUE(beacon("Lit"));
    EXPECT_FALSE(beacon("Cold"));
    EXPECT_TRUE(Testing::Player::FindText("Watchman's flint")) << "the flint is not named";
    EXPECT_EQ(said(), "The beacon burns. The watch will see it from the pines.");
    // The player stands by the top of the camp. The flint's notice keeps off the player's own bar and line and off
    // the player, and leaves the HUD's status, round buttons, minimap and interact button in sight, at either shape.
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    ASSERT_TRUE(hud);
    const auto hudPartsUnder = [&](const Rect& box) {
        std::vector<Handle<SceneObject>> parts;
        for (const std::string_view path : {"Root/Status", "Root/Experience", "Root/ClassButton", "Root/Minimap",
                                            "Root/Corner", "Root/Interaction/View"}) {
            parts.push_back(hud->Owner().FindChild(path));
        }
        for (const Ref<SceneObject>& button : hud->Owner().FindChild("Root/Buttons")->Children()) {
            parts.push_back(button.Get());
        }
        std::vector<std::string> under;
        for (const Handle<SceneObject>& part : parts) {
            if (part && box.Overlaps(Canvas::ShownBoxOnScreen(std::array{part}))) {
                under.push_back(part->Name());
            }
        }
        return under;
    };
    const auto notice = [] {
        const auto found =
            Scenes::FindComponents(TypeId<Client::Scenarios::QuestItemCollectedNotificationRootUIComponent>());
        EXPECT_EQ(found.size(), 1u);
        return found.empty() ? Rect{} : Testing::Player::ScreenRectOf(*found.front()->Owner().FindChild("View"));
    };
    for (const auto& [width, picture] :
         {std::pair{2400, "road_camp_beacon_lit_wide"}, std::pair{1920, "road_camp_beacon_lit"}}) {
        Render::Screen::SetSize(width, 1080);
        StepFrames(20);
        const Rect own = Battle::ShownOwnUnitWidgetBox();
        ASSERT_FALSE(own.IsEmpty()) << "the player's own bar is not shown at " << width;
        ASSERT_TRUE(bubble()) << "the line is no longer over the player at " << width;
        EXPECT_FALSE(notice().IsEmpty());
        EXPECT_FALSE(notice().Overlaps(own))
            << "the flint's notice lies over the player's own bar or line at " << width;
        EXPECT_FALSE(notice().Overlaps(Battle::ShownOwnUnitFigureBox()))
            << "the flint's notice lies over the player at " << width;
        EXPECT_THAT(hudPartsUnder(notice()), testing::IsEmpty()) << "under the flint's notice at " << width;
        // The line, longer than most, stays within its bubble.
        const Handle<Canvas::Text> words = bubble()->FindChild("Text")->GetComponent<Canvas::Text>();
        const Rect area = words->TextArea();
        const Rect first = words->CharacterBox(0);
        const Rect last = words->CharacterBox(words->CharacterCount() - 1);
        EXPECT_LE(first.Max().y, area.Max().y + 1) << "the line runs out of the top of its bubble at " << width;
        EXPECT_GE(last.Y, area.Y - 1) << "the line runs out of the bottom of its bubble at " << width;
        Testing::Picture::Take(picture);
    }
    StepSeconds(3);
    EXPECT_FALSE(Testing::Player::FindText("Watchman's flint")) << "the flint's notice did not close by itself";
    OpenTheDialogue("camp_watchman");
    EXPECT_FALSE(ShownDialogues().empty());
    EXPECT_EQ(std::ranges::count(ShownDialogues(), Core::IdOf<Core::DialogueId>("watchman_ring")), 0)
        << "the watchman still tells of the ring once the beacon burns";
    LeaveTheDialogue();

    ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
    EXPECT_TRUE(beacon("Lit")) << "the beacon went cold across the restart";
    EXPECT_FALSE(beacon("Cold"));
    ASSERT_TRUE(quest());
    EXPECT_TRUE(quest()->IsCompleted);
    Testing::Picture::Take("road_camp_beacon_after_restart");
}

// A new player led by the start tutorial: in the keep the first quest's step frames the attack button, which alone
// takes taps; its card counts each foe that falls to the player up to the goal, the rewards arrive at the end of that
// frame and the golem's quest begins, and after the golem the elder calls the player home. The camp keeps the player in
// once the elder has been spoken to, while the old stone that he points to is the quest: the elder and then the stone
// are each pointed at, marked, and make the interact button glow.
struct NewPlayerRoad : MapRoad {
    static Core::QuestId Quest(std::string_view name) { return Core::IdOf<Core::QuestId>(name); }
    static Ref<State::TutorialState> Tutorial() { return Store()->Get<State::TutorialState>(); }
    static int ProgressOf(std::string_view name) {
        const State::QuestState* quest = Store()->Get<State::QuestsState>()->Quests.Find(Quest(name));
        return quest ? quest->Progress : -1;
    }
    static bool ExitShut() {
        const Ref<Model::LocationExitBlockState> block = Store()->Get<Model::LocationExitBlockState>();
        return block && block->IsBlocked();
    }
    static Handle<Client::ItemWidgets::InteractionUIComponent> InteractButton() {
        return Scenes::FindComponent<Client::ItemWidgets::InteractionUIComponent>();
    }
    static bool InteractButtonGlows() {
        const Handle<Client::ItemWidgets::InteractionUIComponent> interact = InteractButton();
        return interact && interact->Owner().FindChild("View/QuestBack")->IsActiveInHierarchy();
    }
    static Handle<Client::Quests::QuestTargetValidationProvider> Targets() {
        return CurrentBattle()->Owner().GetComponentInChildren<Client::Quests::QuestTargetValidationProvider>();
    }
    // Whether the quest's nearest target stands there.
    static void ExpectPointedAt(const Vector3& place) {
        const Handle<Client::Quests::QuestTargetValidationProvider> targets = Targets();
        ASSERT_TRUE(targets && targets->ClosestQuestTarget()) << "nothing is pointed at";
        EXPECT_LT(glm::distance(targets->ClosestQuestTarget()->Position(), place), 0.5f);
    }
    // Where the camp's scenario places the old stone.
    static Vector3 Stone() { return {-5, 0, 5}; }

    // Taps the next button of the open dialogue, as a reader does once each page has typed out, until it closes.
    static void ReadTheDialogueToItsEnd() {
        const Handle<Client::NpcDialogue::DialogueAnimationUIComponent> pages =
            Scenes::FindComponent<Client::NpcDialogue::DialogueAnimationUIComponent>();
        ASSERT_TRUE(pages) << "no dialogue is open";
        for (int turn = 0; turn < 10 && pages && ActiveScreen() == Rules::ScreenType::NpcDialogue; ++turn) {
            StepSeconds(8);
            Testing::Player::Tap(*pages->Owner().FindChild("Swap/Return/Panel/Next"));
            StepSeconds(1.1);
        }
        EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None) << "the dialogue does not close";
    }

    // The health potions that the player carries.
    static std::uint32_t PotionsInPockets() { return Carried("health_potion"); }

    // The box on the screen round the figure of the keep's chest, in pixels, y up.
    static Rect ChestOnScreen(const Battle::SelfFinalContainer& chest) {
        Vector2 low{1e9f, 1e9f};
        Vector2 high{-1e9f, -1e9f};
        // Each stage of the chest has a model of its own; the one shown is measured.
        for (const std::string_view stage : {"Shut/Model", "Open/Model", "Spent/Model"}) {
            const Handle<SceneObject> model = chest.ChestGroup().Owner().FindChild(stage);
            if (!model || !model->IsActiveInHierarchy()) {
                continue;
            }
            for (const Handle<Render::Renderer>& renderer : model->GetComponentsInChildren<Render::Renderer>()) {
                const Bounds bounds = renderer->WorldBounds();
                for (int corner = 0; corner < 8; ++corner) {
                    const Vector3 at =
                        bounds.Center +
                        bounds.Extents * Vector3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
                    const Vector3 point = Render::Camera::Main()->WorldToScreen(at);
                    low = glm::min(low, Vector2(point));
                    high = glm::max(high, Vector2(point));
                }
            }
        }
        EXPECT_LE(low.x, high.x) << "no model of the chest is shown";
        return Rect::FromCorners(low, high);
    }

    // The keep cleared, its chest comes to stand beside the player, clear of the player's figure at both shapes of the
    // screen.
    static void ExpectTheKeepsChestBesideThePlayer() {
        StepUntil([] { return bool(Find<Battle::SelfFinalContainer>()); }, 600);
        const Handle<Battle::SelfFinalContainer> chest = Find<Battle::SelfFinalContainer>();
        ASSERT_TRUE(chest) << "no chest comes with the keep cleared";
        StepSeconds(0.5);
        for (const int width : {1920, 2400}) {
            Render::Screen::SetSize(width, 1080);
            StepFrames(3);
            const Rect figure = Battle::ShownOwnUnitFigureBox();
            ASSERT_FALSE(figure.IsEmpty());
            EXPECT_FALSE(ChestOnScreen(*chest).Overlaps(figure)) << "the chest stands over the player at " << width;
            // Its plate, the chest's icon at its left end, keeps off the player's figure and bar as a fellow's name
            // and bar do.
            const Handle<Client::Npc::NpcPlateClearance> plate =
                chest->ChestGroup().Owner().GetComponentInChildren<Client::Npc::NpcPlateClearance>(true);
            ASSERT_TRUE(plate) << "the chest has no plate";
            const Rect shown = Canvas::ShownBoxOnScreen(plate->Parts());
            ASSERT_FALSE(shown.IsEmpty()) << "the chest's plate is not shown at " << width;
            const Rect bar = Battle::ShownOwnUnitBarBox();
            EXPECT_FALSE(shown.Overlaps(figure)) << "the chest's plate lies on the player at " << width;
            EXPECT_FALSE(shown.Overlaps(bar)) << "the chest's plate lies on the player's bar at " << width;
            Testing::Picture::Take(fmt::format("road_keep_chest_plate_{0}", width));
        }
        Render::Screen::SetSize(1920, 1080);
        StepFrames(3);
        Testing::Picture::Take("road_keep_chest_beside_the_player");
    }

    // From the entry into the keep, by the first quest and the golem's, to the elder's call home, read to its end.
    static void PlayTheKeep(std::string_view preview) {
        ExpectTheTutorialQuestTracked();
        // A newcomer tries the attack button before any foe is in reach: the strike is still to be taught.
        const Handle<Client::ItemWidgets::ActiveWeaponUIComponent> attack =
            CurrentBattle()->Owner().GetComponentInChildren<Client::ItemWidgets::ActiveWeaponUIComponent>();
        ASSERT_TRUE(attack);
        Testing::Player::Tap(*attack);
        StepSeconds(0.5);
        EXPECT_TRUE(Model::TutorialUtils::HasActiveStep(*Store()->Get<Model::ActiveTutorialStepsState>(),
                                                        Core::IdOf<Core::TutorialStepId>("strike")))
            << "a tap at the air ended the step that teaches the strike";
        // With the first foe in reach, the first quest's step frames the attack button.
        WalkUpToTheKeepsFirstFoe();
        StepSeconds(0.5);
        FollowTheFirstTutorialStep(preview);
        const auto fell = [](Ecs::Entity foe) {
            World().Write<Battle::HealthChangeRequestElement>(foe).Add(
                {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
            StepSeconds(0.3);
        };
        const std::uint32_t potions = PotionsInPockets();
        ASSERT_EQ(ProgressOf("clear_the_keep"), 0);

        ASSERT_TRUE(FellTheNearestEnemy({"skeleton", "cultist", "wolf"}));
        StepFrames(2);
        EXPECT_EQ(ProgressOf("clear_the_keep"), 1) << "the foe felled by the attack button is not counted";
        EXPECT_TRUE(Testing::Player::FindText("Clear the keep: defeat 5 enemies 1/5")) << "the card does not count";
        EXPECT_EQ(ProgressOf("slay_the_golem"), -1);
        // Of the skeletons and wolves that stand from the start, each counts; the cultists wait behind the crypt's
        // gate.
        int felled = 1;
        for (const std::string_view kind : {"skeleton", "wolf"}) {
            for (const Ecs::Entity foe : Units(kind)) {
                if (felled == 5 || World().Get<Battle::HealthParameter>(foe).Value <= 0) {
                    continue;
                }
                fell(foe);
                ++felled;
                if (felled < 5) {
                    EXPECT_EQ(ProgressOf("clear_the_keep"), felled);
                }
            }
        }
        EXPECT_EQ(felled, 5);
        StepSeconds(0.5);
        EXPECT_EQ(ProgressOf("clear_the_keep"), -1) << "the completed quest is kept";
        EXPECT_EQ(ProgressOf("slay_the_golem"), 0) << "the next quest did not begin";
        EXPECT_EQ(Tutorial()->ActiveQuestId, Quest("slay_the_golem"));
        EXPECT_EQ(PotionsInPockets(), potions + 2) << "the quest's rewards did not arrive";
        EXPECT_EQ(Store()->Get<Model::NotificationState>()->ActiveNotification, Rules::NotificationType::ItemReceived)
            << "the quest's rewards arrive unseen";
        Testing::Picture::Take("road_first_quest_rewards");
        TapThroughTheReceivedItems();
        Testing::Picture::Take("road_first_quest_done");
        ASSERT_NO_FATAL_FAILURE(ExpectTheKeepsChestBesideThePlayer());
        // The golem's mark stands over its head, as the skeletons' did.
        StepSeconds(0.5);
        EXPECT_GT(ExpectTheMarksOverTheHeads(), 0) << "the golem has no mark";

        for (const Ecs::Entity golem : Units("keep_golem")) {
            fell(golem);
        }
        StepSeconds(0.5);
        EXPECT_EQ(Tutorial()->ActiveQuestId, Quest("speak_with_the_elder")) << "the golem's quest did not lead home";
        StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
        // What the golem's quest gave comes first, over the elder's call.
        TapThroughTheReceivedItems();
        StepSeconds(6);
        EXPECT_TRUE(Testing::Player::FindText(
            "The keep is quiet at last, friend. Come home to the camp; I would speak with you by the fire."))
            << "the elder does not call the player home";
        Testing::Picture::Take("road_elder_calls");
        ReadTheDialogueToItsEnd();
    }

    // Home to the camp and up to the elder, who points to the stone; from then on the camp keeps the player in. The
    // keep's chest was left closed: its exit asks first, and leaving the chest behind goes home at once, where the
    // elder called.
    static void SpeakWithTheElder() {
        const Handle<Battle::BattleGroup> keep = CurrentBattle();
        ASSERT_NO_FATAL_FAILURE(FollowTheEldersCallThroughTheKeepsPortal());
        StepUntil([&] { return !keep && CurrentBattle() && Find<Model::LoadCompleted>(); }, 6000);
        ArriveInTheLocation();
        ASSERT_EQ(Scenes::Active().Name(), "lantern_camp");
        // Not yet: a player who walks off before hearing the elder goes out onto the map, where he tells the way back.
        EXPECT_FALSE(ExitShut()) << "the camp keeps in a player who has not heard the elder yet";
        const Model::NpcPlacementState elder =
            Store()->Get<Model::SpawnedNpcsState>()->Npcs.At(Core::IdOf<Core::NpcId>("camp_elder"));
        StepSeconds(0.5);
        ExpectPointedAt(elder.Position);
        ExpectTheCompassHiddenNearItsTarget();
        Testing::Picture::Take("road_camp_elder_pointed_out");
        // He stands on the near side of the fire, beside the way in.
        ASSERT_TRUE(WalkTo(elder.Position + Vector3(0.9f, 0, -1.3f), 10)) << "the player did not reach the elder";
        StepSeconds(0.3);
        EXPECT_TRUE(InteractButtonGlows()) << "the interact button does not glow over the elder";
        Testing::Picture::Take("road_camp_elder_interact_glow");
        Testing::Player::Tap(*InteractButton()->Owner().FindChild("View/Press"));
        StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
        StepSeconds(0.5);
        EXPECT_EQ(Tutorial()->ActiveQuestId, Quest("read_the_old_stone")) << "speaking with the elder did not count";
        // His greeting first, then the stone: the next quest's line waits for what he is saying.
        EXPECT_TRUE(Testing::Player::FindTextBeginning("Welcome to Lantern Camp, friend."))
            << "the elder does not greet the player first";
        const Handle<Client::NpcDialogue::DialogueAnimationUIComponent> pages =
            Scenes::FindComponent<Client::NpcDialogue::DialogueAnimationUIComponent>();
        ASSERT_TRUE(pages) << "no dialogue is open";
        bool isStoneNamed = false;
        for (int turn = 0; turn < 4 && !isStoneNamed && ActiveScreen() == Rules::ScreenType::NpcDialogue; ++turn) {
            StepSeconds(8);
            Testing::Player::Tap(*pages->Owner().FindChild("Swap/Return/Panel/Next"));
            StepSeconds(1.1);
            isStoneNamed =
                static_cast<bool>(Testing::Player::FindTextBeginning("Before you go, read the old stone by the path."));
        }
        EXPECT_TRUE(isStoneNamed) << "the elder does not point to the stone after his greeting";
        ReadTheDialogueToItsEnd();
        EXPECT_TRUE(ExitShut()) << "the way out opens before the stone was read";
        // A tap on the map says why the way out stays shut, in words that fit the camp: the keep is cleared by now.
        {
            const Handle<Client::HUD::HUDRootUIComponent> hud =
                CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
            ASSERT_TRUE(hud);
            const Handle<SceneObject> minimap = hud->Owner().FindChild("Root/Minimap");
            StepUntil([&] { return !Canvas::Pointers::IsShielded(Testing::Player::Spot(*minimap).Point); }, 600);
            Tap(*minimap);
            StepFrames(3);
            EXPECT_THAT(Popups(), testing::Contains("Your work here is not done yet: the way out stays shut."))
                << "the camp's shut way out is not explained, or is explained as the keep's";
            EXPECT_EQ(Scenes::Active().Name(), "lantern_camp");
        }
    }

    // Up to the stone, which can be used once, while the chest does not answer; once it is read, the trader asks for
    // the camp's chest before the player goes, and the way out stays shut.
    static void ReadTheStone() {
        StepSeconds(0.5);
        ExpectPointedAt(Stone());
        // The quest's mark stands over the old stone, as over the other things the quests send the player to: the
        // camp's other stones, which can be touched too, bear none.
        const auto marked = [] {
            for (const Handle<Component>& object :
                 Scenes::FindComponents(TypeId<Client::QuestObjects::QuestObjectGroup>())) {
                const Handle<SceneObject> mark = object->Owner().FindChild("Icon/Mark");
                // Brought down under the screen's top, the mark stands lower, still over the stone.
                const Handle<UI::FigureKeepOut> down = mark ? mark->GetComponent<UI::FigureKeepOut>() : nullptr;
                if (mark && mark->IsActiveInHierarchy() &&
                    glm::distance(Vector2(mark->GetTransform().Position().x, mark->GetTransform().Position().z),
                                  Vector2(Stone().x, Stone().z)) < 0.1f &&
                    mark->GetTransform().Position().y > (down && down->IsMarked() ? 0.9f : 1.5f)) {
                    return true;
                }
            }
            return false;
        };
        StepUntil(marked, 120);
        EXPECT_TRUE(marked()) << "no quest mark stands over the old stone";
        Testing::Picture::Take("road_camp_stone_pointed_out");
        EXPECT_TRUE(CampTutorials::Refuses(CampTutorials::Chest, Vector3(0, 0, -1)))
            << "the chest answers before the stone is read";
        // Round the far side of the fire: the elder stands on its near side.
        ASSERT_TRUE(WalkTo({2.2f, 0, 2.6f}, 10)) << "the player did not get round the fire";
        ASSERT_TRUE(WalkTo(Stone() - Vector3(0, 0, 1.8f), 10)) << "the player did not reach the stone";
        StepSeconds(0.3);
        EXPECT_TRUE(InteractButtonGlows()) << "the interact button does not glow over the stone";
        Testing::Player::Tap(*InteractButton()->Owner().FindChild("View/Press"));
        StepUntil([] { return Tutorial()->ActiveQuestId == Quest("mend_the_chest"); }, 300);
        EXPECT_EQ(Tutorial()->ActiveQuestId, Quest("mend_the_chest")) << "reading the stone did not count";
        TapThroughTheReceivedItems();
        const Model::NpcMessage* elderSays =
            Store()->Get<Model::NpcsMessageState>()->NpcToMessageMap.Find(Core::IdOf<Core::NpcId>("camp_elder"));
        ASSERT_TRUE(elderSays) << "the elder says nothing as the stone is touched";
        EXPECT_EQ(elderSays->Text, "Slowly now. Those are the names of the wardens who held this camp.");
        EXPECT_TRUE(ExitShut()) << "the way out opens before the camp's work is done";
        // The player says what the stone told as it is read, and the trader asks only once that has been seen: the
        // line waited behind the trader's dialogue and came after it.
        const auto playersLine = [] {
            const auto* line =
                Store()->Get<Battle::UnitsMessageState>()->LastMessages.Find(Find<Model::PlayerInGameState>()->Id);
            return line ? line->Text : std::string();
        };
        const std::string stoneSays = "The stone names the wardens of old. Greywatch will want to hear of it.";
        StepUntil([&] { return playersLine() == stoneSays || ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
        EXPECT_EQ(playersLine(), stoneSays) << "the stone's line did not come first";
        StepSeconds(1);
        EXPECT_NE(ActiveScreen(), Rules::ScreenType::NpcDialogue) << "the trader speaks over the stone's line";
        StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 600);
        StepSeconds(6);
        EXPECT_TRUE(Testing::Player::FindTextBeginning("Before you head north, friend"))
            << "the trader does not ask for the chest";
        ReadTheDialogueToItsEnd();
    }

    // The camp's work (app/camp_tutorials_road.h), after which the elder sends the player on and the way out opens.
    static void DoTheCampsWork() {
        CampTutorials::MendTheChest("road_camp");
        CampTutorials::WorkTheBench("road_camp");
        CampTutorials::RaiseTheBlade("road_camp");
        EXPECT_FALSE(ExitShut()) << "the way out stays shut after the camp's work";
    }

    // Out of the camp to the map, which chooses the market's node.
    static void GoToTheMap() {
        LeaveByTheMinimapFor("World map");
        WaitForTheMap();
        EXPECT_EQ(Store()->Get<Model::GlobalMapSelectionState>()->SelectedNodeId,
                  Core::IdOf<Core::GlobalMapNodeId>("greywatch_market"))
            << "the map does not choose the node of the tutorial's quest";
    }
};

// From the first start to the market: entering it ends the tutorial, its locks lift, and the wardens' diary opens.
TEST_F(NewPlayerRoad, ANewPlayerIsLedFromTheKeepThroughTheCampAndTheMapToTheMarket) {
    EnterTheKeepAs("Preview2");
    ASSERT_NO_FATAL_FAILURE(PlayTheKeep("Preview2"));
    ASSERT_NO_FATAL_FAILURE(SpeakWithTheElder());
    ASSERT_NO_FATAL_FAILURE(ReadTheStone());
    ASSERT_NO_FATAL_FAILURE(DoTheCampsWork());
    GoToTheMap();
    Testing::Picture::Take("road_map_chooses_the_market");
    OpenThePanelOf("greywatch_market");
    // Come by way of the camp, the market's load is covered by its transition, which names the stage entered.
    TapEnter();
    ExpectTheTransitionToName("Stage I");
    WaitForTheLocation();
    ArriveInTheLocation();
    ASSERT_EQ(Scenes::Active().Name(), "greywatch_market");
    StepSeconds(1);
    EXPECT_TRUE(Tutorial()->IsTutorialCompleted) << "the tutorial does not end in the market";
    EXPECT_EQ(Tutorial()->ActiveQuestId, Core::QuestId());
    EXPECT_TRUE(Tutorial()->CompletedSteps.Contains(State::TutorialStep::VisitNeutralCapitalLocation));
    EXPECT_EQ(ProgressOf("reach_greywatch"), -1);
    EXPECT_TRUE(
        Store()->Get<State::DiariesState>()->DiaryProgressStates.Contains(Core::IdOf<Core::DiaryId>("wardens_diary")))
        << "the end of the tutorial does not open the wardens' diary";
    Testing::Picture::Take("road_market_tutorial_done");
    TapThroughTheReceivedItems();

    // Reached, the market has opened its stall and its smithy: its panel on the map shows them and the smith's energy.
    CloseTheDiaryAnnouncement();
    LeaveByTheMinimapFor("World map");
    WaitForTheMap();
    OpenThePanelOf("greywatch_market");
    EXPECT_TRUE(ShownInPanel("View/Panel/Header/Hub/Root/Npcs/Levels")) << "the market's panel shows no shop";
    EXPECT_EQ(TextInPanel("View/Panel/Header/Hub/Root/Repair/Bar/Value"), "3/3");
    LookAtBothSizes("road_new_player_market_panel");
}

// Signed in, so that the backend keeps the tutorial's progress across a restart of the client.
struct SignedInNewPlayerRoad : NewPlayerRoad {
    SignedInNewPlayerRoad() { ServeTheClient(backend); }

    // Serves windows started by hand: a player who has chosen a class and a name and closed the window comes back to
    // the camp with this quest of the tutorial the one under way.
    void ServeTheCampAtForHandPlay(std::string_view quest) {
        backend.Get<Testing::BackendShop>();
        Testing::BackendMetaStore& meta = backend.Get<Testing::BackendMetaStore>();
        Testing::ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
            const Core::QuestId current = Core::IdOf<Core::QuestId>(quest);
            StoreEvents events;
            for (const auto& [added, state] : meta.Get<State::QuestsState>(player)->Quests) {
                if (state.Source == State::QuestSource::Tutorial) {
                    events.emplace_back(State::QuestRemovedEvent{.QuestId = added});
                }
            }
            events.emplace_back(State::QuestAddedEvent{.QuestId = current, .Source = State::QuestSource::Tutorial});
            events.emplace_back(State::TutorialStartedEvent{.QuestId = current});
            events.emplace_back(State::PlayerCurrentLocationChangedEvent{
                .LocationId = Configuration::LocationConstant::HomeLocationId});
            meta.Change(player, events, Testing::BackendMetaStore::Notice::Withheld);
        });
    }

    Testing::TestBackend backend;
};

// A restart in the camp, with the stone still to read, comes back at the stored quest with what was earned, and the
// stone stands there again.
TEST_F(SignedInNewPlayerRoad, ARestartInTheCampResumesTheTutorialAtTheStoredQuest) {
    StartSignedIn(backend);
    EnterTheTutorial("Preview1");
    StepSeconds(1);
    ASSERT_EQ(Scenes::Active().Name(), "sunken_keep");
    ASSERT_NO_FATAL_FAILURE(PlayTheKeep("Preview1"));
    ASSERT_NO_FATAL_FAILURE(SpeakWithTheElder());

    const std::uint32_t earned = PotionsInPockets();
    const int gold = Owned("gold");
    ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
    EXPECT_EQ(Tutorial()->ActiveQuestId, Quest("read_the_old_stone"))
        << "the restart did not resume at the stored quest";
    EXPECT_EQ(ProgressOf("read_the_old_stone"), 0);
    EXPECT_EQ(PotionsInPockets(), earned);
    EXPECT_EQ(Owned("gold"), gold);
    EXPECT_TRUE(ExitShut()) << "the way out opens across the restart";
    ReadTheStone();
}

// In the camp, signed in, a seeded run of drags, double taps, splits and sorts over pockets filled with every kind of
// thing keeps each item exactly once, checked after every step; the backend comes to hold the same containers, and so
// does the client started again from it.
TEST_F(SignedInNewPlayerRoad, RandomMovesSplitsAndSortsKeepEveryItemOnceAcrossARestart) {
    StartSignedIn(backend);
    const Core::UserId user = Find<Model::IUserIdProvider>()->GetUserId();
    EnterTheTutorial("Preview1");
    StepSeconds(1);
    ASSERT_NO_FATAL_FAILURE(PlayTheKeep("Preview1"));
    ASSERT_NO_FATAL_FAILURE(SpeakWithTheElder());

    std::mt19937 random(29);
    const char* kinds[] = {"iron_ore",     "wood",        "health_potion", "bread",
                           "leather_hood", "ember_sword", "sapphire_ring"};
    State::ItemList given;
    for (int item = 0; item < 14; ++item) {
        const std::string_view kind = kinds[random() % std::size(kinds)];
        const bool stacks = kind == "iron_ore" || kind == "wood" || kind == "health_potion" || kind == "bread";
        given.push_back({.Id = Core::IdOf<Core::ItemId>(kind),
                         .Count = stacks ? 2 + static_cast<std::uint32_t>(random() % 5) : 1,
                         .Durability = 1});
    }
    Rules::RouteToInventoryOrStorage(*Find<Rules::IPlayerItems>(), given, 0, "", "");
    StepFrames(2);
    const auto inventory = [] { return Store()->Get<State::PlayerInventoryState>(); };
    const auto holdings = [&] {
        std::map<std::uint32_t, std::uint32_t> held;
        for (const State::SlotList* slots : {&inventory()->Pockets.Items, &inventory()->Preset.Items}) {
            for (const State::Slot& slot : *slots) {
                if (slot) {
                    held[slot->Id.Value] += slot->Count;
                }
            }
        }
        return held;
    };
    const auto held = holdings();

    Tap(In<Client::HUD::HUDRootUIComponent>("Root/Buttons/Preset"));
    StepFrames(30);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::Preset);
    const auto pocket = [](int slot) -> SceneObject& {
        return *In<Client::Inventory::InventoryRootUIComponent>("View/Panel/Groups")
                    .Children()[0]
                    ->FindChild("Slots")
                    ->Children()[static_cast<std::size_t>(slot)];
    };
    for (int step = 0; step < 30; ++step) {
        SCOPED_TRACE(fmt::format("step {0}", step));
        const int from = static_cast<int>(random() % 10);
        const int to = static_cast<int>(random() % 10);
        switch (random() % 4) {
        case 0:
            Testing::Player::Drag(pocket(from), pocket(to));
            break;
        case 1:
            Tap(pocket(from));
            Tap(pocket(from));
            break;
        case 2: {
            const auto pockets = Find<Rules::IPlayerItems>()->GetContainer(State::ContainerReference::Pockets);
            State::SplitItem(*pockets, static_cast<std::uint16_t>(from));
            pockets->Dispatch();
            break;
        }
        default:
            Tap(In<Client::Inventory::InventoryRootUIComponent>("View/Panel/Bar/Sort"));
            break;
        }
        StepFrames(3);
        ASSERT_EQ(holdings(), held);
    }
    Testing::Player::HitKey(Input::Key::Escape);
    StepFrames(10);

    auto& meta = backend.Get<Testing::BackendMetaStore>();
    const auto storedAsShown = [&] {
        const auto stored = meta.Get<State::PlayerInventoryState>(user);
        return stored->Pockets.Items == inventory()->Pockets.Items && stored->Preset.Items == inventory()->Preset.Items;
    };
    StepWithBackendUntil(storedAsShown);
    const State::SlotList pockets = inventory()->Pockets.Items;
    const State::SlotList preset = inventory()->Preset.Items;
    ASSERT_NO_FATAL_FAILURE(StartAgainInTheCamp(backend));
    EXPECT_EQ(holdings(), held) << "the restart lost or doubled items";
    EXPECT_EQ(inventory()->Pockets.Items, pockets);
    EXPECT_EQ(inventory()->Preset.Items, preset);
}

// The end of the tutorial opens the smith's whetstone. On the way through the camp before it, the smith says nothing of
// it; home from the market once the tutorial has ended, he tells of it and of the trader's dice and crucible, and the
// word is stored as heard.
// A newcomer who runs past the skeletons, pulls the lever and fells the golem before the keep's five foes: the golem's
// quest comes only once the five are down, and then counts the golem already felled, so its gold and the way home are
// not lost whatever the order of the fights.
TEST_F(NewPlayerRoad, TheGolemFelledBeforeTheFiveFoesStillCountsForItsQuest) {
    EnterTheKeepAs("Preview1");
    const auto fell = [](Ecs::Entity foe) {
        World().Write<Battle::HealthChangeRequestElement>(foe).Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
        StepSeconds(0.3);
    };
    ASSERT_TRUE(FellTheNearestEnemy({"skeleton", "wolf"}));
    for (const Ecs::Entity golem : Units("keep_golem")) {
        fell(golem);
    }
    StepSeconds(0.5);
    EXPECT_EQ(Tutorial()->ActiveQuestId, Quest("clear_the_keep")) << "the golem counted for the keep's five";
    EXPECT_EQ(ProgressOf("slay_the_golem"), -1);
    const int gold = Owned("gold");

    int felled = 1;
    for (const std::string_view kind : {"skeleton", "wolf"}) {
        for (const Ecs::Entity foe : Units(kind)) {
            if (felled < 5 && World().Get<Battle::HealthParameter>(foe).Value > 0) {
                fell(foe);
                ++felled;
            }
        }
    }
    ASSERT_EQ(felled, 5);
    StepSeconds(0.5);
    EXPECT_EQ(ProgressOf("slay_the_golem"), -1) << "the golem's quest waits for a golem that has fallen already";
    EXPECT_EQ(Tutorial()->ActiveQuestId, Quest("speak_with_the_elder")) << "the golem's quest did not lead home";
    EXPECT_EQ(Owned("gold"), gold + 80) << "the golem's quest did not pay";
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 300);
    StepSeconds(6);
    EXPECT_TRUE(Testing::Player::FindText(
        "The keep is quiet at last, friend. Come home to the camp; I would speak with you by the fire."))
        << "the elder does not call the player home";
}

TEST_F(NewPlayerRoad, HomeAfterTheTutorialTheSmithTellsOfTheCraftsThatItsEndOpened) {
    // What each of the camp's folk stands in: the figure is a part of its own.
    const auto parts = [] {
        std::vector<std::size_t> counts;
        for (const Handle<Component>& npc : Scenes::FindComponents(TypeId<Client::Npc::NpcController>())) {
            counts.push_back(npc->Owner().Children().size());
        }
        return counts;
    };
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(GoFromTheKeepToTheCamp());
    StepSeconds(2);
    const std::vector<std::size_t> firstVisit = parts();
    ASSERT_FALSE(firstVisit.empty());
    EXPECT_NE(ActiveScreen(), Rules::ScreenType::NpcDialogue) << "the smith tells of the new crafts before their time";
    ASSERT_NO_FATAL_FAILURE(GoTo(Core::IdOf<Core::LocationId>("greywatch_market"), "greywatch_market"));
    // What the market's quest ends with.
    Store()->Dispatch(State::TutorialCompletedEvent{});
    StepFrames(2);
    CloseTheDiaryAnnouncement();
    EXPECT_FALSE(CampTutorials::Viewed("newCraftMechanics_tutorial"));

    ASSERT_NO_FATAL_FAILURE(GoTo(Configuration::LocationConstant::HomeLocationId, "lantern_camp"));
    StepUntil([&] { return parts() == firstVisit; }, 120);
    EXPECT_EQ(parts(), firstVisit) << "home again, the camp's folk stand without their figures";
    StepUntil([] { return ActiveScreen() == Rules::ScreenType::NpcDialogue; }, 600);
    ASSERT_EQ(ActiveScreen(), Rules::ScreenType::NpcDialogue) << "home after the tutorial, the smith says nothing";
    EXPECT_TRUE(CampTutorials::Viewed("newCraftMechanics_tutorial")) << "the smith's word is not stored as heard";
    StepSeconds(8);
    EXPECT_TRUE(Testing::Player::FindTextBeginning("Back from Greywatch, friend? Then my whetstone is yours"));
    LookAtBothSizes("road_smith_tells_of_new_crafts");
    ReadTheDialogueToItsEnd();
    ASSERT_NO_FATAL_FAILURE(CollectTheDailyReward());
    StepSeconds(2);
    PutAwayTheSeasonsPreview();
    EXPECT_EQ(ActiveScreen(), Rules::ScreenType::None);
}

// Not run by the suite: serves windows started by hand for the homecoming after the tutorial. A player who has chosen a
// class and a name and closed the window comes back to the camp once the tutorial has ended in Greywatch's market, and
// has not yet heard the smith tell of the crafts that its end opened. The backend runs the pass and the diaries that
// the end of the tutorial begins.
TEST_F(SignedInNewPlayerRoad, DISABLED_ServesTheHomecomingAfterTheTutorialForHandPlay) {
    backend.Get<Testing::BackendShop>();
    backend.Get<Testing::BackendBattlePass>();
    backend.Get<Testing::BackendDiaries>();
    Testing::ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
        backend.Get<Testing::BackendMetaStore>().Change(
            player, Testing::AtTheTutorialsEndIn(Configuration::LocationConstant::HomeLocationId),
            Testing::BackendMetaStore::Notice::Withheld);
    });
}

// Not run by the suite: serves windows started by hand for the camp's work. A player who has chosen a class and a name
// and closed the window comes back to the camp just home from the keep, with the golem slain and the elder not yet
// spoken to: the elder, the old stone, the chest, the workbench and the smith's anvil follow in the tutorial's order.
TEST_F(SignedInNewPlayerRoad, DISABLED_ServesTheCampJustHomeFromTheKeepForHandPlay) {
    ServeTheCampAtForHandPlay("speak_with_the_elder");
}

// Not run by the suite: serves windows started by hand for the camp's last work, which the camp keeps the player in
// for: the smith's raise of a blade, with no place named by its quest.
TEST_F(SignedInNewPlayerRoad, DISABLED_ServesTheCampAtTheSmithsQuestForHandPlay) {
    ServeTheCampAtForHandPlay("raise_your_blade");
}

// Not run by the suite: serves windows started by hand for the tutorial's end. A player who has chosen a class and a
// name and closed the window comes back to the camp with the camp's work done and the last quest, the way to Greywatch,
// still to go: the map leads to the market, whose arrival ends the tutorial and opens the diaries, which then explain
// themselves. The backend runs the pass and the diaries that the end begins.
TEST_F(SignedInNewPlayerRoad, DISABLED_ServesTheWayToTheMarketForHandPlay) {
    backend.Get<Testing::BackendShop>();
    backend.Get<Testing::BackendBattlePass>();
    backend.Get<Testing::BackendDiaries>();
    Testing::BackendMetaStore& meta = backend.Get<Testing::BackendMetaStore>();
    Testing::ServeForHandPlay(backend, device / "online_settings.json", [&](Core::UserId player, const auto&) {
        const Core::QuestId last = Core::IdOf<Core::QuestId>("reach_greywatch");
        StoreEvents events;
        for (const auto& [quest, state] : meta.Get<State::QuestsState>(player)->Quests) {
            if (state.Source == State::QuestSource::Tutorial) {
                events.emplace_back(State::QuestRemovedEvent{.QuestId = quest});
            }
        }
        events.emplace_back(State::QuestAddedEvent{.QuestId = last, .Source = State::QuestSource::Tutorial});
        events.emplace_back(State::TutorialStartedEvent{.QuestId = last});
        // The steps that the keep's quests mark, as for a player who came this way.
        for (const State::TutorialStep step :
             {State::TutorialStep::CompleteBridge, State::TutorialStep::CatacombCompleted,
              State::TutorialStep::VisitHomeLocation}) {
            events.emplace_back(State::TutorialStepCompletedEvent{.Step = step});
        }
        events.emplace_back(Testing::TheNewCraftsToldOf());
        events.emplace_back(
            State::PlayerCurrentLocationChangedEvent{.LocationId = Configuration::LocationConstant::HomeLocationId});
        meta.Change(player, events, Testing::BackendMetaStore::Notice::Withheld);
    });
}

// Not run by the suite: serves windows started by hand with nothing arranged, as the signed-in roads' backend serves
// them, with the shops, trades, upgrades, crafts, classes, pass and diaries that the game asks the backend for. A
// window with a writable folder of its own starts as a new player; started again on that folder it comes back as the
// same player, with what the backend kept. `tools/backend` runs it.
TEST_F(SignedInNewPlayerRoad, DISABLED_ServesANewPlayerForHandPlay) {
    backend.Get<Testing::BackendShop>();
    backend.Get<Testing::BackendBattlePass>();
    backend.Get<Testing::BackendDiaries>();
    backend.Get<Testing::BackendCrafting>();
    backend.Get<Testing::BackendTrade>();
    backend.Get<Testing::BackendUpgrades>();
    backend.Get<Testing::BackendClasses>();
    Testing::ServeForHandPlay(backend, device / "online_settings.json", [](Core::UserId, const auto&) {});
}

// The roads are the tests of this file and of the files beside it whose names end so.
bool IsARoad(std::string_view file) {
    const std::size_t slash = file.rfind('/');
    const std::string_view folder = file.substr(0, slash == std::string_view::npos ? 0 : slash);
    return folder.ends_with("tests/app") && file.ends_with("road_test.cpp");
}

// What the roads reach is what the sample game reaches: each battle system and each full screen that none of them
// reached is listed in content/unreached.txt with its reason, and nothing that one of them reached is.
TEST(RoadRecords, WhatNoRoadReachesIsListedWithItsReason) {
    std::set<std::string> reached;
    const testing::UnitTest& all = *testing::UnitTest::GetInstance();
    for (int suiteIndex = 0; suiteIndex < all.total_test_suite_count(); ++suiteIndex) {
        const testing::TestSuite& suite = *all.GetTestSuite(suiteIndex);
        for (int testIndex = 0; testIndex < suite.total_test_count(); ++testIndex) {
            const testing::TestInfo& test = *suite.GetTestInfo(testIndex);
            // A disabled test is no road of its own: the test that starts it records what it reached.
            if (!IsARoad(test.file()) || std::string_view(suite.name()) == "RoadRecords" ||
                std::string_view(test.name()).starts_with("DISABLED_")) {
                continue;
            }
            const Path record =
                Testing::RoadRecord::Folder() / fmt::format("{0}.{1}.reached", suite.name(), test.name());
            ASSERT_TRUE(File::Exists(record)) << record << " is missing: the road " << suite.name() << "."
                                              << test.name() << " has not run before this check";
            reached.merge(Testing::RoadRecord::Read(record));
        }
    }
    App::RegisterModules();
    std::vector<ContentBuild::Unreached> unreached;
    for (const Ecs::SystemEntry& entry : Battle::BattleSystems().Entries()) {
        if (!reached.contains("system/" + entry.Name())) {
            unreached.push_back({"system/" + entry.Name(), entry.GroupName()});
        }
    }
    for (const EnumName& screen : Describing::NamesOf<Rules::ScreenType>.Names) {
        if (screen.Value != 0 && !reached.contains(fmt::format("screen/{0}", screen.Name))) {
            unreached.push_back({fmt::format("screen/{0}", screen.Name), "ScreenType"});
        }
    }
    try {
        ContentBuild::DescribeUnreached(unreached, File::Read("content/unreached.txt"), {"system", "screen"});
    } catch (const FormatException& fault) {
        ADD_FAILURE() << fault.what();
    }
}

// A start back into the market, whose room answers late: the client's own group has finished building long before the
// market's screens are loaded, and still what follows the open screen, such as the characters' talk, is built. The
// market's folk stand and talk.
TEST_F(SignedInMapRoad, AStartIntoTheMarketWhoseRoomAnswersLateBuildsAllThatFollowsTheScreen) {
    backend.Get<Testing::BackendBattlePass>(); // which the market's visit opens
    StartSignedIn(backend);
    EnterTheTutorial();
    StepSeconds(1);
    const Core::UserId user = Find<Model::UserStorage>()->CurrentUserAuthResult.UserId;
    backend.Get<Testing::BackendMetaStore>().Change(
        user, Testing::AtTheTutorialsEndIn(Core::IdOf<Core::LocationId>("greywatch_market")),
        Testing::BackendMetaStore::Notice::Withheld);

    backend.Delay(matches::HubRooms::HubMatchmaking::Enter, 2);
    StartAgain(OnlineSettings(backend));
    StepUntilFirstScene();
    ASSERT_EQ(Scenes::Active().Name(), "greywatch_market");
    WaitForTheLocation();
    ArriveInTheLocation();
    EXPECT_TRUE(Find<Client::Npc::ShowNpcDialogueController>()) << "the characters' talk was never built";
    EXPECT_EQ(Store()->Get<Model::SpawnedNpcsState>()->Npcs.Count(), 3) << "the market's smith, stallkeeper and elder";
}

} // namespace
} // namespace Orvane::App
