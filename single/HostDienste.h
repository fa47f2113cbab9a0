#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// One learning period of a student's history with a forecast.
struct tSchuelerAbschnitt
{
    QString Jahr;
    QString Abschnitt;
    QString KLehrer;
    QString Klasse;
    QString PruefOrdnung;
    bool SemesterGewertet = false;
    bool Wiederholung = false;
    QString Abschluss;
};

// What the single analysis asks of the host database: the student's earlier
// forecasts, the photo and the grade overview. Every answer may be "nothing",
// and then the parts that show it stay hidden.
class tEinzelAnalyseHostDienste
{
public:
    virtual ~tEinzelAnalyseHostDienste() = default;
    // The host database is open or could be opened.
    virtual bool DatenbankBereit() = 0;
    virtual QList<tSchuelerAbschnitt> Schuelerhistorie(int SchuelerID) = 0;
    // The photo's bytes; empty without one.
    virtual QByteArray SchuelerFoto(int SchuelerID) = 0;
    virtual void Leistungsdatenuebersicht(int SchuelerID) = 0;
};

// Without a host nothing is there.
class tKeineHostDienste : public tEinzelAnalyseHostDienste
{
public:
    bool DatenbankBereit() override { return false; }
    QList<tSchuelerAbschnitt> Schuelerhistorie(int) override { return {}; }
    QByteArray SchuelerFoto(int) override { return {}; }
    void Leistungsdatenuebersicht(int) override {}
};
