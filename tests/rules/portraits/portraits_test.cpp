/*
 * Checks which picture a portrait set gives for each sex and when it counts as animated and valid.
 */
#include <gtest/gtest.h>

#include "platform/base/json/json.h"
#include "rules/portraits/asset_reference_portraits.h"

namespace Orvane::Rules {
namespace {

TEST(AssetReferencePortraits, FallBackToTheStillPicture) {
    auto portraits = FromJson<AssetReferencePortraits>(R"({"PortraitType": 1, "Sprite": "faces/old_smith"})");
    // With a still picture alone both flags are false, yet a female still gets Sprite, because no
    // female variant is set.
    EXPECT_FALSE(portraits.IsAnimated() || portraits.IsValid());
    EXPECT_EQ(portraits.GetBySex(State::Sex::Female), AssetReference("faces/old_smith"));

    portraits.Skeleton = "faces/old_smith_animated";
    portraits.SpriteFemaleVariant = "faces/smith";
    EXPECT_TRUE(portraits.IsAnimated() && portraits.IsValid());
    EXPECT_EQ(portraits.GetBySex(State::Sex::Female), portraits.SpriteFemaleVariant);
    EXPECT_EQ(portraits.GetBySex(State::Sex::Male), portraits.Sprite);
}

} // namespace
} // namespace Orvane::Rules
