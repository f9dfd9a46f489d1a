#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
# Writes the web page's service worker into the site with its version: a
# hash of the contents of the site's other files, so that every build that
# changes a file makes the browsers cache the site afresh.
#   stamp-service-worker.py TEMPLATE SITE_DIR
import hashlib
import os
import sys


def main():
    template, site = sys.argv[1], sys.argv[2]
    digest = hashlib.sha256()
    for name in sorted(os.listdir(site)):
        if name == "service-worker.js":
            continue
        digest.update(name.encode() + b"\0")
        with open(os.path.join(site, name), "rb") as file:
            digest.update(file.read())
    with open(template, encoding="utf-8") as file:
        text = file.read().replace("@SITE_VERSION@", digest.hexdigest()[:16])
    with open(os.path.join(site, "service-worker.js"), "w", encoding="utf-8") as out:
        out.write(text)


if __name__ == "__main__":
    main()
