#pragma once

#include "sandbox/zone/zone_session.hpp"

namespace quarne::sandbox {

/// The output of a developer console command. Raises a `Refusal` for one that is unknown.
std::string RunConsoleCommand(std::string_view command, const Player& player, const Ground& ground);

}  // namespace quarne::sandbox
