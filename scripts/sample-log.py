#!/usr/bin/env python3
"""Writes an invented station log for the screenshots: plausible calls, dates, bands and
confirmations of an IOTA chaser's twenty-odd years on the air, and a few IOTA fields
written wrongly, as loggers sometimes leave them. No real station's data. With
--directory, an invented IOTA directory of the same groups as CSV: made-up names, a few
groups deleted, invented shares of chasers credited. No part of any real list.

    python3 scripts/sample-log.py QSOS FILE
    python3 scripts/sample-log.py --directory FILE
"""
import random
import sys

PREFIXES = ["G", "F", "DL", "I", "EA", "SM", "OH", "W", "K", "N", "VE", "JA", "VK", "ZL", "PY", "LU", "5B",
            "SV", "OZ", "LA", "ON", "PA", "HB9", "OE", "SP", "OK", "YO", "LZ", "9A", "S5", "EI", "GM", "CT",
            "EA8", "IS0", "TF", "OX", "KH6", "KL7", "J3", "FG", "3D2", "V6", "A6", "9M6", "YB", "DU", "ZS",
            "5Z", "CN", "FR", "3B8", "VP8", "KP4", "HI", "CE", "OA", "TI", "JW", "OY"]
BANDS = [("160m", 1.830), ("80m", 3.520), ("40m", 7.010), ("30m", 10.120), ("20m", 14.020),
         ("17m", 18.080), ("15m", 21.020), ("12m", 24.900), ("10m", 28.020), ("6m", 50.100)]
MODES = ["SSB", "SSB", "CW", "CW", "CW", "FT8", "RTTY"]
# How many island groups each continent offers the invented chaser.
GROUPS = {"AF": 70, "AN": 12, "AS": 120, "EU": 150, "NA": 180, "OC": 200, "SA": 80}
# Fields as loggers have been seen to write them wrongly.
MISWRITTEN = ["EU-5", "OC 123", "NA-0012", "eu005", "AS-12", "SA-?"]


def field(name, value):
    return f"<{name}:{len(value)}>{value}"


def call(rng):
    letters = "".join(rng.choice("ABCDEFGHIJKLMNOPQRSTUVWXYZ") for _ in range(rng.choice([2, 3, 3])))
    return f"{rng.choice(PREFIXES)}{rng.randint(0, 9)}{letters}"


def date(rng, first_year, last_year):
    return f"{rng.randint(first_year, last_year)}{rng.randint(1, 12):02d}{rng.randint(1, 28):02d}"


def later(rng, when):
    year = int(when[:4]) + rng.choice([0, 1, 1, 2])
    return f"{min(year, 2026)}{rng.randint(1, 12):02d}{rng.randint(1, 28):02d}"


def record(rng, references):
    band, mhz = rng.choice(BANDS)
    when = date(rng, 1998, 2025)
    time = f"{rng.randint(0, 23):02d}{rng.randint(0, 59):02d}" + ("" if rng.random() < 0.5 else f"{rng.randint(0, 59):02d}")
    fields = [field("CALL", call(rng)), field("QSO_DATE", when), field("TIME_ON", time), field("BAND", band),
              field("FREQ", f"{mhz + rng.randint(0, 60) / 1000:.3f}"), field("MODE", rng.choice(MODES)),
              field("RST_SENT", "599"), field("RST_RCVD", "599"), field("STATION_CALLSIGN", "G4XYZ")]
    if rng.random() < 0.22:
        if rng.random() < 0.01:
            value = rng.choice(MISWRITTEN)
        else:
            value = rng.choice(references)
        fields.append(field("IOTA", value))
    confirmed = False
    if rng.random() < 0.35:
        fields += [field("QSL_RCVD", "Y"), field("QSLRDATE", later(rng, when))]
        confirmed = True
    if when >= "2003" and rng.random() < 0.45:
        fields += [field("LOTW_QSL_RCVD", "Y"), field("LOTW_QSLRDATE", later(rng, when))]
        confirmed = True
    if rng.random() < 0.3:
        fields += [field("EQSL_QSL_RCVD", "Y"), field("EQSL_QSLRDATE", later(rng, when))]
    if confirmed and rng.random() < 0.2:
        fields.append(field("CREDIT_GRANTED", "DXCC,IOTA"))
    elif confirmed and rng.random() < 0.1:
        fields.append(field("CREDIT_SUBMITTED", "IOTA"))
    return "".join(fields) + "<EOR>"


# Invented name parts: no group of this list is any real one.
NAME_STARTS = ["Var", "Kel", "Mor", "Tul", "Bras", "Quen", "Lis", "Hav", "Orm", "Pell", "Sand", "Wend", "Ist",
               "Cor", "Fal", "Gry", "Nor", "Ros", "Tam", "Ull"]
NAME_ENDS = ["holm", "ey", "oa", "ara", "ness", "ita", "ore", "ik", "ano", "sey", "uru", "aki"]
NAME_KINDS = ["Islands", "Island", "Islets", "Keys", "Rocks", "Archipelago", "Cays", "Isles"]


def directory(path):
    rng = random.Random(1992)
    with open(path, "w", newline="", encoding="utf-8") as out:
        out.write("reference,name,status,credited_percent\r\n")
        for code, count in GROUPS.items():
            for number in range(1, count + 1):
                name = f"{rng.choice(NAME_STARTS)}{rng.choice(NAME_ENDS)} {rng.choice(NAME_KINDS)}"
                status = "deleted" if rng.random() < 0.02 else ""
                share = f"{rng.betavariate(1.2, 2.5) * 100:.1f}"
                out.write(f"{code}-{number:03d},{name},{status},{share}\r\n")


def main():
    if sys.argv[1] == "--directory":
        directory(sys.argv[2])
        return
    qsos, path = int(sys.argv[1]), sys.argv[2]
    rng = random.Random(2008)
    references = [f"{code}-{number:03d}" for code, count in GROUPS.items() for number in range(1, count + 1)]
    # A chaser's log returns to some groups often and reaches others once.
    references = rng.sample(references, 420)
    with open(path, "w", newline="") as log:
        log.write("Invented log for Quorel's screenshots\r\n")
        log.write(field("ADIF_VER", "3.1.4") + " " + field("PROGRAMID", "samplelog") + " <EOH>\r\n")
        for _ in range(qsos):
            log.write(record(rng, references) + "\r\n")


main()
