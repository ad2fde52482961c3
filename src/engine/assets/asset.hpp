#pragma once

#include <memory>

namespace quarne::engine {

/// Shared, unchanging data: a texture, a mesh, a sound, a template, a catalogue. Empty means none.
template <class T>
using Asset = std::shared_ptr<const T>;

}  // namespace quarne::engine
