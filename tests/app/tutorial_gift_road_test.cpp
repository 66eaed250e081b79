#include <algorithm>
#include <cstdint>
#include <string>
#include <utility>

#include <gtest/gtest.h>

#include "app/camp_tutorials_road.h"
#include "app/map_road.h"
#include "battle/client/final_chest/self_final_container.h"
#include "battle/core/life/health_change.h"
#include "battle/core/movement/nav_agent.h"
#include "client/class_level/experience_premium.h"
#include "client/container_screens/location_container_root.h"
#include "client/final_chest/final_container_open_root.h"
#include "client/gifts/gifts.h"
#include "client/gifts/reward_pack.h"
#include "core/ids/id_of_name.h"
#include "model/goods_packs/active_gift_state.h"
#include "model/locations/location_progress_state.h"
#include "model/screens/notification_state.h"
#include "platform/canvas/text.h"
#include "platform/ecs/local_transform.h"
#include "platform/input/feed.h"
#include "platform/scene/component_search.h"
#include "state/inventory/player_inventory_state.h"
#include "state/locations/location_rewards_state.h"
#include "state/tutorial/tutorial_state.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"

// Each test of this file is a CTest entry of its own

namespace Orvane::App {
namespace {

using Rules::NotificationType;
using Rules::ScreenType;
using namespace Client;

// A new player in the keep, who wins it and opens its chest while the golem is still to be slain.
struct TutorialGiftRoad : MapRoad {
    static NotificationType Active() { return Store()->Get<Model::NotificationState>()->ActiveNotification; }

    // The first foe falls to the attack button, the other four where they stand; the keep is then won.
    static void WinTheKeep() {
        ASSERT_TRUE(FellTheNearestEnemy({"skeleton", "wolf"}));
        for (const std::string_view kind : {"skeleton", "wolf", "cultist"}) {
            for (const Ecs::Entity foe : Units(kind)) {
                if (std::ranges::count(LivingEnemies(World()), foe) == 0) {
                    continue;
                }
                World().Write<Battle::HealthChangeRequestElement>(foe).Add(
                    {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = PlayerUnit()});
                StepSeconds(0.5);
            }
        }
        StepUntil([] { return Store()->Get<Model::LocationProgressState>()->CanTakeRewards && NoWindow(); }, 1200);
        ASSERT_TRUE(Store()->Get<Model::LocationProgressState>()->CanTakeRewards) << "the keep is not won";
    }

    static bool Shows(std::string_view start) { return static_cast<bool>(Testing::Player::FindTextBeginning(start)); }

    static bool NoWindow() { return Active() == NotificationType::None && ActiveScreen() == ScreenType::None; }

    // Beside the player's own chest, the interact key used. The foes' bodies may lie nearer on one side, and the key
    // opens what is nearest: a side where a body opened is left and another tried.
    static void UseTheChest(ScreenType expected) {
        StepUntil([] { return static_cast<bool>(Scenes::FindComponent<Battle::SelfFinalContainer>()); }, 600);
        const auto chest = Scenes::FindComponent<Battle::SelfFinalContainer>();
        ASSERT_TRUE(chest) << "the keep's chest does not stand";
        const Vector3 place = chest->Owner().GetTransform().Position();
        for (const Vector3& side :
             {Vector3(0, 0, -1.5f), Vector3(0, 0, 1.5f), Vector3(-1.5f, 0, 0), Vector3(1.5f, 0, 0)}) {
            Battle::NavMeshAgentExtensions::SetPosition(
                World(), World().Get<Battle::NavMeshAgentReference>(PlayerUnit()), place + side, {});
            StepSeconds(0.5);
            Testing::Player::HitKey(Input::Key::F);
            StepSeconds(1);
            if (ActiveScreen() == expected) {
                return;
            }
            CampTutorials::BackToTheWorld();
        }
    }

    static int Gems() { return Owned("gems"); }
    static std::uint32_t Bones() { return Carried("bone"); }
};

// The keep's chest, opened for a key while the golem's quest is under way: its rewards are taken, and only then does
// the elder speak; once his words are read, the gift's doubled experience announces itself, and then the wardens'
// welcome arrives in its window, with its keepsake. Taken, the gift is the player's and the window is gone.
TEST_F(TutorialGiftRoad, TheKeepsChestOpenedBringsTheEldersWordAndTheWardensGift) {
    StartInTheKeep();
    ASSERT_NO_FATAL_FAILURE(WinTheKeep());
    EXPECT_EQ(CampTutorials::ActiveQuest(), Core::IdOf<Core::QuestId>("slay_the_golem"));
    const int gems = Gems();

    // The chest's first use counts the keep's reward; the elder and his gift wait while the chest is dealt with.
    ASSERT_NO_FATAL_FAILURE(UseTheChest(ScreenType::FinalContainerOpen));
    ASSERT_EQ(ActiveScreen(), ScreenType::FinalContainerOpen) << "the chest does not offer to open";
    EXPECT_EQ(Store()->Get<State::LocationsMaxRewardLevelState>()->MaxLocationRewards.Count(), 1u);
    StepSeconds(1);
    EXPECT_EQ(Active(), NotificationType::None) << "a window came over the chest";
    // At the keep's first rank each way to open tells of the tithe's bones, by the share that it brings.
    for (const auto& [option, share] :
         {std::pair{"KeysOption", "+100%"}, std::pair{"GemsOption", "+300%"}, std::pair{"AdOption", "+200%"}}) {
        const SceneObject& bonuses = In<FinalChest::FinalContainerOpenRootUIComponent>(std::string("Screen/Options/") +
                                                                                       option + "/Panel/Bonuses");
        EXPECT_TRUE(bonuses.IsActiveInHierarchy()) << option << " lists no bonus";
        const auto within = [&](const SceneObject& object) {
            for (const SceneObject* at = &object; at; at = at->Parent().Get()) {
                if (at == &bonuses) {
                    return true;
                }
            }
            return false;
        };
        EXPECT_TRUE(std::ranges::any_of(Testing::Player::VisibleTexts(),
                                        [&](const Handle<Canvas::Text>& text) {
                                            return within(text->Owner()) &&
                                                   text->GetText().find(share) != std::string::npos;
                                        }))
            << option << " does not tell of " << share << " bones";
    }
    LookAtBothSizes("tutorial_gift_final_chest");
    const std::uint32_t bones = Bones();
    Testing::Player::Tap(In<FinalChest::FinalContainerOpenRootUIComponent>("Screen/Options/KeysOption/Panel/Open"));
    StepUntil([] { return ActiveScreen() == ScreenType::BoxContainer; }, 300);
    ASSERT_EQ(ActiveScreen(), ScreenType::BoxContainer) << "the chest did not open for a key";
    StepSeconds(1);
    EXPECT_EQ(ActiveScreen(), ScreenType::BoxContainer) << "the chest's box was closed by another screen";
    EXPECT_EQ(Active(), NotificationType::None) << "a window came over the chest's box";
    const auto box = CurrentBattle()->Owner().GetComponentInChildren<ContainerScreens::BoxContainerRootUIComponent>();
    ASSERT_TRUE(box);
    for (int tap = 0; tap < 3 && ActiveScreen() == ScreenType::BoxContainer; ++tap) {
        Testing::Player::Tap(*box->Owner().FindChild("View/Panel/Bar/TakeAll"));
        StepFrames(5);
    }
    ASSERT_NE(ActiveScreen(), ScreenType::BoxContainer) << "the chest's box stayed open";
    EXPECT_EQ(Bones(), bones + 4) << "the tithe did not double the chest's two bones";

    // The elder speaks, and no window comes over his words while they are typed and read.
    StepUntil([] { return ActiveScreen() == ScreenType::NpcDialogue; }, 600);
    ASSERT_EQ(ActiveScreen(), ScreenType::NpcDialogue) << "the elder does not speak";
    for (int second = 0; second < 6; ++second) {
        StepSeconds(1);
        ASSERT_EQ(Active(), NotificationType::None) << "a window came over the elder's words after " << second << " s";
    }
    EXPECT_TRUE(Shows("You have opened the keep's chest!"));
    Testing::Picture::Take("tutorial_gift_elder");
    CampTutorials::ReadTheDialogueToItsEnd();

    // Then the gift's doubled experience announces itself, and is closed first.
    StepUntil([] { return Active() == NotificationType::ClassExperiencePremiumActivated; }, 300);
    ASSERT_EQ(Active(), NotificationType::ClassExperiencePremiumActivated) << "the doubled experience is not told of";
    EXPECT_EQ(ActiveScreen(), ScreenType::None);
    StepSeconds(0.5);
    EXPECT_TRUE(Testing::Player::FindText("Double experience"));
    Testing::Player::Tap(In<ClassLevel::ClassExperiencePremiumRootUIComponent>("View/Panel/Close"));
    StepFrames(2);

    StepUntil([] { return Active() == NotificationType::Gift; }, 300);
    StepSeconds(0.5);
    const auto gift = Scenes::FindComponent<Gifts::GiftNotificationRootUIComponent>();
    ASSERT_TRUE(gift->Owner().FindChild("GiftView")->IsActiveInHierarchy());
    EXPECT_TRUE(Testing::Player::FindText("A welcome from the wardens"));
    const auto keepsake =
        gift->Owner().FindChild("GiftView/GiftPanel/GiftKeepsake")->GetComponent<Gifts::RewardPackUIComponent>();
    ASSERT_TRUE(keepsake->Owner().IsActiveInHierarchy()) << "the gift shows no keepsake";
    EXPECT_EQ(keepsake->GetItem().Id, Core::IdOf<Core::ItemId>("health_potion"));
    LookAtBothSizes("tutorial_gift");
    EXPECT_EQ(Gems(), gems + 20) << "the gift was not granted";
    Testing::Player::TapText("Take it");
    StepFrames(2);
    EXPECT_EQ(Active(), NotificationType::None);
    EXPECT_EQ(Store()->Get<Model::ActiveGiftState>()->GoodsPackId, Core::GoodsPackConfigId());
}

// A new player who falls in the keep before striking, while the first step still asks for the first blow over the
// attack button: the death notice comes in front of the step, where it can be read and answered.
TEST_F(TutorialGiftRoad, ANewPlayerWhoFallsBeforeTheFirstBlowCanStillReadAndAnswerTheNotice) {
    StartInTheKeep();
    // With the first foe in reach, the step asks for the first blow.
    WalkUpToTheKeepsFirstFoe();
    StepUntil([] { return static_cast<bool>(Testing::Player::FindText(FirstStepInstruction)); }, 600);
    ASSERT_TRUE(Testing::Player::FindText(FirstStepInstruction)) << "the tutorial did not ask for the first blow";
    World()
        .Write<Battle::HealthChangeRequestElement>(PlayerUnit())
        .Add(
            {.Delta = 1e6f, .HealthChangeType = Battle::HealthChangeType::Damage, .Source = LivingEnemies(World())[0]});
    StepUntil(IsPlayerDead, 120);
    StepSeconds(1);
    ASSERT_TRUE(Testing::Player::FindText("Rise again")) << "the death notice is not shown";
    EXPECT_TRUE(Testing::Player::FindText(FirstStepInstruction)) << "the tutorial no longer asks for the first blow";
    LookAtBothSizes("tutorial_death_before_the_first_blow");
    // A tap reaches the notice's button only when nothing lies over it: the tutorial's step blocks the screen.
    Testing::Player::TapText("Rise again");
    StepSeconds(2);
    EXPECT_FALSE(IsPlayerDead()) << "the player did not rise";
}

} // namespace
} // namespace Orvane::App
