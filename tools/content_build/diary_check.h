#pragma once

#include "configuration/packages/package_root.h"

namespace Orvane::ContentBuild {

// Throws when two diaries share a stage, two stages a chain or two chains a quest, or a diary names a stage or a
// chain that has no entry: the client could not index its diaries.
void CheckDiaries(const Configuration::PackageMap& packages);

} // namespace Orvane::ContentBuild
