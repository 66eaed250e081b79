/*
 * Checks that counted references share one object across its interfaces, and that weak handles go
 * dead when the object is deleted or expired while still comparing by identity. The Cell type
 * serves both halves, reporting its deletion through a counter that the test owns.
 */
#include <gtest/gtest.h>

#include "platform/base/exception.h"
#include "platform/base/object.h"

namespace Orvane {
namespace {

class NeverDefined;

struct IReadable : virtual Object {
    virtual int Read() const = 0;
};
struct IWritable : virtual Object {};

struct Cell final : IReadable, IWritable {
    // Taking and dropping a reference while the constructor runs must not delete the half-built
    // object.
    explicit Cell(int* deletions = nullptr) : deletions(deletions) { const Ref<Cell> early(this); }
    ~Cell() override {
        // A reference taken during destruction must not start a second deletion, which would raise
        // the counter to 2.
        const Ref<Cell> late(this);
        if (deletions) {
            ++*deletions;
        }
    }
    int Read() const override { return 7; }
    void Destroy() { Expire(); }

    int* deletions;
};

TEST(Object, HasOneCountAndIdentityAcrossInterfaces) {
    int deletions = 0;
    Ref<IReadable> readable = MakeRef<Cell>(&deletions);
    Ref<IWritable> writable = readable.As<IWritable>();
    EXPECT_TRUE(readable == writable);

    // The other interface still holds the object, so it goes only with the last reference.
    readable = nullptr;
    EXPECT_EQ(writable.As<IReadable>()->Read(), 7);
    writable = nullptr;
    EXPECT_EQ(deletions, 1);
}

TEST(Handle, ReadsAsDeadButKeepsItsIdentity) {
    auto cell = MakeRef<Cell>();
    const Handle<Cell> handle = cell;
    const Handle<IWritable> other = cell;
    cell = nullptr;

    EXPECT_TRUE(handle == nullptr);
    EXPECT_TRUE(handle.IsSet());
    EXPECT_TRUE(handle == other);
    // Converting a dead handle to a base must not touch the freed object.
    EXPECT_FALSE(Handle<IReadable>(handle));
    EXPECT_THROW(handle->Read(), NullReferenceException);
}

TEST(Handle, DiesWithDestructionWhileARefStillHoldsTheMemory) {
    const auto cell = MakeRef<Cell>();
    const Handle<Cell> before = cell;
    cell->Destroy();

    EXPECT_FALSE(before);
    // A handle made after the expiry is as dead as the one made before.
    EXPECT_FALSE(Handle<Cell>(cell));
    EXPECT_EQ(cell->Read(), 7);
}

TEST(Handle, AndRefNeedNoCompleteType) {
    const Ref<NeverDefined> ref;
    const Handle<NeverDefined> handle = Ref<NeverDefined>(ref);
    EXPECT_TRUE(handle == Handle<NeverDefined>());
    EXPECT_THROW(*ref, NullReferenceException);
}

} // namespace
} // namespace Orvane
