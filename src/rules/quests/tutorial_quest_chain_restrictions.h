#pragma once

#include <map>

#include "core/container/data.h"
#include "platform/base/collections/ordered_map.h"
#include "rules/client_core/start_tutorial_registry.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/quests/quest_registry.h"
#include "state/quests/quests_state.h"
#include "state/tutorial/tutorial_state.h"

namespace Orvane::Rules {

// How far the start tutorial has opened what it opens step by step: the tiers of NPC shops and the dialogue options
// that wait for a quest. Progress is the position of the active quest in the tutorial's sequence; once the tutorial is
// completed nothing is restricted.
class ITutorialQuestChainRestrictionProvider : public virtual Object {
public:
    virtual int GetNpcShopTier(Core::NpcShopId shopId, const State::TutorialState& tutorial) const = 0;
    // The position of the quest whose reward gives the shop its highest tier; 0 for a shop without one.
    virtual int GetTutorialQuestChainIndexRestriction(Core::NpcShopId shopId) const = 0;
    virtual bool IsEnoughTutorialProgress(int index, const State::TutorialState& tutorial) const = 0;
};

class TutorialQuestChainRestrictionProvider final : public Data, public ITutorialQuestChainRestrictionProvider {
public:
    // Throws for a quest twice in the sequence and for a shop tier that two quests give.
    TutorialQuestChainRestrictionProvider(Ref<StartTutorialRegistry> tutorials,
                                          Ref<UnpackingNpcShopConfigRegistry> packShops);

    int GetNpcShopTier(Core::NpcShopId shopId, const State::TutorialState& tutorial) const override;
    int GetTutorialQuestChainIndexRestriction(Core::NpcShopId shopId) const override;
    bool IsEnoughTutorialProgress(int index, const State::TutorialState& tutorial) const override;

    // The position of the active quest; the last when the tutorial is completed, -1 before it begins.
    static int GetTutorialQuestChainIndex(const State::TutorialState& tutorial, const StartTutorialEntry& config);

private:
    Ref<StartTutorialRegistry> tutorials; // held for its entry
    const StartTutorialEntry& tutorialConfig;
    OrderedMap<Core::QuestId, int> questIdToChainIndex;
    // By shop, the tier that each quest's reward raises it to, by tier.
    OrderedMap<Core::NpcShopId, std::map<int, int>> npcShopRestrictions;
};

namespace TutorialQuestUtils {

// Of the tutorial's quests that the player has and has not done, the one earliest in the sequence; 0 when none.
Core::QuestId GetNextTutorialQuest(const StartTutorialEntry& config, const QuestRegistry& questRegistry,
                                   const State::QuestsState& questsState);

} // namespace TutorialQuestUtils

// The larger of a shop's tier by reputation and by the tutorial.
namespace NpcShopTierUtils {

template <class Reputation>
int GetNpcShopTier(Core::NpcShopId shopId, const State::TutorialState& tutorial, const Reputation& reputation,
                   const ITutorialQuestChainRestrictionProvider& restrictions) {
    return std::max(reputation.GetNpcShopTier(shopId), restrictions.GetNpcShopTier(shopId, tutorial));
}

// The tier that the shop would have with the fraction at this level, before the change is applied.
template <class Reputation>
int GetNpcShopTier(Core::NpcShopId shopId, Core::FractionId fractionId, int fractionLevel,
                   const State::TutorialState& tutorial, const Reputation& reputation,
                   const ITutorialQuestChainRestrictionProvider& restrictions) {
    return std::max(reputation.GetNpcShopTier(shopId, fractionId, fractionLevel),
                    restrictions.GetNpcShopTier(shopId, tutorial));
}

} // namespace NpcShopTierUtils

} // namespace Orvane::Rules
