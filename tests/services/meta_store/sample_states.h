#pragma once

#include "state/meta_store/load_handler.h"
#include "support/backend/online_store_test_fixture.h"

// States for the tests of the meta store. A log shows every event that was lost, repeated or out of order.
namespace Orvane::Testing::Logs {

template <int Number>
struct LogState final : IStoredState {
    std::vector<int> Entries;
    ORVANE_FIELDS(Entries)
};

template <class Log>
struct Appended : StoredEventSource<Log> {
    int Entry = 0;
    void ApplyTo(Log& state) const { state.Entries.push_back(Entry); }
    ORVANE_FIELDS(Entry)
};

// A new player's diary is created with the entry 0, and the other two empty.
using Diary = LogState<0>;
using Ledger = LogState<1>;
using LastSeen = LogState<2>;

template <class Log>
Appended<Log> Append(int entry) {
    return {.Entry = entry};
}

struct DiaryLoadHandler final : State::MetaStateLoadHandler<Diary> {
    StoreEvents GetCreateEvents() const override { return {Append<Diary>(0)}; }
};

inline void RegisterLogs(Module& module) {
    module.Add<DiaryLoadHandler>();
    module.Add<Diary>("7D6CB2D5-46B4-43E9-998B-794558ACFC7B");
    module.Add<Ledger>("00000000-0000-0000-0000-000000000001");
    module.Add<LastSeen>("364B77A2-EB09-47ED-9727-504680DF379C");
    module.Add<Appended<Diary>>("F565EF5A-4FEB-437C-AF8E-C643157A02A3");
    module.Add<Appended<Ledger>>("00000000-0000-0000-0000-000000000002");
}

class LogsTest : public OnlineStoreTest {
public:
    template <class Log>
    std::uint64_t KnownRevision() {
        return group->Cast<Services::ServerStateRevisions>()->Revisions().GetOrDefault(TypeId<Log>());
    }

    template <class Log>
    void ExpectInStep() {
        EXPECT_EQ(store->Get<Log>()->Entries, Server().template Get<Log>(user)->Entries);
        EXPECT_EQ(KnownRevision<Log>(), Server().template Revision<Log>(user));
    }

protected:
    LogsTest() { TypeRegistry::AddModule("orvane.logs", &RegisterLogs); }
};

} // namespace Orvane::Testing::Logs
