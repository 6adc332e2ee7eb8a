#!/usr/bin/env python3
"""Takes the later habitats out of the page's first package, each into a package of its own
that the page fetches the first time the player goes there.

  split_habitats.py --stage STAGE --first nibblet --later arctic --later pasture ... --out WEB
  split_habitats.py --stage STAGE --build-list content/BuildList.json --out WEB
      (every scene of the build list after the forest is a later habitat)

STAGE holds one folder per package (STAGE/<name>/ becomes <name>.data with its loader
<name>.data.js). A file of STAGE/<first>/ belongs to a later habitat when one of the folders on
its path is named after it (art/arctic/..., sound/arctic/...) or it is the habitat's scene
(Scenes/arctic.json); it moves to STAGE/habitat-<name>/ under the same path, unless the first
package's own content asks for it (the menu's level buttons name each habitat's settings,
which name its swimming sounds): what the first scenes (those up to the forest) and every
resource outside the later habitats' folders refer to ({"asset": ...}, followed through the
resources they name) stays. WEB/packages.json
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


def asset_refs(node):
    if isinstance(node, dict):
        for key, value in node.items():
            if key == 'asset' and isinstance(value, str):
                yield value
            else:
                yield from asset_refs(value)
    elif isinstance(node, list):
        for value in node:
            yield from asset_refs(value)


def needed_by_first(content, first_scenes, later):
    """Every resource the first package's scenes and shared resources refer to, directly or
    through the resources they name."""
    resources = os.path.join(content, 'Resources')
    todo = [os.path.join(content, 'Scenes', f'{scene}.json') for scene in first_scenes]
    lowered = {name.lower() for name in later}
    for folder, _dirs, files in os.walk(resources):
        parts = {p.lower() for p in os.path.relpath(folder, resources).replace(os.sep, '/').split('/')}
        if not parts & lowered:
            todo += [os.path.join(folder, f) for f in files if f.endswith('.json')]
    needed, seen = set(), set()
    while todo:
        path = todo.pop()
        if path in seen or not os.path.isfile(path):
            continue
        seen.add(path)
        try:
            with open(path, encoding='utf-8') as f:
                doc = json.load(f)
        except ValueError:
            continue
        for ref in asset_refs(doc):
            needed.add(ref.split('#', 1)[0])
            todo.append(os.path.join(resources, ref.split('#', 1)[0] + '.json'))
    return needed


def resource_id(rel):
    """"baked/Resources/sound/arctic/swim.ogg" -> "sound/arctic/swim" (None outside Resources)."""
    parts = rel.split('/')
    if 'Resources' not in parts:
        return None
    inner = parts[parts.index('Resources') + 1:]
    base = inner[-1]
    for mark in ('.', '@'):
        if mark in base:
            base = base[:base.index(mark)]
    return '/'.join(inner[:-1] + [base])


def split(stage, first, later, first_scenes=()):
    """Moves the habitats' files; returns {habitat: number of files moved}."""
    root = os.path.join(stage, first)
    keep = needed_by_first(os.path.join(root, 'content'), first_scenes, later)
    moved = {}
    for folder, _dirs, files in os.walk(root):
        for name in files:
            rel = os.path.relpath(os.path.join(folder, name), root).replace(os.sep, '/')
            owner = habitat_of(rel, later)
            if not owner or resource_id(rel) in keep:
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
    first_scenes = []
    if args.build_list:
        with open(args.build_list, encoding='utf-8') as f:
            scenes = json.load(f)['scenes']
        cut = scenes.index(FIRST_HABITAT) + 1
        first_scenes, args.later = scenes[:cut], args.later + scenes[cut:]
    if not os.path.isdir(os.path.join(args.stage, args.first)):
        sys.exit(f'split_habitats: no folder {args.first} in {args.stage}')
    moved = split(args.stage, args.first, args.later, first_scenes)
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
