/*
 * Turns a Qt time layout into the display patterns' tokens, one run of a repeated character at a
 * time, and applies this to the desktop locale's short layout.
 */
#include "hostlocale.h"

#include <QLocale>

namespace toolkit {

std::string ShortTimePatternOf(const std::string& qtTimeFormat) {
    std::string pattern;
    bool hadHours = false;
    // Each step consumes a whole run, so "H" and "HH" both give "hh".
    for (std::size_t i = 0; i < qtTimeFormat.size();) {
        const char c = qtTimeFormat[i];
        std::size_t run = 1;
        while (i + run < qtTimeFormat.size() && qtTimeFormat[i + run] == c) ++run;
        if (c == 'h' || c == 'H') {
            pattern += "hh";
            hadHours = true;
        } else if (c == 'm') {
            pattern += "mm";
        } else if (c == 's' || c == 'z' || c == 't') {
            // Seconds and what goes with them: drop the separator before them too.
            while (!pattern.empty() && (pattern.back() == ':' || pattern.back() == '.' || pattern.back() == ' '))
                pattern.pop_back();
        } else if (c == 'A' || c == 'a') {
            if (!pattern.empty() && pattern.back() != ' ') pattern += ' ';
            pattern += c == 'A' ? "AM/PM" : "am/pm";
            // An "AP" or "ap" marker is one token, so its P is taken into the run. For example,
            // "h:mm:ss AP" gives "hh:mm", the seconds drop the colon before them, the space is
            // kept, and the result is "hh:mm AM/PM".
            if (i + run < qtTimeFormat.size() && (qtTimeFormat[i + run] == 'P' || qtTimeFormat[i + run] == 'p')) ++run;
        } else if (c == '\'') {
            // A quoted literal: kept as it stands, without the quotes.
            const std::size_t end = qtTimeFormat.find('\'', i + 1);
            // A quote that is never closed takes the rest of the layout as literal text.
            pattern += qtTimeFormat.substr(i + 1, (end == std::string::npos ? qtTimeFormat.size() : end) - i - 1);
            run = (end == std::string::npos ? qtTimeFormat.size() : end + 1) - i;
        } else {
            pattern.append(run, c);
        }
        i += run;
    }
    while (!pattern.empty() && pattern.back() == ' ') pattern.pop_back();
    // A layout with no hour field falls back to "hh:mm".
    return hadHours ? pattern : std::string("hh:mm");
}

std::string ShortTimePattern() {
    return ShortTimePatternOf(QLocale::system().timeFormat(QLocale::ShortFormat).toStdString());
}

}  // namespace toolkit
