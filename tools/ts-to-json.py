#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# The desktop's translation file as JSON for the web page:
# {"context": {"German source": "English"}}, finished entries only.
#   ts-to-json.py brovantik_en.ts texts-en.json
import json
import sys
import xml.etree.ElementTree as ElementTree


def main():
    source, target = sys.argv[1], sys.argv[2]
    texts = {}
    for context in ElementTree.parse(source).getroot().iter("context"):
        name = context.findtext("name")
        for message in context.iter("message"):
            translation = message.find("translation")
            if translation is None or translation.get("type") in ("unfinished", "obsolete", "vanished"):
                continue
            texts.setdefault(name, {})[message.findtext("source")] = translation.text or ""
    with open(target, "w", encoding="utf-8") as out:
        json.dump(texts, out, ensure_ascii=False, sort_keys=True)


if __name__ == "__main__":
    main()
