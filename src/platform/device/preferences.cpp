/*
 * Holds the preferences in one process-wide Storage, filled from a JSON file when it is made and
 * written back as a whole. The free functions work on its map, where a change only raises a flag;
 * Save and the destructor write the map out if that flag is up. Protected values share the map
 * with ordinary strings and are told apart by a prefix, so they are encrypted before they enter it
 * and decrypted after they leave it.
 */
#include "platform/device/preferences.h"

#include <optional>
#include <variant>

#include "platform/base/bytes.h"
#include "platform/base/collections/ordered_map.h"
#include "platform/base/json/json_value.h"
#include "platform/base/json/json_writer.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/base/text/base64.h"
#include "platform/device/data_folders.h"
#include "platform/device/secrets.h"

namespace Orvane::Preferences {
namespace {

constexpr std::string_view ProtectedPrefix = "protected:";

class Storage {
public:
    using Entry = std::variant<int, std::string>;

    // The preferences are the first of the client's folder that a process reads, so what processes killed while they
    // wrote left there goes now.
    Storage() {
        File::DeleteUnfinished(DataFolders::Writable());
        if (const auto text = File::TryRead(path)) {
            Load(*text);
        }
    }

    ~Storage() {
        // An exception must not leave a destructor, so the last save runs under Log::Guarded.
        Log::Guarded([this] { Save(); });
    }

    const Entry* Find(std::string_view key) const { return entries.Find(key); }

    template <class T>
    const T* FindAs(std::string_view key) const {
        // get_if gives null both for a null entry and for one of another kind, so a missing key
        // and a mismatched one reach the getters as the same answer.
        return std::get_if<T>(Find(key));
    }

    void Set(std::string_view key, Entry value) {
        // Writing an equal value leaves the flag alone and so costs no disk write. The kind counts
        // too: the number 5 and the text "5" differ. The value is taken by copy, so CopyKey can
        // hand over an entry of this very map, even if the insertion moves the entries.
        if (const Entry* old = Find(key); !old || *old != value) {
            entries[key] = std::move(value);
            hasChanges = true;
        }
    }

    void Remove(std::string_view key) { hasChanges |= entries.Remove(key); }

    void Save() {
        if (!hasChanges) {
            return;
        }
        JsonWriter writer(JsonLayout::Indented);
        writer.BeginObject();
        for (const auto& [key, value] : entries) {
            // An entry is an int or a string, so what is not a number here is text. A further kind
            // would need a branch here and one in TryRead.
            if (const int* number = std::get_if<int>(&value)) {
                writer.Name(key).Number(*number);
            } else {
                writer.Name(key).String(std::get<std::string>(value));
            }
        }
        writer.EndObject();
        File::Write(path, writer.Text(), File::Access::OwnerOnly);
        // Cleared only after the write: if that throws, the flag stays up and the next Save tries
        // again.
        hasChanges = false;
    }

private:
    // A file damaged from outside must not stop every later start; a copy is kept for whoever wants to mend it. An
    // entry of a kind that no getter reads (an object, a fraction) is left out, and the others are kept.
    void Load(std::string_view text) {
        // When parsing itself fails, the map stays empty and each getter gives its fallback.
        try {
            const JsonValue json = JsonValue::Parse(text);
            std::string unread;
            for (const JsonValue& member : json.Members()) {
                if (auto entry = TryRead(member)) {
                    entries[member.Name()] = std::move(*entry);
                } else {
                    unread += unread.empty() ? member.Name() : ", " + member.Name();
                }
            }
            if (!unread.empty()) {
                SetAside(text, fmt::format("{0} hold values of another kind, which are left out", unread));
            }
        } catch (const JsonException& error) {
            SetAside(text, error.Message());
        }
    }

    static std::optional<Entry> TryRead(const JsonValue& member) {
        if (member.Kind() == JsonKind::String) {
            return Entry(member.AsString());
        }
        if (member.Kind() == JsonKind::Number) {
            // The number is parsed from its text, so 12 becomes an entry, while 1.5 or 3000000000,
            // which no int can hold, falls through to nullopt.
            if (const auto number = TryParseNumber<int>(member.NumberText())) {
                return Entry(*number);
            }
        }
        return std::nullopt;
    }

    void SetAside(std::string_view text, std::string_view reason) {
        Log::Warning("{0} is damaged: {1}", path.string(), reason);
        File::Write(Path(path).replace_extension(".damaged"), text, File::Access::OwnerOnly);
        // Makes the next Save replace the damaged file with what could be read, even if no
        // preference changes. Otherwise each start would find the same damage again.
        hasChanges = true;
    }

    Path path = DataFolders::Writable() / "preferences.json";
    OrderedMap<std::string, Entry> entries;
    bool hasChanges = false;
};

Storage& Stored() {
    return ProcessState::Get<Storage>();
}

} // namespace

bool HasKey(std::string_view key) {
    return Stored().Find(key) != nullptr;
}

void DeleteKey(std::string_view key) {
    Stored().Remove(key);
}

void CopyKey(std::string_view from, std::string_view to) {
    if (const auto* entry = Stored().Find(from)) {
        Stored().Set(to, *entry);
    }
}

std::string GetString(std::string_view key, std::string_view fallback) {
    const auto* text = Stored().FindAs<std::string>(key);
    return text ? *text : std::string(fallback);
}

void SetString(std::string_view key, std::string_view value) {
    Stored().Set(key, std::string(value));
}

int GetInt(std::string_view key, int fallback) {
    const int* number = Stored().FindAs<int>(key);
    return number ? *number : fallback;
}

void SetInt(std::string_view key, int value) {
    Stored().Set(key, value);
}

std::string GetProtectedString(std::string_view key, std::string_view fallback) {
    // A missing key yields the fallback here, which normally has no prefix and is returned by the
    // next check.
    const std::string stored = GetString(key, fallback);
    if (!stored.starts_with(ProtectedPrefix)) {
        return stored;
    }
    // Two things can fail, the Base64 and the decryption, and both end as an empty optional, which
    // gives the fallback.
    const auto encrypted = TryFromBase64(stored.substr(ProtectedPrefix.size()));
    const auto secret = encrypted ? Secrets::TryDecrypt(*encrypted) : std::nullopt;
    return std::string(secret ? AsText(*secret) : fallback);
}

void SetProtectedString(std::string_view key, std::string_view value) {
    // Encrypt draws a new nonce each time, so storing the same secret twice gives two different
    // texts, and Set counts the second as a change.
    SetString(key, std::string(ProtectedPrefix) + ToBase64(Secrets::Encrypt(AsBytes(value))));
}

void Save() {
    Stored().Save();
}

} // namespace Orvane::Preferences
