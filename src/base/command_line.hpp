#pragma once

#include <functional>
#include <span>
#include <string>
#include <string_view>

namespace quarne::base {

struct CommandLineOption {
    std::string_view Name;       ///< With its dashes.
    std::string_view ValueName;  ///< Empty for an option that takes no value.
    std::string_view Help;
    std::function<void(std::string_view value)> Take;
};

/// Hands each argument to its option. Raises `InvalidArgument` for an unknown option or a missing value.
void ParseCommandLine(std::span<const char* const> arguments, std::span<const CommandLineOption> options);

/// One line of help for each option.
std::string DescribeOptions(std::span<const CommandLineOption> options);

}  // namespace quarne::base
