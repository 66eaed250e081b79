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
    std::string Name;
    std::set<std::string> Reached;
};

Recording& Current() {
    static Recording recording;
    return recording;
}

// At a reset, once the scenes and with them the worlds have gone and before the process-wide values go.
void TakeInTheEndedWorlds() {
    Recording& recording = Current();
    if (recording.Name.empty()) {
        return;
    }
    for (const std::string& system : ProcessState::Get<Ecs::SystemsAtWork>().Names) {
        recording.Reached.insert("system/" + system);
    }
    std::string text;
    for (const std::string& line : recording.Reached) {
        text += line + '\n';
    }
    File::Write(Folder() / fmt::format("{0}.reached", recording.Name), text);
}

} // namespace

Path Folder() {
    const char* buildFolder = std::getenv("ORVANE_BUILD_DIR");
    return Path(buildFolder ? buildFolder : "build") / "roads";
}

void Begin(std::string_view name) {
    Current() = {.Name = std::string(name), .Reached = {}};
    Continue();
}

void Continue() {
    ProcessState::AtReset(&TakeInTheEndedWorlds, ResetStage::Tasks);
}

void NoteFrame() {
    Recording& recording = Current();
    const Handle<StaticGroup> group = StaticGroup::Instance();
    const Ref<IStore> store = group ? group->Cast<IStore>() : nullptr;
    if (recording.Name.empty() || !store) {
        return;
    }
    const Rules::ScreenType screen = store->Get<Model::ScreenState>()->ActiveScreen;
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

} // namespace Orvane::Testing::RoadRecord
