// Whatever another member of the room sends on the objects of the battle's templates, the client's battle goes on: no
// crash, no hang. The input steers the member's choices; each input is a new member in the same battle.

#include <cstdint>
#include <memory>

#include "support/relay/loopback_relay.h"
#include "support/robustness/nonsense_battle.h"

namespace {

using namespace Orvane;

struct FuzzedBattle final : Testing::NonsenseBattle {
    void TestBody() override {}
};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const Testing::ToleratedErrors errors(true);
    static const std::unique_ptr<FuzzedBattle> battle = [] {
        auto made = std::make_unique<FuzzedBattle>();
        made->Begin();
        return made;
    }();

    std::size_t position = 0;
    const auto draw = [&]() -> std::uint32_t {
        std::uint32_t bits = 0;
        for (int byte = 0; byte < 4 && position < size; ++byte) {
            bits = bits << 8 | data[position++];
        }
        return bits;
    };
    Testing::RandomMember member(battle->RelayServer().Join(), draw);
    member.CreateOneOfEach();
    while (position < size) {
        battle->Play(member, 1, 8);
    }
    battle->Play(member, 2, 0);
    member.Client().Dispose();
    FuzzedBattle::Step(2);
    return 0;
}
