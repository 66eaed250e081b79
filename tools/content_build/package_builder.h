#pragma once

#include "configuration/packages/package_root.h"
#include "platform/base/exception.h"

namespace Orvane::ContentBuild {

// Its message has a line for each fault, with the file, the entry and the reason.
ORVANE_EXCEPTION(ContentFaultsException, Exception);

// Makes every package, empty or not, from the sources below the root. Entries are checked against the registries that
// are registered, and assets against the catalog.
Configuration::PackageMap BuildPackages(const Path& sourceRoot);

} // namespace Orvane::ContentBuild
