// The words of the window's plain logic (words.h) in the desktop's language,
// through the installed translations.
#pragma once

#include "words.h"

namespace mainwindow {

Words TranslatedWords();

}  // namespace mainwindow
