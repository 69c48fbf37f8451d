#!/usr/bin/env python3
"""Fails when a translation is unfinished or missing: collects the texts of the sources into a copy of each
.ts file with lupdate (the repository's files stay untouched), then lists every text without a finished
translation.

    check_translations.py LUPDATE SOURCE_DIR... -- TS_FILE... [-- LUPDATE_OPTION...]
"""
import os
import shutil
import subprocess
import sys
import tempfile
import xml.etree.ElementTree as ET


def unfinished(ts_path):
    found = []
    for context in ET.parse(ts_path).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            kind = translation.get("type", "")
            if kind in ("vanished", "obsolete"):
                continue
            empty = not (translation.text or "").strip() and not list(translation)
            if kind == "unfinished" or empty:
                found.append(f"{name}: {message.findtext('source')!r}")
    return found


def main(argv):
    parts = " ".join(argv[1:]).split(" -- ")
    if len(parts) < 2:
        print(__doc__, file=sys.stderr)
        return 2
    lupdate, *sources = parts[0].split()
    ts_files = parts[1].split()
    options = parts[2].split() if len(parts) > 2 else []
    failures = 0
    with tempfile.TemporaryDirectory() as scratch:
        for ts in ts_files:
            copy = os.path.join(scratch, os.path.basename(ts))
            shutil.copyfile(ts, copy)
            run = subprocess.run([lupdate, *options, *sources, "-ts", copy], capture_output=True, text=True)
            if run.returncode != 0:
                print(f"lupdate failed on {ts}:\n{run.stdout}{run.stderr}")
                return 1
            missing = unfinished(copy)
            name = os.path.basename(ts)
            if missing:
                failures += 1
                print(f"{name}: {len(missing)} text(s) without a finished translation "
                      "(run `ninja update_translations`, then translate them):")
                for entry in missing:
                    print("    " + entry)
            else:
                print(f"{name}: every text translated")
    return 1 if failures else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv))
