#pragma once

#include "configuration/packages/package_root.h"
#include "platform/base/exception.h"

namespace Orvane::ContentBuild {

// Its message has a line for each fault, with the file, the entry and the reason.
ORVANE_EXCEPTION(ContentFaultsException, Exception);

// Makes every package, empty or not, from the sources below the root. Entries are checked against the registries that
// are registered, and assets against the catalog.
Configuration::PackageMap BuildPackages(const Path& sourceRoot);

// "section/Entry (package)" of each registered registry that the packages give no entry, in the order of registration.
std::vector<std::string> EmptyRegistries(const Configuration::PackageMap& packages);

} // namespace Orvane::ContentBuild
