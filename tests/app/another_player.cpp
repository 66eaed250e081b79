/*
 * Sets up the scene for tests that involve a second player: the constructor prepares the backend's
 * answers, and Enter then starts the client signed in and registers Bram. OpenTheSideMenu needs
 * the battle that Enter leads to.
 */
#include "app/another_player.h"

#include "client/battle_hud/hud_root.h"
#include "model/user/user_storage.h"
#include "platform/base/time/date_time.h"
#include "platform/scene/scene_object.h"
#include "services/contracts/matches.ratings.public.pb.h"
#include "services/contracts/meta.moderation.blocked.public.pb.h"
#include "state/player/last_online_time_state.h"
#include "state/player/player_state.h"
#include "support/backend/backend_meta_store.h"
#include "support/backend/backend_users.h"
#include "support/canvas/player.h"

namespace Orvane::App {

namespace ratings = matches::ratings::public_;

AnotherPlayerRoad::AnotherPlayerRoad(const std::string& mazeSeasonEntry) {
    ServeTheClient(backend);
    ratings::SeasonParametersResponse season;
    season.set_status(6);
    // Counted from the construction, so slightly less than three days are left once the client
    // asks.
    season.mutable_config()->set_end_time_ms((DateTime::UtcNow() + TimeSpan::FromDays(3)).ToUnixMilliseconds());
    season.mutable_config()->set_maze_season_entry(mazeSeasonEntry);
    backend.Answer(ratings::RatingsPublicService::GetMazeSeasonParameters, season);
    // An empty response holds only default values, which here means no ranks and, in the next
    // answer, no block.
    backend.Answer(ratings::RatingsPublicService::GetAllRanksForUser, ratings::GetAllRanksForUserResponse());
    backend.Answer(meta::moderation::blocked::public_::BlockedPublicService::IsCurrentUserBlocked,
                   meta::moderation::blocked::public_::IsCurrentUserBlockedResponse());
}

void AnotherPlayerRoad::Enter(StoreEvents brams) {
    StartSignedIn(backend);
    EnterTheTutorial("Preview1");
    StepSeconds(1);
    self = Find<Model::IUserIdProvider>()->GetUserId();
    bram = backend.Get<Testing::BackendUsers>().Register();
    StoreEvents events = {State::NameChangedEvent{.Name = "Bram"},
                          State::LastOnlineTimeChangedEvent{.Value = DateTime::UtcNow()}};
    // Appended last, so that a name or online time given by the test follows the default one.
    events.insert(events.end(), brams.begin(), brams.end());
    Meta().Change(bram, events, Testing::BackendMetaStore::Notice::Withheld);
}

void AnotherPlayerRoad::OpenTheSideMenu() {
    const Handle<Client::HUD::HUDRootUIComponent> hud =
        CurrentBattle()->Owner().GetComponentInChildren<Client::HUD::HUDRootUIComponent>();
    // The button has to be at this path: the found child is dereferenced as it is.
    Testing::Player::Tap(*hud->Owner().FindChild("Root/Buttons/SideMenu"));
    StepFrames(10);
}

Testing::BackendMetaStore& AnotherPlayerRoad::Meta() {
    return backend.Get<Testing::BackendMetaStore>();
}

} // namespace Orvane::App
