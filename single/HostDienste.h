#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

struct tStatusStand;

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

// What the grade overview is handed: the student's entry in the loaded
// class data, his host ID and the name its caption shows.
struct tLDUebersichtAuftrag
{
    int SI = -1;
    int SID = -1;
    QString NachVorName;
    bool operator==(const tLDUebersichtAuftrag&) const = default;
};

// What the single analysis asks of the host database: the student's earlier
// forecasts, the photo, the grade overview and the user's status panels.
// Every answer may be "nothing", and then the parts that show it stay hidden.
class tEinzelAnalyseHostDienste
{
public:
    virtual ~tEinzelAnalyseHostDienste() = default;
    // The host database is open or could be opened; Still: a failed opening
    // says nothing, else it shows its messages.
    virtual bool DatenbankBereit(bool Still) = 0;
    virtual QList<tSchuelerAbschnitt> Schuelerhistorie(int SchuelerID) = 0;
    // The photo's bytes; empty without one.
    virtual QByteArray SchuelerFoto(int SchuelerID) = 0;
    virtual void Leistungsdatenuebersicht(const tLDUebersichtAuftrag& Auftrag) = 0;
    // User, role and learning periods of the logged-in host user; without one the panels stay as they are.
    virtual void Benutzerstatus(tStatusStand&) {}
};

// Without a host nothing is there.
class tKeineHostDienste : public tEinzelAnalyseHostDienste
{
public:
    bool DatenbankBereit(bool) override { return false; }
    QList<tSchuelerAbschnitt> Schuelerhistorie(int) override { return {}; }
    QByteArray SchuelerFoto(int) override { return {}; }
    void Leistungsdatenuebersicht(const tLDUebersichtAuftrag&) override {}
};
