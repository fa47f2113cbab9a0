/*
 * Works out where a student's PDF belongs on this computer. Host folders are translated through a
 * prefix mapping, the name mask supplies folder and file name, and the result must stay within the
 * local root. LokaleAblageWurzel() has to succeed first, since DokumentZiel() compares its path
 * with that root as text. LegeZielordnerAn() comes last and repeats the comparison on the real
 * folders.
 */
#include "printing/DokumentenZiel.h"

#include "app/files/Dateiname.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QSettings>

namespace {

QString vereinheitlicht(QString Pfad)
{
    Pfad.replace(u'\\', u'/');
    // Has to be noted before the collapse, which shortens the leading pair as well: "\\server\dms"
    // becomes "/server/dms" and gets its second "/" back at the end.
    const bool unc = Pfad.startsWith(QStringLiteral("//"));
    static const QRegularExpression doppelt(QStringLiteral("/{2,}"));
    Pfad.replace(doppelt, QStringLiteral("/"));
    return unc ? u'/' + Pfad : Pfad;
}

bool liegtUnter(const QString& Pfad, const QString& Wurzel)
{
    // The closing "/" keeps "/srv/dms2" from counting as below "/srv/dms". The root itself does
    // not count as below itself.
    const QString w = Wurzel.endsWith(u'/') ? Wurzel : Wurzel + u'/';
    return Pfad.startsWith(w) && Pfad.size() > w.size();
}

QDate geburtsdatum(const QString& Text)
{
    // Ten characters cover either date form and cut off a time that follows; if neither form fits,
    // the date stays invalid.
    QDate d = QDate::fromString(Text.left(10), QStringLiteral("dd.MM.yyyy"));
    if (!d.isValid())
        d = QDate::fromString(Text.left(10), Qt::ISODate);
    return d;
}

} // namespace

tPfadZuordnung LiesPfadZuordnung(const QString& Text)
{
    tPfadZuordnung z;
    static const QRegularExpression trenner(QStringLiteral("[;\\n]"));
    for (const QString& paar : Text.split(trenner, Qt::SkipEmptyParts)) {
        // Split at the last "=", so the host's folder may contain one but the local folder may
        // not. Pairs without "=" or with nothing before it are dropped.
        const qsizetype gleich = paar.lastIndexOf(u'=');
        if (gleich <= 0)
            continue;
        const QString von = paar.left(gleich).trimmed();
        const QString nach = paar.mid(gleich + 1).trimmed();
        if (!von.isEmpty() && !nach.isEmpty())
            z.append({von, nach});
    }
    return z;
}

tPfadZuordnung GespeichertePfadZuordnung()
{
    return LiesPfadZuordnung(QSettings().value(QStringLiteral("Dokumentenverwaltung/Zuordnung")).toString());
}

bool IstWindowsPfad(const QString& Pfad)
{
    // Matches "S:", "S:\x" and "S:/x", but not "S:x".
    static const QRegularExpression laufwerk(QStringLiteral("^[A-Za-z]:([\\\\/]|$)"));
    return laufwerk.match(Pfad).hasMatch() || Pfad.startsWith(QStringLiteral("\\\\")) ||
           Pfad.startsWith(QStringLiteral("//"));
}

QString LokalerPfad(const QString& Pfad, const tPfadZuordnung& Zuordnung)
{
    const QString p = vereinheitlicht(Pfad);
    // Starting at -1 lets the first match win; of two prefixes of equal length the earlier one
    // stays.
    qsizetype besteLaenge = -1;
    QString ergebnis = p;
    for (const auto& [von, nach] : Zuordnung) {
        QString v = vereinheitlicht(von);
        // "S:\" is compared as "S:", so that the character after the prefix is the separator
        // tested below.
        if (v.endsWith(u'/') && v.size() > 1)
            v.chop(1);
        // The separator test keeps "S:/Dok" from matching "S:/Dokumente". The index is in range
        // because equal paths are caught by the first comparison. With "S:\" mapped to "/srv/dms",
        // "S:\Dokumente\A" becomes "/srv/dms/Dokumente/A".
        const bool passt =
            p.compare(v, Qt::CaseInsensitive) == 0 || (p.startsWith(v, Qt::CaseInsensitive) && p.at(v.size()) == u'/');
        if (passt && v.size() > besteLaenge) {
            besteLaenge = v.size();
            ergebnis = vereinheitlicht(nach + u'/' + p.mid(v.size()));
        }
    }
    if (ergebnis.size() > 1 && ergebnis.endsWith(u'/'))
        ergebnis.chop(1);
    return ergebnis;
}

bool LokaleAblageWurzel(const tDokumentenAblage& Ablage, QString& Wurzel, QString& Fehler)
{
    Wurzel.clear();
    if (Ablage.Wurzel.trimmed().isEmpty()) {
        Fehler = QStringLiteral("In der Dokumentenverwaltung der Schulverwaltung ist kein Dokumentenverzeichnis "
                                "festgelegt.");
        return false;
    }
    const QString lokal = LokalerPfad(Ablage.Wurzel.trimmed(), Ablage.Zuordnung);
    // Without a matching pair "S:\Dokumente" comes back as "S:/Dokumente", which is still
    // recognised here; relative paths are refused as well.
    if (IstWindowsPfad(lokal) || !QDir::isAbsolutePath(lokal)) {
        Fehler = QStringLiteral("Das Dokumentenverzeichnis „") + Ablage.Wurzel +
                 QStringLiteral("“ ist kein Ordner dieses Rechners. Ordnen Sie ihm in den Einstellungen "
                                "(Dokumentenverwaltung/Zuordnung, z. B. „S:\\=/srv/dokumente“) einen lokalen "
                                "Ordner zu.");
        return false;
    }
    // Cleaned in the same way as the target folder in DokumentZiel(), as the two are compared
    // character by character.
    Wurzel = QDir::cleanPath(lokal);
    return true;
}

tDokumentZiel DokumentZiel(const tDokumentenAblage& Ablage, const QString& LokaleWurzel,
                           const tVarnikSchueler* Schueler, const tPrognoseDaten& P, const QString& Vorlage)
{
    tDokumentZiel ziel;
    if ((Ablage.Wurzel.isEmpty() && Ablage.Maske.isEmpty()) || P.VarnikSchuelerIDx < 0)
        return ziel;
    tDateinamenWerte w;
    w.Abschnitt = Ablage.Abschnitt;
    w.Schuljahr = Ablage.Schuljahr;
    w.Datei = Vorlage;
    w.Jahrgang = Schueler ? Schueler->ASDJahrgang : QString();
    w.Klasse = P.Klasse;
    w.Name = P.Nachname;
    w.Vorname = P.Vorname;
    w.Geburtsdatum = Schueler ? geburtsdatum(Schueler->Geburtsdatum) : QDate();
    tDateinamenErgebnis e;
    QString fehler;
    if (!BaueDateiname(Ablage.Maske, QStringLiteral("_"), w, e, fehler) || e.NamensOrdner.isEmpty())
        return ziel;
    QString ordner;
    const QString eigener = Schueler ? Schueler->Dokumentenverzeichnis.trimmed() : QString();
    if (!eigener.isEmpty()) {
        // The student's own folder takes the place of NamensOrdner, which has to be the start of
        // e.Ordner: with "A/Muster" and "A/Muster/Zeugnis", "/Zeugnis" is kept and appended to the
        // own folder.
        const QString rest = e.Ordner.mid(e.NamensOrdner.size());
        ordner = IstWindowsPfad(eigener) ? LokalerPfad(eigener, Ablage.Zuordnung) + u'/' + rest
                                         : LokaleWurzel + u'/' + eigener + u'/' + rest;
    } else {
        ordner = LokaleWurzel + u'/' + e.Ordner;
    }
    // Resolves ".." before the comparison: "/srv/dms/../x" becomes "/srv/x" and is then found to
    // lie outside "/srv/dms".
    ordner = QDir::cleanPath(vereinheitlicht(ordner));
    if (!liegtUnter(ordner, LokaleWurzel) && ordner != LokaleWurzel) {
        ziel.Unsicher = true;
        return ziel;
    }
    ziel.Ordner = ordner;
    ziel.Pfad = ordner + u'/' + BereinigeDateiname(e.Dateiname) + QStringLiteral(".pdf");
    return ziel;
}

bool LegeZielordnerAn(const tDokumentZiel& Ziel, const QString& LokaleWurzel)
{
    if (!QDir().mkpath(Ziel.Ordner))
        return false;
    // The canonical path exists only for existing folders and is empty otherwise, so the folder
    // has to be created first; an empty root yields false.
    const QString wurzel = QFileInfo(LokaleWurzel).canonicalFilePath();
    const QString ordner = QFileInfo(Ziel.Ordner).canonicalFilePath();
    return !wurzel.isEmpty() && (ordner == wurzel || liegtUnter(ordner, wurzel));
}
