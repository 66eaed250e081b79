#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "core/ids/user_id.h"
#include "relay/network_client.h"
#include "support/backend/test_backend.h"

namespace Orvane::Testing {

class LoopbackRelay;
class RaidRoomMember;

// The group search of the backend, for as many clients as sign in: each ticket names the locations its player would
// go to, and waits until as many tickets as a group holds name one location; they are then all given seats in one
// room of a relay of its own, in the order the tickets came. A withdrawn ticket reads as cancelled, and so does one
// that its player's next ticket replaced. A player who dropped out of a raid gets the seat they held there back, be it
// one of the search's or one that the party's matches gave out.
class BackendGroupSearch final {
public:
    // As many as a group that the search forms holds.
    static constexpr std::size_t GroupSize = 2;

    explicit BackendGroupSearch(TestBackend& backend);
    ~BackendGroupSearch();

    struct Ticket {
        Core::UserId User;
        std::vector<std::int32_t> Locations;
        enum class Stage { Waiting, Ready, Cancelled } State = Stage::Waiting;
        std::int32_t Location = 0;
        Relay::ConnectionParameters Seat;
    };

    // Whether a raid's room formed from now on takes a member that computes its stages; without one its world stands
    // still and no vote for the next stage is counted.
    bool ComputesTheRaids = false;
    // With a member, the foes that each stage counts fall as soon as this many players stand in it (none while 0): for
    // a road whose story is not the fight, where foes that the member moves on the machine's clock would otherwise
    // reach a player whose client runs slowly.
    int FellsTheFoesFor = 0;

    // By their ids, which are the backend's bytes.
    std::map<std::string, Ticket> Tickets;
    // Who left a battle of the search.
    std::vector<Core::UserId> Disconnected;

    // A seat in a raid's room that the backend gave out elsewhere, which its player may take again.
    void HoldSeat(Core::UserId user, const Relay::ConnectionParameters& seat);

private:
    // Forms a group wherever enough tickets wait for one location.
    void Match();
    bool FormGroup();
    std::uint32_t Waiting() const;
    void TellTheSharedRooms(std::int32_t location, const std::vector<Ticket*>& seated);
    // A member that computes the room, when it is a raid's and the raids are computed.
    void SeatTheRaidsMember(std::int32_t location, std::uint16_t room);
    // The seat of this room and key that this user was given, by the search or elsewhere; none when it was not.
    const Relay::ConnectionParameters* SeatOf(Core::UserId user, std::uint16_t room, const std::string& key) const;

    TestBackend& backend;
    std::unique_ptr<LoopbackRelay> relay;
    int issued = 0;
    std::vector<std::pair<Core::UserId, Relay::ConnectionParameters>> held;
    std::vector<Ref<Relay::NetworkClient>> memberClients;
    std::vector<std::unique_ptr<RaidRoomMember>> raidMembers;
};

} // namespace Orvane::Testing
