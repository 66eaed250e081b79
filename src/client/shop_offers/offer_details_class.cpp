/*
 * Shows what an offer means for the player's classes: whether it unlocks a new one, whose
 * portraits it carries, and whether its items pay for the next rank. Each widget first decides
 * whether it applies, switches its root object on or off, and fills its children only when shown.
 * The class checks start from the offer's own goods pack and use the pack's id to find its unlocks
 * or items. The rank preview also needs the player's class snapshots and the current time, since
 * the active class is looked up for a given moment.
 */
#include "client/shop_offers/offer_details_class.h"

#include "battle/render/hud/unit_ui/unit_class_widgets.h"
#include "battle/render/units/config/visual_registries.h"
#include "client/shop_offers/offer_card_context.h"
#include "configuration/localization/localization_provider.h"
#include "core/time/time_provider_interface.h"
#include "platform/canvas/text.h"
#include "rules/class_rank/class_rank_experience_service.h"
#include "rules/classes/class_config_registry.h"
#include "rules/classes/class_utils.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "state/classes/player_class_progress_state.h"
#include "state/classes/player_class_state.h"
#include "ui/images/portraits.h"

namespace Orvane::Client::ShopOffers {

namespace {

// Null when the offer has no pack of its own. There is no fallback to a parent's preview offer
// here, unlike in PreviewedPack.
const Rules::ShopOfferGoodsPack* PackOf(const ShopOfferCurrentState& state) {
    return state.Context->GoodsPacks->TryGet(state.ShopOfferConfigId);
}

bool UnlocksANewClass(const ShopOfferCurrentState& state) {
    const Rules::ShopOfferGoodsPack* pack = PackOf(state);
    const Rules::UnpackingClassEntry* unlock = pack ? state.Context->ClassUnlocks->TryGet(pack->GoodsPackId) : nullptr;
    // An entry may exist with Unlock off, so finding one is not enough.
    if (!unlock || !unlock->Unlock) {
        return false;
    }
    for (const Rules::ClassUnlockParameters& parameters : unlock->UnlockParameters) {
        const Battle::ClassVisualEntry* visual = state.Context->ClassVisuals->TryGet(parameters.ClassId);
        // One new class among those unlocked is enough. A class without a visual entry is passed
        // over.
        if (visual && visual->IsNew) {
            return true;
        }
    }
    return false;
}

} // namespace

void ShopOfferDetailsNewClassUIComponent::OnRender() {
    const bool shown = UnlocksANewClass(currentState);
    root->SetActive(shown);
    if (shown) {
        labelText->SetText(currentState.Context->Texts->GetLocalizedString(labelId));
    }
}

void ShopOfferDetailsPortraitUIComponent::OnStateChanges() {
    const Rules::ShopOfferVisualEntry& visual = currentState.Context->Visuals->Get(currentState.ShopOfferConfigId);
    // The root follows the validity of the portraits, so a reused card hides it again when the
    // next offer has none.
    root->SetActive(visual.Portraits.IsValid());
    if (visual.Portraits.IsValid()) {
        const auto edit = UpdateComponent(portrait);
        edit->Portraits = visual.Portraits;
        edit->PlayerState = currentState.Snapshots.PlayerState;
    }
}

// Adds up the experience of the pack's items until it covers what the active class still lacks for
// its next rank. Any missing piece, such as a snapshot, class entry, next rank or item list, gives
// false.
bool ShopOfferDetailsClassRankChangeUIComponent::PaysForARank(const ShopOfferCurrentState& state) {
    const ShopOfferCardContext& context = *state.Context;
    // The snapshots are tested here because both are dereferenced below.
    if (!context.Visuals->Get(state.ShopOfferConfigId).IsClassRankDeltaPreview || !state.Snapshots.PlayerClassState ||
        !state.Snapshots.PlayerClassProgressState) {
        return false;
    }
    const Rules::ActiveClass active =
        Rules::ClassUtils::GetActiveClass(*state.Snapshots.PlayerClassState, context.Time->Current());
    const Rules::ClassEntry* entry = context.Classes->TryGet(active.Id);
    if (!entry || Rules::IsMaxRank(*entry, active.Rank)) {
        return false;
    }
    const Rules::ClassRankParameters* next = Rules::ClassUtils::TryGetClassRankConfig(*entry, active.Rank + 1);
    if (!next) {
        return false;
    }
    // With 500 required and 380 already earned, need is 120.
    const int need = next->RequiredExperienceCount -
                     Rules::ClassUtils::GetClassRankExperience(*state.Snapshots.PlayerClassProgressState, active.Id);
    const Rules::ShopOfferGoodsPack* pack = PackOf(state);
    const Rules::UnpackingInventoryItemsConfig* items = pack ? context.PackItems->TryGet(pack->GoodsPackId) : nullptr;
    if (!items) {
        return false;
    }
    long long sum = 0;
    for (const State::Item& item : items->Items) {
        // Widened before the multiplication, so a large item count can't overflow int.
        sum += static_cast<long long>(context.ClassRankExperience->CalculateOneItemExperience(item, active.Rank)) *
               item.Count;
        // Tested after each item, so the loop stops early. For a need of 120, two items worth 50
        // give 100, and one more worth 30 brings 130 and ends it. A pack with an empty item list
        // never gets here and yields false.
        if (sum >= need) {
            return true;
        }
    }
    return false;
}

void ShopOfferDetailsClassRankChangeUIComponent::OnStateChanges() {
    const bool shown = PaysForARank(currentState);
    root->SetActive(shown);
    if (!shown) {
        return;
    }
    const ShopOfferCardContext& context = *currentState.Context;
    // PlayerClassState can be dereferenced because PaysForARank returns true only when it is set.
    const Rules::ActiveClass active =
        Rules::ClassUtils::GetActiveClass(*currentState.Snapshots.PlayerClassState, context.Time->Current());
    const Battle::UnitClassCurrentState before{.ClassId = active.Id,
                                               .ClassRank = active.Rank,
                                               .ClassLevel = active.Level,
                                               .ClassVisualRegistry = context.ClassVisuals,
                                               .LeaderboardVisualRegistry = context.LeaderboardVisuals,
                                               .RankVisualRegistry = context.RankVisuals};
    UpdateComponent(currentClassPreview, before);
    // Copied from the first preview so that the two differ in rank alone; the level stays the
    // same.
    Battle::UnitClassCurrentState after = before;
    after.ClassRank = active.Rank + 1;
    UpdateComponent(nextClassPreview, after);
}

} // namespace Orvane::Client::ShopOffers
