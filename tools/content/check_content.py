#!/usr/bin/env python3
"""Checks the game's content files against each other and against the rules
that make a board playable. Exits non-zero and names the file and entry at
fault when something is wrong; long clues are only warned about.

  check_content.py            (run from anywhere; reads the repository's assets/)

What it checks:
- every clue catalogue (assets/clues/<lang>.json): topics are written as
  normalised keys; every record has a name, a picture and prompts whose first
  member holds "easy" and "hard" lists; names are lower-case ASCII and unique
  across topics; pictures are unique and listed in the picture table
- the English catalogue: at least two easy and two hard clues per picture, no
  clue longer than 60 characters (warned above 45), no clue repeated, no clue
  containing its own picture's name; every topic big enough for the largest
  board
- other languages: the same topics, records and clue counts as English
- the theme table: one picture per topic of the level list, each a picture of
  that topic
- the level list: numbered levels, known topics, budgets that cover every
  stage, and a title string for every topic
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


def check_catalogue(path, pictures):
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
                if img not in pictures:
                    error(at, f"picture {img} is not in the picture table")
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


def answer_pattern(name):
    return re.compile(r"\b" + re.escape(name) + r"(s|es)?\b", re.IGNORECASE)


def check_english(catalogue):
    where = "assets/clues/en.json"
    seen = {}
    for topic, records in catalogue.items():
        if len(records) < LARGEST_BOARD:
            error(where, f"topic '{topic}' has {len(records)} pictures, a board needs "
                         f"{LARGEST_BOARD}")
        for record in records:
            lang = prompts_of(record) or {}
            at = f"{where} {topic}/{record.get('name')}"
            own = answer_pattern(record.get("name", ""))
            for difficulty in ("easy", "hard"):
                clues = lang.get(difficulty) or []
                if len(clues) < 2:
                    error(at, f"needs at least 2 {difficulty} clues, has {len(clues)}")
                for clue in clues:
                    if len(clue) > 60:
                        error(at, f"clue longer than 60 characters: '{clue}'")
                    elif len(clue) > 45:
                        warnings.append(f"{at}: clue of {len(clue)} characters: '{clue}'")
                    if own.search(clue):
                        error(at, f"clue names its own picture: '{clue}'")
                    key = clue.lower()
                    if key in seen:
                        error(at, f"clue also used by {seen[key]}: '{clue}'")
                    seen[key] = f"{topic}/{record.get('name')}"


def check_translation(path, english):
    where = os.path.relpath(path, ROOT)
    other = load(path)
    if list(other) != list(english):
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
            error(at, "the first level is the tutorial and cannot be hard")
        budget = 0
        for topic, value in topics.items():
            key = normalise(topic)
            used.add(key)
            if key not in english:
                error(at, f"topic '{topic}' is not in the clue catalogue")
            count = value if isinstance(value, int) else int(str(value).rstrip("*"))
            if count <= 0:
                error(at, f"topic '{topic}' has no budget")
            budget += count
        stages = TUTORIAL_CLUES if index == 0 else LEVEL_CLUES
        # The last stage still needs a topic with budget left after all earlier
        # stages have spent theirs.
        if budget <= sum(stages[:-1]):
            error(at, f"budgets add up to {budget}; {sum(stages[:-1]) + 1} or more are "
                      "needed to reach the last stage")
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
    pictures = load(os.path.join(ASSETS, "clues", "pictures.json"))
    english = check_catalogue(os.path.join(ASSETS, "clues", "en.json"), pictures)
    check_english(english)
    clue_dir = os.path.join(ASSETS, "clues")
    for file in sorted(os.listdir(clue_dir)):
        if file.endswith(".json") and file not in ("en.json", "pictures.json"):
            check_catalogue(os.path.join(clue_dir, file), pictures)
            check_translation(os.path.join(clue_dir, file), english)
    for img in pictures:
        if not any(r.get("img") == img for records in english.values() for r in records):
            warnings.append(f"assets/clues/pictures.json: {img} is not used by any clue")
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
