/*
 * Turns a password into a salted digest and checks later offers by computing it again. Salt and
 * iteration count are stored beside each digest, so hashes made with another count still match.
 */
#include "sandbox/accounts/password.hpp"

#include "base/bytes.hpp"
#include "base/errors.hpp"

#include <array>
#include <openssl/crypto.h>
#include <openssl/evp.h>

namespace quarne::sandbox {
namespace {

// The salt goes in as its hexadecimal text, not as decoded bytes. The 32-byte result becomes 64
// digits.
std::string DigestOf(std::string_view password, std::string_view salt, int iterations) {
    std::array<std::uint8_t, 32> digest{};
    if (PKCS5_PBKDF2_HMAC(password.data(), static_cast<int>(password.size()), base::AsBytes(salt).data(),
                          static_cast<int>(salt.size()), iterations, EVP_sha256(), digest.size(), digest.data()) != 1)
        throw base::InvalidOperation("Could not hash a password.");
    return base::ToHex(digest);
}

}  // namespace

PasswordHash PasswordHash::Of(std::string_view password, int iterations) {
    const auto salt = RandomToken();
    return {iterations, salt, DigestOf(password, salt, iterations)};
}

bool PasswordHash::Matches(std::string_view password) const {
    const auto offered = DigestOf(password, Salt, Iterations);
    // The comparison needs equal lengths, and its time does not depend on where the digests
    // differ. An empty stored digest never matches.
    return offered.size() == Digest.size() && CRYPTO_memcmp(offered.data(), Digest.data(), Digest.size()) == 0;
}

std::string RandomToken() {
    std::array<std::uint8_t, 16> bytes{};
    base::FillRandom(bytes);
    return base::ToHex(bytes);
}

}  // namespace quarne::sandbox
