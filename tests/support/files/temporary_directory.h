#pragma once

#include "platform/base/file.h"

namespace Orvane::Testing {

// A new, empty directory that is deleted with all it holds.
class TemporaryDirectory {
public:
    TemporaryDirectory();
    TemporaryDirectory(const TemporaryDirectory&) = delete;
    TemporaryDirectory& operator=(const TemporaryDirectory&) = delete;
    ~TemporaryDirectory();

    const Path& Root() const { return root; }
    Path operator/(const Path& name) const { return root / name; }

private:
    Path root;
};

} // namespace Orvane::Testing
