#pragma once

#include <string>
#include <string_view>

// Small values that outlive the process, in one file of the writable folder. Changes reach the disk at Save and when
// the client shuts down; a kill at any moment leaves all of them or none. Main thread only.
namespace Orvane::Preferences {

bool HasKey(std::string_view key);
void DeleteKey(std::string_view key);
// Keeps what the key holds, of whatever kind, under another key too.
void CopyKey(std::string_view from, std::string_view to);

// A getter gives the fallback when the key is missing or holds another kind of value.
std::string GetString(std::string_view key, std::string_view fallback = {});
void SetString(std::string_view key, std::string_view value);
int GetInt(std::string_view key, int fallback = 0);
void SetInt(std::string_view key, int value);

// The same, encrypted with Secrets. A text that was stored in the clear is read as it is; one that can no longer be
// decrypted gives the fallback.
std::string GetProtectedString(std::string_view key, std::string_view fallback = {});
void SetProtectedString(std::string_view key, std::string_view value);

// Writes nothing when nothing changed. Throws IOException, and the changes then wait for the next Save.
void Save();

} // namespace Orvane::Preferences
