#include <cerrno>
#include <iostream>
#include <map>
#include <regex>
#include <string>

#include <fmt/format.h>
#include <gtest/gtest.h>

#include "core/errors/exception_data.h"
#include "platform/base/file.h"
#include "state/settings/settings_state.h"
#include "support/client_start/client_start.h"
#include "support/expected_log.h"
#include "support/files/disk_fault.h"

namespace Orvane::Robustness {
namespace {

using Files = std::map<std::string, std::string>;

// A device on which the client has started once and the player has turned the music down.
struct FullOrReadOnlyDisk : Testing::ClientStartTest, testing::WithParamInterface<int> {
    FullOrReadOnlyDisk() {
        Start();
        StepUntilFirstScene();
        Store()->Dispatch(State::SoundSettingsChangedEvent{.MusicVolume = 0.25f, .SoundVolume = 1, .UIVolume = 1});
        ProcessState::Reset();
        stored = StoredFiles();
    }

    Files StoredFiles() const {
        Files files;
        for (const Path& file : File::ListFilesRecursively(device / "")) {
            files.emplace(file.string(), File::Read(file));
        }
        return files;
    }

    static std::string ErrorText() { return std::strerror(GetParam()); }

    Files stored;
};

// Start-up stops with the step that could not write and the disk's reason on the fatal screen, and the next start on
// a mended disk finds everything as it was.
TEST_P(FullOrReadOnlyDisk, StopsStartUpWithTheReasonAndKeepsWhatWasStored) {
    {
        const Testing::DiskFault fault(GetParam());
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
        const Testing::DiskFault fault(GetParam());
        EXPECT_THROW(
            Store()->Dispatch(State::SoundSettingsChangedEvent{.MusicVolume = 0.75f, .SoundVolume = 1, .UIVolume = 1}),
            IOException);
        const Testing::ExpectedLog failed(LogLevel::Error, ErrorText());
        ProcessState::Reset();
    }
    EXPECT_EQ(StoredFiles(), stored);
}

INSTANTIATE_TEST_SUITE_P(Disks, FullOrReadOnlyDisk, testing::Values(ENOSPC, EROFS),
                         [](const testing::TestParamInfo<int>& disk) {
                             return std::string(disk.param == ENOSPC ? "Full" : "ReadOnly");
                         });

} // namespace
} // namespace Orvane::Robustness
