#include "base/command_line.hpp"

#include "base/errors.hpp"
#include "base/format.hpp"

#include <algorithm>

namespace quarne::base {

void ParseCommandLine(std::span<const char* const> arguments, std::span<const CommandLineOption> options) {
    for (auto argument = arguments.begin(); argument != arguments.end(); ++argument) {
        const std::string_view name = *argument;
        const auto option = std::ranges::find(options, name, &CommandLineOption::Name);
        if (option == options.end())
            throw InvalidArgument(name, Format("Unknown option '{0}'. Try --help.", name));
        if (option->ValueName.empty())
            option->Take("");
        else if (++argument != arguments.end() && **argument)
            option->Take(*argument);
        else
            throw InvalidArgument(name, Format("The option {0} needs a value: {0} {1}.", name, option->ValueName));
    }
}

std::string DescribeOptions(std::span<const CommandLineOption> options) {
    std::string text;
    for (const auto& option : options)
        text += Format("  {0,-20} {1}\n", Format("{0} {1}", option.Name, option.ValueName), option.Help);
    return text;
}

}  // namespace quarne::base
