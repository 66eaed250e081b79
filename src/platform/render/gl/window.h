#pragma once

#include <memory>
#include <string>

struct SDL_Window;

namespace Orvane::Render::Gl {

// A window, seen or off screen, whose OpenGL ES 3 context is current for as long as it lives.
class Window {
public:
    // Throws NotSupportedException, with a message of one line, when there is no display or no OpenGL ES 3.
    Window(const std::string& title, int width, int height, bool isOffscreen);
    ~Window();

    // Feeds the input, and passes on changes of size and focus and the wish to quit.
    void PollEvents();
    bool IsMinimized() const;
    // Shows what was drawn. With `waitsForDisplay`, not before the display's next refresh.
    void Present(bool waitsForDisplay);
    // Waits until everything has been drawn.
    void Finish() const;

    std::string RendererName() const;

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
