/*
 * Checks the built shop configuration for special offers that open again while a bargain of theirs
 * stays used up. It joins six registries by id: activation rules tell which special offers reopen,
 * previews list their bargains, the bargains' availability rules reveal purchase limits, and the
 * reset entries must then name each limited bargain.
 */
#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "rules/availability/availability_registries.h"
#include "rules/shop/config/offer_registries.h"
#include "rules/shop/config/special_offer_registries.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

// A special offer that opens again once it has rested shows its bargain again each time: a bargain that may be bought a
// number of times must have that number start afresh with every opening, or once bought it never comes back while its
// window and countdown still open for nothing.
TEST(SpecialOfferBargains, ABargainLimitedInPurchasesStartsAfreshWhenItsSpecialOfferOpensAgain) {
    Testing::MountBuiltContent();
    const auto activations = Testing::BuiltRegistry<ShopSpecialOfferActivationAvailabilityRegistry>();
    const auto previews = Testing::BuiltRegistry<ShopSpecialOfferActivationPreviewRegistry>();
    const auto resets = Testing::BuiltRegistry<ShopSpecialOfferActivationLimitResetRegistry>();
    const auto conditions = Testing::BuiltRegistry<ShopOfferAvailabilityRegistry>();
    const auto cooldowns = Testing::BuiltRegistry<AvailabilityByShopSpecialOfferCooldownEndedRegistry>();
    const auto limits = Testing::BuiltRegistry<AvailabilityByShopOfferLimitPurchaseCountRegistry>();
    std::vector<std::string> faults;
    int checked = 0;
    for (const auto& [specialOfferId, activation] : *activations) {
        // A special offer counts as reopening only if one of its rules waits for its own cooldown;
        // a rule on the cooldown of another special offer doesn't count.
        const bool opensAgain = std::ranges::any_of(activation.Rules.AndRules, [&](Core::AvailabilityId id) {
            const AvailabilityByShopSpecialOfferCooldownEndedEntry* cooldown = cooldowns->TryGet(id);
            return cooldown && cooldown->SpecialOfferId == specialOfferId;
        });
        const SpecialOfferActivationPreviewEntry* preview = previews->TryGet(specialOfferId);
        if (!opensAgain || !preview) {
            continue;
        }
        // May be null, which is a fault only once a limited bargain turns up below.
        const ShopSpecialOfferActivationLimitResetEntry* reset = resets->TryGet(specialOfferId);
        for (const Core::ShopOfferConfigId offerId : preview->OfferIds) {
            const ShopOfferAvailabilityEntry* condition = conditions->TryGet(offerId);
            // A bargain without an availability entry has no limit, so the loop runs over an empty
            // vector.
            for (const Core::AvailabilityId id :
                 condition ? condition->Rules.AndRules : std::vector<Core::AvailabilityId>{}) {
                const AvailabilityByShopOfferLimitPurchaseCountEntry* limit = limits->TryGet(id);
                // Only a limit that counts purchases of this very bargain matters, since a rule
                // may count those of another.
                if (!limit || limit->ShopOfferConfigId != offerId) {
                    continue;
                }
                ++checked;
                if (!reset || std::ranges::find(reset->ShopOfferIds, offerId) == reset->ShopOfferIds.end()) {
                    // Faults are gathered rather than asserted on the spot, so one run names them
                    // all.
                    faults.push_back(fmt::format("special offer {0} opens again, and its offer {1}, bought {2} times, "
                                                 "is never on sale again",
                                                 specialOfferId.Value, offerId.Value, limit->Max));
                }
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
    // Without this the test would pass on content where no pair was ever compared.
    EXPECT_GT(checked, 0) << "no special offer of the sample game opens again with a limited bargain";
}

} // namespace
} // namespace Orvane::Rules
