#include <gtest/gtest.h>

#include "platform/base/clock.h"
#include "rules/containers/storage_update_contexts.h"
#include "support/player_items/test_player.h"

namespace Orvane::Rules {
namespace {

struct StorageKitIds : Testing::ContainerTest {
    void MakeKits(int count) {
        PlayerStorageUpdateContexts storage(store, store->Get<State::PlayerStorageState>());
        for (int kit = 0; kit < count; ++kit) {
            storage.CreateElement({Testing::ItemOf("wood")}, 0, "", "");
        }
    }

    Testing::TestPlayer player{store};
};

// A kit's id counts on from the time and past every kit that is stored, so that one storage made at the same moment
// as another, or after the clock went back, still makes kits that can be added beside the others.
TEST_F(StorageKitIds, ANewKitPassesTheStoredOnesWhateverTheClockSays) {
    struct Case {
        const char* Name;
        std::int64_t Ticks;
    };
    const std::int64_t now = Clock::DefaultDrivenUtcTicks;
    int made = 0;
    for (const Case& when :
         {Case{"first", now}, Case{"at the same moment", now}, Case{"after the clock went back", now - 1}}) {
        SCOPED_TRACE(when.Name);
        Clock::Drive(when.Ticks);
        MakeKits(2);
        made += 2;
        EXPECT_EQ(player.Kits().size(), static_cast<std::size_t>(made));
    }
}

} // namespace
} // namespace Orvane::Rules
