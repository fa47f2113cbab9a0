#pragma once

#include "hostdb/records/Admindaten.h"

#include <QString>
#include <QStringList>

// What the window "Varnik-Zugriff / Benutzerdaten - konfigurieren" decides,
// free of widgets. It works on a copy of the administrator data and hands it
// back only when saved.
class tSBConfigLogik
{
public:
    // What the file field offers for the chosen access kind.
    struct tDateiFeld
    {
        QString Beschriftung;
        QString Anfangsordner;
        QString Titel;
        QStringList Filter;
    };

    tSBConfigLogik(const tAdmindaten& Admin, bool MitAdminPW, bool MitIntBen, bool MitVarnikZugriff,
                   QString Programmverzeichnis = {});

    // Visible groups, caption and height.
    bool ZeigtVarnikZugriff() const { return m_mitVarnikZugriff; }
    bool ZeigtDatenbankbenutzer() const;
    bool ZeigtAdmin() const { return m_mitAdminPW; }
    bool ZeigtIntBenutzer() const { return m_mitIntBen; }
    bool ZeigtBenutzerdaten() const { return m_mitAdminPW || m_mitIntBen; }
    QString Fenstertitel() const;
    int Hoehe() const;

    // The two kinds that can be chosen here; the central one cannot.
    static QStringList Zugriffsarten();
    int ArtIndex() const { return m_daten.VarnikZugriff.ZugriffTyp == ztMDB ? 1 : 0; }
    // Chooses the kind; a file name of the other kind is cleared.
    void SetzeArt(int Index);
    tDateiFeld DateiFeld() const;

    const tAdmindaten& Daten() const { return m_daten; }
    void SetzeDatei(const QString& Datei) { m_daten.VarnikZugriff.DBDateiname = Datei; }
    void SetzeDatenbankbenutzer(const QString& Name, const QString& Passwort);
    void SetzeAdminPasswort(const QString& Passwort) { m_daten.AdminPasswort = Passwort; }
    void SetzeIntBenutzer(int Nr, const QString& Name, const QString& Passwort);

    // After opening: the hint when the administrator password is still the
    // start password (any letter case). True when it was shown.
    bool ZeigeSicherheitshinweis() const;

    // "Verbindung testen" on a connection of its own, with what is on screen.
    bool VerbindungTesten() const;

    // "Speichern": the password rules for the administrator, and a password
    // other than the start password (which may meet the rules when an
    // installation configured its own); false with the message when they are
    // not met (the window stays open).
    bool PruefeSpeichern() const;
    bool IstGeaendert() const;

    enum class tSchliessen { Speichern, Verwerfen, Offen };
    // Closed another way: with changes the question whether to save them.
    tSchliessen SchliessenOhneKnopf() const;

    // Kind, file, database user, administrator password and internal users
    // back into the caller's record.
    void UebernimmNach(tAdmindaten& Ziel) const;

private:
    bool IstStartkennwort() const;

    tAdmindaten m_daten;
    tAdmindaten m_start;
    tVarnikZugriffTyp m_artVorher;
    bool m_mitAdminPW, m_mitIntBen, m_mitVarnikZugriff;
    QString m_programmverzeichnis;
};

// Help topic of the window (F1).
inline const QString kSBConfigHilfeThema = QStringLiteral("Varnik-Zugriff_Benutzerdaten");
