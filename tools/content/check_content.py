#!/usr/bin/env python3
"""Checks the game's content files against each other and against what the
game needs to play them, before a build. Exits non-zero and names the file
and entry at fault when something is wrong; what the game plays all the same
(a small topic, a long clue) is only warned about. Repeated clues, clues that
name their picture and the fonts are the content test's (content_tests).

  check_content.py            (run from anywhere; reads the repository's assets/)

What it checks:
- every clue catalogue (assets/clues/<lang>.json): topics are written as
  normalised keys; every record has a name, a picture and prompts whose first
  member holds "easy" and "hard" lists; names are lower-case ASCII and unique
  across topics; pictures are unique in their topic
- the picture table (assets/clues/pictures.json): flat, objects with an
  "icon", or either grouped; a picture it does not name is drawn by the icon
  named like its file. With node_modules/ installed, every icon exists.
- the English catalogue: warns of a topic smaller than the largest board, a
  picture with fewer than two easy or hard clues, a clue over 45 characters
- other languages: the same topics, records and clue counts as English
- the theme table: one picture per topic of the level list, each a picture of
  that topic
- the level list: numbered levels, known topics, budgets that hold the clues
  every stage of the level asks for (as the game refuses a list that does
  not), and a title string for every topic
"""

import json
import os
import re
import sys

ROOT = os.path.dirname(os.path.dirname(os.path.dirname(os.path.abspath(__file__))))
ASSETS = os.path.join(ROOT, "assets")

LARGEST_BOARD = 15           # pictures on the board of a five-stage level's last stages
TUTORIAL_CLUES = [1, 2, 3]   # clues asked per stage of the first level
LEVEL_CLUES = [3, 3, 3, 3, 3]
ICONS = os.path.join(ROOT, "node_modules", "@iconify-json", "noto", "icons.json")
NAME = re.compile(r"^[a-z][a-z0-9]*$")

errors = []
warnings = []


def error(where, message):
    errors.append(f"{where}: {message}")


def load(path):
    with open(path, encoding="utf-8") as f:
        return json.load(f)


def normalise(topic):
    return topic.lower().replace(" ", "")


def prompts_of(record):
    prompts = record.get("prompts")
    if not isinstance(prompts, dict) or not prompts:
        return None
    return next(iter(prompts.values()))


def picture_key(img):
    """The picture's key as the game builds its address: a leading "12. "
    style number dropped, backslashes turned into slashes."""
    key = img.replace("\\", "/")
    return re.sub(r"^[0-9]+\. ", "", key)


def picture_stem(img):
    return os.path.splitext(os.path.basename(picture_key(img)))[0]


def load_icon_table(path):
    """Picture name to icon name; the table may be flat, give objects with an
    "icon", or group either (two levels at most)."""
    where = os.path.relpath(path, ROOT)
    table = {}
    if not os.path.exists(path):
        return table

    def collect(node, depth):
        if depth > 2:
            error(where, "nested too deeply")
            return
        for key, value in node.items():
            if isinstance(value, str):
                table[key] = value
            elif isinstance(value, dict) and isinstance(value.get("icon"), str):
                table[key] = value["icon"]
            elif isinstance(value, dict):
                collect(value, depth + 1)
            else:
                error(where, f"'{key}' is neither an icon name nor a group of them")

    doc = load(path)
    if not isinstance(doc, dict):
        error(where, "not an object")
    else:
        collect(doc, 0)
    return table


def icon_for(table, img):
    for key in (img, picture_key(img), picture_stem(img)):
        if key in table:
            return table[key]
    return picture_stem(img)


def check_catalogue(path, pictures, icons):
    catalogue = load(path)
    where = os.path.relpath(path, ROOT)
    names = {}
    for topic, records in catalogue.items():
        if topic != normalise(topic):
            error(where, f"topic '{topic}' is not written as a normalised key")
        if not isinstance(records, list):
            error(where, f"topic '{topic}' is not a list")
            continue
        imgs = set()
        for record in records:
            name = record.get("name")
            at = f"{where} {topic}/{name}"
            if not isinstance(name, str) or not NAME.match(name):
                error(at, "name must be lower-case ASCII letters and digits")
            elif name in names:
                error(at, f"name also used in topic '{names[name]}'")
            else:
                names[name] = topic
            img = record.get("img")
            if not isinstance(img, str) or not img:
                error(at, "no picture")
            elif img in imgs:
                error(at, f"picture {img} used twice in the topic")
            else:
                imgs.add(img)
                icon = icon_for(pictures, img)
                if icons is not None and icon not in icons:
                    error(at, f"picture {img} is drawn by the icon '{icon}', which the icon set "
                              "lacks (name the right one in clues/pictures.json)")
            lang = prompts_of(record)
            if lang is None:
                error(at, "prompts missing or empty")
                continue
            for difficulty in ("easy", "hard"):
                clues = lang.get(difficulty)
                if not isinstance(clues, list) or not all(isinstance(c, str) and c.strip()
                                                          for c in clues):
                    error(at, f"'{difficulty}' must be a list of non-empty texts")
    return catalogue


def check_english(catalogue):
    where = "assets/clues/en.json"
    for topic, records in catalogue.items():
        if len(records) < LARGEST_BOARD:
            warnings.append(f"{where}: topic '{topic}' has {len(records)} pictures and plays on "
                            f"boards smaller than the largest ({LARGEST_BOARD})")
        for record in records:
            lang = prompts_of(record) or {}
            at = f"{where} {topic}/{record.get('name')}"
            for difficulty in ("easy", "hard"):
                clues = lang.get(difficulty) or []
                if len(clues) < 2:
                    warnings.append(f"{at}: {len(clues)} {difficulty} clues, where the shipped "
                                    "pictures have two or more")
                for clue in clues:
                    if len(clue) > 45:
                        warnings.append(f"{at}: clue of {len(clue)} characters: '{clue}'")


def check_translation(path, english):
    where = os.path.relpath(path, ROOT)
    other = load(path)
    if set(other) != set(english):
        error(where, "topics differ from the English catalogue")
    for topic, records in english.items():
        theirs = {r.get("name"): r for r in other.get(topic, [])}
        for record in records:
            at = f"{where} {topic}/{record['name']}"
            match = theirs.get(record["name"])
            if match is None:
                error(at, "missing")
                continue
            if match.get("img") != record["img"]:
                error(at, "picture differs from English")
            mine, their = prompts_of(record) or {}, prompts_of(match) or {}
            for difficulty in ("easy", "hard"):
                if len(their.get(difficulty) or []) != len(mine.get(difficulty) or []):
                    error(at, f"{difficulty} clue count differs from English "
                              "(clue i means the same in every language)")


def budget_of(value):
    """A budget as the game reads it: a whole number (3 or 3.0), or a text of
    digits with trailing stars ("6*"); None for anything else."""
    if isinstance(value, bool):
        return None
    if isinstance(value, int):
        return value
    if isinstance(value, float):
        return int(value) if value.is_integer() else None
    if isinstance(value, str):
        match = re.fullmatch(r"([0-9]+)\**", value)
        return int(match.group(1)) if match else None
    return None


def check_levels(english, themes, strings):
    where = "assets/levels.json"
    levels = load(os.path.join(ASSETS, "levels.json")).get("levelData")
    if not isinstance(levels, dict) or not levels:
        error(where, "no levelData")
        return
    try:
        order = sorted(levels, key=int)
    except ValueError:
        error(where, "level names must be integers")
        return
    used = set()
    for index, number in enumerate(order):
        level = levels[number]
        at = f"{where} level {number}"
        topics = level.get("topics")
        if not isinstance(topics, dict) or not topics:
            error(at, "no topics")
            continue
        if not isinstance(level.get("isHard", False), bool):
            error(at, "isHard must be true or false")
        if index == 0 and level.get("isHard"):
            warnings.append(f"{at}: the first level is the tutorial and is never played hard")
        budget = 0
        for topic, value in topics.items():
            key = normalise(topic)
            used.add(key)
            if key not in english:
                error(at, f"topic '{topic}' is not in the clue catalogue")
            count = budget_of(value)
            if count is None:
                error(at, f"topic '{topic}': budget {value!r} is not a count")
                continue
            if count <= 0:
                warnings.append(f"{at}: topic '{topic}' has no budget")
            budget += max(count, 0)
        # The game refuses a list with a level whose budgets hold fewer clues
        # than its stages ask for.
        asked = sum(TUTORIAL_CLUES if index == 0 else LEVEL_CLUES)
        if budget < asked:
            error(at, f"budgets add up to {budget}; its stages ask for {asked}")
    for topic in sorted(used):
        path = themes.get(topic)
        if path is None:
            error("assets/themes.json", f"no theme picture for topic '{topic}'")
        elif not any(r["img"] == path for r in english.get(topic, [])):
            error("assets/themes.json", f"{topic}: {path} is not a picture of the topic")
        if f"topic.{topic}" not in strings:
            error("assets/strings/en.json", f"no title 'topic.{topic}'")
    for topic in english:
        if topic not in used:
            warnings.append(f"{where}: topic '{topic}' is never played")


def main():
    pictures = load_icon_table(os.path.join(ASSETS, "clues", "pictures.json"))
    icons = None
    if os.path.exists(ICONS):
        icon_set = load(ICONS)
        icons = set(icon_set.get("icons", {})) | set(icon_set.get("aliases", {}))
    english = check_catalogue(os.path.join(ASSETS, "clues", "en.json"), pictures, icons)
    check_english(english)
    clue_dir = os.path.join(ASSETS, "clues")
    for file in sorted(os.listdir(clue_dir)):
        if file.endswith(".json") and file not in ("en.json", "pictures.json"):
            check_catalogue(os.path.join(clue_dir, file), pictures, None)  # icons: English has them all
            check_translation(os.path.join(clue_dir, file), english)
    named = {key for records in english.values() for r in records if isinstance(r.get("img"), str)
             for key in (r["img"], picture_key(r["img"]), picture_stem(r["img"]))}
    for key in pictures:
        if key not in named:
            warnings.append(f"assets/clues/pictures.json: {key} is not a picture of any clue")
    themes = {normalise(k): v for k, v in load(os.path.join(ASSETS, "themes.json")).items()}
    strings = load(os.path.join(ASSETS, "strings", "en.json"))
    check_levels(english, themes, strings)

    for line in warnings:
        print("warning: " + line)
    for line in errors:
        print("error: " + line)
    pictures_total = sum(len(r) for r in english.values())
    print(f"{len(english)} topics, {pictures_total} pictures: "
          f"{len(errors)} errors, {len(warnings)} warnings")
    return 1 if errors else 0


if __name__ == "__main__":
    sys.exit(main())
