/*
 * Declares the single entry point that registers the types of class progress.
 */
#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ClassProgress {

void RegisterClassProgressTypes(Module& module);

} // namespace Orvane::Client::ClassProgress
