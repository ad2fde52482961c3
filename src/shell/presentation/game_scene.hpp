#pragma once

#include <string_view>

namespace quarne::shell {

/// The client's one scene, in which both the screens before the world and the world are shown.
inline constexpr std::string_view GameSceneName = "GameScene";

}  // namespace quarne::shell
