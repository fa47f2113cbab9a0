#!/usr/bin/env python3
"""Baut aus dem SQL-Text der Demo-Schule die Dateien, die ein Host im Dateimodus hat:

  <ziel>/Varnik-Demo.db3              die Host-Datenbank (SQLite)
  <ziel>/Varnik.udl                   die Datenverknüpfung darauf (UTF-16LE mit BOM, CR LF)
  <ziel>/KeyTabs/varnikintern.mdb     die Schlüsseltabellen (eine SQLite-Datei unter dem Namen des Hosts)

Jede Datei entsteht erst unter einem vorläufigen Namen und ersetzt die alte erst, wenn sie
vollständig ist. Nur Standardbibliothek.

  baue-demo-host.py --sql demo/host/varnik-demo-sqlite.sql --keytabs demo/host/varnik-keytabs-sqlite.sql \\
                    --ziel build/demo/host
"""

import argparse
import os
import sqlite3
import sys

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
from atomar import schreibe_atomar, vorlaeufige_datei  # noqa: E402

UDL_TEXT = ("[oledb]\r\n"
            "; Everything after this line is an OLE DB initstring\r\n"
            "Provider=SQLite;Data Source={datenbank}\r\n")


def baue_sqlite(sql_datei, ziel):
    # newline="": Zeilenenden in Texten (CR LF der Einstellungen und der RTF-Bemerkungen) bleiben.
    with open(sql_datei, encoding="utf-8", newline="") as datei:
        sql = datei.read()
    with vorlaeufige_datei(ziel) as tmp:
        verbindung = sqlite3.connect(tmp, isolation_level=None)
        try:
            verbindung.executescript(sql)
            fehler = verbindung.execute("PRAGMA foreign_key_check").fetchall()
            if fehler:
                raise RuntimeError(f"{sql_datei}: verletzte Fremdschlüssel: {fehler[:5]}")
            verbindung.execute("VACUUM")
        finally:
            verbindung.close()


def schreibe_udl(ziel, datenbank):
    schreibe_atomar(ziel, b"\xff\xfe" + UDL_TEXT.format(datenbank=datenbank).encode("utf-16-le"))


def main(argv=None):
    parser = argparse.ArgumentParser(description="Baut die Host-Dateien der Demo-Schule.")
    parser.add_argument("--sql", required=True, help="SQL-Text der Host-Datenbank (SQLite)")
    parser.add_argument("--keytabs", required=True, help="SQL-Text der Schlüsseltabellen (SQLite)")
    parser.add_argument("--ziel", required=True, help="Zielordner")
    args = parser.parse_args(argv)

    datenbank = "Varnik-Demo.db3"
    baue_sqlite(args.sql, os.path.join(args.ziel, datenbank))
    baue_sqlite(args.keytabs, os.path.join(args.ziel, "KeyTabs", "varnikintern.mdb"))
    # Die Datenverknüpfung zuletzt: sie nennt die Datenbank relativ zu ihrem eigenen Ordner.
    schreibe_udl(os.path.join(args.ziel, "Varnik.udl"), datenbank)
    return 0


if __name__ == "__main__":
    sys.exit(main())
