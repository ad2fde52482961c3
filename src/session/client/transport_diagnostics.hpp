#pragma once

#include <string>

namespace quarne::session {

class NativeUdpTransport;

/// The transport's state and counters, as one line of key=value pairs.
std::string DescribeTransport(const NativeUdpTransport& transport);

}  // namespace quarne::session
