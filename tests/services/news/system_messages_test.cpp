/*
 * Checks that system messages missed while away and those pushed later reach a subscriber once
 * each. The missed ones are loaded after Install; the pushed ones come as notifications, and a
 * shown id is remembered in the device's preferences.
 */
#include <gtest/gtest.h>

#include "platform/device/preferences.h"
#include "services/contracts/meta.news.systemmessages.service.pb.h"
#include "services/news/module.h"
#include "services/news/system_messages_service.h"
#include "support/device/temporary_device.h"
#include "support/expected_log.h"
#include "support/rooms/notified_backend_test_fixture.h"

namespace Orvane::Services {
namespace {

// Bases are constructed from left to right and destroyed in reverse, so the temporary device is
// there before the backend fixture and outlives it.
struct SystemMessages : Testing::TemporaryDevice, Testing::NotifiedBackendTest {};

TEST_F(SystemMessages, EachArrivesOnceAndABadOneHoldsNoOtherBack) {
    TypeRegistry::AddModule("news", &RegisterNewsTypes);
    Answer(meta::news::systemmessages::public_::SystemPlayerMessagesPublicService::GetActiveSystemMessages, R"(
        messages {sequence_id: "aaaaaaaaaaaaaaaa" title {values {key: "XX" value: "Bad"}} message {}}
        messages {sequence_id: "bbbbbbbbbbbbbbbb" title {values {key: "EN" value: "Missed"}} message {}})");
    const Testing::ExpectedLog skipped(LogLevel::Error, "Failed to load missed system messages");
    Install([](DependencyTree& tree) { tree.Register<NewsActivator>(); });
    std::vector<std::string> titles;
    group->Cast<ISystemMessagesService>()->Subscribe([&](const Model::SystemPlayerMessage& message) {
        titles.push_back(GetLocalizedValue(message.Title, Configuration::Locale::EN));
    });
    StepSeconds(0.2);

    // Byte 62 is the letter b, so the first id is that of the missed message and is dropped. The
    // second, of the letter c, is new and gives the single "Pushed".
    for (const char* id : {"62626262-6262-6262-6262-626262626262", "63636363-6363-6363-6363-636363636363"}) {
        Notify("7F8A9B1C-2D3E-4F5A-6B7C-8D9E0F1A2B3C",
               R"({"Title": {"Values": {"EN": "Pushed"}}, "SequenceId": ")" + std::string(id) + "\"}");
    }
    EXPECT_EQ(titles, (std::vector<std::string>{"Missed", "Pushed"}));
    EXPECT_EQ(Preferences::GetInt("SystemMessages.Shown.62626262626262626262626262626262"), 1);
}

} // namespace
} // namespace Orvane::Services
