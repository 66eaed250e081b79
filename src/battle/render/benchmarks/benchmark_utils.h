#pragma once

#include "platform/base/async/task.h"

namespace Orvane::Battle::Benchmarks::BenchmarkUtils {

// Ends once the game logic of the current scene has loaded, checking once a frame for as long as it takes.
Task<> WaitForLoadAsync();

} // namespace Orvane::Battle::Benchmarks::BenchmarkUtils
