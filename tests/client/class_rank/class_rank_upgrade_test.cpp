/*
 * Drives the class rank upgrade from picking items to gaining ranks, against a real store and a
 * small configuration. Picks are kept in the store; a donation takes the picked items from the
 * inventory and turns them into rank experience. A separate controller turns that experience into
 * ranks, and only some tests add it. Used tokens feed the same experience through a controller of
 * their own. Popup messages, the active notification and recorded events show what each step did.
 */
#include <gmock/gmock.h>

#include "battle/core/world/ecs_world.h"
#include "client/class_rank/class_rank_analytics.h"
#include "client/class_rank/class_rank_controllers.h"
#include "client/class_rank/class_rank_upgrade_service.h"
#include "configuration/localization/localization_state.h"
#include "core/ids/id_of_name.h"
#include "model/class_rank/class_rank_events.h"
#include "model/class_rank/class_rank_upgrade_state.h"
#include "model/class_rank/class_token_events.h"
#include "model/class_selection/class_upgrades_state.h"
#include "model/popups/popup_state.h"
#include "model/screens/notification_state.h"
#include "rules/classes/class_utils.h"
#include "support/analytics/analytics_fixture.h"
#include "support/configuration/texts.h"
#include "support/container/heard.h"

namespace Orvane::Client::ClassRank {
namespace {

using Core::IdOf;
using Core::UILocalizationId;
using Model::ClassRankUpgradeState;
using Rules::NotificationType;
using Rules::TargetItem;
using ::testing::ElementsAre;
using ::testing::HasSubstr;
using Testing::InPocket;
using ::testing::IsEmpty;
using Testing::ItemOf;
using ::testing::SizeIs;

// The ids match the JSON in the fixture: class 4 starts with skills 11 and 12, and its ranks 2 and
// 3 unlock 13 and 14.
const Core::ClassId ClassId{4};
const Core::SkillId Strike{11};
const Core::SkillId Guard{12};
const Core::SkillId Bulwark{13};
const Core::SkillId Roar{14};

// Wood is worth 30 and a sword 50. Rank 2 takes 100, rank 3 200 more and rank 4, the highest, 300 more; ranks 2 and 3
// each unlock a skill.
struct ClassRankUpgrade : Testing::AnalyticsTest {
    ClassRankUpgrade() {
        Configure<Rules::ClassUpgradeExperienceRegistry>(R"({
            "wood": {"RarityToExperience": {"DefaultValue": {"BaseValue": 30}}},
            "sword": {"RarityToExperience": {"DefaultValue": {"BaseValue": 50}}}})");
        Configure<Rules::ExperienceModifierRegistry>();
        // The modifier preset is empty, so an item gives exactly its base value and the sums in
        // the tests need no factor.
        Configure<Rules::ClassUpgradeExperienceModifiersPresetRegistry>(R"({"1": {}})");
        Configure<Rules::ClassConfigRegistry>(R"({"4": {"StartSkills": [11, 12], "ClassRanksParameters": [
            {"Rank": 2, "RequiredExperienceCount": 100, "UnlockSkill": [13]},
            {"Rank": 3, "RequiredExperienceCount": 200, "UnlockSkill": [14]},
            {"Rank": 4, "RequiredExperienceCount": 300}]},
            "5": {"ClassRanksParameters": [{"Rank": 2, "RequiredExperienceCount": 10}]}})");
        Build<Rules::ClassRankExperienceService>();
        Testing::DefineTexts(*group, {{IdOf<UILocalizationId>("picks"), "Max picks"},
                                      {IdOf<UILocalizationId>("equipped"), "Equipped"},
                                      {IdOf<UILocalizationId>("locked"), "Locked"},
                                      {IdOf<UILocalizationId>("max"), "Max rank"},
                                      {IdOf<UILocalizationId>("little"), "Too little"},
                                      {IdOf<UILocalizationId>("added"), "+{0} rank experience"}});
        // The states have to exist before the class is opened and selected below, since both go
        // through the store.
        store->Dispatch(InitializeState::Of<State::PlayerClassProgressState>(),
                        InitializeState::Of<Model::NotificationState>(),
                        InitializeState::Of<Configuration::LocalizationState>(),
                        InitializeState::Of<ClassRankUpgradeState>(), InitializeState::Of<State::PlayerClassState>());
        // Only class 4 is opened. Class 5 is configured but stays closed, which the test of
        // unopened classes relies on.
        Rules::ClassUtils::OpenPlayerClass(*store, ClassId, *player.Classes);
        store->Dispatch(State::PlayerClassChangedEvent{.ClassId = ClassId},
                        Model::ClassDetailsSelectionChangedEvent{.ClassId = ClassId});
        service = Build<ClassRankUpgradeService>(
            ClassRankUpgradeMessages{.MaxIgniteSlotsSelected = IdOf<UILocalizationId>("picks"),
                                     .EquippedItemCannotBeSelected = IdOf<UILocalizationId>("equipped"),
                                     .LockedItemCannotBeSelected = IdOf<UILocalizationId>("locked"),
                                     .MaxRank = IdOf<UILocalizationId>("max"),
                                     .NotEnoughResources = IdOf<UILocalizationId>("little")},
            Handle<GroupComponent>(group));
        // These record events from the start, so the counts in a test cover everything it does.
        donated = Add<Testing::Heard<Model::ClassItemsDonatedEvent>>();
        ranked = Add<Testing::Heard<Model::PlayerClassRankUpdatedEvent>>();
    }

    // Left out of the constructor on purpose of the numbers: without this controller experience
    // just piles up, so a test can read 140 or 120 although rank 2 takes only 100. The world has
    // to be defined before the controller is added.
    void AddRankController() {
        DefineNew<Battle::EcsWorld>(Ref<Ecs::World>());
        Add<PlayerClassRankController>();
    }

    // Refers to the list inside the store, so read it afresh after each change rather than keeping
    // the reference.
    const std::vector<TargetItem>& Picks() const { return store->Get<ClassRankUpgradeState>()->IgniteItems; }
    int Rank() const { return Rules::ClassUtils::GetClassRank(*store->Get<State::PlayerClassState>(), ClassId); }
    int RankExperience() const {
        return Rules::ClassUtils::GetClassRankExperience(*store->Get<State::PlayerClassProgressState>(), ClassId);
    }
    // Sends a change, not a total. With the rank controller present, ranks are gained before the
    // call returns.
    void GiveRankExperience(int experience) const {
        store->Dispatch(
            State::PlayerClassRankExperienceChangedEvent{.ClassId = ClassId, .ExperienceDelta = experience});
    }
    // The queue is not emptied between steps, so the result holds every message since the popup
    // state was last initialized, oldest first.
    std::vector<std::string> Messages() const {
        std::vector<std::string> texts;
        for (const Model::PopupMessage& message : store->Get<Model::PopupState>()->MessagesQueue) {
            texts.push_back(message.Message);
        }
        return texts;
    }
    NotificationType Notification() const { return store->Get<Model::NotificationState>()->ActiveNotification; }

    Ref<ClassRankUpgradeService> service;
    Handle<Testing::Heard<Model::ClassItemsDonatedEvent>> donated;
    Handle<Testing::Heard<Model::PlayerClassRankUpdatedEvent>> ranked;
};

TEST_F(ClassRankUpgrade, APickIsToggledRefusedOrAskedForItsAmount) {
    State::Item locked = ItemOf("sword");
    locked.Flags = State::ItemFlags::Lock;
    player.Put(InPocket(0), locked);
    player.Put(InPocket(1), ItemOf("sword"));

    service->SelectFuseItem(TargetItem::Slot(locked, InPocket(0)));
    // No sword is put in the preset: the reference to a preset slot is enough to have the pick
    // refused as equipped.
    service->SelectFuseItem(TargetItem::Slot(ItemOf("sword"), Testing::InPreset(State::PresetSlot::Weapon)));
    EXPECT_THAT(Picks(), IsEmpty());
    EXPECT_THAT(Messages(), ElementsAre("Locked", "Equipped"));

    const TargetItem sword = TargetItem::Slot(ItemOf("sword"), InPocket(1));
    service->SelectFuseItem(sword);
    EXPECT_THAT(Picks(), ElementsAre(sword));
    service->SelectFuseItem(sword);
    EXPECT_THAT(Picks(), IsEmpty()) << "a second click unpicks";

    // The wood is never put in the inventory. Picking does not check that the stack is held; the
    // donation does that later.
    service->SelectFuseItem(TargetItem::Stack(ItemOf("wood", 5)));
    EXPECT_THAT(Picks(), IsEmpty()) << "a stack of several asks for its amount first";
    EXPECT_EQ(Notification(), NotificationType::ClassRankUpgradeSelection);
    EXPECT_EQ(store->Get<Model::ClassRankUpgradeSelectionNotificationState>()->TargetItem.Item.Count, 5u);
    // The selection notification is now active, so the same call is taken as the answer to the
    // amount question and stores 3 instead of asking again.
    service->SelectFuseItem(TargetItem::Stack(ItemOf("wood", 3)));
    ASSERT_THAT(Picks(), SizeIs(1)) << "the amount window's own pick";
    EXPECT_EQ(Picks()[0].Item.Count, 3u);

    // Clears the active notification. Otherwise the next pick would still count as coming from the
    // amount window, and the single potion would prove nothing.
    store->Dispatch(Model::ActiveNotificationChangedEvent{});
    service->SelectFuseItem(TargetItem::Stack(ItemOf("potion", 1)));
    EXPECT_THAT(Picks(), SizeIs(2)) << "a stack of one is picked at once";
}

TEST_F(ClassRankUpgrade, TheNinthPickIsRefusedAndUnpickingStaysPossible) {
    // Slots 0 to 7 fill the list to its limit of 8, and slot 8 is refused with one message.
    for (int slot = 0; slot < 9; ++slot) {
        player.Put(InPocket(slot), ItemOf("sword"));
        service->SelectFuseItem(TargetItem::Slot(ItemOf("sword"), InPocket(slot)));
    }
    EXPECT_THAT(Picks(), SizeIs(8));
    EXPECT_THAT(Messages(), ElementsAre("Max picks"));
    // The list is full at this point, so an item already picked has to be recognized before the
    // limit is applied.
    service->SelectFuseItem(TargetItem::Slot(ItemOf("sword"), InPocket(0)));
    EXPECT_THAT(Picks(), SizeIs(7));
    // Seven picks have positions 0 to 6, so 7 is the first one past the end.
    service->RemoveIgniteSlotByIndex(7);
    service->RemoveIgniteSlotByIndex(-1);
    EXPECT_THAT(Picks(), SizeIs(7)) << "positions outside the picks are ignored";
}

TEST_F(ClassRankUpgrade, ADonationTellsOfTheItemsThenTakesThemAndGivesTheirExperience) {
    Add<ClassRankUpgradeAnalyticsController>();
    player.Put(InPocket(0), ItemOf("sword"));
    player.Put(InPocket(1), ItemOf("wood", 4));
    service->SelectFuseItem(TargetItem::Slot(ItemOf("sword"), InPocket(0)));
    // Stands in for the amount window being open, so that the 3 pieces of wood are picked
    // directly.
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ClassRankUpgradeSelection});
    service->SelectFuseItem(TargetItem::Stack(ItemOf("wood", 3)));

    service->UpgradeClassRank();
    EXPECT_FALSE(player.At(InPocket(0)));
    // The amount picked is taken, not the whole stack: 4 held less 3 leaves 1.
    EXPECT_EQ(player.Count("wood"), 1u);
    EXPECT_THAT(Picks(), IsEmpty());
    // One sword and three pieces of wood: 50 + 3 * 30 = 140. It stays above the 100 of rank 2
    // because no rank controller is present.
    EXPECT_EQ(RankExperience(), 140);
    ASSERT_THAT(donated->Events, SizeIs(1));
    EXPECT_EQ(donated->Events[0].ClassId, ClassId);
    EXPECT_THAT(donated->Events[0].SpentItems, ElementsAre(ItemOf("sword"), ItemOf("wood", 3)));
    const auto lines = analytics->Of("orvane_class");
    // One line is written for each spent entry, not for each piece, in the order of the picks. The
    // wood is therefore the second line, with a count of 3.
    ASSERT_THAT(lines, SizeIs(2));
    EXPECT_THAT(lines[1], HasSubstr("event_id=class_item_donated"));
    EXPECT_THAT(lines[1], HasSubstr(fmt::format("target_class_id=4 entity_id={0} count=3 durability=0",
                                                Testing::ItemIdOf("wood").Value)));
}

TEST_F(ClassRankUpgrade, ARefusedDonationChangesNothing) {
    service->UpgradeClassRank();
    EXPECT_THAT(Messages(), ElementsAre("Too little")) << "nothing picked";

    player.Put(InPocket(0), ItemOf("wood", 3));
    store->Dispatch(
        Model::ActiveNotificationChangedEvent{.ActiveNotification = NotificationType::ClassRankUpgradeSelection});
    service->SelectFuseItem(TargetItem::Stack(ItemOf("wood", 3)));
    // Swaps the stack of 3 for one of 2 after the pick was made, so the pick now asks for more
    // than is held.
    Rules::RemoveByReference(playerItems, InPocket(0));
    player.Put(InPocket(1), ItemOf("wood", 2));
    service->UpgradeClassRank();
    EXPECT_EQ(player.Count("wood"), 2u) << "the stack picked is no longer held whole";
    EXPECT_EQ(RankExperience(), 0);
    EXPECT_THAT(donated->Events, IsEmpty());
    // A refused donation still clears the picks, so the outdated amount cannot be sent again.
    EXPECT_THAT(Picks(), IsEmpty());

    // Three ranks above rank 1 is rank 4, the highest, where even picking is refused.
    store->Dispatch(State::PlayerClassRankChangedEvent{.ClassId = ClassId, .LevelDelta = 3});
    service->SelectFuseItem(TargetItem::Stack(ItemOf("wood", 2)));
    EXPECT_THAT(Picks(), IsEmpty());
    // Earlier refusals are still in the queue, so only the newest message is compared.
    EXPECT_EQ(Messages().back(), "Max rank");
}

TEST_F(ClassRankUpgrade, ExperienceForTwoRanksRaisesBothAndAppendsTheirSkills) {
    AddRankController();
    Add<ClassRankUpgradeAnalyticsController>();
    // 350 pays 100 for rank 2 and 200 for rank 3. The 50 left do not reach the 300 of rank 4 and
    // are kept.
    GiveRankExperience(350);
    EXPECT_EQ(Rank(), 3);
    EXPECT_EQ(RankExperience(), 50);
    // The unlocked skills are appended in rank order behind the start skills, which keep their
    // places.
    EXPECT_THAT(Rules::ClassUtils::GetSelectedSkills(*store->Get<State::PlayerClassState>(), ClassId),
                ElementsAre(Strike, Guard, Bulwark, Roar));
    EXPECT_EQ(Notification(), NotificationType::ClassRankChanged);
    EXPECT_EQ(store->Get<Model::ClassRankChangeNotificationState>()->ClassId, ClassId);
    // Two ranks gained at once are reported by a single event that carries the final rank.
    ASSERT_THAT(ranked->Events, SizeIs(1));
    EXPECT_EQ(ranked->Events[0].NewLevel, 3);
    EXPECT_THAT(analytics->Of("orvane_class").back(), HasSubstr("event_id=class_rank_upgrade"));
    EXPECT_THAT(analytics->Of("orvane_class").back(), HasSubstr("target_class_id=4 class_level=3"));

    // 50 + 999 = 1049 covers the 300 of rank 4, and the remaining 749 are dropped.
    GiveRankExperience(999);
    EXPECT_EQ(Rank(), 4);
    EXPECT_EQ(RankExperience(), 0) << "the highest rank keeps nothing";
    GiveRankExperience(5);
    // The second event came with rank 4; the 5 points given at the highest rank add no third.
    EXPECT_THAT(ranked->Events, SizeIs(2));
}

TEST_F(ClassRankUpgrade, AClassThatIsNotOpenedIsNeverRanked) {
    AddRankController();
    // 50 would be well over the 10 that rank 2 of class 5 takes, so only the class being closed
    // holds it at rank 1.
    store->Dispatch(State::PlayerClassRankExperienceChangedEvent{.ClassId = Core::ClassId{5}, .ExperienceDelta = 50});
    EXPECT_EQ(Rules::ClassUtils::GetClassRank(*store->Get<State::PlayerClassState>(), Core::ClassId{5}), 1);
    EXPECT_THAT(ranked->Events, IsEmpty());
}

TEST_F(ClassRankUpgrade, TokensAreSpentUpToTheNextRank) {
    struct Case {
        int Gathered; // of the 100 that rank 2 takes, or of the 200 of rank 3 past it
        int Rank;
        std::uint32_t Left;
        int Experience;
        std::vector<std::string> Messages;
    };
    for (const auto& [gathered, rank, left, experience, messages] : {
             // At rank 1 with 30 gathered, 70 are missing: three tokens of 30 give 90, so 120 are
             // gathered and 2 tokens stay. At rank 2 all five give 150 of the 200 needed, and the
             // gain is announced. At rank 4 nothing is spent.
             Case{30, 1, 2, 120, {}},
             Case{0, 2, 0, 150, {"+150 rank experience"}},
             Case{0, 4, 5, 0, {"Max rank"}},
         }) {
        // Clears experience and messages for each row. The class state carries over, which is why
        // the rank is set by its difference from the current one.
        store->Dispatch(InitializeState::Of<State::PlayerClassProgressState>(),
                        InitializeState::Of<Model::PopupState>());
        store->Dispatch(State::PlayerClassRankChangedEvent{.ClassId = ClassId, .LevelDelta = rank - Rank()});
        GiveRankExperience(gathered);
        // Replaces whatever the previous row left in this pocket, so each row starts from exactly
        // 5.
        player.Put(InPocket(0), ItemOf("wood", 5));
        const auto controller = Add<UseClassTokenController>();
        controller->maxRankMessageId = IdOf<UILocalizationId>("max");
        controller->experienceAddedMessageId = IdOf<UILocalizationId>("added");
        group->Send(Model::ClassTokenUsedEvent::WithValues(InPocket(0)));
        EXPECT_EQ(player.Count("wood"), left) << gathered << " at rank " << rank;
        EXPECT_EQ(RankExperience(), experience) << gathered << " at rank " << rank;
        EXPECT_EQ(Messages(), messages) << gathered << " at rank " << rank;
        // Removed at once, as a controller left over from this row would also answer the next
        // row's event and spend tokens twice.
        controller->DestroyComponentNow();
    }
}

} // namespace
} // namespace Orvane::Client::ClassRank
