/*
 * Opens a window through SDL with an OpenGL ES 3 context on it, then passes its events on and puts
 * finished frames on the display. The video library starts first, then the window, then the
 * context, and they are torn down in the reverse order. PollEvents sorts queued events: a quit
 * goes to the application, window changes to OnWindowEvent, and the rest to FeedInput. The size
 * and density of the drawing surface reach Screen through MeasureScreen, at the opening of a
 * visible window and at each change of size.
 */
#include "platform/render/gl/window.h"

#include <algorithm>
#include <cstdint>
#include <optional>

#include <SDL.h>

#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/device/application.h"
#include "platform/input/feed.h"
#include "platform/input/input.h"
#include "platform/render/gl/name.h"
#include "platform/render/gl/window_input.h"
#include "platform/render/screen.h"
#include "platform/scene/lifecycle.h"

namespace Orvane::Render::Gl {
namespace {

// Left to choose, the library tries every driver, prints their complaints and ends up with one that shows nothing.
void ChooseVideoDriver(bool isOffscreen) {
    // A hint set earlier with override priority would beat the plain SDL_SetHint calls below, so
    // it is cleared first.
    SDL_ResetHint(SDL_HINT_VIDEODRIVER);
    if (isOffscreen) {
        // Override priority wins even over a driver named in the environment, which the plain
        // hints below give way to.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
    } else if (SDL_getenv("WAYLAND_DISPLAY")) {
        // The names are tried in order, so Wayland itself is used only when X11 cannot be started.
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11,wayland");
    } else {
        SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    }
}

// The first display's usable part, without the panels of the desktop where it says where they are.
std::optional<WindowPlace> UsableDisplay() {
    SDL_Rect bounds;
    // The second call runs only when the first fails, so the full bounds stand in for unknown
    // usable ones.
    if (SDL_GetDisplayUsableBounds(0, &bounds) != 0 && SDL_GetDisplayBounds(0, &bounds) != 0) {
        return std::nullopt;
    }
    if (bounds.w <= 0 || bounds.h <= 0) {
        return std::nullopt;
    }
    return WindowPlace{.X = bounds.x, .Y = bounds.y, .Width = bounds.w, .Height = bounds.h};
}

} // namespace

// Needs an area with positive sides. The width is fitted first, then the height, and since the
// second step only shrinks, the width still fits after it. A 2400x1080 window on a 1920x1040 area
// becomes 1920x864, placed 88 below the area's top.
WindowPlace PlaceWindow(int width, int height, const WindowPlace& usable) {
    // 64 bits, because the products of two sizes below can exceed an int.
    std::int64_t fitWidth = width;
    std::int64_t fitHeight = height;
    if (fitWidth > usable.Width) {
        fitHeight = fitHeight * usable.Width / fitWidth;
        fitWidth = usable.Width;
    }
    if (fitHeight > usable.Height) {
        fitWidth = fitWidth * usable.Height / fitHeight;
        fitHeight = usable.Height;
    }
    // Integer division can bring a very flat or narrow window to 0: 4000x1 on a width of 1920
    // gives a height of 0, raised here to 1.
    const int placedWidth = static_cast<int>(std::max<std::int64_t>(fitWidth, 1));
    const int placedHeight = static_cast<int>(std::max<std::int64_t>(fitHeight, 1));
    return {.X = usable.X + (usable.Width - placedWidth) / 2,
            .Y = usable.Y + (usable.Height - placedHeight) / 2,
            .Width = placedWidth,
            .Height = placedHeight};
}

Window::Library::Library(bool isOffscreen) {
    ChooseVideoDriver(isOffscreen);
    // Nobody polls the events of a hidden window, so an interrupt that became one would be lost.
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, isOffscreen ? "1" : "0");
    // Fingers are fed as touches of their own; without this each would also arrive as a mouse.
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    // The click that brings the window to the front also counts as a click in the game.
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) {
        throw NotSupportedException("There is no display to open a window on: {0}", SDL_GetError());
    }
    if (!isOffscreen) {
        SDL_InitSubSystem(SDL_INIT_GAMECONTROLLER); // the game is played without one when this fails
    }
}

Window::Library::~Library() {
    // Runs last of the window's members, since `library` is declared before the window and context
    // that depend on it.
    SDL_Quit();
}

Window::Window(const std::string& title, int width, int height, bool isOffscreen)
    : library(isOffscreen), window(nullptr, SDL_DestroyWindow), context(nullptr, SDL_GL_DeleteContext) {
    // These have to be set before SDL_CreateWindow, which picks the window's pixel format by them.
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const SDL_GLattr channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE, SDL_GL_STENCIL_SIZE}) {
        SDL_GL_SetAttribute(channel, 8);
    }
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);

    const Uint32 flags = isOffscreen ? SDL_WINDOW_HIDDEN : SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    WindowPlace place{.X = SDL_WINDOWPOS_CENTERED, .Y = SDL_WINDOWPOS_CENTERED, .Width = width, .Height = height};
    if (const auto usable = isOffscreen ? std::nullopt : UsableDisplay()) {
        place = PlaceWindow(width, height, *usable);
    }
    window.reset(
        SDL_CreateWindow(title.c_str(), place.X, place.Y, place.Width, place.Height, SDL_WINDOW_OPENGL | flags));
    if (window) {
        context.reset(SDL_GL_CreateContext(window.get()));
    }
    // Covers both failures: without a window no context was tried, and SDL_GetError still tells
    // why.
    if (!context) {
        throw NotSupportedException("OpenGL ES 3 is not available: {0}", SDL_GetError());
    }
    ContextOpened();
    glDisable(GL_DITHER);
    if (!isOffscreen) {
        SDL_SetWindowMinimumSize(window.get(), 320, 180);
        MeasureScreen();
    }
}

Window::~Window() {
    // The members are destroyed after this body, so the context still exists during this call.
    ContextClosed();
}

void Window::PollEvents() {
    // SDL sends SDL_TEXTINPUT only while text input is on, so its state is matched to the game's
    // before the queue is read, and touched only when the two differ.
    if (Input::IsTextEntryOn() != static_cast<bool>(SDL_IsTextInputActive())) {
        Input::IsTextEntryOn() ? SDL_StartTextInput() : SDL_StopTextInput();
    }
    for (SDL_Event event; SDL_PollEvent(&event);) {
        if (event.type == SDL_QUIT) {
            Application::Quit("the window was closed, or the system asked the game to end");
        } else if (event.type == SDL_WINDOWEVENT) {
            OnWindowEvent(event.window.event);
        } else {
            // Read anew for each event, as a change of size may stand earlier in the same queue.
            Vector2Int size;
            SDL_GetWindowSize(window.get(), &size.x, &size.y);
            FeedInput(event, size);
        }
    }
}

void Window::GatherEvents() {
    SDL_PumpEvents();
}

bool Window::IsMinimized() const {
    return (SDL_GetWindowFlags(window.get()) & SDL_WINDOW_MINIMIZED) != 0;
}

void Window::Present(bool waitsForDisplay) {
    const int interval = waitsForDisplay ? 1 : 0;
    // The interval starts at -1, so the first call sets it; later ones do so only when the wish
    // changes.
    if (std::exchange(swapInterval, interval) != interval) {
        SDL_GL_SetSwapInterval(interval);
    }
    SDL_GL_SwapWindow(window.get());
}

void Window::Finish() const {
    glFinish();
}

void Window::ShowFailure(const std::string& header, const std::string& message) const {
    if (SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_ERROR, header.c_str(), message.c_str(), window.get()) != 0) {
        Log::Warning("The notice of the failure could not be shown: {0}", SDL_GetError());
    }
}

std::string Window::RendererName() const {
    return reinterpret_cast<const char*>(glGetString(GL_RENDERER));
}

void Window::OnWindowEvent(int event) const {
    switch (event) {
    case SDL_WINDOWEVENT_SIZE_CHANGED:
        return MeasureScreen();
    case SDL_WINDOWEVENT_FOCUS_GAINED:
        return Lifecycle::SetFocus(true);
    case SDL_WINDOWEVENT_FOCUS_LOST:
        // The releases of held keys may go to another window from here on, so they are let go
        // before the loss of focus is announced.
        Input::Feed::ReleaseAll();
        return Lifecycle::SetFocus(false);
    default:
        return;
    }
}

void Window::MeasureScreen() const {
    Vector2Int size;
    // In pixels, which on a dense display are more than the units of SDL_GetWindowSize.
    SDL_GL_GetDrawableSize(window.get(), &size.x, &size.y);
    Screen::SetSize(size.x, size.y);
    float dpi = 0;
    // A display that does not tell its density, or tells 0, leaves the earlier value in place.
    if (SDL_GetDisplayDPI(SDL_GetWindowDisplayIndex(window.get()), &dpi, nullptr, nullptr) == 0 && dpi > 0) {
        Screen::SetDpi(dpi);
    }
}

} // namespace Orvane::Render::Gl
