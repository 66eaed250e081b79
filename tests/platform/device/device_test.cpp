/*
 * Checks what the platform layer takes from the system and hands to it: data folders, the device
 * identifier, language, links, quitting and the last words on a fatal signal. Environment
 * variables are replaced for the length of a scope, and a temporary folder stands in for the real
 * programs or data. State that lives in the process is dropped with ProcessState::Reset, either to
 * imitate a restart or to leave nothing behind.
 */
#include <csignal>
#include <string>

#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/device/application.h"
#include "platform/device/clipboard.h"
#include "platform/device/crash_report.h"
#include "platform/device/device.h"
#include "support/device/temporary_device.h"

namespace Orvane {
namespace {

using Testing::ScopedVariable;

TEST(DataFolders, FollowTheUsersSettings) {
    const ScopedVariable noOverride(DataFolders::WritableVariable, "");
    const ScopedVariable home("HOME", "/home/player");
    // A relative XDG_DATA_HOME is passed over and the folder under HOME is used; the absolute one
    // set below takes its place. Both get "orvane" appended.
    const ScopedVariable relative("XDG_DATA_HOME", "ignored");
    EXPECT_EQ(DataFolders::Writable(), "/home/player/.local/share/orvane");
    EXPECT_GT(DataFolders::FreeBytes(), 0);
    const ScopedVariable absolute("XDG_DATA_HOME", "/saves");
    EXPECT_EQ(DataFolders::Writable(), "/saves/orvane");
}

TEST(Device, KeepsItsIdentifierPerWritableFolder) {
    std::string first;
    {
        const Testing::TemporaryDevice device;
        first = Device::UniqueIdentifier();
        // After the reset the identifier has to come from the writable folder again, not from
        // memory.
        ProcessState::Reset();
        EXPECT_EQ(Device::UniqueIdentifier(), first);
    }
    const Testing::TemporaryDevice other;
    EXPECT_NE(Device::UniqueIdentifier(), first);
}

TEST(Device, ReadsTheSystem) {
    const ScopedVariable locale("LC_ALL", "pt_BR.UTF-8");
    EXPECT_EQ(Device::Info().Language, SystemLanguage::Portuguese);
    // "kok" begins with "ko", the code of Korean, so comparing just two letters would give a wrong
    // language.
    EXPECT_EQ(LanguageOfLocale("kok_IN"), SystemLanguage::Unknown);
    EXPECT_GT(Device::Info().SystemMemorySize, 0);
    EXPECT_GE(Device::BatteryLevel(), 0.0f);
    Clipboard::SetText("copied");
    EXPECT_EQ(Clipboard::GetText(), "copied");
}

TEST(Application, ALinkArrivesAsOneUntouchedArgument) {
    const Testing::TemporaryDirectory programs;
    const Path pipe = programs / "arguments";
    // Reading a named pipe waits for its writer, so the read at the end needs no sleep, however
    // late the script runs.
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    // printf repeats its format for each argument: a link split at its space would show two pairs
    // of brackets, and one expanded by a shell would have lost "$(echo c)".
    File::Write(programs / "xdg-open", fmt::format("#!/bin/sh\nprintf '[%s]' \"$@\" > '{}'\n", pipe.string()));
    std::filesystem::permissions(programs / "xdg-open", std::filesystem::perms::owner_all);
    const ScopedVariable path("PATH", programs.Root());

    Application::OpenLink("mailto:a@example.com?subject=a b;$(echo c)");
    EXPECT_EQ(File::Read(pipe), "[mailto:a@example.com?subject=a b;$(echo c)]");
}

TEST(Application, OnlyWebAndMailLinksOpen) {
    std::vector<std::string> opened;
    Application::SetLinkOpener([&](const std::string& link) { opened.push_back(link); });
    // The scheme is compared without regard to case, and the link that passes is handed on as it
    // was written.
    for (const auto* link : {"file:///bin/sh", "/bin/sh", "--help", "", "HTTPS://example.com"}) {
        Application::OpenLink(link);
    }
    EXPECT_EQ(opened, std::vector<std::string>{"HTTPS://example.com"});
}

// Takes the place of the current log sink while it lives and puts the former one back at its end.
// A copy would put it back a second time, so copying is deleted.
struct HeardLog final : LogSink {
    HeardLog() : outer(Log::SetSink(this)) {}
    HeardLog(const HeardLog&) = delete;
    HeardLog& operator=(const HeardLog&) = delete;
    ~HeardLog() { Log::SetSink(outer); }
    void Write(LogLevel, std::string_view text) override { Heard += std::string(text) + "\n"; }

    // Declared before outer, so the text is already constructed when the initializer of outer
    // makes this object the sink.
    std::string Heard;
    LogSink* outer;
};

TEST(Application, AQuitSaysWhyOnce) {
    const HeardLog log;
    Application::QuitWithCode(3, "the player chose to quit");
    // The first request keeps both its code and its reason; this later one changes neither and
    // logs nothing.
    Application::Quit("the window was closed");
    EXPECT_TRUE(Application::IsQuitRequested());
    EXPECT_EQ(Application::ExitCode(), 3);
    EXPECT_EQ(log.Heard, "The client ends: the player chose to quit\n");
    ProcessState::Reset();
}

// The signal still ends the process, as it would have; it says which first.
TEST(CrashReportDeathTest, AFatalSignalSaysWhyTheClientEnds) {
    // In this style the child process runs the test binary anew instead of going on from a fork,
    // which matters when other threads exist.
    GTEST_FLAG_SET(death_test_style, "threadsafe");
    const struct {
        int Number;
        const char* Said;
    } cases[] = {{SIGPIPE, "closed pipe or socket \\(SIGPIPE\\)"},
                 {SIGABRT, "aborted \\(SIGABRT\\)"},
                 {SIGSEGV, "a fault in memory \\(SIGSEGV\\)"}};
    for (const auto& [number, said] : cases) {
        // The signal is raised in a child, so neither the handlers nor the death touch the test
        // process. The predicate judges the exit status, the pattern what was written to stderr.
        EXPECT_EXIT(
            {
                CrashReport::SayWhyOnFatalSignals();
                std::raise(number);
            },
            [number](int status) {
                // A fault goes on to the handler that stood before: under a sanitizer, that one ends the process.
                return testing::KilledBySignal(number)(status) ||
                       (number == SIGSEGV && WIFEXITED(status) && WEXITSTATUS(status) != 0);
            },
            std::string("The client ends: .*") + said);
    }
}

} // namespace
} // namespace Orvane
