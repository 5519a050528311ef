#!/usr/bin/python3
"""The catalogues of the program's texts in other languages, checked.

For each assets/translations/varnelo_<language>.ts:
  - it holds exactly the source texts the program has now: lupdate run afresh
    over the sources finds the same (context, source) pairs, none missing and
    none left over;
  - every entry is translated and finished (no unfinished, obsolete or
    vanished entry, no empty translation);
  - a translation keeps its source's placeholders (%1, %2) and line breaks;
  - each menu's access keys (a single "&") stay unique, and so do the menu
    bar's, and an item has one exactly when its English source has one.
Usage: check_catalogues.py LUPDATE SOURCE_DIR
"""
import os
import re
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ElementTree

# The menus' source texts, as the menu bar groups them.
MENUS = {
    "menu bar": ["&File", "&Options", "&Help"],
    "File": ["System Date && Time Settings", "Wakeup Call", "&Exit"],
    "Options": ["System Format (Regional Settings)", "12 Hour Format (AM or PM)", "24 Hour Format",
                "World Location Markers", "&Day and Night"],
    "Help": ["Help &Topics", "&About"],
}

problems = []


def messages(path):
    """{(context, source): (translation, type)} of a catalogue."""
    found = {}
    for context in ElementTree.parse(path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            found[(name, message.findtext("source"))] = (translation.text or "", translation.get("type"))
    return found


def access_key(text):
    """The character after a single "&", lower case; None without one."""
    match = re.search(r"(?<!&)&([^&])", text.replace("&&", ""))
    return match.group(1).lower() if match else None


def check(path, current_sources):
    language = os.path.basename(path)
    entries = messages(path)
    missing = current_sources - set(entries)
    extra = set(entries) - current_sources
    if missing:
        problems.append("%s lacks %s" % (language, sorted(missing)))
    if extra:
        problems.append("%s holds texts the program no longer has: %s" % (language, sorted(extra)))
    for (context, source), (translation, kind) in entries.items():
        where = "%s %s %r" % (language, context, source)
        if kind in ("unfinished", "obsolete", "vanished"):
            problems.append("%s is %s" % (where, kind))
        if not translation.strip():
            problems.append("%s has no translation" % where)
        if sorted(re.findall(r"%\d", source)) != sorted(re.findall(r"%\d", translation)):
            problems.append("%s: the placeholders differ in %r" % (where, translation))
        if source.count("\n") != translation.count("\n"):
            problems.append("%s: the line breaks differ in %r" % (where, translation))
    for menu, sources in MENUS.items():
        keys = []
        for source in sources:
            translation = entries.get(("Menus", source), ("", None))[0]
            if (access_key(source) is None) != (access_key(translation) is None):
                problems.append("%s: %r has an access key where %r has none, or none where it has one"
                                % (language, translation, source))
            if access_key(translation):
                keys.append(access_key(translation))
        if len(keys) != len(set(keys)):
            problems.append("%s: the %s menu's access keys repeat: %s" % (language, menu, keys))


def main():
    lupdate, source_dir = sys.argv[1], sys.argv[2]
    catalogues = os.path.join(source_dir, "assets", "translations")
    with tempfile.TemporaryDirectory() as scratch:
        fresh = os.path.join(scratch, "fresh.ts")
        subprocess.run([lupdate, "-silent", "-locations", "none", "-no-obsolete", "-source-language", "en",
                        *(os.path.join(source_dir, folder) for folder in ("mainwindow", "aboutbox", "toolkit")),
                        "-ts", fresh], check=True)
        current = set(messages(fresh))
    if len(current) < 50:
        problems.append("lupdate found only %d texts" % len(current))
    names = sorted(name for name in os.listdir(catalogues) if name.endswith(".ts"))
    if names != ["varnelo_de.ts", "varnelo_es.ts", "varnelo_fr.ts"]:
        problems.append("the catalogues are %s" % names)
    for name in names:
        check(os.path.join(catalogues, name), current)
    for problem in problems:
        print("FAIL:", problem)
    print("%d catalogues, %d texts each: %s" % (len(names), len(current), "PASS" if not problems else "FAIL"))
    return 1 if problems else 0


if __name__ == "__main__":
    sys.exit(main())
