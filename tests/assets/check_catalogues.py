#!/usr/bin/python3
"""The catalogues of the program's texts in other languages, checked.

For each assets/translations/varnelo_<language>.ts present (German, French and
Spanish at least; any other language found is checked the same way):
  - its language attribute is the <language> of its file name, and a language
    whose number of plural forms is known (PLURAL_FORMS);
  - it holds exactly the source texts the program has now: lupdate run afresh
    over the sources finds the same (context, source) pairs, none missing and
    none left over;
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
    U+00A0 or U+202F, keeps the sign on the word's line).
Usage: check_catalogues.py LUPDATE SOURCE_DIR
"""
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
PLURAL_FORMS = {"de": 2, "fr": 2, "es": 2, "it": 2, "nl": 2, "pt_BR": 2, "pl": 3, "ja": 1}

# The menus' source texts, as the menu bar groups them.
MENUS = {
    "menu bar": ["&File", "&Options", "&Help"],
    "File": ["System Date && Time Settings", "Wakeup Call", "&Exit"],
    "Options": ["System Format (Regional Settings)", "12 Hour Format (AM or PM)", "24 Hour Format",
                "World Location Markers", "&Day and Night", "Pin This Place", "Next Shared Working Hour",
                "Previous Shared Working Hour"],
    "Help": ["Help &Topics", "&About"],
}

problems = []


def messages(path):
    """{(context, source): (texts, type, numerus)} of a catalogue; texts holds
    the translation, or each plural form of a plural entry."""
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
            found[(name, message.findtext("source"))] = (texts, translation.get("type"), numerus)
    return found


def access_key(text):
    """The character after a single "&", lower case; None without one."""
    match = re.search(r"(?<!&)&([^&])", text.replace("&&", ""))
    return match.group(1).lower() if match else None


def placeholders(text):
    return sorted(re.findall(r"%(?:\d|n)", text))


def check(path, current_sources, counted_sources):
    name = os.path.basename(path)
    language = ElementTree.parse(path).getroot().get("language")
    if name != "varnelo_%s.ts" % language:
        problems.append("%s has the language attribute %r" % (name, language))
    forms = PLURAL_FORMS.get(language)
    if forms is None:
        problems.append("%s: the plural forms of %r are not known here (PLURAL_FORMS)" % (name, language))
    entries = messages(path)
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
    for (context, source), (texts, kind, numerus) in entries.items():
        where = "%s %s %r" % (name, context, source)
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
            if language == "fr":
                for match in re.finditer(r" [:;!?]", text):
                    problems.append("%s: an ordinary space before %r in %r (U+00A0 or U+202F instead)"
                                    % (where, match.group()[1], text))
    for menu, sources in MENUS.items():
        keys = []
        for source in sources:
            translation = entries.get(("Menus", source), ([""], None, False))[0][0]
            if (access_key(source) is None) != (access_key(translation) is None):
                problems.append("%s: %r has an access key where %r has none, or none where it has one"
                                % (name, translation, source))
            if access_key(translation):
                keys.append(access_key(translation))
        if len(keys) != len(set(keys)):
            problems.append("%s: the %s menu's access keys repeat: %s" % (name, menu, keys))


def main():
    lupdate, source_dir = sys.argv[1], sys.argv[2]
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
    for name in names:
        check(os.path.join(catalogues, name), current, counted)
    for problem in problems:
        print("FAIL:", problem)
    print("%d catalogues, %d texts each: %s" % (len(names), len(current), "PASS" if not problems else "FAIL"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
