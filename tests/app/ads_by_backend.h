#pragma once

#include "support/backend/test_backend.h"
#include "support/shop/ads_stand_in.h"

namespace Orvane::App {

// The backend's configuration turns the rewarded ads on: it serves every package as shipped, with the ads' settings
// switched on, as a newer version. The device is one strong enough for ads, and its ads come from `ads`, a network
// that always has one. Returns false when no shipped package holds the ads' settings.
[[nodiscard]] bool TurnTheAdsOnByTheBackend(Testing::TestBackend& backend, const Ref<Testing::AdsStandIn>& ads);

} // namespace Orvane::App
