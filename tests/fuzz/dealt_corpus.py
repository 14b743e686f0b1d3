#!/usr/bin/env python3
"""Writes the dispatcher fuzz target's seeds on the dealt table (tests/fuzz/dealt_table.h).

Each seed is the seating byte 8 (the dealt table) and then server frames of 272 bytes:
the command in byte 3, the seat bit in byte 6, four parameter words big-endian from byte 8.
The own seat has bit 4, the left 2, the top 1, the right 8; the left seat has dealt and
holds 14 tiles. The own hand, sorted: dots 1 1 4 6, characters 7 7 7, bamboo 2 3 5 5,
east east, in entries 4 to 16.

Usage: tests/fuzz/dealt_corpus.py  (rewrites tests/fuzz/corpus/dispatcher/dealt_*)
"""
import pathlib

OWN, LEFT, TOP, RIGHT = 4, 2, 1, 8

DEAL_FOUR, DISCARD, DRAW, PROMPT, CLAIM, REVEAL, STAKE = 1, 2, 5, 6, 7, 15, 26
PASS, CHOW, PUNG, KONG, CONCEALED_KONG, ADDED_KONG, WIN = 1, 4, 8, 16, 32, 64, 128
MELD = 0x2000  # the flag of a claimed tile's word


def bamboo(rank): return 0x20 + rank
def chars(rank): return 0x40 + rank
def dots(rank): return 0x80 + rank
def honour(rank): return 0x10 + rank


def frame(cmd, seat, words=(0, 0, 0, 0), at=None):
    f = bytearray(272)
    f[3], f[6] = cmd, seat
    for k, w in enumerate(words):
        f[8 + 2 * k], f[9 + 2 * k] = (w >> 8) & 0xFF, w & 0xFF
    for offset, data in (at or {}).items():
        f[offset:offset + len(data)] = bytes(data)
    return bytes(f)


def discard(seat, tile, from_inside=False, run_mark=False):
    # Byte 9 = 3 marks a run discard, byte 11 = 1 one taken from inside the hand.
    return frame(DISCARD, seat, (3 if run_mark else 0, 1 if from_inside else 0, 0, tile))


def draw(seat, tile=0):
    return frame(DRAW, seat, (0, 0, 0, tile))


def prompt(offer, seconds=10):
    return frame(PROMPT, OWN, (offer, 0, 0, 0), {100: [seconds]})


def claim(seat, op, tiles, pattern=(0, 0, 0, 0)):
    words = [MELD | t if t else 0 for t in tiles]
    return frame(CLAIM, seat, [op] + words, {16: pattern})


def reveal(seat, tiles):
    return frame(REVEAL, seat, at={16: list(tiles) + [0]})


def stake(seat, message, answer=0):
    return frame(STAKE, seat, (0, message, 0, answer))


# A hidden hand of 13 for a seat revealing itself.
OTHER_HAND = [chars(1), chars(2), chars(3), bamboo(7), bamboo(8), bamboo(9), dots(2),
              dots(3), dots(4), honour(5), honour(5), honour(6), honour(6)]

SEEDS = {
    # The dealer's discard ponged by the own seat, the own discard, the next seat's turn.
    "dealt_own_pung": [
        discard(LEFT, dots(1)), prompt(PASS | PUNG), claim(OWN, PUNG, [dots(1)] * 3),
        prompt(0), discard(OWN, dots(6)), draw(RIGHT), discard(RIGHT, bamboo(5)),
    ],
    # The own draw chowed with dots 4 and 6.
    "dealt_own_chow": [
        discard(LEFT, honour(3)), draw(OWN, dots(5)), prompt(PASS | CHOW),
        claim(OWN, CHOW, [dots(4), dots(6), dots(5)]), discard(OWN, honour(1)), draw(RIGHT),
    ],
    # A kong on the dealer's discard and its replacement from the tail.
    "dealt_own_kong": [
        discard(LEFT, chars(7)), prompt(PASS | KONG), claim(OWN, KONG, [chars(7)] * 3),
        draw(OWN, bamboo(4)), prompt(0), discard(OWN, bamboo(4)), draw(RIGHT),
    ],
    # The fourth characters 7 drawn, a concealed kong, the replacement and a discard.
    "dealt_own_concealed_kong": [
        discard(LEFT, honour(3)), draw(OWN, chars(7)), prompt(PASS | CONCEALED_KONG),
        claim(OWN, CONCEALED_KONG, [chars(7)] * 3), draw(OWN, bamboo(9)),
        discard(OWN, bamboo(9)), draw(RIGHT), discard(RIGHT, dots(9)),
    ],
    # A pung of dots 1, then dots 1 added to it and the replacement from the tail. (The own
    # discards are the player's clicks: the server's echo of one takes no tile away.)
    "dealt_own_added_kong": [
        discard(LEFT, dots(1)), prompt(PASS | PUNG), claim(OWN, PUNG, [dots(1)] * 3),
        prompt(ADDED_KONG), claim(OWN, ADDED_KONG, [0, 0, dots(1)]), draw(OWN, bamboo(6)),
        prompt(0), discard(OWN, bamboo(6)), draw(RIGHT), discard(RIGHT, chars(9)),
    ],
    # Every claim of the other seats, their kongs' replacements and a discard in flight.
    "dealt_other_claims": [
        discard(LEFT, bamboo(9)), claim(TOP, PUNG, [bamboo(9)] * 3),
        discard(TOP, chars(2), from_inside=True), draw(LEFT), claim(LEFT, CHOW,
        [chars(2), chars(3), chars(4)]), discard(LEFT, dots(7)), draw(OWN, honour(4)),
        discard(OWN, honour(4)), draw(RIGHT), claim(RIGHT, CONCEALED_KONG, [dots(8)] * 3),
        draw(RIGHT), discard(RIGHT, honour(2)), draw(TOP), claim(TOP, ADDED_KONG,
        [0, 0, bamboo(9)]), draw(TOP), discard(TOP, honour(5), run_mark=True),
        claim(LEFT, KONG, [honour(5)] * 3), draw(LEFT), discard(LEFT, dots(3)),
    ],
    # The left seat pungs the red dragon and adds the fourth to it: its special-kong stack.
    "dealt_left_added_kong": [
        discard(LEFT, dots(9)), draw(OWN, bamboo(1)), discard(OWN, bamboo(1)), draw(RIGHT),
        discard(RIGHT, honour(5)), claim(LEFT, PUNG, [honour(5)] * 3), discard(LEFT, chars(1)),
        draw(TOP), discard(TOP, chars(3)), draw(LEFT), claim(LEFT, ADDED_KONG, [0, 0, honour(5)]), draw(LEFT),
        discard(LEFT, dots(8), from_inside=True), draw(RIGHT),
    ],
    # The own seat wins on the dealer's discard; the others show their hands.
    "dealt_own_win_reveal": [
        discard(LEFT, honour(1)), prompt(PASS | WIN),
        claim(OWN, WIN, [0, 0, honour(1)], pattern=(0x00, 0x10, 0x20, 0x13)),
        reveal(LEFT, OTHER_HAND), reveal(TOP, OTHER_HAND), reveal(RIGHT, OTHER_HAND),
    ],
    # The top seat wins on the dealer's discard and reveals; red-dragon kong before it.
    "dealt_other_win_reveal": [
        discard(LEFT, bamboo(5)), claim(RIGHT, PUNG, [honour(5)] * 3),
        claim(TOP, WIN, [0, 0, bamboo(5)], pattern=(0x80, 0x00, 0x12, 0x28)),
        reveal(TOP, OTHER_HAND), reveal(LEFT, OTHER_HAND), reveal(RIGHT, OTHER_HAND[:11]),
    ],
    # The stake question of both rounds and every seat's answers.
    "dealt_stake_question": [
        stake(OWN, 1), stake(LEFT, 2, 1), stake(TOP, 2, 2), stake(RIGHT, 2, 0),
        stake(OWN, 2, 1), stake(OWN, 5), stake(LEFT, 6, 2), stake(RIGHT, 6, 1),
        stake(OWN, 6, 2), discard(LEFT, honour(6)),
    ],
    # Prompts of every offer and clock, one for another seat, and a round of discards.
    "dealt_prompts_and_discards": [
        frame(PROMPT, LEFT, (0xFF, 0, 0, 0)), prompt(0xFF, 0), prompt(PASS | CHOW | PUNG, 2),
        discard(LEFT, dots(5), run_mark=True), draw(OWN, bamboo(1)), prompt(WIN | 0x70, 30),
        discard(OWN, bamboo(1)), draw(RIGHT), discard(RIGHT, chars(5), from_inside=True),
        draw(TOP), discard(TOP, chars(6)), draw(LEFT), discard(LEFT, dots(2), from_inside=True),
        prompt(PASS | CHOW), frame(PROMPT, OWN, (PASS, 0, 0, 0), {100: [255]}),
    ],
}


def main():
    out = pathlib.Path(__file__).resolve().parent / "corpus" / "dispatcher"
    for old in out.glob("dealt_*"):
        old.unlink()
    for name, frames in SEEDS.items():
        (out / name).write_bytes(bytes([8]) + b"".join(frames))


if __name__ == "__main__":
    main()
