/*
 * Fills the record of start parameters in one pass and then refines it. Each entry, a line of the
 * parameter file or else a command-line argument, is sorted by its key and its value stored, so a
 * repeated key keeps the last value. Start mode, central mode and log name are settled once all
 * entries are read, because they depend on several of them. The encoded parameter comes last,
 * wherever it stood, and its fields replace those set by plain entries.
 */
#include "app/start/StartParameterLesen.h"

#include "app/messages/Meldung.h"
#include "app/passwords/PasswortMaskierung.h"
#include "app/start/Installation.h"
#include "app/start/LogDatei.h"
#include "app/start/ParameterChiffre.h"
#include "app/start/ParameterPassphrase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSettings>

namespace {

enum class tEintragsArt {
    Keine,
    Offline,
    ReferenzModus,
    NoUpdate,
    BN,
    PW,
    DV,
    SZSN,
    P,
    LOG,
    MODUS,
    DATEI,
    CSV,
    KLASSE,
};

// For an entry that is not recognised Art stays Keine and Wert empty. Switches carry no value that
// is used.
struct tEintrag
{
    tEintragsArt Art = tEintragsArt::Keine;
    QString Wert; // everything after the first "=" as written
};

// Keys that may stand anywhere in an entry, in the order they are tested:
// "XBN=1" is a user name, and "PW=x" a password, not an encoded parameter.
struct tEnthaltenerSchluessel
{
    // Upper case, because it is compared with the upper-cased entry.
    const char* Text;
    tEintragsArt Art;
};
// The first hit in this order decides, not the key that stands leftmost, so moving a row changes
// what an entry containing two of the keys counts as.
constexpr tEnthaltenerSchluessel EnthalteneSchluessel[] = {
    {"NOUPDATE", tEintragsArt::NoUpdate},
    {"BN=", tEintragsArt::BN},
    {"PW=", tEintragsArt::PW},
    {"DV=", tEintragsArt::DV},
    {"SZSN=", tEintragsArt::SZSN},
    {"P=", tEintragsArt::P},
    {"LOG=", tEintragsArt::LOG},
    {"MODUS=", tEintragsArt::MODUS},
    {"DATEI=", tEintragsArt::DATEI},
    {"CSV=", tEintragsArt::CSV},
    {"KLASSE=", tEintragsArt::KLASSE},
};

// Used only to recognise the key; values are cut from the entry as written and so keep their case
// and spaces.
QString schluesselText(const QString& Eintrag)
{
    return QLocale::system().toUpper(Eintrag.trimmed());
}

// Blank entries and those starting with ";" are skipped, which allows comments in the parameter
// file. The switches up to REFERENZMODUS must be the whole entry: "OFFLINE=1" matches neither them
// nor a table key and is ignored.
tEintrag klassifiziere(const QString& Eintrag)
{
    const QString schluessel = schluesselText(Eintrag);
    if (schluessel.isEmpty() || schluessel.startsWith(QLatin1Char(';')))
        return {};
    if (schluessel == QLatin1String("OFFLINE") || schluessel == QLatin1String("OHNEVARNIK") ||
        schluessel == QLatin1String("KEINVARNIK"))
        return {tEintragsArt::Offline, {}};
    if (schluessel == QLatin1String("REFERENZMODUS"))
        return {tEintragsArt::ReferenzModus, {}};
    for (const tEnthaltenerSchluessel& s : EnthalteneSchluessel) {
        if (schluessel.contains(QLatin1String(s.Text))) {
            // Cut at the first "=", so later ones stay in the value: "dv=C:\a=b" gives "C:\a=b".
            // NOUPDATE may come without "=" and then has an empty value.
            const qsizetype gleich = Eintrag.indexOf(QLatin1Char('='));
            return {s.Art, gleich < 0 ? QString() : Eintrag.mid(gleich + 1)};
        }
    }
    return {};
}

// The lines of an existing, readable parameter file; otherwise nothing.
bool liesParameterDatei(const QString& Pfad, QStringList& Zeilen)
{
    // Zeilen is written only after a complete read, so on failure the caller's list is still empty
    // and the command line takes over. An existing empty file counts as read: it gives no entries
    // and the command line stays unused.
    QFile datei(Pfad);
    if (!QFileInfo(Pfad).isFile() || !datei.open(QIODevice::ReadOnly))
        return false;
    QByteArray inhalt = datei.readAll();
    if (datei.error() != QFileDevice::NoError)
        return false;
    if (inhalt.startsWith("\xEF\xBB\xBF"))
        inhalt.remove(0, 3);
    QString text = QString::fromUtf8(inhalt);
    // The pair goes first; replacing a lone "\r" before it would turn each "\r\n" into two line
    // ends and add empty lines.
    text.replace(QLatin1String("\r\n"), QLatin1String("\n"));
    text.replace(QLatin1Char('\r'), QLatin1Char('\n'));
    Zeilen = text.split(QLatin1Char('\n'));
    // A line end at the end of the file leaves one empty piece after the split.
    if (!Zeilen.isEmpty() && Zeilen.last().isEmpty())
        Zeilen.removeLast();
    return true;
}

// A password never reaches the log; neither does the encoded parameter, which
// carries the host's connection string and can be decoded with the default
// pass phrase. The decoded form is logged masked instead.
QString argumentFuerLog(const QString& Argument)
{
    // The raw test for "PW=" is needed beside the classification, which stops at the first table
    // hit: "BN=x;PW=y" counts as BN, yet is logged as "BN=***".
    const bool geheim =
        schluesselText(Argument).contains(QLatin1String("PW=")) || klassifiziere(Argument).Art == tEintragsArt::P;
    const qsizetype gleich = Argument.indexOf(QLatin1Char('='));
    if (!geheim || gleich < 0)
        return Argument;
    return Argument.left(gleich + 1) + QLatin1String("***");
}

// Text between the first Schluessel and the next ";" after it.
bool feldwert(const QString& Text, QLatin1String Schluessel, QString& Wert)
{
    // In "SZSN=12;BN=x;" the key "BN=" is found at 8, the value starts at 11 and ends before the
    // ";" at 12, giving "x". Without a closing ";" the rest of the text is taken; without the key
    // Wert is left untouched.
    const qsizetype pos = Text.indexOf(Schluessel);
    if (pos < 0)
        return false;
    const qsizetype start = pos + Schluessel.size();
    const qsizetype ende = Text.indexOf(QLatin1Char(';'), start);
    Wert = Text.mid(start, ende < 0 ? -1 : ende - start);
    return true;
}

} // namespace

int BestimmeStartModus(QString ModusText, const QString& StartDatei, const QString& StartKlasse)
{
    // A given mode text outranks file and class. Without one the class wins over the file, because
    // "K" overwrites "D".
    if (ModusText.isEmpty()) {
        if (!StartDatei.isEmpty())
            ModusText = QStringLiteral("D");
        if (!StartKlasse.isEmpty())
            ModusText = QStringLiteral("K");
    }
    int modus = amND;
    if (!ModusText.isEmpty()) {
        // Only the first letter counts, in either case: "Datei", "d" and "csv" all give amDatei.
        const QString erstes = QLocale::system().toUpper(ModusText.left(1));
        if (erstes == QLatin1String("C") || erstes == QLatin1String("D"))
            modus = amDatei;
        else if (erstes == QLatin1String("E"))
            modus = amEinzel;
        else if (erstes == QLatin1String("K") || erstes == QLatin1String("S"))
            modus = amVarnik;
    }
    // Reached with a file or class only when the mode text was not recognised: "X" with a file
    // still gives amDatei, and a class again wins.
    if (modus == amND) {
        if (!StartDatei.isEmpty())
            modus = amDatei;
        if (!StartKlasse.isEmpty())
            modus = amVarnik;
    }
    return modus;
}

void UebernimmParameterFelder(tModulStartParameter& SP, const QString& Klartext)
{
    feldwert(Klartext, QLatin1String("SZSN="), SP.SN);
    feldwert(Klartext, QLatin1String("BN="), SP.VarnikBN);
    feldwert(Klartext, QLatin1String("SID="), SP.SID);
    feldwert(Klartext, QLatin1String("SV="), SP.VarnikPath);
    feldwert(Klartext, QLatin1String("DV="), SP.Schulpath);
    // Once the key occurs, an earlier connection string is dropped, even if the brackets turn out
    // to be incomplete.
    if (Klartext.contains(QLatin1String("CS="))) {
        // Bracketed by "$" because the connection string itself contains ";".
        SP.ConStr.clear();
        const qsizetype start = Klartext.indexOf(QLatin1String("CS=$"));
        if (start >= 0) {
            // In "CS=$a;b$;" the value starts at 4 and "$;" is found at 7, so three characters,
            // "a;b", are taken.
            const qsizetype ende = Klartext.indexOf(QLatin1String("$;"), start + 4);
            if (ende >= 0)
                SP.ConStr = Klartext.mid(start + 4, ende - start - 4);
        }
    }
    // Tests the record, not the text, so a number from a plain SZSN= entry also keeps central mode
    // on when the decoded text has none.
    SP.VarnikzentralModus = !SP.SN.isEmpty();
    if (SP.VarnikzentralModus)
        SP.VarnikzentralPath = SP.VarnikPath;
}

void LiesStartParameter(tModulStartParameter& SP, const tStartUmgebung& Umgebung, const QSettings& Einstellungen)
{
    InitStartParameter(SP);
    // This is the working folder, not the folder of the executable. The separator at its end is
    // required, since file names are appended directly.
    SP.ExePath = QDir::toNativeSeparators(Umgebung.Arbeitsordner);
    if (!SP.ExePath.endsWith(QDir::separator()))
        SP.ExePath += QDir::separator();
    SP.ExeName = QFileInfo(Umgebung.Programmdatei).completeBaseName();
    SP.ProgrammDatenPath = ProgrammDatenOrdner(Umgebung.Programmdatei);
    SP.Installiert = IstInstalliert(Umgebung.Programmdatei);

    // The parameter file and the command line are never mixed.
    QStringList eintraege;
    if (!liesParameterDatei(SP.ExePath + QLatin1String(StartParameterDateiname), eintraege))
        eintraege = Umgebung.Argumente;

    // Mode text and encoded parameter are held back: the mode needs file and class, which may
    // follow later, and the decoded fields must be applied after the plain ones.
    QString modusText;
    QString kodierterParameter;
    // Kept apart from the text, so that "P=" with an empty value is still decoded and logged.
    bool hatKodiertenParameter = false;
    for (const QString& eintrag : std::as_const(eintraege)) {
        const tEintrag e = klassifiziere(eintrag);
        switch (e.Art) {
        case tEintragsArt::Keine:
            break;
        case tEintragsArt::Offline:
            SP.OhneVarnikZugriff = true;
            break;
        case tEintragsArt::ReferenzModus:
            SP.ReferenzModus = true;
            break;
        case tEintragsArt::NoUpdate:
            SP.EnableOnlineUpdate = false;
            break;
        case tEintragsArt::BN:
            // The user name of a plain entry goes to StartBN, the one inside the encoded parameter
            // to VarnikBN; neither replaces the other.
            SP.StartBN = e.Wert;
            break;
        case tEintragsArt::PW:
            SP.StartPW = e.Wert;
            break;
        case tEintragsArt::DV:
            SP.Schulpath = e.Wert;
            break;
        case tEintragsArt::SZSN:
            SP.SN = e.Wert;
            break;
        case tEintragsArt::P:
            kodierterParameter = e.Wert;
            hatKodiertenParameter = true;
            break;
        case tEintragsArt::LOG:
            SP.LogFN = e.Wert;
            break;
        case tEintragsArt::MODUS:
            modusText = e.Wert;
            break;
        case tEintragsArt::DATEI:
        case tEintragsArt::CSV:
            SP.StartDatei = e.Wert;
            break;
        case tEintragsArt::KLASSE:
            SP.StartKlasse = e.Wert;
            break;
        }
    }

    // Can be settled before decoding, because the encoded parameter carries neither mode, file nor
    // class.
    SP.StartModus = BestimmeStartModus(modusText, SP.StartDatei, SP.StartKlasse);
    // Needed here as well, since without an encoded parameter the function returns before
    // UebernimmParameterFelder sets it.
    SP.VarnikzentralModus = !SP.SN.isEmpty();

    // The fallback log is taken only if that file already exists; otherwise the name stays empty.
    if (SP.LogFN.isEmpty()) {
        const QString ersatz = QDir(Umgebung.Temporaerordner).filePath(QLatin1String(ErsatzLogDateiname));
        if (QFileInfo::exists(ersatz))
            SP.LogFN = QDir::toNativeSeparators(ersatz);
    }
    SchreibeLog(SP.LogFN, QString(32, QLatin1Char('-')));
    SchreibeLog(SP.LogFN, QStringLiteral("Programmstart ..."));
    SchreibeLog(SP.LogFN, QStringLiteral("Modul            : ") + SP.ExeName);
    SchreibeLog(SP.LogFN, QStringLiteral("Startverzeichnis : ") + SP.ExePath);
    // Lists the command line even when the parameter file has replaced it.
    for (qsizetype i = 0; i < Umgebung.Argumente.size(); ++i)
        SchreibeLog(SP.LogFN, QString::number(i + 1) + QStringLiteral(". Parameter     : ") +
                                  argumentFuerLog(Umgebung.Argumente[i]));

    if (!hatKodiertenParameter)
        return;
    QString klartext = EntschluesseleParameter(kodierterParameter, ParameterPassphrase(Einstellungen)).trimmed();
    // The closing ";" lets a connection string at the very end be found, because its end mark is
    // "$;".
    if (!klartext.endsWith(QLatin1Char(';')))
        klartext += QLatin1Char(';');
    UebernimmParameterFelder(SP, klartext);
    SchreibeLog(SP.LogFN, QStringLiteral("P (decrypted)    : ") + MaskierePasswoerter(klartext));
    SchreibeLog(SP.LogFN, QStringLiteral("VarnikzentralPath: ") + SP.VarnikPath);

    // The host did not replace its placeholder for the school folder.
    if (SP.Schulpath == QLatin1String("$Schulverzeichnis$\\")) {
        ZeigeMeldung(QStringLiteral("Parameter"), QStringLiteral("Konfigurationsfehler!"),
                     QStringLiteral("Die Datei 'VarnikExtMod.ini' ist für dieses Modul (Sektion \"Schulverzeichnis=\") "
                                    "falsch konfiguriert!"),
                     miFehler, MeldungsButton::OK);
        // Only sets a flag in the record and returns normally; the caller has to test it before
        // going on.
        SP.ProgrammStopp = true;
    }
}

void LiesStartParameter(tModulStartParameter& SP)
{
    // Built without arguments, QSettings uses the application's organisation and program name, so
    // both must be set before this call.
    const QSettings einstellungen;
    LiesStartParameter(SP, tStartUmgebung::AusProzess(), einstellungen);
}
