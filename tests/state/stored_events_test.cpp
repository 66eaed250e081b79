/*
 * Plays stored events, written as lines of text, onto player states and compares the resulting
 * JSON with what is expected. A line names a state or an event and gives its JSON: a state line
 * puts that state in place, an event line changes the state it belongs to. `Expect` hands the
 * lines to the player and checks the state it returns. The player lives as long as the test, so a
 * later `Expect` builds on what the earlier ones left behind, and their order matters.
 */
#include <gtest/gtest.h>

#include "support/state/state_player.h"

// The backend applies the same events to the same JSON, so both are written out here as it sees them.

namespace Orvane::State {
namespace {

struct StoredEvents : testing::Test {
    // Only the members that `expected` names are compared.
    void Expect(std::string_view lines, std::string_view expected) {
        const std::string state = player.Play(lines);
        const JsonValue actual = JsonValue::Parse(state);
        const JsonValue wanted = JsonValue::Parse(expected);
        for (const JsonValue& member : wanted.Members()) {
            EXPECT_EQ(TextOf(actual.At(member.Name())), TextOf(member)) << member.Name() << " of " << state;
        }
    }

    static std::string TextOf(const JsonValue& json) {
        JsonWriter writer;
        writer.Copy(json);
        return writer.Text();
    }

    Testing::StatePlayer player;
};

TEST_F(StoredEvents, Player) {
    // A null name and an unknown member are both accepted on reading. The time keeps its +03:00
    // offset and is not turned into UTC.
    Expect(R"(PlayerState {"Name": null, "Sex": 1, "Unknown": []}
              NameChangedEvent {"Name": "Ilse"}
              NameChangeTimeChangedEvent {"ChangeTime": "2025-01-06T12:00:00+03:00"}
              NameForcedChangedEvent {}
              LifeStatusChangedEvent {"Status": 1, "DeathLocationId": -4})",
           R"({"Name": "Ilse", "LastChangeTime": "2025-01-06T12:00:00+03:00", "IsNameChanged": true,
               "IsNameForcedChanged": true, "Sex": 1, "LifeStatus": 1, "PlayerDeathLocationId": -4})");
    // Only the forced flag is taken back; `IsNameChanged` is still true from the events above.
    Expect("NameForcedResetEvent {}", R"({"IsNameChanged": true, "IsNameForcedChanged": false})");
    // The count starts at 1 when nothing was stored, and it may go below zero: 1 - 2 = -1.
    Expect(R"(PlayerResurrectionTokensCountChangedEvent {"Delta": -2})", R"({"Tokens": -1})");
    // The event gives no time, so the state gets the default date, the first day of year 1.
    Expect(R"(PlayerCurrentLocationChangedEvent {"LocationId": 9})",
           R"({"CurrentLocationId": 9, "LocationChangeTime": "0001-01-01T00:00:00+00:00"})");
    // Unlocking customization 4 a second time adds nothing: the list has no duplicates.
    Expect(R"(HeadCustomizationChangedEvent {"Id": 1}
              SuitCustomizationChangedEvent {"Id": 2}
              BackpackCustomizationChangedEvent {"Id": 3}
              CustomizationUnlockedEvent {"CustomizationId": 4}
              CustomizationUnlockedEvent {"CustomizationId": 4})",
           R"({"HeadId": 1, "SuitId": 2, "BackpackId": 3, "UnlockedCustomizations": [4]})");
}

TEST_F(StoredEvents, SmallPlayerStates) {
    Expect(R"(SexChangedEvent {"Sex": 1})", R"({"Sex": 1})");
    // A time given with Z is written back with the offset +00:00.
    Expect(R"(LastOnlineTimeChangedEvent {"Value": "2025-01-06T12:00:00Z"})",
           R"({"LastOnlineTime": "2025-01-06T12:00:00+00:00"})");
    // The delta is added to the stored offset and the sum may be negative: 60 - 90 = -30.
    Expect(R"(PlayerTimeState {"SecondsOffset": 60}
              PlayerTimerOffsetChangedEvent {"Delta": -90})",
           R"({"SecondsOffset": -30})");
    Expect("PlayerTimeOffsetResetEvent {}", R"({"SecondsOffset": 0})");
    Expect(R"(PlayerPresentationBackpackHideStateChangedEvent {"IsHidden": true})", R"({"IsBackpackHidden": true})");
    Expect(R"(GlobalMapIsActiveStateChangedEvent {"IsActive": true, "ChangeTime": "2025-01-06T12:00:00Z"})",
           R"({"IsGlobalMapActive": true, "LocationChangeTime": "2025-01-06T12:00:00+00:00"})");
    Expect(
        R"(PrivacyVersionUpdatedEvent {"PrivacyPolicyVersion": 1, "LicenseAgreementVersion": 2, "GameRulesVersion": 3})",
        R"({"PrivacyPolicyVersion": 1, "LicenseAgreementVersion": 2, "GameRulesVersion": 3})");
    // Keys are not held at zero either: 2 - 3 = -1.
    Expect(R"(EnergyState {"Keys": 2}
              EnergyKeysChangedEvent {"Delta": -3}
              EnergyLastRestoreTimeChangedEvent {"Value": "2025-01-06T12:00:00Z"})",
           R"({"Keys": -1, "LastRestoreTime": "2025-01-06T12:00:00+00:00"})");
}

TEST_F(StoredEvents, TrackingAndCharacters) {
    Expect(R"(TargetQuestChangedEvent {"QuestId": 1})", R"({"QuestId": 1})");
    Expect(R"(DiaryTrackingIdChangedEvent {"DiaryId": 2})", R"({"DiaryId": 2})");
    Expect(R"(TargetFractionChangedEvent {"FractionId": 3}
              FractionTrackingActiveEvent {"IsActive": true})",
           R"({"FractionId": 3, "IsFractionTrackingActive": true})");
    // The map key is text in JSON but a number in the event; both mean the same entry, which is
    // changed in place.
    Expect(R"(NpcsState {"NpcStates": {"4": {"IsFirstInteractionCompleted": false}}}
              NpcInteractionCompletedEvent {"NpcId": 4})",
           R"({"NpcStates": {"4": {"IsFirstInteractionCompleted": true}}})");
    // No entry 5 exists yet, so the event creates it.
    Expect(R"(RepairEnergyTimeChangedEvent {"Id": 5, "FullChargeTime": "2025-01-06T12:00:00Z"})",
           R"({"RepairStates": {"5": {"FullChargeTime": "2025-01-06T12:00:00+00:00"}}})");
}

TEST_F(StoredEvents, Storage) {
    // The added element has no items until the second event sets two slots, the last one empty.
    // Slot 1 then receives item 2, whose durability goes from 0 to 0.5. Slot 0 loses 5 of its 5
    // items, and a count of zero turns the slot into null while its position stays, so the other
    // index remains valid. The element's id is too large for a double to hold exactly, so it has
    // to be handled as a 64-bit integer.
    Expect(
        R"(PlayerStorageElementAddedEvent {"Element": {"LabelKey": "gift", "LabelId": 2, "IconGuid": "a", "Id": 638000000000000001}}
              PlayerStorageElementItemsChangedEvent {"ElementId": 638000000000000001, "NewItems": [{"Id": 1, "Count": 5}, null]}
              PlayerStorageItemChangedEvent {"ElementId": 638000000000000001, "ItemIndex": 1, "Item": {"Id": 2, "Count": 1}}
              PlayerStorageItemDurabilityChangedEvent {"ElementId": 638000000000000001, "ItemIndex": 1, "Delta": 0.5}
              PlayerStorageItemCountChangedEvent {"ElementId": 638000000000000001, "ItemIndex": 0, "Delta": -5})",
        R"({"Elements": {"638000000000000001": {"LabelKey": "gift", "LabelId": 2, "IconGuid": "a",
               "Id": 638000000000000001, "Items": [null, {"Id": 2, "Count": 1, "Durability": 0.5}]}}})");
}

TEST_F(StoredEvents, Currency) {
    // Currency 3 gets 4 and then 20 from the gift, which makes 24. The second event with gift 7
    // changes nothing, since the gift is already among those received; without that rule a
    // repeated event would pay twice and give 44.
    Expect(R"(PlayerCurrencyChangedEvent {"Id": 3, "Delta": 4}
              GiftCurrencyReceivedEvent {"Gift": 7, "Currency": {"3": 20, "5": 1}}
              GiftCurrencyReceivedEvent {"Gift": 7, "Currency": {"3": 20, "5": 1}})",
           R"({"Currency": {"3": 24, "5": 1}, "ReceivedGifts": [7]})");
}

TEST_F(StoredEvents, Tutorial) {
    // A tutorial is either viewed or active: making "craft" active takes it off the viewed list,
    // and "map" stays there. Completion sets the active quest back to 0 but leaves the started
    // flag and the completed steps alone.
    Expect(R"(TutorialStartedEvent {"QuestId": 3}
              TutorialStepCompletedEvent {"Step": 19}
              TutorialViewedEvent {"TutorialId": "craft"}
              TutorialViewedEvent {"TutorialId": "map"}
              SetTutorialActiveEvent {"TutorialId": "craft"}
              TutorialCompletedEvent {})",
           R"({"ActiveQuestId": 0, "IsTutorialStarted": true, "CompletedSteps": [19], "ActiveTutorials": ["craft"],
               "ViewedTutorials": ["map"]})");
    // The reset clears the started flag, the steps and the viewed list. The completed flag and the
    // active tutorials survive it.
    Expect("TutorialsResetEvent {}",
           R"({"IsTutorialStarted": false, "IsTutorialCompleted": true, "CompletedSteps": [],
               "ActiveTutorials": ["craft"], "ViewedTutorials": []})");
}

TEST_F(StoredEvents, GlobalMap) {
    // Initializing a node that exists overwrites only part of it. `IsEnabled` is absent from the
    // event and so falls back to false, and the rank becomes 2, while the solo lock and reward
    // index 3 stay. Visits are counted per location and per tier, so two locations of tier 1 give
    // 1 each and 2 for the tier.
    Expect(R"(GlobalMapState {"NodeStates": {"5": {"IsSoloModeLocked": true, "IsEnabled": true}}}
              NodeRewardVariantIndexChangedEvent {"NodeId": 5, "RewardVariantIndex": 3}
              NodeInitEvent {"NodeId": 5, "StartRank": 2, "IsLocked": true}
              NodeFogDisabledEvent {"NodeId": 5}
              GlobalMapLocationVisitedEvent {"LocationId": 8, "CurrentLocationTier": 1}
              GlobalMapLocationVisitedEvent {"LocationId": 7, "CurrentLocationTier": 1})",
           R"({"NodeStates": {"5": {"IsEnabled": false, "IsLocked": true, "IsSoloModeLocked": true,
                                    "ActivityPointsRewardIndex": 3, "IsFogDisabled": true, "Rank": 2}},
               "LocationToVisitCount": {"8": 1, "7": 1}, "LocationTierToVisitCount": {"1": 2}})");
    // A new fee for the same location replaces the old one, 6 instead of 5. Consuming the fee of
    // location 2, which has none, does nothing. The maze has a single price, and consuming it
    // leaves null.
    Expect(R"(SetEntranceFeeEvent {"Id": 1, "Price": {"Id": 9, "Count": 5}}
              SetEntranceFeeEvent {"Id": 1, "Price": {"Id": 9, "Count": 6}}
              ConsumeEntranceFeeEvent {"Id": 2}
              SetMazeEntranceFeeEvent {"Price": {"Id": 9, "Count": 1}}
              ConsumeMazeEntranceFeeEvent {})",
           R"({"MazeLocationEnterPrice": null, "LocationEnterPrices": {"1": {"Id": 9, "Count": 6}}})");
}

TEST_F(StoredEvents, Classes) {
    // Ranks and levels of an unknown class count from 1: rank 1 + 2 = 3, level 1 + 4 = 5. Opening
    // class 1 gives it level 1 and leaves its rank at 3. A skill index beyond the end appends, so
    // index 5 is used twice and gives [10], then [10, 11]; index 0 exists by then and is replaced,
    // which gives [12, 11].
    Expect(R"(PlayerClassRankChangedEvent {"ClassId": 1, "LevelDelta": 2}
              PlayerClassOpenedEvent {"ClassId": 1}
              PlayerClassLevelChangedEvent {"ClassId": 2, "LevelDelta": 4}
              PlayerSelectedClassSkillChangedEvent {"ClassId": 1, "Index": 5, "SkillId": 10}
              PlayerSelectedClassSkillChangedEvent {"ClassId": 1, "Index": 5, "SkillId": 11}
              PlayerSelectedClassSkillChangedEvent {"ClassId": 1, "Index": 0, "SkillId": 12})",
           R"({"ClassRanks": {"1": 3}, "ClassLevels": {"1": 1, "2": 5}, "ClassToSelectedSkills": {"1": [12, 11]}})");
    // Only indexes past the end are forgiven; a negative one throws.
    EXPECT_THROW(player.Play(R"(PlayerSelectedClassSkillChangedEvent {"Index": -1})"), ArgumentOutOfRangeException);

    // Only the delta enters the sum, 100 - 40 = 60. The total of 7 leaves the level experience
    // alone, and the rank experience stays empty.
    Expect(R"(PlayerClassProgressState {"ClassLevelExperiences": {"1": 100}}
              PlayerClassLevelExperienceChangedEvent {"ClassId": 1, "ExperienceDelta": -40, "TotalAddedExperience": 7})",
           R"({"ClassLevelExperiences": {"1": 60}, "ClassRankExperiences": {}})");
    // Stat levels are signed 16-bit numbers and wrap: 32767 + 1 becomes -32768. Resetting a class
    // without stats creates an empty entry for it, and doing so twice lists the class only once.
    Expect(R"(PlayerClassStatsState {"ClassToStats": {"1": {"StatToLevel": {"4": 32767}}}}
              PlayerClassStatLevelChangedEvent {"ClassId": 1, "StatId": 4, "Delta": 1}
              PlayerClassStatsLevelResetEvent {"ClassId": 2}
              PlayerClassStatsLevelResetEvent {"ClassId": 2})",
           R"({"ClassToStats": {"1": {"StatToLevel": {"4": -32768}}, "2": {"StatToLevel": {}}},
               "ClassesWithResetStats": [2]})");
}

TEST_F(StoredEvents, BattlePass) {
    // Taken before the state is filled, as the text that the reset at the end has to reproduce.
    const std::string fresh = player.Play("BattlePassState {}");
    // The level is changed by a delta, 4 + 8 = 12, but a mask is replaced: 2 and then 5 gives 5,
    // where joining the bits would give 7. The premium mask is the largest unsigned 64-bit number,
    // which a signed type could not hold.
    Expect(
        R"(BattlePassState {"CurrentSeasonId": 1, "CurrentBattlePassId": 2, "HasPremium": true, "Day": 3, "Level": 4, "Experience": 5}
              BattlePassLevelChangedEvent {"LevelDelta": 8}
              BattlePassFreeRewardsCollectedMaskChangedEvent {"Mask": 2}
              BattlePassFreeRewardsCollectedMaskChangedEvent {"Mask": 5}
              BattlePassPremiumRewardsCollectedMaskChangedEvent {"Mask": 18446744073709551615})",
        R"({"Level": 12, "FreeRewardsCollectedMask": 5, "PremiumRewardsCollectedMask": 18446744073709551615})");
    // The whole text is compared, so a field that the reset forgets would show up here.
    EXPECT_EQ(player.Play("BattlePassResetEvent {}"), fresh);
}

TEST_F(StoredEvents, Maze) {
    // The rollback lowers the opened floor, 7 - 2 = 5, but not the highest one reached, which
    // stays 7. It also drops the records, even that of floor 3, which is still open.
    Expect(R"(MazeFloorOpenedEvent {"Delta": 7}
              MazeFloorRecordChangedEvent {"FloorIndex": 3, "Record": 61.5}
              MazeFloorRollbackEvent {"Delta": -2})",
           R"({"OpenedFloorIndex": 5, "IsRollbackProgress": true, "MaxFloorIndex": 7, "FloorToRecord": {}})");
    // The later result for a class replaces the earlier one even though its floor is lower, 2
    // after 9.
    Expect(R"(MazeSeasonRewardsChangedEvent {"ClassId": 1, "Floor": 9, "Place": 9}
              MazeSeasonRewardsChangedEvent {"ClassId": 1, "Floor": 2, "Place": 3, "RewardId": 4}
              MazeSeasonCompletedEvent {"Delta": -2, "SeasonId": 6})",
           R"({"ClassToInfo": {"1": {"Place": 3, "Floor": 2, "Reward": 4}}, "IsCompleted": true})");
    // Collecting empties the results and ends the completed phase. The rollback delta and the
    // season id remain from the completion event.
    Expect("MazeSeasonRewardsCollectedEvent {}",
           R"({"ClassToInfo": {}, "IsCompleted": false, "MazeRollbackFloorDelta": -2, "CompletedSeasonId": 6})");
}

TEST_F(StoredEvents, Equipment) {
    // Changing the tier of a container that holds no equipment does not create an entry.
    Expect(R"(EquipmentTierChangedEvent {"ContainerId": 1, "Tier": 2})", R"({"Equipments": {}})");
    // The first collected count comes before there is a craft and has no effect. The craft then
    // starts with 3 collected and the next event makes it 4 of 5. Creating equipment 8 in the same
    // container replaces the id, tier and repair flag and clears the cooldown, but keeps the
    // items, the craft and the restriction. A container event is written as a pair, the GUID of
    // its class and then its body.
    Expect(R"(EquipmentCreatedEvent {"ContainerId": 1, "EquipmentId": 7, "Tier": 1}
              EquipmentCraftCollectedCountChangedEvent {"ContainerId": 1, "Delta": 1}
              EquipmentCooldownChangedEvent {"ContainerId": 1, "EndCooldownTime": "2025-01-06T12:00:00Z"}
              EquipmentRestrictionChangedEvent {"ContainerId": 1, "IsRestricted": true, "RestrictionKeyId": 3}
              EquipmentContainerStateChangedEvent {"ContainerId": 1, "ContainerEvent": ["700636AA-659D-49F0-B20E-A937F061B416", {"Items": [null, {"Id": 2}]}]}
              EquipmentCraftChangedEvent {"ContainerId": 1, "CraftState": {"RecipeId": 4, "TotalCrafts": 5, "CollectedCrafts": 3}}
              EquipmentCraftCollectedCountChangedEvent {"ContainerId": 1, "Delta": 1}
              EquipmentCreatedEvent {"ContainerId": 1, "EquipmentId": 8, "IsRepaired": true, "Tier": 2})",
           R"({"Equipments": {"1": {"EquipmentId": 8, "IsRepaired": true, "Tier": 2,
               "Container": {"Items": [null, {"Id": 2}]}, "EndCooldownTime": "0001-01-01T00:00:00+00:00",
               "EquipmentCraft": {"RecipeId": 4, "StartTime": "0001-01-01T00:00:00+00:00",
                                  "EndTime": "0001-01-01T00:00:00+00:00", "TotalCrafts": 5, "CollectedCrafts": 4},
               "IsRestricted": true, "RestrictionKeyId": 3}}})");
    // The fifth of 5 crafts is collected here, 4 + 1, and a finished craft is removed instead of
    // staying at its total.
    const std::string collected =
        player.Play(R"(EquipmentCraftCollectedCountChangedEvent {"ContainerId": 1, "Delta": 1})");
    EXPECT_NE(collected.find(R"("EquipmentCraft":null)"), std::string::npos);
}

TEST_F(StoredEvents, Rewards) {
    // A category may be read by number or by name but is written by name, so key 100 comes back as
    // "Rare". The new value replaces the count, and a zero stays in the map.
    Expect(R"(LootBoxState {"GroupToCategoryMissCount": {"1": {"100": 3, "Epic": 4}}}
              LootBoxCategoryMissCountChangedEvent {"LootBoxGroupId": 1, "Category": 100, "NewValue": 0})",
           R"({"GroupToCategoryMissCount": {"1": {"Rare": 0, "Epic": 4}}})");
    // The chances add up, 0.25 + 0.5 = 0.75. The second increase is not a paid one, yet the paid
    // flag stays set.
    Expect(R"(AltarTargetItemChangedEvent {"Id": 1, "TargetItem": 7}
              AltarChanceIncreasedEvent {"Id": 1, "Delta": 0.25, "IsPaid": true}
              AltarChanceIncreasedEvent {"Id": 1, "Delta": 0.5})",
           R"({"Altars": {"1": {"TargetItem": 7, "AdditionalChance": 0.75, "IsPaidChanceUsed": true}}})");
    // The reset keeps the target item and clears only the chance and the paid flag.
    Expect(R"(AltarResetEvent {"Id": 1})",
           R"({"Altars": {"1": {"TargetItem": 7, "AdditionalChance": 0, "IsPaidChanceUsed": false}}})");
    // The usage count is an unsigned 16-bit number and wraps: 65535 + 1 becomes 0. Resetting ad 2,
    // which has no entry, does not create one.
    Expect(R"(AdsState {"Ads": {"1": {"UsageCount": 65535}}}
              AdShownEvent {"Id": 1, "ShownTime": "2025-01-06T12:00:00Z"}
              ResetAdLimitsEvent {"Id": 2})",
           R"({"Ads": {"1": {"UsageCount": 0, "LastShownTime": "2025-01-06T12:00:00+00:00"}}})");
}

// A request is appended whoever sent it before; a removal takes every request of that user.
TEST_F(StoredEvents, FriendList) {
    const std::string a = R"({"Guid": "0a0a0a0a-0000-0000-0000-00000000000a"})";
    const std::string b = R"({"Guid": "0b0b0b0b-0000-0000-0000-00000000000b"})";
    // User a is added twice and removed twice, which leaves b alone.
    Expect("FriendAddedEvent {\"User\": " + a + "}\nFriendAddedEvent {\"User\": " + a +
               "}\nFriendAddedEvent {\"User\": " + b + "}\nFriendRemovedEvent {\"User\": " + a +
               "}\nFriendRemovedEvent {\"User\": " + a + "}",
           "{\"Contacts\": [" + b + "]}");
    // The two requests from a stay separate entries. The second has no creation date and gets the
    // default one.
    Expect("IncomingFriendRequestAddedEvent {\"From\": " + a +
               ", \"CreationDate\": \"2025-01-06T12:00:00Z\"}\nIncomingFriendRequestAddedEvent {\"From\": " + a +
               "}\nOutgoingFriendRequestAddedEvent {\"To\": " + b + "}",
           "{\"Incoming\": [{\"CreationDate\": \"2025-01-06T12:00:00+00:00\", \"UserId\": " + a +
               "}, {\"CreationDate\": \"0001-01-01T00:00:00+00:00\", \"UserId\": " + a +
               "}], \"Outgoing\": [{\"CreationDate\": \"0001-01-01T00:00:00+00:00\", \"UserId\": " + b + "}]}");
    // One removal takes both incoming requests of a. The outgoing list has only b, so removing a
    // there changes nothing.
    Expect("IncomingFriendRequestRemovedEvent {\"From\": " + a + "}\nOutgoingFriendRequestRemovedEvent {\"To\": " + a +
               "}",
           "{\"Incoming\": [], \"Outgoing\": [{\"CreationDate\": \"0001-01-01T00:00:00+00:00\", \"UserId\": " + b +
               "}]}");
}

} // namespace
} // namespace Orvane::State
