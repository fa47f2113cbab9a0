#!/usr/bin/env python3
"""Die Demo-Benutzer haben im aktuellen Lernabschnitt die Rollen, die demo/README.md nennt.

Die Rollen folgen aus den Host-Daten wie bei der Anmeldung: Administrator über Name, Gruppe 1
oder Privileg "$", Schulleitung über die Namen im Schuldatensatz, Abteilungsleitung über die
Abteilungen, Klassenleitung und Stellvertretung über die Lernabschnittsdaten der Jahrgänge 08
bis 10. Aufruf: test_demo_rollen.py <Ordner mit Varnik-Demo.db3>
"""

import os
import sqlite3
import sys
import unittest

ORDNER = sys.argv.pop(1) if len(sys.argv) > 1 else os.path.join("build", "demo", "host")

ERWARTET = {
    # Anmeldename: (Rolle, Klassen)
    "Admin": ("Administrator", "08a,08b,09a,09b,10a,10b"),
    "VERW": ("Administrator", "08a,08b,09a,09b,10a,10b"),
    "IT": ("Administrator", "08a,08b,09a,09b,10a,10b"),
    "OVK": ("Schulleitung", "08a,08b,09a,09b,10a,10b"),
    "BRG": ("stellv. Schulleitung", "08a,08b,09a,09b,10a,10b"),
    "WIL": ("Abteilungsleitung", "08a,08b,09a,09b,10a,10b"),
    "KRA": ("Klassenleitung", "10a"),
    "SEN": ("stellv. Klassenleitung", "10a"),
    "MEI": ("stellv. KL/KL", "09a,10b"),
    "LOR": ("- keine -", ""),
    "PRAKT": ("- keine -", ""),
}


def trenner(text):
    """Das häufigste der Zeichen ; , | TAB; ";" bei Gleichstand oder wenn keines vorkommt."""
    zaehlung = {z: text.count(z) for z in (";", ",", "|", "\t")}
    bester = max(zaehlung.values())
    return ";" if bester == 0 or zaehlung[";"] == bester else max(zaehlung, key=zaehlung.get)


def enthaelt(liste, eintrag, t):
    return (t + eintrag + t).upper() in (t + liste + t).upper()


def rolle(db, login, jahr, abschnitt):
    name, priv, gruppen = db.execute(
        "SELECT US_LoginName, US_Privileges, US_UserGroups FROM Users WHERE US_LoginName = ?", (login,)).fetchone()
    admin = (name.upper() == "ADMIN" or enthaelt(gruppen or "", "1", ";")
             or enthaelt(priv or "", "$", trenner(priv or "")))
    schule = db.execute("SELECT SchulleiterName, StvSchulleiterName FROM EigeneSchule ORDER BY ID").fetchone()

    def kuerzel_von(nachname):
        zeile = db.execute("SELECT Kuerzel FROM K_Lehrer WHERE Sichtbar = '+' AND upper(Nachname) = upper(?) "
                           "ORDER BY ID", (nachname or "",)).fetchone()
        return zeile[0].upper() if zeile else None

    sl = kuerzel_von(schule[0]) == name.upper()
    ssl = kuerzel_von(schule[1]) == name.upper()
    abteilungen = [a for a, leitung in db.execute(
        "SELECT ID, AbteilungsLeiter FROM EigeneSchule_Abteilungen WHERE Sichtbar = '+'")
        if (leitung or "").upper() == name.upper()]
    abt_klassen = {k for (k,) in db.execute(
        "SELECT Klasse FROM EigeneSchule_Abt_Kl WHERE Sichtbar = '+' AND Abteilung_ID IN (%s)"
        % ",".join("?" * len(abteilungen)), abteilungen)} if abteilungen else set()
    klassen, al, kl, skl = [], False, False, False
    for klasse, klassenlehrer, stv_id in db.execute(
            "SELECT Klasse, KlassenLehrer, StvKlassenLehrer_ID FROM SchuelerLernabschnittsdaten "
            "WHERE Jahr = ? AND Abschnitt = ? AND ASDJahrgang IN ('08', '09', '10')", (jahr, abschnitt)):
        stv = db.execute("SELECT Kuerzel FROM K_Lehrer WHERE ID = ?", (stv_id,)).fetchone()
        if admin or sl or ssl:
            pass
        elif klasse in abt_klassen:
            al = True
        elif (klassenlehrer or "").upper() == name.upper():
            kl = True
        elif stv and stv[0].upper() == name.upper():
            skl = True
        else:
            continue
        if klasse.upper() not in (k.upper() for k in klassen) and len(klassen) < 40:
            klassen.append(klasse)
    rollenname = "- keine -"
    if klassen:
        if skl:
            rollenname = "stellv. Klassenleitung"
        if kl:
            rollenname = "stellv. KL/KL" if skl else "Klassenleitung"
        if al:
            rollenname = "Abteilungsleitung"
        if sl:
            rollenname = "Schulleitung"
        if ssl:
            rollenname = "stellv. SL/SL" if sl else "stellv. Schulleitung"
        if admin:
            rollenname = "Administrator"
    return rollenname, ",".join(sorted(k.strip() for k in klassen))


class DemoRollen(unittest.TestCase):

    def test_rollen_im_aktuellen_abschnitt(self):
        db = sqlite3.connect(f"file:{os.path.join(ORDNER, 'Varnik-Demo.db3')}?mode=ro", uri=True)
        try:
            jahr, abschnitt = db.execute("SELECT Schuljahr, SchuljahrAbschnitt FROM EigeneSchule ORDER BY ID").fetchone()
            for login, erwartet in ERWARTET.items():
                with self.subTest(login=login):
                    self.assertEqual(rolle(db, login, jahr, abschnitt), erwartet)
        finally:
            db.close()


if __name__ == "__main__":
    unittest.main(verbosity=2)
