#!/usr/bin/env python3
"""Contact sheets of the game's pictures, for choosing and checking topics.

Renders each picture of a topic from the emoji icon set at tile size and lays
them out on one PNG, labelled with their names, or with numbers in a shuffled
order for a blind clue check (the key then goes to a separate JSON file).

Needs rsvg-convert and ImageMagick's montage on the PATH.

  contact_sheet.py --topic wildanimals --out sheet.png
  contact_sheet.py --topic wildanimals --numbered 7 --key key.json --out blind.png
  contact_sheet.py --icons giraffe zebra lion --out scout.png
"""

import argparse
import json
import os
import random
import subprocess
import sys
import tempfile

from check_content import load_icon_table

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
DEFAULT_ICONS = os.path.join(ROOT, "node_modules", "@iconify-json", "noto", "icons.json")
DEFAULT_PICTURES = os.path.join(ROOT, "assets", "clues", "pictures.json")
DEFAULT_CATALOGUE = os.path.join(ROOT, "assets", "clues", "en.json")


def load_icon_set(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def icon_svg(icon_set, name):
    """The standalone SVG document of one icon, following aliases."""
    icons = icon_set["icons"]
    aliases = icon_set.get("aliases", {})
    seen = set()
    while name not in icons:
        if name in seen or name not in aliases:
            raise KeyError(f"no icon named '{name}'")
        seen.add(name)
        name = aliases[name]["parent"]
    icon = icons[name]
    width = icon.get("width", icon_set.get("width", 16))
    height = icon.get("height", icon_set.get("height", 16))
    return ('<svg xmlns="http://www.w3.org/2000/svg" '
            'xmlns:xlink="http://www.w3.org/1999/xlink" '
            f'viewBox="0 0 {width} {height}" width="{width}" height="{height}">'
            f'{icon["body"]}</svg>')


def render_tiles(icon_set, entries, tile, workdir):
    """entries: (label, icon name) pairs; returns (label, png path) pairs."""
    tiles = []
    for i, (label, icon) in enumerate(entries):
        svg = os.path.join(workdir, f"{i:03}.svg")
        png = os.path.join(workdir, f"{i:03}.png")
        with open(svg, "w", encoding="utf-8") as f:
            f.write(icon_svg(icon_set, icon))
        subprocess.run(["rsvg-convert", "-w", str(tile), "-h", str(tile),
                        "-b", "white", "-o", png, svg], check=True)
        tiles.append((label, png))
    return tiles


def montage(tiles, out, columns, tile):
    cmd = ["montage", "-background", "white", "-font", "DejaVu-Sans",
           "-pointsize", str(max(12, tile // 9))]
    for label, png in tiles:
        cmd += ["-label", label, png]
    cmd += ["-tile", f"{columns}x", "-geometry", f"{tile}x{tile}+10+6", out]
    subprocess.run(cmd, check=True)


def icon_for(table, img):
    """The icon that draws a picture: the table's, else the one named like its file."""
    stem = os.path.splitext(os.path.basename(img.replace("\\", "/")))[0]
    for key in (img, stem):
        if key in table:
            return table[key]
    return stem


def topic_entries(pictures_path, topic, catalogue=DEFAULT_CATALOGUE):
    """(record name, icon name) pairs of one topic's pictures in the catalogue."""
    with open(catalogue, encoding="utf-8") as f:
        records = json.load(f).get(topic) or []
    table = load_icon_table(pictures_path)
    entries = [(r["name"], icon_for(table, r["img"])) for r in records
               if isinstance(r.get("name"), str) and isinstance(r.get("img"), str)]
    if not entries:
        sys.exit(f"no pictures for topic '{topic}' in {catalogue}")
    return entries


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("--icon-set", default=DEFAULT_ICONS, help="the icon set's icons.json")
    ap.add_argument("--pictures", default=DEFAULT_PICTURES, help="picture table")
    ap.add_argument("--topic", help="render the pictures of this topic")
    ap.add_argument("--icons", nargs="+", help="render these icon names instead")
    ap.add_argument("--numbered", type=int, metavar="SEED",
                    help="label tiles 1..n in an order shuffled with SEED")
    ap.add_argument("--key", help="with --numbered: write number -> name here")
    ap.add_argument("--tile", type=int, default=150, help="tile side in pixels")
    ap.add_argument("--columns", type=int, default=6)
    ap.add_argument("--out", required=True, help="output PNG")
    args = ap.parse_args()

    if args.icons:
        entries = [(name, name) for name in args.icons]
    elif args.topic:
        entries = topic_entries(args.pictures, args.topic)
    else:
        ap.error("give --topic or --icons")

    labels = [name for name, _ in entries]
    if args.numbered is not None:
        random.Random(args.numbered).shuffle(entries)
        key = {str(i + 1): name for i, (name, _) in enumerate(entries)}
        labels = list(key.keys())
        if args.key:
            with open(args.key, "w", encoding="utf-8") as f:
                json.dump(key, f, indent=2)
                f.write("\n")

    icon_set = load_icon_set(args.icon_set)
    with tempfile.TemporaryDirectory() as work:
        tiles = render_tiles(icon_set, entries, args.tile, work)
        tiles = [(label, png) for label, (_, png) in zip(labels, tiles)]
        montage(tiles, args.out, args.columns, args.tile)


if __name__ == "__main__":
    main()
