// Texts folded for the search: case, accents and punctuation dropped as
// people type them, other scripts kept as they are written.
#include <gtest/gtest.h>

#include <string>

#include "toolkit/searchfold.h"

using toolkit::FoldForSearch;

namespace {

TEST(FoldForSearch, AsPeopleTypeIt) {
    struct Case {
        const char* text;
        const char* folded;
    };
    const Case cases[] = {
        {"München", "munchen"},
        {"MÜNCHEN", "munchen"},
        {"Mu\xcc\x88nchen", "munchen"},  // u and a combining diaeresis
        {"São Paulo", "sao paulo"},
        {"Kraków", "krakow"},
        {"Zürich", "zurich"},
        {"Łódź", "lodz"},
        {"Reykjavík", "reykjavik"},
        {"Straße", "strasse"},
        {"Ærøskøbing", "aeroskobing"},
        {"Đà Nẵng", "da nang"},
        {"İstanbul", "istanbul"},
        {"St. Petersburg", "st petersburg"},
        {"Winston-Salem", "winston salem"},
        {"Orange  (State of New South Wales)", "orange state of new south wales"},
        {"Raʼs al Khaymah", "ras al khaymah"},  // a modifier letter apostrophe
        {"O’Fallon", "o fallon"},
        {"  New York  ", "new york"},
        {"Ｔｏｋｙｏ", "tokyo"},  // full-width, as an input method may give it
        {"Αθήνα", "αθηνα"},
        {"Київ", "киів"},  // ї is і with a diaeresis
        {"東京", "東京"},
        {"ガザ", "ガザ"},  // the voicing marks are letters of their own: not カサ
        {"ｶﾞｻﾞ", "ガザ"},  // half-width katakana made whole
        {"서울", "서울"},
        {"मुंबई", "मुंबई"},  // the vowel signs stay with their letters
        {"𠮷野家", "𠮷野家"},
        {"", ""},
        {" -.,'() ", ""},
        {"42nd Street", "42nd street"},
    };
    for (const Case& c : cases) EXPECT_EQ(FoldForSearch(c.text), c.folded) << c.text;
}

TEST(FoldForSearch, BrokenTextIsFoldedNotFatal) {
    // Bytes that are no UTF-8: whatever comes out is folded once more alike.
    for (const std::string& broken : {std::string("M\xfcnchen"), std::string("\xc3"), std::string("\xff\xfe\x00x", 4)}) {
        const std::string folded = FoldForSearch(broken);
        EXPECT_EQ(FoldForSearch(folded), folded);
    }
}

}  // namespace
