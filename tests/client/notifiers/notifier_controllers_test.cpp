/*
 * Drives the controllers that put notifier ids into ActiveNotifiersState and take them out again.
 * A test fills the store, creates a controller from markup with Show, then dispatches store events
 * or sends messages to the group, and reads back which ids its section holds. The section numbers
 * in the markup must match the NotifierSectionId constants of the test, as nothing else ties the
 * two together. What was in the store before Show counts as already there, so the order of setup
 * and Show is part of several tests.
 */
#include "client/notifiers/module.h"
#include "client/notifiers/notifier_controllers.h"
#include "client/notifiers/notifiers.h"
#include "support/configuration/registries.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::Notifiers {
namespace {

using Core::NotifierSectionId;
using State::NotifierAddedEvent;

constexpr NotifierSectionId Storage{40}, Other{41};

struct NotifierControllers : Testing::UITest {
    NotifierControllers() {
        // Show names the controllers by type in its markup, so their module has to be registered
        // before a test calls it.
        TypeRegistry::AddModule("orvane.client.notifiers", &RegisterNotifierTypes);
        store->Dispatch(InitializeState::Of<State::ActiveNotifiersState>(), InitializeState::Of<Model::ScreenState>(),
                        InitializeState::Of<State::PlayerStorageState>(),
                        InitializeState::Of<State::PlayerLocationState>(), InitializeState::Of<State::TutorialState>());
    }

    const State::ActiveNotifiersState& Stored() { return *store->Get<State::ActiveNotifiersState>(); }
    std::vector<std::int64_t> Attributes(NotifierSectionId section) {
        // A section that is absent and one that is lit without ids both give an empty vector here.
        // Tests that must tell the two apart ask NotifiersUtil::HasNotifier or compare the state's
        // revision.
        const OrderedSet<std::int64_t>* found = Stored().Notifiers.Find(section);
        return found ? std::vector<std::int64_t>(found->begin(), found->end()) : std::vector<std::int64_t>{};
    }
    void AddElement(std::int64_t id) { store->Dispatch(State::PlayerStorageElementAddedEvent{.Element = {.Id = id}}); }
    void StorageController() { Show(R"(<StorageNotifiersController storageSection="40"/>)"); }
    // Puts a whole new storage state in place of the old one, where AddElement reports a single
    // element by an event. The controller has to work out by itself what came and what went.
    void ReplaceStorage(std::initializer_list<std::int64_t> ids) {
        auto storage = MakeRef<State::PlayerStorageState>();
        for (const std::int64_t id : ids) {
            storage->Elements.Add(id, {.Id = id});
        }
        store->Dispatch(InitializeState(storage));
    }
};

TEST_F(NotifierControllers, ANewStorageElementKeepsItsDotAndOnlyIdsOfElementsThatAreGoneLeave) {
    // Dots of elements that exist, one of an element that is gone, and another section that is none of its business.
    AddElement(1);
    AddElement(2);
    // Seeded before the controller exists, so that its first look at the storage has a stale id to
    // find: 9 has no element.
    store->Dispatch(NotifierAddedEvent::Of(Storage, std::vector<std::int64_t>{1, 2, 9}),
                    NotifierAddedEvent::Of(Other, 9));
    StorageController();
    EXPECT_EQ(Attributes(Storage), (std::vector<std::int64_t>{1, 2})) << "the stale id leaves at the start";
    EXPECT_EQ(Attributes(Other), std::vector<std::int64_t>{9});

    AddElement(3);
    EXPECT_EQ(Attributes(Storage), (std::vector<std::int64_t>{1, 2, 3})) << "the new element's dot stays";

    // The ids alone would look the same after a removal that took nothing, so the revision is
    // compared to show that the state was not touched.
    const auto revision = store->GetSnapshot<State::ActiveNotifiersState>().Revision;
    store->Dispatch(State::PlayerStorageElementItemsChangedEvent{.ElementId = 3});
    EXPECT_EQ(store->GetSnapshot<State::ActiveNotifiersState>().Revision, revision)
        << "nothing stale: no removal, which without attributes would put the section out";

    // Element 1 is missing from the new storage, so its id leaves. Elements 2 and 3 were held
    // before and keep the dots they had.
    ReplaceStorage({2, 3});
    EXPECT_EQ(Attributes(Storage), (std::vector<std::int64_t>{2, 3}));
}

// The backend hands the storage back whole: what it brings that the storage did not hold before is new, and gets its
// dot as an added element would; what was there at the start, or before the change, does not.
TEST_F(NotifierControllers, AStorageReplacedWholeDotsOnlyTheElementsItBrings) {
    // Filled before the controller is shown, so element 1 counts as there from the start and gets
    // no dot when it comes again below.
    ReplaceStorage({1});
    StorageController();
    ReplaceStorage({1, 2});
    EXPECT_EQ(Attributes(Storage), std::vector<std::int64_t>{2}) << "the kit that the backend made has no dot";

    // Takes the dot of 2 away while its element stays in the storage. The next replacement brings
    // 2 again, but 2 was held before, so 3 is the one new dot.
    store->Dispatch(State::NotifierRemovedEvent::Of(Storage, 2));
    ReplaceStorage({1, 2, 3});
    EXPECT_EQ(Attributes(Storage), std::vector<std::int64_t>{3}) << "a kit already seen came back with its dot";

    // Element 4 is lit by its own event first. The storage that follows holds it too, and must
    // neither drop the dot nor disturb that of 3.
    AddElement(4);
    ReplaceStorage({1, 2, 3, 4});
    EXPECT_EQ(Attributes(Storage), (std::vector<std::int64_t>{3, 4}));
    // Elements 1, 2 and 3 are gone now, so the dot of 3 leaves with its element while that of 4
    // stays.
    ReplaceStorage({4});
    EXPECT_EQ(Attributes(Storage), std::vector<std::int64_t>{4});
}

TEST_F(NotifierControllers, StorageWithoutItsSectionLitDispatchesNothing) {
    const auto revision = store->GetSnapshot<State::ActiveNotifiersState>().Revision;
    StorageController();
    // With no id lit there is nothing stale, neither at the start nor after the storage is
    // replaced by an empty one.
    ReplaceStorage({});
    EXPECT_EQ(store->GetSnapshot<State::ActiveNotifiersState>().Revision, revision);
}

TEST_F(NotifierControllers, ClassDotsWaitForTheTutorialAndLeaveWithTheirScreen) {
    constexpr NotifierSectionId Screen{1}, Level{2}, Rank{3}, Unlock{4};
    constexpr Core::ClassId Ranger{7};
    store->Dispatch(InitializeState::Of<Model::ClassUpgradesState>());
    Show(R"(<ClassNotifiersController classUpgradesScreenNotifierId="1" classLevelUpNotifierId="2"
        classRankUpNotifierId="3" classUnlockNotifierId="4"/>)");
    // A gained level is ignored until the tutorial step below is completed, while a class that
    // becomes unlockable is lit at once.
    store->Dispatch(State::PlayerCurrentLocationChangedEvent{.LocationId = Core::LocationId(5)},
                    State::PlayerClassLevelChangedEvent{.ClassId = Ranger, .LevelDelta = 1},
                    Model::ClassUnlockableStateChangedEvent{.ClassId = Ranger, .IsUnlockable = true});
    EXPECT_TRUE(Attributes(Level).empty()) << "the tutorial is not done";
    EXPECT_EQ(Attributes(Unlock), std::vector<std::int64_t>{7}) << "a class to open gets its dot all the same";
    // Before the tutorial step, opening the class does not take its dot away; the same event does
    // so further down.
    store->Dispatch(State::PlayerClassOpenedEvent{.ClassId = Ranger});
    EXPECT_EQ(Attributes(Unlock), std::vector<std::int64_t>{7});

    // The step stands before the opened event in the dispatch, so the tutorial is done by the time
    // the class opens and 7 leaves the section.
    store->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::VisitNeutralCapitalLocation},
                    State::PlayerClassOpenedEvent{.ClassId = Ranger});
    EXPECT_TRUE(Attributes(Unlock).empty());
    // A level gained while the level screen is open gets no dot, although the tutorial no longer
    // holds it back.
    store->Dispatch(Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::ClassLevelUpgrade},
                    State::PlayerClassLevelChangedEvent{.ClassId = Ranger, .LevelDelta = 1});
    EXPECT_TRUE(Attributes(Level).empty()) << "the level screen is open";
    // The empty event closes the screen, after which both classes get their level dots. The
    // screen's section and rank id 9 are lit by hand, to see below which of them leave.
    store->Dispatch(Model::ActiveScreenChangedEvent{},
                    State::PlayerClassLevelChangedEvent{.ClassId = Ranger, .LevelDelta = 1},
                    State::PlayerClassLevelChangedEvent{.ClassId = Core::ClassId(8), .LevelDelta = 1},
                    NotifierAddedEvent::Of(Screen), NotifierAddedEvent::Of(Rank, 9));
    EXPECT_EQ(Attributes(Level), (std::vector<std::int64_t>{7, 8}));

    // The class is selected before the screen opens, and that selection decides which ids leave: 7
    // goes, while 8 in the level section and 9 in the rank section belong to other classes and
    // stay. The screen's own section goes out whole.
    store->Dispatch(Model::ClassDetailsSelectionChangedEvent{.ClassId = Ranger},
                    Model::ActiveScreenChangedEvent{.ActiveScreen = Rules::ScreenType::ClassLevelUpgrade});
    EXPECT_EQ(Attributes(Level), std::vector<std::int64_t>{8});
    EXPECT_FALSE(NotifiersUtil::HasNotifier(Stored(), Screen));
    EXPECT_EQ(Attributes(Rank), std::vector<std::int64_t>{9});
}

TEST_F(NotifierControllers, AStationsNewTierLightsItsRecipesAndChoosingOneTakesBothIdsAway) {
    constexpr NotifierSectionId Station{5}, Recipes{6};
    // Tiers index TierConfigs from zero, so tier 1 of item 30 is the second entry, the one with
    // recipes 101 and 102. Item 31 is of another type and has no recipes.
    Configure<Rules::EquipmentItemRegistry>(R"({"30": {"Type": "Craft", "TierConfigs": [{},
        {"CraftConfig": {"CraftRecipes": [{"RecipeId": 101}, {"RecipeId": 102}]}}]}, "31": {"Type": "Effect"}})");
    auto stations = MakeRef<State::EquipmentsState>();
    // The key is the container id that events carry, and the value names the item: container 3
    // holds item 30 and container 4 holds item 31.
    stations->Equipments.Add(3, {.EquipmentId = Core::ItemId(30)});
    stations->Equipments.Add(4, {.EquipmentId = Core::ItemId(31)});
    store->Dispatch(InitializeState(stations), InitializeState::Of<Model::EquipmentCraftRecipeState>());
    Show(R"(<EquipmentCraftNotifiersController craftSectionId="5" craftRecipeId="6"/>)");

    // Container 4 holds the item of type Effect and container 9 is not in the state at all.
    // Neither may light a section.
    store->Dispatch(State::EquipmentTierChangedEvent{.ContainerId = 4, .Tier = 1},
                    State::EquipmentTierChangedEvent{.ContainerId = 9, .Tier = 1});
    EXPECT_TRUE(Stored().Notifiers.Count() == 0) << "not a craft station, and no station";
    store->Dispatch(State::EquipmentTierChangedEvent{.ContainerId = 3, .Tier = 1});
    // The recipe section also holds the station's item id, 30, beside the two recipe ids.
    EXPECT_EQ(Attributes(Recipes), (std::vector<std::int64_t>{30, 101, 102}));
    EXPECT_EQ(Attributes(Station), std::vector<std::int64_t>{30}) << "before any object was ever selected";

    // The selected object tells which station the recipe belongs to. Choosing 102 takes away 102
    // and the station's 30, so 101 is left in the recipe section and the station's own section is
    // empty.
    store->Dispatch(Model::InteractableObjectSelectionChangedEvent{.InteractableObjectId = 3},
                    Model::EquipmentCraftRecipeChangedEvent{.Recipe = Core::RecipeId(102)});
    EXPECT_EQ(Attributes(Recipes), std::vector<std::int64_t>{101});
    EXPECT_TRUE(Attributes(Station).empty());
}

// What the player is given keeps its dot until it is looked at: a customization until it is tried on, an NPC shop's
// upgrade until the shop is chosen (none for the shop open as it comes), a recipe until it is selected.
TEST_F(NotifierControllers, WhatIsGivenKeepsItsDotUntilItIsLookedAt) {
    constexpr NotifierSectionId Looks{7}, Shops{8}, Crafts{9};
    Configure<Rules::RecipeRegistry>();
    Configure<Rules::ItemVisualRegistry>();
    store->Dispatch(InitializeState::Of<Model::SelectedNpcShopState>());
    // Three controllers share one object, so each attribute is prefixed with the name of the
    // controller it is meant for.
    Show(
        R"(<Object with="CustomizationNotifiersController NpcShopUpgradeNotifiersController PlayerCraftNotifiersController"
        CustomizationNotifiersController.newElementNotifierId="7" NpcShopUpgradeNotifiersController.npcShopId="8"
        PlayerCraftNotifiersController.craftingSection="9"/>)");

    // Customization 11 is unlocked twice and still has one id in the section.
    store->Dispatch(State::CustomizationUnlockedEvent{.CustomizationId = Core::UnitCustomizationId(11)},
                    State::CustomizationUnlockedEvent{.CustomizationId = Core::UnitCustomizationId(12)},
                    State::CustomizationUnlockedEvent{.CustomizationId = Core::UnitCustomizationId(11)});
    EXPECT_EQ(Attributes(Looks), (std::vector<std::int64_t>{11, 12}));
    Model::PreviewCustomizationSuitSelectedEvent triedOn;
    triedOn.Id = Core::UnitCustomizationId(12);
    store->Dispatch(triedOn);
    EXPECT_EQ(Attributes(Looks), std::vector<std::int64_t>{11});

    // Shop 21 has to be selected before the upgrades arrive, since the controller leaves out the
    // shop selected at that moment. Both shops are upgraded, and 22 alone is lit.
    store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = Core::NpcShopId(21)});
    group->Send(Model::NpcShopUpgradesUnpacked{
        .UpgradedNpcShops = {{.ShopId = Core::NpcShopId(21), .Tier = 2}, {.ShopId = Core::NpcShopId(22), .Tier = 2}}});
    EXPECT_EQ(Attributes(Shops), std::vector<std::int64_t>{22}) << "the shop open as it is upgraded has no dot";
    store->Dispatch(Model::SelectedNpcShopChangedEvent{.SelectedShopId = Core::NpcShopId(22)});
    EXPECT_TRUE(Attributes(Shops).empty());

    const auto revision = store->GetSnapshot<State::ActiveNotifiersState>().Revision;
    group->Send(Model::PlayerCraftRecipesUnpacked{});
    EXPECT_EQ(store->GetSnapshot<State::ActiveNotifiersState>().Revision, revision) << "no recipe, no dispatch";
    group->Send(Model::PlayerCraftRecipesUnpacked{.UnpackedRecipeIds = {Core::RecipeId(31), Core::RecipeId(32)}});
    EXPECT_EQ(Attributes(Crafts), (std::vector<std::int64_t>{31, 32}));
    // Recipe 40 was never lit, so selecting it changes nothing, and 32 keeps its dot because it
    // was not selected.
    store->Dispatch(Model::PlayerCraftRecipeSelectionChangedEvent{.RecipeId = Core::RecipeId(31)},
                    Model::PlayerCraftRecipeSelectionChangedEvent{.RecipeId = Core::RecipeId(40)});
    EXPECT_EQ(Attributes(Crafts), std::vector<std::int64_t>{32});
}

TEST_F(NotifierControllers, ATutorialStepOpensItsSectionsAndAnotherStepNone) {
    Configure<Rules::NotifierSectionsRegistry>();
    // The attribute is a list of pairs, a step name and a section id, split by semicolons. A step
    // may appear more than once: CatacombCompleted opens 1 and 2, while 3 waits for ItemCrafted.
    Show(
        R"(<SectionsUnlockNotifiersController unlockSections="CatacombCompleted 1; CatacombCompleted 2; ItemCrafted 3"/>)");
    const auto revision = store->GetSnapshot<State::ActiveNotifiersState>().Revision;
    // This step is not in the list, so the revision must stay as it was.
    store->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::TalkWithElder});
    EXPECT_EQ(store->GetSnapshot<State::ActiveNotifiersState>().Revision, revision);
    store->Dispatch(State::TutorialStepCompletedEvent{.Step = State::TutorialStep::CatacombCompleted});
    EXPECT_TRUE(NotifiersUtil::HasNotifier(Stored(), NotifierSectionId(1)));
    EXPECT_TRUE(NotifiersUtil::HasNotifier(Stored(), NotifierSectionId(2)));
    EXPECT_FALSE(NotifiersUtil::HasNotifier(Stored(), NotifierSectionId(3)));
}

} // namespace
} // namespace Orvane::Client::Notifiers
