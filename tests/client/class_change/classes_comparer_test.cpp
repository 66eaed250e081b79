/*
 * Sorts nine configured classes with ClassesComparer and checks the resulting order. Sorted builds
 * the comparer from the fraction and role orders, a reputation stub, the registries and the texts,
 * hands it the player's state through Init and then runs a stable sort, so classes that compare
 * equal would stay in the order of their ids. The registries are fixed and the tests vary the
 * player's state and the reputation levels, which decides how far down the rules a pair of classes
 * gets before it differs.
 */
#include <map>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "battle/render/units/config/visual_registries.h"
#include "client/class_change/class_change_screen.h"
#include "configuration/localization/localization_provider.h"
#include "model/reputation/restrictions_provider_interface.h"
#include "platform/base/collections/sort.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_quests_restriction_registry.h"
#include "state/classes/player_class_state.h"
#include "support/configuration/registries.h"

namespace Orvane::Client::ClassChange {
namespace {

using Testing::MakeRegistry;

// Reputation that closes the classes it is given, each at its level.
class ClassReputation final : public Model::IReputationRestrictionsProvider,
                              public Rules::IReputationRestrictionService {
public:
    // Takes pairs of class id and reputation level; {{8, 1}, {9, 3}} closes class 8 at level 1 and
    // class 9 at level 3.
    explicit ClassReputation(std::map<int, int> levels) : levels(std::move(levels)) {}

private:
    int GetProgress(Core::ReputationRestrictionId) const override { return 0; }
    const OrderedMap<Core::GlobalMapNodeId, Restriction>& GlobalMapNodeRestrictions() const override { return nodes; }
    // One object plays both roles: the provider hands itself out as the service, so a lookup
    // through either interface reads the same levels.
    const IReputationRestrictionService& RestrictionService() const override { return *this; }
    // A class missing from the map has no restriction. The restriction id is the same for all
    // listed classes, so they differ by level alone.
    std::optional<Restriction> TryGetRestriction(Core::ClassId classId) const override {
        const auto found = levels.find(classId.Value);
        if (found == levels.end()) {
            return {};
        }
        return Restriction{.RestrictionId = Core::ReputationRestrictionId(1), .ReputationLevel = found->second};
    }
    std::optional<Restriction> TryGetRestriction(Core::GlobalMapNodeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::RecipeId) const override { return {}; }
    std::optional<Restriction> TryGetRestriction(Core::LocationId) const override { return {}; }
    std::optional<Restriction> TryGetLockNpcShopRestriction(Core::NpcShopId) const override { return {}; }
    int GetNpcShopTier(Core::NpcShopId) const override { return 0; }
    int GetNpcShopTier(Core::NpcShopId, Core::FractionId, int) const override { return 0; }
    std::uint8_t GetNodeTier(Core::GlobalMapNodeId) const override { return 1; }

    std::map<int, int> levels;
    // Stays empty, but has to be a member because GlobalMapNodeRestrictions returns a reference
    // that must outlive the call.
    OrderedMap<Core::GlobalMapNodeId, Restriction> nodes;
};

// Classes 1 to 9 of fractions 10 and 20 and roles 30 and 40; the names are the localized texts 101 to 109.
struct ClassesOrder : testing::Test {
    // Seven classes share fraction 10 and role 30. Class 6 departs from them only in its fraction
    // and class 7 only in its role, so each of those rules has one class to show itself on.
    const Ref<Rules::ClassConfigRegistry> classes = MakeRegistry<Rules::ClassConfigRegistry>(R"({
        "1": {"UnitParameters": {"Fraction": 10, "Role": 30}}, "2": {"UnitParameters": {"Fraction": 10, "Role": 30}},
        "3": {"UnitParameters": {"Fraction": 10, "Role": 30}}, "4": {"UnitParameters": {"Fraction": 10, "Role": 30}},
        "5": {"UnitParameters": {"Fraction": 10, "Role": 30}}, "6": {"UnitParameters": {"Fraction": 20, "Role": 30}},
        "7": {"UnitParameters": {"Fraction": 10, "Role": 40}}, "8": {"UnitParameters": {"Fraction": 10, "Role": 30}},
        "9": {"UnitParameters": {"Fraction": 10, "Role": 30}}})");
    // Class 2 alone is marked new.
    const Ref<Battle::ClassVisualRegistry> visuals = MakeRegistry<Battle::ClassVisualRegistry>(R"({
        "1": {"NameKeyId": 101}, "2": {"NameKeyId": 102, "IsNew": true}, "3": {"NameKeyId": 103},
        "4": {"NameKeyId": 104}, "5": {"NameKeyId": 105}, "6": {"NameKeyId": 106}, "7": {"NameKeyId": 107},
        "8": {"NameKeyId": 108}, "9": {"NameKeyId": 109}})");
    // Class 5 alone requires a quest.
    const Ref<Rules::ClassQuestsRestrictionRegistry> quests =
        MakeRegistry<Rules::ClassQuestsRestrictionRegistry>(R"({"5": {"RequiredQuests": [1]}})");
    // The names run against the ids on purpose of the check: Archer (4) and Ashen (8) come before
    // Hermit (1), so an order by name cannot be mistaken for the id order that a stable sort
    // leaves.
    const Ref<Configuration::LocalizationProvider> texts = MakeRef<Configuration::LocalizationProvider>(
        Configuration::LocalizationProvider::Table{{Core::UILocalizationId(101), "Hermit"},
                                                   {Core::UILocalizationId(102), "Seer"},
                                                   {Core::UILocalizationId(103), "Knight"},
                                                   {Core::UILocalizationId(104), "Archer"},
                                                   {Core::UILocalizationId(105), "Monk"},
                                                   {Core::UILocalizationId(106), "Bard"},
                                                   {Core::UILocalizationId(107), "Rogue"},
                                                   {Core::UILocalizationId(108), "Ashen"},
                                                   {Core::UILocalizationId(109), "Zealot"}});

    std::vector<int> Sorted(const State::PlayerClassState& player, std::map<int, int> reputation) const {
        // The position in these two lists is what ranks a class: fraction 20 and role 40 stand
        // last, and the tests expect them ahead of 10 and 30.
        ClassesComparer comparer({Core::FractionId(10), Core::FractionId(20)}, {Core::RoleId(30), Core::RoleId(40)},
                                 MakeRef<ClassReputation>(std::move(reputation)), quests, visuals, texts);
        // Has to come before the first Compare, as this is where the comparer gets the player's
        // current class, levels and ranks.
        comparer.Init(player);
        std::vector<int> ids{1, 2, 3, 4, 5, 6, 7, 8, 9};
        StableSort(ids, [&](int x, int y) {
            // Turns the three-way result into "x goes before y". Zero must give false, since a
            // sort needs a strict order.
            return comparer.Compare(Core::ClassId(x), classes->Get(Core::ClassId(x)), Core::ClassId(y),
                                    classes->Get(Core::ClassId(y))) < 0;
        });
        return ids;
    }
};

TEST_F(ClassesOrder, EachRuleSeparatesWhatTheOnesBeforeItLeftEqual) {
    State::PlayerClassState player;
    player.CurrentClassId = Core::ClassId(1);
    // Classes 3 and 4 are level on purpose so that rank has to decide: 4 has rank 2 and 3 has
    // none, giving 4 before 3. Class 1 goes ahead of both with level 1 because it is the current
    // class. Those without an entry here count as closed: 9 (reputation 3), 8 (reputation 1), 5
    // (quest), 6 (fraction 20), 7 (role 40).
    player.ClassLevels = {{Core::ClassId(1), 1}, {Core::ClassId(3), 4}, {Core::ClassId(4), 4}};
    player.ClassRanks = {{Core::ClassId(4), 2}};
    // New and closed first; the player's class; opened ones by level, then rank; closed ones by the higher
    // reputation, then a quest restriction, then fraction and role, later in their order first, then by name.
    EXPECT_EQ(Sorted(player, {{8, 1}, {9, 3}}), (std::vector{2, 1, 4, 3, 9, 8, 5, 6, 7}));
}

TEST_F(ClassesOrder, ClassesEqualUpToTheNameGoByTheirLocalizedNames) {
    // An empty state: no current class, no levels and no ranks, so the rules about opened classes
    // separate nothing.
    const State::PlayerClassState player;
    // 1 Hermit, 3 Knight, 4 Archer and 8 Ashen differ by nothing but their names; Seer is new, Monk has quests.
    const std::vector<int> sorted = Sorted(player, {});
    EXPECT_EQ(sorted.front(), 2);
    // Skips class 2 and the class after it. As the list holds each id once and the seven expected
    // below leave out 5, the skipped second place must be Monk.
    const std::vector<int> named(sorted.begin() + 2, sorted.end());
    EXPECT_EQ(named, (std::vector{6, 7, 4, 8, 1, 3, 9})) << "fraction 20 and role 40 come before the others";
}

} // namespace
} // namespace Orvane::Client::ClassChange
