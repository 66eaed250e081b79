#pragma once

#include <string>

#include "platform/render/bitmap.h"
#include "platform/render/frame_statistics.h"

namespace Orvane::Render {

enum class DisplayMode : std::uint8_t {
    None,      // frames are not drawn; how a process starts
    Offscreen, // every frame is drawn, and not shown
    Window,
};

struct DisplaySettings {
    DisplayMode Mode = DisplayMode::Window;
    std::string Title = "Orvane";
    int Width = 1280;
    int Height = 720;
};

// Where frames go. It closes when the process state is reset.
class Display {
public:
    // Throws NotSupportedException when there is no display or no OpenGL ES 3.
    static void Open(const DisplaySettings& settings);
    // For main: says so in one line on the standard error instead, and returns false.
    static bool TryOpen(const DisplaySettings& settings);
    static DisplayMode Mode();
    // Whether the graphics context exists, in which programs can be compiled: once opened, or once a picture was taken.
    static bool HasContext();

    // Draws the scenes as they stand, at the size of the screen. It works in every mode.
    static Bitmap TakePicture();
    // Of the last frame or picture that was drawn.
    static FrameStatistics LastFrame();

    // The name of the graphics card or the software that draws; empty while nothing has been drawn or opened.
    static std::string RendererName();
    // When frames go to a window: tells the player of a failure that ends the game before anything of it can be drawn,
    // and returns once the player has closed the notice. Otherwise it does nothing.
    static void ShowFailure(const std::string& header, const std::string& message);
    // Whether the processor does the graphics card's work, which calls for the lower quality levels.
    static bool IsSoftware();
};

} // namespace Orvane::Render
