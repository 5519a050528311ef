// Texts made comparable for a search as people type it: case, accents and
// punctuation ignored, so "munchen" finds "München", "Sao Paulo" "São Paulo"
// and "st petersburg" "St. Petersburg". The window's plain logic takes the
// function (windowlogic/cityindex.h) and stays free of Qt.
#pragma once

#include <string>
#include <string_view>

namespace toolkit {

// `text` (UTF-8) folded: compatibility forms made plain (full-width letters,
// ligatures), case folded, the accents of the Latin, Greek and Cyrillic
// scripts dropped (the marks of other scripts, the Japanese voicing marks
// among them, are kept), a few letters with a stroke made plain ("ł": "l",
// "ø": "o", "ß": "ss"), apostrophe-like letters dropped ("Raʼs": "ras"), and
// every run of other characters that are neither letters nor digits made one
// blank, with none at either end. Safe to call from any thread.
std::string FoldForSearch(std::string_view text);

}  // namespace toolkit
