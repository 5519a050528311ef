// Key codes as the host reports them to key handlers: the classic virtual-key
// numbering (38 up arrow, 40 down arrow, 65-90 the letter keys whatever the
// shift state, 48-57 the digits, 96-105 the keypad digits, 112-123 F1-F12).
#pragma once

#include <Qt>

namespace toolkit {

// The virtual-key code of a Qt key; 0 for a key without one.
// VirtualKeyOf(Qt::Key_A, {}) == 65; VirtualKeyOf(Qt::Key_1, Qt::KeypadModifier) == 97.
int VirtualKeyOf(int qtKey, Qt::KeyboardModifiers modifiers);

}  // namespace toolkit
