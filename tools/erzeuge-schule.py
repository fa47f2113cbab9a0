#!/usr/bin/env python3
"""Erzeugt Notendateien (".qz4l") einer erfundenen Gesamtschule.

Jede Klasse wird aus Schülerprofilen zusammengesetzt. Ein Profil legt die
Kursniveaus und die Notenbereiche fest, die eine bestimmte Prognose ergeben
(MSAQ, MSA, EESA, ESA, OA), mit oder ohne Ausgleich und mit oder ohne
Nachprüfungsmöglichkeit. Innerhalb dieser Bereiche werden die Noten aus einer
Leistungsstärke des Schülers gezogen, damit die Notenbilder stimmig aussehen.
Gleicher Seed, gleiche Dateien: jede Klasse zieht aus einem eigenen, aus Seed
und Klassenname abgeleiteten Zufallsgenerator.

Nur Standardbibliothek.

Mit --hostdb schreibt er statt der Notendateien die Host-Datenbank derselben Schule als
SQL-Text (SQLite, PostgreSQL und MariaDB/MySQL) und die Schlüsseltabellen (siehe hostdatenbank.py).

Beispiele:
  erzeuge-schule.py --klassen 3 --schueler-pro-klasse 24-28 --seed 2026 --ausgabe demo
  erzeuge-schule.py --eine-datei 1000 --seed 7 --ausgabe /tmp/schule-1000.qz4l
  erzeuge-schule.py --klassen 6 --schueler-pro-klasse 24-28 --seed 2026 --hostdb demo/host
  erzeuge-schule.py --schueler-gesamt 1000 --schueler-pro-klasse 24-28 --seed 7 --hostdb /tmp/gross
"""

import argparse
import os
import random
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atomar import schreibe_atomar  # noqa: E402

# Spaltenkopf der Klassentabelle, so wie sie ihn in eine Notendatei schreibt.
STANDARD_KOPF = (
    "ID;Name;Vorname;D-Niv;D-Note;E-Niv;E-Note;M-Niv;M-Note;WPU-Fach;WPU-Note;"
    "LBNW-Note;BI-Note;CH-Niv;CH-Note;PH-Niv;PH-Note;GL-Note;EK-Note;GE-Note;"
    "PK-Note;WP-Note;LBAL-Note;AT-Note;AW-Note;AH-Note;TC-Note;HW-Note;RePP-Note;"
    "SP-Note;KU-Note;MU-Note;EGSN-Fach;EGSN-Note;EF1-Fach;EF1-Note;EF2-Fach;"
    "EF2-Note;EF3-Fach;EF3-Note;Prognose/05;Ref/05;Dif/05;NP/05;PE/05;"
    "Prognose/20;Ref/20;Dif/20;NP/20;PE/20;GP;JG;Ä;Varnik"
)
SPALTEN = STANDARD_KOPF.split(";")

JAHRGAENGE = ("08", "09", "10")
NICHT_ERTEILT = "-"

# ---------------------------------------------------------------------------
# Namen (frei kombiniert; keine realen Personen)

VORNAMEN = (
    "Mia", "Emma", "Hannah", "Sofia", "Lea", "Lena", "Marie", "Emilia", "Lina",
    "Anna", "Leonie", "Lara", "Amelie", "Clara", "Ella", "Johanna", "Luisa",
    "Nele", "Paula", "Greta", "Elif", "Zeynep", "Aylin", "Meryem", "Maja",
    "Zofia", "Ana", "Chiara", "Alina", "Jana", "Selin", "Ida", "Frieda", "Mila",
    "Özge", "Nour", "Amira", "Vanessa", "Jule", "Merle",
    "Noah", "Ben", "Leon", "Paul", "Finn", "Elias", "Jonas", "Luis", "Felix",
    "Lukas", "Max", "Henry", "Emil", "Moritz", "Tim", "Jan", "Niklas", "Julian",
    "Tom", "Ole", "Mehmet", "Emre", "Yusuf", "Ali", "Can", "Kerem", "Milan",
    "Luca", "Dominik", "Kacper", "Jakub", "Matteo", "Nikola", "Arda", "Levin",
    "Malte", "Hendrik", "Anton", "Jannik", "Kilian", "Till", "Ömer", "Samir",
    "Karim", "Linus",
)

NACHNAMEN = (
    "Müller", "Schmidt", "Schneider", "Fischer", "Weber", "Meyer", "Wagner",
    "Becker", "Schulz", "Hoffmann", "Schäfer", "Koch", "Bauer", "Richter",
    "Klein", "Wolf", "Schröder", "Neumann", "Schwarz", "Zimmermann", "Braun",
    "Krüger", "Hartmann", "Lange", "Schmitz", "Krause", "Lehmann", "Köhler",
    "Herrmann", "König", "Walter", "Huber", "Kaiser", "Fuchs", "Peters",
    "Scholz", "Möller", "Weiß", "Jung", "Hahn", "Vogel", "Friedrich", "Keller",
    "Günther", "Berger", "Winkler", "Roth", "Beck", "Lorenz", "Baumann",
    "Franke", "Albrecht", "Schuster", "Ludwig", "Böhm", "Winter", "Kraus",
    "Schumacher", "Krämer", "Vogt", "Jäger", "Sommer", "Groß", "Seidel",
    "Brandt", "Haas", "Schreiber", "Schulte", "Dietrich", "Ziegler", "Kühn",
    "Pohl", "Engel", "Horn", "Busch", "Bergmann", "Voigt", "Sauer", "Arnold",
    "Pfeiffer", "Brinkmann", "Terhorst", "Overbeck", "Hülsmann", "Wessels",
    "Yılmaz", "Kaya", "Demir", "Şahin", "Çelik", "Öztürk", "Aydın", "Arslan",
    "Doğan", "Kowalski", "Nowak", "Kowalczyk", "Wójcik", "Nguyen", "Tran",
    "Petrović", "Jovanović", "Popescu", "Rossi", "Esposito", "Papadopoulos",
    "Ivanov", "Haddad", "Ahmadi", "Rahimi", "Osei", "Mensah", "de Vries",
    "Meyer-Lüdtke", "Schulte-Wien", "Gashi", "Krasniqi",
)

# ---------------------------------------------------------------------------
# Fächer

WPU_FAECHER = (("NW", 25), ("AL", 20), ("F6", 20), ("DG", 15), ("IF", 15), ("L6", 5))
EGSN_FAECHER = ("IF", "DG")

# Schwierigkeit eines Fachs: positiv = im Schnitt schlechtere Noten.
FACH_NEIGUNG = {
    "D": 0.1, "E": 0.2, "M": 0.3, "WPU": 0.0, "BI": 0.0, "CH": 0.3, "PH": 0.3,
    "GL": 0.0, "AT": -0.2, "AW": 0.0, "AH": -0.3, "TC": -0.2, "HW": -0.3,
    "RePP": -0.4, "SP": -0.9, "KU": -0.5, "MU": -0.4, "EGSN": -0.3, "EF1": 0.2,
}


def runde_halb_gerade(wert):
    """Rundung wie bei berechneten Lernbereichsnoten: 2,5 -> 2, 3,5 -> 4."""
    return int(round(wert))


class Schueler:
    """Belegung und Noten eines Schülers; Noten sind ganze Zahlen 1 bis 6."""

    def __init__(self, rng, jg, fld_fach):
        self.rng = rng
        self.jg = jg
        self.fld_fach = fld_fach  # "CH" oder "PH" ab Jahrgang 09, sonst None
        self.niveau = {}
        self.note = {}
        self.staerke = 3.0
        self.profil = ""
        self.wpu_fach = self._wahl_gewichtet(WPU_FAECHER)
        # Arbeitslehre: Jahrgang 10 noch nach alter Stundentafel (AT, AW, AH),
        # Jahrgänge 08 und 09 nach neuer (TC, HW).
        if jg == "10":
            self.al_faecher = ["AT", "AW"] + (["AH"] if rng.random() < 0.5 else [])
        else:
            self.al_faecher = [f for f in ("TC", "HW") if rng.random() < 0.8] or [rng.choice(("TC", "HW"))]
        if jg == "08":
            self.kunst_musik = ["KU", "MU"]
        else:
            self.kunst_musik = [rng.choice(("KU", "MU"))]
        self.egsn_fach = ""
        if rng.random() < 0.1:
            self.egsn_fach = rng.choice([f for f in EGSN_FAECHER if f != self.wpu_fach])
        self.ef1_fach = "S8" if jg != "08" and rng.random() < 0.15 else ""

    def _wahl_gewichtet(self, paare):
        werte = [p[0] for p in paare]
        gewichte = [p[1] for p in paare]
        return self.rng.choices(werte, weights=gewichte)[0]

    # -- Fächergruppen, die die Profile einschränken -------------------------

    def nw_ohne_niveau(self):
        return [f for f in ("CH", "PH") if f != self.fld_fach]

    def fg2_kern(self):
        """Fächer ohne Niveau, die unter beiden Prüfungsordnungen zählen."""
        faecher = ["BI"] + self.nw_ohne_niveau() + ["GL", "RePP", "SP"] + self.kunst_musik
        if self.egsn_fach:
            faecher.append("EGSN")
        if self.ef1_fach:
            faecher.append("EF1")
        return faecher

    def ohne_zusatzfaecher(self):
        """Für Profile, deren Ergebnis an einer genau bestimmten FG2 hängt."""
        self.egsn_fach = ""
        self.ef1_fach = ""

    # -- Noten ziehen ----------------------------------------------------------

    def ziehe(self, fach, lo, hi):
        verschiebung = 0.0
        niv = self.niveau.get(fach, "")
        if niv == "G":
            verschiebung = -0.6
        elif niv == "E":
            verschiebung = 0.2
        wert = self.staerke + FACH_NEIGUNG.get(fach, 0.0) + verschiebung + self.rng.gauss(0.0, 0.6)
        self.note[fach] = max(lo, min(hi, int(round(wert))))

    def ziehe_alle(self, faecher, lo, hi):
        for fach in faecher:
            self.ziehe(fach, lo, hi)

    def setze_niveaus(self, d, e, m, fld=None):
        self.niveau.update({"D": d, "E": e, "M": m})
        if self.fld_fach:
            self.niveau[self.fld_fach] = fld or "G"

    def mindestens(self, faecher, grenze, anzahl):
        """Sorgt dafür, dass mindestens `anzahl` der Fächer die Note `grenze` oder besser haben."""
        gut = [f for f in faecher if self.note[f] <= grenze]
        rest = [f for f in faecher if self.note[f] > grenze]
        self.rng.shuffle(rest)
        for fach in rest[: max(0, anzahl - len(gut))]:
            self.note[fach] = grenze

    def lernbereiche(self, lo=1, hi=4):
        nw = [self.note[f] for f in ("BI", "CH", "PH")]
        self.note["LBNW"] = max(lo, min(hi, runde_halb_gerade(sum(nw) / len(nw))))
        al = [self.note[f] for f in self.al_faecher]
        self.note["LBAL"] = max(lo, min(hi, runde_halb_gerade(sum(al) / len(al))))


# ---------------------------------------------------------------------------
# Profile. Jedes Profil nennt die erwartete Prognose je Jahrgangsgruppe und die
# erwartete Nachprüfungsmöglichkeit; die Begründung steht bei der Funktion.

def p_msaq(s):
    """Drei E-Kurse, alle Hauptfächer und die FG2 mindestens 3 (G-Kurs 2)."""
    s.staerke = s.rng.uniform(1.4, 2.5)
    s.setze_niveaus("E", "E", "E", s.rng.choice(("E", "G")))
    s.ziehe_alle(["D", "E", "M", "WPU"], 1, 3)
    if s.fld_fach:
        s.ziehe(s.fld_fach, 1, 3 if s.niveau[s.fld_fach] == "E" else 2)
    s.ziehe_alle(s.fg2_kern() + s.al_faecher, 1, 3)
    s.lernbereiche(1, 3)


def p_msaq_ausgleich(s):
    """D als E-Kurs 4 (1 Notenstufe unter MSAQ), ausgeglichen durch M als E-Kurs 2 oder besser."""
    p_msaq(s)
    s.note["D"] = 4
    s.note["M"] = min(s.note["M"], 2)


def p_msaq_np_wpu(s):
    """MSA; für MSAQ fehlt nur eine Notenstufe im WPU-Fach (4), ohne Ausgleich in FG1:
    D, E, M sind E-Kurse mit genau 3. Nachprüfung WPU 4 auf 3 ergibt MSAQ."""
    p_msaq(s)
    for fach in ("D", "E", "M"):
        s.note[fach] = 3
    s.note["WPU"] = 4


def _msa_niveaus(s):
    wahl = s.rng.random()
    if wahl < 0.55 or not s.fld_fach and wahl >= 0.8:
        s.setze_niveaus("G", "E", "E", "G")
    elif wahl < 0.8:
        s.setze_niveaus("E", "E", "G", "G")
    else:
        s.setze_niveaus("G", "E", "G", "E")


def p_msa(s):
    """Genau zwei E-Kurse (kein MSAQ), E-Kurse bis 4, G-Kurse bis 3, FG2 bis 4 mit mindestens drei Dreien."""
    s.staerke = s.rng.uniform(2.4, 3.3)
    _msa_niveaus(s)
    for fach in ("D", "E", "M"):
        s.ziehe(fach, 1 if s.niveau[fach] == "G" else 2, 4 if s.niveau[fach] == "E" else 3)
    s.ziehe("WPU", 2, 4)
    if s.fld_fach:
        s.ziehe(s.fld_fach, 2, 4 if s.niveau[s.fld_fach] == "E" else 3)
    kern = s.fg2_kern()
    s.ziehe_alle(kern + s.al_faecher, 2, 4)
    s.mindestens(kern, 3, 3)
    s.lernbereiche(2, 4)


def p_msa_ausgleich_fg1(s):
    """Englisch als E-Kurs 5 (1 Notenstufe), ausgeglichen durch M als E-Kurs 3 oder besser."""
    s.staerke = s.rng.uniform(2.6, 3.3)
    s.setze_niveaus("G", "E", "E", "G")
    s.ziehe("D", 2, 3)
    s.ziehe("M", 1, 3)
    s.note["E"] = 5
    s.ziehe("WPU", 2, 4)
    if s.fld_fach:
        s.ziehe(s.fld_fach, 2, 3)
    kern = s.fg2_kern()
    s.ziehe_alle(kern + s.al_faecher, 2, 4)
    s.mindestens(kern, 3, 3)
    s.lernbereiche(2, 4)


def p_msa_fg2_fuenf(s):
    """Eine 5 in einem FG2-Fach ohne Niveau bei mindestens zwei Dreien: bleibt beim MSA unberücksichtigt."""
    p_msa(s)
    s.note[s.rng.choice(["GL"] + s.kunst_musik)] = 5
    s.mindestens([f for f in s.fg2_kern() if s.note[f] != 5], 3, 3)


def p_eesa_np_fld(s):
    """EESA. Für den MSA fehlt eine Notenstufe im G-Kurs der FLD (4), kein Ausgleich möglich:
    keine Ausgleichsnote in FG1 (E-Kurse 4, D G-Kurs 3, WPU 4) und FG2 ohne Niveau genau zwei Dreien, sonst 4.
    Nachprüfung im FLD-Fach 4 auf 3 ergibt MSA. Nur mit FLD (ab Jahrgang 09)."""
    s.staerke = s.rng.uniform(3.2, 3.7)
    s.ohne_zusatzfaecher()
    s.setze_niveaus("G", "E", "E", "G")
    s.note.update({"D": 3, "E": 4, "M": 4, "WPU": 4, s.fld_fach: 4})
    kern = s.fg2_kern()
    for fach in kern + s.al_faecher:
        s.note[fach] = 4
    for fach in s.rng.sample(kern, 2):
        s.note[fach] = 3
    s.lernbereiche(3, 4)


def p_eesa_np_wpu(s):
    """EESA. WPU 5 ist das einzige FG1-Defizit beim MSA, ohne Ausgleich in FG1
    (D G-Kurs 3, E und M E-Kurse 4). Nachprüfung WPU 5 auf 4 ergibt MSA."""
    s.staerke = s.rng.uniform(3.0, 3.6)
    s.setze_niveaus("G", "E", "E", "G")
    s.note.update({"D": 3, "E": 4, "M": 4, "WPU": 5})
    if s.fld_fach:
        s.ziehe(s.fld_fach, 2, 3)
    kern = s.fg2_kern()
    s.ziehe_alle(kern + s.al_faecher, 2, 4)
    s.mindestens(kern, 3, 3)
    s.lernbereiche(2, 4)


def p_eesa(s):
    """D und M als G-Kurse mit 4: zwei FG1-Defizite, also kein MSA; EESA-Bedingungen (alles bis 4) erfüllt."""
    s.staerke = s.rng.uniform(3.3, 4.0)
    s.setze_niveaus("G", s.rng.choice(("E", "G")), "G", s.rng.choice(("E", "G")))
    s.note.update({"D": 4, "M": 4})
    s.ziehe("E", 2, 4)
    s.ziehe("WPU", 2, 4)
    if s.fld_fach:
        s.ziehe(s.fld_fach, 2, 4)
    s.ziehe_alle(s.fg2_kern() + s.al_faecher, 2, 4)
    s.lernbereiche(2, 4)


def p_esa_np_eesa(s):
    """ESA (eine 5 in FG1: D; eine 5 in FG2: ein Fach der Naturwissenschaften ohne Niveau).
    Für den EESA zählt die Lernbereichsnote NW 5 als zweites FG1-Defizit; Nachprüfung LBNW 5 auf 4 ergibt EESA."""
    s.staerke = s.rng.uniform(3.8, 4.3)
    s.setze_niveaus("G", "G", "G", "G")
    s.note.update({"D": 5, "M": 4})
    s.ziehe("E", 3, 4)
    s.ziehe("WPU", 3, 4)
    if s.fld_fach:
        s.ziehe(s.fld_fach, 3, 4)
    s.ziehe_alle(s.fg2_kern() + s.al_faecher, 2, 4)
    s.note[s.rng.choice(s.nw_ohne_niveau())] = 5
    s.note["BI"] = 4
    s.lernbereiche(3, 4)
    s.note["LBNW"] = 5


def p_oa_np(s):
    """Zwei 5 in FG1 (D und M), FG2 ohne Defizit: kein ESA, aber Nachprüfung in D oder M ergibt ESA.
    Im Jahrgang 10 ist der ESA durch die Versetzung erreicht."""
    s.staerke = s.rng.uniform(4.0, 4.5)
    s.setze_niveaus("G", "G", "G", "G")
    s.note.update({"D": 5, "M": 5})
    s.ziehe("E", 3, 4)
    s.ziehe("WPU", 3, 4)
    if s.fld_fach:
        s.ziehe(s.fld_fach, 3, 4)
    s.ziehe_alle(s.fg2_kern() + s.al_faecher, 2, 4)
    s.lernbereiche(3, 4)


def p_oa(s):
    """M als G-Kurs 6 und weitere Defizite: kein Abschluss, keine Nachprüfung.
    Im Jahrgang 10 ist der ESA durch die Versetzung erreicht."""
    s.staerke = s.rng.uniform(4.5, 5.2)
    s.setze_niveaus("G", "G", "G", "G")
    s.note.update({"M": 6})
    s.ziehe("D", 4, 5)
    s.ziehe("E", 4, 5)
    s.ziehe("WPU", 3, 5)
    if s.fld_fach:
        s.ziehe(s.fld_fach, 3, 4)
    s.ziehe_alle(s.fg2_kern() + s.al_faecher, 2, 5)
    s.lernbereiche(3, 5)


def p_guenstiger(s):
    """Nur Jahrgang 10. Die beiden Dreien in FG2 kommen nur aus Arbeitslehre (AT, AW), die
    nur nach KLW-SI 05 zählt: nach 05 MSA, nach 20 fehlen die Dreien (EESA). Spalte GP."""
    s.staerke = s.rng.uniform(3.2, 3.7)
    s.ohne_zusatzfaecher()
    s.setze_niveaus("G", "E", "E", "G")
    s.note.update({"D": 3, s.fld_fach: 3})
    s.ziehe("E", 3, 4)
    s.ziehe("M", 3, 4)
    s.ziehe("WPU", 3, 4)
    for fach in s.fg2_kern():
        s.note[fach] = 4
    s.note.update({"AT": 3, "AW": 3})
    if "AH" in s.al_faecher:
        s.note["AH"] = 4
    s.lernbereiche(3, 4)


class Profil:
    def __init__(self, name, funktion, erwartung, np, nur=None):
        self.name = name
        self.funktion = funktion
        self.erwartung = erwartung  # (Jahrgang 08/09, Jahrgang 10), gleich unter beiden Prüfungsordnungen,
                                    # sofern nicht je Ordnung genannt
        self.np = np                # (Jahrgang 08/09, Jahrgang 10)
        self.nur = nur or JAHRGAENGE

    def erwartet(self, s, jg=None):
        """Erwartung und Nachprüfung im Jahrgang jg (ohne Angabe: im heutigen Jahrgang des Schülers)."""
        i = 1 if (jg or s.jg) == "10" else 0
        return self.erwartung[i], self.np[i].replace("FLD", s.fld_fach or "")


PROFILE = {
    p.name: p
    for p in (
        Profil("MSAQ", p_msaq, ("MSAQ", "MSAQ"), ("", "")),
        Profil("MSAQ-Ausgleich", p_msaq_ausgleich, ("MSAQ", "MSAQ"), ("", "")),
        Profil("MSA-NP-MSAQ", p_msaq_np_wpu, ("MSA", "MSA"), ("MSAQ: WPU", "MSAQ: WPU")),
        Profil("MSA", p_msa, ("MSA", "MSA"), ("", "")),
        Profil("MSA-Ausgleich-FG1", p_msa_ausgleich_fg1, ("MSA", "MSA"), ("", "")),
        Profil("MSA-FG2-Fuenf", p_msa_fg2_fuenf, ("MSA", "MSA"), ("", "")),
        Profil("EESA-NP-MSA-FLD", p_eesa_np_fld, ("EESA", "EESA"), ("MSA: FLD", "MSA: FLD"), ("09", "10")),
        Profil("EESA-NP-MSA-WPU", p_eesa_np_wpu, ("EESA", "EESA"), ("MSA: WPU", "MSA: WPU")),
        Profil("EESA", p_eesa, ("EESA", "EESA"), ("", "")),
        Profil("ESA-NP-EESA", p_esa_np_eesa, ("ESA", "ESA"), ("EESA: LBNW", "EESA: LBNW")),
        Profil("OA-NP-ESA", p_oa_np, ("OA", "ESA"), ("ESA: D,M", "")),
        Profil("OA", p_oa, ("OA", "ESA"), ("", "")),
        Profil("Guenstigerpruefung", p_guenstiger, ("", "05: MSA, 20: EESA"), ("", ""), ("10",)),
    )
}

# Profile, die in jeder Klasse mindestens einmal vorkommen (sofern die Klasse groß genug ist).
PFLICHT_PROFILE = (
    "MSAQ", "MSAQ-Ausgleich", "MSA-NP-MSAQ", "MSA", "MSA-Ausgleich-FG1", "MSA-FG2-Fuenf",
    "EESA-NP-MSA-FLD", "EESA-NP-MSA-WPU", "EESA", "ESA-NP-EESA", "OA-NP-ESA", "OA",
    "Guenstigerpruefung",
)

# Gewichte für die übrigen Plätze einer Klasse.
FUELL_GEWICHTE = (
    ("MSAQ", 4), ("MSA", 7), ("EESA", 5), ("MSA-Ausgleich-FG1", 1), ("MSA-FG2-Fuenf", 1),
    ("MSAQ-Ausgleich", 1), ("ESA-NP-EESA", 1), ("OA-NP-ESA", 1), ("OA", 1),
)


def klassenplan(rng, jg, anzahl):
    pflicht = [p for p in PFLICHT_PROFILE if jg in PROFILE[p].nur]
    if anzahl < len(pflicht):
        plan = rng.sample(pflicht, anzahl)
    else:
        namen = [p for p, _ in FUELL_GEWICHTE]
        gewichte = [g for _, g in FUELL_GEWICHTE]
        plan = pflicht + rng.choices(namen, weights=gewichte, k=anzahl - len(pflicht))
    rng.shuffle(plan)
    return plan


# ---------------------------------------------------------------------------
# Klassen

def sortier_schluessel(text):
    ersatz = str.maketrans({"ä": "a", "ö": "o", "ü": "u", "ß": "ss", "Ä": "A", "Ö": "O", "Ü": "U",
                            "ı": "i", "ş": "s", "ç": "c", "ğ": "g", "Ş": "S", "Ç": "C",
                            "ć": "c", "ó": "o"})
    return text.translate(ersatz).casefold()


def erzeuge_klasse(seed, klassenname, jg, anzahl, belegte_namen):
    """Liefert eine nach Name und Vorname sortierte Liste von (Schueler, Name, Vorname)."""
    rng = random.Random(f"{seed}/{klassenname}")
    fld_fach = None if jg == "08" else rng.choice(("CH", "PH"))
    schueler = []
    for profilname in klassenplan(rng, jg, anzahl):
        s = Schueler(rng, jg, fld_fach)
        s.profil = profilname
        PROFILE[profilname].funktion(s)
        while True:
            name, vorname = rng.choice(NACHNAMEN), rng.choice(VORNAMEN)
            if (name, vorname) not in belegte_namen:
                belegte_namen.add((name, vorname))
                break
        schueler.append((s, name, vorname))
    schueler.sort(key=lambda t: (sortier_schluessel(t[1]), sortier_schluessel(t[2])))
    return schueler


def zeile_fuer(s, id_, name, vorname):
    """Zellen einer Tabellenzeile in der Spaltenfolge des Standardkopfs."""
    zellen = {"ID": str(id_), "Name": name, "Vorname": vorname, "JG": s.jg}
    for spalte in SPALTEN:
        if spalte.endswith("-Note"):
            fach = spalte[: -len("-Note")]
            zellen[spalte] = str(s.note[fach]) if fach in s.note else NICHT_ERTEILT
        elif spalte.endswith("-Niv"):
            zellen[spalte] = s.niveau.get(spalte[: -len("-Niv")], "")
    zellen["WPU-Fach"] = s.wpu_fach
    zellen["EGSN-Fach"] = s.egsn_fach
    zellen["EF1-Fach"] = s.ef1_fach
    if not s.egsn_fach:
        zellen["EGSN-Note"] = NICHT_ERTEILT
    if not s.ef1_fach:
        zellen["EF1-Note"] = NICHT_ERTEILT
    return [zellen.get(spalte, "") for spalte in SPALTEN]


# ---------------------------------------------------------------------------
# Notendatei schreiben

def feld_text(text):
    """Ein Feld nach den Regeln der Notendatei (Reihenfolge der Regeln beachten)."""
    hat_anfuehrung = '"' in text
    text = text.replace('"', '""')
    if hat_anfuehrung and ";" not in text:
        return '"' + text.replace("\r\n", "\n") + '"'
    if text == "":
        return '""'
    if ";" in text or "\r" in text:
        return '"' + text.replace("\r\n", "\x0b") + '"'
    return text


def notendatei_text(zeilen):
    """Kompletter Dateiinhalt (ohne BOM): Kopfzeile und Datenzeilen, jede mit CR LF."""
    ausgabe = [";".join(SPALTEN)]
    for zellen in zeilen:
        ausgabe.append(";".join(feld_text(z) for z in zellen))
    return "".join(z + "\r\n" for z in ausgabe)


def schreibe_notendatei(pfad, zeilen):
    schreibe_atomar(pfad, b"\xef\xbb\xbf" + notendatei_text(zeilen).encode("utf-8"))


# ---------------------------------------------------------------------------
# Kommandozeile

def lies_anzahl(text):
    try:
        if "-" in text:
            lo, hi = (int(t) for t in text.split("-", 1))
        else:
            lo = hi = int(text)
    except ValueError:
        raise argparse.ArgumentTypeError(f"keine Anzahl: '{text}' (erwartet M oder MIN-MAX)")
    if lo < 1 or hi < lo:
        raise argparse.ArgumentTypeError(f"ungültiger Bereich: '{text}'")
    return lo, hi


def lies_jahrgaenge(text):
    liste = [t.strip() for t in text.split(",") if t.strip()]
    for jg in liste:
        if jg not in JAHRGAENGE:
            raise argparse.ArgumentTypeError(f"unbekannter Jahrgang '{jg}' (erlaubt: 08, 09, 10)")
    if not liste:
        raise argparse.ArgumentTypeError("keine Jahrgänge angegeben")
    return liste


def klassen_der_schule(anzahl_klassen, jahrgaenge):
    """Klassennamen in Reihenfolge: 08a, 09a, 10a, 08b, ...; ohne Anzahl endlos."""
    zaehler = {jg: 0 for jg in jahrgaenge}
    i = 0
    while anzahl_klassen is None or i < anzahl_klassen:
        jg = jahrgaenge[i % len(jahrgaenge)]
        buchstabe = chr(ord("a") + zaehler[jg] % 26) + ("" if zaehler[jg] < 26 else str(zaehler[jg] // 26))
        zaehler[jg] += 1
        i += 1
        yield jg + buchstabe, jg


def anzahl_fuer(seed, klassenname, bereich):
    lo, hi = bereich
    return random.Random(f"{seed}/{klassenname}/anzahl").randint(lo, hi)


def uebersicht_zeilen(dateiname, schueler_liste):
    for id_, (s, name, vorname) in enumerate(schueler_liste, start=1):
        prognose, np = PROFILE[s.profil].erwartet(s)
        yield "\t".join((dateiname, str(id_), name, vorname, s.jg, s.profil, prognose, np))


def main(argv=None):
    parser = argparse.ArgumentParser(
        description="Erzeugt Notendateien (.qz4l) einer erfundenen Schule.")
    parser.add_argument("--klassen", type=int, default=3, metavar="N",
                        help="Anzahl der Klassen, reihum auf die Jahrgänge verteilt (Vorgabe 3)")
    parser.add_argument("--schueler-pro-klasse", type=lies_anzahl, default=(25, 25), metavar="M|MIN-MAX",
                        help="Schüler je Klasse, fest oder als Bereich (Vorgabe 25)")
    parser.add_argument("--jahrgaenge", type=lies_jahrgaenge, default=list(JAHRGAENGE), metavar="LISTE",
                        help="Jahrgänge, durch Komma getrennt (Vorgabe 08,09,10)")
    parser.add_argument("--seed", default="1", metavar="S", help="Startwert des Zufalls (Vorgabe 1)")
    parser.add_argument("--eine-datei", type=int, default=None, metavar="N",
                        help="eine einzige Datei mit N Schülern aller Jahrgänge schreiben (Lasttest)")
    parser.add_argument("--ausgabe", default=".", metavar="PFAD",
                        help="Zielordner; mit --eine-datei auch ein Dateiname auf .qz4l")
    parser.add_argument("--uebersicht", action="store_true",
                        help="je Schüler Profil und erwartete Prognose auf die Standardausgabe schreiben")
    parser.add_argument("--hostdb", default=None, metavar="ORDNER",
                        help="statt der Notendateien die Host-Datenbank als SQL-Text in ORDNER schreiben")
    parser.add_argument("--schueler-gesamt", type=int, default=None, metavar="N",
                        help="mit --hostdb: so viele Klassen 08 bis 10, bis N Schüler erreicht sind (Lasttest)")
    args = parser.parse_args(argv)

    if args.klassen < 1:
        parser.error("--klassen muss mindestens 1 sein")
    if args.eine_datei is not None and args.eine_datei < 1:
        parser.error("--eine-datei muss mindestens 1 sein")

    if args.schueler_gesamt is not None and (args.hostdb is None or args.schueler_gesamt < 1):
        parser.error("--schueler-gesamt braucht --hostdb und mindestens 1")
    if args.hostdb is not None:
        return schreibe_hostdb(args)

    belegte_namen = set()
    if args.eine_datei is not None:
        ziel = args.ausgabe
        if not ziel.lower().endswith(".qz4l"):
            ziel = os.path.join(ziel, f"schule-{args.eine_datei}.qz4l")
        alle = []
        klassen = klassen_der_schule(None, args.jahrgaenge)
        while len(alle) < args.eine_datei:
            klassenname, jg = next(klassen)
            # Namen wiederholen sich in der Datei nicht, solange der Vorrat reicht.
            if len(belegte_namen) > len(NACHNAMEN) * len(VORNAMEN) // 2:
                belegte_namen.clear()
            anzahl = min(anzahl_fuer(args.seed, klassenname, args.schueler_pro_klasse),
                         args.eine_datei - len(alle))
            alle.extend(erzeuge_klasse(args.seed, klassenname, jg, anzahl, belegte_namen))
        zeilen = [zeile_fuer(s, i, n, v) for i, (s, n, v) in enumerate(alle, start=1)]
        schreibe_notendatei(ziel, zeilen)
        if args.uebersicht:
            for z in uebersicht_zeilen(os.path.basename(ziel), alle):
                print(z)
        print(f"{ziel}: {len(zeilen)} Schüler", file=sys.stderr)
        return 0

    for klassenname, jg in klassen_der_schule(args.klassen, args.jahrgaenge):
        anzahl = anzahl_fuer(args.seed, klassenname, args.schueler_pro_klasse)
        schueler = erzeuge_klasse(args.seed, klassenname, jg, anzahl, belegte_namen)
        ziel = os.path.join(args.ausgabe, f"klasse-{klassenname}.qz4l")
        schreibe_notendatei(ziel, [zeile_fuer(s, i, n, v) for i, (s, n, v) in enumerate(schueler, start=1)])
        if args.uebersicht:
            for z in uebersicht_zeilen(os.path.basename(ziel), schueler):
                print(z)
        print(f"{ziel}: {len(schueler)} Schüler", file=sys.stderr)
    return 0


def schreibe_hostdb(args):
    import hostdatenbank
    # Das Schema liegt neben der Demo-Datenbank im Repository.
    schema_ordner = os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", "demo", "host")
    # Der Aufruf im Kopf der Dateien nennt keinen Zielordner: gleiche Schule, gleicher Text.
    lo, hi = args.schueler_pro_klasse
    aufruf = f"--klassen {args.klassen} --schueler-pro-klasse {lo}-{hi} --seed {args.seed}"
    if args.schueler_gesamt is not None:
        aufruf += f" --schueler-gesamt {args.schueler_gesamt}"
    aufruf += " --hostdb ORDNER"
    schule, dateien = hostdatenbank.schreibe_hostdatenbank(
        sys.modules[__name__], args.hostdb, schema_ordner, args.seed, args.klassen, args.schueler_pro_klasse,
        args.schueler_gesamt, aufruf)
    for pfad in dateien:
        print(f"{pfad}: {os.path.getsize(pfad)} Bytes", file=sys.stderr)
    print(f"{schule.t.anzahl('Schueler')} Schüler, {schule.t.anzahl('SchuelerLeistungsdaten')} Leistungszeilen",
          file=sys.stderr)
    return 0


if __name__ == "__main__":
    sys.exit(main())
