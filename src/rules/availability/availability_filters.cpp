/*
 * Decides whether an availability id's conditions hold for the player's stored state. Each filter
 * looks the id up in its own registry and lets it pass when there is no entry, so a filter can
 * only restrict ids that carry its kind of condition. Most kinds share one filter template, which
 * leaves the decision to the Holds overload for its entry and state types. The dominant stat and
 * location tier kinds combine several sources and have classes of their own. The function at the
 * end registers them all with the module.
 */
#include "rules/availability/availability_filters.h"

#include "core/container/constructor.h"
#include "core/container/injected.h"
#include "rules/availability/availability_registries.h"
#include "rules/availability/availability_service.h"
#include "rules/classes/class_utils.h"
#include "rules/reputation/restriction_providers.h"
#include "rules/stats/player_stats_utils.h"
#include "state/inventory/player_inventory_state.h"
#include "state/player/player_location_state.h"
#include "state/shop/shop_state.h"
#include "state/shop/special_offers_state.h"

namespace Orvane::Rules {
namespace {

using namespace State;

// The Holds overloads share one parameter list so that StateFilter can call any of them. Those
// that do not depend on the time leave it unnamed.
bool Holds(const AvailabilityByClassClosedEntry& entry, const PlayerClassState& state, const DateTime&) {
    return !ClassUtils::IsClassOpened(state, entry.ClassId);
}

bool Holds(const AvailabilityByClassOpenedEntry& entry, const PlayerClassState& state, const DateTime&) {
    return ClassUtils::IsClassOpened(state, entry.ClassId);
}

bool Holds(const AvailabilityByClassSelectedEntry& entry, const PlayerClassState& state, const DateTime&) {
    return state.CurrentClassId == entry.ClassId;
}

// An entry with IsActive false asks for the opposite: it holds while the diary has no premium.
bool Holds(const AvailabilityByDiaryPremiumActivityEntry& entry, const DiariesState& state, const DateTime&) {
    return HasPremium(state, entry.DiaryId) == entry.IsActive;
}

bool Holds(const AvailabilityByDiaryPremiumCountEntry& entry, const DiariesState& state, const DateTime&) {
    return entry.Includes(state.DiaryPremiums.Count());
}

// The comparison is strict, so standing exactly on the entry's quest is not enough. A diary
// without progress fails the condition.
bool Holds(const AvailabilityByDiaryProgressEntry& entry, const DiariesState& state, const DateTime&) {
    const DiaryProgress* progress = TryGetDiaryProgress(state, entry.DiaryId);
    return progress && progress->Position() > DiaryPosition{entry.StageIndex, entry.QuestChainIndex, entry.QuestIndex};
}

// A tier missing from the map is judged by the default count, so a lookup never fails for a place
// not yet visited.
bool Holds(const AvailabilityByLocationTierVisitEntry& entry, const GlobalMapState& state, const DateTime&) {
    return entry.Includes(state.LocationTierToVisitCount.GetOrDefault(entry.TargetTier));
}

bool Holds(const AvailabilityByLocationVisitTimesEntry& entry, const GlobalMapState& state, const DateTime&) {
    return entry.Includes(state.LocationToVisitCount.GetOrDefault(entry.LocationId));
}

bool Holds(const AvailabilityByMoneySpendEntry& entry, const ShopState& state, const DateTime&) {
    return entry.Includes(state.TotalSpendInDollar);
}

// A node without a stored state is judged by the default state's flag.
bool Holds(const AvailabilityByNodeFogDisabledEntry& entry, const GlobalMapState& state, const DateTime&) {
    return state.NodeStates.GetOrDefault(entry.GlobalMapNodeId).IsEnabled;
}

// Max itself is excluded: with Max 3, counts 0 to 2 pass and a count of 3 does not.
bool Holds(const AvailabilityByShopOfferLimitPurchaseCountEntry& entry, const ShopState& state, const DateTime&) {
    return state.ShopOfferToCurrentPurchaseCount.GetOrDefault(entry.ShopOfferConfigId) < entry.Max;
}

// Reads the total count, not the current one that the limit condition above uses, and both bounds
// are included.
bool Holds(const AvailabilityByShopOfferTotalPurchasedCountEntry& entry, const ShopState& state, const DateTime&) {
    return entry.Includes(state.ShopOfferToTotalPurchaseCount.GetOrDefault(entry.ShopOfferConfigId));
}

bool Holds(const AvailabilityByShopSpecialOfferActivationTimesEntry& entry, const ShopSpecialOffersState& state,
           const DateTime&) {
    return entry.Includes(state.SpecialOfferStates.GetOrDefault(entry.SpecialOfferId).ActivationCount);
}

bool Holds(const AvailabilityByShopSpecialOfferActivityEntry& entry, const ShopSpecialOffersState& state,
           const DateTime& now) {
    return IsSpecialOfferActive(state, entry.SpecialOfferId, now);
}

// The cooldown's length comes from the entry, so two ids may judge the same offer by different
// cooldowns.
bool Holds(const AvailabilityByShopSpecialOfferCooldownEndedEntry& entry, const ShopSpecialOffersState& state,
           const DateTime& now) {
    return !IsSpecialOfferOnCooldown(state, entry.SpecialOfferId, entry.CooldownSeconds, now);
}

// The exact opposite of the activity condition at the same moment, so for one offer and time just
// one of the two holds.
bool Holds(const AvailabilityByShopSpecialOfferInactivityEntry& entry, const ShopSpecialOffersState& state,
           const DateTime& now) {
    return !IsSpecialOfferActive(state, entry.SpecialOfferId, now);
}

bool Holds(const AvailabilityByUserClassesMaxRankEntry& entry, const PlayerClassState& state, const DateTime&) {
    // The maximum of an empty range is undefined, so a player without ranks counts as 0. Ranks 3,
    // 7 and 5 give 7, which meets a range of 5 to 10.
    const std::vector<int> ranks = state.ClassRanks.Values();
    return entry.Includes(ranks.empty() ? 0 : std::ranges::max(ranks));
}

bool Holds(const AvailabilityByUserLocationEntry& entry, const PlayerLocationState& state, const DateTime&) {
    return state.CurrentLocationId == entry.LocationId;
}

// The filter of a condition that one stored state decides.
template <class Registry, class TState>
class StateFilter final : public IAvailabilityFilter {
    bool Filter(Core::AvailabilityId id, const DateTime& currentTime) const override {
        const auto* entry = registry->TryGet(id);
        // The missing entry is tested first, which both lets the id pass and keeps the null
        // pointer from being dereferenced. The entry's type then selects the Holds overload.
        return !entry || Holds(*entry, *state, currentTime);
    }

    Need<Registry> registry;
    Need<TState> state;

    ORVANE_FIELDS(registry, state)
};

// Holds while no compared stat of the current class has a higher total level than the target stat.
// The levels are worked out from the class stats together with the inventory and its item, enchant
// and modifier configs, which is why one state is not enough.
class AvailabilityByDominantClassStatFilter final : public IAvailabilityFilter {
    bool Filter(Core::AvailabilityId id, const DateTime&) const override {
        const AvailabilityByDominantClassStatEntry* entry = registry->TryGet(id);
        if (!entry) {
            return true;
        }
        // Without a config for the current class the condition fails, and the stats are not
        // computed for it.
        if (!classes->ContainsKey(classState->CurrentClassId)) {
            return false;
        }
        // A set, so a target that is also listed among the compared stats is asked for once.
        OrderedSet<Core::StatId> statIds{entry->TargetStatId};
        statIds.AddRange(entry->StatToCompareIds);
        const auto stats =
            PlayerStatsUtils::GetStatsStates(*statsState, *inventory, classState->CurrentClassId, statIds.ToList(),
                                             *classes, *itemStats, *enchants, *statModifiers);
        const int target = stats.GetOrDefault(entry->TargetStatId).TotalLevel();
        // The strict comparison lets ties pass: a target at 5 holds against 5 and 4 but fails
        // against 6. The target is among the stats too, but cannot exceed itself.
        return std::none_of(stats.begin(), stats.end(),
                            [&](const auto& stat) { return stat.second.TotalLevel() > target; });
    }

    Need<AvailabilityByDominantClassStatRegistry> registry;
    Need<ClassConfigRegistry> classes;
    Need<ItemStatsRegistry> itemStats;
    Need<ItemStatEnchantRegistry> enchants;
    Need<ItemModifierStatRegistry> statModifiers;
    Need<PlayerClassState> classState;
    Need<PlayerClassStatsState> statsState;
    Need<PlayerInventoryState> inventory;

    ORVANE_FIELDS(registry, classes, itemStats, enchants, statModifiers, classState, statsState, inventory)
};

// Checks the player's location tier against a range. It builds its own reputation service and node
// restriction provider once, in the constructor, and uses both at each check.
class AvailabilityByLocationTierFilter final : public IAvailabilityFilter {
public:
    // The parameter nodes is copied, not moved, into its member because the provider's initializer
    // still reads it. The same goes for diaries and restrictions, which both the service and the
    // provider need.
    AvailabilityByLocationTierFilter(Ref<AvailabilityByLocationTierRegistry> registry, Ref<DiaryRegistry> diaries,
                                     const DiaryStageRegistry& stages, Ref<ReputationRestrictionRegistry> restrictions,
                                     Ref<UnpackingLocationsConfigRegistry> packLocations,
                                     Ref<UnpackingGlobalMapNodeTierRegistry> packNodeTiers,
                                     Ref<GlobalMapNodeRegistry> nodes,
                                     const GlobalMapNodeOverrideUnlockRestrictionRegistry& nodeOverrides,
                                     Ref<LocationRestrictionRegistry> locationOverrides, Ref<DiariesState> diariesState,
                                     Ref<GlobalMapState> mapState)
        : registry(std::move(registry)),
          nodes(nodes),
          mapState(std::move(mapState)),
          reputation(MakeRef<ReputationRestrictionService>(diaries, restrictions, diariesState)),
          provider(MakeRef<GlobalMapReputationRestrictionProvider>(*diaries, stages, *restrictions, packLocations,
                                                                   packNodeTiers, nodes, nodeOverrides,
                                                                   locationOverrides, reputation)) {}

    bool Filter(Core::AvailabilityId id, const DateTime&) const override {
        const AvailabilityByLocationTierEntry* entry = registry->TryGet(id);
        // The tier is worked out anew at each call from the map state, so nothing here has to be
        // refreshed when that state changes.
        return !entry || entry->Includes(LocationTierUtils::GetPlayerTier(
                             *mapState, provider->GlobalMapNodeRestrictions, *reputation, *nodes));
    }

private:
    Ref<AvailabilityByLocationTierRegistry> registry;
    Ref<GlobalMapNodeRegistry> nodes;
    Ref<GlobalMapState> mapState;
    // Must stay declared before provider: members are initialized in declaration order, and the
    // provider is built with this service.
    Ref<IReputationRestrictionService> reputation;
    Ref<GlobalMapReputationRestrictionProvider> provider;
};

} // namespace

// Each line pairs a registry with the state that decides it, and the pair must match a Holds
// overload. A new condition on a single state needs an entry, a registry, an overload and a line
// here.
void AddAvailabilityFilters(Module& module) {
    AddConstructible<StateFilter<AvailabilityByClassClosedRegistry, PlayerClassState>>(module);
    AddConstructible<StateFilter<AvailabilityByClassOpenedRegistry, PlayerClassState>>(module);
    AddConstructible<StateFilter<AvailabilityByClassSelectedRegistry, PlayerClassState>>(module);
    AddConstructible<StateFilter<AvailabilityByDiaryPremiumActivityRegistry, DiariesState>>(module);
    AddConstructible<StateFilter<AvailabilityByDiaryPremiumCountRegistry, DiariesState>>(module);
    AddConstructible<StateFilter<AvailabilityByDiaryProgressRegistry, DiariesState>>(module);
    AddConstructible<StateFilter<AvailabilityByLocationTierVisitRegistry, GlobalMapState>>(module);
    AddConstructible<StateFilter<AvailabilityByLocationVisitTimesRegistry, GlobalMapState>>(module);
    AddConstructible<StateFilter<AvailabilityByMoneySpendRegistry, ShopState>>(module);
    AddConstructible<StateFilter<AvailabilityByNodeFogDisabledRegistry, GlobalMapState>>(module);
    AddConstructible<StateFilter<AvailabilityByShopOfferLimitPurchaseCountRegistry, ShopState>>(module);
    AddConstructible<StateFilter<AvailabilityByShopOfferTotalPurchasedCountRegistry, ShopState>>(module);
    AddConstructible<StateFilter<AvailabilityByShopSpecialOfferActivationTimesRegistry, ShopSpecialOffersState>>(
        module);
    AddConstructible<StateFilter<AvailabilityByShopSpecialOfferActivityRegistry, ShopSpecialOffersState>>(module);
    AddConstructible<StateFilter<AvailabilityByShopSpecialOfferCooldownEndedRegistry, ShopSpecialOffersState>>(module);
    AddConstructible<StateFilter<AvailabilityByShopSpecialOfferInactivityRegistry, ShopSpecialOffersState>>(module);
    AddConstructible<StateFilter<AvailabilityByUserClassesMaxRankRegistry, PlayerClassState>>(module);
    AddConstructible<StateFilter<AvailabilityByUserLocationRegistry, PlayerLocationState>>(module);
    // These two are registered as they are, since their checks need more than one registry and one
    // state.
    AddConstructible<AvailabilityByDominantClassStatFilter, AvailabilityByLocationTierFilter>(module);
}

} // namespace Orvane::Rules
