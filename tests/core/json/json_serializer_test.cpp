/*
 * Checks how JsonSerializer and PolymorphicConverter write objects held through an interface: as a
 * two-element array of the class Guid and the object's fields. PetSerializer registers the classes
 * and then builds options with one converter for IPet and one for ITrick. A value passed directly
 * to the serializer is written without the Guid. The last test needs no registered classes and
 * covers the core options for vectors and masks.
 */
#include <gtest/gtest.h>

#include "core/json/json_serializer.h"
#include "core/json/polymorphic_converter.h"
#include "core/numbers/mask64.h"
#include "core/random/weighted_item.h"
#include "core/utilities/reflection_utils.h"
#include "platform/base/math/vector.h"

namespace Orvane::Core {
namespace {

class IPet : public virtual Object {};

// Friend is itself an interface reference, which lets the tests look at polymorphism below a
// tagged object.
struct Cat final : IPet {
    int Lives = 9;
    Ref<IPet> Friend;
    ORVANE_FIELDS(Lives, Friend)
};

// Registered without a Guid, so it serves the cases where a class cannot be named.
struct Stray final : IPet {};

struct ITrick {};

struct Jump : ITrick {
    float Height = 0;
    ORVANE_FIELDS(Height)
};

// Holds interfaces in both supported ways, as Ref inside a list and as AnyOf.
struct Home {
    std::vector<Ref<IPet>> Pets;
    AnyOf<ITrick> Trick;
    ORVANE_FIELDS(Pets, Trick)
};

constexpr std::string_view CatGuid = "580B8CAD-EB9B-49E2-8217-FD4F710E8B0B";

JsonSerializer PetSerializer() {
    TypeRegistry::AddModule("pets", [](Module& module) {
        module.Add<Cat>(CatGuid);
        module.Add<Jump>("00000000-0000-0000-0000-000000000001");
        module.Add<Stray>();
    });
    // The converters receive the core options, which do not contain the converters themselves. The
    // fields of a tagged object are therefore handled without tags.
    const JsonOptions core = CoreSerializerOptions::CreateOptions();
    JsonOptions options = core;
    options.Add<PolymorphicConverter<IPet>>(TypeRegistry::Modules(), core);
    options.Add<PolymorphicConverter<ITrick>>(TypeRegistry::Modules(), core);
    return JsonSerializer(options);
}

TEST(PolymorphicConverter, TagsMembersWithTheGuidOfTheirClass) {
    const JsonSerializer serializer = PetSerializer();
    // The Guid is written in lower case although CatGuid is in upper case, and a null pet stays a
    // plain null without an array.
    const std::string text = R"({"Pets":[["580b8cad-eb9b-49e2-8217-fd4f710e8b0b",{"Lives":3,"Friend":null}],null],)"
                             R"("Trick":["00000000-0000-0000-0000-000000000001",{"Height":1.5}]})";
    const Home home = serializer.Deserialize<Home>(text);
    EXPECT_EQ(home.Pets.at(0).As<Cat>()->Lives, 3);
    EXPECT_EQ(serializer.Serialize(home), text);
    // The doubled braces are fmt escapes: the text becomes an array with the Guid in braces and an
    // empty object, so that spelling of a Guid is accepted too.
    EXPECT_TRUE(serializer.Deserialize<IPet>(fmt::format(R"(["{{{}}}",{{}}])", CatGuid)).As<Cat>());

    home.Pets[0].As<Cat>()->Friend = MakeRef<Cat>();
    // The nested cat begins with a brace and not with a bracket, so it carries no Guid.
    EXPECT_NE(serializer.Serialize(home).find(R"("Friend":{})"), std::string::npos);
}

TEST(PolymorphicConverter, RefusesWhatItCannotName) {
    const JsonSerializer serializer = PetSerializer();
    // This Guid is registered, but for Jump, which is not an IPet.
    EXPECT_THROW(serializer.Deserialize<IPet>(R"(["00000000-0000-0000-0000-000000000001",{}])"), KeyNotFoundException);
    EXPECT_THROW(serializer.Deserialize<IPet>(R"(["cat",{}])"), FormatException);
    EXPECT_THROW(serializer.Deserialize<IPet>("[]"), JsonException);
    EXPECT_THROW(serializer.Serialize(Home{{MakeRef<Stray>()}}), KeyNotFoundException);

    EXPECT_EQ(ReflectionUtils::RequireAttribute<Guid>(TypeId<Cat>()), Guid::Parse(CatGuid));
    EXPECT_THROW(ReflectionUtils::RequireAttribute<Guid>(TypeId<Stray>()), NullReferenceException);
}

TEST(JsonSerializer, WritesTheTopValueAsItsOwnClassWithoutATag) {
    const JsonSerializer serializer = PetSerializer();
    const Ref<IPet> pet = MakeRef<Cat>();
    EXPECT_EQ(AsText(serializer.SerializeToBytes(pet)), R"({"Lives":9,"Friend":null})");
    // Passing the object or a reference to it must give the same text.
    EXPECT_EQ(serializer.Serialize(*pet), serializer.Serialize(pet));
    EXPECT_EQ(serializer.Serialize(AnyOf<ITrick>(Jump())), R"({"Height":0})");
    // At the top a null has no class to be written as, unlike a null inside Pets.
    EXPECT_THROW(serializer.Serialize(Ref<IPet>()), NullReferenceException);
    // Cat is read into a reference, which can be empty; Home is read as a value, which cannot.
    EXPECT_FALSE(serializer.Deserialize<Cat>("null"));
    EXPECT_THROW(serializer.Deserialize<Home>("null"), JsonException);
}

TEST(CoreSerializerOptions, VectorsAreStrictAndMasksAreNumbers) {
    const JsonSerializer serializer(CoreSerializerOptions::CreateOptions());
    EXPECT_EQ(serializer.Deserialize<Vector2>(R"({"x":1})"), Vector2(1, 0));
    // A repeated y is accepted and the last one counts, but below a third property is refused even
    // when its name is known.
    EXPECT_EQ(serializer.Deserialize<Vector2>(R"({"y":1,"y":2})"), Vector2(0, 2));
    for (const auto* text : {R"({"x":1,"y":2,"z":3})", R"({"x":1,"y":2,"y":3})", R"({"x":"1"})", "[1,2]"}) {
        EXPECT_THROW(serializer.Deserialize<Vector2>(text), JsonException) << text;
    }
    EXPECT_THROW(serializer.Deserialize<Vector2Int>(R"({"x":1.5})"), JsonException);
    EXPECT_EQ(serializer.Deserialize<Mask64>("18446744073709551615").Value, UINT64_MAX);
    EXPECT_EQ(serializer.Serialize(WeightedItem<Mask64>{{9}, 2}), R"({"Value":9,"Weight":2})");
}

} // namespace
} // namespace Orvane::Core
