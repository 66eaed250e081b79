/*
 * Keeps one BuildSettings in the process state, and reads and exports such settings. Read checks a
 * file's keys before it converts the JSON, and hands the result back without storing it; only Set
 * changes what Get returns. ToRouterUrlAsset works on the settings it is given, not on the stored
 * ones.
 */
#include "core/version/build_settings.h"

#include "platform/base/exception.h"
#include "platform/base/json/json.h"
#include "platform/base/json/json_value.h"
#include "platform/base/process_state.h"
#include "platform/device/application.h"

namespace Orvane::Core {
namespace {

// The type is local to this file, so other code reaches the stored settings only through Get and
// Set.
struct Current {
    BuildSettings Value;
};

// Escapes what XML cannot hold in an attribute.
std::string Attribute(std::string_view text) {
    std::string result;
    for (const char symbol : text) {
        // Each source character is looked at once, so the ampersand of an inserted entity is not
        // escaped again.
        switch (symbol) {
        case '&':
            result += "&amp;";
            break;
        case '<':
            result += "&lt;";
            break;
        case '>':
            result += "&gt;";
            break;
        case '"':
            result += "&quot;";
            break;
        default:
            result += symbol;
        }
    }
    return result;
}

// A misspelt key would otherwise leave its setting at the default without a word: "Localplay": false would still
// play locally.
void RefuseUnknownKeys(const JsonValue& json) {
    // Anything but an object has no keys to check and is left to FromJson.
    if (json.Kind() != JsonKind::Object) {
        return;
    }
    const Type type = TypeOf<BuildSettings>();
    for (const JsonValue& member : json.Members()) {
        if (!type.FindField(member.Name())) {
            throw FormatException("there is no setting \"{0}\"", member.Name());
        }
    }
}

} // namespace

std::string BuildSettings::DefaultVersion() {
    return std::string(Application::Version);
}

namespace BuildSettingsUtils {

const BuildSettings& Get() {
    return ProcessState::Get<Current>().Value;
}

void Set(BuildSettings settings) {
    // Overwrites the stored object in place, so a reference obtained earlier from Get shows the
    // new values.
    ProcessState::Get<Current>().Value = std::move(settings);
}

BuildSettings Read(const Path& path) {
    std::optional<std::string> text;
    try {
        text = File::TryRead(path);
    } catch (const IOException& exception) {
        // The message is passed as an argument, so braces in it are not taken for placeholders.
        throw FormatException("{0}", exception.Message());
    }
    if (!text) {
        throw FormatException("Could not read the settings file {0}", path.string());
    }
    try {
        // Stands inside the try so that an unknown key is also reported with the file's path.
        RefuseUnknownKeys(JsonValue::Parse(*text));
        return FromJson<BuildSettings>(*text);
    } catch (const Exception& exception) {
        throw FormatException("The settings file {0} is not valid: {1}", path.string(), exception.Message());
    }
}

std::string ToRouterUrlAsset(const BuildSettings& settings) {
    // A URL ending in "?a=1&b=2" is written as "?a=1&amp;b=2", and LocalPlay as true or false.
    return fmt::format(R"(<RouterUrlSettings storedUrlForRu="{0}" storedUrlForUsa="{1}" storedUrlForEurope="{2}" )"
                       R"(storedUrlForAsia="{3}" embeddedServer="{4}"/>)",
                       Attribute(settings.UrlForRu), Attribute(settings.UrlForUsa), Attribute(settings.UrlForEurope),
                       Attribute(settings.UrlForAsia), settings.LocalPlay);
}

} // namespace BuildSettingsUtils
} // namespace Orvane::Core
