// The help page in every language from its one English source,
// assets/Pellicor.html, through Qt's own translation tools:
//
//   varnelo_helppages texts PAGE.html TEXTS.cpp
//       writes the page's texts as QT_TRANSLATE_NOOP calls, which lupdate
//       reads into the catalogues assets/help/pellicor_<language>.ts (a
//       changed paragraph becomes an unfinished text there);
//   varnelo_helppages page PAGE.html CATALOGUE.qm OUT.html
//       writes the page with each text replaced by its translation from the
//       catalogue lrelease made, and the page's language set to the
//       catalogue's.
//
// A text is the content of one heading, paragraph, list item, term,
// definition or table cell (and the title), markup and all, with its runs of
// blanks and line breaks as single blanks; its context is the section it
// stands in ("Pellicor#window", the id of the section's heading). A text the
// catalogue lacks stays English in the page and is named on stderr.
#include <QFile>
#include <QRegularExpression>
#include <QString>
#include <QTranslator>
#include <cstdio>
#include <vector>

namespace {

// One text of the page: where its content lies, the element it is, and the
// content as the catalogues hold it.
struct Text {
    qsizetype begin = 0;
    qsizetype end = 0;
    QString element;
    QString context;
    QString source;
};

// The elements whose content is one text. None of them holds another.
const QRegularExpression& TextElement() {
    static const QRegularExpression element(
        QStringLiteral("<(title|h1|h2|p|li|dt|dd|th|td)(\\s[^>]*)?>(.*?)</\\1\\s*>"),
        QRegularExpression::DotMatchesEverythingOption);
    return element;
}

QString Simplified(const QString& html) { return html.simplified(); }

std::vector<Text> TextsOf(const QString& page) {
    static const QRegularExpression id(QStringLiteral("\\bid\\s*=\\s*\"([^\"]*)\""));
    std::vector<Text> texts;
    QString section = QStringLiteral("top");
    for (QRegularExpressionMatchIterator it = TextElement().globalMatch(page); it.hasNext();) {
        const QRegularExpressionMatch match = it.next();
        const QString element = match.captured(1);
        if (element == u"h2") {
            const QRegularExpressionMatch named = id.match(match.captured(2));
            if (named.hasMatch()) section = named.captured(1);
        }
        const QString source = Simplified(match.captured(3));
        if (source.isEmpty()) continue;
        texts.push_back({match.capturedStart(3), match.capturedEnd(3), element,
                         QStringLiteral("Pellicor#") + section, source});
    }
    return texts;
}

bool Read(const char* path, QString& text) {
    QFile file(QString::fromLocal8Bit(path));
    if (!file.open(QIODevice::ReadOnly)) {
        std::fprintf(stderr, "varnelo_helppages: cannot read %s\n", path);
        return false;
    }
    text = QString::fromUtf8(file.readAll());
    return true;
}

bool Write(const char* path, const QString& text) {
    QFile file(QString::fromLocal8Bit(path));
    const QByteArray bytes = text.toUtf8();
    if (!file.open(QIODevice::WriteOnly | QIODevice::Truncate) || file.write(bytes) != bytes.size()) {
        std::fprintf(stderr, "varnelo_helppages: cannot write %s\n", path);
        return false;
    }
    return true;
}

// A C++ string literal of the text, as lupdate reads it.
QString Literal(const QString& text) {
    QString literal = QStringLiteral("\"");
    for (const QChar c : text) {
        if (c == u'\\' || c == u'"') literal += u'\\';
        literal += c;
    }
    return literal + u'"';
}

// What the translator is told about each kind of element.
QString Kind(const QString& element) {
    if (element == u"title") return QStringLiteral("The page's title, shown by the browser.");
    if (element == u"h1") return QStringLiteral("The page's heading.");
    if (element == u"h2") return QStringLiteral("A section's heading; the contents list links to it by the same words.");
    if (element == u"li") return QStringLiteral("A list item.");
    if (element == u"dt") return QStringLiteral("A term of a list of ways.");
    if (element == u"dd") return QStringLiteral("The description of the term before it.");
    if (element == u"th") return QStringLiteral("A table's column heading.");
    if (element == u"td") return QStringLiteral("A table cell.");
    return QStringLiteral("A paragraph.");
}

int WriteTexts(const char* pagePath, const char* outPath) {
    QString page;
    if (!Read(pagePath, page)) return 1;
    QString out = QStringLiteral(
        "// The help page's texts for lupdate, one a heading, paragraph, list item or\n"
        "// table cell, made from assets/Pellicor.html by varnelo_helppages. Not compiled.\n"
        "//\n"
        "// Keep the markup of each text (<b>, <i>, <kbd>, <code>, <a href=...>) and\n"
        "// its entities; the menus' items, the labels and the messages are named as\n"
        "// the program's catalogue (assets/translations) gives them in the language.\n"
        "static const char* const kHelpPageTexts[] = {\n");
    for (const Text& text : TextsOf(page)) {
        out += QStringLiteral("    //: %1\n    QT_TRANSLATE_NOOP(%2, %3),\n")
                   .arg(Kind(text.element), Literal(text.context), Literal(text.source));
    }
    out += QStringLiteral("};\n");
    return Write(outPath, out) ? 0 : 1;
}

int WritePage(const char* pagePath, const char* cataloguePath, const char* outPath) {
    QString page;
    if (!Read(pagePath, page)) return 1;
    QTranslator catalogue;
    if (!catalogue.load(QString::fromLocal8Bit(cataloguePath))) {
        std::fprintf(stderr, "varnelo_helppages: cannot read the catalogue %s\n", cataloguePath);
        return 1;
    }
    const QString language = catalogue.language();
    // From the end, so the earlier texts' places stay.
    const std::vector<Text> texts = TextsOf(page);
    int untranslated = 0;
    for (auto text = texts.rbegin(); text != texts.rend(); ++text) {
        const QString translation = catalogue.translate(text->context.toUtf8().constData(),
                                                        text->source.toUtf8().constData());
        if (translation.isEmpty()) {
            ++untranslated;
            std::fprintf(stderr, "varnelo_helppages: %s: no translation in %s for \"%s\"\n", outPath,
                         text->context.toUtf8().constData(), text->source.left(60).toUtf8().constData());
            continue;
        }
        page.replace(text->begin, text->end - text->begin, translation);
    }
    static const QRegularExpression html(QStringLiteral("<html\\s+lang=\"[^\"]*\""));
    QString tag = language;
    tag.replace(u'_', u'-');
    page.replace(html, QStringLiteral("<html lang=\"%1\"").arg(tag));
    if (untranslated > 0)
        std::fprintf(stderr, "varnelo_helppages: %s: %d texts left in English\n", outPath, untranslated);
    return Write(outPath, page) ? 0 : 1;
}

}  // namespace

int main(int argc, char** argv) {
    const QString mode = argc > 1 ? QString::fromLocal8Bit(argv[1]) : QString();
    if (mode == u"texts" && argc == 4) return WriteTexts(argv[2], argv[3]);
    if (mode == u"page" && argc == 5) return WritePage(argv[2], argv[3], argv[4]);
    std::fprintf(stderr,
                 "usage: varnelo_helppages texts PAGE.html TEXTS.cpp\n"
                 "       varnelo_helppages page PAGE.html CATALOGUE.qm OUT.html\n");
    return 2;
}
