#!/usr/bin/env python3
"""The batch tool's output for each demo class, compared byte for byte with
the stored output (tests/data/batchausgabe). The documentation carries the
time of the run; it is replaced by a fixed stamp on both sides.

Usage: vergleiche_batchausgabe.py QZ4_PROGNOSE DEMO_ORDNER DATEN_ORDNER [--schreibe]
With --schreibe the stored files are written anew instead of compared."""
import pathlib
import re
import subprocess
import sys

ZEIT = re.compile(rb"\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d")
AUFRUFE = {
    "json": ["--format", "json", "--beratung", "--schuljahr", "2025"],
    "txt": ["--format", "text", "--schuljahr", "2025"],
}


def ausgabe(programm, argumente, datei):
    lauf = subprocess.run([programm, *argumente, str(datei)], capture_output=True, check=False)
    if lauf.returncode != 0:
        sys.exit(f"{datei.name}: Rückgabewert {lauf.returncode}: {lauf.stderr.decode(errors='replace')}")
    return ZEIT.sub(b"01.01.2000 00:00:00", lauf.stdout)


def main():
    programm, demo, daten = sys.argv[1], pathlib.Path(sys.argv[2]), pathlib.Path(sys.argv[3])
    schreiben = "--schreibe" in sys.argv[4:]
    fehler = 0
    for klasse in sorted(demo.glob("klasse-*.qz4l")):
        for endung, argumente in AUFRUFE.items():
            erwartet = daten / f"{klasse.stem}.{endung}"
            jetzt = ausgabe(programm, argumente, klasse)
            if schreiben:
                erwartet.write_bytes(jetzt)
            elif erwartet.read_bytes() != jetzt:
                print(f"{erwartet.name}: Ausgabe weicht ab", file=sys.stderr)
                fehler += 1
    sys.exit(1 if fehler else 0)


if __name__ == "__main__":
    main()
