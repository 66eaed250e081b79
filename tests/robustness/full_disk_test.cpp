#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <iostream>
#include <map>
#include <memory>
#include <optional>
#include <regex>
#include <string>
#include <tuple>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/errors/exception_data.h"
#include "platform/base/file.h"
#include "platform/device/data_folders.h"
#include "state/settings/settings_state.h"
#include "support/client_start/client_start.h"
#include "support/device/scoped_variable.h"
#include "support/expected_log.h"
#include "support/files/disk_fault.h"
#include "support/files/mounted_disk.h"
#include "support/files/temporary_directory.h"

namespace Orvane::Robustness {
namespace {

using Files = std::map<std::string, std::string>;

enum class Disk { Full, ReadOnly };
// A disk whose writes fail at the file layer, or a real one: a small file system that fills up, or a read-only mount.
enum class Fault { Simulated, Mounted };

// What a child process prints when it could not mount, so that the test that started it skips instead of passing.
constexpr std::string_view MountRefusedMarker = "mounts refused: ";

// A device on which the client has started once and the player has turned the music down.
struct FullOrReadOnlyDisk : Testing::ClientStartTest, testing::WithParamInterface<std::tuple<Disk, Fault>> {
    static Disk DiskOf() { return std::get<Disk>(GetParam()); }
    static bool IsMounted() { return std::get<Fault>(GetParam()) == Fault::Mounted; }

    void SetUp() override {
        if (IsMounted() && !Testing::IsInOwnMountNamespace()) {
            GTEST_SKIP() << "mounts only in a process of its own mount namespace: DiskOfItsOwn starts one";
        }
        if (IsMounted()) {
            try {
                if (DiskOf() == Disk::Full) {
                    smallDisk.emplace(device / "disk", 8 << 20);
                } else {
                    // Whether this machine lets the folder be mounted read-only at all, before anything is stored.
                    const Testing::ReadOnlyMount trial(device / "");
                }
            } catch (const IOException& refused) {
                std::cout << MountRefusedMarker << refused.what() << std::endl;
                GTEST_SKIP() << refused.what();
            }
        }
        if (smallDisk) {
            // The client's folder on the small disk, beside what fills it.
            onSmallDisk.emplace(DataFolders::WritableVariable, (device / "disk" / "device").string());
        }
        Start();
        StepUntilFirstScene();
        Store()->Dispatch(State::SoundSettingsChangedEvent{.MusicVolume = 0.25f, .SoundVolume = 1, .UIVolume = 1});
        ProcessState::Reset();
        stored = StoredFiles();
    }

    // The mounts go once the client has let go of its files.
    void TearDown() override {
        ClientStartTest::TearDown();
        ProcessState::Reset();
        onSmallDisk.reset();
        smallDisk.reset();
    }

    static Path Folder() { return DataFolders::Writable(); }

    // Every file of the client's folder, with what a failed write may have left beside them, by its length and a hash
    // of its bytes.
    static Files StoredFiles() {
        Files files;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Folder())) {
            if (entry.is_regular_file()) {
                const std::string content = File::Read(entry.path());
                files.emplace(
                    entry.path().lexically_relative(Folder()).string(),
                    fmt::format("{0} bytes, hash {1:016x}", content.size(), std::hash<std::string>()(content)));
            }
        }
        return files;
    }

    static int Error() { return DiskOf() == Disk::Full ? ENOSPC : EROFS; }
    static std::string ErrorText() { return std::strerror(Error()); }

    // The disk fails every change while this lives, and is mended after.
    std::shared_ptr<void> Break() {
        if (!IsMounted()) {
            return std::make_shared<Testing::DiskFault>(Error());
        }
        if (DiskOf() == Disk::ReadOnly) {
            return std::make_shared<Testing::ReadOnlyMount>(Folder());
        }
        smallDisk->Fill();
        return std::shared_ptr<void>(nullptr, [this](void*) { smallDisk->Empty(); });
    }

    Files stored;
    std::optional<Testing::SmallDisk> smallDisk;
    std::optional<Testing::ScopedVariable> onSmallDisk;
};

// Start-up stops with the step that could not write and the disk's reason on the fatal screen, and the next start on
// a mended disk finds everything as it was.
TEST_P(FullOrReadOnlyDisk, StopsStartUpWithTheReasonAndKeepsWhatWasStored) {
    {
        const std::shared_ptr<void> broken = Break();
        const Testing::ExpectedLog failed(LogLevel::Error, ErrorText());
        StartAgain();
        StepWithBackendUntil([] { return static_cast<bool>(Find<Core::ExceptionData>()); });
        const Ref<Core::ExceptionData> shown = Find<Core::ExceptionData>();
        std::cout << "shown: " << shown->ErrorHeader << ": " << shown->ErrorMessage << "\n";
        EXPECT_EQ(shown->ErrorHeader, "Initialization Failed");
        // "Could not execute ", the activator's short name, a line break, and the disk's reason.
        EXPECT_TRUE(std::regex_search(shown->ErrorMessage, std::regex("^Could not execute [A-Za-z]+\n")))
            << shown->ErrorMessage;
        EXPECT_NE(shown->ErrorMessage.find(ErrorText()), std::string::npos) << shown->ErrorMessage;
        ProcessState::Reset();
    }
    EXPECT_EQ(StoredFiles(), stored);

    StartAgain();
    StepUntilFirstScene();
    EXPECT_FLOAT_EQ(Store()->Get<State::SettingsState>()->MusicVolume, 0.25f);
}

// A change of the settings that cannot be written fails where it was made, and the stored settings stay as they were.
TEST_P(FullOrReadOnlyDisk, RefusesASettingsChangeAndKeepsTheStoredSettings) {
    StartAgain();
    StepUntilFirstScene();
    stored = StoredFiles();
    {
        const std::shared_ptr<void> broken = Break();
        EXPECT_THROW(
            Store()->Dispatch(State::SoundSettingsChangedEvent{.MusicVolume = 0.75f, .SoundVolume = 1, .UIVolume = 1}),
            IOException);
        const Testing::ExpectedLog failed(LogLevel::Error, ErrorText());
        ProcessState::Reset();
    }
    EXPECT_EQ(StoredFiles(), stored);
}

std::string NameOf(Disk disk) {
    return disk == Disk::Full ? "Full" : "ReadOnly";
}

std::string NameOf(const testing::TestParamInfo<std::tuple<Disk, Fault>>& disk) {
    return NameOf(std::get<Disk>(disk.param));
}

INSTANTIATE_TEST_SUITE_P(Disks, FullOrReadOnlyDisk,
                         testing::Combine(testing::Values(Disk::Full, Disk::ReadOnly),
                                          testing::Values(Fault::Simulated)),
                         [](const auto& disk) { return NameOf(disk); });
// Run by DiskOfItsOwn, each in a process of its own mount namespace.
INSTANTIATE_TEST_SUITE_P(DISABLED_MountedDisks, FullOrReadOnlyDisk,
                         testing::Combine(testing::Values(Disk::Full, Disk::ReadOnly), testing::Values(Fault::Mounted)),
                         [](const auto& disk) { return NameOf(disk); });

struct DiskOfItsOwn : testing::TestWithParam<Disk> {};

// The tests above on a real full or read-only disk, where the machine lets a test mount one: a file system of 8 MB
// that fills up, or the client's folder mounted read-only. Where it does not (a container without the right to mount),
// this skips and says why, and the simulated disks above stand in.
TEST_P(DiskOfItsOwn, KeepsWhatWasStoredOnARealDisk) {
    const Testing::TemporaryDirectory folder;
    const std::string filter = fmt::format("DISABLED_MountedDisks/FullOrReadOnlyDisk.*/{0}", NameOf(GetParam()));
    const Testing::ChildTests child = Testing::RunInOwnMountNamespace(filter, folder.Root(), std::chrono::minutes(5));
    if (child.Refusal) {
        GTEST_SKIP() << "no real disk: the test process " << *child.Refusal << "; the simulated disk stands in";
    }
    const std::size_t refused = child.Output.find(MountRefusedMarker);
    if (child.Status == 0 && refused != std::string::npos) {
        GTEST_SKIP() << "no real disk: " << child.Output.substr(refused, child.Output.find('\n', refused) - refused)
                     << "; the simulated disk stands in";
    }
    EXPECT_EQ(child.Status, 0) << child.Output;
    EXPECT_NE(child.Output.find("[  PASSED  ] 2 tests"), std::string::npos) << child.Output;
    std::cout << child.Output;
}

INSTANTIATE_TEST_SUITE_P(Disks, DiskOfItsOwn, testing::Values(Disk::Full, Disk::ReadOnly),
                         [](const auto& disk) { return NameOf(disk.param); });

} // namespace
} // namespace Orvane::Robustness
