#!/usr/bin/env python3
"""Eine zentrale Host-Datenbank mit zwei Schulen auf dem PostgreSQL-Testserver.

Die Demo-Schule entsteht zweimal aus den Generatoren in tools/: einmal mit der Schulnummer
100001, einmal mit 100002 (anderer Seed, andere Bezeichnung, alle IDs um VERSATZ verschoben,
anderes Passwort der Demo-Benutzer). Die Schlüsseltabellen gibt es nur einmal. Jede Schule
bringt wie die Demo eine fremde Schule mit (100003 und 100004).

  zwei-schulen.py <pg-ordner> <ziel-ordner>

liest <pg-ordner>/port, legt die Datenbank varnik_zentral an (alle Anweisungen landen im
Protokoll des Servers) und schreibt <ziel-ordner>/odbc.txt mit ihrem ODBC-Text. Ohne
laufenden Server schreibt es nichts und endet erfolgreich.
"""

import glob
import importlib.util
import os
import shutil
import subprocess
import sys

QUELLE = os.path.normpath(os.path.join(os.path.dirname(os.path.abspath(__file__)), "..", ".."))
sys.path.insert(0, os.path.join(QUELLE, "tools"))
import hostdatenbank as h  # noqa: E402

# Some rows take the school numbers from the generators' own constants: they are mapped.
DEMO_SCHULNR, DEMO_FREMDE_SCHULNR = h.SCHULNR, h.FREMDE_SCHULNR

DATENBANK = "varnik_zentral"
VERSATZ = 500000
SCHULEN = [
    # Schulnummer, fremde Schule, Seed, Versatz, Bezeichnung, Passwort der Demo-Benutzer
    (100001, 100003, "1", 0, None, "Zentral-Eins-2024"),
    (100002, 100004, "2", VERSATZ, "Gesamtschule Zweite Zentrale", "Zentral-Zwei-2024"),
]


def lade_generator():
    pfad = os.path.join(QUELLE, "tools", "erzeuge-schule.py")
    spec = importlib.util.spec_from_file_location("erzeuge_schule", pfad)
    modul = importlib.util.module_from_spec(spec)
    spec.loader.exec_module(modul)
    return modul


def ist_schluessel(spalte):
    return spalte == "ID" or spalte.endswith("_ID")


def wert(spalte, w, versatz):
    if isinstance(w, int) and ist_schluessel(spalte):
        return w + versatz
    if spalte.lower() in ("schulnreigner", "schulnr") and str(w) in (str(DEMO_SCHULNR), str(DEMO_FREMDE_SCHULNR)):
        neu = h.SCHULNR if str(w) == str(DEMO_SCHULNR) else h.FREMDE_SCHULNR
        return neu if isinstance(w, int) else str(neu)
    return w


def verschiebe(tabellen, versatz, bezeichnung, schluesseltabellen):
    """Verschiebt jede ID und jeden Verweis auf eine ID; Schlüsseltabellen bleiben weg."""
    neu = h.Tabellen()
    for name in tabellen.reihenfolge:
        if versatz and name in schluesseltabellen:
            continue
        for zeile in tabellen.zeilen[name]:
            werte = {s: wert(s, w, versatz) for s, w in zeile.items()}
            if bezeichnung and name == "EigeneSchule" and werte.get("SchulNr") == str(h.SCHULNR):
                werte["Bezeichnung1"] = bezeichnung
            neu.zeile(name, **werte)
    return neu


def sql_text():
    generator = lade_generator()
    schluessel = h.Tabellen()
    teile = [open(os.path.join(QUELLE, "demo", "host", h.SCHEMA["postgresql"]), encoding="utf-8").read(),
             "\nBEGIN;\n"]
    for nr, fremd, seed, versatz, bezeichnung, passwort in SCHULEN:
        h.SCHULNR, h.FREMDE_SCHULNR, h.DEMO_PASSWORT = nr, fremd, passwort
        schule = h.baue_schule(generator, seed, 3, (25, 25))
        if not schluessel.reihenfolge:
            schule.schluesseltabellen(schluessel)
        teile.append(verschiebe(schule.t, versatz, bezeichnung, set(schluessel.reihenfolge)).sql("postgresql"))
    teile.append("\nCOMMIT;\n")
    return "".join(teile)


def psql():
    for ordner in sorted(glob.glob("/usr/lib/postgresql/*/bin"), reverse=True):
        if os.access(os.path.join(ordner, "psql"), os.X_OK):
            return os.path.join(ordner, "psql")
    return shutil.which("psql")


def main():
    pg_ordner, ziel = sys.argv[1], sys.argv[2]
    os.makedirs(ziel, exist_ok=True)
    odbc = os.path.join(ziel, "odbc.txt")
    if os.path.exists(odbc):
        os.remove(odbc)
    try:
        port = open(os.path.join(pg_ordner, "port")).read().strip()
    except OSError:
        print("kein PostgreSQL-Testserver: zentrale Tests übersprungen")
        return 0
    aufruf = [psql(), "-X", "-q", "-v", "ON_ERROR_STOP=1", "-h", "127.0.0.1", "-p", port, "-U", "varnik"]
    umgebung = dict(os.environ, PGPASSWORD="varnik-test")
    subprocess.run(aufruf + ["-d", "postgres",
                             "-c", f"DROP DATABASE IF EXISTS {DATENBANK}",
                             "-c", f"CREATE DATABASE {DATENBANK} ENCODING 'UTF8' TEMPLATE template0"],
                   check=True, env=umgebung, stdout=subprocess.DEVNULL)
    subprocess.run(aufruf + ["-d", DATENBANK], input=sql_text().encode("utf-8"), check=True, env=umgebung,
                   stdout=subprocess.DEVNULL)
    # Erst nach dem Laden: von nun an steht jede Anweisung mit ihren Werten im Serverprotokoll.
    subprocess.run(aufruf + ["-d", "postgres", "-c", f"ALTER DATABASE {DATENBANK} SET log_statement = 'all'"],
                   check=True, env=umgebung, stdout=subprocess.DEVNULL)
    with open(odbc, "w", encoding="utf-8") as datei:
        datei.write("Driver={PostgreSQL Unicode};Server=127.0.0.1;Port=%s;Database=%s;UID=varnik;PWD=varnik-test;\n"
                    % (port, DATENBANK))
    print(f"zwei Schulen in {DATENBANK} auf Port {port}")
    return 0


if __name__ == "__main__":
    sys.exit(main())
