/*
 * Reads JSON into sample types, writes it back and compares the text, so one comparison covers
 * both directions. The types declare their fields, names or converters through macros, and the
 * helpers below turn a text into its rewritten form or its error message. The rest covers
 * defaults, error paths, malformed text, options and values that JSON cannot express.
 */
#include <gtest/gtest.h>

#include "platform/base/collections/fixed_list.h"
#include "platform/base/collections/fixed_text.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/guid.h"
#include "platform/base/json/json.h"
#include "platform/base/json/own_converter.h"
#include "platform/base/math/bounds.h"
#include "platform/base/math/color.h"
#include "platform/base/math/curve.h"
#include "platform/base/text/base64.h"
#include "platform/base/time/date_time.h"

namespace Orvane {
namespace {

enum class Metal : std::uint8_t { Iron, Gold };
// Written as a number, but as a name when it is a key of a map. Names are read in any case: "gold"
// gives 1.
ORVANE_ENUM(Metal, Iron, Gold)

enum class Mode { Solo, Raid };
// Written by name; a value without a name, such as 7, stays a number. Numbers are accepted on
// reading as well.
ORVANE_ENUM_BY_NAME(Mode, Solo, Raid)

struct CoinId {
    int Value = 0;
    // Makes the struct read and write as its bare value, also as a key: the key "9" becomes a
    // CoinId of 9.
    ORVANE_SCALAR(Value)
    bool operator==(const CoinId&) const = default;
};

struct Named {
    std::string Name = "unnamed";
    ORVANE_FIELDS(Name)
};

struct Purse : Named {
    std::uint8_t Size = 3;
    OrderedMap<CoinId, std::vector<int>> Coins;
    std::optional<Metal> Clasp;
    // The fields of the base come first in the output, so Name precedes Size.
    ORVANE_FIELDS(Size, Coins, Clasp)
};

struct Link final : Object {
    Ref<Link> Next;
    ORVANE_FIELDS(Next)
};

// Declared ahead because the struct names it in its macro, while the definition needs the complete
// struct.
const JsonConverter& KeyListConverter();

// Reads as the names of an object's members.
struct KeyList {
    std::string Keys;
    ORVANE_JSON_CONVERTER(KeyListConverter)
};

const JsonConverter& KeyListConverter() {
    // Static, so the returned reference stays valid and all callers share one instance.
    static const struct : TypedJsonConverter<KeyList> {
        void ReadValue(const JsonValue& json, KeyList& value, const JsonOptions&) const override {
            for (const JsonValue& member : json.Members()) {
                // Appends each name as it comes, so repeated members and their order stay visible.
                // Writing gives a plain string, so this type does not return to its original text.
                value.Keys += member.Name();
            }
        }
        void WriteValue(JsonWriter& writer, const KeyList& value, const JsonOptions&) const override {
            writer.String(value.Keys);
        }
    } converter;
    return converter;
}

template <class T>
std::string Rewrite(std::string_view text) {
    return ToJson(FromJson<T>(text));
}

// The text must already be in the writer's exact form, including spacing, member order and the
// shortest spelling of numbers.
template <class T>
void ExpectStable(std::string_view text) {
    EXPECT_EQ(Rewrite<T>(text), text);
}

template <class T>
std::string ErrorOf(std::string_view text) {
    try {
        FromJson<T>(text);
    } catch (const JsonException& error) {
        return error.Message();
    }
    // Empty means that reading succeeded. Exceptions other than JSON errors pass through and fail
    // the test.
    return "";
}

TEST(Json, EveryKindOfValueSurvivesARoundTrip) {
    ExpectStable<Purse>(R"({"Name":"Яд \"\\\n\u0001","Size":255,"Coins":{"9":[1,2],"-1":[]},"Clasp":1})");
    // The second number is 2^53 + 1, which a double cannot hold, so integers must not pass through
    // one.
    ExpectStable<std::vector<std::int64_t>>("[-9223372036854775808,9007199254740993]");
    ExpectStable<std::uint64_t>("18446744073709551615");
    // The ends of the float range and the sign of negative zero must survive.
    ExpectStable<std::vector<float>>("[0.1,-0,3.4028235e+38,1e-45,16777216]");
    ExpectStable<std::vector<Mode>>(R"(["Raid",7])");
    ExpectStable<OrderedMap<Metal, bool>>(R"({"Gold":true,"Iron":false})");
    ExpectStable<OrderedSet<CoinId>>("[3,1]");
    ExpectStable<FixedList<FixedText<8>, 2>>(R"(["a","b"])");
    ExpectStable<Ref<Link>>(R"({"Next":{"Next":null}})");
    ExpectStable<Guid>(R"("580b8cad-eb9b-49e2-8217-fd4f710e8b0b")");
    ExpectStable<DateTime>(R"("2025-01-06T12:00:00+03:00")");
    ExpectStable<TimeSpan>(R"("1.02:00:00")");
    ExpectStable<Base64Bytes>(R"("AAH/AA==")");
    ExpectStable<Base64Bytes>(R"("")");
    ExpectStable<Curve>(R"("0 0 1 1; 1 1 0 0")");
    ExpectStable<Bounds>(R"({"Center":{"x":1,"y":2,"z":3},"Extents":{"x":4,"y":5,"z":6}})");
    ExpectStable<Color>(R"({"r":1,"g":0.5,"b":0,"a":1})");
    EXPECT_EQ(ToJson(IdentityRotation), R"({"x":0,"y":0,"z":0,"w":1})");
}

TEST(Json, AbsentMembersKeepTheirDefaultsAndUnknownOnesAreSkipped) {
    // Member names are matched with their case, so "size" is skipped as unknown and Size stays 3.
    // A null empties the map.
    EXPECT_EQ(Rewrite<Purse>(R"({"size":9,"Extra":[{}],"Coins":null,"Clasp":"gold"})"),
              R"({"Name":"unnamed","Size":3,"Coins":{},"Clasp":1})");
    // A null is not the same as an absent member: the string becomes empty instead of keeping
    // "unnamed".
    EXPECT_EQ(FromJson<Purse>(R"({"Name":null})").Name, "");
    EXPECT_EQ(FromJson<Mode>("1"), Mode::Raid);
}

TEST(Json, AValueThatDoesNotFitIsReportedWithItsPath) {
    // Paths join members with dots and put list positions in brackets: $.Coins.2[1] is the second
    // element under the key "2".
    const std::pair<const char*, const char*> cases[] = {
        {R"({"Size":256})", "at $.Size"},
        {R"({"Size":-1})", "at $.Size"},
        {R"({"Size":1.5})", "at $.Size"},
        {R"({"Size":null})", "Expected a number but found null at $.Size"},
        {R"({"Clasp":"Tin"})", "at $.Clasp"},
        {R"({"Coins":{"x":[]}})", "at $.Coins.x"},
        {R"({"Coins":{"1":[],"2":[0,"1"],"3":[]}})", "at $.Coins.2[1]"},
        {"[]", "Expected an object but found an array at $"},
    };
    for (const auto& [text, ending] : cases) {
        EXPECT_TRUE(ErrorOf<Purse>(text).ends_with(ending)) << text << ": " << ErrorOf<Purse>(text);
    }
    EXPECT_NE((ErrorOf<FixedList<int, 1>>("[1,2]")), "");
    // Beyond the largest float, about 3.4e38, so it is refused rather than turned into infinity.
    EXPECT_NE(ErrorOf<float>("1e39"), "");
}

TEST(Json, MalformedTextIsRefused) {
    // The last text is well formed and fails only for its depth of 100. The comment before the 1
    // fails because comments are off by default.
    for (const std::string& text : std::vector<std::string>{"", "{", "[1,]", "1 2", "\"\xFF\"", "/**/1",
                                                            std::string(100, '[') + std::string(100, ']')}) {
        EXPECT_THROW(JsonValue::Parse(text), JsonException) << text;
    }
    EXPECT_TRUE(ErrorOf<Purse>("{\n\"Size\": 1,\n oops}").starts_with("Malformed JSON in line 3"));
}

TEST(Json, CommentsAndIndentationAreOptions) {
    JsonOptions options;
    options.Comments = JsonComments::Skip;
    options.Layout = JsonLayout::Indented;
    using Lists = OrderedMap<std::string, std::vector<double>>;
    // The text starts with a UTF-8 byte order mark, which is skipped, and has comments before,
    // between and after the values.
    const auto lists =
        FromJson<Lists>("\xEF\xBB\xBF// a\n{/* b */\"a\" /**/: [-1.5/* c */, 2], \"b\": []} // d", options);
    EXPECT_EQ(ToJson(lists, options), "{\n  \"a\": [\n    -1.5,\n    2\n  ],\n  \"b\": []\n}");
}

TEST(Json, AConverterSeesOrderAndDuplicates) {
    // The null is handled by the optional and never reaches the converter, which would ask it for
    // members.
    EXPECT_EQ(Rewrite<std::vector<std::optional<KeyList>>>(R"([{"b":1,"a":2,"b":3},null])"), R"(["bab",null])");
}

TEST(Json, WhatJsonCannotHoldIsRefused) {
    EXPECT_THROW(ToJson(Infinity), JsonException);
    const auto loop = MakeRef<Link>();
    loop->Next = loop;
    // Must end in an exception instead of following the loop without end.
    EXPECT_THROW(ToJson(loop), JsonException);
    // Breaks the loop, since an object that holds a reference to itself would never be freed.
    loop->Next = nullptr;
}

} // namespace
} // namespace Orvane
