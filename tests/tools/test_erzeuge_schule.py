#!/usr/bin/env python3
"""Prüft den Schulgenerator: gleiche Eingabe, gleiche Dateien; Dateien im Notendatei-Format."""

import importlib.util
import os
import sqlite3
import subprocess
import sys
import tempfile
import unittest

QUELLE = os.path.abspath(os.path.join(os.path.dirname(__file__), "..", ".."))
GENERATOR = os.path.join(QUELLE, "tools", "erzeuge-schule.py")
BAUE_HOST = os.path.join(QUELLE, "tools", "baue-demo-host.py")
DEMO = os.path.join(QUELLE, "demo")
# Wie demo/README.md die Demo-Klassen erzeugt.
DEMO_AUFRUF = ["--klassen", "3", "--schueler-pro-klasse", "24-28", "--seed", "2026"]
# Wie demo/README.md die Host-Datenbank der Demo-Schule erzeugt.
HOST_AUFRUF = ["--klassen", "6", "--schueler-pro-klasse", "24-28", "--seed", "2026"]
HOST_DATEIEN = ("varnik-demo-sqlite.sql", "varnik-demo-postgresql.sql", "varnik-demo-mariadb.sql",
                "varnik-keytabs-sqlite.sql")

KOPF = ("ID;Name;Vorname;D-Niv;D-Note;E-Niv;E-Note;M-Niv;M-Note;WPU-Fach;WPU-Note;LBNW-Note;BI-Note;"
        "CH-Niv;CH-Note;PH-Niv;PH-Note;GL-Note;EK-Note;GE-Note;PK-Note;WP-Note;LBAL-Note;AT-Note;AW-Note;"
        "AH-Note;TC-Note;HW-Note;RePP-Note;SP-Note;KU-Note;MU-Note;EGSN-Fach;EGSN-Note;EF1-Fach;EF1-Note;"
        "EF2-Fach;EF2-Note;EF3-Fach;EF3-Note;Prognose/05;Ref/05;Dif/05;NP/05;PE/05;Prognose/20;Ref/20;"
        "Dif/20;NP/20;PE/20;GP;JG;Ä;Varnik")


def lade_generator():
    spec = importlib.util.spec_from_file_location("erzeuge_schule", GENERATOR)
    modul = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(modul)
    return modul


def starte(*argumente):
    return subprocess.run([sys.executable, GENERATOR, *argumente], capture_output=True, text=True)


def lies(pfad):
    with open(pfad, "rb") as datei:
        return datei.read()


def lies_dateien(ordner):
    return {name: lies(os.path.join(ordner, name)) for name in sorted(os.listdir(ordner)) if name.endswith(".qz4l")}


def zerlege(daten):
    """Liest eine Notendatei wie die Klassentabelle: Zeilen an CR LF, Felder an ';' außerhalb von Anführungszeichen."""
    text = daten[3:].decode("utf-8")
    zeilen = []
    for zeile in text.split("\r\n")[:-1]:
        felder, feld, in_text, i = [], "", False, 0
        while i < len(zeile):
            z = zeile[i]
            if in_text:
                if z == '"' and zeile[i + 1:i + 2] == '"':
                    feld += '"'
                    i += 1
                elif z == '"':
                    in_text = False
                else:
                    feld += "\r\n" if z == "\x0b" else z
            elif z == '"':
                in_text = True
            elif z == ";":
                felder.append(feld)
                feld = ""
            else:
                feld += z
            i += 1
        felder.append(feld)
        zeilen.append(felder)
    return zeilen


class NotendateiFormat(unittest.TestCase):
    """Byte-Layout und Inhalt jeder erzeugten Datei."""

    def pruefe_datei(self, name, daten):
        with self.subTest(datei=name):
            self.assertTrue(daten.startswith(b"\xef\xbb\xbf"), "Byte-Order-Mark fehlt")
            self.assertTrue(daten.endswith(b"\r\n"), "letzte Zeile ohne CR LF")
            self.assertEqual(daten.count(b"\r"), daten.count(b"\r\n"), "CR ohne LF")
            self.assertEqual(daten.count(b"\n"), daten.count(b"\r\n"), "LF ohne CR")
            self.assertEqual(daten[3:].split(b"\r\n")[0].decode("utf-8"), KOPF)
            # Leere Zellen stehen als zwei Anführungszeichen in der Datei.
            self.assertNotIn(b";;", daten)

            zeilen = zerlege(daten)
            kopf = zeilen[0]
            for nummer, felder in enumerate(zeilen[1:], start=1):
                self.assertEqual(len(felder), len(kopf), f"Zeile {nummer}")
                z = dict(zip(kopf, felder))
                self.assertEqual(z["ID"], str(nummer))
                self.assertTrue(z["Name"] and z["Vorname"])
                self.assertIn(z["JG"], ("08", "09", "10"))
                for spalte, wert in z.items():
                    if spalte.endswith("-Note"):
                        self.assertIn(wert, ("1", "2", "3", "4", "5", "6", "-"), f"{spalte} in Zeile {nummer}")
                    elif spalte.endswith("-Niv"):
                        self.assertIn(wert, ("", "E", "G"), f"{spalte} in Zeile {nummer}")
                for spalte in ("Prognose/05", "NP/05", "PE/05", "Prognose/20", "NP/20", "PE/20", "GP", "Ä"):
                    self.assertEqual(z[spalte], "")
                self.pruefe_vorpruefung(z, nummer)

    def pruefe_vorpruefung(self, z, nummer):
        """Notenbilder, die die Vorprüfung der Noten unter beiden Prüfungsordnungen bestehen."""
        ort = f"Zeile {nummer}"
        self.assertNotEqual(z["GL-Note"], "-", ort)
        for fach in ("EK", "GE", "PK", "WP"):
            self.assertEqual(z[f"{fach}-Note"], "-", ort)
        self.assertNotEqual(z["LBNW-Note"], "-", ort)
        self.assertNotEqual(z["LBAL-Note"], "-", ort)
        self.assertTrue(z["E-Niv"] and z["M-Niv"], ort)
        fld = [f for f in ("CH", "PH") if z[f"{f}-Niv"]]
        if z["JG"] == "08":
            self.assertEqual(fld, [], ort)
        else:
            self.assertTrue(z["D-Niv"], ort)
            self.assertEqual(len(fld), 1, ort)

    def test_demo_klassen(self):
        dateien = lies_dateien(DEMO)
        self.assertIn("klasse-10a.qz4l", dateien)
        self.assertGreaterEqual(len(dateien), 3)
        jahrgaenge = set()
        for name, daten in dateien.items():
            self.pruefe_datei(name, daten)
            zeilen = zerlege(daten)
            self.assertTrue(20 <= len(zeilen) - 1 <= 30, name)
            jahrgaenge.update(z[zeilen[0].index("JG")] for z in zeilen[1:])
        self.assertEqual(jahrgaenge, {"08", "09", "10"})

    def test_grosse_datei(self):
        with tempfile.TemporaryDirectory() as ordner:
            ziel = os.path.join(ordner, "schule.qz4l")
            ergebnis = starte("--eine-datei", "300", "--seed", "5", "--ausgabe", ziel)
            self.assertEqual(ergebnis.returncode, 0, ergebnis.stderr)
            daten = lies(ziel)
        self.pruefe_datei("schule.qz4l", daten)
        zeilen = zerlege(daten)
        self.assertEqual(len(zeilen) - 1, 300)
        namen = {(z[1], z[2]) for z in zeilen[1:]}
        self.assertEqual(len(namen), 300, "Name und Vorname wiederholen sich")
        self.assertEqual({z[zeilen[0].index("JG")] for z in zeilen[1:]}, {"08", "09", "10"})


class Wiederholbarkeit(unittest.TestCase):

    def erzeuge(self, *argumente):
        with tempfile.TemporaryDirectory() as ordner:
            ergebnis = starte(*argumente, "--ausgabe", ordner)
            self.assertEqual(ergebnis.returncode, 0, ergebnis.stderr)
            return lies_dateien(ordner)

    def test_gleicher_seed_gleiche_dateien(self):
        erste = self.erzeuge("--klassen", "4", "--seed", "11")
        self.assertEqual(list(erste), ["klasse-08a.qz4l", "klasse-08b.qz4l", "klasse-09a.qz4l", "klasse-10a.qz4l"])
        self.assertEqual(erste, self.erzeuge("--klassen", "4", "--seed", "11"))
        self.assertNotEqual(erste, self.erzeuge("--klassen", "4", "--seed", "12"))

    def test_demo_ist_mit_dem_generator_erzeugt(self):
        self.assertEqual(self.erzeuge(*DEMO_AUFRUF), lies_dateien(DEMO))

    def test_host_datenbank_ist_mit_dem_generator_erzeugt(self):
        with tempfile.TemporaryDirectory() as ordner:
            ergebnis = starte(*HOST_AUFRUF, "--hostdb", ordner)
            self.assertEqual(ergebnis.returncode, 0, ergebnis.stderr)
            for name in HOST_DATEIEN:
                with self.subTest(datei=name):
                    self.assertEqual(lies(os.path.join(ordner, name)), lies(os.path.join(DEMO, "host", name)))

    def test_demo_zeigt_jeden_abschluss_und_nachpruefungen(self):
        with tempfile.TemporaryDirectory() as ordner:
            ergebnis = starte(*DEMO_AUFRUF, "--uebersicht", "--ausgabe", ordner)
        self.assertEqual(ergebnis.returncode, 0, ergebnis.stderr)
        spalten = [z.split("\t") for z in ergebnis.stdout.splitlines()]
        prognosen = {s[6] for s in spalten}
        for abschluss in ("OA", "ESA", "EESA", "MSA", "MSAQ"):
            self.assertIn(abschluss, prognosen)
        nachpruefungen = {s[7].split(":")[0] for s in spalten if s[7]}
        self.assertEqual(nachpruefungen, {"ESA", "EESA", "MSA", "MSAQ"})

    def test_falsche_argumente(self):
        for name, argumente in (("Bereich verkehrt", ["--schueler-pro-klasse", "30-20"]),
                                ("Jahrgang unbekannt", ["--jahrgaenge", "07"]),
                                ("keine Klasse", ["--klassen", "0"])):
            with self.subTest(name):
                with tempfile.TemporaryDirectory() as ordner:
                    ergebnis = starte(*argumente, "--ausgabe", ordner)
                self.assertEqual(ergebnis.returncode, 2)
                self.assertIn("erzeuge-schule.py", ergebnis.stderr)


class GrosseHostDatenbank(unittest.TestCase):
    """Die Schule für Messungen: so viele Klassen 08 bis 10, bis die Zahl erreicht ist; sie lässt sich bauen."""

    def test_schueler_gesamt(self):
        with tempfile.TemporaryDirectory() as ordner:
            ergebnis = starte("--schueler-gesamt", "300", "--schueler-pro-klasse", "24-28", "--seed", "3",
                              "--hostdb", ordner)
            self.assertEqual(ergebnis.returncode, 0, ergebnis.stderr)
            ziel = os.path.join(ordner, "host")
            gebaut = subprocess.run([sys.executable, BAUE_HOST, "--sql", os.path.join(ordner, HOST_DATEIEN[0]),
                                     "--keytabs", os.path.join(ordner, HOST_DATEIEN[-1]), "--ziel", ziel],
                                    capture_output=True, text=True)
            self.assertEqual(gebaut.returncode, 0, gebaut.stderr)
            db = sqlite3.connect(os.path.join(ziel, "Varnik-Demo.db3"))
            try:
                # 300 aus den Profilen, dazu die wenigen Sonderfälle der Jahrgänge 08 bis 10.
                anzahl = db.execute("SELECT COUNT(*) FROM Schueler WHERE Jahrgang BETWEEN 8 AND 10 "
                                    "AND Status IN (2, 6) AND Geloescht = '-'").fetchone()[0]
                self.assertTrue(300 <= anzahl <= 315, anzahl)
                self.assertEqual(db.execute("SELECT COUNT(DISTINCT Klasse) FROM Versetzung").fetchone()[0],
                                 db.execute("SELECT COUNT(*) FROM Versetzung").fetchone()[0])
            finally:
                db.close()
            for name in ("Varnik.udl", os.path.join("KeyTabs", "varnikintern.mdb")):
                self.assertTrue(os.path.exists(os.path.join(ziel, name)), name)

    def test_schueler_gesamt_braucht_hostdb(self):
        with tempfile.TemporaryDirectory() as ordner:
            ergebnis = starte("--schueler-gesamt", "300", "--ausgabe", ordner)
        self.assertEqual(ergebnis.returncode, 2)
        self.assertIn("--schueler-gesamt", ergebnis.stderr)


class Feldregeln(unittest.TestCase):
    """Die Feldregeln der Notendatei, auch für Texte, die der Generator selbst nie erzeugt."""

    def test_feldregeln(self):
        feld_text = lade_generator().feld_text
        faelle = (
            ("leer", "", '""'),
            ("einfach", "Müller", "Müller"),
            ("Semikolon", "a;b", '"a;b"'),
            ("Anführung", 'Sie sagte "gut"', '"Sie sagte ""gut"""'),
            ("Anführung und Semikolon", 'a"b;c', '"a""b;c"'),
            ("zwei Zeilen", "Zeile 1\r\nZeile 2", '"Zeile 1\x0bZeile 2"'),
            ("zwei Zeilen mit Anführung", 'x "y"\r\nz', '"x ""y""\nz"'),
            ("zwei Zeilen mit Semikolon", "a;b\r\nc", '"a;b\x0bc"'),
        )
        for name, text, erwartet in faelle:
            with self.subTest(name):
                self.assertEqual(feld_text(text), erwartet)

    def test_feld_liest_sich_zurueck(self):
        feld_text = lade_generator().feld_text
        zellen = ["1", "a;b", "", "Zeile 1\r\nZeile 2", 'a"b;c']
        daten = b"\xef\xbb\xbf" + (";".join(feld_text(z) for z in zellen) + "\r\n").encode("utf-8")
        self.assertEqual(zerlege(daten), [zellen])


if __name__ == "__main__":
    unittest.main(verbosity=2)
