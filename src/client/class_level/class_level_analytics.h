/*
 * Declares two analytics controllers for class progress. One compares class levels with those it
 * last saw and reports what changed; the other follows stat upgrade and reset events. Both keep
 * working values in fields between methods: in the stat controller the const methods that take an
 * event builder cannot set those fields, so whatever they read from them has to be stored before
 * the event is built.
 */
#pragma once

#include "client/analytics/analytics_controller_base.h"
#include "configuration/core/currency_item.h"
#include "configuration/declarations.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/declarations.h"
#include "state/declarations.h"

namespace Orvane::Model {
// Forward declarations are enough here, because the handlers take these events by reference. A
// source file that reads their members has to include the definitions.
struct ApplyClassStatUpgradeRequest;
struct ClassStatResetCompleted;
struct ClassStatUpgradeCompleted;
struct ClassUpgradesState;
struct ResetClassStatsCanceled;
struct ResetClassStatsInited;
struct ResetClassStatsRequest;
} // namespace Orvane::Model

namespace Orvane::Rules {
struct ClassLevelExperienceRegistry;
struct ItemModifierStatRegistry;
struct ItemStatEnchantRegistry;
struct ItemStatsRegistry;
struct StatLevelUpRegistry;
struct StatRegistry;
} // namespace Orvane::Rules

namespace Orvane::State {
struct PlayerClassStatsState;
struct PlayerInventoryState;
} // namespace Orvane::State

namespace Orvane::Client::ClassLevel {

// Reports each level that a class reaches from the second on, once for a change however many levels it spans.
class ClassLevelUpAnalyticsController final : public Analytics::AnalyticsControllerBase {
public:
    // The classes whose level differs from the one last seen, each with its new level.
    std::vector<std::pair<Core::ClassId, int>> GetChangedLevels(const OrderedMap<Core::ClassId, int>& currentLevels);

private:
    void Init() override;
    // The change covers the whole class state and does not name a class, so the classes that moved
    // have to be found by comparing levels.
    void OnClassStateChanged(const StateChanged<State::PlayerClassState>& change);

    Need<State::PlayerClassState> playerClassState;
    Need<State::CurrencyState> currencyState;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::ClassLevelExperienceRegistry> classLevelExperienceRegistry;
    Need<Rules::StatLevelUpRegistry> statLevelUpRegistry;
    Need<Configuration::ItemRegistry> itemRegistry;
    // These three and lastLevels are plain working values, so unlike the Need members they are not
    // listed in ORVANE_FIELDS.
    int newLevel = 0;
    int experienceDelta = 0;
    int statPointsDelta = 0;
    OrderedMap<Core::ClassId, int> lastLevels;

    ORVANE_FIELDS(playerClassState, currencyState, classConfigRegistry, classLevelExperienceRegistry,
                  statLevelUpRegistry, itemRegistry)
    ORVANE_HANDLERS(OnClassStateChanged)
};

// Reports stat levels applied, and each step of a stat reset.
class StatAnalyticsController final : public Analytics::AnalyticsControllerBase {
    void OnStatUpgraded(const Model::ClassStatUpgradeCompleted& completed);
    // The screen sends this only when the reset costs at least 1, so a click there with nothing to
    // reset does not reach this handler.
    void OnResetClicked(const Model::ResetClassStatsInited& inited);
    // Both the cancel and the back button of the screen's dialog lead here.
    void OnResetCanceled(const Model::ResetClassStatsCanceled& canceled);
    void OnResetConfirmed(const Model::ResetClassStatsRequest& request);
    // The screen sends the first three reset events but not this one; confirming there sends only
    // the request.
    void OnResetCompleted(const Model::ClassStatResetCompleted& completed);

    int AvailablePoints(Core::ClassId classId) const;
    void SetClassStatValues(Core::ClassId classId);
    void SetStatDeltas(const OrderedMap<Core::StatId, std::int16_t>& map);
    void SetLevelUpData(Analytics::AnalyticsEventBuilder& builder) const;
    void SetResetCompletedData(Analytics::AnalyticsEventBuilder& builder) const;
    void SetTargetClass(Analytics::AnalyticsEventBuilder& builder) const;
    void SetClassStatLevels(Analytics::AnalyticsEventBuilder& builder) const;

    Need<State::PlayerClassStatsState> playerClassStatsState;
    Need<Model::ClassUpgradesState> classUpgradesState;
    Need<State::PlayerInventoryState> playerInventoryState;
    Need<State::PlayerClassState> playerClassState;
    Need<Rules::ItemStatEnchantRegistry> itemStatEnchantRegistry;
    Need<Rules::ItemStatsRegistry> itemStatsRegistry;
    Need<Rules::ClassConfigRegistry> classConfigRegistry;
    Need<Rules::ItemModifierStatRegistry> itemModifierStatRegistry;
    Need<Rules::StatRegistry> statRegistry;
    Need<Rules::StatLevelUpRegistry> statLevelUpRegistry;
    Core::ClassId targetClassId;
    int statPoints = 0;
    // The position in the array decides which stat a value belongs to, so the order has to match
    // wherever it is filled or read. The braces start all six at 0.
    std::array<std::int16_t, 6> statValues{}; // vitality, strength, dexterity, intelligence, agility, luck
    Configuration::CurrencyItem costItem;

    ORVANE_FIELDS(playerClassStatsState, classUpgradesState, playerInventoryState, playerClassState,
                  itemStatEnchantRegistry, itemStatsRegistry, classConfigRegistry, itemModifierStatRegistry,
                  statRegistry, statLevelUpRegistry)
    ORVANE_HANDLERS(OnStatUpgraded, OnResetClicked, OnResetCanceled, OnResetConfirmed, OnResetCompleted)
};

} // namespace Orvane::Client::ClassLevel
