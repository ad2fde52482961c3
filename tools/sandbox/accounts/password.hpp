#pragma once

#include <string>
#include <string_view>

namespace quarne::sandbox {

/// A salted, slow hash of a password: PBKDF2 with HMAC-SHA-256.
struct PasswordHash {
    static constexpr int UsualIterations = 600'000;

    int Iterations = 0;
    std::string Salt;
    std::string Digest;

    static PasswordHash Of(std::string_view password, int iterations);
    bool Matches(std::string_view password) const;

    static void Describe(auto& self, auto& json) {
        json.Field(self.Iterations, "iterations");
        json.Field(self.Salt, "salt");
        json.Field(self.Digest, "digest");
    }
};

/// 32 random hexadecimal digits.
std::string RandomToken();

}  // namespace quarne::sandbox
