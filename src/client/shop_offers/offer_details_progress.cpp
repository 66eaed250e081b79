/*
 * Shows what limits an offer: the time until it ends, the purchases left, the sold-out mark and
 * the running time of an experience premium. Each component works out its value from the snapshots
 * and registries in the card state, then hides itself when there is nothing to show. The two limit
 * components share BoughtAndLimit, so the counter and the sold-out mark rest on the same numbers.
 * The two timers hand an end time to a common timer component, which also gets the clock and the
 * revision of the player's time.
 */
#include "client/shop_offers/offer_details_progress.h"

#include "client/shop_offers/offer_card_context.h"
#include "client/shop_offers/shop_offer_utils.h"
#include "core/time/time_provider_interface.h"
#include "model/shop/shop_schedule_interface.h"
#include "platform/base/text/format.h"
#include "platform/canvas/text.h"
#include "rules/availability/availability_registries.h"
#include "rules/classes/class_utils.h"
#include "rules/goods_packs/config/goods_pack_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "state/classes/player_class_state.h"
#include "state/shop/shop_state.h"
#include "state/shop/special_offers_state.h"
#include "state/time/player_time_state.h"
#include "ui/text/timer_ui_component.h"
#include "ui/togglers/view_toggler.h"

namespace Orvane::Client::ShopOffers {

std::optional<DateTime> ShopOfferDetailsTimerUIComponent::FindEndTime(const ShopOfferCurrentState& state) {
    const ShopOfferCardContext& context = *state.Context;
    const Core::ShopOfferConfigId offer = state.ShopOfferConfigId;
    // An active schedule of the offer or of a parent wins, even if the rules also name a special
    // offer with another end.
    if (const auto schedule = context.Schedule->TryGetActiveScheduleTimeByShopOfferOrHierarchyParent(offer)) {
        return schedule->EndTime;
    }
    const Rules::ShopOfferAvailabilityEntry* rules = context.OfferRules->TryGet(offer);
    if (!rules) {
        return std::nullopt;
    }
    // The first And rule that belongs to a special offer decides. Rules of other kinds are passed
    // over, but once one is found the search ends, even if that special offer has no state and so
    // gives no end time.
    for (const Core::AvailabilityId id : rules->Rules.AndRules) {
        const Rules::AvailabilityByShopSpecialOfferActivityEntry* activity = context.SpecialOfferRules->TryGet(id);
        if (!activity) {
            continue;
        }
        // The snapshot itself may be absent, which counts the same as a special offer without a
        // state.
        const State::SpecialOfferState* special =
            state.Snapshots.ShopSpecialOffersState
                ? state.Snapshots.ShopSpecialOffersState->SpecialOfferStates.Find(activity->SpecialOfferId)
                : nullptr;
        if (!special) {
            return std::nullopt;
        }
        return special->End;
    }
    return std::nullopt;
}

void ShopOfferDetailsTimerUIComponent::OnStateChanges() {
    const std::optional<DateTime> end = FindEndTime(currentState);
    viewToggler->SetVisible(end.has_value());
    if (!end) {
        return;
    }
    const ShopOfferCardContext& context = *currentState.Context;
    // The same schedule test picks the hot discount label of the buy button, so the two agree on
    // which offers are hot.
    const bool hot = context.Schedule->IsScheduleTargetOrHierarchyParent(currentState.ShopOfferConfigId);
    // Either background may be left unset; the timer works without them.
    if (defaultBackground) {
        defaultBackground->SetActive(!hot);
    }
    if (hotSaleBackground) {
        hotSaleBackground->SetActive(hot);
    }
    UpdateComponent(timerUIComponent, {.IsActive = true,
                                       .TimeProvider = Handle<Core::ITimeProvider>(context.Time),
                                       .EndTime = *end,
                                       .Revision = currentState.Snapshots.PlayerTimeState.Revision,
                                       .LocalizationProvider = context.Texts});
}

// The first number is the purchases made and the second the maximum; callers rely on that order.
std::optional<std::pair<int, int>> BoughtAndLimit(const ShopOfferCurrentState& state) {
    const ShopOfferCardContext& context = *state.Context;
    const Rules::AvailabilityByShopOfferLimitPurchaseCountEntry* limit =
        ShopOfferUtils::TryGetLimitPurchaseRule(*context.OfferRules, state.ShopOfferConfigId, *context.LimitRules);
    if (!limit) {
        return std::nullopt;
    }
    // A missing shop state or a missing entry means that nothing has been bought yet, so a limit
    // of 3 gives {0, 3}.
    int bought = 0;
    if (state.Snapshots.ShopState) {
        if (const int* count =
                state.Snapshots.ShopState->ShopOfferToCurrentPurchaseCount.Find(state.ShopOfferConfigId)) {
            bought = *count;
        }
    }
    return std::pair{bought, limit->Max};
}

void ShopOfferDetailsLimitUIComponent::OnRender() {
    const auto limit = BoughtAndLimit(currentState);
    viewToggler->SetVisible(limit.has_value());
    if (limit) {
        // The text shows what is left, not what was bought: 1 purchase out of 3 gives {1, 3} and
        // is written as "2/3" with the default mask.
        limitValueText->SetText(FormatText(mask, limit->second - limit->first, limit->second));
    }
}

void ShopOfferDetailsLimitSoldUIComponent::OnRender() {
    const auto limit = BoughtAndLimit(currentState);
    // An offer without a limit rule is never marked as sold out. With a limit of 3, the mark
    // appears from the third purchase on.
    viewToggler->SetVisible(limit && limit->first >= limit->second);
}

void ShopOfferDetailsClassExperiencePremiumTimerUIComponent::OnStateChanges() {
    const ShopOfferCardContext& context = *currentState.Context;
    const Rules::HierarchicalShopOfferConfig* parent = context.Hierarchy->TryGet(currentState.ShopOfferConfigId);
    // The parent has no goods pack of its own here: the pack of its preview offer tells whether it
    // sells an experience premium. An offer that is not a parent ends with no pack.
    const Rules::ShopOfferGoodsPack* pack = parent ? context.GoodsPacks->TryGet(parent->PreviewOffer) : nullptr;
    const State::PlayerClassState* classes = currentState.Snapshots.PlayerClassState.State.Get();
    // The null checks stand before the uses of pack and classes, so their order matters. A true
    // result also proves that classes is set, which the end time below depends on.
    const bool shown = pack && context.ExperiencePremiums->ContainsKey(pack->GoodsPackId) && classes &&
                       Rules::ClassUtils::IsExperiencePremiumActive(*classes, context.Time->Current());
    viewToggler->SetVisible(shown);
    if (!shown) {
        return;
    }
    UpdateComponent(timerUIComponent, {.IsActive = true,
                                       .TimeProvider = Handle<Core::ITimeProvider>(context.Time),
                                       .EndTime = classes->ExperiencePremiumEndTime,
                                       .Revision = currentState.Snapshots.PlayerTimeState.Revision,
                                       .LocalizationProvider = context.Texts});
}

} // namespace Orvane::Client::ShopOffers
