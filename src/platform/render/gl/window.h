#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Orvane::Render::Gl {

struct WindowPlace {
    int X = 0;
    int Y = 0;
    int Width = 0;
    int Height = 0;

    bool operator==(const WindowPlace&) const = default;
};

// Where a window of the asked size goes on the part of a display that windows may use: whole on it and centred, and
// smaller in the same proportions when it would not fit, so that a 20:9 window stays 20:9.
WindowPlace PlaceWindow(int width, int height, const WindowPlace& usable);

// A window, seen or off screen, whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    // Throws NotSupportedException, with a message of one line, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, int width, int height, bool isOffscreen);
    ~Window();

    // Feeds the input, and passes on changes of size and focus and the wish to quit.
    void PollEvents();
    // Takes what the system has for the window into the queue that PollEvents reads, stamped with the time it is
    // taken. The library stamps an event when it takes it, so doing so often through a long frame keeps each event's
    // time close to when it was made.
    void GatherEvents();
    bool IsMinimized() const;
    // Shows what was drawn. With `waitsForDisplay`, not before the display's next refresh.
    void Present(bool waitsForDisplay);
    // Waits until everything has been drawn.
    void Finish() const;

    std::string RendererName() const;

    // Tells the player of a failure in a box of the system's own over the window, and waits until it is closed.
    void ShowFailure(const std::string& header, const std::string& message) const;

private:
    struct Library {
        explicit Library(bool isOffscreen);
        ~Library();
    };

    void MeasureScreen() const;
    void OnWindowEvent(int event) const;

    Library library;
    std::unique_ptr<SDL_Window, void (*)(SDL_Window*)> window;
    std::unique_ptr<void, void (*)(void*)> context;
    int swapInterval = -1;
};

} // namespace Orvane::Render::Gl
