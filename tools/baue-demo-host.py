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
import tempfile

UDL_TEXT = ("[oledb]\r\n"
            "; Everything after this line is an OLE DB initstring\r\n"
            "Provider=SQLite;Data Source={datenbank}\r\n")


def baue_sqlite(sql_datei, ziel):
    with open(sql_datei, encoding="utf-8") as datei:
        sql = datei.read()
    ordner = os.path.dirname(os.path.abspath(ziel))
    os.makedirs(ordner, exist_ok=True)
    fd, tmp = tempfile.mkstemp(prefix=".baue-", suffix=".db3", dir=ordner)
    os.close(fd)
    try:
        verbindung = sqlite3.connect(tmp, isolation_level=None)
        try:
            verbindung.executescript(sql)
            fehler = verbindung.execute("PRAGMA foreign_key_check").fetchall()
            if fehler:
                raise RuntimeError(f"{sql_datei}: verletzte Fremdschlüssel: {fehler[:5]}")
            verbindung.execute("VACUUM")
        finally:
            verbindung.close()
        os.chmod(tmp, 0o644)
        os.replace(tmp, ziel)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


def schreibe_udl(ziel, datenbank):
    daten = b"\xff\xfe" + UDL_TEXT.format(datenbank=datenbank).encode("utf-16-le")
    ordner = os.path.dirname(os.path.abspath(ziel))
    fd, tmp = tempfile.mkstemp(prefix=".baue-", dir=ordner)
    try:
        with os.fdopen(fd, "wb") as datei:
            datei.write(daten)
        os.chmod(tmp, 0o644)
        os.replace(tmp, ziel)
    except BaseException:
        if os.path.exists(tmp):
            os.unlink(tmp)
        raise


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
