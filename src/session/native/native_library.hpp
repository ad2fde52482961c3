#pragma once

#include "base/errors.hpp"
#include "base/files.hpp"
#include "native/zelto_network.h"

#include <functional>
#include <optional>
#include <string>

/// The library's entry point `name`, typed from its declaration and bound by name when this place first runs:
/// `ZELTO_NET(zelto_net_destroy)(handle)`. Any thread may use it. Raises `NativeLoadError`, and tries again next time.
#define ZELTO_NET(name)                                                                                                \
    [] {                                                                                                               \
        static const auto bound =                                                                                      \
            reinterpret_cast<decltype(&::name)>(::quarne::session::NativeLibrary::Installed().Find(#name));            \
        return bound;                                                                                                  \
    }()

namespace quarne::session {

inline constexpr std::uint32_t ExpectedAbiVersion = 34;

/// The library, or one of its entry points, is missing.
class NativeLoadError : public base::Error {
public:
    using Error::Error;
};

/// A shared library opened at run time. It stays loaded until the process ends, since its threads may outlive us.
class NativeLibrary {
public:
    explicit NativeLibrary(const base::Path& file);

    /// libzelto_network.so, from the "lib" folder of the installation.
    static const NativeLibrary& Installed();

    void* Find(const char* entryPoint) const;

private:
    void* module;
    std::string name;
};

/// Raises `InvalidOperation` with both versions unless the library reports `ExpectedAbiVersion`.
void RequireAbiVersion();

/// A length that the library reported. Raises `Overflow` for one that no real buffer has.
std::size_t CheckedLength(std::size_t reported);

/// An entry point that hands out text, with its leading arguments already supplied.
using NativeTextQuery = std::function<std::int32_t(char* buffer, std::size_t capacity, std::size_t* length)>;
/// Raises the binding's own error for a failing status.
using NativeStatusCheck = std::function<void(std::int32_t status)>;

/// Asks for the text's length, unless it is known, and then for the text.
std::string ReadNativeText(const NativeTextQuery& query, const NativeStatusCheck& check,
                           std::optional<std::size_t> knownLength = std::nullopt);

}  // namespace quarne::session
