/*
 * Checks small helpers: which connection states count as connected, compression there and back,
 * the handing on of a semaphore, and the instance data of the process. The compression tests use
 * sizes from nothing to several megabytes and cut streams at every length.
 */
#include <gtest/gtest.h>

#include "core/utilities/app_instance.h"
#include "core/utilities/compression_utils.h"
#include "core/utilities/connection_status_extensions.h"
#include "core/utilities/semaphore_locker.h"
#include "platform/base/exception.h"

namespace Orvane::Core {
namespace {

using namespace CompressionUtils;

// A connection that is still being made already counts as connected.
static_assert(ConnectionStatusExtensions::IsConnected(Relay::ConnectionStatus::Connecting));
static_assert(!ConnectionStatusExtensions::IsConnected(Relay::ConnectionStatus::DisconnectedByIOError));

TEST(CompressionUtils, GivesBackWhatWasCompressed) {
    // The last is longer than the decoder's window, so it comes out in several pieces.
    for (const std::size_t size : {0u, 1000u, 5'000'000u}) {
        std::vector<std::uint8_t> data(size);
        for (std::size_t index = 0; index < size; index += 997) {
            data[index] = static_cast<std::uint8_t>(index);
        }
        // Without compression the bytes come back unchanged, so there is nothing to pass through
        // Decompress.
        EXPECT_TRUE(Compress(data, CompressionLevel::NoCompression) == data);
        EXPECT_TRUE(Decompress(Compress(data, CompressionLevel::Fastest)) == data);
        EXPECT_TRUE(Decompress(Compress(data, CompressionLevel::Optimal)) == data);
    }
}

TEST(CompressionUtils, RefusesAnIncompleteStream) {
    auto stream = Compress(std::vector<std::uint8_t>(1000, 7), CompressionLevel::SmallestSize);
    while (!stream.empty()) {
        // Removing the byte before the check skips the complete stream and makes the empty one the
        // last case.
        stream.pop_back();
        EXPECT_THROW(Decompress(stream), FormatException);
    }
    EXPECT_THROW(Decompress(std::vector<std::uint8_t>(16, 0xFF)), FormatException);
}

TEST(SemaphoreLocker, LetsTheNextOneInWhenDisposed) {
    const AsyncSemaphore semaphore;
    SemaphoreLocker first(semaphore);
    SemaphoreLocker second(semaphore);
    EXPECT_TRUE(first.LockAsync().IsCompleted());
    const Task<> waiting = second.LockAsync();
    EXPECT_FALSE(waiting.IsCompleted());
    // Disposing the first locker frees the single place, which completes the task the second was
    // already waiting on.
    first.Dispose();
    EXPECT_TRUE(waiting.IsCompleted());
}

TEST(AppInstance, IsOrdinaryAgainAfterAReset) {
    AppInstance::Current().PlayerIndex = 1;
    EXPECT_TRUE(AppInstance::IsAdditionalInstance());
    // The instance data outlives a test, so without the reset a later one would still see player
    // 1.
    ProcessState::Reset();
    EXPECT_FALSE(AppInstance::IsAdditionalInstance());
}

} // namespace
} // namespace Orvane::Core
