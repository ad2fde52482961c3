/*
 * Computes SHA-256 through OpenSSL's digest context and gives the result as hexadecimal text. `Of`
 * and `OfFile` both feed `Add` and end with `Finish`, so the same bytes give the same digest
 * however they are cut.
 */
#include "base/sha256.hpp"

#include "base/errors.hpp"
#include "base/files.hpp"

#include <array>
#include <openssl/evp.h>

namespace quarne::base {
namespace {

constexpr std::size_t DigestBytes = 32;

void Require(bool succeeded) {
    if (!succeeded)
        throw InvalidOperation("SHA-256 could not be computed.");
}

}  // namespace

Sha256::Sha256() : context(EVP_MD_CTX_new(), EVP_MD_CTX_free) {
    Require(context && EVP_DigestInit_ex(context.get(), EVP_sha256(), nullptr));
}

void Sha256::Add(ByteSpan bytes) {
    Require(EVP_DigestUpdate(context.get(), bytes.data(), bytes.size()));
}

std::string Sha256::Finish() {
    std::array<std::uint8_t, DigestBytes> digest{};
    // This closes the context, and OpenSSL takes no more data after it, so `Finish` comes last and
    // once.
    Require(EVP_DigestFinal_ex(context.get(), digest.data(), nullptr));
    return ToHex(digest);
}

std::string Sha256::Of(ByteSpan bytes) {
    Sha256 hash;
    hash.Add(bytes);
    return hash.Finish();
}

std::string Sha256::OfFile(const std::filesystem::path& path) {
    Sha256 hash;
    ReadInPieces(path, [&](ByteSpan piece) { hash.Add(piece); });
    return hash.Finish();
}

bool Sha256::IsDigest(std::string_view text) {
    // Two digits stand for each byte, hence 64.
    return text.size() == 2 * DigestBytes && TryParseHex(text);
}

}  // namespace quarne::base
