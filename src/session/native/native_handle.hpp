#pragma once

#include "native/zelto_network.h"

#include <functional>
#include <optional>
#include <string>

namespace quarne::session {

/// The entry points by which a library says what it was built for.
struct NativeContract {
    std::function<std::uint32_t()> AbiVersion;
    std::function<std::uint16_t()> ProtocolVersion;
    std::function<std::uint32_t()> MaxDatagramBytes;
    std::function<std::int32_t(char* buffer, std::size_t capacity, std::size_t* length)> SchemaSha256;

    static NativeContract OfInstalledLibrary();

    /// Raises `InvalidOperation` for the first answer that this client cannot work with, and asks no further.
    void Require() const;
};

/// Owns one client handle of the network library and turns its statuses into errors. For the main thread only.
class NativeHandle {
public:
    /// Checks the library's contract first.
    explicit NativeHandle(const std::optional<NativeConfig>& config);
    NativeHandle(const NativeHandle&) = delete;
    NativeHandle& operator=(const NativeHandle&) = delete;
    ~NativeHandle() { Dispose(); }

    void Dispose();

    /// Raises `ObjectDisposed` once the handle is gone.
    std::uint64_t Get() const;

    /// Calls an entry point with the handle as its first argument; a failing status raises `InvalidOperation`.
    void Call(auto entryPoint, auto... arguments) const { Check(entryPoint(Get(), arguments...)); }

    /// The same, but `absent` is no failure: it gives false.
    bool TryCall(std::int32_t absent, auto entryPoint, auto... arguments) const {
        const std::int32_t status = entryPoint(Get(), arguments...);
        if (status == absent)
            return false;
        Check(status);
        return true;
    }

    /// Calls an entry point that fills one record.
    template <class Record>
    Record Query(std::int32_t (*entryPoint)(std::uint64_t, Record*)) const {
        Record record{};
        Call(entryPoint, &record);
        return record;
    }

    std::string GetLastError() const;

private:
    void Check(std::int32_t status) const;

    std::uint64_t handle = 0;
};

}  // namespace quarne::session
