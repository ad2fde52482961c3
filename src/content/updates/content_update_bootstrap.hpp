#pragma once

namespace quarne::engine {
class Engine;
}

namespace quarne::shell {
class IContentUpdateConfigurationProvider;
}

namespace quarne::content::ContentUpdateBootstrap {

/// Starts the start-up content check with its overlay. Without a provider, or with the check switched off, it
/// completes the check at once.
void Create(engine::Engine& engine, shell::IContentUpdateConfigurationProvider* provider);

}  // namespace quarne::content::ContentUpdateBootstrap
