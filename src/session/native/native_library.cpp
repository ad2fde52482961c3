/*
 * Loads the shared library and finds its functions by name. The first `ZELTO_NET` call opens it
 * through `Installed`, and `Find` then supplies the address that the calling place keeps.
 */
#include "session/native/native_library.hpp"

#include "base/format.hpp"
#include "base/rounding.hpp"
#include "base/text.hpp"

#include <algorithm>
#include <dlfcn.h>

namespace quarne::session {

// `RTLD_NOW` resolves every function the library needs here, so a missing one fails the load
// instead of a later call.
NativeLibrary::NativeLibrary(const base::Path& file)
    : module(dlopen(file.c_str(), RTLD_NOW | RTLD_LOCAL)), name(file.filename().string()) {
    if (!module)
        throw NativeLoadError(base::Format("Unable to load the native library '{0}': {1}", name, dlerror()));
}

const NativeLibrary& NativeLibrary::Installed() {
    // If the constructor throws, the static stays unset and the next call tries again.
    static const NativeLibrary library(base::InstallFolder() / "lib" / "libzelto_network.so");
    return library;
}

void* NativeLibrary::Find(const char* entryPoint) const {
    void* address = dlsym(module, entryPoint);
    if (!address)
        throw NativeLoadError(base::Format("The native library '{0}' has no entry point '{1}'.", name, entryPoint));
    return address;
}

void RequireAbiVersion() {
    const auto version = ZELTO_NET(zelto_net_abi_version)();
    if (version != ExpectedAbiVersion) {
        throw base::InvalidOperation(
            base::Format("Unsupported zelto_network ABI version {0}; expected {1}.", version, ExpectedAbiVersion));
    }
}

std::size_t CheckedLength(std::size_t reported) {
    // The limit is 2147483647; one more raises.
    return static_cast<std::size_t>(base::CheckedCast<std::int32_t>(reported));
}

std::string ReadNativeText(const NativeTextQuery& query, const NativeStatusCheck& check,
                           std::optional<std::size_t> knownLength) {
    std::size_t length = knownLength.value_or(0);
    if (!knownLength) {
        // With no buffer, "too small" is an expected answer that still delivers the length.
        const auto status = query(nullptr, 0, &length);
        if (status != ZELTO_NET_OK && status != ZELTO_NET_BUFFER_TOO_SMALL)
            check(status);
    }
    if (length == 0)
        return {};

    std::string text(CheckedLength(length), '\0');
    if (const auto status = query(text.data(), text.size(), &length); status != ZELTO_NET_OK)
        check(status);
    // The second call reports the length again. If 12 was expected and 9 arrives, the text is cut
    // to 9; a larger length cannot extend it past the buffer.
    text.resize(std::min(text.size(), CheckedLength(length)));
    return base::ReplaceInvalidUtf8(text);
}

}  // namespace quarne::session
