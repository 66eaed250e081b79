/*
 * Reads the addresses from JSON and looks them up by data centre number: 0 to 3 give ru, us, eu
 * and asia, an order unlike that of the JSON, and 4 throws.
 */
#include <gtest/gtest.h>

#include "core/endpoints/router_url_settings.h"
#include "platform/base/json/json.h"

namespace Orvane::Core {
namespace {

TEST(RouterUrlSettings, GivesEachDataCentreItsAddress) {
    const auto settings = FromJson<Ref<RouterUrlSettings>>(
        R"({"storedUrlForUsa":"us","storedUrlForRu":"ru","storedUrlForEurope":"eu","storedUrlForAsia":"asia"})");
    for (int number = 0; const auto* expected : {"ru", "us", "eu", "asia"}) {
        EXPECT_EQ(settings->GetUrlForDc(DataCenter{number++}), expected);
    }
    EXPECT_THROW(settings->GetUrlForDc(DataCenter{4}), ArgumentOutOfRangeException);
}

} // namespace
} // namespace Orvane::Core
