#!/usr/bin/env python3
"""Writes a generated book for the benchmarks, deflated into a ZIP archive with `zip -9`: CRLF
prose in Windows-1252 with a few tabs and curly quotes, dashes and accented letters; or, with
--kind runs, the worst case for a searcher, long runs of the letter a from one byte to 8 MiB,
some with a b inside, a few to a line.

The output is the same for the same arguments, so runs on different days compare.
"""
import argparse
import os
import random
import subprocess
import sys

WORDS = (
    "the of and to a in that he was it his with had for as her she not but at on you be by "
    "which him they all were this from have said my would one there me so no when their them "
    "could an or what are if been more upon into out then we some now man only very time little "
    "like your before any great down over about himself well after good these know shall "
    "think than where should came say well old made through night long never again those "
    "against under house under among river stone letter morning candle window garden silence "
    "harbour lantern whisper evening journey kingdom mountain shadow winter summer answer "
    "question distance stranger remember certainly perhaps altogether nevertheless "
).split()
# Windows-1252 words: curly quotes (0x93 0x94), an em dash (0x97) and accented letters (0xE9).
SPECIAL = [b"\x93Indeed,\x94", b"\x93No!\x94", b"\x97", b"caf\xe9", b"d\xe9j\xe0", b"na\xefve",
           b"r\xe9sum\xe9", b"\x91quite\x92", b"fa\xe7ade"]
PUNCTUATION = [b",", b",", b".", b";", b"", b"", b"", b"", b"", b"", b"!", b"?"]


def lines(rng):
    """Yields lines of prose; an empty line between paragraphs, some lines indented by a tab."""
    vocabulary = [w.encode("ascii") for w in WORDS]
    while True:
        for _ in range(rng.randint(3, 14)):
            width = rng.randint(48, 76)
            parts = [b"\t"] if rng.random() < 0.05 else []
            length = 0
            while length < width:
                if rng.random() < 0.02:
                    word = rng.choice(SPECIAL)
                else:
                    word = rng.choice(vocabulary) + rng.choice(PUNCTUATION)
                parts.append(word)
                length += len(word) + 1
            yield b" ".join(parts)
        yield b""


# The whole-word search of compare.sh looks for a run of this length, so no word has it.
ABSENT_RUN = 4096


def runs(rng):
    """Yields lines of one to eight runs of a between blanks; a third of the runs hold a b that
    neither starts nor ends them."""
    while True:
        words = []
        for _ in range(rng.randint(1, 8)):
            length = int(2 ** rng.uniform(0, 23))
            if length == ABSENT_RUN:
                length += 1
            word = bytearray(b"a" * length)
            if length > 2 and rng.random() < 1 / 3:
                word[rng.randint(1, length - 2)] = ord("b")
            words.append(bytes(word))
        yield b" ".join(words)


def write_book(path, size, seed, kind):
    rng = random.Random(seed)
    written = 0
    chunk = []
    with open(path, "wb") as out:
        for line in (runs if kind == "runs" else lines)(rng):
            chunk.append(line)
            written += len(line) + 2
            if len(chunk) == 4096 or written >= size or kind == "runs":
                out.write(b"\r\n".join(chunk) + b"\r\n")
                chunk = []
            if written >= size:
                break


def main():
    parser = argparse.ArgumentParser(description=__doc__)
    parser.add_argument("name", help="base name of the book, e.g. book-100m")
    parser.add_argument("--size", type=int, default=100_000_000, help="bytes of text")
    parser.add_argument("--seed", type=int, default=1913)
    parser.add_argument("--kind", choices=["prose", "runs"], default="prose")
    parser.add_argument("--dir", default=os.path.join(os.path.dirname(__file__), "data"))
    args = parser.parse_args()

    os.makedirs(args.dir, exist_ok=True)
    text = os.path.join(args.dir, args.name + ".txt")
    archive = os.path.join(args.dir, args.name + ".zip")
    write_book(text, args.size, args.seed, args.kind)
    if os.path.exists(archive):
        os.remove(archive)
    subprocess.run(["zip", "-9", "-j", "-q", archive, text], check=True)
    print(f"{archive}: {os.path.getsize(text)} bytes of text, {os.path.getsize(archive)} zipped",
          file=sys.stderr)


if __name__ == "__main__":
    main()
