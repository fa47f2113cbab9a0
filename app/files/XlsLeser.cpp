#include "app/files/TabellenkalkulationLeser.h"

#ifdef QZ4_MIT_FREEXL
#include "app/files/ExcelZahlenformat.h"

#include <QDateTime>
#include <QFile>
#include <freexl.h>
#endif

#ifdef QZ4_MIT_FREEXL
namespace {

QString Zellwert(const FreeXL_CellValue& Zelle)
{
    switch (Zelle.type) {
    case FREEXL_CELL_INT:
        return QString::number(Zelle.value.int_value);
    case FREEXL_CELL_DOUBLE:
        return ExcelZahlAlsText(Zelle.value.double_value, QString());
    case FREEXL_CELL_TEXT:
    case FREEXL_CELL_SST_TEXT:
        return QString::fromUtf8(Zelle.value.text_value);
    case FREEXL_CELL_DATE:
        return QDate::fromString(QString::fromLatin1(Zelle.value.text_value), QStringLiteral("yyyy-MM-dd"))
            .toString(QStringLiteral("dd.MM.yyyy"));
    case FREEXL_CELL_DATETIME:
        return QDateTime::fromString(QString::fromLatin1(Zelle.value.text_value), QStringLiteral("yyyy-MM-dd HH:mm:ss"))
            .toString(QStringLiteral("dd.MM.yyyy hh:mm"));
    case FREEXL_CELL_TIME:
        return QString::fromLatin1(Zelle.value.text_value);
    default:
        return {};
    }
}

struct tXlsHandle
{
    const void* Handle = nullptr;
    ~tXlsHandle()
    {
        if (Handle)
            freexl_close(Handle);
    }
};

} // namespace
#endif

bool XlsLesbar()
{
#ifdef QZ4_MIT_FREEXL
    return true;
#else
    return false;
#endif
}

tTabellenkalkulationErgebnis LiesXls(const QString& Pfad)
{
    tTabellenkalkulationErgebnis ergebnis;
#ifndef QZ4_MIT_FREEXL
    ergebnis.Fehler = QStringLiteral("MS-Excel-Dateien im alten Format (*.xls) können mit dieser Installation nicht "
                                     "gelesen werden, weil die Bibliothek FreeXL fehlt.\rSpeichern Sie die Datei im "
                                     "Tabellenprogramm als *.xlsx oder *.csv und importieren Sie diese.");
    Q_UNUSED(Pfad);
    return ergebnis;
#else
    const QString keineXls = QStringLiteral("Die Datei ist keine gültige MS-Excel-Datei (*.xls).");
    tXlsHandle xls;
    const int offen = freexl_open(QFile::encodeName(Pfad).constData(), &xls.Handle);
    if (offen != FREEXL_OK) {
        ergebnis.Fehler = offen == FREEXL_FILE_NOT_FOUND
                              ? QStringLiteral("Die Datei\r%1\rkann nicht geöffnet werden!").arg(Pfad)
                              : keineXls;
        return ergebnis;
    }
    unsigned int info = 0;
    if (freexl_get_info(xls.Handle, FREEXL_BIFF_PASSWORD, &info) == FREEXL_OK && info == FREEXL_BIFF_OBFUSCATED) {
        ergebnis.Fehler = QStringLiteral("Die MS-Excel-Datei ist mit einem Kennwort geschützt und kann nicht "
                                         "gelesen werden.");
        return ergebnis;
    }
    if (freexl_get_info(xls.Handle, FREEXL_BIFF_SHEET_COUNT, &info) != FREEXL_OK || info == 0) {
        ergebnis.Fehler = TabellenkalkulationFehler::KeinTabellenblatt;
        return ergebnis;
    }
    unsigned int zeilen = 0;
    unsigned short spalten = 0;
    if (freexl_select_active_worksheet(xls.Handle, 0) != FREEXL_OK ||
        freexl_worksheet_dimensions(xls.Handle, &zeilen, &spalten) != FREEXL_OK) {
        ergebnis.Fehler = keineXls;
        return ergebnis;
    }
    tTextTabelle tabelle;
    for (unsigned int z = 0; z < zeilen; ++z) {
        QStringList felder;
        for (unsigned short s = 0; s < spalten; ++s) {
            FreeXL_CellValue zelle;
            const QString text =
                freexl_get_cell_value(xls.Handle, z, s, &zelle) == FREEXL_OK ? Zellwert(zelle) : QString();
            if (!text.isEmpty()) {
                while (felder.size() < s)
                    felder.append(QString());
                felder.append(text);
            }
        }
        if (!felder.isEmpty())
            tabelle.Zeilen.append(felder);
    }
    if (tabelle.IstLeer()) {
        ergebnis.Fehler = TabellenkalkulationFehler::LeeresTabellenblatt;
        return ergebnis;
    }
    ergebnis.Tabelle = tabelle;
    return ergebnis;
#endif
}
