#pragma once

#include "engine/input/input.hpp"

namespace quarne::engine {

class LineEditor;

/// Carries out a key that moves the caret, erases or uses the clipboard, and ignores any other. A secret text is never
/// copied, and counts as one word.
void ApplyEditingKey(LineEditor& editor, const KeyEvent& key, Input& input, bool secret);

}  // namespace quarne::engine
