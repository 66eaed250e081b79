/*
 * Encrypts and decrypts small byte strings with libsodium's secret box, under one key for the
 * whole process. The first call of Encrypt, or of TryDecrypt with enough bytes, makes the Key,
 * which starts the library and loads or creates the key file; later calls reuse it.
 */
#include "platform/device/secrets.h"

#include <algorithm>
#include <array>

#include <sodium.h>

#include "platform/base/exception.h"
#include "platform/base/log.h"
#include "platform/base/process_state.h"
#include "platform/device/data_folders.h"

namespace Orvane::Secrets {
namespace {

// An encrypted value is the nonce, then the sealed box.
constexpr std::size_t NonceSize = crypto_secretbox_NONCEBYTES;
// With a nonce of 24 bytes and a tag of 16, an empty secret takes 40 bytes and one of 5 bytes
// takes 45.
constexpr std::size_t Overhead = NonceSize + crypto_secretbox_MACBYTES;

struct Key {
    std::array<std::uint8_t, crypto_secretbox_KEYBYTES> Bytes{};

    Key() {
        if (sodium_init() < 0) {
            throw InvalidOperationException("The encryption library could not start");
        }
        const Path path = DataFolders::Writable() / "secrets.key";
        const auto stored = File::TryRead(path);
        if (stored && stored->size() == Bytes.size()) {
            std::ranges::copy(*stored, Bytes.begin());
            return;
        }
        if (stored) {
            Log::Warning("{0} is damaged and is replaced; what it protected is lost", path.string());
        }
        crypto_secretbox_keygen(Bytes.data());
        // Written before the constructor ends: if this throws, there is no Key, and nothing gets
        // encrypted with one that the next start could not load.
        File::Write(path, Bytes, File::Access::OwnerOnly);
    }

    ~Key() { sodium_memzero(Bytes.data(), Bytes.size()); }
};

} // namespace

std::vector<std::uint8_t> Encrypt(std::span<const std::uint8_t> secret) {
    const Key& key = ProcessState::Get<Key>();
    std::vector<std::uint8_t> encrypted(Overhead + secret.size());
    // The nonce must differ for each message under one key; it is not secret and travels in front
    // of the box.
    randombytes_buf(encrypted.data(), NonceSize);
    crypto_secretbox_easy(&encrypted[NonceSize], secret.data(), secret.size(), encrypted.data(), key.Bytes.data());
    return encrypted;
}

std::optional<std::vector<std::uint8_t>> TryDecrypt(std::span<const std::uint8_t> encrypted) {
    // Anything shorter cannot hold a nonce and a tag, and the subtraction for the secret's size
    // below would wrap around.
    if (encrypted.size() < Overhead) {
        return std::nullopt;
    }
    const Key& key = ProcessState::Get<Key>();
    const auto box = encrypted.subspan(NonceSize);
    std::vector<std::uint8_t> secret(encrypted.size() - Overhead);
    if (crypto_secretbox_open_easy(secret.data(), box.data(), box.size(), encrypted.data(), key.Bytes.data()) != 0) {
        return std::nullopt;
    }
    return secret;
}

} // namespace Orvane::Secrets
