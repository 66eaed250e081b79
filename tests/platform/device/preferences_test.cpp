/*
 * Checks that preferences survive restarts, interrupted saves and damaged files, and that
 * protected values depend on a key file. The fixture gives each test a device folder of its own,
 * in which the tests read and write the files directly. ProcessState::Reset plays the restart:
 * what is read after it has to have outlived the process state.
 */
#include <gtest/gtest.h>

#include "platform/device/preferences.h"
#include "support/device/temporary_device.h"
#include "support/files/file_stop.h"

namespace Orvane {
namespace {

class PreferencesTest : public testing::Test {
protected:
    Testing::TemporaryDevice device;
};

TEST_F(PreferencesTest, OutliveARestart) {
    Preferences::SetString("name", "\"Яд\"\n");
    Preferences::SetInt("count", -3);
    Preferences::SetInt("gone", 1);
    Preferences::DeleteKey("gone");
    // Save is not called before this, so values that were merely set have to survive the reset as
    // well.
    ProcessState::Reset();

    EXPECT_EQ(Preferences::GetString("name"), "\"Яд\"\n");
    EXPECT_EQ(Preferences::GetInt("count"), -3);
    // A string asked for as a number gives the caller's default, not an error or a converted
    // value.
    EXPECT_EQ(Preferences::GetInt("name", 7), 7);
    EXPECT_FALSE(Preferences::HasKey("gone"));

    const Testing::FileStop recorder;
    // Setting the value that is already there leaves nothing to save, so the recorder sees no file
    // step.
    Preferences::SetInt("count", -3);
    Preferences::Save();
    EXPECT_TRUE(recorder.Steps().empty());
}

TEST_F(PreferencesTest, AreOldOrNewWhereverASaveIsStopped) {
    Preferences::SetInt("count", 1);
    Preferences::Save();
    const std::string old = File::Read(device / "preferences.json");
    Preferences::SetInt("count", 2);
    // The save is stopped after none and after one of its file steps; each time the old file must
    // still be whole.
    for (const std::size_t steps : {0u, 1u}) {
        const Testing::FileStop stop(steps);
        EXPECT_THROW(Preferences::Save(), Testing::StoppedException);
        EXPECT_EQ(File::Read(device / "preferences.json"), old);
    }
    ProcessState::Reset();
    // The failed saves did not lose the new value: it is still there after the reset.
    EXPECT_EQ(Preferences::GetInt("count"), 2);
}

TEST_F(PreferencesTest, ADamagedFileIsSetAside) {
    // The text ends in the middle of an object, so nothing can be read from it; it is kept under
    // another name.
    File::Write(device / "preferences.json", "{\"count\":");
    EXPECT_FALSE(Preferences::HasKey("count"));
    EXPECT_EQ(File::Read(device / "preferences.damaged"), "{\"count\":");
}

TEST_F(PreferencesTest, AnEntryOfAnotherKindIsLeftOutAndTheOthersKept) {
    // Strings and whole numbers are the kinds that are kept. The object, the fraction and the
    // boolean are dropped one by one, while the whole original text is set aside.
    const std::string text = R"({"state": {"UIVolume": 1}, "name": "kept", "half": 0.5, "count": 4, "on": true})";
    File::Write(device / "preferences.json", text);
    EXPECT_EQ(Preferences::GetString("name"), "kept");
    EXPECT_EQ(Preferences::GetInt("count"), 4);
    for (const char* key : {"state", "half", "on"}) {
        EXPECT_FALSE(Preferences::HasKey(key)) << key;
    }
    EXPECT_EQ(File::Read(device / "preferences.damaged"), text);

    Preferences::Save();
    ProcessState::Reset();
    EXPECT_EQ(Preferences::GetString("name"), "kept");
    EXPECT_FALSE(Preferences::HasKey("state"));
}

TEST_F(PreferencesTest, ACopyKeepsTheKindOfTheEntry) {
    Preferences::SetInt("number", 5);
    Preferences::SetString("text", "five");
    Preferences::CopyKey("number", "number.copy");
    Preferences::CopyKey("text", "text.copy");
    // Copying a key that does not exist creates no entry.
    Preferences::CopyKey("missing", "missing.copy");
    EXPECT_EQ(Preferences::GetInt("number.copy"), 5);
    EXPECT_EQ(Preferences::GetString("text.copy"), "five");
    EXPECT_FALSE(Preferences::HasKey("missing.copy"));
}

TEST_F(PreferencesTest, ProtectedValuesNeedTheKey) {
    Preferences::SetProtectedString("token", "open sesame");
    Preferences::SetProtectedString("empty", "");
    Preferences::SetString("plain", "as it is");
    ProcessState::Reset();

    using enum std::filesystem::perms;
    EXPECT_EQ(std::filesystem::status(device / "secrets.key").permissions(), owner_read | owner_write);
    EXPECT_EQ(File::Read(device / "preferences.json").find("sesame"), std::string::npos);
    EXPECT_EQ(Preferences::GetProtectedString("token"), "open sesame");
    // An empty protected value differs from a missing one: the default is not returned.
    EXPECT_EQ(Preferences::GetProtectedString("empty", "lost"), "");
    // A value stored without protection is returned unchanged by the protected getter.
    EXPECT_EQ(Preferences::GetProtectedString("plain"), "as it is");

    // The reset comes first, so that the next read has to take the key from the damaged file. The
    // value then counts as unreadable and the default is returned.
    ProcessState::Reset();
    File::Write(device / "secrets.key", "damaged");
    EXPECT_EQ(Preferences::GetProtectedString("token", "lost"), "lost");
}

} // namespace
} // namespace Orvane
