/*
 * Answers the astral tide request from an optional schedule and offers the same seasons to rules
 * that run inside the backend. Until Follow sets the schedule, a fixed pair of seasons is sent;
 * afterwards the seasons are worked out anew at each request.
 */
#include "support/backend/backend_astral_tide.h"

#include <cstdint>

#include "rules/locations/astral_tide/astral_tide_provider.h"
#include "rules/locations/modifiers/location_modifier_activator.h"
#include "services/contracts/meta.liveops.public.pb.h"
#include "services/contracts/meta.liveops.shared.pb.h"

namespace Orvane::Testing {
namespace {

using namespace meta::liveops::shared;

void Write(const Rules::AstralTideParameters& season, AstralTideParametersGrpc& message) {
    message.set_starttimems(season.Start.ToUnixMilliseconds());
    message.set_endtimems(season.End.ToUnixMilliseconds());
    message.set_index(season.Index);
    message.set_descriptionid(season.DescriptionId.Value);
    message.set_informationid(season.InformationId.Value);
    for (const Rules::AstralTideLocationParameters& location : season.LocationsParameters) {
        LocationsParameter& place = *message.add_locationsparameters();
        place.set_locationid(location.LocationId.Value);
        place.set_tiersmask(location.Tiers.Value);
        place.set_ranksmask(location.Ranks.Value);
        for (const Core::LocationModifierId modifier : location.LocationModifierIds) {
            place.add_locationmodifierids(modifier.Value);
        }
    }
}

} // namespace

BackendAstralTide::BackendAstralTide(TestBackend& backend) {
    // The handler reads schedule through this, so a later Follow shows from the next request on,
    // and this object must live as long as requests may come.
    backend.Serve(meta::liveops::public_::AstralTidePublicService::GetAstralTideData,
                  [this](const GetAstralTideRequest&, const BackendCall&) {
                      GetAstralTideResponse seasons;
                      if (!schedule) {
                          // The previous season ends at the same millisecond, 1, at which the
                          // current one starts, so the two meet without a gap.
                          seasons.mutable_prevconfig()->set_endtimems(1);
                          seasons.mutable_currentconfig()->set_starttimems(1);
                          seasons.mutable_currentconfig()->set_endtimems(std::int64_t{4102444800000});
                          return seasons;
                      }
                      const Rules::AstralTideSeasons named = schedule->SeasonsAt(DateTime::UtcNow());
                      Write(named.PreviousParameters, *seasons.mutable_prevconfig());
                      Write(named.CurrentParameters, *seasons.mutable_currentconfig());
                      return seasons;
                  });
}

Rules::AstralTideSeasons BackendAstralTide::SeasonsAt(const DateTime& time) const {
    return schedule ? schedule->SeasonsAt(time) : Rules::AstralTideSeasons{};
}

void BackendAstralTide::Follow(const Rules::AstralTideRegistry& registry) {
    // Following another registry replaces the earlier schedule.
    schedule.emplace(registry);
}

void BackendAstralTide::InstallLocationModifiers(DependencyTree& tree) const {
    // The provider gets the seasons of the moment of installation and is not told of later ones,
    // so a tree that is kept past a change of season goes on with the old pair. It is registered
    // under its interface, ahead of the modifier activator.
    tree.Register(Ref<Rules::IAstralTideProvider>(MakeRef<Rules::AstralTideProvider>(SeasonsAt(DateTime::UtcNow()))));
    Rules::LocationModifierActivator::Install(tree);
}

} // namespace Orvane::Testing
