/*
 * Folds text for matching in one of two passes: plain ASCII is lowercased byte by byte, anything
 * else is decomposed by compatibility and case folded through Qt, then filtered character by
 * character. Both passes keep letters and digits and turn each run of other characters into one
 * blank, written only before the next kept character, so separators at either end leave nothing.
 */
#include "searchfold.h"

#include <QString>

namespace toolkit {

namespace {

// Latin letters that have no decomposition, as a reader without them types them.
const char16_t* PlainLetters(char16_t c) {
    switch (c) {
        case u'ß': return u"ss";
        case u'æ': return u"ae";
        case u'œ': return u"oe";
        case u'ø': return u"o";
        case u'ł': return u"l";
        case u'đ': return u"d";
        case u'ð': return u"d";
        case u'ħ': return u"h";
        case u'ı': return u"i";
        case u'þ': return u"th";
        case u'ŀ': return u"l";
        default: return nullptr;
    }
}

bool IsLatinAccent(char16_t c) { return c >= 0x0300 && c <= 0x036f; }      // Combining Diacritical Marks
bool IsModifierLetter(char16_t c) { return c >= 0x02b0 && c <= 0x02ff; }  // Spacing Modifier Letters: ʼ ʻ ˈ

// The common case, plain ASCII, without Qt's conversions.
std::string FoldAscii(std::string_view text) {
    std::string folded;
    folded.reserve(text.size());
    bool gap = false;
    for (const char c : text) {
        const bool letter = (c >= 'a' && c <= 'z') || (c >= '0' && c <= '9');
        const bool upper = c >= 'A' && c <= 'Z';
        if (!letter && !upper) {
            // The blank is only remembered once something was kept, and only written before a
            // later letter: " -St. Petersburg-" gives "st petersburg".
            gap = !folded.empty();
            continue;
        }
        if (gap) folded.push_back(' ');
        gap = false;
        folded.push_back(upper ? static_cast<char>(c - 'A' + 'a') : c);
    }
    return folded;
}

}  // namespace

std::string FoldForSearch(std::string_view text) {
    bool ascii = true;
    // A single byte at or above 0x80 sends the whole text through the Unicode path.
    for (const char c : text) ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    if (ascii) return FoldAscii(text);

    const QString decomposed = QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()))
                                   .normalized(QString::NormalizationForm_KD)
                                   .toCaseFolded();
    QString kept;
    kept.reserve(decomposed.size());
    bool gap = false;
    const auto add = [&kept, &gap](QStringView part) {
        if (gap) kept.append(u' ');
        gap = false;
        kept.append(part);
    };
    for (qsizetype i = 0; i < decomposed.size(); ++i) {
        const QChar c = decomposed.at(i);
        // Modifier letters are dropped without leaving a gap, so "Raʼs" folds to "ras", not "ra
        // s".
        if (IsLatinAccent(c.unicode()) || IsModifierLetter(c.unicode())) continue;
        // Checked before the letter test, so these letters are replaced rather than kept as they
        // are.
        if (const char16_t* plain = PlainLetters(c.unicode())) {
            add(QStringView(plain));
        } else if (c.isHighSurrogate() && i + 1 < decomposed.size() && decomposed.at(i + 1).isLowSurrogate()) {
            // A letter beyond the first plane (rare CJK): kept whole.
            const char32_t point = QChar::surrogateToUcs4(c, decomposed.at(i + 1));
            if (QChar::isLetterOrNumber(point) || QChar::category(point) == QChar::Mark_NonSpacing ||
                QChar::category(point) == QChar::Mark_SpacingCombining) {
                add(QStringView(decomposed).mid(i, 2));
            } else {
                gap = !kept.isEmpty();
            }
            // Steps past the low surrogate just taken with its pair.
            ++i;
        } else if (c.isLetterOrNumber() || c.isMark()) {
            add(QStringView(&c, 1));
        } else {
            gap = !kept.isEmpty();
        }
    }
    // Recomposes so that the marks still kept join their base letters again before the text
    // becomes UTF-8.
    return kept.normalized(QString::NormalizationForm_C).toStdString();
}

}  // namespace toolkit
