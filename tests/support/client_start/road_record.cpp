/*
 * Collects the names of systems and screens that a test run reaches and keeps them as a sorted
 * text file. Begin or BeginInto chooses the file and hooks into the process reset; NoteFrame adds
 * screens in memory, and the reset adds the systems and writes the file. An empty file path means
 * that no record is begun, and then nothing is noted or written.
 */
#include "support/client_start/road_record.h"

#include <cstdlib>
#include <sstream>

#include <fmt/format.h>

#include "core/container/static_group.h"
#include "core/store/store.h"
#include "model/screens/screen_state.h"
#include "platform/base/process_state.h"
#include "platform/base/types/scalars.h"
#include "platform/ecs/system.h"

namespace Orvane::Testing::RoadRecord {
namespace {

// Outlives the resets of the process, which a road makes when it starts the client again.
struct Recording {
    Path File;
    std::set<std::string> Reached;
};

// A function's static is created on first use and stands apart from ProcessState.
Recording& Current() {
    static Recording recording;
    return recording;
}

// Replaces the whole file. The set has already sorted the lines and dropped duplicates.
void Write(const Path& file, const std::set<std::string>& reached) {
    std::string text;
    for (const std::string& line : reached) {
        text += line + '\n';
    }
    File::Write(file, text);
}

// At a reset, once the scenes and with them the worlds have gone and before the process-wide values go.
void TakeInTheEndedWorlds() {
    Recording& recording = Current();
    if (recording.File.empty()) {
        return;
    }
    for (const std::string& system : ProcessState::Get<Ecs::SystemsAtWork>().Names) {
        recording.Reached.insert("system/" + system);
    }
    // Written at each reset without clearing the set, so the last write holds everything since
    // Begin.
    Write(recording.File, recording.Reached);
}

} // namespace

Path Folder() {
    const char* buildFolder = std::getenv("ORVANE_BUILD_DIR");
    // Without the variable the folder is relative to the working directory. Begin("shop") then
    // writes to build/roads/shop.reached.
    return Path(buildFolder ? buildFolder : "build") / "roads";
}

void Begin(std::string_view name) {
    BeginInto(Folder() / fmt::format("{0}.reached", name));
}

void BeginInto(const Path& file) {
    // Drops whatever an earlier record had gathered but not yet written.
    Current() = {.File = file, .Reached = {}};
    Continue();
}

void Continue() {
    ProcessState::AtReset(&TakeInTheEndedWorlds, ResetStage::Tasks);
}

void NoteFrame() {
    Recording& recording = Current();
    const Handle<StaticGroup> group = StaticGroup::Instance();
    const Ref<IStore> store = group ? group->Cast<IStore>() : nullptr;
    if (recording.File.empty() || !store) {
        return;
    }
    const Rules::ScreenType screen = store->Get<Model::ScreenState>()->ActiveScreen;
    // None stands for no open screen and gets no line.
    if (screen != Rules::ScreenType::None) {
        recording.Reached.insert("screen/" + EnumToString(screen));
    }
}

std::set<std::string> Read(const Path& file) {
    std::set<std::string> lines;
    std::istringstream text(File::Read(file));
    for (std::string line; std::getline(text, line);) {
        if (!line.empty()) {
            lines.insert(line);
        }
    }
    return lines;
}

// Records that do not exist are skipped, and the result is written even if it is empty. Records
// holding a, b and b, c give a, b, c.
void Merge(std::string_view name, const std::vector<Path>& records) {
    std::set<std::string> reached;
    for (const Path& record : records) {
        if (File::Exists(record)) {
            reached.merge(Read(record));
        }
    }
    Write(Folder() / fmt::format("{0}.reached", name), reached);
}

} // namespace Orvane::Testing::RoadRecord
