/*
 * Reads scenario configurations from JSON and writes them back, checking that a trigger, condition
 * or action record becomes the parameter struct its numeric tag selects. The tests share one set
 * of JSON options, because the written text holds comments that the reader has to skip. Malformed
 * records are tried one by one against the text of the error. A template then sends the registered
 * tags of each list through read, write and read again.
 */
#include <gtest/gtest.h>

#include "configuration/registry/config_serializer.h"
#include "core/ids/id_of_name.h"
#include "platform/base/json/json.h"
#include "platform/base/types/scalars.h"
#include "rules/scenarios/action_parameters.h"
#include "rules/scenarios/condition_parameters.h"
#include "rules/scenarios/scenario_registry.h"
#include "rules/scenarios/scenario_serialization.h"
#include "rules/scenarios/trigger_parameters.h"
#include "support/configuration/registries.h"

namespace Orvane::Rules {
namespace {

// Built once, on the first call, and shared by reference afterwards. Comments must be skipped
// because the written text puts the tag's name in a comment after its number, and a reader that
// rejects comments could not take that text back.
const JsonOptions& Options() {
    static const JsonOptions options = [] {
        JsonOptions read = Configuration::ConfigurationSerializerOptions::CreateOptions();
        read.Comments = JsonComments::Skip;
        read.Layout = JsonLayout::Indented;
        return read;
    }();
    return options;
}

TEST(ScenarioConfig, ReadsEachRecordByItsTag) {
    // The second trigger shows two things the reader tolerates. 65539 is 65536 + 3, so its low 16
    // bits give tag 3 again, and the name of the property after the tag is not checked, so
    // Whatever is read as the parameters.
    const auto scenarios = Testing::MakeRegistry<ScenarioRegistry>(R"({"5": {
        "Triggers": [{"Type": 3, "Parameters": {"QuestId": 40}}, {"Type": 65539, "Whatever": {"QuestId": 41}}],
        "Conditions": [{"Type": 1, "Parameters": {"Locations": ["crypt"]}}],
        "Actions": [{"Type": 14, "Parameters": {"QuestObjectId": 2}}, {"Type": 15, "Parameters": {}}]}})");
    const ScenarioConfig& config = scenarios->Get(Core::ScenarioId(5));
    ASSERT_EQ(config.Triggers.size(), 2u);
    EXPECT_EQ(config.Triggers[0].As<QuestAddedTriggerParameters>()->QuestId, Core::QuestId(40));
    EXPECT_EQ(config.Triggers[1].As<QuestAddedTriggerParameters>()->QuestId, Core::QuestId(41));
    EXPECT_EQ(config.Conditions[0].As<CurrentLocationParameters>()->Locations,
              std::vector{Core::IdOf<Core::LocationId>("crypt")});
    const auto* spawn = config.Actions[0].As<SpawnQuestObjectParameters>();
    // The JSON gives only QuestObjectId, so these three values are the struct's own defaults. The
    // empty Parameters of the next action likewise leave Chance at 0.3.
    EXPECT_EQ(spawn->MarkerSize, 0);
    EXPECT_EQ(spawn->MarkerYOffset, 1);
    EXPECT_EQ(spawn->MarkerScale, Vector2(1, 1));
    EXPECT_EQ(config.Actions[1].As<ShowNpcMessageActionParameters>()->Chance, 0.3f);
    EXPECT_TRUE(FromJson<ScenarioConfig>("{}", Options()).Triggers.empty());
}

TEST(ScenarioConfig, RefusesMalformedRecords) {
    const struct {
        const char* Json;
        // A fragment to look for in the error text, not the whole message.
        const char* Message;
    } cases[] = {
        {R"({"Triggers": [{"Parameters": {}, "Type": 3}]})", "Expected type name but got PropertyName Parameters"},
        {R"({"Triggers": [{}]})", "Expected type name but got EndObject"},
        {R"({"Triggers": [[3]]})", "Expected type name but got StartArray"},
        {R"({"Triggers": [{"Type": 11, "Parameters": {}}]})", "Unknown type 11"},
        {R"({"Conditions": [{"Type": 7, "Parameters": {}}]})", "Unknown type 7"},
        {R"({"Actions": [{"Type": "AddQuest", "Parameters": {}}]})", ""},
        {R"({"Actions": [{"Type": 12.5, "Parameters": {}}]})", ""},
        {R"({"Actions": [{"Type": 12}]})", "Expected the parameters"},
        {R"({"Actions": [{"Type": 12, "Parameters": {}, "More": 1}]})", "Expected EndObject but got PropertyName More"},
    };
    // Reaching ADD_FAILURE means the malformed text was accepted. It does not end the loop, so the
    // remaining cases still run.
    for (const auto& [json, message] : cases) {
        try {
            FromJson<ScenarioConfig>(json, Options());
            ADD_FAILURE() << json;
        } catch (const JsonException& error) {
            EXPECT_NE(std::string_view(error.what()).find(message), std::string_view::npos) << error.what();
        }
    }
}

// Starts each tag from an empty parameter object, so defaults fill the fields. The first text
// written must hold the number followed directly by its name in a comment, and reading that text
// and writing it again must give the same characters.
template <class Tag>
void ExpectEveryKindSurvivesARoundTrip(const OrderedMap<Tag, Type>& types, std::string_view list, int count) {
    // The count guards the loop below, which would pass without a word if a kind were missing from
    // the map.
    EXPECT_EQ(types.Count(), count);
    for (const auto& [tag, record] : types) {
        const std::string json =
            fmt::format(R"({{"{0}": [{{"Type": {1}, "Parameters": {{}}}}]}})", list, static_cast<int>(tag));
        const std::string written = ToJson(FromJson<ScenarioConfig>(json, Options()), Options());
        EXPECT_NE(written.find(fmt::format("{0}/*{1}*/", static_cast<int>(tag), EnumToString(tag))), std::string::npos)
            << written;
        EXPECT_EQ(ToJson(FromJson<ScenarioConfig>(written, Options()), Options()), written);
    }
}

TEST(ScenarioConfig, EveryKindSurvivesARoundTripWithItsNameInAComment) {
    ExpectEveryKindSurvivesARoundTrip(ScenarioSerializationUtils::GetTriggerParametersTypes(), "Triggers", 11);
    ExpectEveryKindSurvivesARoundTrip(ScenarioSerializationUtils::GetConditionParametersTypes(), "Conditions", 7);
    ExpectEveryKindSurvivesARoundTrip(ScenarioSerializationUtils::GetActionParametersTypes(), "Actions", 16);
}

TEST(ScenarioConfig, WritesAndReadsBackTheFieldsOfARecord) {
    ScenarioConfig config;
    config.Actions.emplace_back(
        SpawnRoundZoneParameters{.Id = Core::QuestObjectId(3), .Position = {1, 2, 3}, .Radius = 2.5f});
    config.Actions.emplace_back(ScenarioChangeVisualParameters{
        .InstanceId = 9, .State = State::ScenarioObjectVisualType::Disable, .PlayAnimation = true});
    const auto read = FromJson<ScenarioConfig>(ToJson(config, Options()), Options());
    // As gives a pointer, so both sides are dereferenced to compare the fields and not the
    // addresses.
    EXPECT_EQ(*read.Actions[0].As<SpawnRoundZoneParameters>(), *config.Actions[0].As<SpawnRoundZoneParameters>());
    EXPECT_EQ(*read.Actions[1].As<ScenarioChangeVisualParameters>(),
              *config.Actions[1].As<ScenarioChangeVisualParameters>());
}

} // namespace
} // namespace Orvane::Rules
