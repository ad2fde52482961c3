#pragma once

#include "base/errors.hpp"
#include "base/log.hpp"
#include "protocol/wire_enums.hpp"
#include "protocol/wire_protocol_exception.hpp"

namespace quarne::sandbox {

using protocol::RejectCode;

/// Ends the handling of a request. The client is told the code.
class Refusal : public base::Error {
public:
    explicit Refusal(RejectCode rejectCode) : Error(std::string(base::EnumName(rejectCode))), code(rejectCode) {}

    RejectCode Code() const { return code; }

private:
    RejectCode code;
};

inline void Require(bool condition, RejectCode otherwise) {
    if (!condition)
        throw Refusal(otherwise);
}

/// Runs the handler of a request, and returns the code to refuse it with if that failed.
std::optional<RejectCode> RefusalOf(auto&& handle) {
    try {
        handle();
        return std::nullopt;
    } catch (const Refusal& refusal) {
        return refusal.Code();
    } catch (const protocol::WireProtocolException&) {
        return RejectCode::Malformed;
    } catch (const base::Error& error) {
        base::LogError("A request failed: {0}", error.what());
        return RejectCode::Internal;
    }
}

}  // namespace quarne::sandbox
