/*
 * Checks that the registered states and events survive being written to JSON and read back.
 * `Filler` walks a value by its type description and gives each field a value, so the round trip
 * is tried with a full object as well as with a default one. A second test fixes the exact text of
 * an event that carries another event.
 */
#include <gtest/gtest.h>

#include "platform/base/guid.h"
#include "platform/base/time/date_time.h"
#include "platform/base/types/registry.h"
#include "platform/base/types/scalars.h"
#include "state/equipment/equipments_state.h"
#include "support/state/state_player.h"
#include "support/state/test_container.h"

namespace Orvane::State {
namespace {

// Gives every field of a value, to any depth, something other than its default.
class Filler {
public:
    // Recurses until it reaches a scalar. Lists and maps get one entry each, and an optional is
    // given a value before that value is filled.
    void Fill(Type type, void* value) {
        ++serial;
        switch (type.Kind()) {
        case TypeKind::Record:
            for (const Field& field : type.Fields()) {
                Fill(field.Type, field.In(value));
            }
            return;
        case TypeKind::List:
            return ListOf(type).Add(value, Filled(ListOf(type).Element()).Address());
        case TypeKind::Map:
            return Fill(MapOf(type).Element(), MapOf(type).Insert(value, Filled(MapOf(type).Key()).Address()));
        case TypeKind::Optional:
            return Fill(OptionalOf(type).Element(), OptionalOf(type).Emplace(value));
        // The running number picks the class, so references met at different points can get
        // different implementations. There must be at least one, or the remainder would divide by
        // zero.
        case TypeKind::Reference: {
            const std::vector<Type> classes = TypeRegistry::Implementations(ReferenceOf(type).Target());
            return ReferenceOf(type).Set(value, Filled(classes.at(serial % classes.size())));
        }
        case TypeKind::Wrapper:
            return Fill(WrapperOf(type).Inner(), WrapperOf(type).In(value));
        case TypeKind::String:
            // Quotes, a backslash and a non-ASCII letter bring escaping into the round trip.
            return ParseScalar(type, value, "\"Ünder\\world\"");
        case TypeKind::Text:
            return ParseScalar(type, value,
                               type == TypeId<Guid>() ? "700636aa-659d-49f0-b20e-a937f061b416"
                                                      : "2025-01-06T12:00:00.5+03:00");
        default:
            // Runs from 1.1 to 100.1, so it is never zero and its whole part fits a signed byte.
            return SetNumber(type, value, serial % 100 + 1.1);
        }
    }

    Value Filled(Type type) {
        const Value value = type.Create();
        Fill(type, value.Address());
        return value;
    }

private:
    unsigned serial = 0;
};

TEST(StoredJson, EveryStateAndEventHasAGuidAndSurvivesARoundTrip) {
    const Testing::StatePlayer player;
    const Core::JsonSerializer& serializer = player.Serializer();
    Filler filler;
    for (const Type family :
         {TypeId<IStoredState>(), TypeId<IStoredEvent>(), TypeId<IContainerEvent>(), TypeId<IPrefsState>()}) {
        const std::vector<Type> types = TypeRegistry::Implementations(family);
        EXPECT_FALSE(types.empty());
        for (const Type type : types) {
            SCOPED_TRACE(type.Name());
            // Preferences are the one family without GUIDs; in the others a missing GUID fails.
            EXPECT_EQ(TypeRegistry::GuidOf(type) == nullptr, family == TypeId<IPrefsState>());
            for (const Value& value : {type.Create(), filler.Filled(type)}) {
                const std::string json = serializer.Serialize(value);
                // Comparing texts needs no equality on the types themselves.
                EXPECT_EQ(serializer.Serialize(serializer.Deserialize(AsBytes(json), type)), json);
                // A field that is never written would pass the round trip unnoticed, so the
                // members are counted too.
                EXPECT_EQ(JsonValue::Parse(json).Members().size(), type.Fields().size());
            }
        }
    }
}

TEST(StoredJson, AContainerEventTravelsWithItsGuid) {
    const Testing::StatePlayer player;
    const EquipmentContainerStateChangedEvent event{
        .ContainerId = 4, .ContainerEvent = ItemMovedEvent{.SlotId = 1, .Item = Testing::Stack(7, 3)}};
    // The event inside is written as a pair, since its body alone would not tell which class to
    // read.
    EXPECT_EQ(player.Serializer().Serialize(event),
              R"({"ContainerId":4,"ContainerEvent":["e38945a0-82bf-4545-9dbc-566a041da076",)"
              R"({"SlotId":1,"Item":{"Id":7,"Count":3}}]})");
}

} // namespace
} // namespace Orvane::State
