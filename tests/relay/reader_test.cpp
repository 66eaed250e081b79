/*
 * Feeds the reader handmade batches and checks what its queries give back. Update translates
 * messages into commands and hands them over; the queries then show created objects, changed
 * fields, events and deletions. From its CreateObject on, an object collects its fields in a
 * constructor, and these stay out of the change queries. Results belong to the latest Update,
 * while an unfinished construction carries over to the next.
 */
#include <gmock/gmock.h>

#include "platform/relay/client/command_translation.h"
#include "relay/reader.h"
#include "support/expected_log.h"

namespace Orvane::Relay {
namespace {

using Ostrel::CreatedObject;
using Ostrel::CreateObject;
using Ostrel::DeleteObject;
using Ostrel::SendEvent;
using Ostrel::SetLong;
using Ostrel::SetStructure;
using testing::ElementsAre;
using testing::IsEmpty;

constexpr auto First = NetworkObjectId::CreateMemberObjectId(2, 1, 1);
constexpr auto Second = NetworkObjectId::CreateMemberObjectId(2, 2, 1);
// In the messages below fields appear as bare numbers: 1 is Level, 2 Mood and 3 Hit, each within
// its own kind.
constexpr FieldId::Long Level{1};
constexpr FieldId::Structure Mood{2};
constexpr FieldId::Event Hit{3};

class RelayReader : public testing::Test {
protected:
    void Update(const std::vector<Ostrel::Message>& messages) {
        batch.resize(messages.size());
        for (std::size_t index = 0; index < messages.size(); ++index) {
            Ostrel::TranslateToCommand(messages[index], batch[index]);
        }
        reader.Update(batch);
    }

    std::vector<Ref<NetworkObjectConstructor>> Created(std::uint16_t objectTemplate) {
        std::vector<Ref<NetworkObjectConstructor>> created;
        reader.CollectCreatedObjectsInCurrentUpdate(objectTemplate, created);
        return created;
    }

    // A member, not a local of Update, since the reader reads from these buffers when it is
    // queried; the last test sees their position moved.
    std::vector<S2CCommand> batch;
    Reader reader{CodecRegistryBuilder::Build()};
};

TEST_F(RelayReader, FieldsGoToTheConstructorUntilTheBatchThatCompletesItEnds) {
    Update({CreateObject{First, 100}, SetLong{First, 1, 4}, SetStructure{First, 2, {9}}, SendEvent{First, 3, {1}}});
    EXPECT_FALSE(reader.HasCreateObjectsInCurrentUpdate());
    EXPECT_THAT(reader.GetModifiedStructures<std::uint8_t>(Mood), IsEmpty());
    // Events are not held back by an unfinished creation.
    EXPECT_THAT(reader.GetEvents<bool>(Hit), ElementsAre(NetworkCommand{First, true}));

    // The 5 comes after CreatedObject but in the same batch, so it still replaces the 4 in the
    // constructor and is no change.
    Update({CreatedObject{First}, SetLong{First, 1, 5}});
    EXPECT_THAT(reader.GetModifiedLongs(Level), IsEmpty());
    EXPECT_THAT(Created(7), IsEmpty());
    const auto object = Created(100).at(0);
    EXPECT_EQ(object->Get(Level), 5);
    EXPECT_EQ(object->Get<std::uint8_t>(Mood), 9);
    // The same bytes are read a second time, so each read has to start from their beginning.
    EXPECT_EQ(object->TryGet<std::uint8_t>(Mood), 9);

    Update({SetLong{First, 1, 6}, SetLong{First, 2, 7}});
    EXPECT_THAT(Created(100), IsEmpty());
    EXPECT_THAT(reader.GetModifiedLongs(Level), ElementsAre(NetworkCommand<std::int64_t>{First, 6}));
}

TEST_F(RelayReader, AnObjectBegunAgainIsHandedOutOnlyWhenWhole) {
    Update({CreateObject{First, 100}, SetLong{First, 1, 5}, CreatedObject{First}, CreateObject{First, 100}});
    // The second CreateObject withdraws the construction that was already finished; the next batch
    // completes the new one.
    EXPECT_THAT(Created(100), IsEmpty());
    Update({SetLong{First, 1, 5}, CreatedObject{First}});
    EXPECT_EQ(Created(100).at(0)->Get(Level), 5);
}

TEST_F(RelayReader, AMissingFieldIsNamed) {
    // Field 5 exists as a long only. Kinds are numbered separately, so asking for double 5 finds
    // nothing.
    Update({CreateObject{First, 100}, SetLong{First, 5, 1}, CreatedObject{First}});
    const auto object = Created(100).at(0);
    EXPECT_EQ(object->TryGet(FieldId::Double(5)), std::nullopt);
    EXPECT_EQ(object->TryGet<int>(Mood), std::nullopt);
    EXPECT_THAT(
        [&] { object->Get(FieldId::Double(5)); },
        testing::ThrowsMessage<OstrelObjectDoubleFieldNotFoundException>(testing::StrEq(
            "Double field 5 not found in object with id id: 1, IsRoomOwner: False, memberId: 2, connectionId: 1")));
    EXPECT_THROW(object->Get(Level), OstrelObjectLongFieldNotFoundException);
    EXPECT_THROW(object->Get<int>(Mood), OstrelObjectStructFieldNotFoundException);
}

TEST_F(RelayReader, DeletionsAreMatchedByTemplateForOneUpdate) {
    // Second has no CreateObject in the batch; its template is known only from here.
    reader.RegisterSelfObject(Second, 1337);
    Update({CreateObject{First, 100}, CreatedObject{First}, DeleteObject{First}, DeleteObject{Second}});
    EXPECT_THAT(Created(100), IsEmpty());
    EXPECT_THAT(reader.GetDeletedObjects(100), ElementsAre(First));
    EXPECT_THAT(reader.GetDeletedObjects(1337), ElementsAre(Second));
    EXPECT_THAT(reader.GetDeletedObjects(), ElementsAre(First, Second));

    Update({});
    EXPECT_THAT(reader.GetDeletedObjects(), IsEmpty());
}

// A stage's objects are shown again to a member that comes to the next one; one whose owner deletes it as it leaves
// that stage may come and go within one batch. Its first fields are of its creation, in their creation's form, and
// changed nothing.
TEST_F(RelayReader, TheFieldsOfAnObjectThatComesAndGoesInOneBatchAreNoChanges) {
    Update({SetLong{Second, 1, 4}, CreateObject{First, 1337}, SetLong{First, 1, 5}, SetStructure{First, 2, {1, 2}},
            CreatedObject{First}, SetLong{First, 1, 6}, DeleteObject{First}, SetLong{Second, 1, 7}});
    EXPECT_THAT(Created(1337), IsEmpty());
    // First's 5 and 6 are both missing, though the 6 follows CreatedObject; Second's values on
    // either side stay in order.
    EXPECT_THAT(reader.GetModifiedLongs(Level),
                ElementsAre(NetworkCommand<std::int64_t>{Second, 4}, NetworkCommand<std::int64_t>{Second, 7}));
    EXPECT_THAT(reader.GetModifiedStructures<std::int32_t>(Mood), IsEmpty());
    EXPECT_THAT(reader.GetDeletedObjects(1337), ElementsAre(First));

    // Begun again in the same batch, a live object takes its fields from the creation alone.
    Update({CreateObject{Second, 100}, CreatedObject{Second}});
    Update({SetLong{Second, 1, 8}, DeleteObject{Second}, CreateObject{Second, 100}, SetLong{Second, 1, 9},
            CreatedObject{Second}});
    // The 8 was set before the deletion, yet it is dropped too, because the same id is created
    // again later in the batch.
    EXPECT_THAT(reader.GetModifiedLongs(Level), IsEmpty());
    EXPECT_EQ(Created(100).at(0)->Get(Level), 9);
}

TEST_F(RelayReader, TheDeletionOfAnUnknownObjectDoesNotCostTheBatch) {
    Update({DeleteObject{Second}, CreateObject{First, 100}, CreatedObject{First}});
    // With neither a CreateObject nor a registration its template is unknown, and it is filed
    // under 0.
    EXPECT_THAT(reader.GetDeletedObjects(0), ElementsAre(Second));
    EXPECT_EQ(Created(100).size(), 1);
}

// Another member's malformed value is left out, and the rest of the batch still arrives. A query may be repeated.
TEST_F(RelayReader, AValueThatCannotBeDecodedCostsOnlyItself) {
    Update({SetStructure{First, 2, {1, 2}}, SetStructure{Second, 2, {1, 2, 3, 4}}, SendEvent{First, 3, {}},
            SendEvent{Second, 3, {1}}});
    {
        // Decoding happens in the queries, not in Update, so the log is watched from here. One
        // line comes for the two bytes read as an int32, one for the empty event read as a bool.
        const Testing::ExpectedLog undecodable(LogLevel::Error, "cannot be decoded");
        const auto moods = reader.GetModifiedStructures<std::int32_t>(Mood);
        ASSERT_EQ(moods.size(), 1u);
        EXPECT_EQ(moods[0].ObjectId, Second);
        EXPECT_THAT(reader.GetEvents<bool>(Hit), ElementsAre(NetworkCommand{Second, true}));
        EXPECT_EQ(undecodable.Count(), 2);
    }
    for (int repetition = 0; repetition < 2; ++repetition) {
        // Read as 16 bits the same two bytes are valid: 1 * 256 + 2 = 258.
        EXPECT_EQ(reader.GetModifiedStructures<std::uint16_t>(Mood).at(0).Data, 258);
    }
    EXPECT_EQ(batch[0].ToString(), fmt::format("commandType: SetStructure objectId: {0}, fieldId: 2, "
                                               "value: Bytes[size = 2,pos = 2, data=(01 02)]",
                                               First));
}

} // namespace
} // namespace Orvane::Relay
