// Qt keys as the host's virtual-key codes that key handlers receive.
#include <gtest/gtest.h>

#include "toolkit/virtualkeys.h"

namespace {

// One expected mapping: a Qt key with its modifiers, and the host code, 0 where the key has none.
struct KeyCase {
    int qtKey;
    Qt::KeyboardModifiers modifiers;
    int code;
};

// The keypad modifier changes digits only: Key_1 gives 97 on the keypad but Key_0 gives 48 off it,
// while Key_Up stays 38 either way, and Shift leaves Key_A at 65.
TEST(VirtualKeyOf, GivesTheHostCodes) {
    const KeyCase cases[] = {
        {Qt::Key_Up, Qt::NoModifier, 38},       {Qt::Key_Down, Qt::NoModifier, 40},
        {Qt::Key_Up, Qt::KeypadModifier, 38},   {Qt::Key_A, Qt::NoModifier, 65},
        {Qt::Key_A, Qt::ShiftModifier, 65},     {Qt::Key_Z, Qt::NoModifier, 90},
        {Qt::Key_D, Qt::NoModifier, 68},        {Qt::Key_0, Qt::NoModifier, 48},
        {Qt::Key_1, Qt::KeypadModifier, 97},    {Qt::Key_9, Qt::KeypadModifier, 105},
        {Qt::Key_F1, Qt::NoModifier, 112},      {Qt::Key_F11, Qt::NoModifier, 122},
        {Qt::Key_Left, Qt::NoModifier, 37},     {Qt::Key_Return, Qt::NoModifier, 13},
        {Qt::Key_Escape, Qt::NoModifier, 27},   {Qt::Key_unknown, Qt::NoModifier, 0},
        {Qt::Key_Eacute, Qt::NoModifier, 0},
    };
    for (const KeyCase& c : cases) EXPECT_EQ(toolkit::VirtualKeyOf(c.qtKey, c.modifiers), c.code) << c.qtKey;
}

}  // namespace
