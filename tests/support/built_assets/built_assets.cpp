/*
 * Mounts the "assets" folder of the read-only data folder in the shared content catalog.
 */
#include "support/built_assets/built_assets.h"

#include "platform/content/catalog.h"
#include "platform/device/data_folders.h"

namespace Orvane::Testing {

void MountBuiltAssets() {
    Catalog::Get().Mount(DataFolders::ReadOnly() / "assets");
}

} // namespace Orvane::Testing
