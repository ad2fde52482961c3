#pragma once

#include "base/bytes.hpp"

#include <filesystem>
#include <memory>
#include <string>

struct evp_md_ctx_st;

namespace quarne::base {

/// Digests are handed around as 64 lower-case hexadecimal digits.
class Sha256 {
public:
    Sha256();

    void Add(ByteSpan bytes);
    std::string Finish();

    static std::string Of(ByteSpan bytes);
    /// Reads the file piece by piece; raises `IoError`.
    static std::string OfFile(const std::filesystem::path& path);
    /// Whether the text is 64 hexadecimal digits, of either case.
    static bool IsDigest(std::string_view text);

private:
    std::unique_ptr<evp_md_ctx_st, void (*)(evp_md_ctx_st*)> context;
};

}  // namespace quarne::base
