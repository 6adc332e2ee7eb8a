#!/usr/bin/env python3
"""Takes the later habitats out of the page's first package, each into a package of its own
that the page fetches the first time the player goes there.

  split_habitats.py --stage STAGE --first nibblet --later arctic --later pasture ... --out WEB
  split_habitats.py --stage STAGE --build-list content/BuildList.json --out WEB
      (every scene of the build list after the forest is a later habitat)

STAGE holds one folder per package (STAGE/<name>/ becomes <name>.data with its loader
<name>.data.js). A file of STAGE/<first>/ belongs to a later habitat when one of the folders on
its path is named after it (art/arctic/..., sound/arctic/...) or it is the habitat's scene
(Scenes/arctic.json); it moves to STAGE/habitat-<name>/ under the same path. WEB/packages.json
then names each habitat's package for the page's runtime:
  {"arctic": {"loader": "habitat-arctic.data.js", "data": "habitat-arctic.data", "files": N}}
"""
import argparse
import json
import os
import sys


# The page starts with the scenes up to this one (the splash, the menu, the loading scene).
FIRST_HABITAT = 'forest'


def habitat_of(rel, later):
    parts = rel.split('/')
    for name in later:
        if name in parts[:-1] or (len(parts) >= 2 and parts[-2] == 'Scenes' and parts[-1] == name + '.json'):
            return name
    return None


def split(stage, first, later):
    """Moves the habitats' files; returns {habitat: number of files moved}."""
    root = os.path.join(stage, first)
    moved = {}
    for folder, _dirs, files in os.walk(root):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')
            owner = habitat_of(rel, later)
            if not owner:
                continue
            target = os.path.join(stage, f'habitat-{owner}', rel)
            os.makedirs(os.path.dirname(target), exist_ok=True)
            os.replace(os.path.join(folder, name), target)
            moved[owner] = moved.get(owner, 0) + 1
    return moved


def main():
    ap = argparse.ArgumentParser(description=__doc__, formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument('--stage', required=True)
    ap.add_argument('--first', default='nibblet')
    ap.add_argument('--later', action='append', default=[], metavar='HABITAT')
    ap.add_argument('--build-list', help='take the later habitats from this build list')
    ap.add_argument('--out', required=True)
    args = ap.parse_args()
    if args.build_list:
        with open(args.build_list, encoding='utf-8') as f:
            scenes = json.load(f)['scenes']
        args.later += scenes[scenes.index(FIRST_HABITAT) + 1:]
    if not os.path.isdir(os.path.join(args.stage, args.first)):
        sys.exit(f'split_habitats: no folder {args.first} in {args.stage}')
    moved = split(args.stage, args.first, args.later)
    listing = {name: {'loader': f'habitat-{name}.data.js', 'data': f'habitat-{name}.data', 'files': count}
               for name, count in sorted(moved.items())}
    os.makedirs(args.out, exist_ok=True)
    with open(os.path.join(args.out, 'packages.json'), 'w', encoding='utf-8') as f:
        json.dump(listing, f, indent=1, sort_keys=True)
    for name in args.later:
        print(f'habitat-{name}: {moved.get(name, 0)} files')
    return 0


if __name__ == '__main__':
    sys.exit(main())
