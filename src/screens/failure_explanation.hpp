#pragma once

#include <optional>
#include <string_view>

namespace quarne::screens {

/// The localization key of a plain sentence for one of the session's failure texts, such as
/// "AuthRejected: InvalidCredentials". Empty for a failure that a player could do nothing about.
std::optional<std::string_view> TryExplainFailure(std::string_view failure);

}  // namespace quarne::screens
