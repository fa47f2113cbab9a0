#!/usr/bin/env python3
"""The batch tool's output for each demo class, compared byte for byte with
the stored output (tests/data/batchausgabe). The documentation carries the
time of the run; it is replaced by a fixed stamp on both sides.

Then one grade table of all demo classes, repeated so that its rows fill
several blocks of the workers: on any number of workers its json and text
output is the stored output of the classes one after the other, and its
table and grade-file output that of one worker.

Usage: vergleiche_batchausgabe.py QZ4_PROGNOSE DEMO_ORDNER DATEN_ORDNER [--schreibe]
With --schreibe the stored files are written anew instead of compared."""
import pathlib
import re
import subprocess
import sys
import tempfile

ZEIT = re.compile(rb"\d\d\.\d\d\.\d{4} \d\d:\d\d:\d\d")
AUFRUFE = {
    "json": ["--format", "json", "--beratung", "--schuljahr", "2025"],
    "txt": ["--format", "text", "--schuljahr", "2025"],
}


WORKER = ["1", "2", "3", "8"]
WIEDERHOLUNGEN = 3  # 81 rows each time: blocks of 64 rows, several per worker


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
    if not schreiben:
        fehler += pruefe_worker(programm, demo, daten)
    sys.exit(1 if fehler else 0)


def grosse_tabelle(demo, ziel):
    """The rows of every demo class in one grade file, WIEDERHOLUNGEN times."""
    kopf, zeilen = None, []
    for klasse in sorted(demo.glob("klasse-*.qz4l")):
        erste, *rest = klasse.read_bytes().split(b"\r\n")
        kopf = kopf or erste
        zeilen += [z for z in rest if z]
    ziel.write_bytes(b"\r\n".join([kopf] + zeilen * WIEDERHOLUNGEN) + b"\r\n")


def erwartet_aus_klassen(demo, daten, endung):
    """The stored outputs of the classes as one list, WIEDERHOLUNGEN times."""
    teile = []
    for klasse in sorted(demo.glob("klasse-*.qz4l")):
        inhalt = (daten / f"{klasse.stem}.{endung}").read_bytes()
        teile.append(inhalt[len(b"[\r\n"):-len(b"\r\n]\r\n")] if endung == "json" else inhalt[:-1])
    if endung == "json":
        return b"[\r\n" + b",\r\n".join(teile * WIEDERHOLUNGEN) + b"\r\n]\r\n"
    return b"\n\n".join(teile * WIEDERHOLUNGEN) + b"\n"


def pruefe_worker(programm, demo, daten):
    fehler = 0
    with tempfile.TemporaryDirectory() as ordner:
        datei = pathlib.Path(ordner) / "alle.qz4l"
        grosse_tabelle(demo, datei)
        for endung, argumente in AUFRUFE.items():
            erwartet = erwartet_aus_klassen(demo, daten, endung)
            for worker in WORKER:
                if ausgabe(programm, [*argumente, "--worker", worker], datei) != erwartet:
                    print(f"alle Klassen, {endung}, {worker} Worker: Ausgabe weicht ab", file=sys.stderr)
                    fehler += 1
                # Into a file the output is written while the workers compute.
                ziel = pathlib.Path(ordner) / f"ausgabe.{endung}"
                ausgabe(programm, [*argumente, "--worker", worker, "-o", str(ziel)], datei)
                if ZEIT.sub(b"01.01.2000 00:00:00", ziel.read_bytes()) != erwartet:
                    print(f"alle Klassen, {endung}, {worker} Worker, Datei: Ausgabe weicht ab", file=sys.stderr)
                    fehler += 1
        for argumente in (["--beratung"], ["--format", "notendatei", "--beratung"]):
            einer = ausgabe(programm, [*argumente, "--schuljahr", "2025", "--worker", "1"], datei)
            for worker in WORKER[1:]:
                if ausgabe(programm, [*argumente, "--schuljahr", "2025", "--worker", worker], datei) != einer:
                    print(f"alle Klassen, {argumente}, {worker} Worker: anders als auf einem", file=sys.stderr)
                    fehler += 1
    return fehler


if __name__ == "__main__":
    main()
