#pragma once

#include <QByteArray>
#include <QString>

// The rules every password of the program must meet; each caller passes these
// minima, so they live in one place.
struct tPasswortRichtlinie
{
    int MinLaenge = 8;
    int MinGross = 1;
    int MinKlein = 1;
    int MinZiffern = 1;
    int MinSonder = 1;
};

// The strength is computed against this reference length.
constexpr double kPasswortStaerkeBasis = 8.0;

// Checks the password against the minima (a minimum of 0 or less switches its
// check off). Every failing check adds one line to Meldung, lines joined by
// CR; Staerke receives PasswortStaerke of the password's 8-bit form. True
// exactly when no line was produced.
bool PruefePasswortRichtlinie(const QString& Passwort, int MinLaenge, int MinGross, int MinKlein, int MinZiffern,
                              int MinSonder, QString& Meldung, double& Staerke);
bool PruefePasswortRichtlinie(const QString& Passwort, const tPasswortRichtlinie& Richtlinie, QString& Meldung,
                              double& Staerke);

// Strength 0..1 of a byte string: its byte entropy, scaled by the length
// against Basis and by the entropy of the neighbour differences, both plain
// and along the German keyboard rows, so that "asdfghjk" counts as weak.
double PasswortStaerke(const QByteArray& Passwort, double Basis);
