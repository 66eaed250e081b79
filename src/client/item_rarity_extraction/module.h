/*
 * Declares the function that registers the rarity extraction types with a module.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::RarityExtraction {

void RegisterRarityExtractionTypes(Module& module);

} // namespace Orvane::Client::RarityExtraction
