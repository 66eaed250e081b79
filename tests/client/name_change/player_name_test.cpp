/*
 * Runs the player-name check over a table of names and expected results, against one player state
 * whose current name is Brannoc.
 */
#include <gtest/gtest.h>

#include "client/name_change/player_name_rules.h"
#include "state/player/player_state.h"

namespace Orvane::Client::NameChange {
namespace {

// The table brackets both bounds: three units fail and four pass, sixteen pass and seventeen fail.
// One wolf is a single character but two units, so it falls short.
TEST(PlayerNameRules, ValidatesLengthInUtf16UnitsAndTheCurrentName) {
    State::PlayerState state;
    state.Name = "Brannoc";
    const struct {
        std::string_view Name;
        NameChangeResults Result;
    } cases[] = {
        {"", NameChangeResults::MinLengthError},
        {"Ash", NameChangeResults::MinLengthError},
        {"Rook", NameChangeResults::Valid},
        {"Sixteen-Letters!", NameChangeResults::Valid},
        {"Seventeen-Letters", NameChangeResults::MaxLengthError},
        {"Brannoc", NameChangeResults::SameName},
        {"brannoc", NameChangeResults::Valid},
        {"Ærøn", NameChangeResults::Valid},                 // four units, eight bytes
        {"\U0001F43A\U0001F43A", NameChangeResults::Valid}, // two wolves are four units
        {"\U0001F43A", NameChangeResults::MinLengthError},
    };
    for (const auto& [name, result] : cases) {
        EXPECT_EQ(PlayerNameChangeUtils::Validate(state, name), result) << name;
    }
}

} // namespace
} // namespace Orvane::Client::NameChange
