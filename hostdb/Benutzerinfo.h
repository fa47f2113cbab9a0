#pragma once

#include <QString>
#include <QStringList>

struct tQZ4Dat;

// The user's panels of the main window's status bar: his name, his role in
// the chosen period and that period, each with its hint.
struct tBenutzerinfo
{
    QString Name;
    QString NameHinweisTitel;
    QString Rolle;
    QString RolleHinweisTitel;
    QStringList RolleHinweis;
    QString Abschnitt; // "2024/25-2"; "n.d." outside 1900-2100 or the sections 1-4
    QString AbschnittHinweisTitel;
    QStringList AbschnittHinweis;
    // Offline the user's panels (and the one of the host access) take no room.
    bool Eingeklappt = false;
};

tBenutzerinfo GetBenutzerinfo(const tQZ4Dat& Dat, bool OhneVarnikZugriff);
