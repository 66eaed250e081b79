#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Battle::Benchmarks {

// The parts of the benchmark scenes: the visual-effect benchmark, the game benchmark and their small scene tools.
void RegisterBenchmarkSceneTypes(Module& module);

} // namespace Orvane::Battle::Benchmarks
