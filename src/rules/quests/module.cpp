/*
 * Connects the quest rules to the rest of the program: one call registers the quest registries
 * under two configuration packages and adds the network codec for quest ids. The codec is private
 * to this translation unit and is reached through its registration. The macros at the end pair
 * with the ORVANE_DESCRIBED_ONCE lines in the registry headers, so a new registry needs a line in
 * both places as well as an Add call.
 */
#include "rules/quests/module.h"

#include "configuration/registry/registration.h"
#include "platform/base/types/type_of.h"
#include "relay/codecs/codec_registry.h"
#include "relay/codecs/formatters.h"
#include "rules/quests/quest_object_registry.h"
#include "rules/quests/quest_registry.h"
#include "rules/quests/quest_tracking_config_registry.h"
#include "rules/quests/quest_visual_registry.h"

namespace Orvane::Rules {
namespace {

// A quest id travels as its number.
class QuestIdCodec final : public Relay::Codec<Core::QuestId> {
public:
    // Must mirror Encode: both go through IntFormatter, so id 42 is written as the integer 42 and
    // read back as QuestId(42).
    void Decode(Relay::NetworkBuffer& buffer, Core::QuestId& dest) const override {
        dest = Core::QuestId(Relay::IntFormatter::Read(buffer));
    }

    void Encode(const Core::QuestId& source, Relay::NetworkBuffer& buffer) const override {
        Relay::IntFormatter::Write(source.Value, buffer);
    }
};

} // namespace

void RegisterQuestRuleTypes(Module& module) {
    const Configuration::PackageRegistries registries(module, "quests");
    registries.Add<QuestRegistry>("quests", "Quest");
    registries.Add<QuestChainRegistry>("questChain", "QuestChain");
    // Shares its first name, "quests", with QuestRegistry in the same package, so the second name
    // is what tells the two apart.
    registries.Add<QuestTrackingConfigRegistry>("quests", "QuestTrackingConfig");
    registries.Add<QuestObjectRegistry>("questObjects", "QuestObject");
    // The visual entries go into a package of their own, apart from the rules, and reuse the names
    // "quests" and "questChain" there.
    const Configuration::PackageRegistries visuals(module, "quests.client");
    visuals.Add<QuestVisualRegistry>("quests", "QuestVisual");
    visuals.Add<QuestChainVisualRegistry>("questChain", "QuestChainVisual");
    Relay::RegisterCodecs<QuestIdCodec>();
}

} // namespace Orvane::Rules

ORVANE_DESCRIBE_HERE(Orvane::Rules::QuestChainRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::QuestChainVisualRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::QuestObjectRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::QuestRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::QuestTrackingConfigRegistry::Entry)
ORVANE_DESCRIBE_HERE(Orvane::Rules::QuestVisualRegistry::Entry)
