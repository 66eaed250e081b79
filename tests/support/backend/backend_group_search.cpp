/*
 * Groups waiting tickets into rooms of a loopback relay and gives players back the seats they
 * held. A new ticket triggers the matching at once, so a ticket turns from waiting to ready inside
 * the CreateTicket call of whichever player completes the group; clients learn of it by asking for
 * the status. The tickets are the shared state: their stage decides what may still be grouped,
 * cancelled or returned to. The number of waiting tickets is copied to BackendBasics whenever
 * matching or a withdrawal may have changed it.
 */
#include "support/backend/backend_group_search.h"

#include <algorithm>

#include <fmt/format.h>

#include "rules/locations/location_registry.h"
#include "services/contracts/matches.grouprooms.pb.h"
#include "support/backend/backend_basics.h"
#include "support/backend/backend_raid_room.h"
#include "support/backend/backend_rules.h"
#include "support/backend/backend_shared_rooms.h"
#include "support/backend/backend_users.h"
#include "support/backend/seat_wire.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Testing {
namespace {

namespace group = matches::grouprooms;

} // namespace

BackendGroupSearch::BackendGroupSearch(TestBackend& backend)
    : backend(backend), relay(std::make_unique<LoopbackRelay>()) {
    backend.Get<BackendBasics>();
    backend.Serve(group::GroupRoomsMatchmaking::CreateTicket,
                  [this](const group::LocationRules& rules, const BackendCall& call) {
                      Ticket ticket{.User = this->backend.Get<BackendUsers>().UserOf(call)};
                      // A player searches once: a withdrawal still on its way must not leave the earlier ticket to
                      // be grouped with this one.
                      for (auto& [earlier, waiting] : Tickets) {
                          // Ready tickets are left alone, so a player who searches again can still
                          // be given back the seat of an earlier battle.
                          if (waiting.User == ticket.User && waiting.State == Ticket::Stage::Waiting) {
                              waiting.State = Ticket::Stage::Cancelled;
                          }
                      }
                      for (const group::LocationRule& rule : rules.locations()) {
                          ticket.Locations.push_back(rule.locationid());
                      }
                      group::TicketId id;
                      // Counted up before use, so the first ticket is "ticket-1", and ids are not
                      // reused after a cancellation because tickets stay in the map.
                      id.set_id(fmt::format("ticket-{0}", ++issued));
                      Tickets.emplace(id.id(), std::move(ticket));
                      // Runs before the id is returned: the player who completes a group finds the
                      // ticket ready at the first status request.
                      Match();
                      return id;
                  });
    backend.Serve(
        group::GroupRoomsMatchmaking::GetTicketStatus, [this](const group::TicketId& id, const BackendCall& call) {
            const auto found = Tickets.find(id.id());
            // Another player's ticket is answered like an unknown one, so an id alone does not
            // give away a seat.
            if (found == Tickets.end() || found->second.User != this->backend.Get<BackendUsers>().UserOf(call)) {
                throw Services::RpcException(Services::StatusCode::NotFound, "No such ticket");
            }
            const Ticket& ticket = found->second;
            group::TicketStatus status;
            if (ticket.State == Ticket::Stage::Waiting) {
                status.set_notready(true);
            } else if (ticket.State == Ticket::Stage::Cancelled) {
                status.set_canceled(true);
            } else {
                group::GroupRoomsConnectionParams& ready = *status.mutable_ready();
                *ready.mutable_connection() = WireOf(ticket.Seat);
                ready.set_locationid(ticket.Location);
                ready.set_locationtier(1);
                ready.set_locationrank(1);
            }
            return status;
        });
    backend.Serve(group::GroupRoomsMatchmaking::CancelTicket,
                  [this](const group::TicketId& id, const BackendCall& call) {
                      const auto found = Tickets.find(id.id());
                      // Withdrawing a ticket that is ready, unknown or another player's changes
                      // nothing and still gets the normal empty answer. A client whose withdrawal
                      // crosses with the forming of its group therefore keeps its seat.
                      if (found != Tickets.end() && found->second.State == Ticket::Stage::Waiting &&
                          found->second.User == this->backend.Get<BackendUsers>().UserOf(call)) {
                          found->second.State = Ticket::Stage::Cancelled;
                          // Match is not run on this path, so the count has to be refreshed here.
                          this->backend.Get<BackendBasics>().GroupSearchers = Waiting();
                      }
                      return group::Empty();
                  });
    backend.Serve(group::GroupRoomsMatchmaking::DisconnectFromBattle,
                  [this](const group::Empty&, const BackendCall& call) {
                      // Only noted down: the ticket stays ready with its seat, which is what lets
                      // ReconnectToBattle find it afterwards.
                      Disconnected.push_back(this->backend.Get<BackendUsers>().UserOf(call));
                      return group::Empty();
                  });
    backend.Serve(group::GroupRoomsMatchmaking::ReconnectToBattle,
                  [this](const Services::SeatWire::ConnectionParams& seat, const BackendCall& call) {
                      const Core::UserId user = this->backend.Get<BackendUsers>().UserOf(call);
                      // The client keeps only the room and the key; the seat given back names its member too.
                      Services::SeatWire::ReconnectResponse response;
                      // Room ids have 16 bits, so a larger number is turned away before the cast.
                      // Otherwise 65537 would wrap to 1 and could match a seat in room 1.
                      const Relay::ConnectionParameters* given =
                          seat.roomid() > 0xFFFF
                              ? nullptr
                              : SeatOf(user, static_cast<std::uint16_t>(seat.roomid()), seat.privatememberkey());
                      if (!given) {
                          response.set_error(true);
                      } else {
                          *response.mutable_connection() = WireOf(*given);
                      }
                      return response;
                  });
}

void BackendGroupSearch::HoldSeat(Core::UserId user, const Relay::ConnectionParameters& seat) {
    // Seats pile up here, and one player may hold several. Adding one can move the others in
    // memory, so a pointer from SeatOf must be used before the next call, as the reconnect handler
    // does.
    held.emplace_back(user, seat);
}

const Relay::ConnectionParameters* BackendGroupSearch::SeatOf(Core::UserId user, std::uint16_t room,
                                                              const std::string& key) const {
    const auto isThis = [&](Core::UserId holder, const Relay::ConnectionParameters& seat) {
        // User, room and key must all agree. The key arrives as a string of char, which may be
        // signed: the byte 0x80 would read as -128 and never equal 128, hence the conversion. Keys
        // of different lengths are unequal.
        return holder == user && seat.RoomId == room &&
               std::ranges::equal(seat.PrivateUserKey, key, {}, {},
                                  [](char byte) { return static_cast<std::uint8_t>(byte); });
    };
    for (const auto& [id, ticket] : Tickets) {
        // A ticket has a real seat only once it is ready; before that the field holds its default
        // value, which must not be matched.
        if (ticket.State == Ticket::Stage::Ready && isThis(ticket.User, ticket.Seat)) {
            return &ticket.Seat;
        }
    }
    for (const auto& [holder, seat] : held) {
        if (isThis(holder, seat)) {
            return &seat;
        }
    }
    return nullptr;
}

BackendGroupSearch::~BackendGroupSearch() {
    // The members work on the clients, so they go first and the clients are disposed after them.
    // The relay is a field and outlives this body.
    raidMembers.clear();
    for (const Ref<Relay::NetworkClient>& client : memberClients) {
        client->Dispose();
    }
}

void BackendGroupSearch::SeatTheRaidsMember(std::int32_t location, std::uint16_t room) {
    const Rules::LocationEntry* entry =
        backend.Get<BackendRules>().Get<Rules::LocationRegistry>()->TryGet(Core::LocationId{location});
    // A location that the registry does not know gets no member either, and its group is still
    // formed.
    if (!ComputesTheRaids || !entry || entry->MatchType != Rules::MatchType::Raid) {
        return;
    }
    // FormGroup calls this before it seats the players, so the computing member joins the room
    // ahead of them. It takes a relay seat but does not count towards GroupSize.
    const Ref<Relay::NetworkClient> client = relay->Join(relay->AddMemberTo(room));
    memberClients.push_back(client);
    raidMembers.push_back(
        std::make_unique<RaidRoomMember>(backend.Get<BackendRules>(), client, Core::LocationId{location}));
    raidMembers.back()->FellTheFoesOnceThereAre(FellsTheFoesFor);
}

// A client returns to a battle through the room service of its location's match type, so a group that the search
// seated in a farm or a hub location is told to that location's rooms, which give the seats back as their own.
void BackendGroupSearch::TellTheSharedRooms(std::int32_t location, const std::vector<Ticket*>& seated) {
    const Rules::LocationEntry* entry =
        backend.Get<BackendRules>().Get<Rules::LocationRegistry>()->TryGet(Core::LocationId{location});
    if (!entry || (entry->MatchType != Rules::MatchType::Farm && entry->MatchType != Rules::MatchType::Hub)) {
        return;
    }
    // The cast gives both branches the common base type, without which the conditional could not
    // choose between the two room services.
    BackendSharedRooms& rooms = entry->MatchType == Rules::MatchType::Farm
                                    ? static_cast<BackendSharedRooms&>(backend.Get<BackendFarmRooms>())
                                    : backend.Get<BackendHubRooms>();
    for (const Ticket* member : seated) {
        // Copies the seat, so this has to run after FormGroup has filled in the tickets.
        rooms.Entries.push_back({.User = member->User, .Location = location, .Seat = member->Seat});
    }
}

void BackendGroupSearch::Match() {
    // One pass forms at most one group. The loop ends because a formed group takes its tickets out
    // of the waiting stage.
    while (FormGroup()) {
    }
    backend.Get<BackendBasics>().GroupSearchers = Waiting();
}

bool BackendGroupSearch::FormGroup() {
    // Collects the waiting tickets per location until one list is full. If the first ticket names
    // 7 and 9 and the second names 9, the list of 9 reaches two and both go there, while the entry
    // under 7 is discarded with the map. The pointers stay valid because Tickets is not changed in
    // here.
    std::map<std::int32_t, std::vector<Ticket*>> byLocation;
    for (auto& [id, ticket] : Tickets) {
        if (ticket.State != Ticket::Stage::Waiting) {
            continue;
        }
        for (const std::int32_t location : ticket.Locations) {
            std::vector<Ticket*>& waiting = byLocation[location];
            waiting.push_back(&ticket);
            if (waiting.size() < GroupSize) {
                continue;
            }
            const std::uint16_t room = relay->AddRoom();
            SeatTheRaidsMember(location, room);
            for (Ticket* member : waiting) {
                member->State = Ticket::Stage::Ready;
                member->Location = location;
                member->Seat = relay->AddMemberTo(room);
            }
            TellTheSharedRooms(location, waiting);
            // Must stop here: the lists of other locations may still contain tickets that have
            // just been seated. The next call builds them afresh from the stages.
            return true;
        }
    }
    return false;
}

std::uint32_t BackendGroupSearch::Waiting() const {
    return static_cast<std::uint32_t>(
        std::ranges::count_if(Tickets, [](const auto& entry) { return entry.second.State == Ticket::Stage::Waiting; }));
}

} // namespace Orvane::Testing
