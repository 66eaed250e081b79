#include "support/backend/backend_astral_tide.h"

#include <cstdint>

#include "services/contracts/meta.liveops.public.pb.h"
#include "services/contracts/meta.liveops.shared.pb.h"

namespace Orvane::Testing {

BackendAstralTide::BackendAstralTide(TestBackend& backend) {
    meta::liveops::shared::GetAstralTideResponse seasons;
    seasons.mutable_prevconfig()->set_endtimems(1);
    seasons.mutable_currentconfig()->set_starttimems(1);
    seasons.mutable_currentconfig()->set_endtimems(std::int64_t{4102444800000});
    backend.Answer(meta::liveops::public_::AstralTidePublicService::GetAstralTideData, seasons);
}

} // namespace Orvane::Testing
