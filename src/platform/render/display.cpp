/*
 * Keeps the one output of the process and ties it to the frame loop. The state holds the mode and,
 * once needed, an Output, which owns the window, the pipeline and the textures drawn into. The
 * mode decides what the Output subscribes to: a visible window handles events and presents,
 * offscreen drawing goes to a texture, and with no mode it waits for TakePicture.
 */
#include "platform/render/display.h"

#include <chrono>
#include <cstdio>
#include <string_view>
#include <thread>
#include <vector>

#include "platform/base/exception.h"
#include "platform/base/process_state.h"
#include "platform/input/feed.h"
#include "platform/render/gl/window.h"
#include "platform/render/pipeline/pipeline.h"
#include "platform/render/quality.h"
#include "platform/render/screen.h"
#include "platform/scene/frame_loop.h"

namespace Orvane::Render {
namespace {

// Holds frames to a rate. A frame that comes late is not made up for.
class FramePacer {
public:
    // The next due time is one period after the last, or now if that has passed. At a rate of 50
    // the period is 20 ms: with 100 ms as the last due time, a call at 110 sleeps until 120, and
    // one at 135 returns at once and makes 135 the new base. A rate of 0 or less does not wait.
    void Wait(int rate) {
        const auto now = std::chrono::steady_clock::now();
        due = rate > 0 ? std::max(due + std::chrono::nanoseconds(std::chrono::seconds(1)) / rate, now) : now;
        std::this_thread::sleep_until(due);
    }

private:
    std::chrono::steady_clock::time_point due;
};

// An open window, seen or not, with what draws into it.
class Output {
public:
    explicit Output(const DisplaySettings& settings)
        : Window(settings.Title, settings.Width, settings.Height, settings.Mode != DisplayMode::Window) {
        if (settings.Mode == DisplayMode::Window) {
            polling = Input::Feed::Polling().Subscribe([this] { Window.PollEvents(); });
            drawing = FrameLoop::Subscribe(Phase::Render, [this] { ShowFrame(); });
            // A frame of several hundred milliseconds would otherwise give the taps made during it one time, and
            // part two quick taps that a frame's end falls between by a whole frame.
            for (const std::string_view phase : GatheringPhases) {
                gathering.push_back(FrameLoop::Subscribe(phase, [this] { Window.GatherEvents(); }));
            }
        } else if (settings.Mode == DisplayMode::Offscreen) {
            drawing = FrameLoop::Subscribe(Phase::Render, [this] { DrawUnseenFrame(); });
        }
    }

    // Uses the texture apart from the window's buffers, but replaces LastFrame as any drawing
    // does.
    Bitmap TakePicture() {
        Draw(unseen);
        return pipeline.Read(unseen);
    }

    // Members are destroyed in reverse order, so the window outlives the pipeline and the textures
    // below.
    Gl::Window Window;
    FrameStatistics LastFrame;

private:
    static constexpr int RateWhileMinimized = 20;
    static constexpr std::string_view GatheringPhases[] = {Phase::Dispatcher, Phase::Update,     Phase::Waits,
                                                           Phase::Animation,  Phase::LateUpdate, Phase::Destruction};

    void Draw(RenderTexture& screen) {
        screen.Resize(Screen::Width(), Screen::Height());
        LastFrame = pipeline.Draw(screen);
    }

    void ShowFrame() {
        if (Window.IsMinimized()) {
            // Nothing is drawn, but without this wait the loop would spin; 20 a second is a pause
            // of up to 50 ms.
            pacer.Wait(RateWhileMinimized);
            return;
        }
        Draw(windowBuffers);
        Window.GatherEvents();
        // Without a target rate Present gets true and the pacer below does not sleep. With one,
        // say 60, Present gets false and the pacer holds the frame.
        Window.Present(Quality::TargetFrameRate() <= 0);
        Window.GatherEvents();
        pacer.Wait(Quality::TargetFrameRate());
    }

    void DrawUnseenFrame() {
        Draw(unseen);
        Window.Finish();
    }

    Pipeline pipeline;
    RenderTexture windowBuffers{1, 1, SurfaceKind::Window};
    RenderTexture unseen{1, 1};
    FramePacer pacer;
    // The subscriptions come last so that they end first: their callbacks hold this and use the
    // members above.
    ScopedSubscription polling;
    ScopedSubscription drawing;
    std::vector<ScopedSubscription> gathering;
};

struct DisplayState {
    DisplayMode Mode = DisplayMode::None;
    std::unique_ptr<Output> Open;
};

DisplayState& State() {
    return ProcessState::Get<DisplayState>();
}

} // namespace

void Display::Open(const DisplaySettings& settings) {
    // Closes the old output before the new one is built. If building throws, the state stays at
    // None with nothing open, though the screen size has already changed.
    State() = {};
    Screen::SetSize(settings.Width, settings.Height);
    if (settings.Mode != DisplayMode::None) {
        State() = {settings.Mode, std::make_unique<Output>(settings)};
    }
}

bool Display::TryOpen(const DisplaySettings& settings) {
    // Only NotSupportedException becomes false; other exceptions pass through to the caller.
    try {
        Open(settings);
        return true;
    } catch (const NotSupportedException& error) {
        fmt::print(stderr, "{0}\n", error.Message());
        return false;
    }
}

DisplayMode Display::Mode() {
    return State().Mode;
}

bool Display::HasContext() {
    return State().Open != nullptr;
}

Bitmap Display::TakePicture() {
    if (!State().Open) {
        // Mode None makes an Output without subscriptions, so taking a picture does not start the
        // drawing of frames. It stays open for later pictures, and the reported mode does not
        // change.
        State().Open = std::make_unique<Output>(DisplaySettings{.Mode = DisplayMode::None});
    }
    Bitmap picture = State().Open->TakePicture();
    // A screen shows no alpha, whatever blending has left there.
    for (std::size_t at = 3; at < picture.Bytes().size(); at += 4) {
        picture.Bytes()[at] = 255;
    }
    return picture;
}

FrameStatistics Display::LastFrame() {
    return State().Open ? State().Open->LastFrame : FrameStatistics{};
}

std::string Display::RendererName() {
    return State().Open ? State().Open->Window.RendererName() : "";
}

void Display::ShowFailure(const std::string& header, const std::string& message) {
    // The mode is tested too, because TakePicture may have opened an output that has no visible
    // window.
    if (State().Open && Mode() == DisplayMode::Window) {
        State().Open->Window.ShowFailure(header, message);
    }
}

bool Display::IsSoftware() {
    const std::string name = RendererName();
    // These are the names of Mesa's software renderers. With nothing open the name is empty and
    // the answer is false.
    return name.find("llvmpipe") != std::string::npos || name.find("softpipe") != std::string::npos;
}

} // namespace Orvane::Render
