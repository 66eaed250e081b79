/*
 * Pins down the typed identifiers: static assertions fix their size, order and permitted
 * conversions, and the tests fix their printed, scalar and JSON forms. Identifiers of different
 * kinds must not mix silently, yet in data they look like bare numbers.
 */
#include <gmock/gmock.h>

#include "core/ids/ids.h"
#include "core/ids/user_id.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/json/json.h"
#include "platform/base/types/scalars.h"
#include "platform/base/types/type_of.h"

namespace Orvane::Core {
namespace {

// Holds when the two types can be compared with ==. The assertions below use its negation, so an
// unwanted comparison between kinds breaks the build.
template <typename Left, typename Right>
concept Comparable = requires(Left left, Right right) { left == right; };

static_assert(sizeof(ClassId) == 4 && sizeof(InstanceId) == 2 && std::is_trivially_copyable_v<ClassId>);
static_assert(!Comparable<ClassId, StatId> && !Comparable<ClassId, int> && !Comparable<WeaponId, ItemId>);
static_assert(!std::is_convertible_v<int, ClassId> && !std::is_constructible_v<ClassId, StatId>);
// -1 sorts below the default identifier, so the numbers compare as signed.
static_assert(ConfigId(-1) < ConfigId() && ConfigId(5) < ConfigId(7));
// Converting between these kinds has to be spelled out and keeps the number, although WeaponId and
// ItemId cannot be compared directly.
static_assert(ItemId(WeaponId(3)) == ItemId(3) && BeltId(ItemId(4)).Value == 4);

TEST(TypedIds, PrintTheirKindAndNumber) {
    EXPECT_EQ(fmt::format("{0} {1}", ItemId(-1), InstanceId(65535)), "ItemId(-1) InstanceId(65535)");
    EXPECT_EQ(UserId().ToString(), "Guid: 00000000-0000-0000-0000-000000000000");
}

TEST(TypedIds, KeyMaps) {
    const OrderedMap<LocationId, int> ranks{{LocationId(-7), 1}, {LocationId(7), 2}};
    EXPECT_EQ(ranks.At(LocationId(-7)), 1);
    EXPECT_FALSE(ranks.Contains(LocationId()));
}

TEST(TypedIds, AreTheirNumberInData) {
    ClassId id;
    ParseScalar(TypeOf<ClassId>(), &id, "-695238302");
    EXPECT_EQ(id, ClassId(-695238302));
    EXPECT_EQ(PrintScalar(TypeOf<ClassId>(), &id), "-695238302");

    InstanceId narrow;
    // 65536 is one more than two bytes can hold, so it must throw and not wrap to 0.
    EXPECT_THROW(ParseScalar(TypeOf<InstanceId>(), &narrow, "65536"), Exception);
}

TEST(TypedIds, AreTheirNumberInJson) {
    using Rewards = OrderedMap<LocationId, std::vector<ItemId>>;
    // A key is the number as a string, while an element may be a bare number or an object with
    // "value". Writing uses the bare form for both.
    const auto rewards = FromJson<Rewards>(R"({"-17": [17, {"value": -18}]})");
    EXPECT_THAT(rewards.At(LocationId(-17)), testing::ElementsAre(ItemId(17), ItemId(-18)));
    EXPECT_EQ(ToJson(rewards), R"({"-17":[17,-18]})");
    EXPECT_EQ(ToJson(FromJson<UnitPackId>("12")), "12");
    EXPECT_EQ(ToJson(UserId()), R"({"Guid":"00000000-0000-0000-0000-000000000000"})");
}

TEST(TypedIds, OtherJsonIsRefused) {
    // Pairs of input and a part of the expected message: a name in the wrong case, a surplus
    // property, a missing one, and a number one above the 32-bit maximum.
    const std::pair<const char*, const char*> refusals[] = {
        {R"({"Value": 17})", R"(Property name "Value" is not "value")"},
        {R"({"value": 17, "x": 1})", "Expected end of object, but got PropertyName"},
        {"{}", "value"},
        {"2147483648", "does not fit"},
    };
    for (const auto& [json, message] : refusals) {
        EXPECT_THAT([&] { FromJson<ItemId>(json); }, testing::ThrowsMessage<Exception>(testing::HasSubstr(message)));
    }
}

} // namespace
} // namespace Orvane::Core
