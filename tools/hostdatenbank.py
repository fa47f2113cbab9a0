"""Die Host-Datenbank einer erfundenen Gesamtschule als SQL-Text (SQLite und PostgreSQL).

Die Klassen 08a bis 10b entstehen aus denselben Schülerprofilen wie die Notendateien von
erzeuge-schule.py: im aktuellen Lernabschnitt (2024/2) stehen genau die Noten der
Notendateien. Dazu kommen die Vorjahre (2022/1 bis 2024/1, also beide Prüfungsordnungen),
Lehrkräfte, Abteilungen, Benutzer für jede Rolle, Erziehungsberechtigte, Fotos und die
Zeilen, die das Modul beim Lesen ausschließen muss (unsichtbar, falscher Status, gelöscht,
anderer Schulträger, nicht auf dem Zeugnis, Hochrechnung).

Gleicher Seed, gleicher Text: alle Zufallszahlen kommen aus Generatoren, die aus Seed und
einem festen Namen abgeleitet sind, die Passwort-Hashes aus einem festen Salz.
Nur Standardbibliothek (bcrypt über die libcrypt des Systems).
"""

import ctypes
import ctypes.util
import hashlib
import os
import random
import re
import struct
import zlib

from atomar import schreibe_atomar

SCHULNR = 187654            # eigene Schule; zugleich Schulträgernummer (SchulnrEigner)
FREMDE_SCHULNR = 187666     # eine zweite Schule derselben zentralen Datenbank
SCHULJAHR, ABSCHNITT = 2024, 2
LERNABSCHNITTE = [(2022, 1), (2022, 2), (2023, 1), (2023, 2), (2024, 1), (2024, 2)]
DEMO_PASSWORT = "Demo-Schule-2024"
BCRYPT_KOSTEN = "10"

# Jahrgänge: IDs bewusst verschieden von den Stufennummern (08 hat die ID 12).
JAHRGAENGE = [
    # ID, InternKrz, ASDJahrgang, ASDBezeichnung, Beschreibung, SekStufe, Sortierung, Sichtbar
    (9, "05", "05", "Jahrgangsstufe 5", None, "SI", 1, "+"),
    (10, "06", "06", "Jahrgangsstufe 6", None, "SI", 2, "+"),
    (11, "07", "07", "Jahrgangsstufe 7", None, "SI", 3, "+"),
    (12, "08", "08", "Jahrgangsstufe 8", "Jahrgang 8", "SI", 4, "+"),
    (13, "09", "09", "Jahrgangsstufe 9", "Jahrgang 9", "SI", 5, "+"),
    (14, "10", "10", "Jahrgangsstufe 10", "Jahrgang 10", "SI", 6, "+"),
    (15, "EF", "EF", "Einführungsphase", None, "SII", 7, "+"),
    (16, "Q1", "Q1", "Qualifikationsphase 1", None, "SII", 8, "-"),  # noch nicht eingerichtet
]
JAHRGANG_ID = {j[2]: j[0] for j in JAHRGAENGE}
FREMDER_JAHRGANG_ID = 90

# Fächer: Kürzel wie die Zeilen des Rechners (D, E, ..., RePP), Sprachen mit IstSprache.
# Kürzel, Statistik, Bezeichnung, Fachgruppe, BasisFach (Oberstufe), IstSprache, Sichtbar
FAECHER = [
    ("D", "D", "Deutsch", 1, "+", "-", "+"),
    ("E", "E", "Englisch", 1, "+", "+", "+"),
    ("M", "M", "Mathematik", 1, "+", "-", "+"),
    ("BI", "BI", "Biologie", 2, "+", "-", "+"),
    ("CH", "CH", "Chemie", 2, "+", "-", "+"),
    ("PH", "PH", "Physik", 2, "+", "-", "+"),
    ("NW", "NW", "Naturwissenschaften", 2, "-", "-", "+"),
    ("GL", "GL", "Gesellschaftslehre", 3, "-", "-", "+"),
    ("EK", "EK", "Erdkunde", 3, "+", "-", "+"),
    ("GE", "GE", "Geschichte", 3, "+", "-", "+"),
    ("PK", "PK", "Politik", 3, "-", "-", "+"),
    ("SW", "SW", "Sozialwissenschaften", 3, "+", "-", "+"),
    ("AL", "AL", "Arbeitslehre", 4, "-", "-", "+"),
    ("AT", "AT", "Arbeitslehre - Technik", 4, "-", "-", "+"),
    ("AW", "AW", "Arbeitslehre - Wirtschaft", 4, "-", "-", "+"),
    ("AH", "AH", "Arbeitslehre - Hauswirtschaft", 4, "-", "-", "+"),
    ("TC", "TC", "Technik", 4, "-", "-", "+"),
    ("HW", "HW", "Hauswirtschaft", 4, "-", "-", "+"),
    ("RePP", "PP", "Religion/Praktische Philosophie", 5, "-", "-", "+"),
    ("SP", "SP", "Sport", 5, "+", "-", "+"),
    ("KU", "KU", "Kunst", 5, "+", "-", "+"),
    ("MU", "MU", "Musik", 5, "+", "-", "+"),
    ("F6", "F", "Französisch ab 6", 6, "-", "+", "+"),
    ("L6", "L", "Latein ab 6", 6, "-", "+", "+"),
    ("S8", "S", "Spanisch ab 8", 6, "-", "+", "+"),
    ("DG", "DG", "Darstellen und Gestalten", 7, "-", "-", "+"),
    ("IF", "IF", "Informatik", 7, "+", "-", "+"),
    ("PA", "PA", "Pädagogik", 3, "+", "-", "+"),
    ("TX", "TX", "Textilgestaltung", 5, "-", "-", "-"),        # ausgelaufen, unsichtbar
    ("LZ", "LZ", "Lernzeit", 8, "-", "-", ""),                 # Sichtbar leer: zählt nicht als sichtbar
]
FACH_ID = {f[0]: i for i, f in enumerate(FAECHER, start=1)}
FREMDES_FACH_ID = 90

LERNENTWICKLUNG = (
    "Arbeitet im Unterricht engagiert mit und bringt eigene Ideen ein.",
    "Sollte Hausaufgaben regelmäßiger und sorgfältiger erledigen.",
    "Hat sich im Lauf des Halbjahres deutlich gesteigert.",
    "Braucht bei schriftlichen Arbeiten noch Unterstützung beim Zeitmanagement.",
)

# Kurzbezeichnung der Kursarten, wie sie in den Leistungsdaten stehen.
KURSART_KLASSE = "PUK"      # Pflichtunterricht im Klassenverband
KURSART_WPU = "WPI"
KURSART_EGSN = "EGSN"
KURSART_EF = "WPII"

LEHRKRAEFTE = [
    # Kürzel, Nachname, Vorname, Geschlecht, Amtsbezeichnung, Fächer
    ("OVK", "Overkamp", "Sabine", "W", "Gesamtschuldirektorin", "D,GE"),
    ("BRG", "Brüggemann", "Thomas", "M", "Stellv. Schulleiter", "M,PH"),
    ("WIL", "Wilke", "Andrea", "W", "Didaktische Leiterin", "E,EK"),
    ("HEI", "Heinemann", "Jürgen", "M", "Abteilungsleiter", "BI,CH"),
    ("KRA", "Kramer", "Petra", "W", "Studienrätin", "D,KU"),
    ("SEN", "Sendker", "Markus", "M", "Studienrat", "M,IF"),
    ("MEI", "Meier-Tönnies", "Claudia", "W", "Oberstudienrätin", "E,F6"),
    ("DUE", "Dülmen", "Ralf", "M", "Lehrer", "AT,AW,TC"),
    ("ÖZT", "Öztürk", "Aylin", "W", "Lehrerin", "GL,PK"),
    ("BEC", "Beckmann", "Stefan", "M", "Studienrat", "SP,BI"),
    ("LOH", "Lohmann", "Ines", "W", "Studienrätin", "MU,D"),
    ("ROS", "Rosendahl", "Frank", "M", "Oberstudienrat", "CH,PH"),
    ("TER", "Terbeck", "Miriam", "W", "Lehrerin", "HW,AH,BI"),
    ("VOS", "Voss", "Henrik", "M", "Studienrat", "L6,GE"),
    ("KAL", "Kalinowski", "Beata", "W", "Studienrätin", "S8,E"),
    ("HUE", "Hüsing", "Dirk", "M", "Lehrer", "RePP,GL"),
    ("ALB", "Albers", "Nina", "W", "Lehrerin", "DG,D"),
    ("POR", "Pohlmann", "Oliver", "M", "Studienrat", "NW,PH"),
    ("FRI", "Frieling", "Katrin", "W", "Studienrätin", "M,SP"),
    ("WES", "Westhoff", "Bernd", "M", "Oberstudienrat", "SW,PA"),
    ("LOR", "Lorenzen", "Julia", "W", "Lehramtsanwärterin", "E,MU"),
    ("NIE", "Niehues", "Gregor", "M", "Studienrat", "IF,M"),
    ("SCA", "Scharf", "Elke", "W", "Lehrerin", "KU,AL"),
    ("TAM", "Tamm", "Ole", "M", "Lehrer", "D,SP"),
]
# Eine pensionierte Lehrkraft bleibt unsichtbar in der Tabelle.
UNSICHTBARE_LEHRKRAFT = ("HAB", "Habermann", "Gerd", "M", "Studiendirektor a. D.", "GE")

# Klassenleitung und Stellvertretung je Klasse. MEI leitet 09a und vertritt in 10b.
KLASSENLEITUNG = {
    "05a": ("LOH", "TAM"), "06a": ("ALB", "BEC"), "07a": ("VOS", "FRI"),
    "08a": ("TER", "NIE"), "08b": ("SCA", "POR"),
    "09a": ("MEI", "DUE"), "09b": ("HUE", "ROS"),
    "10a": ("KRA", "SEN"), "10b": ("KAL", "MEI"),
    "EF": ("WES", "BEC"), "10HS": ("HAB", "TAM"),
}

# Benutzer der Host-Datenbank: Anmeldename, Anzeigename, Privilegien, Gruppen, Hash-Präfix.
BENUTZER = [
    ("Admin", "Administrator", "$", "1", "$2b$"),                      # Administrator über den Namen
    ("VERW", "Verwaltung Schulbüro", "10;11;12", "3;1", "$2y$"),        # über Gruppe 1
    ("IT", "IT-Koordination", "20,$,21", "4", "$2a$"),                   # über das Privileg "$"
    ("OVK", "Overkamp, Sabine", "30", "2", "$2b$"),                    # Schulleitung
    ("BRG", "Brüggemann, Thomas", "30", "2", "$2b$"),                  # stellv. Schulleitung
    ("WIL", "Wilke, Andrea", "31", "2", "$2b$"),                       # Abteilungsleitung 8 bis 10
    ("KRA", "Kramer, Petra", "40", "13", "$2b$"),                      # Klassenleitung 10a (Gruppe 13)
    ("SEN", "Sendker, Markus", "40", "5", "$2b$"),                     # stellv. Klassenleitung 10a
    ("MEI", "Meier-Tönnies, Claudia", "40", "5", "$2b$"),              # KL 09a und stellv. KL 10b
    ("LOR", "Lorenzen, Julia", "40", "5", "$2b$"),                     # keine Klasse
    ("PRAKT", "Praktikumsrechner", "", "6", ""),                      # leerer Hash: nur leeres Passwort
]

# ---------------------------------------------------------------------------
# Werte und SQL

class Datum:
    """Ein Datum; SQLite speichert den deutschen Text, PostgreSQL einen DATE-Wert."""

    def __init__(self, jahr, monat, tag, kurz=False):
        self.jahr, self.monat, self.tag, self.kurz = jahr, monat, tag, kurz

    def sqlite(self):
        if self.kurz:
            return f"{self.tag}.{self.monat}.{self.jahr}"
        return f"{self.tag:02d}.{self.monat:02d}.{self.jahr}"

    def iso(self):
        return f"{self.jahr:04d}-{self.monat:02d}-{self.tag:02d}"


def sql_wert(wert, dialekt):
    if wert is None:
        return "NULL"
    if isinstance(wert, bool):
        raise TypeError("Flags sind Texte ('+' / '-')")
    if isinstance(wert, int):
        return str(wert)
    if isinstance(wert, float):
        return repr(wert)
    if isinstance(wert, Datum):
        return "'" + (wert.sqlite() if dialekt == "sqlite" else wert.iso()) + "'"
    if isinstance(wert, bytes):
        if dialekt == "postgresql":
            return "decode('" + wert.hex() + "', 'hex')"
        return "X'" + wert.hex().upper() + "'"
    return "'" + str(wert).replace("'", "''") + "'"


class Tabellen:
    """Zeilen je Tabelle in Einfügereihenfolge (Fremdschlüssel zuerst)."""

    def __init__(self):
        self.reihenfolge = []
        self.spalten = {}
        self.zeilen = {}

    def zeile(self, tabelle, **werte):
        if tabelle not in self.spalten:
            self.reihenfolge.append(tabelle)
            self.spalten[tabelle] = list(werte)
            self.zeilen[tabelle] = []
        elif list(werte) != self.spalten[tabelle]:
            raise ValueError(f"{tabelle}: Spalten {list(werte)} statt {self.spalten[tabelle]}")
        self.zeilen[tabelle].append(werte)

    def anzahl(self, tabelle):
        return len(self.zeilen.get(tabelle, ()))

    def sql(self, dialekt, nur=None, block=200):
        teile = []
        for tabelle in self.reihenfolge:
            if nur is not None and tabelle not in nur:
                continue
            spalten = self.spalten[tabelle]
            zeilen = self.zeilen[tabelle]
            teile.append(f"\n-- {tabelle}: {len(zeilen)} Zeilen\n")
            for start in range(0, len(zeilen), block):
                werte = ",\n".join("(" + ", ".join(sql_wert(z[s], dialekt) for s in spalten) + ")"
                                   for z in zeilen[start:start + block])
                teile.append(f"INSERT INTO {tabelle} ({', '.join(spalten)}) VALUES\n{werte};\n")
        return "".join(teile)


# ---------------------------------------------------------------------------
# Bilder und Passwörter

def png(breite, hoehe, farbe, rand):
    """Ein kleines RGB-PNG: einfarbig mit Rand."""
    zeilen = bytearray()
    for y in range(hoehe):
        zeilen.append(0)
        for x in range(breite):
            am_rand = x in (0, breite - 1) or y in (0, hoehe - 1)
            zeilen.extend(rand if am_rand else farbe)

    def block(art, daten):
        return struct.pack(">I", len(daten)) + art + daten + struct.pack(">I", zlib.crc32(art + daten))

    return (b"\x89PNG\r\n\x1a\n"
            + block(b"IHDR", struct.pack(">IIBBBBB", breite, hoehe, 8, 2, 0, 0, 0))
            + block(b"IDAT", zlib.compress(bytes(zeilen), 9))
            + block(b"IEND", b""))


def bmp(breite, hoehe, farbe):
    """Ein kleines 24-Bit-BMP, einfarbig."""
    zeile = bytes(reversed(farbe)) * breite
    zeile += b"\0" * ((4 - len(zeile) % 4) % 4)
    pixel = zeile * hoehe
    kopf = struct.pack("<IiiHHIIiiII", 40, breite, hoehe, 1, 24, 0, len(pixel), 2835, 2835, 0, 0)
    return b"BM" + struct.pack("<IHHI", 14 + len(kopf) + len(pixel), 0, 0, 14 + len(kopf)) + kopf + pixel


# Wie Access ein eingebettetes Bild ablegt: ein Kopf des OLE-Objekts vor den Bilddaten.
ACCESS_OLE_KOPF = (b"\x15\x1c\x2f\x00\x02\x00\x00\x00\x0d\x00\x0e\x00\x14\x00\x21\x00\xff\xff\xff\xff"
                   b"Bitmap Image\x00Paint.Picture\x00" + b"\x00" * 8)

BCRYPT_ALPHABET = "./ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789"
_libcrypt = None


def bcrypt(passwort, praefix, salz_text):
    """bcrypt-Hash mit einem aus salz_text abgeleiteten, festen Salz (gleicher Text, gleicher Hash)."""
    global _libcrypt
    if _libcrypt is None:
        name = ctypes.util.find_library("crypt") or "libcrypt.so.1"
        _libcrypt = ctypes.CDLL(name)
        _libcrypt.crypt.restype = ctypes.c_char_p
        _libcrypt.crypt.argtypes = [ctypes.c_char_p, ctypes.c_char_p]
    roh = hashlib.sha256(salz_text.encode("utf-8")).digest()
    # 22 Zeichen; das letzte trägt nur 2 Bit und muss daher eines von ".Oeu" sein.
    salz = "".join(BCRYPT_ALPHABET[b % 64] for b in roh[:21]) + ".Oeu"[roh[21] % 4]
    ergebnis = _libcrypt.crypt(passwort.encode("utf-8"), f"{praefix}{BCRYPT_KOSTEN}${salz}".encode("ascii"))
    if not ergebnis or not ergebnis.startswith(praefix.encode("ascii")):
        raise RuntimeError("libcrypt kann keinen bcrypt-Hash bilden")
    return ergebnis.decode("ascii")


def rtf(text):
    """Ein Text als einfaches RTF, Umlaute als Escapes wie im Host."""
    ersatz = {"ä": "\\'e4", "ö": "\\'f6", "ü": "\\'fc", "Ä": "\\'c4", "Ö": "\\'d6", "Ü": "\\'dc", "ß": "\\'df"}
    inhalt = "".join(ersatz.get(z, z) for z in text)
    return ("{\\rtf1\\ansi\\ansicpg1252\\deff0{\\fonttbl{\\f0\\fnil Arial;}}"
            "\\viewkind4\\uc1\\pard\\lang1031\\f0\\fs20 " + inhalt + "\\par\r\n}")


# ---------------------------------------------------------------------------
# Prüfungsordnung und Abschlüsse

def pruefordnung_fuer(stufe, jahr):
    """Die im Schuljahr für den Jahrgang geltende Fassung: 05 oder 20."""
    if jahr <= 2022:
        return "05"
    if jahr == 2023:
        return "05" if stufe in (9, 10) else "20"
    if jahr == 2024:
        return "05" if stufe == 10 else "20"
    return "20"


HOST_ABSCHLUSS = {"OA": "OA", "ESA": "HA9", "EESA": "HA10", "MSA": "FOR", "MSAQ": "MSAQ-E"}


def stufe_von(asd):
    return int(asd) if asd.isdigit() else 11


# ---------------------------------------------------------------------------
# Die Schule

class Schule:
    def __init__(self, generator, seed, klassen, bereich, schueler_gesamt=None):
        self.gen = generator
        self.seed = seed
        self.t = Tabellen()
        self.naechste = {}
        self.klassen = []          # (Name, ASDJahrgang, [(Schueler|None, Name, Vorname)])
        self.belegte_lehrer = {}   # Lernabschnitt-ID -> Kürzel seiner Fachlehrkräfte
        self.belegte_namen = set()
        self._klassen_erzeugen(klassen, bereich, schueler_gesamt)
        self.lehrkraefte = list(LEHRKRAEFTE) + self._weitere_lehrkraefte()

    def neue_id(self, tabelle, start):
        wert = self.naechste.get(tabelle, start)
        self.naechste[tabelle] = wert + 1
        return wert

    def rng(self, *teile):
        return random.Random("/".join([str(self.seed), "host", *map(str, teile)]))

    # -- Klassen und Schüler -------------------------------------------------

    def _klassen_erzeugen(self, anzahl_klassen, bereich, schueler_gesamt):
        g = self.gen
        gesamt = 0
        if schueler_gesamt is None:
            folge = g.klassen_der_schule(anzahl_klassen, list(g.JAHRGAENGE))
        else:
            folge = g.klassen_der_schule(None, list(g.JAHRGAENGE))
        for klassenname, jg in folge:
            anzahl = g.anzahl_fuer(self.seed, klassenname, bereich)
            if schueler_gesamt is not None:
                if gesamt >= schueler_gesamt:
                    break
                anzahl = min(anzahl, schueler_gesamt - gesamt)
                if len(self.belegte_namen) > len(g.NACHNAMEN) * len(g.VORNAMEN) // 2:
                    self.belegte_namen.clear()
            schueler = g.erzeuge_klasse(self.seed, klassenname, jg, anzahl, self.belegte_namen)
            self.klassen.append((klassenname, jg, schueler))
            gesamt += len(schueler)
        # Die kleineren Klassen 05a bis 07a und die Einführungsphase ohne Profile.
        for klassenname, asd, anzahl in (("05a", "05", 5), ("06a", "06", 5), ("07a", "07", 6), ("EF", "EF", 6)):
            rng = self.rng("klasse", klassenname)
            liste = [(None,) + self._freier_name(rng) for _ in range(anzahl)]
            liste.sort(key=lambda t: (g.sortier_schluessel(t[1]), g.sortier_schluessel(t[2])))
            self.klassen.append((klassenname, asd, liste))

    def _weitere_lehrkraefte(self):
        """Eine große Schule braucht ein größeres Kollegium: etwa eine Lehrkraft je 12 Schüler."""
        g = self.gen
        schueler = sum(len(k[2]) for k in self.klassen)
        anzahl = max(0, schueler // 12 - len(LEHRKRAEFTE))
        rng = self.rng("kollegium")
        vergeben = {k[0] for k in LEHRKRAEFTE} | {UNSICHTBARE_LEHRKRAFT[0]}
        faecher = [f[0] for f in FAECHER if f[6] == "+"]
        weitere = []
        while len(weitere) < anzahl:
            nachname, vorname = rng.choice(g.NACHNAMEN), rng.choice(g.VORNAMEN)
            krz = "".join(z for z in nachname.upper() if z.isalpha())[:2] + rng.choice("ABCDEFGHJKLMNPRSTUVWZ")
            if krz in vergeben or len(krz) < 3:
                continue
            vergeben.add(krz)
            weiblich = vorname in g.VORNAMEN[:40]
            weitere.append((krz, nachname, vorname, "W" if weiblich else "M",
                            "Lehrerin" if weiblich else "Lehrer", ",".join(rng.sample(faecher, 2))))
        return weitere

    def _freier_name(self, rng):
        g = self.gen
        while True:
            name = (rng.choice(g.NACHNAMEN), rng.choice(g.VORNAMEN))
            if name not in self.belegte_namen:
                self.belegte_namen.add(name)
                return name

    # -- Stammdaten ------------------------------------------------------------

    def stammdaten(self):
        t = self.t
        einstellungen = "\r\n".join((
            "[Einstellungen]", "ErweiterteNoten=1", "FehlstdSumAuto=0", "FehlzeitenBerechnungsmodus=1",
            "FehlzeitenBerechnungsmodusS2=2", "Fehlzeiten2Quartale=0", "Dokumentenverwaltung=1",
            'DokumentenverwaltungDateimaske=<k>\\<n>, <v>\\<d>_<f>',
            'DokumentenverwaltungHauptverzeichnis=S:\\Dokumente\\Schueler',
            "DokumentenverwaltungZeugnisverzeichnis=Zeugnisse",
            "[MaxZeichen]", "ZB=1200", "ASV=800", "LELS_AUE=600",
            "[Farben]", "1=16711680", "2=65280", "3=255", "0=255", "x=255", ""))
        schule = dict(SchulNrEigner=SCHULNR, SchulformNr="15", SchulformKrz="GE",
                      Strasse="Lindenallee 12", PLZ="48999", Ort="Emsbühren",
                      Schuljahr=SCHULJAHR, SchuljahrAbschnitt=ABSCHNITT, AnzahlAbschnitte=2,
                      BezAbschnitt1="1. Halbjahr", BezAbschnitt2="2. Halbjahr", BezAbschnitt3=None,
                      BezAbschnitt4=None, SchulleiterName="Overkamp", StvSchulleiterName="Brüggemann",
                      NotenGesperrt="-", Einstellungen=einstellungen,
                      SchulLogo=png(48, 24, (20, 90, 160), (240, 200, 40)))
        t.zeile("EigeneSchule", ID=1, SchulNr=str(SCHULNR), Bezeichnung1="Gesamtschule am Lindenhof",
                Bezeichnung2="Sekundarstufen I und II", Bezeichnung3="der Stadt Emsbühren", **schule)
        # Zweite Schule derselben (zentralen) Datenbank; im Dateimodus gilt die erste Zeile.
        fremd = dict(schule, SchulNrEigner=FREMDE_SCHULNR, SchulformNr="10", SchulformKrz="R",
                     Strasse="Am Kanal 3", SchulleiterName="Rademacher", StvSchulleiterName=None,
                     Einstellungen="[Einstellungen]\r\nErweiterteNoten=0\r\n", SchulLogo=None)
        t.zeile("EigeneSchule", ID=2, SchulNr=str(FREMDE_SCHULNR), Bezeichnung1="Realschule am Kanal",
                Bezeichnung2=None, Bezeichnung3=None, **fremd)

        for id_, intern, asd, bez, beschr, stufe, sort, sichtbar in JAHRGAENGE:
            t.zeile("EigeneSchule_Jahrgaenge", ID=id_, InternKrz=intern, ASDJahrgang=asd, ASDBezeichnung=bez,
                    Beschreibung=beschr, SekStufe=stufe, Sortierung=sort, Sichtbar=sichtbar, SchulnrEigner=SCHULNR)
        t.zeile("EigeneSchule_Jahrgaenge", ID=FREMDER_JAHRGANG_ID, InternKrz="R7", ASDJahrgang="07",
                ASDBezeichnung="Jahrgangsstufe 7", Beschreibung=None, SekStufe="SI", Sortierung=90, Sichtbar="+",
                SchulnrEigner=FREMDE_SCHULNR)

        self._lehrkraefte()
        self._klassen_tabelle()
        for nr, (krz, stat, bez, gruppe, basis, sprache, sichtbar) in enumerate(FAECHER, start=1):
            t.zeile("EigeneSchule_Faecher", ID=nr, FachKrz=krz, StatistikKrz=stat, Bezeichnung=bez,
                    Zeugnisbez=bez, Sortierung=nr * 10, SortierungS2=(len(FAECHER) - nr) * 10 + 5,
                    Fachgruppe_ID=gruppe, AufZeugnis="+" if krz != "LZ" else "-", BasisFach=basis,
                    IstSprache=sprache, Gewichtung=1, Sichtbar=sichtbar, SchulnrEigner=SCHULNR)
        t.zeile("EigeneSchule_Faecher", ID=FREMDES_FACH_ID, FachKrz="WI", StatistikKrz="WI", Bezeichnung="Wirtschaft",
                Zeugnisbez="Wirtschaft", Sortierung=995, SortierungS2=995, Fachgruppe_ID=3, AufZeugnis="+",
                BasisFach="-", IstSprache="-", Gewichtung=1, Sichtbar="+", SchulnrEigner=FREMDE_SCHULNR)
        self._abteilungen()

    def _lehrkraefte(self):
        rng = self.rng("lehrkraefte")
        alle = [(k, "+") for k in self.lehrkraefte] + [(UNSICHTBARE_LEHRKRAFT, "-")]
        self.lehrer_id = {}
        for nr, ((krz, name, vorname, geschlecht, amt, faecher), sichtbar) in enumerate(alle, start=1):
            id_ = 200 + nr
            self.lehrer_id[krz] = id_
            mail = f"{vorname.lower()}.{name.lower()}".translate(str.maketrans("äöüß", "aous"))
            self._lehrer_zeile(id_, krz, name, vorname, geschlecht, amt, faecher, sichtbar, nr, rng,
                               # Frau Lorenzen hat noch keine dienstliche Adresse.
                               dienstlich=None if krz == "LOR" else f"{mail}@ge-lindenhof.example",
                               privat=f"{mail}@mail.example", eigner=SCHULNR)
        self._lehrer_zeile(990, "RAD", "Rademacher", "Ulrich", "M", "Realschulrektor", "M,WI", "+", 999, rng,
                           dienstlich="u.rademacher@rs-kanal.example", privat=None, eigner=FREMDE_SCHULNR)

    def _lehrer_zeile(self, id_, krz, name, vorname, geschlecht, amt, faecher, sichtbar, sortierung, rng,
                      dienstlich, privat, eigner):
        soll = 25.5 if amt.startswith("Lehr") else 25.0
        self.t.zeile("K_Lehrer", ID=id_, Kuerzel=krz, LIDKrz=krz, Nachname=name, Vorname=vorname,
                     Anrede="Frau" if geschlecht == "W" else "Herr", Titel="Dr." if krz in ("WES", "RAD") else None,
                     Amtsbezeichnung=amt, Sortierung=sortierung,
                     Geburtsdatum=Datum(rng.randint(1962, 1996), rng.randint(1, 12), rng.randint(1, 28)),
                     Geschlecht=geschlecht, Rechtsverhaeltnis="B" if rng.random() < 0.8 else "A",
                     Beschaeftigungsart="V" if rng.random() < 0.8 else "TZ", Einsatzstatus="A",
                     PflichtstdSoll=soll, UnterrichtsStd=soll - 1.5, MehrleistungStd=0.0, EntlastungStd=1.0,
                     AnrechnungStd=0.5, RestStd=0.0, Strasse=f"Birkenweg {rng.randint(1, 80)}", PLZ="48999",
                     Ort="Emsbühren", Tel=f"05971 {rng.randint(10000, 99999)}", Handy=None, EMail=privat,
                     EMailDienstlich=dienstlich, Statistik="+", SchulFunktion=amt if "leit" in amt.lower() else None,
                     GU_ID=f"L-{eigner}-{id_:05d}", Faecher=faecher, PersonTyp="LEHRKRAFT",
                     PANr=f"PA{id_:06d}", LBVNr=f"{rng.randint(10000000, 99999999)}", VSchluessel=None,
                     Sichtbar=sichtbar, SchulnrEigner=eigner)

    def _klassen_tabelle(self):
        namen = [k[0] for k in self.klassen]
        self.klassen_id = {}
        for nr, (klasse, asd, _) in enumerate(self.klassen):
            self.klassen_id[klasse] = 101 + nr
        for klasse, asd, _ in sorted(self.klassen, key=lambda k: (k[1], k[0])):
            kl, skl = self._leitung(klasse)
            stufe = stufe_von(asd)
            folge = f"{stufe + 1:02d}{klasse[2:]}" if asd.isdigit() and stufe < 10 else None
            vorher = f"{stufe - 1:02d}{klasse[2:]}" if asd.isdigit() and stufe > 5 else None
            self.t.zeile("Versetzung", ID=self.klassen_id[klasse], Klasse=klasse, ASDKlasse=klasse.upper(),
                         Bezeichnung=f"Klasse {klasse}" if asd.isdigit() else "Einführungsphase",
                         Jahrgang_ID=JAHRGANG_ID[asd], KlassenlehrerKrz=kl, StvKlassenlehrerKrz=skl,
                         FKlasse=folge if folge in namen else None, VKlasse=vorher if vorher in namen else None,
                         Sortierung=self.klassen_id[klasse] - 100, Sichtbar="+", SchulnrEigner=SCHULNR)
        # Die aufgelöste Klasse des Hauptschulzweigs bleibt unsichtbar stehen; die fremde Schule
        # hat ihre eigene Klasse.
        self.t.zeile("Versetzung", ID=99, Klasse="10HS", ASDKlasse="10HS", Bezeichnung="Klasse 10 HS (aufgelöst)",
                     Jahrgang_ID=14, KlassenlehrerKrz="HAB", StvKlassenlehrerKrz="TAM", FKlasse=None, VKlasse=None,
                     Sortierung=99, Sichtbar="-", SchulnrEigner=SCHULNR)
        self.t.zeile("Versetzung", ID=990, Klasse="7R", ASDKlasse="7R", Bezeichnung="Klasse 7R",
                     Jahrgang_ID=FREMDER_JAHRGANG_ID, KlassenlehrerKrz="RAD", StvKlassenlehrerKrz=None, FKlasse=None,
                     VKlasse=None, Sortierung=1, Sichtbar="+", SchulnrEigner=FREMDE_SCHULNR)

    def _leitung(self, klasse):
        if klasse in KLASSENLEITUNG:
            return KLASSENLEITUNG[klasse]
        # Weitere Klassen der großen Schule: reihum aus dem Kollegium.
        nr = sum(map(ord, klasse))
        kollegium = self.lehrkraefte
        return kollegium[nr % len(kollegium)][0], kollegium[(nr + 7) % len(kollegium)][0]

    def _abteilungen(self):
        t = self.t
        abteilungen = [
            (1, "Jahrgänge 5 bis 7", "HEI", "+", ("05a", "06a", "07a")),
            # Leitung in Kleinbuchstaben: der Anmeldename "WIL" muss trotzdem passen.
            (2, "Jahrgänge 8 bis 10", "wil", "+", [k[0] for k in self.klassen if k[1] in ("08", "09", "10")]),
            (3, "Oberstufe", "WES", "+", ("EF",)),
            (4, "Abteilung Hauptschulzweig (aufgelöst)", "HAB", "-", ("10HS",)),
        ]
        nr = 0
        for id_, bez, leitung, sichtbar, klassen in abteilungen:
            t.zeile("EigeneSchule_Abteilungen", ID=id_, Bezeichnung=bez, AbteilungsLeiter=leitung,
                    EMail=f"abteilung{id_}@ge-lindenhof.example", Sichtbar=sichtbar, SchulnrEigner=SCHULNR)
        t.zeile("EigeneSchule_Abteilungen", ID=9, Bezeichnung="Sekundarstufe I", AbteilungsLeiter="RAD",
                EMail=None, Sichtbar="+", SchulnrEigner=FREMDE_SCHULNR)
        for id_, _, _, _, klassen in abteilungen:
            for klasse in klassen:
                nr += 1
                t.zeile("EigeneSchule_Abt_Kl", ID=nr, Abteilung_ID=id_, Klasse=klasse, Sichtbar="+",
                        SchulnrEigner=SCHULNR)
        # Eine ausgetragene Zuordnung und eine der fremden Schule.
        t.zeile("EigeneSchule_Abt_Kl", ID=nr + 1, Abteilung_ID=1, Klasse="08a", Sichtbar="-", SchulnrEigner=SCHULNR)
        t.zeile("EigeneSchule_Abt_Kl", ID=nr + 2, Abteilung_ID=9, Klasse="7R", Sichtbar="+",
                SchulnrEigner=FREMDE_SCHULNR)

    # -- Benutzer --------------------------------------------------------------

    def benutzer(self):
        for nr, (login, name, priv, gruppen, praefix) in enumerate(BENUTZER, start=1):
            hash_ = bcrypt(DEMO_PASSWORT, praefix, f"{login}/{SCHULNR}") if praefix else ""
            self.t.zeile("Users", ID=nr, US_LoginName=login, US_Name=name, US_Privileges=priv,
                         US_UserGroups=gruppen, US_PasswordHash=hash_, US_Password=None, SchulnrEigner=SCHULNR)
        self.t.zeile("Users", ID=len(BENUTZER) + 1, US_LoginName="RSADMIN", US_Name="Administrator Realschule",
                     US_Privileges="$", US_UserGroups="1",
                     US_PasswordHash=bcrypt(DEMO_PASSWORT, "$2b$", f"RSADMIN/{FREMDE_SCHULNR}"), US_Password=None,
                     SchulnrEigner=FREMDE_SCHULNR)

    # -- Kurse -----------------------------------------------------------------

    def _lehrer_fuer(self, fach, *schluessel, belegt=None):
        """Eine Lehrkraft des Fachs; mit belegt eine, die dort noch fehlt (belegt wird ergänzt).

        Innerhalb eines Lernabschnitts eines Schülers ist so jede Fachlehrkraft eine andere:
        ORDER BY FachLehrer ergibt in jeder Datenbank dieselbe Reihenfolge."""
        nr = int(hashlib.sha256("/".join(map(str, (fach,) + schluessel)).encode()).hexdigest()[:8], 16)
        alle = [k[0] for k in self.lehrkraefte]
        passend = [k[0] for k in self.lehrkraefte if fach in k[5].split(",")] or alle
        for liste in (passend, alle):
            gedreht = liste[nr % len(liste):] + liste[:nr % len(liste)]
            for krz in gedreht:
                if belegt is None or krz not in belegt:
                    if belegt is not None:
                        belegt.add(krz)
                    return krz
        raise ValueError("mehr Fächer als Lehrkräfte in einem Lernabschnitt")

    def kurse(self):
        """Kurse jedes Lernabschnitts: E- und G-Kurse, WPU-, Ergänzungs- und Spanischkurse."""
        self.kurs_id = {}
        t = self.t
        wpu_faecher = [f for f, _ in self.gen.WPU_FAECHER]
        for jahr, abschnitt in LERNABSCHNITTE:
            sortierung = 0

            def kurs(fach, kursart, asd, kurzbez, jahrgaenge=None, stunden=4):
                nonlocal sortierung
                sortierung += 1
                id_ = self.neue_id("Kurse", 1)
                self.kurs_id[(jahr, abschnitt, fach, kursart, asd)] = id_
                lehrer = self._lehrer_fuer(fach, jahr, kursart, asd)
                t.zeile("Kurse", ID=id_, Jahr=jahr, Abschnitt=abschnitt,
                        Jahrgang_ID=JAHRGANG_ID[asd] if jahrgaenge is None else None,
                        Jahrgaenge=jahrgaenge if jahrgaenge is not None else str(JAHRGANG_ID[asd]),
                        ASDJahrgang=asd if jahrgaenge is None else None, Fach_ID=FACH_ID[fach], KurzBez=kurzbez,
                        KursartAllg=kursart, LehrerKrz=lehrer, WochenStd=stunden, WochenstdKL=float(stunden),
                        Fortschreibungsart="K", Zeugnisbez=None, Sortierung=sortierung, Sichtbar="+",
                        SchulnrEigner=SCHULNR)

            for asd in ("06", "07", "08", "09", "10"):
                stufe = int(asd)
                for fach in wpu_faecher:
                    kurs(fach, KURSART_WPU, asd, f"WP-{fach} {asd}", stunden=3)
                if stufe < 8:
                    continue
                for fach in ("D", "E", "M") + (("CH", "PH") if stufe >= 9 else ()):
                    for kursart in ("E", "G"):
                        kurs(fach, kursart, asd, f"{fach}-{kursart}K {asd}")
                kurs("S8", KURSART_EF, asd, f"S8 {asd}", stunden=3)
            # Ergänzungsstunden über die Jahrgänge 08 bis 10: Jahrgaenge nennt die Jahrgangs-IDs.
            ids = ", ".join(str(JAHRGANG_ID[a]) for a in ("08", "09", "10"))
            for fach in self.gen.EGSN_FAECHER:
                kurs(fach, KURSART_EGSN, "08", f"EGS-{fach}", jahrgaenge=ids, stunden=2)
                for asd in ("09", "10"):
                    self.kurs_id[(jahr, abschnitt, fach, KURSART_EGSN, asd)] = self.kurs_id[
                        (jahr, abschnitt, fach, KURSART_EGSN, "08")]
        # Ein gestrichener Kurs und einer der fremden Schule.
        t.zeile("Kurse", ID=self.neue_id("Kurse", 1), Jahr=SCHULJAHR, Abschnitt=ABSCHNITT, Jahrgang_ID=14,
                Jahrgaenge="14", ASDJahrgang="10", Fach_ID=FACH_ID["TX"], KurzBez="TX 10 (gestrichen)",
                KursartAllg="PUK", LehrerKrz="HAB", WochenStd=2, WochenstdKL=2.0, Fortschreibungsart="K",
                Zeugnisbez=None, Sortierung=999, Sichtbar="-", SchulnrEigner=SCHULNR)
        t.zeile("Kurse", ID=self.neue_id("Kurse", 1), Jahr=SCHULJAHR, Abschnitt=ABSCHNITT,
                Jahrgang_ID=FREMDER_JAHRGANG_ID, Jahrgaenge=str(FREMDER_JAHRGANG_ID), ASDJahrgang="07",
                Fach_ID=FREMDES_FACH_ID, KurzBez="WI 7R", KursartAllg="PUK", LehrerKrz="RAD", WochenStd=2,
                WochenstdKL=2.0, Fortschreibungsart="K", Zeugnisbez=None, Sortierung=1, Sichtbar="+",
                SchulnrEigner=FREMDE_SCHULNR)

    # -- Schüler und Leistungsdaten ----------------------------------------------

    def schueler_alle(self):
        for klasse, asd, liste in self.klassen:
            for s, name, vorname in liste:
                self._ein_schueler(klasse, asd, s, name, vorname)
        self._sonderfaelle()

    def _ein_schueler(self, klasse, asd, s, name, vorname, status=2, geloescht="-", zd="-", aosf="-",
                      abschnitte=None, eigner=SCHULNR, foto=None, wiederholt=False):
        g = self.gen
        id_ = self.neue_id("Schueler", 1001)
        rng = self.rng("schueler", id_)
        stufe = stufe_von(asd)
        weiblich = vorname in g.VORNAMEN[:40]
        kurz = rng.random() < 0.15      # Datum so, wie es von Hand eingetragen wurde: 1.2.2010
        jahr_geburt = SCHULJAHR - stufe - 5 + (0 if rng.random() < 0.7 else -1)
        foto = rng.random() < 0.6 if foto is None else foto
        herkunft = rng.choice(("D",) * 8 + ("TR", "PL", "SY", "IT"))
        self.t.zeile(
            "Schueler", ID=id_, GU_ID="{%08X-0000-4000-8000-%012X}" % (eigner, id_), Name=name, Vorname=vorname,
            Klasse=klasse, Jahrgang=stufe, ASDJahrgang=asd, Geschlecht=4 if weiblich else 3, Status=status,
            Geloescht=geloescht, Gesperrt="-", FotoVorhanden="+" if foto else "-", AOSF=aosf,
            ZieldifferentesLernen=zd, Uebergangsempfehlung_JG5=rng.choice(("G", "R/G", "R", "H/R", "H")),
            Geburtsdatum=Datum(jahr_geburt, rng.randint(1, 12), rng.randint(1, 28), kurz),
            Geburtsort=rng.choice(("Emsbühren", "Rheine", "Münster", "Osnabrück", "Lingen (Ems)")),
            Aufnahmedatum=Datum(SCHULJAHR - min(stufe, 11) + 5, 8, rng.choice((1, 7, 20)), kurz),
            Abschlussdatum=None, Dokumentenverzeichnis=f"{id_}",
            Strasse=f"{rng.choice(('Lindenallee', 'Kirchstraße', 'Am Bach', 'Feldweg', 'Mühlenstraße'))} "
                    f"{rng.randint(1, 120)}",
            PLZ="48999", OrtAbk="Emsbühren", Telefon=f"05971 {rng.randint(10000, 99999)}",
            EMail=None if rng.random() < 0.5 else f"familie{id_}@mail.example",
            SchulEmail=f"s{id_}@schule.ge-lindenhof.example", StaatKrz=herkunft, SchulnrEigner=eigner)
        if foto:
            farbe = tuple(rng.randint(60, 230) for _ in range(3))
            bild = foto if isinstance(foto, bytes) else png(12, 16, farbe, (40, 40, 40))
            self.t.zeile("SchuelerFotos", Schueler_ID=id_, Foto=bild, SchulnrEigner=eigner)
        self._erziehungsberechtigte(id_, name, rng, eigner)
        self._lernabschnitte(id_, klasse, asd, s, name, vorname, rng, abschnitte, eigner, wiederholt)
        return id_

    def _erziehungsberechtigte(self, id_, name, rng, eigner):
        g = self.gen
        strasse = f"{rng.choice(('Lindenallee', 'Kirchstraße', 'Am Bach'))} {rng.randint(1, 120)}"
        zwei = rng.random() < 0.6
        self.t.zeile("SchuelerErzAdr", ID=self.neue_id("SchuelerErzAdr", 1), Schueler_ID=id_, ErzAnschreiben="+",
                     Anrede1="Frau", Titel1=None, Name1=name, Vorname1=rng.choice(g.VORNAMEN[:40]),
                     Anrede2="Herr" if zwei else None, Titel2="Dr." if zwei and rng.random() < 0.1 else None,
                     Name2=name if zwei else None, Vorname2=rng.choice(g.VORNAMEN[40:]) if zwei else None,
                     ErzStrasse=strasse, ErzPLZ="48999", SchulnrEigner=eigner)
        if rng.random() < 0.15:
            # Getrennt lebender Elternteil; bekommt nur teils Post.
            self.t.zeile("SchuelerErzAdr", ID=self.neue_id("SchuelerErzAdr", 1), Schueler_ID=id_,
                         ErzAnschreiben=rng.choice(("+", "-")), Anrede1="Herr", Titel1=None,
                         Name1=rng.choice(g.NACHNAMEN), Vorname1=rng.choice(g.VORNAMEN[40:]), Anrede2=None,
                         Titel2=None, Name2=None, Vorname2=None, ErzStrasse="Hauptstraße 5", ErzPLZ="48431",
                         SchulnrEigner=eigner)

    def _verlauf(self, klasse, asd):
        """(Jahr, Abschnitt, Klasse, ASDJahrgang) der Lernabschnitte eines Schülers der Klasse."""
        stufe = stufe_von(asd)
        buchstabe = klasse[2:] if klasse[:2].isdigit() else "b"
        for jahr, abschnitt in LERNABSCHNITTE:
            s = stufe - (SCHULJAHR - jahr)
            if s < 5:
                continue
            if s >= 11:
                yield jahr, abschnitt, "EF", "EF"
            else:
                yield jahr, abschnitt, f"{s:02d}{buchstabe}", f"{s:02d}"

    def _noten_aktuell(self, s, name, vorname, asd, rng):
        """Fächer (Kürzel, Kursart, Note) und Lernbereichsnoten, für Profilschüler genau wie in der Notendatei."""
        g = self.gen
        if s is not None:
            zellen = dict(zip(g.SPALTEN, g.zeile_fuer(s, 0, name, vorname)))
            faecher = []
            for spalte in g.SPALTEN:
                if not spalte.endswith("-Note") or zellen[spalte] == g.NICHT_ERTEILT:
                    continue
                zeile = spalte[:-len("-Note")]
                if zeile in ("LBNW", "LBAL"):
                    continue
                niveau = zellen.get(zeile + "-Niv", "")
                if zeile == "WPU":
                    faecher.append((zellen["WPU-Fach"], KURSART_WPU, zellen[spalte]))
                elif zeile == "EGSN":
                    faecher.append((zellen["EGSN-Fach"], KURSART_EGSN, zellen[spalte]))
                elif zeile == "EF1":
                    faecher.append((zellen["EF1-Fach"], KURSART_EF, zellen[spalte]))
                else:
                    faecher.append((zeile, niveau if niveau in ("E", "G") else KURSART_KLASSE, zellen[spalte]))
            return faecher, zellen["LBNW-Note"], zellen["LBAL-Note"]
        # Schüler ohne Profil (05 bis 07, Einführungsphase): ein einfaches, stimmiges Notenbild.
        staerke = rng.uniform(1.8, 4.2)

        def note():
            return str(max(1, min(6, round(staerke + rng.gauss(0, 0.7)))))

        if asd == "EF":
            faecher = [(f, "GKS" if f in ("D", "E", "M") else "GKM", note())
                       for f in ("D", "E", "M", "BI", "CH", "GE", "SW", "PA", "IF", "SP", "KU")]
            return faecher, None, None
        stufe = int(asd)
        if stufe < 8:
            liste = ["D", "E", "M", "BI", "GL", "RePP", "SP", "KU", "MU"] + (["PH", "CH", "TC"] if stufe >= 7 else [])
            faecher = [(f, KURSART_KLASSE, note()) for f in liste]
            if stufe >= 6:
                faecher.append((rng.choice([f for f, _ in g.WPU_FAECHER]), KURSART_WPU, note()))
            return faecher, None, None
        # Jahrgänge 08 bis 10 wie die Profile: Kursniveaus, FLD ab 09, Arbeitslehre nach der
        # Stundentafel des Jahrgangs, beide Lernbereichsnoten.
        fld = rng.choice(("CH", "PH")) if stufe >= 9 else None
        faecher = [(f, rng.choice(("E", "G")), note()) for f in ("D", "E", "M")]
        faecher.append((rng.choice([f for f, _ in g.WPU_FAECHER]), KURSART_WPU, note()))
        for f in ("BI", "CH", "PH"):
            faecher.append((f, rng.choice(("E", "G")) if f == fld else KURSART_KLASSE, note()))
        arbeitslehre = ("AT", "AW") if stufe == 10 else ("TC", "HW")
        kunst_musik = ("KU", "MU") if stufe == 8 else (rng.choice(("KU", "MU")),)
        faecher += [(f, KURSART_KLASSE, note()) for f in ("GL",) + arbeitslehre + ("RePP", "SP") + kunst_musik]
        return faecher, note(), note()

    def _fruehere_noten(self, faecher, lbnw, lbal, asd, rng):
        """Die Noten eines früheren Abschnitts: die heutigen mit etwas Streuung, ohne spätere Fächer und Niveaus."""
        stufe = stufe_von(asd)
        ergebnis = []

        def streue(note):
            if note is None or not note[:1].isdigit():
                return note
            return str(max(1, min(6, int(note[0]) + rng.choice((-1, 0, 0, 0, 1)))))

        for fach, kursart, note in faecher:
            if kursart == KURSART_EF and stufe < 8 or kursart == KURSART_WPU and stufe < 6:
                continue
            if kursart in ("E", "G") and (stufe < 8 or fach in ("CH", "PH") and stufe < 9):
                kursart = KURSART_KLASSE
            ergebnis.append((fach, kursart, streue(note)))
        return ergebnis, streue(lbnw), streue(lbal)

    def _lernabschnitte(self, id_, klasse, asd, s, name, vorname, rng, abschnitte, eigner, wiederholt=False):
        if eigner == SCHULNR:
            faecher_jetzt, lbnw_jetzt, lbal_jetzt = self._noten_aktuell(s, name, vorname, asd, rng)
        else:
            faecher_jetzt, lbnw_jetzt, lbal_jetzt = [("WI", KURSART_KLASSE, "2")], None, None
        if asd == "EF":
            # Die Einführungsphase kam aus dem Jahrgang 10 der eigenen Schule.
            faecher_s1, lbnw_s1, lbal_s1 = self._noten_aktuell(None, name, vorname, "10", rng)
        verlauf = list(self._verlauf(klasse, asd)) if eigner == SCHULNR else [(SCHULJAHR, ABSCHNITT, klasse, asd)]
        if abschnitte is not None:
            verlauf = [v for v in verlauf if (v[0], v[1]) in abschnitte]
        if wiederholt:
            # Die Stufe des Schuljahrs 2023 schon 2022 besucht; 2023 mit Vermerk wiederholt.
            vorjahr = [v for v in verlauf if v[0] == 2023]
            verlauf = [(2022, a, kl, jg, "-") for _, a, kl, jg in vorjahr] \
                + [(2023, a, kl, jg, "+") for _, a, kl, jg in vorjahr] \
                + [(j, a, kl, jg, "-") for j, a, kl, jg in verlauf if j >= 2024]
        else:
            verlauf = [v + ("-",) for v in verlauf]
        for jahr, abschnitt, kl, jg, wiederholung in verlauf:
            aktuell = (jahr, abschnitt) == (SCHULJAHR, ABSCHNITT)
            if aktuell:
                faecher, lbnw, lbal = faecher_jetzt, lbnw_jetzt, lbal_jetzt
            elif asd == "EF" and jg != "EF":
                faecher, lbnw, lbal = self._fruehere_noten(faecher_s1, lbnw_s1, lbal_s1, jg, rng)
            else:
                faecher, lbnw, lbal = self._fruehere_noten(faecher_jetzt, lbnw_jetzt, lbal_jetzt, jg, rng)
            self._ein_abschnitt(id_, jahr, abschnitt, kl, jg, s, faecher, lbnw, lbal, rng, aktuell, eigner,
                                wiederholung)

    def _ein_abschnitt(self, schueler_id, jahr, abschnitt, klasse, asd, s, faecher, lbnw, lbal, rng, aktuell,
                       eigner, wiederholung="-"):
        t = self.t
        la_id = self.neue_id("SchuelerLernabschnittsdaten", 1)
        stufe = stufe_von(asd)
        if eigner == SCHULNR:
            kl, skl = self._leitung(klasse)
        else:
            kl, skl = "RAD", None
        fassung = pruefordnung_fuer(stufe, jahr)
        po = f"GE/KLW-SI{fassung}/" if stufe <= 10 else "GE/APO-GOSt/"
        abschluss = prognose = np = None
        ist_prognose = "-"
        # Gespeicherte Prognosen: die Jahrgänge 09 und 10 im ersten Halbjahr 2024, und die heutige 10
        # schon am Ende der 09 (2023/2), damit ihre Einzelanalyse eine Geschichte zeigt.
        erwartet = None
        if s is not None and stufe in (9, 10) and (jahr, abschnitt) == (2024, 1):
            erwartet, np_text = self.gen.PROFILE[s.profil].erwartet(s)
            berechnet = "27.01.2025"
        elif s is not None and stufe == 9 and s.jg == "10" and (jahr, abschnitt) == (2023, 2):
            erwartet, np_text = self.gen.PROFILE[s.profil].erwartet(s, "09")
            berechnet = "20.06.2024"
        if erwartet:
            erwartet = {"05: MSA, 20: EESA": "MSA" if fassung == "05" else "EESA"}.get(erwartet, erwartet)
            abschluss = po + HOST_ABSCHLUSS[erwartet]
            ist_prognose = "+"
            prognose = (f"Prognose nach KLW-SI {fassung}: {erwartet}\r\n"
                        f"Berechnet am {berechnet} für das {abschnitt}. Halbjahr {jahr}/{(jahr + 1) % 100:02d}.")
            np = np_text.split(": ", 1)[1] if ": " in np_text else None
        elif stufe == 10 and (jahr, abschnitt) == (2023, 2):
            # Ende der 10 im Sommer 2024: erteilter Abschluss der heutigen Einführungsphase.
            abschluss, ist_prognose = "GE/KLW-SI05/MSAQ-E", "-"
        halbjahr_ende = Datum(jahr + 1, 1, 24) if abschnitt == 1 else Datum(jahr + 1, 6, 27)
        konferenz = Datum(halbjahr_ende.jahr, halbjahr_ende.monat, halbjahr_ende.tag - 5)
        fehl = [rng.choice((0, 0, 0, 2, 4, 6)) for _ in faecher]
        bemerkung = None
        if rng.random() < 0.1:
            bemerkung = rtf(rng.choice(("Nahm erfolgreich an der AG Schülerzeitung teil.",
                                        "Übernahm Verantwortung als Klassensprecherin bzw. Klassensprecher.",
                                        "Besuchte regelmäßig die Förderstunden in Mathematik.")))
        t.zeile("SchuelerLernabschnittsdaten", ID=la_id, Schueler_ID=schueler_id, Jahr=jahr, Abschnitt=abschnitt,
                Klasse=klasse, Jahrgang=stufe, ASDJahrgang=asd, ASDSchulgliederung=None if stufe <= 10 else "GY",
                KlassenLehrer=kl, StvKlassenLehrer_ID=self.lehrer_id.get(skl) if skl else None,
                SumFehlStd=sum(fehl), SumFehlStdU=sum(fehl) // 6, SemesterWertung="+", Wiederholung=wiederholung,
                PruefOrdnung=po, VersetzungKrz="V" if abschnitt == 2 and not aktuell else None,
                Abschluss=abschluss, AbschlIstPrognose=ist_prognose, Abschluss_B=None,
                Gesamtnote_NW=lbnw, Gesamtnote_GS=lbal, PruefAlgoErgebnis=prognose, MoeglNPFaecher=np,
                ZeugnisBem=bemerkung, Konferenzdatum=konferenz if not aktuell else None,
                ZeugnisDatum=halbjahr_ende if not aktuell else None, Folgeklasse=None, SchulnrEigner=eigner)
        for (fach, kursart, note), fehlstd in zip(faecher, fehl):
            fach_id = FACH_ID.get(fach, FREMDES_FACH_ID)
            kurs = self.kurs_id.get((jahr, abschnitt, fach, kursart, asd)) if eigner == SCHULNR else None
            warnung = note[:1] in ("5", "6") and abschnitt == 2 and rng.random() < 0.7
            if not aktuell and stufe <= 10 and note[:1].isdigit() and rng.random() < 0.15:
                note = note[0] + rng.choice(("+", "-"))   # Tendenzen in älteren Zeugnissen
            lehrer = self._lehrer_fuer(fach, klasse, jahr, belegt=self.belegte_lehrer.setdefault(la_id, set()))
            self._leistung(la_id, fach_id, kurs, lehrer, kursart, note, fehlstd,
                           warnung, Datum(jahr + 1, 4, 28) if warnung else None, eigner,
                           vorher="+" if fach in ("KU", "MU") and stufe == 8 and abschnitt == 2
                           and rng.random() < 0.2 else "-",
                           lernentw=rng.choice(LERNENTWICKLUNG) if rng.random() < 0.03 else None)
            if kursart in ("E", "G") and stufe >= 8:
                t.zeile("SchuelerZuweisungen", ID=self.neue_id("SchuelerZuweisungen", 1), Abschnitt_ID=la_id,
                        Fach_ID=fach_id, Kursart=kursart, SchulnrEigner=eigner)
        if rng.random() < 0.2:
            t.zeile("SchuelerLD_PSFachBem", ID=self.neue_id("SchuelerLD_PSFachBem", 1), Abschnitt_ID=la_id,
                    ASV=rtf("Arbeitsverhalten: zuverlässig und selbstständig. Sozialverhalten: hilfsbereit."),
                    LELS=rtf("Fehlte an zwei Tagen unentschuldigt; Gespräch mit den Eltern geführt."),
                    SchulnrEigner=eigner)
        return la_id

    def _leistung(self, la_id, fach_id, kurs_id, lehrer, kursart, note, fehlstd, warnung, warndatum, eigner,
                  aufzeugnis="+", hochrechnung=0, vorher="-", lernentw=None):
        self.t.zeile("SchuelerLeistungsdaten", ID=self.neue_id("SchuelerLeistungsdaten", 1), Abschnitt_ID=la_id,
                     Fach_ID=fach_id, Kurs_ID=kurs_id, FachLehrer=lehrer, Kursart=kursart, NotenKrz=note,
                     AufZeugnis=aufzeugnis, Lernentw=lernentw, Fehlstd=fehlstd, uFehlstd=fehlstd // 4,
                     Warnung="+" if warnung else "-", Warndatum=warndatum, Hochrechnung=hochrechnung,
                     VorherAbgeschl=vorher, SchulnrEigner=eigner)

    def _sonderfaelle(self):
        """Zeilen, die das Modul beim Lesen ausschließen oder gesondert behandeln muss."""
        klasse10, klasse09, klasse08 = "10a", "09a", "08a"
        # Ausgeschlossen trotz Zeile im aktuellen Abschnitt der Klasse:
        self._ein_schueler(klasse10, "10", None, "Abgang", "Jonas", status=3)          # Status 3
        self._ein_schueler(klasse10, "10", None, "Gelöscht", "Lea", geloescht="+")      # gelöscht
        self._ein_schueler(klasse09, "09", None, "Ohnekennung", "Mila", geloescht="")   # Geloescht leer
        self._ein_schueler(klasse08, "08", None, "Anmeldung", "Emil", status=0)        # nur angemeldet
        # Aktiv, aber im aktuellen Abschnitt ohne Zeile (zum Halbjahr abgemeldet):
        self._ein_schueler(klasse10, "10", None, "Halbjahr", "Greta", abschnitte=LERNABSCHNITTE[:-1])
        # Geladen: Status 6, zieldifferent, sonderpädagogischer Förderbedarf (in den b-Klassen).
        self._ein_schueler("10b", "10", None, "Extern", "Kerem", status=6)
        self._ein_schueler("10b", "10", None, "Zieldifferent", "Ida", zd="+")
        self._ein_schueler("09b", "09", None, "Förderbedarf", "Till", aosf="+")
        # FotoVorhanden "-" trotz gespeichertem Foto: das Foto wird nicht gelesen.
        id_ = self._ein_schueler("09b", "09", None, "Ohnefoto", "Ole", foto=False)
        self.t.zeile("SchuelerFotos", Schueler_ID=id_, Foto=png(12, 16, (200, 0, 0), (0, 0, 0)), SchulnrEigner=SCHULNR)
        # Fotos in anderen Formaten: BMP, und ein PNG hinter dem Kopf eines Access-OLE-Objekts.
        self._ein_schueler("10b", "10", None, "Bitmap", "Nour", foto=bmp(12, 16, (30, 120, 200)))
        self._ein_schueler("10b", "10", None, "Ole-Objekt", "Linus",
                           foto=ACCESS_OLE_KOPF + png(12, 16, (90, 160, 60), (40, 40, 40)))
        # Hat die Stufe 08 wiederholt (2022 und 2023 in der 08b).
        self._ein_schueler("09b", "09", None, "Wiederholer", "Milan", wiederholt=True)
        # Gleiche Namen bis auf den Umlaut: die Reihenfolge folgt der Sortierung des Gebietsschemas.
        self._ein_schueler("08b", "08", None, "Müller", "Anna")
        self._ein_schueler("08b", "08", None, "Mueller", "Zoe")
        # Schüler der fremden Schule im aktuellen Abschnitt.
        self._ein_schueler("7R", "07", None, "Fremdschule", "Ben", eigner=FREMDE_SCHULNR)
        # Zusätzliche Leistungszeilen des ersten Schülers der 10a, die nicht ins Raster gehören.
        erster = next(i for i, z in enumerate(self.t.zeilen["SchuelerLernabschnittsdaten"])
                      if z["Klasse"] == klasse10 and (z["Jahr"], z["Abschnitt"]) == (SCHULJAHR, ABSCHNITT))
        la_id = self.t.zeilen["SchuelerLernabschnittsdaten"][erster]["ID"]
        belegt = self.belegte_lehrer[la_id]

        def frei(fach):
            return self._lehrer_fuer(fach, "sonderfall", belegt=belegt)

        self._leistung(la_id, FACH_ID["D"], None, frei("D"), "FFU", "1", 0, False, None, SCHULNR, aufzeugnis="-",
                       lernentw="Förderunterricht Lesen")                          # nicht auf dem Zeugnis
        self._leistung(la_id, FACH_ID["M"], None, frei("M"), "E", "1", 0, False, None, SCHULNR,
                       hochrechnung=1)                                             # Hochrechnung
        self._leistung(la_id, FACH_ID["TX"], None, frei("TX"), KURSART_KLASSE, "1", 0, False, None,
                       SCHULNR)                                                    # unsichtbares Fach
        self._leistung(la_id, FACH_ID["LZ"], None, frei("LZ"), KURSART_KLASSE, "1", 0, False, None,
                       SCHULNR)                                                    # Fach ohne Sichtbar-Flag

    # -- Schlüsseltabellen -------------------------------------------------------

    def schluesseltabellen(self, t):
        noten = [("1+", "sehr gut plus", "sehr gut", 15, "T"), ("1", "sehr gut", "sehr gut", 14, "N"),
                 ("1-", "sehr gut minus", "sehr gut", 13, "T"), ("2+", "gut plus", "gut", 12, "T"),
                 ("2", "gut", "gut", 11, "N"), ("2-", "gut minus", "gut", 10, "T"),
                 ("3+", "befriedigend plus", "befriedigend", 9, "T"), ("3", "befriedigend", "befriedigend", 8, "N"),
                 ("3-", "befriedigend minus", "befriedigend", 7, "T"), ("4+", "ausreichend plus", "ausreichend", 6, "T"),
                 ("4", "ausreichend", "ausreichend", 5, "N"), ("4-", "ausreichend minus", "ausreichend", 4, "T"),
                 ("5+", "mangelhaft plus", "mangelhaft", 3, "T"), ("5", "mangelhaft", "mangelhaft", 2, "N"),
                 ("5-", "mangelhaft minus", "mangelhaft", 1, "T"), ("6", "ungenügend", "ungenügend", 0, "N"),
                 ("AT", "attestiert", "attestiert", None, "S"), ("NB", "nicht beurteilt", "nicht beurteilt", None, "S"),
                 ("E1", "mit bes. Erfolg teilgenommen", "mit bes. Erfolg teilgenommen", None, "S")]
        for nr, (krz, bez, zeugnis, punkte, art) in enumerate(noten, start=1):
            t.zeile("K_SchulNote", ID=nr, Krz=krz, Bezeichnung=bez, Zeugnisnotenbez=zeugnis, Punkte=punkte, Art=art,
                    Sortierung=nr, Sichtbar="+")
        t.zeile("K_SchulNote", ID=len(noten) + 1, Krz="0", Bezeichnung="ungenügend (alt)",
                Zeugnisnotenbez="ungenügend", Punkte=0, Art="N", Sortierung=len(noten) + 1, Sichtbar="-")
        optionen = [
            ("GE", "GE/KLW-SI05/HA9", "GE/KLW-SI05/", "Abschluss", "Erster Schulabschluss", "09,10", "A", None),
            ("GE", "GE/KLW-SI05/HA10", "GE/KLW-SI05/", "Abschluss", "Erweiterter Erster Schulabschluss", "10", "A",
             None),
            ("GE", "GE/KLW-SI05/FOR", "GE/KLW-SI05/", "Abschluss", "Mittlerer Schulabschluss", "10", "A", None),
            ("GE", "GE/KLW-SI05/MSAQ-E", "GE/KLW-SI05/", "Abschluss",
             "Mittlerer Schulabschluss mit Berechtigung zum Besuch der gymnasialen Oberstufe", "10", "A", None),
            ("GE", "GE/KLW-SI20/ESA", "GE/KLW-SI20/", "Abschluss", "Erster Schulabschluss", "09,10", "A", None),
            ("GE", "GE/KLW-SI20/EESA", "GE/KLW-SI20/", "Abschluss", "Erweiterter Erster Schulabschluss", "10", "A",
             None),
            ("GE", "GE/KLW-SI20/MSA", "GE/KLW-SI20/", "Abschluss", "Mittlerer Schulabschluss", "10", "A", None),
            ("GE", "GE/KLW-SI20/MSAQ-E", "GE/KLW-SI20/", "Abschluss",
             "Mittlerer Schulabschluss mit Berechtigung zum Besuch der Einführungsphase", "10", "A", None),
            ("GE", "GE/KLW-SI20/MSAQ-Q", "GE/KLW-SI20/", "Abschluss",
             "Mittlerer Schulabschluss mit Berechtigung zum Besuch der Qualifikationsphase", "10", "A", None),
            ("GE;GY", "GE/APO-GOSt/", "GE/APO-GOSt/", "Ordnung", "Gymnasiale Oberstufe", "EF,Q1,Q2", "GY", None),
        ]
        for nr, werte in enumerate(optionen, start=1):
            t.zeile("PruefOrd_Optionen", ID=nr, **dict(zip(
                ("OP_Schulformen", "OP_Krz", "OP_POKrz", "OP_Art", "OP_Name", "OP_Jahrgaenge", "OP_Bildungsgang",
                 "OP_BKAnl_Typ"), werte)))


# ---------------------------------------------------------------------------
# Ausgabe

SCHEMA = {"sqlite": "schema-sqlite.sql", "postgresql": "schema-postgresql.sql", "mariadb": "schema-mariadb.sql"}
DIALEKT_NAME = {"sqlite": "SQLite", "postgresql": "PostgreSQL", "mariadb": "MariaDB/MySQL"}
# Was vor dem Schema steht. MariaDB liest einen Backslash in Texten sonst als Escape (die RTF-Bemerkungen
# sind voll davon) und nimmt ohne SET NAMES die Sprache des Clients.
VORSPANN = {"sqlite": "", "postgresql": "",
            "mariadb": "SET NAMES utf8mb4;\nSET SESSION sql_mode = CONCAT(@@sql_mode, ',NO_BACKSLASH_ESCAPES');\n\n"}
BEGINN = {"sqlite": "\nBEGIN TRANSACTION;\n", "postgresql": "\nBEGIN;\n", "mariadb": "\nSTART TRANSACTION;\n"}
SCHLUESSEL_SCHEMA = "schema-keytabs-sqlite.sql"
KOPF = ("-- Host-Datenbank der Demo-Schule (Gesamtschule am Lindenhof), {dialekt}.\n"
        "-- Erzeugt von tools/erzeuge-schule.py {aufruf}; nicht von Hand ändern.\n"
        "-- Alle Namen sind erfunden. Passwort aller Demo-Benutzer: siehe demo/README.md.\n\n")


def pruefe_laengen(tabellen, schema_text):
    """Texte, die länger sind als ihre VARCHAR-Spalte, lehnt PostgreSQL ab; SQLite nähme sie still an."""
    grenzen, tabelle = {}, None
    for zeile in schema_text.splitlines():
        kopf = re.match(r"CREATE TABLE (\w+)", zeile)
        if kopf:
            tabelle = kopf.group(1)
            continue
        spalte = re.match(r"\s+(\w+)\s+VARCHAR\((\d+)\)", zeile)
        if tabelle and spalte:
            grenzen[(tabelle, spalte.group(1))] = int(spalte.group(2))
    for name in tabellen.reihenfolge:
        for z in tabellen.zeilen[name]:
            for spalte, wert in z.items():
                grenze = grenzen.get((name, spalte))
                if grenze is not None and isinstance(wert, str) and len(wert) > grenze:
                    raise ValueError(f"{name}.{spalte}: '{wert}' ist länger als {grenze} Zeichen")


def _lies(pfad):
    with open(pfad, encoding="utf-8") as datei:
        return datei.read()


def baue_schule(generator, seed, klassen, bereich, schueler_gesamt=None):
    schule = Schule(generator, seed, klassen, bereich, schueler_gesamt)
    schule.stammdaten()
    schule.kurse()
    schule.schueler_alle()
    schule.benutzer()
    schule.schluesseltabellen(schule.t)
    return schule


def schreibe_hostdatenbank(generator, ziel, schema_ordner, seed, klassen, bereich, schueler_gesamt, aufruf):
    """Schreibt varnik-demo-sqlite.sql, varnik-demo-postgresql.sql, varnik-demo-mariadb.sql und
    varnik-keytabs-sqlite.sql nach ziel."""
    schule = baue_schule(generator, seed, klassen, bereich, schueler_gesamt)
    dateien = []
    pruefe_laengen(schule.t, _lies(os.path.join(schema_ordner, SCHEMA["postgresql"])))
    for dialekt, schema in SCHEMA.items():
        # Erst das Schema (in SQLite wirkt PRAGMA foreign_keys nur außerhalb einer Transaktion),
        # dann alle Zeilen in einer Transaktion.
        text = (KOPF.format(dialekt=DIALEKT_NAME[dialekt], aufruf=aufruf)
                + VORSPANN[dialekt]
                + _lies(os.path.join(schema_ordner, schema))
                + BEGINN[dialekt]
                + schule.t.sql(dialekt) + "\nCOMMIT;\n")
        pfad = os.path.join(ziel, f"varnik-demo-{dialekt}.sql")
        schreibe_atomar(pfad, text.encode("utf-8"))
        dateien.append(pfad)
    schluessel = Tabellen()
    schule.schluesseltabellen(schluessel)
    text = (KOPF.format(dialekt="Schlüsseltabellen (KeyTabs/varnikintern.mdb), SQLite", aufruf=aufruf)
            + _lies(os.path.join(schema_ordner, SCHLUESSEL_SCHEMA))
            + "\nBEGIN TRANSACTION;\n" + schluessel.sql("sqlite") + "\nCOMMIT;\n")
    pfad = os.path.join(ziel, "varnik-keytabs-sqlite.sql")
    schreibe_atomar(pfad, text.encode("utf-8"))
    dateien.append(pfad)
    return schule, dateien
