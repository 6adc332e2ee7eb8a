#!/usr/bin/env python3
"""Writes a deb-src sources file from the machine's own apt sources.

The web build fetches library sources with apt-get source through a private apt
configuration; this derives its entries from what the machine already uses, so no
mirror is named here and the machine's own files are only read.
usage: apt_sources.py OUT [ETC_APT]
"""
import glob
import os
import sys


def one_line_entries(path):
    out = []
    with open(path, encoding="utf-8") as f:
        for line in f:
            words = line.split("#", 1)[0].split()
            if len(words) >= 3 and words[0] == "deb":
                out.append("deb-src " + " ".join(words[1:]))
    return out


def deb822_stanzas(path):
    with open(path, encoding="utf-8") as f:
        text = f.read()
    for block in text.split("\n\n"):
        fields, key = {}, None
        for line in block.splitlines():
            if not line.strip() or line.lstrip().startswith("#"):
                continue
            if line[0] in " \t" and key:
                fields[key] += " " + line.strip()
                continue
            key, _, value = line.partition(":")
            key = key.strip()
            fields[key] = value.strip()
        if fields:
            yield fields


def deb822_entries(path):
    out = []
    for fields in deb822_stanzas(path):
        if "deb" not in fields.get("Types", "").split():
            continue
        if fields.get("Enabled", "yes").lower() == "no":
            continue
        stanza = ["Types: deb-src"]
        for key in ("URIs", "Suites", "Components", "Signed-By"):
            if key in fields:
                stanza.append(f"{key}: {fields[key]}")
        out.append("\n".join(stanza))
    return out


def main():
    out_path = sys.argv[1]
    etc = sys.argv[2] if len(sys.argv) > 2 else "/etc/apt"
    lines, stanzas = [], []
    for path in [os.path.join(etc, "sources.list")] + sorted(glob.glob(os.path.join(etc, "sources.list.d", "*.list"))):
        if os.path.isfile(path):
            lines += one_line_entries(path)
    for path in sorted(glob.glob(os.path.join(etc, "sources.list.d", "*.sources"))):
        stanzas += deb822_entries(path)
    if not lines and not stanzas:
        sys.exit("apt_sources.py: no deb entries in " + etc)
    os.makedirs(out_path, exist_ok=True)
    with open(os.path.join(out_path, "web.list"), "w", encoding="utf-8") as f:
        f.write("".join(line + "\n" for line in lines))
    with open(os.path.join(out_path, "web.sources"), "w", encoding="utf-8") as f:
        f.write("\n\n".join(stanzas) + ("\n" if stanzas else ""))


if __name__ == "__main__":
    main()
