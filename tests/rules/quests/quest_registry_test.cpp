/*
 * Checks how quest entries are read from JSON, which malformed ones are refused, and how a quest
 * id is encoded for the relay. The Type of an entry decides which parameters record is built from
 * its Parameters object. The strict reading and the round trip share one set of serializer
 * options, so they go through the same rules in both directions.
 */
#include <gtest/gtest.h>

#include "configuration/registry/config_serializer.h"
#include "core/ids/id_of_name.h"
#include "platform/base/json/json.h"
#include "platform/base/types/registry.h"
#include "relay/codecs/codec_registry.h"
#include "rules/quests/item_quest_parameters.h"
#include "rules/quests/module.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/world_quest_parameters.h"
#include "support/configuration/registries.h"
#include "support/relay/wire.h"

namespace Orvane::Rules {
namespace {

const JsonOptions& Options() {
    // Built on the first call and kept until the program ends, so the returned reference stays
    // valid.
    static const JsonOptions options = Configuration::ConfigurationSerializerOptions::CreateOptions();
    return options;
}

TEST(QuestRegistry, ReadsTheParametersOfTheTypeWhereverThatStands) {
    // Parameters stands before Type in the first entry, so the reader cannot count on knowing the
    // type first. A missing Goal becomes 1, and a null NpcId matches any NPC, here 4.
    const auto quests = Testing::MakeRegistry<QuestRegistry>(R"({
        "1": {"Parameters": {"LocationId": "crypt", "NpcId": null}, "Type": 15},
        "2": {"Type": 17, "Goal": 50}})");
    const QuestEntry& talk = quests->Get(Core::QuestId(1));
    EXPECT_EQ(talk.Goal, 1);
    EXPECT_TRUE(MatchesOrUnspecified(talk.Parameters.As<InteractNpcQuestParameters>()->NpcId, Core::NpcId(4)));
    EXPECT_EQ(talk.Parameters.As<ILocationRestrictedParameter>()->GetLocationRestriction().GetLocationIds().ToList(),
              std::vector{Core::IdOf<Core::LocationId>("crypt")});
    EXPECT_EQ(quests->Get(Core::QuestId(2)).Goal, 50);
    // An entry without Parameters keeps them empty instead of getting a default record.
    EXPECT_FALSE(quests->Get(Core::QuestId(2)).Parameters);
}

TEST(QuestRegistry, SendsAQuestIdOverTheRelayAsOneNumber) {
    TypeRegistry::AddModule("quests", &RegisterQuestRuleTypes);
    const Ref<Relay::CodecRegistry> codecs = Relay::CodecRegistryBuilder::Build();
    EXPECT_EQ(Testing::Encoded(*codecs, Core::QuestId(0x01020304)), "01 02 03 04");
    EXPECT_EQ(Testing::Decoded<Core::QuestId>(*codecs, "ff ff ff fe"), Core::QuestId(-2));
}

TEST(QuestRegistry, RefusesMalformedEntries) {
    // Names must match in case, Type must be a known number and not a name, and a repeated member
    // is an error instead of the last one winning.
    for (const char* json : {R"({"type": 1})", R"({"Type": "Collect"})", R"({"Type": 8})", R"({"Type": 1, "goal": 2})",
                             R"({"Type": 1, "Goal": 2, "Goal": 3})"}) {
        EXPECT_THROW(FromJson<QuestEntry>(json, Options()), JsonException) << json;
    }
}

TEST(QuestRegistry, EveryTypeOfQuestSurvivesARoundTrip) {
    // The count is exact, so a change to the set of parameters types has to be made here as well.
    EXPECT_EQ(QuestsCoreUtils::GetQuestParametersTypes().size(), 46u);
    for (const auto& [type, record] : QuestsCoreUtils::GetParametersTypesByQuestType()) {
        // Doubled braces are literal ones in fmt, so type 15 gives {"Type": 15, "Parameters": {}}.
        const std::string json = fmt::format(R"({{"Type": {0}, "Parameters": {{}}}})", static_cast<int>(type));
        const auto entry = FromJson<QuestEntry>(ToJson(FromJson<QuestEntry>(json, Options()), Options()), Options());
        EXPECT_EQ(entry.Parameters.GetType(), record) << json;
    }
}

} // namespace
} // namespace Orvane::Rules
