#pragma once

#include <set>
#include <string>
#include <string_view>
#include <vector>

#include "platform/base/file.h"

namespace Orvane::Testing {

// What a played road of the real client reaches: each battle system that worked in one of its worlds
// ("system/MoveSystem"), and each full screen that was open at the end of one of its frames ("screen/Shop"). A road
// begins it as its test starts; from then on the client's frames note the open screen, each reset of the process takes
// in the systems of the worlds that it ended, and the last writes the record to a file of the road's own.
namespace RoadRecord {

// Where the roads leave their records: `roads/` in the build folder.
Path Folder();

// Records from now to the end of the test, into Folder()/NAME.reached.
void Begin(std::string_view name);
// The same into this file, such as for a client in a process of its own, whose road is its parent's.
void BeginInto(const Path& file);
// Once more after a reset that the test makes itself, such as starting the client again.
void Continue();
// The client's frames call this; it notes the open screen while a record is begun.
void NoteFrame();

// The lines of a written record.
std::set<std::string> Read(const Path& file);
// Writes what these records hold, together, as the record of the road NAME.
void Merge(std::string_view name, const std::vector<Path>& records);

} // namespace RoadRecord
} // namespace Orvane::Testing
