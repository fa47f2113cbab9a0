#pragma once

#include "hostdb/records/Stammdaten.h"

#include <QList>
#include <QString>

// One row of the department grid.
struct tAbteilungsZeile
{
    int ID = 0;
    bool NichtBeruecksichtigt = false; // "n.b."
    QString VarnikAL;                  // the host's head of department (teacher's short name)
    QString QZ4AL;                     // alternative login of the head
    QString Bezeichnung;
    QString Klassen;

    bool operator==(const tAbteilungsZeile&) const = default;
};

// Whole items of a ";"-separated list, compared case-insensitively.
bool IstInListe(const QString& Liste, const QString& Eintrag);
// The login of department Id in "id=login;...": the value of the whole entry
// (case-insensitive id), so "1" finds nothing in ";11=x;".
QString AlternativerLogin(const QString& PMALs, const QString& Id);

QList<tAbteilungsZeile> asgAbteilungenSetup(const tAbteilungen& Abteilungen, const QString& IgnoALs,
                                            const QString& PMALs);
// The ids of the ticked rows, each followed by ";".
QString GetIgnoALs(const QList<tAbteilungsZeile>& Zeilen);
// id + "=" + login + ";" for every row with a login.
QString GetPMALs(const QList<tAbteilungsZeile>& Zeilen);
