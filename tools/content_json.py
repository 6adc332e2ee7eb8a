"""Writes content JSON the way the generators in content/art do: every part that fits
on a line is written on one line, so generated scenes stay readable and diff well."""
import json


def dump(value, indent=0):
    """JSON with every part that fits on a line written on one line."""
    flat = json.dumps(value)
    if len(flat) + indent <= 110 or not isinstance(value, (dict, list)):
        return flat
    pad = " " * (indent + 1)
    if isinstance(value, dict):
        items = [f"{pad}{json.dumps(k)}: {dump(v, indent + 1)}" for k, v in value.items()]
        return "{\n" + ",\n".join(items) + "\n" + " " * indent + "}"
    items = [pad + dump(v, indent + 1) for v in value]
    return "[\n" + ",\n".join(items) + "\n" + " " * indent + "]"


class Ids:
    """Hands out the object and component ids of one generated file: 1, 2, 3, ..."""

    def __init__(self):
        self.n = 0

    def __call__(self):
        self.n += 1
        return self.n
