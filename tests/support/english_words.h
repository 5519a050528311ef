// The plain logic's words in English, as the tests read them: the source
// texts with the count put in (windowlogic::Untranslated). The one-count
// forms of English come from its catalogue, which only the program loads.
#pragma once

#include "windowlogic/words.h"

namespace testsupport {

inline const windowlogic::Words& EnglishWords() {
    static const windowlogic::Words english = windowlogic::MakeWords(windowlogic::Untranslated);
    return english;
}

}  // namespace testsupport
