#!/usr/bin/env python3
"""Blind check of a topic's clues: does every clue point at exactly one picture?

Any picture of a topic may lie beside any other on a board, so a clue that
fits two of them is a bad clue. This deals a topic out for a solver who has
not seen the answers, then scores the solver's sheet.

  blind_check.py deal  --topic fruit --dir /some/dir [--seed 3] [--lang en]
      writes fruit-sheet.png (pictures numbered 1..n in a shuffled order),
      fruit-clues.txt (every clue of the topic, shuffled, with ids) and
      fruit-key.json (the answers; the solver must not open it)
  blind_check.py score --topic fruit --dir /some/dir
      reads fruit-answers.txt and reports the misses and the doubles

An answer line is the clue id, the number of the picture it fits best, and
"+N" for every other picture that it also fits, e.g. "c017 4 +11";
"c017 ?" means no picture fits. Lines starting with # are ignored.
"""

import argparse
import json
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import contact_sheet  # noqa: E402

ROOT = contact_sheet.ROOT


def load_topic(catalogue, topic, lang):
    with open(catalogue, encoding="utf-8") as f:
        records = json.load(f).get(topic)
    if not records:
        sys.exit(f"no topic '{topic}' in {catalogue}")
    clues = []
    for record in records:
        prompts = record["prompts"].get(lang) or next(iter(record["prompts"].values()))
        for difficulty in ("easy", "hard"):
            for text in prompts.get(difficulty, []):
                clues.append({"name": record["name"], "difficulty": difficulty, "text": text})
    return clues


def deal(args):
    os.makedirs(args.dir, exist_ok=True)
    base = os.path.join(args.dir, args.topic)
    picture_key = base + "-pictures.json"
    sheet_args = ["--topic", args.topic, "--pictures", args.pictures, "--icon-set", args.icon_set,
                  "--numbered", str(args.seed), "--key", picture_key, "--out", base + "-sheet.png"]
    sys.argv = ["contact_sheet.py"] + sheet_args
    contact_sheet.main()
    with open(picture_key, encoding="utf-8") as f:
        pictures = json.load(f)
    os.remove(picture_key)

    clues = load_topic(args.catalogue, args.topic, args.lang)
    random.Random(args.seed * 7919 + 1).shuffle(clues)
    ids = {}
    with open(base + "-clues.txt", "w", encoding="utf-8") as f:
        for i, clue in enumerate(clues):
            cid = f"c{i + 1:03}"
            ids[cid] = clue
            f.write(f"{cid}  {clue['text']}\n")
    with open(base + "-key.json", "w", encoding="utf-8") as f:
        json.dump({"pictures": pictures, "clues": ids}, f, indent=1, ensure_ascii=False)
    print(f"{len(pictures)} pictures, {len(clues)} clues -> {base}-sheet.png, {base}-clues.txt")


def score(args):
    base = os.path.join(args.dir, args.topic)
    with open(base + "-key.json", encoding="utf-8") as f:
        key = json.load(f)
    number_of = {name: number for number, name in key["pictures"].items()}
    answers = {}
    with open(base + "-answers.txt", encoding="utf-8") as f:
        for line in f:
            line = line.split("#", 1)[0].split()
            if line:
                answers[line[0]] = line[1:]

    missed, doubles, unanswered = [], [], []
    for cid, clue in key["clues"].items():
        given = answers.get(cid)
        if not given:
            unanswered.append(cid)
            continue
        right = number_of[clue["name"]]
        pick, others = given[0], [g.lstrip("+") for g in given[1:]]
        if pick != right:
            shown = key["pictures"].get(pick, "nothing")
            missed.append(f"{cid} [{clue['difficulty']}] {clue['text']!r}: "
                          f"{clue['name']}, answered {shown}")
        elif others:
            names = ", ".join(key["pictures"].get(o, o) for o in others)
            doubles.append(f"{cid} [{clue['difficulty']}] {clue['text']!r}: "
                           f"{clue['name']}, also {names}")

    total = len(key["clues"])
    clean = total - len(missed) - len(doubles) - len(unanswered)
    print(f"{args.topic}: {clean}/{total} clean ({100.0 * clean / total:.1f}%), "
          f"{len(missed)} missed, {len(doubles)} fit two, {len(unanswered)} unanswered")
    for line in missed:
        print("  missed  " + line)
    for line in doubles:
        print("  double  " + line)
    for cid in unanswered:
        print("  no answer " + cid)


def main():
    ap = argparse.ArgumentParser(description=__doc__,
                                 formatter_class=argparse.RawDescriptionHelpFormatter)
    ap.add_argument("command", choices=["deal", "score"])
    ap.add_argument("--topic", required=True)
    ap.add_argument("--dir", required=True, help="where the sheet, clues, key and answers live")
    ap.add_argument("--seed", type=int, default=1)
    ap.add_argument("--lang", default="en", help="prompt language to read")
    ap.add_argument("--catalogue", default=os.path.join(ROOT, "assets", "clues", "en.json"))
    ap.add_argument("--pictures", default=contact_sheet.DEFAULT_PICTURES)
    ap.add_argument("--icon-set", default=contact_sheet.DEFAULT_ICONS)
    args = ap.parse_args()
    deal(args) if args.command == "deal" else score(args)


if __name__ == "__main__":
    main()
