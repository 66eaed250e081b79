/*
 * Describes a family of small types with the reflection macros and then works on them through
 * Type, Value and shape objects alone. The fixtures cover enums, wrapped scalars, aggregates,
 * inherited fields, several bases and equal short names. Later tests fill references and
 * collections by address, parse and print scalars, and register types by module. The fixtures sit
 * in an unnamed namespace, while the tests follow it in the outer one.
 */
#include <gmock/gmock.h>

#include "platform/base/collections/ordered_map.h"
#include "platform/base/collections/ordered_set.h"
#include "platform/base/exception.h"
#include "platform/base/guid.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/scalars.h"

namespace Orvane {
namespace {

using testing::ElementsAre;

// The trailing underscore allows a keyword as a name and is left out of the text, so 9 prints as
// "default".
enum class Rarity : std::uint8_t { Common, Rare, default_ = 9 };
ORVANE_ENUM(Rarity, Common, Rare, default_)

enum class Marks : std::uint16_t { None = 0, Lock = 1, New = 2, Sold = 4 };
ORVANE_FLAGS(Marks, None, Lock, New, Sold)

template <class Tag>
struct Id {
    int Value = 0;
    ORVANE_SCALAR(Value)
};
// Passing itself to the template gives every id its own base, so two kinds of id cannot be mixed
// up.
struct GemId : Id<GemId> {};

// Gem holds a list of itself, so describing it must not need its own description to be finished
// first. Cooldown goes under a key that differs from its member name.
struct Gem {
    GemId Id;
    Rarity default_ = Rarity::Rare;
    float Cooldown = 2;
    std::vector<Gem> Shards;
    ORVANE_FIELDS(Id, default_, (Cooldown, "Coldown"), Shards)
};
// Describing the fields must leave the type an aggregate.
static_assert(std::is_aggregate_v<Gem>);

// Twenty fields, with a custom key next to the end, show that long lists keep their offsets right.
struct Wide {
    int A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, S, Last;
    ORVANE_FIELDS(A, B, C, D, E, F, G, H, I, J, K, L, M, N, O, P, Q, R, (S, "s"), Last)
};

// This type has no macro inside and is described from outside, further down.
struct Foreign {
    float x = 0;
};

struct INamed : virtual Object {
    virtual std::string Title() const = 0;
};
struct IPriced : virtual Object {};
struct IGoods : INamed, IPriced {};

// As the first base this pushes the interfaces away from the start of Ware, so a cast that skips
// the pointer adjustment gives a wrong address.
struct Padding {
    virtual ~Padding() = default;
    double Unused = 0;
};

class Ware : public Padding, public IGoods {
public:
    int Price = 1;

private:
    // Private, yet callable through the method list.
    void Raise(int step) { Price += step; }

    ORVANE_FIELDS(Price)
    ORVANE_METHODS(Raise)
};

template <class Base>
class Labelled : public Base {
    std::string label = "plain";
    ORVANE_FIELDS(label)
};

// It lists no fields of its own, and the ones it inherits must still be found through it.
class Unlisted : public Labelled<Ware> {};

struct Ring final : Unlisted {
    std::string Title() const override { return "ring"; }

    Ref<INamed> Twin;
    Handle<Ware> Case;
    ORVANE_FIELDS(Twin, Case)
};

// There is no virtual function here, so the holder has to remember the concrete type by itself.
struct IChange {};
struct Polished : IChange {
    int Times = 0;
    ORVANE_FIELDS(Times)
};

namespace Other {
// It shares its short name with the other Gem, so a lookup by "Gem" alone is ambiguous.
struct Gem {};
} // namespace Other

// Gives the keys in field order, bases before derived types.
std::vector<std::string_view> KeysOf(Type type) {
    std::vector<std::string_view> keys;
    for (const Field& field : type.Fields()) {
        keys.push_back(field.Key);
    }
    return keys;
}

} // namespace

ORVANE_FIELDS_OF(Foreign, x)

TEST(Types, FieldsHaveKeysAndPlaces) {
    const Type type = TypeOf<Gem>();
    EXPECT_THAT(KeysOf(type), ElementsAre("Id", "default", "Coldown", "Shards"));
    Gem gem;
    // In adds the field's place to the address of an object, so it yields the member itself.
    EXPECT_EQ(type.FindField("Coldown")->In(&gem), &gem.Cooldown);
    EXPECT_EQ(ListOf(type.FindField("Shards")->Type).Element(), type);
    // The custom key replaces the member name, which no longer finds the field.
    EXPECT_EQ(type.FindField("Cooldown"), nullptr);
    EXPECT_EQ(TypeOf<Wide>().FindField("Last")->Offset, offsetof(Wide, Last));
    EXPECT_EQ(TypeOf<Wide>().FindField("s")->Offset, offsetof(Wide, S));
    EXPECT_THAT(KeysOf(TypeOf<Foreign>()), ElementsAre("x"));
}

TEST(Types, BasesAreFoundByThemselves) {
    const Type type = TypeOf<Ring>();
    EXPECT_THAT(KeysOf(type), ElementsAre("Price", "label", "Twin", "Case"));
    EXPECT_THAT(type.SelfAndInterfaces(), ElementsAre(type, TypeId<IGoods>(), TypeId<INamed>(), TypeId<IPriced>()));

    const Value ring = type.Create();
    EXPECT_EQ(ring.As<INamed>()->Title(), "ring");
    EXPECT_EQ(ring.As<Object>(), ring.Owner());
    // The address must match what the compiler's own cast gives, adjustment included.
    EXPECT_EQ(ring.As<IPriced>(), static_cast<IPriced*>(ring.As<Ring>()));
    EXPECT_EQ(ring.As<Gem>(), nullptr);
    EXPECT_EQ(type.FindField("Price")->In(ring.Address()), &ring.As<Ware>()->Price);

    const int step = 4;
    // Arguments are passed as addresses, one for each parameter. With the step of 4 the price goes
    // from 1 to 5, and a call without arguments is refused.
    const void* arguments[] = {&step};
    type.FindMethod("Raise")->Invoke(type, ring.Address(), arguments);
    EXPECT_EQ(ring.As<Ware>()->Price, 5);
    EXPECT_THROW(type.FindMethod("Raise")->Invoke(type, ring.Address()), ArgumentException);
}

TEST(Types, ReferencesCarryTheDynamicType) {
    const auto ring = MakeRef<Ring>();
    Ring holder;
    ReferenceOf(TypeOf<Ref<INamed>>()).Set(&holder.Twin, ring);
    ReferenceOf(TypeOf<Handle<Ware>>()).Set(&holder.Case, ring);
    EXPECT_EQ(holder.Twin->Title(), "ring");
    // The handle is declared for Ware but reports the type of the object it points to.
    EXPECT_EQ(ReferenceOf(TypeOf<Handle<Ware>>()).Get(&holder.Case).GetType(), TypeId<Ring>());
    EXPECT_THROW(ReferenceOf(TypeOf<Ref<INamed>>()).Set(&holder.Twin, Value::Of(3)), InvalidCastException);

    Ring copy;
    TypeOf<Ring>().Copy(&copy, &holder);
    EXPECT_TRUE(copy.Twin == ring);

    AnyOf<IChange> change = Polished{.Times = 2};
    EXPECT_EQ(change.As<Polished>()->Times, 2);
    // A freshly created Polished replaces the old content, so Times is back at 0.
    ReferenceOf(TypeOf<AnyOf<IChange>>()).Set(&change, TypeOf<Polished>().Create());
    EXPECT_EQ(change.As<Polished>()->Times, 0);
}

TEST(Types, CollectionsAreFilledWithoutTheirType) {
    int element = 7;
    OrderedSet<int> set;
    ListOf(TypeOf<decltype(set)>()).Add(&set, &element);
    EXPECT_EQ(*static_cast<int*>(ListOf(TypeOf<decltype(set)>()).At(&set, 0)), 7);

    std::array<int, 2> pair{};
    // A fixed array cannot change its size, so asking for 3 of 2 elements throws.
    EXPECT_THROW(ListOf(TypeOf<decltype(pair)>()).Resize(&pair, 3), ArgumentOutOfRangeException);

    OrderedMap<int, std::optional<Gem>> map;
    const MapShape& shape = MapOf(TypeOf<decltype(map)>());
    // Insert gives the address of the empty optional under key 7, and Emplace builds a Gem there
    // with its default Cooldown of 2.
    OptionalOf(shape.Element()).Emplace(shape.Insert(&map, &element));
    EXPECT_EQ(map.At(7)->Cooldown, 2);
    EXPECT_THROW(ListOf(TypeOf<decltype(map)>()), InvalidCastException);
}

TEST(Types, ScalarsReadAndPrint) {
    struct Case {
        Orvane::Type Type;
        const char* Text;
        const char* Printed;
    };
    // A null third column means that parsing must fail. Numbers without a name print as numbers: 9
    // in Marks is 8 + 1, and as 8 has no name, the whole value stays a number. Named flags print
    // in declared order, whatever order they were read in.
    const Case cases[] = {
        {TypeOf<bool>(), "true", "true"},
        {TypeOf<float>(), " 0.1", "0.1"},
        {TypeOf<std::int8_t>(), "-128", "-128"},
        {TypeOf<std::uint64_t>(), "18446744073709551615", "18446744073709551615"},
        {TypeOf<GemId>(), "12", "12"},
        {TypeOf<Rarity>(), "9", "default"},
        {TypeOf<Rarity>(), "5", "5"},
        {TypeOf<Marks>(), "Sold | Lock", "Lock, Sold"},
        {TypeOf<Marks>(), "9", "9"},
        {TypeOf<Guid>(), "580B8CADEB9B49E28217FD4F710E8B0B", "580b8cad-eb9b-49e2-8217-fd4f710e8b0b"},
        {TypeOf<std::int8_t>(), "128", nullptr},
        {TypeOf<unsigned>(), "-1", nullptr},
        {TypeOf<float>(), "1x", nullptr},
        {TypeOf<Rarity>(), "Common, Rare", nullptr},
        {TypeOf<Marks>(), "", nullptr},
    };
    for (const auto& [type, text, printed] : cases) {
        SCOPED_TRACE(text);
        const Value value = type.Create();
        if (printed) {
            ParseScalar(type, value.Address(), text);
            EXPECT_EQ(value.ToString(), printed);
        } else {
            EXPECT_THROW(ParseScalar(type, value.Address(), text), FormatException);
        }
    }
}

TEST(Types, BoxesCompareByContent) {
    EXPECT_TRUE(Value::Of("core") == Value::Of(std::string("core")));
    // The types must match before the contents are compared.
    EXPECT_FALSE(Value::Of(1) == Value::Of(1U));
    // Gem has no equality, so even two empty lists of it do not count as equal.
    EXPECT_FALSE(Value::Of(std::vector<Gem>()) == Value::Of(std::vector<Gem>()));
    EXPECT_EQ(TypeId<std::string>().Name(), "string");
}

TEST(TypeRegistry, FindsByNameGuidAndBase) {
    TypeRegistry::AddModule("first", [](Module& module) {
        module.Add<Ware, Ring, Gem, Other::Gem>();
        module.Add<Polished>("580B8CAD-EB9B-49E2-8217-FD4F710E8B0B");
    });
    EXPECT_EQ(TypeRegistry::Find("Ring"), TypeId<Ring>());
    EXPECT_EQ(TypeRegistry::Find("Other::Gem"), TypeId<Other::Gem>());
    // A name matches from the start of one of its parts, not from the middle of a word.
    EXPECT_FALSE(TypeRegistry::Find("ther::Gem"));
    EXPECT_THROW(TypeRegistry::Find("Gem"), InvalidOperationException);
    EXPECT_EQ(TypeRegistry::Find(*TypeRegistry::GuidOf(TypeId<Polished>())), TypeId<Polished>());
    // Ware is registered too but leaves Title abstract, so it is not an implementation.
    EXPECT_THAT(TypeRegistry::Implementations(TypeId<INamed>()), ElementsAre(TypeId<Ring>()));

    // The same GUID in lower case is still the same GUID, so the second module is refused.
    const auto clash = [](Module& module) { module.Add<Wide>("580b8cad-eb9b-49e2-8217-fd4f710e8b0b"); };
    EXPECT_THROW(TypeRegistry::AddModule("second", clash), ArgumentException);
}

// A folder's function also places systems and codecs, which a second run would place twice.
TEST(TypeRegistry, RunsEachFunctionOnceWhateverTheModulesName) {
    // The lambda reaches a static without capturing it. It is set back to 0 because it outlives
    // one run of the test.
    static int runs = 0;
    runs = 0;
    const RegisterFunction rings = [](Module& module) {
        ++runs;
        module.Add<Ring>();
    };
    TypeRegistry::AddModule("test.rings", rings);
    TypeRegistry::AddModule("test.rings", rings);
    // The function is recognised under the new name as well, so no second module appears.
    TypeRegistry::AddModule("test.again", rings);
    EXPECT_EQ(runs, 1);
    ASSERT_EQ(TypeRegistry::Modules().size(), 1u);
    EXPECT_EQ(TypeRegistry::Modules()[0]->Name(), "test.rings");
}

} // namespace Orvane
