/*
 * Puts a second room member beside the player's own client and steps the two in turn, while a log
 * sink counts the errors that the nonsense causes instead of printing them.
 */
#include "support/robustness/nonsense_battle.h"

#include <cstdio>

#include "model/match/battle_ticket.h"
#include "support/relay/loopback_relay.h"

namespace Orvane::Testing {

void ToleratedErrors::Write(LogLevel level, std::string_view text) {
    if (level == LogLevel::Error) {
        // Text without a line break becomes the key whole, since find then gives npos.
        ++counts[std::string(text.substr(0, text.find('\n')))];
        return;
    }
    if (isQuiet) {
        return;
    }
    if (outer) {
        outer->Write(level, text);
    } else {
        // A string_view need not end in a zero, so the length goes in as the precision.
        std::fprintf(stderr, "%.*s\n", static_cast<int>(text.size()), text.data());
    }
}

NonsenseBattle::NonsenseBattle() {
    RegisterRawBytesCodec();
}

void NonsenseBattle::Begin() {
    Member = RelayServer().Join();
    // The battle ticket is defined anew with the id of the member that this client connects as,
    // before Enter.
    group->Undefine(*group->Cast<Model::BattleTicket>());
    const Ref<Relay::NetworkClient> client = RelayServer().Connect(RelayServer().AddMember());
    group->Define(Model::BattleTicket{.MemberId = client->MemberId});
    group->Define(client);
    Enter();
}

void NonsenseBattle::Play(RandomMember& member, int frames, int changesPerFrame) {
    for (int frame = 0; frame < frames; ++frame) {
        member.Send(changesPerFrame);
        Step();
        // The client under test steps first, then the sender's connection is updated.
        member.Client().Update();
    }
}

} // namespace Orvane::Testing
