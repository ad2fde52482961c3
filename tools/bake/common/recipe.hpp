#pragma once

#include "base/files.hpp"
#include "base/log.hpp"

namespace quarne::bake {

/// The whole `main` of a recipe: hands it the share folder, and turns its error into a message and an exit status.
inline int RunRecipe(int argumentCount, char** arguments, void (*recipe)(const base::Path& share)) {
    const base::LogSink terminal(base::WriteToStandardError);
    if (argumentCount != 2) {
        base::LogError("Usage: {0} SHARE_FOLDER", arguments[0]);
        return 2;
    }
    try {
        recipe(arguments[1]);
        return 0;
    } catch (const std::exception& error) {
        base::LogError(error.what());
        return 1;
    }
}

}  // namespace quarne::bake
