#pragma once

#include "platform/base/process_state.h"
#include "platform/device/data_folders.h"
#include "support/device/scoped_variable.h"
#include "support/files/temporary_directory.h"

namespace Orvane::Testing {

// Gives the test an empty writable folder of its own. The folder outlasts ProcessState::Reset, which is how a test
// restarts the client.
class TemporaryDevice {
public:
    // What still saves itself on the way out must do so before the folder goes.
    ~TemporaryDevice() { ProcessState::Reset(); }

    Path operator/(const Path& name) const { return folder / name; }

private:
    TemporaryDirectory folder;
    ScopedVariable variable{DataFolders::WritableVariable, folder.Root()};
};

} // namespace Orvane::Testing
