#pragma once

#include <span>

#include "configuration/localization/locale.h"
#include "configuration/packages/package_root.h"
#include "platform/base/exception.h"

namespace Orvane::ContentBuild {

// Its message has a line for each fault, with the file, the entry and the reason.
ORVANE_EXCEPTION(ContentFaultsException, Exception);

// Makes every package, empty or not, from the sources below the root. Entries are checked against the registries that
// are registered, and assets against the catalog. Each text that is not empty in every language needs its text in each
// of the languages named.
Configuration::PackageMap BuildPackages(const Path& sourceRoot, std::span<const Configuration::Locale> languages = {});

// What the game offers, and so what the content build asks of each of its texts.
std::span<const Configuration::Locale> OfferedLanguages();

} // namespace Orvane::ContentBuild
