#pragma once

#include <limits>

#include "platform/base/exception.h"
#include "platform/base/file.h"

namespace Orvane::Testing {

ORVANE_EXCEPTION(StoppedException, Exception);

// Leaves the disk as a kill would: while it lives, the first `allowedSteps` changes go through and every later one
// throws StoppedException. Without a limit it only records.
class FileStop {
public:
    explicit FileStop(std::size_t allowedSteps = std::numeric_limits<std::size_t>::max()) {
        File::SetStepHook([this, allowedSteps](const Path& path) {
            if (steps.size() == allowedSteps) {
                hasStopped = true;
                throw StoppedException("Stopped before changing {0}", path.string());
            }
            steps.push_back(path);
        });
    }

    FileStop(const FileStop&) = delete;
    FileStop& operator=(const FileStop&) = delete;
    ~FileStop() { File::SetStepHook(nullptr); }

    bool HasStopped() const { return hasStopped; }
    // The path of each step that went through.
    const std::vector<Path>& Steps() const { return steps; }

private:
    std::vector<Path> steps;
    bool hasStopped = false;
};

} // namespace Orvane::Testing
