#!/usr/bin/env python3
"""Packs the page's content: a first package with everything the menu and the first habitat
need, and one package per later habitat, fetched the first time the player goes there.

  habitat_packages.py --out build/web --map content@/nibblet/content --map baked@/nibblet/baked \
      --later arctic --later underground --later pasture --later meadow [--exclude '*.py']

A file belongs to a later habitat when one of the folders on its path is named after it
(art/arctic/..., sound/arctic/...) or it is that habitat's scene (Scenes/arctic.json).
Writes, with Debian emscripten's file_packager:
  content.data + content.js              the first package (the page loads content.js first)
  habitat-<name>.data + habitat-<name>.js  each later habitat
  packages.json                          {"<name>": {"loader": ..., "data": ..., "bytes": N}}
and prints each package's size.
"""
import argparse
import fnmatch
import json
import os
import shutil
import subprocess
import sys


def file_packager():
    for candidate in (shutil.which('file_packager'), '/usr/share/emscripten/tools/file_packager.py'):
        if candidate and os.path.exists(candidate):
            return [sys.executable, candidate] if candidate.endswith('.py') else [candidate]
    sys.exit('habitat_packages: file_packager not found (Debian package emscripten)')


def habitat_of(rel, later):
    parts = rel.replace(os.sep, '/').split('/')
    for name in later:
        if name in parts[:-1] or (len(parts) >= 2 and parts[-2] == 'Scenes' and parts[-1] == name + '.json'):
            return name
    return None


def sort_files(maps, later, excludes):
    """{package name: [(source file, path in the page)]}; the first package is ''."""
    packages = {'': []}
    for src, dest in maps:
        for folder, dirs, files in os.walk(src):
            dirs.sort()
            for name in sorted(files):
                path = os.path.join(folder, name)
                rel = os.path.relpath(path, src)
                if any(fnmatch.fnmatch(rel, pattern) or fnmatch.fnmatch(name, pattern) for pattern in excludes):
                    continue
                owner = habitat_of(rel, later) or ''
                packages.setdefault(owner, []).append((path, dest.rstrip('/') + '/' + rel.replace(os.sep, '/')))
    return packages


def pack(out, base, files, tool):
    """One package of `files` (source, path in the page), run from `out` so the loader asks
    for the data file by its plain name, next to the page."""
    data = base + '.data'
    loader = base + '.js'
    # file_packager takes src@dst pairs; '@' inside a name is written '@@'. Thousands of pairs
    # fit on a Linux command line.
    pairs = [f"{src.replace('@', '@@')}@{dst.replace('@', '@@')}" for src, dst in files]
    done = subprocess.run([*tool, data, '--preload', *pairs, f'--js-output={loader}', '--no-node'],
                          stdout=subprocess.DEVNULL, stderr=subprocess.PIPE, text=True, cwd=out)
    if done.returncode != 0:
        sys.exit(f'habitat_packages: file_packager failed for {base}:\n{done.stderr}')
    return os.path.getsize(os.path.join(out, data))


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--out', required=True)
    ap.add_argument('--map', action='append', required=True, metavar='SRC@DEST')
    ap.add_argument('--later', action='append', default=[], metavar='HABITAT')
    ap.add_argument('--exclude', action='append', default=[], metavar='GLOB')
    args = ap.parse_args()
    maps = []
    for m in args.map:
        src, _, dest = m.partition('@')
        if not dest or not os.path.isdir(src):
            sys.exit(f'habitat_packages: --map wants an existing SRC folder @ DEST path (got {m})')
        maps.append((os.path.abspath(src), dest))
    os.makedirs(args.out, exist_ok=True)
    tool = file_packager()
    packages = sort_files(maps, args.later, args.exclude)
    listing = {}
    size = pack(args.out, 'content', packages.pop(''), tool)
    print(f'content.data: {size / 1e6:.1f} MB (the menu, the first habitat and everything shared)')
    for name in args.later:
        files = packages.get(name, [])
        if not files:
            continue
        base = f'habitat-{name}'
        size = pack(args.out, base, files, tool)
        listing[name] = {'loader': base + '.js', 'data': base + '.data', 'bytes': size}
        print(f'{base}.data: {size / 1e6:.1f} MB ({len(files)} files)')
    with open(os.path.join(args.out, 'packages.json'), 'w', encoding='utf-8') as f:
        json.dump(listing, f, indent=1, sort_keys=True)
    return 0


if __name__ == '__main__':
    sys.exit(main())
