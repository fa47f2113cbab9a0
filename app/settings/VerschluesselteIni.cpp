/*
 * Holds the decrypted content of a settings file between Oeffne and Speichere. Values are kept as
 * text, and the typed readers and writers convert them. Oeffne must come before the writers
 * because it discards the current content, and a save without it would write only the keys set
 * since construction.
 */
#include "app/settings/VerschluesselteIni.h"

#include "app/crypto/EinstellungsChiffre.h"
#include "app/files/AtomaresSpeichern.h"

#include <QFile>
#include <QFileInfo>

tVerschluesselteIni::tVerschluesselteIni(QString Datei, QByteArray Schluessel)
    : m_datei(std::move(Datei)), m_schluessel(std::move(Schluessel))
{
}

bool tVerschluesselteIni::Oeffne()
{
    // Cleared first so that each failing return leaves empty contents and not those of an earlier
    // opening.
    m_daten = {};
    m_existierte = QFileInfo::exists(m_datei);
    if (!m_existierte)
        return true;
    QFile f(m_datei);
    // The size is checked before readAll so that a huge file is never loaded; exactly 4194304
    // bytes still pass.
    if (!f.open(QIODevice::ReadOnly) || f.size() > MaxDateiGroesse)
        return false;
    const QByteArray zeile = f.readAll();
    // readAll can return partial data after an error, which only this check reveals.
    if (f.error() != QFileDevice::NoError)
        return false;
    QByteArray klartext;
    if (!EinstellungsChiffre::Entschluessele(zeile, m_schluessel, klartext))
        return false;
    m_daten = tIniDaten::AusText(QString::fromUtf8(klartext));
    return true;
}

bool tVerschluesselteIni::Speichere() const
{
    const QByteArray zeile = EinstellungsChiffre::Verschluessele(m_daten.AlsText().toUtf8(), m_schluessel);
    // An empty result counts as failed encryption; returning here keeps the old file.
    if (zeile.isEmpty())
        return false;
    return bool(SchreibeAtomar(m_datei, zeile));
}

QString tVerschluesselteIni::LiesString(const QString& Sektion, const QString& Schluessel, const QString& Vorgabe) const
{
    return m_daten.Wert(Sektion, Schluessel).value_or(Vorgabe);
}

int tVerschluesselteIni::LiesInteger(const QString& Sektion, const QString& Schluessel, int Vorgabe) const
{
    const auto wert = m_daten.Wert(Sektion, Schluessel);
    if (!wert)
        return Vorgabe;
    bool ok = false;
    // " 12 " gives 12, while "0x10", empty text and "3000000000" give the default.
    const int zahl = wert->trimmed().toInt(&ok, 10);
    return ok ? zahl : Vorgabe;
}

bool tVerschluesselteIni::LiesBool(const QString& Sektion, const QString& Schluessel, bool Vorgabe) const
{
    // The text "true" is no number and therefore gives the default, whereas "2" gives true.
    return LiesInteger(Sektion, Schluessel, Vorgabe ? 1 : 0) != 0;
}

void tVerschluesselteIni::SchreibeString(const QString& Sektion, const QString& Schluessel, const QString& Wert)
{
    m_daten.SetzeWert(Sektion, Schluessel, Wert);
}

void tVerschluesselteIni::SchreibeInteger(const QString& Sektion, const QString& Schluessel, int Wert)
{
    m_daten.SetzeWert(Sektion, Schluessel, QString::number(Wert));
}

void tVerschluesselteIni::SchreibeBool(const QString& Sektion, const QString& Schluessel, bool Wert)
{
    m_daten.SetzeWert(Sektion, Schluessel, Wert ? QStringLiteral("1") : QStringLiteral("0"));
}

bool tVerschluesselteIni::HatWert(const QString& Sektion, const QString& Schluessel) const
{
    return m_daten.Wert(Sektion, Schluessel).has_value();
}
