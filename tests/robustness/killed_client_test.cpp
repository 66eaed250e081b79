#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdlib>
#include <iostream>
#include <optional>
#include <random>
#include <string>
#include <thread>
#include <utility>
#include <vector>

#include <fmt/format.h>
#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include "configuration/localization/localization_state.h"
#include "core/errors/exception_data.h"
#include "core/ids/id_of_name.h"
#include "model/crafting/craft_settings_states.h"
#include "model/global_map/astral_tide_start_notification_state.h"
#include "model/global_map/selection_state.h"
#include "platform/base/file.h"
#include "platform/base/json/json_value.h"
#include "platform/device/data_folders.h"
#include "platform/scene/scene.h"
#include "state/rate_us/rate_us_state.h"
#include "state/settings/settings_state.h"
#include "support/backend/test_backend.h"
#include "support/client_start/client_start.h"
#include "support/robustness/child_process.h"
#include "support/robustness/long_runs.h"

namespace Orvane::Robustness {
namespace {

// The folder that the killed client shares with the one that starts after it.
constexpr const char* KilledDeviceVariable = "ORVANE_KILLED_DEVICE";
// What the killed client writes once it has started and begins to change its settings.
constexpr std::string_view ReadyMarker = "started.marker";

// Every volume the killed client sets is a whole number of thousandths, up to this many.
constexpr int VolumeSteps = 1000;

// The rank that the killed client chooses for the keep's node, and the season it marks as announced, go round these.
constexpr int ChosenRanks = 3;
constexpr int ViewedSeasons = 4;
// The days on which the killed client tells the stations to spend currency without asking.
constexpr int SkipDays = 3;

DateTime SkipTimeOf(int day) {
    return DateTime(2026, 3, 1 + day, 12);
}

Core::GlobalMapNodeId KeepNode() {
    return Core::IdOf<Core::GlobalMapNodeId>("sunken_keep");
}

bool IsVolumeItSet(float volume) {
    const float step = std::round(volume * VolumeSteps);
    return volume == 1 || (step >= 0 && step <= VolumeSteps && volume == step / VolumeSteps);
}

// This test program and its content as they were when the test began, so that a rebuild during a long run, which
// relinks the program and writes the content anew, cannot take away or change what the clients start from.
// /proc/self/exe opens the running program even once its file was replaced. The content is copied whole, through the
// links into the sources that the content build leaves, and the clean starts of this process read it too.
class ProgramCopy {
public:
    explicit ProgramCopy(const Path& folder) : Program(folder / "killed_client"), Content(folder / "data") {
        std::filesystem::copy_file("/proc/self/exe", Program);
        std::filesystem::permissions(Program, std::filesystem::perms::owner_exec, std::filesystem::perm_options::add);
        std::filesystem::copy(DataFolders::ReadOnly(), Content, std::filesystem::copy_options::recursive);
        if (const char* chosen = std::getenv(DataFolders::ReadOnlyVariable)) {
            chosenContent = chosen;
        }
        setenv(DataFolders::ReadOnlyVariable, Content.c_str(), 1);
    }
    ProgramCopy(const ProgramCopy&) = delete;
    ProgramCopy& operator=(const ProgramCopy&) = delete;
    ~ProgramCopy() {
        if (chosenContent) {
            setenv(DataFolders::ReadOnlyVariable, chosenContent->c_str(), 1);
        } else {
            unsetenv(DataFolders::ReadOnlyVariable);
        }
    }

    Path Program;
    Path Content;

private:
    std::optional<std::string> chosenContent;
};

// A client of its own process, started in the folder it shares and killed with SIGKILL at a random moment.
class KilledClient {
public:
    KilledClient(const ProgramCopy& copy, const Path& device) {
        const std::string program = copy.Program.string();
        std::vector<std::string> arguments = {program,
                                              "--gtest_filter=KilledClientChild.DISABLED_StartsAndChangesSettings",
                                              "--gtest_also_run_disabled_tests", "--gtest_brief=1"};
        // What the killed process would have deleted on its way out goes with the folder of the test (TMPDIR).
        std::vector<std::string> environment =
            Testing::EnvironmentWith({{KilledDeviceVariable, device.string()},
                                      {DataFolders::ReadOnlyVariable, copy.Content.string()},
                                      {"TMPDIR", device.parent_path().string()}});
        const std::string log = (device.parent_path() / "killed_client.log").string();
        child = Testing::Spawn(program, std::move(arguments), std::move(environment), log, Testing::LogWrite::Append);
    }
    KilledClient(const KilledClient&) = delete;
    KilledClient& operator=(const KilledClient&) = delete;
    ~KilledClient() { Kill(); }

    // True when it had ended by itself, which it never should.
    bool Kill() {
        if (child <= 0) {
            return false;
        }
        int status = 0;
        const bool hadEnded = waitpid(child, &status, WNOHANG) == child;
        if (!hadEnded) {
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
        }
        child = 0;
        return hadEnded;
    }

private:
    pid_t child = 0;
};

// Where the kills fell, and how many left a write unfinished for the next start to tidy.
struct KillTally {
    struct Moment {
        int Kills = 0;
        int LeftUnfinished = 0;
    };
    Moment DuringStart;
    Moment DuringSettings;
    int UnfinishedFiles = 0;

    void Add(bool hadStarted, int unfinishedFiles) {
        Moment& moment = hadStarted ? DuringSettings : DuringStart;
        ++moment.Kills;
        moment.LeftUnfinished += unfinishedFiles > 0 ? 1 : 0;
        UnfinishedFiles += unfinishedFiles;
    }

    std::string Summary() const {
        return fmt::format("{0} kills: {1} during start-up, {2} while changing the settings; {3} of them left an "
                           "unfinished write behind ({4} during start-up, {5} while changing the settings), {6} files "
                           "in all",
                           DuringStart.Kills + DuringSettings.Kills, DuringStart.Kills, DuringSettings.Kills,
                           DuringStart.LeftUnfinished + DuringSettings.LeftUnfinished, DuringStart.LeftUnfinished,
                           DuringSettings.LeftUnfinished, UnfinishedFiles);
    }
};

// The real client, started again and again on one device that a killed client left as it was at its death.
struct KilledDuringStartAndSettings : Testing::ClientStartTest {
    Path Device() const { return device / "device"; }

    const ProgramCopy program{device / ""};

    // How long the first client takes to start and change its settings: the kills fall within half as long again.
    double SecondsToTheSettings() {
        const auto start = std::chrono::steady_clock::now();
        KilledClient client(program, Device());
        const auto limit = start + std::chrono::minutes(3);
        while (!File::Exists(Device() / ReadyMarker)) {
            if (std::chrono::steady_clock::now() > limit) {
                ADD_FAILURE() << "the client did not start: "
                              << File::TryRead(device / "killed_client.log").value_or("");
                return 1;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(500));
        EXPECT_FALSE(client.Kill()) << File::TryRead(device / "killed_client.log").value_or("");
        return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    }

    // The temporary files of writes that a killed client did not finish.
    int UnfinishedFiles() const {
        int count = 0;
        for (const auto& entry : std::filesystem::recursive_directory_iterator(Device())) {
            count += entry.path().extension() == ".unfinished" ? 1 : 0;
        }
        return count;
    }

    // A clean start reaches its first scene, and finds what was stored whole.
    void StartsCleanly(int kill) {
        SCOPED_TRACE(fmt::format("after kill {0}", kill));
        setenv(DataFolders::WritableVariable, Device().c_str(), 1);
        StartAgain();
        StepUntilFirstScene();
        const std::string scene = Scenes::Active().Name();
        EXPECT_TRUE(scene == "ClassSelection" || scene == "sunken_keep") << scene;
        EXPECT_FALSE(Find<Core::ExceptionData>()) << Find<Core::ExceptionData>()->ErrorMessage;

        const Ref<State::SettingsState> settings = Store()->Get<State::SettingsState>();
        EXPECT_TRUE(IsVolumeItSet(settings->MusicVolume) && IsVolumeItSet(settings->UIVolume)) << settings->MusicVolume;
        const auto& chosen = Store()->Get<Model::GlobalMapSelectionState>()->GlobalMapNodeToSelectedRank;
        const std::uint16_t* rank = chosen.Find(KeepNode());
        EXPECT_TRUE(rank || kill > 0) << "the first client changed the rank for half a second";
        if (rank) {
            EXPECT_TRUE(*rank >= 1 && *rank <= ChosenRanks) << *rank;
        }
        const int viewed = Store()->Get<Model::AstralTideStartNotificationState>()->ViewedIndex;
        EXPECT_TRUE(viewed >= -1 && viewed < ViewedSeasons) << viewed;
        const DateTime skip = Store()->Get<Model::EquipmentCraftCurrencySpendSettingsState>()->SkipTime;
        bool isKnownSkip = skip == DateTime();
        for (int day = 0; day < SkipDays; ++day) {
            isKnownSkip = isKnownSkip || skip == SkipTimeOf(day);
        }
        EXPECT_TRUE(isKnownSkip) << "the stations' question is skipped from a time that nobody chose";

        EXPECT_EQ(UnfinishedFiles(), 0) << "a write of the killed client is still there";
        for (const Path& file : File::ListFilesRecursively(Device())) {
            EXPECT_NE(file.extension(), ".damaged") << file;
            if (file.extension() == ".json") {
                EXPECT_NO_THROW(JsonValue::Parse(File::Read(file))) << file;
            }
            // A state that the start could not read would have been set aside and started again from its default.
            if (file.filename() == "preferences.json") {
                const JsonValue preferences = JsonValue::Parse(File::Read(file));
                for (const JsonValue& member : preferences.Members()) {
                    EXPECT_FALSE(member.Name().ends_with(".damaged")) << member.Name();
                }
            }
        }
        ProcessState::Reset();
        setenv(DataFolders::WritableVariable, (device / "").c_str(), 1);
    }
};

TEST_F(KilledDuringStartAndSettings, StartsCleanlyAfterEveryKill) {
    const int kills = Testing::IsLongRun() ? 200 : 4;
    std::mt19937_64 random(Testing::SeedOfThisRun("kill moments"));
    const double window = SecondsToTheSettings() * 1.5;
    std::cout << "kills fall within " << window << " s of the start\n";
    StartsCleanly(0);
    KillTally tally;
    for (int kill = 1; kill <= kills && !HasFailure(); ++kill) {
        File::Delete(Device() / ReadyMarker);
        {
            KilledClient client(program, Device());
            std::this_thread::sleep_for(
                std::chrono::duration<double>(std::uniform_real_distribution<double>(0, window)(random)));
            EXPECT_FALSE(client.Kill()) << File::TryRead(device / "killed_client.log").value_or("");
        }
        tally.Add(File::Exists(Device() / ReadyMarker), UnfinishedFiles());
        StartsCleanly(kill);
    }
    std::cout << tally.Summary() << '\n';
}

// Run by the test above in a process of its own: starts the client on the shared device and changes its settings, the
// rank it chooses for a node and the season it was told of, until it is killed.
TEST(KilledClientChild, DISABLED_StartsAndChangesSettings) {
    struct Child : Testing::ClientStartTest {
        void TestBody() override {}
    };
    const char* folder = std::getenv(KilledDeviceVariable);
    ASSERT_TRUE(folder);
    Child client;
    setenv(DataFolders::WritableVariable, folder, 1);
    client.Start();
    Child::StepUntilFirstScene();
    File::Write(Path(folder) / ReadyMarker, "");
    std::mt19937 random(static_cast<unsigned>(getpid()));
    for (int step = 0;; ++step) {
        const Ref<IStore> store = Child::Store();
        const auto volume = [&] { return static_cast<float>(random() % (VolumeSteps + 1)) / VolumeSteps; };
        store->Dispatch(
            State::SoundSettingsChangedEvent{.MusicVolume = volume(), .SoundVolume = volume(), .UIVolume = volume()});
        store->Dispatch(State::TargetFpsChangedEvent{.Fps = step % 2 == 0 ? 30 : 60});
        store->Dispatch(Model::GlobalMapSelectionRankChangedEvent{
            .NodeId = KeepNode(), .Rank = static_cast<std::uint16_t>(1 + step % ChosenRanks)});
        store->Dispatch(Model::AstralTideStartNotificationViewedIndexChangedEvent{.ViewedIndex = step % ViewedSeasons});
        store->Dispatch(
            Model::EquipmentCraftCurrencySpendConfirmationDisabledChanged{.SkipTime = SkipTimeOf(step % SkipDays)});

        if (step % 25 == 0) {
            store->Dispatch(Configuration::LocalizationLocaleChangedEvent{
                .Locale = step % 50 == 0 ? Configuration::Locale::DE : Configuration::Locale::EN});
        }
        Testing::TestBackend::StepFrame();
    }
}

} // namespace
} // namespace Orvane::Robustness
