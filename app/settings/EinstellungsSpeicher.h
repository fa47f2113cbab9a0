#pragma once

#include "app/settings/EinstellungsZugriff.h"
#include "app/settings/QZ4Dat.h"

#include <QDir>
#include <QRect>
#include <QString>

#include <optional>

// The folders of the settings files, taken from the start parameters.
struct tEinstellungsPfade
{
    QString Schulpath;                        // "QZ4.INI"
    QString IniPath;                          // "G_QZ4.INI", the user files, the key, default folder of profiles
    QString DatPath;                          // where a moved Access file of the host is looked for
    QString UebergabePath = QDir::tempPath(); // the hand-over file "QZ4Init.tmp"
    bool VarnikzentralModus = false;          // the administrator file is never written then
};

// Reads and writes the settings files of the module: the administrator file
// "QZ4.INI", the shared file "G_QZ4.INI", the user file (login name +
// "_QZ4.INI", or "Default_QZ4.INI"), the hand-over file "QZ4Init.tmp" and
// profiles. Every reader sets each value to the file's value or its default;
// a skipped or failed access leaves the record as it was.
class tEinstellungsSpeicher
{
public:
    explicit tEinstellungsSpeicher(tEinstellungsPfade Pfade, tEinstellungsZugriff::tBelegtPruefung IstInBenutzung = {});

    // The desktop over all monitors that saved window positions must fall on;
    // the desktop program tells it (its screens' virtual geometry); without
    // it no position is moved.
    void SetzeDesktop(const QRect& Desktop) { m_desktop = Desktop; }

    QString AdminDatei() const;
    QString GlobaleDatei() const;
    QString BenutzerDatei(const tBenutzerdaten& Benutzer) const;
    QString UebergabeDatei() const;

    // Returns whether "QZ4.INI" existed (its absence marks the first start).
    bool LiesAdminDaten(tQZ4Dat& Dat);
    bool SchreibeAdminDaten(const tQZ4Dat& Dat);

    void LiesGlobaleParameter(tQZ4Dat& Dat, const QString& Datei = {});
    bool SchreibeGlobaleParameter(const tQZ4Dat& Dat, const QString& Datei = {});

    // Window geometries, report settings and all parameter groups.
    void LiesBenutzerParameter(tQZ4Dat& Dat, const QString& Datei = {});
    // "QZ4.INI" first when the user is an administrator, then the user file.
    bool SchreibeBenutzerParameter(const tQZ4Dat& Dat);

    // Reads the hand-over file like a user file and deletes it; false when
    // there was none (or it could not be read).
    bool LiesUebergabeParameter(tQZ4Dat& Dat);

    // Profiles: the parameter groups alone.
    void LiesParameterDatei(const QString& Datei, tProgParameter& Parameter);
    bool SchreibeParameterDatei(const QString& Datei, const tProgParameter& Parameter);

    tEinstellungsZugriff& Zugriff() { return m_zugriff; }
    const tEinstellungsPfade& Pfade() const { return m_pfade; }

private:
    bool LiesBenutzerDatei(tQZ4Dat& Dat, const QString& Datei);
    bool HatGueltigenBenutzerDateinamen(const tBenutzerdaten& Benutzer) const;
    QRect Desktop() const;

    tEinstellungsPfade m_pfade;
    tEinstellungsZugriff m_zugriff;
    std::optional<QRect> m_desktop;
};

// Puts a leading ";" in front of non-empty subject replacements and trims them.
QString NormalisiereFachErsetzungen(const QString& FachErsetzungen);
