// The game: reads the build settings, opens the window and runs the entry scene until the player quits.

#include <charconv>
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <string_view>

#include "app/entry_scene.h"
#include "app/modules.h"
#include "core/version/build_settings.h"
#include "platform/audio/audio.h"
#include "platform/base/exception.h"
#include "platform/base/large_pages.h"
#include "platform/base/process_state.h"
#include "platform/content/catalog.h"
#include "platform/device/application.h"
#include "platform/device/crash_report.h"
#include "platform/device/data_folders.h"
#include "platform/render/display.h"
#include "platform/scene/frame_loop.h"

namespace Orvane::App {
namespace {

constexpr std::string_view Usage = R"(Usage: orvane [OPTION...]
Starts the game, in local play unless the settings say otherwise.

  --settings FILE   the build settings: local play, the address of each data centre, whether the build is signed,
                    and its version (JSON, for example {"LocalPlay": false, "UrlForEurope": "https://...:443"})
  --data-dir DIR    the game's data, in place of "data" beside the program
  --window WxH      the size of the window, for example 1920x1080
  --help            shows this and ends
)";

// With no options given, the window is 1280x720 and both file names stay empty, in which case Run
// neither sets the data folder variable nor replaces the build settings.
struct Options {
    std::optional<std::string> SettingsFile;
    std::optional<std::string> DataDir;
    int Width = 1280;
    int Height = 720;
    bool Help = false;
};

// A mistake on the command line, said in one line.
struct UsageError {
    std::string Message;
};

// Splits at the first small x: "1920x1080" parts at index 4 into 1920 and 1080. The width is
// already written when the height fails, so the two results count only after true; ParseOptions
// throws on false and drops its half-filled options.
bool ParseSize(std::string_view text, int& width, int& height) {
    const std::size_t cross = text.find('x');
    if (cross == std::string_view::npos) {
        return false;
    }
    const auto parse = [](std::string_view part, int& value) {
        const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), value);
        // An empty part or an overflow shows in error, and end tells whether the digits reach the
        // last character, so "1920x", "12ax720", "0x720" and "1920x1080x2" are all refused.
        return error == std::errc() && end == part.data() + part.size() && value > 0 && value <= 16384;
    };
    return parse(text.substr(0, cross), width) && parse(text.substr(cross + 1), height);
}

Options ParseOptions(int argc, char** argv) {
    Options options;
    for (int index = 1; index < argc; ++index) {
        const std::string_view option = argv[index];
        if (option == "--help" || option == "-h") {
            // Parsing goes on after this, so a mistake later on the line still throws, and main
            // then ends with 2 instead of printing the usage.
            options.Help = true;
            continue;
        }
        if (option != "--settings" && option != "--data-dir" && option != "--window") {
            throw UsageError{"orvane: unknown option '" + std::string(option) + "' (try --help)"};
        }
        if (index + 1 >= argc) {
            throw UsageError{"orvane: " + std::string(option) + " needs a value (try --help)"};
        }
        // Stepping index here keeps the loop from reading the value as an option. Whatever comes
        // next is taken, so "--settings --help" names a file called --help; a repeated option
        // keeps its last value.
        const std::string value = argv[++index];
        if (option == "--settings") {
            options.SettingsFile = value;
        } else if (option == "--data-dir") {
            options.DataDir = value;
        } else if (!ParseSize(value, options.Width, options.Height)) {
            throw UsageError{"orvane: --window takes WIDTHxHEIGHT, such as 1920x1080, not '" + value + "'"};
        }
    }
    return options;
}

int Run(const Options& options) {
    if (options.DataDir) {
        // Has to precede the call of DataFolders::ReadOnly below, which gives the folder for the
        // assets; the 1 replaces a value already in the environment.
        setenv(DataFolders::ReadOnlyVariable, options.DataDir->c_str(), 1);
    }
    if (options.SettingsFile) {
        Core::BuildSettingsUtils::Set(Core::BuildSettingsUtils::Read(*options.SettingsFile));
    }
    const Core::BuildSettings& settings = Core::BuildSettingsUtils::Get();

    const Path assets = DataFolders::ReadOnly() / "assets";
    if (!std::filesystem::is_directory(assets)) {
        std::fprintf(stderr, "orvane: there is no game data in %s\n", assets.c_str());
        return 1;
    }
    if (!Render::Display::TryOpen({.Width = options.Width, .Height = options.Height})) {
        return 1;
    }
    Audio::OpenSoundCard();

    RegisterModules();
    Catalog::Get().Mount(assets);
    // The build settings reach the scene as a file of the catalog, so they are added before the
    // entry scene loads.
    Catalog::Get().AddFile("settings/router_url_settings.asset", Core::BuildSettingsUtils::ToRouterUrlAsset(settings));
    if (!LoadEntryScene()) {
        ProcessState::Reset();
        return 1;
    }
    while (!Application::IsQuitRequested()) {
        FrameLoop::RunFrame();
    }
    // Read before the reset, so the result cannot depend on what the reset does to the
    // application's state.
    const int exitCode = Application::ExitCode();
    ProcessState::Reset();
    return exitCode;
}

} // namespace
} // namespace Orvane::App

int main(int argc, char** argv) {
    using namespace Orvane;
    // Stands first, ahead of the strings that ParseOptions allocates for the values.
    PlaceTheHeapOnLargePages(HeapReserve);
    App::Options options;
    try {
        options = App::ParseOptions(argc, argv);
    } catch (const App::UsageError& error) {
        std::fprintf(stderr, "%s\n", error.Message.c_str());
        return 2;
    }
    if (options.Help) {
        std::fwrite(App::Usage.data(), 1, App::Usage.size(), stdout);
        return 0;
    }
    CrashReport::SayWhyOnFatalSignals();
    try {
        return App::Run(options);
    } catch (const FormatException& error) {
        std::fprintf(stderr, "orvane: %s\n", error.Message().c_str());
        return 1;
    }
}
