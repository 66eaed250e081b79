#include <algorithm>
#include <cctype>
#include <set>
#include <string>
#include <vector>

#include <fmt/format.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "battle/render/units/config/unit_visual_registries.h"
#include "configuration/localization/localization_provider.h"
#include "core/ids/id_of_name.h"
#include "rules/client_core/tooltip_registry.h"
#include "support/built_content/built_content.h"

namespace Orvane::Rules {
namespace {

std::set<std::string> WordsOf(std::string_view text) {
    std::set<std::string> words;
    std::string word;
    for (const char letter : text) {
        if (std::isalpha(static_cast<unsigned char>(letter))) {
            word += static_cast<char>(std::tolower(static_cast<unsigned char>(letter)));
        } else if (!word.empty()) {
            words.insert(word);
            word.clear();
        }
    }
    if (!word.empty()) {
        words.insert(word);
    }
    return words;
}

// A loading hint that tells a new player what to watch for in a foe's wind-up names the colour that the wind-up shows
// in, and no other: the golem's slam warns in amber beside the red ring under the foe the player attacks, so a hint
// of a red ring sends the player after the target's ring and into the slam.
TEST(LoadingHints, AHintOfAFoesWarningNamesTheColourTheWarningShowsIn) {
    struct Warning {
        std::string_view Hint;
        std::string_view Skill;
    };
    constexpr Warning warnings[] = {{"mind_the_golem", "golem_smash"}};
    struct Named {
        std::string_view Hex;
        std::string_view Word;
    };
    // The warm colours of the palette, by the English word a hint calls them.
    constexpr Named colours[] = {{"#e2483e", "red"}, {"#f0b84a", "amber"}};

    Testing::MountBuiltContent();
    const auto hints = Testing::BuiltRegistry<TooltipRegistry>();
    const auto skills = Testing::BuiltRegistry<Battle::SkillVisualRegistry>();
    const auto texts = Testing::BuiltEnglishTexts();
    std::vector<std::string> faults;
    for (const Warning& warning : warnings) {
        const TooltipEntry& hint = hints->Get(Core::IdOf<Core::TooltipId>(warning.Hint));
        const std::set<std::string> words = WordsOf(texts->GetLocalizedString(hint.DescriptionId));
        const Color shown = skills->Get(Core::IdOf<Core::SkillId>(warning.Skill)).EnemyPrepareColor;
        bool isNamed = false;
        for (const Named& colour : colours) {
            const bool isShown = Color::TryParse(colour.Hex) == shown;
            const bool isSaid = words.contains(std::string(colour.Word));
            isNamed = isNamed || isShown;
            if (isSaid != isShown) {
                faults.push_back(fmt::format("hint {0} {1} {2}, and {3} warns in {4}", warning.Hint,
                                             isSaid ? "says" : "does not say", colour.Word, warning.Skill,
                                             shown.ToHexRgb()));
            }
        }
        if (!isNamed) {
            faults.push_back(
                fmt::format("{0} warns in {1}, a colour no hint has a word for", warning.Skill, shown.ToHexRgb()));
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

// The stage transition chooses its hint by the player's class level alone, wherever the load leads, so a hint that
// speaks of a foe as one waiting ahead ("keep one for the golem") is read on the way into the camp and the market,
// where there is none. A hint speaks of a kind of foe only as one that may be met: "a golem", not "the golem".
TEST(LoadingHints, AHintHoldsWhereverTheLoadLeads) {
    constexpr std::string_view foes[] = {"skeleton", "wolf", "cultist", "golem"};

    Testing::MountBuiltContent();
    const auto hints = Testing::BuiltRegistry<TooltipRegistry>();
    const auto texts = Testing::BuiltEnglishTexts();
    std::vector<std::string> faults;
    for (const auto& [id, hint] : *hints) {
        std::string description = texts->GetLocalizedString(hint.DescriptionId);
        std::ranges::transform(description, description.begin(),
                               [](unsigned char letter) { return static_cast<char>(std::tolower(letter)); });
        for (const std::string_view foe : foes) {
            if (description.find(fmt::format("the {0}", foe)) != std::string::npos) {
                faults.push_back(fmt::format("\"{0}\" speaks of the {1} as if one waited ahead: \"{2}\"",
                                             texts->GetLocalizedString(hint.HeaderId), foe, description));
            }
        }
    }
    EXPECT_THAT(faults, testing::IsEmpty());
}

} // namespace
} // namespace Orvane::Rules
