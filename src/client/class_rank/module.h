#pragma once

namespace Orvane {
class Module;
}

namespace Orvane::Client::ClassRank {

void RegisterClassRankTypes(Module& module);

} // namespace Orvane::Client::ClassRank
