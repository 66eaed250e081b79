#pragma once

#include <cstring>
#include <system_error>

#include "platform/base/exception.h"
#include "platform/base/file.h"

namespace Orvane::Testing {

// While it lives, the disk refuses every change with this error, as a full disk (ENOSPC) or a read-only one (EROFS)
// does. Reading still works. Tests run as the owner of every file, so permissions alone would not stop them.
class DiskFault {
public:
    explicit DiskFault(int error) {
        File::SetStepHook([error](const Path& path) {
            throw IOException("Could not write '{0}': {1}", path.string(), std::strerror(error));
        });
    }
    DiskFault(const DiskFault&) = delete;
    DiskFault& operator=(const DiskFault&) = delete;
    ~DiskFault() { File::SetStepHook(nullptr); }
};

} // namespace Orvane::Testing
