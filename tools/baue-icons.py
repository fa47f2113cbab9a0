"""Baut die Symbol-Datenbank "Icons.db3" und die entworfenen Bilder des Programms aus den
Symbolthemen des Desktops (Debian-Pakete papirus-icon-theme, breeze-icon-theme,
adwaita-icon-theme).

Satz 0 "Farbig" kommt aus Papirus, Satz 1 "Office" aus Breeze, Satz 2 "Mono" aus den
symbolischen Symbolen von Adwaita; je Bildname des Programms eine Zeile mit der SVG-Quelle,
wie sie im Thema steht. Fehlt einem Thema ein Name, wird der nächste passende Name der Liste
genommen und genannt; kann kein Satz einen Namen bedienen, bricht der Bau ab.

Die Bilder von Satz 0 sind zugleich die entworfenen Bilder: sie werden mit einer Qt-Ressourcen-
beschreibung (bilder.qrc) in den Ausgabeordner gelegt und ins Programm übersetzt."""

import argparse
import os
import sqlite3
import sys

from atomar import vorlaeufige_datei, schreibe_atomar

# Je Satz: Name, Ordner des Themas, Unterordner in der Reihenfolge, in der sie gesucht werden,
# und die Endung der Dateinamen.
PAPIRUS_GROESSEN = ["48x48", "32x32", "64x64", "24x24", "22x22", "16x16"]
BREEZE_GROESSEN = ["32", "22", "24", "48", "64", "16"]
KATEGORIEN = ["actions", "apps", "status", "places", "devices", "mimetypes", "categories", "emblems",
              "preferences", "legacy", "ui"]

SAETZE = [
    ("Farbig", "Papirus", [f"{g}/{k}" for g in PAPIRUS_GROESSEN for k in KATEGORIEN], ".svg"),
    ("Office", "breeze", [f"{k}/{g}" for g in BREEZE_GROESSEN for k in KATEGORIEN], ".svg"),
    ("Mono", "Adwaita", [f"scalable/{k}" for k in KATEGORIEN], "-symbolic.svg"),
]


def lies_bildnamen(pfad):
    """Liefert [(Bildname, [Kandidaten in Reihenfolge])]."""
    namen = []
    with open(pfad, encoding="utf-8") as datei:
        for zeile in datei:
            zeile = zeile.split("#", 1)[0].split()
            if not zeile:
                continue
            name, ersatz = zeile[0], zeile[1:]
            kandidaten = ersatz if name.startswith("qz4-") else [name] + ersatz
            if not kandidaten:
                sys.exit(f"{pfad}: {name} hat keinen Namen, unter dem ein Thema es führen könnte")
            namen.append((name, kandidaten))
    return namen


def finde(themenordner, unterordner, endung, name):
    for u in unterordner:
        pfad = os.path.join(themenordner, u, name + endung)
        if os.path.isfile(pfad):
            return os.path.realpath(pfad)
    return None


def main():
    p = argparse.ArgumentParser(description=__doc__.splitlines()[0])
    p.add_argument("--namen", required=True, help="Liste der Bildnamen")
    p.add_argument("--themen", default="/usr/share/icons", help="Ordner der Symbolthemen")
    p.add_argument("--datenbank", required=True, help="zu schreibende Icons.db3")
    p.add_argument("--bilder", required=True, help="Ordner für die entworfenen Bilder und bilder.qrc")
    a = p.parse_args()

    namen = lies_bildnamen(a.namen)
    zeilen = []
    fehlend = []
    for satz, (titel, thema, unterordner, endung) in enumerate(SAETZE):
        ordner = os.path.join(a.themen, thema)
        if not os.path.isdir(ordner):
            sys.exit(f"Symbolthema {ordner} fehlt (Satz {satz} \"{titel}\")")
        for name, kandidaten in namen:
            for k in kandidaten:
                datei = finde(ordner, unterordner, endung, k)
                if datei:
                    break
            if not datei:
                fehlend.append(f"Satz {satz} \"{titel}\" ({thema}): kein Bild für {name} "
                               f"(gesucht: {', '.join(kandidaten)})")
                continue
            if k != kandidaten[0]:
                print(f"Satz {satz} \"{titel}\": {name} -> {k} ({os.path.relpath(datei, ordner)})")
            with open(datei, encoding="utf-8") as f:
                zeilen.append((name, f.read(), satz))
    if fehlend:
        sys.exit("\n".join(fehlend))

    with vorlaeufige_datei(a.datenbank) as tmp:
        db = sqlite3.connect(tmp)
        db.execute("CREATE TABLE tbl_Icons (ID INTEGER PRIMARY KEY, Bildname TEXT NOT NULL, Data TEXT NOT NULL, "
                   "Collection INTEGER NOT NULL)")
        db.execute("CREATE INDEX ix_Icons_Collection ON tbl_Icons (Collection, Bildname)")
        db.executemany("INSERT INTO tbl_Icons (Bildname, Data, Collection) VALUES (?, ?, ?)", zeilen)
        db.commit()
        db.close()

    os.makedirs(a.bilder, exist_ok=True)
    qrc = ['<!DOCTYPE RCC><RCC version="1.0">', '<qresource prefix="/bilder">']
    for name, daten, satz in zeilen:
        if satz == 0:
            schreibe_atomar(os.path.join(a.bilder, name + ".svg"), daten.encode("utf-8"))
            qrc.append(f"    <file>{name}.svg</file>")
    qrc += ["</qresource>", "</RCC>", ""]
    schreibe_atomar(os.path.join(a.bilder, "bilder.qrc"), "\n".join(qrc).encode("utf-8"))
    print(f"{a.datenbank}: {len(zeilen)} Bilder in {len(SAETZE)} Sätzen")


if __name__ == "__main__":
    main()
