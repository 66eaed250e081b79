/*
 * Drives the group search window through its stages and checks what it shows, what its cancel
 * button sends and which sounds it starts. Stage dispatches a stage change into the store and
 * steps one frame, and the expectations then read the updated window, so a check made without that
 * step would see the previous stage. The sound fixture builds on the window fixture and shows the
 * window again once the audio is ready.
 */
#include <gtest/gtest.h>

#include "client/match_making/group_match_making_notification.h"
#include "client/match_making/module.h"
#include "core/container/module.h"
#include "model/match/location_requests.h"
#include "platform/audio/audio.h"
#include "platform/audio/bank.h"
#include "platform/audio/module.h"
#include "platform/content/content.h"
#include "platform/render/module.h"
#include "platform/render/screen.h"
#include "support/built_assets/built_assets.h"
#include "support/built_content/built_content.h"
#include "support/canvas/player.h"
#include "support/render/picture.h"
#include "support/ui/ui_test_fixture.h"

namespace Orvane::Client::MatchMaking {
namespace {

using Model::PartyFindStageType;

struct Cancels final : ObjectComponent {
    void OnCancel(const Model::LocationMatchMakingCancellationRequest&) { ++Count; }

    int Count = 0;

    ORVANE_HANDLERS(OnCancel)
};

struct GroupSearchNotification : Testing::UITest {
    // Types, texts and the initial state are all in place before Show, so that the markup finds
    // them when the window is first built.
    GroupSearchNotification() {
        Testing::MountBuiltAssets();
        Render::Screen::SetSize(1920, 1080);
        TypeRegistry::AddModule("orvane.platform.render", &Render::RegisterRenderTypes);
        TypeRegistry::AddModule("orvane.core.container", &RegisterContainerTypes);
        TypeRegistry::AddModule("orvane.client.match_making", &RegisterMatchMakingTypes);
        group->Define(Testing::BuiltEnglishTexts());
        store->Dispatch(InitializeState::Of<Model::GroupMatchMakingState>());
        Show(R"(<Use from="ui/match_making/group_search"/>)");
        cancels = Add<Cancels>();
        StepFrame();
    }

    void Stage(PartyFindStageType stage) {
        store->Dispatch(Model::GroupMatchMakingStageChangedEvent{.Stage = stage});
        StepFrame();
    }

    Handle<Cancels> cancels;
};

TEST_F(GroupSearchNotification, OffersItsCancelButtonOnlyWhileSearching) {
    EXPECT_FALSE(IsShown("View"));
    Stage(PartyFindStageType::Searching);
    EXPECT_TRUE(IsShown("Searching"));
    EXPECT_FALSE(IsShown("Starting"));
    Testing::Picture::Take("client/match_making/group_search");
    Testing::Player::TapText("Cancel");
    EXPECT_EQ(cancels->Count, 1);

    Stage(PartyFindStageType::Complete);
    EXPECT_TRUE(IsShown("Starting"));
    EXPECT_FALSE(IsShown("Searching"));
    EXPECT_FALSE(IsShown("Buttons"));
    // Complete still counts as an active search although the cancel button is already gone; it
    // takes None to hide the view again.
    EXPECT_TRUE(GroupMatchmakingUtils::IsSearchActive(*store->Get<Model::GroupMatchMakingState>()));
    Stage(PartyFindStageType::None);
    EXPECT_FALSE(IsShown("View"));
}

int Playing(std::string_view name) {
    return Audio::CountPlaying(Audio::EventReference::Parse(name));
}

// Heard through the loopback device, with the sample game's interface bank.
struct GroupSearchSounds : GroupSearchNotification {
    GroupSearchSounds() {
        Audio::OpenLoopback();
        Audio::LoadBank(*Content::Load<Audio::Bank>("sound/main"));
        Audio::SetSoundEnable(true);
        // The base constructor has already shown the window without a bank, so it is shown again
        // here with the sounds loaded.
        Show(R"(<Use from="ui/match_making/group_search"/>)");
        StepFrame();
    }
    // The sound switch is a free function and not part of the fixture, so it is turned off here to
    // keep it from carrying over into later tests.
    ~GroupSearchSounds() override { Audio::SetSoundEnable(false); }
};

TEST_F(GroupSearchSounds, TheSearchSoundsAtItsStartAndTheFormedGroupAtItsEnd) {
    Stage(PartyFindStageType::Searching);
    EXPECT_EQ(Playing("Open"), 1);
    EXPECT_EQ(Playing("LevelUp"), 0);
    Stage(PartyFindStageType::Complete);
    EXPECT_EQ(Playing("LevelUp"), 1);
    Stage(PartyFindStageType::None);
    // One Open and one LevelUp are still counted, 1 + 1 = 2, so closing the window adds no sound
    // of either kind.
    EXPECT_EQ(Playing("Open") + Playing("LevelUp"), 2);
}

} // namespace
} // namespace Orvane::Client::MatchMaking
