/*
 * Makes a uniquely named directory under the system's temporary folder and removes its whole tree
 * at the end.
 */
#include "support/files/temporary_directory.h"

#include "platform/base/guid.h"

namespace Orvane::Testing {

TemporaryDirectory::TemporaryDirectory()
    : root(std::filesystem::temp_directory_path() / ("orvane-" + Guid::New().ToCompactString())) {
    std::filesystem::create_directory(root);
}

TemporaryDirectory::~TemporaryDirectory() {
    // Takes the error in place of an exception, which must not leave a destructor.
    std::error_code ignored;
    std::filesystem::remove_all(root, ignored);
}

} // namespace Orvane::Testing
