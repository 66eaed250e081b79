/*
 * Checks how a start finds its configuration among a shipped set, a copy kept on the device and an
 * online service. The copy is used when its version fits and is otherwise renewed from the shipped
 * set or the service. When it is filled, version.dat is written last, so that file marks a
 * complete copy. The tests stop this process midway, damage files or take sources away, and then
 * start again.
 */
#include <gmock/gmock.h>

#include "configuration/packages/config_activators.h"
#include "configuration/packages/embedded_configuration_loader.h"
#include "core/version/client_version.h"
#include "platform/base/text/strings.h"
#include "support/configuration/memory_loader.h"
#include "support/configuration_start/start_test_fixture.h"
#include "support/expected_log.h"
#include "support/files/file_stop.h"

namespace Orvane::Configuration {
namespace {

struct ConfigurationStart : Testing::ConfigurationStartTest {
    int StartLocally() {
        return Start([](DependencyTree& tree) { tree.Register<FileSystemConfigurationLoaderActivator>(); });
    }

    // Each start gets a new service, so its Requests count the downloads of that start alone. It
    // is kept in a member because the tests read it after the start is over.
    int StartOnline(int version) {
        service = MakeRef<Testing::MemoryLoader>();
        for (const auto& [package, configs] : PackagesOf(version)) {
            service->Packages[package.Name] = configs;
        }
        return Start([&](DependencyTree& tree) {
            const auto loader = MakeRef<EmbeddedConfigurationLoader>(service);
            loader->Initialize(version, tree);
            tree.Register(loader);
        });
    }

    const int build = Core::ClientVersionUtils::GetBuildVersionInt();
    Ref<Testing::MemoryLoader> service;
};

TEST_F(ConfigurationStart, TheFirstFillsTheCopyAndTheSecondWritesNothing) {
    Ship(build);
    {
        const Testing::FileStop first;
        EXPECT_EQ(StartLocally(), build);
        EXPECT_EQ(first.Steps().back(), device / "configs/version.dat");
    }
    EXPECT_EQ(File::ListFiles(device / "configs").size(), 4U);

    // With the shipped files gone, the second start can only have read the copy.
    File::DeleteDirectory(shipped / "configs");
    const Testing::FileStop second;
    EXPECT_EQ(StartLocally(), build);
    EXPECT_TRUE(second.Steps().empty());
}

TEST_F(ConfigurationStart, OnlyTheExactVersionIsUsed) {
    Ship(5);
    // The rows build on each other. Version 6 is downloaded once and then read from the copy, 4
    // replaces it, and 5 comes from the shipped set again without a request.
    for (const auto& [version, downloads] : {std::pair(5, 0U), {6, 3U}, {6, 0U}, {4, 3U}, {5, 0U}}) {
        EXPECT_EQ(StartOnline(version), version);
        EXPECT_EQ(service->Requests.size(), downloads) << version;
    }
}

TEST_F(ConfigurationStart, RebuiltContentOfTheSameVersionReplacesTheCopy) {
    Ship(build);
    StartLocally();
    const Path kept = PackageRoot::Persistent().GetVersionPath();
    // Moves the copy's version file a minute into the past, so that the shipped files written next
    // are clearly newer. They carry the same version number, and the 77 shows that their contents
    // were taken.
    last_write_time(kept, last_write_time(kept) - std::chrono::minutes(1));
    PackageRoot::Embedded().WriteAllConfigs(build, PackagesOf(77));
    EXPECT_EQ(StartLocally(), 77);
}

TEST_F(ConfigurationStart, APackageThatWasNotReloadedIsNeverReadAsCurrent) {
    StartOnline(5);
    // Puts a package in the copy that the next version does not renew; it must be removed, or its
    // old contents would pass for version 6.
    PackageRoot::Persistent().WriteConfigs({"shop"}, {});
    StartOnline(6);
    EXPECT_FALSE(File::Exists(device / "configs/shop.dat"));
}

TEST_F(ConfigurationStart, StoppedAtAnyStepItStartsWithTheNewVersionOrTheOld) {
    const Testing::ExpectedLog error(LogLevel::Error, "Stopped before changing");
    Ship(6);
    for (const auto& [interrupted, next] : {std::pair(6, 6), {6, 5}, {7, 7}, {7, 5}}) {
        bool hasStopped = true;
        // Each round lets one more step through before stopping, until a start finishes without a
        // stop. The copy is first set back to version 5, so that the rounds of a pair interrupt
        // the same change.
        for (std::size_t steps = 0; hasStopped; ++steps) {
            File::DeleteDirectory(device / "configs");
            StartOnline(5);
            {
                const Testing::FileStop stop(steps);
                const int version = StartOnline(interrupted);
                hasStopped = stop.HasStopped();
                ASSERT_EQ(version, hasStopped ? Failed : interrupted);
            }
            ASSERT_EQ(StartOnline(next), next) << "stopped after " << steps;
        }
    }
}

TEST_F(ConfigurationStart, AnyDamagedOrLostFileIsMended) {
    const Testing::ExpectedLog warning(LogLevel::Warning, "Could not deserialize " + (device / "configs").string());
    Ship(5);
    for (const int version : {5, 6}) {
        StartOnline(version);
        for (const Path& file : File::ListFiles(device / "configs")) {
            const std::string sound = File::Read(file);
            // One kind of damage shortens the file and the other keeps its length. Mending takes
            // version 5 from the shipped set and needs the service for 6, and it must restore the
            // same bytes.
            for (const std::string& damaged : {sound.substr(0, sound.size() / 2), std::string(sound.size(), '\0')}) {
                File::Write(file, damaged);
                EXPECT_EQ(StartOnline(version), version) << file;
                EXPECT_EQ(service->Requests.empty(), version == 5) << file;
                EXPECT_EQ(File::Read(file), sound);
            }
            File::Delete(file);
            EXPECT_EQ(StartOnline(version), version) << file;
        }
    }
}

TEST_F(ConfigurationStart, AChangedByteInsideAnEntryIsMended) {
    const Testing::ExpectedLog warning(LogLevel::Warning, "Could not deserialize ");
    StartOnline(5);
    const Path file = PackageRoot::Persistent().GetPath({"core"});
    const std::string sound = File::Read(file);
    // The changes keep the length, so the sizes in the file still hold. The second is even valid
    // JSON, with 4 in place of 5, so parsing alone would not notice it.
    for (const auto& [text, changed] : {std::pair(": 5}", ": 5]"), {": 5}", ": 4}"}, {"TimeEntry", "TameEntry"}}) {
        File::Write(file, ReplaceAll(sound, text, changed));
        EXPECT_EQ(StartOnline(5), 5) << changed;
        EXPECT_EQ(File::Read(file), sound) << changed;
    }
}

TEST_F(ConfigurationStart, LocalPlayFailsWithoutItsVersion) {
    const Testing::ExpectedLog error(
        LogLevel::Error, "Trying to load configs from a default non-embedded source, but the loader is null");
    Ship(build + 1);
    EXPECT_EQ(StartLocally(), Failed);
}

TEST_F(ConfigurationStart, FailsWhenNoSourceHasAPackage) {
    const Testing::ExpectedLog error(LogLevel::Error, "maze.dat is missing or damaged");
    Ship(build);
    StartLocally();
    File::Delete(shipped / "configs/maze.dat");
    File::Delete(device / "configs/maze.dat");
    EXPECT_EQ(StartLocally(), Failed);

    File::DeleteDirectory(device / "configs");
    EXPECT_EQ(StartOnline(build), Failed);
    // A failed start must not leave version.dat behind, as it would mark an incomplete copy as
    // complete.
    EXPECT_FALSE(File::Exists(device / "configs/version.dat"));
}

} // namespace
} // namespace Orvane::Configuration
