#!/usr/bin/python3
"""The catalogues of the program's texts in other languages, checked.

For each assets/translations/varnelo_<language>.ts present (German, French and
Spanish at least; any other language found is checked the same way):
  - its language attribute is the <language> of its file name, and a language
    whose number of plural forms is known (PLURAL_FORMS);
  - it holds exactly the source texts the program has now: lupdate run afresh
    over the sources finds the same (context, source, disambiguation) entries,
    none missing and none left over (one source text used twice in a context
    is two entries, told apart by their disambiguations);
  - every entry is translated and finished (no unfinished, obsolete or
    vanished entry, no empty translation or plural form);
  - a text with a count ("%n") is a plural entry with as many forms as the
    language has, so that a number meets the word's right form; and an entry
    is a plural one exactly when lupdate reads it as one (the program passes
    a count), so that the next lupdate run leaves it finished;
  - a translation, and each of its plural forms, keeps its source's
    placeholders (%n, %1, %2) and line breaks;
  - each menu's access keys (a single "&") stay unique, and so do the menu
    bar's, and an item has one exactly when its English source has one;
  - French: no ordinary space before ":", ";", "!" or "?" (a no-break space,
    U+00A0 or U+202F, keeps the sign on the word's line), and no straight
    apostrophe (the typographic one, U+2019);
  - no unit after a signed offset ("-06:00 Stunden"): the offset reads alone,
    as in "GMT-06:00", in every language but the program's English source.
English has a catalogue of the plural forms only (lupdate -pluralonly): the
source texts are English and give each counted text once; varnelo_en.ts holds
exactly the counted texts, each with its singular and plural.

The help page in each language (assets/help/pellicor_<language>.ts, built into
Pellicor_<language>.html beside the program):
  - a catalogue for each language of the program's catalogues, holding exactly
    the texts of the English page as the help page tool lists them for lupdate,
    every one translated and finished;
  - each translation keeps its source's links in order and closes what it
    opens, with the same checks of French marks and offsets;
  - each built page has the English page's structure (its headings, lists,
    list items, terms, tables, paragraphs, ids and links, in order), its
    language, and no text left as in English.
Usage: check_catalogues.py LUPDATE SOURCE_DIR HELP_TOOL APP_DIR
"""
import html.parser
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The folders whose sources hold the program's texts (those that exist).
SOURCE_FOLDERS = ("mainwindow", "windowlogic", "aboutbox", "toolkit")

# The catalogues that must be there.
REQUIRED = ["varnelo_de.ts", "varnelo_es.ts", "varnelo_fr.ts"]

# Plural forms of each language, as Qt counts them (its numerus rules), keyed
# by the catalogue's language attribute.
PLURAL_FORMS = {"en": 2, "de": 2, "fr": 2, "es": 2, "it": 2, "nl": 2, "pt_BR": 2, "pl": 3, "ja": 1}

# The menus' source texts, as the menu bar groups them.
MENUS = {
    "menu bar": ["&File", "&Options", "&Help"],
    "File": ["System Date && Time Settings", "Wakeup Call", "&Exit"],
    "Options": ["System Format (Regional Settings)", "12 Hour Format (AM or PM)", "24 Hour Format",
                "World Location Markers", "&Day and Night", "Pin This Place", "Next Shared Working Hour",
                "Previous Shared Working Hour"],
    "Help": ["Help &Topics", "&About"],
}

# Catalogues of the plural forms only, by their language.
PLURAL_ONLY = {"en"}

# A unit after a signed offset, in any of the languages ("%1" where the source
# gives the offset there, as in "Std. GMT Bias: %1 Hours").
OFFSET = r"(?:%1|[+\-\u2212]\d{1,2}:\d{2})"
UNIT_AFTER_OFFSET = re.compile(
    OFFSET + r"(?:\s|&nbsp;|&#160;)*(?:(?:hours?|hrs?|stunden?|std\.?|heures?|horas?|ore|uur|godzin[ay]?|godz\.?"
    r"|h)(?![^\W\d_])|時間)", re.IGNORECASE)

problems = []


def messages(path):
    """{(context, source, disambiguation): (texts, type, numerus)} of a
    catalogue; the disambiguation (the entry's comment) tells apart two uses
    of one source text, "" where there is none; texts holds the translation,
    or each plural form of a plural entry."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            numerus = message.get("numerus") == "yes"
            if numerus:
                texts = [form.text or "" for form in translation.iter("numerusform")]
            else:
                texts = [translation.text or ""]
            key = (name, message.findtext("source"), message.findtext("comment") or "")
            found[key] = (texts, translation.get("type"), numerus)
    return found


def access_key(text):
    """The character after a single "&", lower case; None without one."""
    match = re.search(r"(?<!&)&([^&])", text.replace("&&", ""))
    return match.group(1).lower() if match else None


def placeholders(text):
    return sorted(re.findall(r"%(?:\d|n)", text))


def marks(where, language, text, offset_in_placeholder):
    """The checks of a translated text's marks: French spaces and
    apostrophes, and no unit after a signed offset."""
    if language == "fr":
        for match in re.finditer(r" [:;!?]", text):
            problems.append("%s: an ordinary space before %r in %r (U+00A0 or U+202F instead)"
                            % (where, match.group()[1], text))
        if "'" in text:
            problems.append("%s: a straight apostrophe in %r (U+2019 instead)" % (where, text))
    for match in UNIT_AFTER_OFFSET.finditer(text):
        if match.group().startswith("%1") and not offset_in_placeholder:
            continue
        problems.append("%s: a unit after the signed offset in %r" % (where, match.group()))


def check(path, current_sources, counted_sources, prefix="varnelo"):
    name = os.path.basename(path)
    language = ElementTree.parse(path).getroot().get("language")
    if name != "%s_%s.ts" % (prefix, language):
        problems.append("%s has the language attribute %r" % (name, language))
    forms = PLURAL_FORMS.get(language)
    if forms is None:
        problems.append("%s: the plural forms of %r are not known here (PLURAL_FORMS)" % (name, language))
    entries = messages(path)
    if language in PLURAL_ONLY:
        current_sources = counted_sources
    missing = current_sources - set(entries)
    extra = set(entries) - current_sources
    if missing:
        problems.append("%s lacks %s" % (name, sorted(missing)))
    if extra:
        problems.append("%s holds texts the program no longer has: %s" % (name, sorted(extra)))
    plural_differs = sorted(key for key, (texts, kind, numerus) in entries.items()
                            if key in current_sources and numerus != (key in counted_sources))
    if plural_differs:
        problems.append("%s: plural entry here but not in the program, or the reverse: %s" % (name, plural_differs))
    for (context, source, disambiguation), (texts, kind, numerus) in entries.items():
        where = "%s %s %r" % (name, context, source) + (" (%s)" % disambiguation if disambiguation else "")
        if kind in ("unfinished", "obsolete", "vanished"):
            problems.append("%s is %s" % (where, kind))
        if "%n" in source and not numerus:
            problems.append("%s counts (%%n) but is not a plural entry" % where)
        if numerus and forms is not None and len(texts) != forms:
            problems.append("%s has %d plural forms where %s has %d" % (where, len(texts), language, forms))
        for text in texts:
            if not text.strip():
                problems.append("%s has an empty translation" % where)
            if placeholders(source) != placeholders(text):
                problems.append("%s: the placeholders differ in %r" % (where, text))
            if source.count("\n") != text.count("\n"):
                problems.append("%s: the line breaks differ in %r" % (where, text))
            if prefix == "varnelo":
                marks(where, language, text, offset_in_placeholder="Bias: %1" in source)
            else:
                markup(where, language, source, text)
    if prefix != "varnelo" or language in PLURAL_ONLY:
        return language
    for menu, sources in MENUS.items():
        keys = []
        for source in sources:
            translation = entries.get(("Menus", source, ""), ([""], None, False))[0][0]
            if (access_key(source) is None) != (access_key(translation) is None):
                problems.append("%s: %r has an access key where %r has none, or none where it has one"
                                % (name, translation, source))
            if access_key(translation):
                keys.append(access_key(translation))
        if len(keys) != len(set(keys)):
            problems.append("%s: the %s menu's access keys repeat: %s" % (name, menu, keys))
    return language


# ---------------------------------------------------------------------------
# The help page.

TAG = re.compile(r"<(/?)([a-zA-Z0-9]+)([^>]*)>")
HREF = re.compile(r'\bhref\s*=\s*"([^"]*)"')
# The elements whose content is one text, as the help page tool takes them.
TEXT_ELEMENT = re.compile(r"<(title|h1|h2|p|li|dt|dd|th|td)(\s[^>]*)?>(.*?)</\1\s*>", re.DOTALL)


def words_of(html_text):
    """The text of a piece of the page without its markup."""
    return TAG.sub("", html_text)


def markup(where, language, source, text):
    """A help text's translation keeps its links in order and closes what it
    opens; its words pass the same checks of marks as the program's."""
    if HREF.findall(source) != HREF.findall(text):
        problems.append("%s: the links differ in %r" % (where, text))
    open_tags = []
    for closing, tag, _ in TAG.findall(text):
        if not closing:
            open_tags.append(tag.lower())
        elif not open_tags or open_tags.pop() != tag.lower():
            problems.append("%s: </%s> closes nothing open in %r" % (where, tag, text))
    if open_tags:
        problems.append("%s: %s left open in %r" % (where, open_tags, text))
    marks(where, language, words_of(text).replace("&nbsp;", "\u00a0"), offset_in_placeholder=False)


class Structure(html.parser.HTMLParser):
    """A page's structure: its block elements, ids and links, in order."""
    BLOCKS = {"html", "head", "title", "body", "h1", "h2", "h3", "p", "ul", "ol", "li", "dl", "dt", "dd",
              "table", "tr", "th", "td", "a"}

    def __init__(self):
        super().__init__(convert_charrefs=True)
        self.parts = []
        self.lang = None

    def handle_starttag(self, tag, attrs):
        attrs = dict(attrs)
        if tag == "html":
            self.lang = attrs.get("lang")
        if tag in self.BLOCKS or "id" in attrs:
            self.parts.append((tag, attrs.get("id"), attrs.get("href")))


def structure(page):
    parser = Structure()
    parser.feed(page)
    return parser


def texts_of(page):
    # Runs of ASCII blanks only: a no-break space is part of the text.
    return [re.sub(r"[ \t\r\n]+", " ", match.group(3)).strip(" ") for match in TEXT_ELEMENT.finditer(page)]


def check_help(tool, lupdate, source_dir, app_dir, languages):
    english_path = os.path.join(source_dir, "assets", "Pellicor.html")
    with open(english_path, encoding="utf-8") as page:
        english = page.read()
    help_dir = os.path.join(source_dir, "assets", "help")
    with tempfile.TemporaryDirectory() as scratch:
        texts = os.path.join(scratch, "texts.cpp")
        fresh = os.path.join(scratch, "fresh.ts")
        subprocess.run([tool, "texts", english_path, texts], check=True)
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-source-language", "en",
                        texts, "-ts", fresh], check=True)
        current = set(messages(fresh))
    if len(current) < 100:
        problems.append("the help page tool found only %d texts in the page" % len(current))
    names = sorted(name for name in os.listdir(help_dir) if name.endswith(".ts"))
    help_languages = {check(os.path.join(help_dir, name), current, set(), prefix="pellicor") for name in names}
    for language in sorted(set(languages) - help_languages):
        problems.append("the help page has no catalogue pellicor_%s.ts" % language)
    english_structure = structure(english)
    english_texts = texts_of(english)
    for language in sorted(help_languages):
        page_path = os.path.join(app_dir, "Pellicor_%s.html" % language)
        if not os.path.isfile(page_path):
            problems.append("%s was not built" % page_path)
            continue
        with open(page_path, encoding="utf-8") as page:
            translated = page.read()
        name = os.path.basename(page_path)
        found = structure(translated)
        if found.parts != english_structure.parts:
            first = next((i for i, (a, b) in enumerate(zip(found.parts, english_structure.parts)) if a != b),
                         min(len(found.parts), len(english_structure.parts)))
            problems.append("%s differs in structure from the English page from its part %d: %s where it has %s"
                            % (name, first, found.parts[first:first + 3], english_structure.parts[first:first + 3]))
        if found.lang != language.replace("_", "-"):
            problems.append("%s says its language is %r" % (name, found.lang))
        translated_texts = texts_of(translated)
        if len(translated_texts) != len(english_texts):
            problems.append("%s has %d texts where the English page has %d"
                            % (name, len(translated_texts), len(english_texts)))
        for english_text, text in zip(english_texts, translated_texts):
            if text == english_text:
                problems.append("%s: left in English: %r" % (name, text[:70]))
            marks(name, language, words_of(text).replace("&nbsp;", "\u00a0"), offset_in_placeholder=False)
    return len(help_languages), len(current)


def main():
    lupdate, source_dir, help_tool, app_dir = sys.argv[1:5]
    catalogues = os.path.join(source_dir, "assets", "translations")
    folders = [os.path.join(source_dir, folder) for folder in SOURCE_FOLDERS
               if os.path.isdir(os.path.join(source_dir, folder))]
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-source-language", "en",
                        *folders, "-ts", fresh], check=True)
        found = messages(fresh)
    current = set(found)
    counted = {key for key, (texts, kind, numerus) in found.items() if numerus}
    if len(current) < 50:
        problems.append("lupdate found only %d texts" % len(current))
    names = sorted(name for name in os.listdir(catalogues) if name.endswith(".ts"))
    for name in REQUIRED:
        if name not in names:
            problems.append("%s is missing (the catalogues are %s)" % (name, names))
    languages = [check(os.path.join(catalogues, name), current, counted) for name in names]
    if "varnelo_en.ts" not in names:
        problems.append("varnelo_en.ts, the English plural forms, is missing")
    pages, page_texts = check_help(help_tool, lupdate, source_dir, app_dir,
                                   [language for language in languages if language not in PLURAL_ONLY])
    for problem in problems:
        print("FAIL:", problem)
    print("%d catalogues, %d texts each; %d help pages, %d texts each: %s"
          % (len(names), len(current), pages, page_texts, "PASS" if not problems else "FAIL"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
