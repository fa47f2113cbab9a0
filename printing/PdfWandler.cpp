/*
 * Converts documents to PDF by running LibreOffice once over files in a temporary folder. The
 * documents are written under numbered names, the program gets all paths in one command line, and
 * the results are read back by the same names, which keeps Pdfs in the order of Dokumente. Folder,
 * private profile and results vanish when the function returns.
 */
#include "printing/PdfWandler.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>

namespace {

// Both values add up to the time limit of a run: 3 documents get 90 000 + 3 × 5 000 = 105 000 ms.
constexpr int kGrundzeitMs = 90'000; // first start with a fresh profile included
constexpr int kJeDokumentMs = 5'000;

} // namespace

QString LibreOfficeProgramm()
{
    const QString vorgabe = QProcessEnvironment::systemEnvironment().value(QStringLiteral("QZ4_SOFFICE"));
    // A set variable decides alone: if it names no executable file, the result is empty and the
    // search path is not tried.
    if (!vorgabe.isEmpty())
        return QFileInfo(vorgabe).isExecutable() ? vorgabe : QString();
    for (const char* name : {"soffice", "libreoffice"})
        if (const QString p = QStandardPaths::findExecutable(QLatin1String(name)); !p.isEmpty())
            return p;
    return {};
}

bool WandleInPdf(const QList<QByteArray>& Dokumente, QList<QByteArray>& Pdfs, QString& Fehler)
{
    Pdfs.clear();
    // Nothing to convert counts as success, even without LibreOffice installed.
    if (Dokumente.isEmpty())
        return true;
    const QString programm = LibreOfficeProgramm();
    if (programm.isEmpty()) {
        Fehler = QStringLiteral("LibreOffice ist nicht installiert; ohne LibreOffice (Paket "
                                "„libreoffice-writer-nogui“) können keine Reports erzeugt werden.");
        return false;
    }
    // The folder is removed by the destructor on each return path. It is declared before the
    // process object, which is therefore destroyed first.
    QTemporaryDir ordner(QDir::temp().filePath(QStringLiteral("qz4-report-XXXXXX")));
    if (!ordner.isValid()) {
        Fehler = QStringLiteral("Der temporäre Ordner für die Reports kann nicht angelegt werden.");
        return false;
    }
    const QDir dir(ordner.path());
    dir.mkpath(QStringLiteral("pdf"));
    QStringList argumente{QStringLiteral("-env:UserInstallation=") +
                              QUrl::fromLocalFile(dir.filePath(QStringLiteral("profil"))).toString(),
                          QStringLiteral("--headless"),
                          QStringLiteral("--invisible"),
                          QStringLiteral("--norestore"),
                          QStringLiteral("--nolockcheck"),
                          QStringLiteral("--convert-to"),
                          QStringLiteral("pdf:writer_pdf_Export"),
                          QStringLiteral("--outdir"),
                          dir.filePath(QStringLiteral("pdf"))};
    QStringList namen;
    for (qsizetype i = 0; i < Dokumente.size(); ++i) {
        // Padded to five digits and counted from 1: i = 0 gives "report-00001". LibreOffice keeps
        // the base name, so the result is "pdf/report-00001.pdf".
        const QString name = QStringLiteral("report-%1").arg(i + 1, 5, 10, QLatin1Char('0'));
        // f goes out of scope at the end of each round, which flushes and closes the file before
        // LibreOffice opens it.
        QFile f(dir.filePath(name + QStringLiteral(".odt")));
        if (!f.open(QIODevice::WriteOnly) || f.write(Dokumente.at(i)) != Dokumente.at(i).size()) {
            Fehler = QStringLiteral("Der temporäre Report kann nicht geschrieben werden: ") + f.errorString();
            return false;
        }
        namen << name;
        argumente << f.fileName();
    }
    QProcess lo;
    // Error output joins standard output, so that one readAll() below yields the whole text for
    // the message.
    lo.setProcessChannelMode(QProcess::MergedChannels);
    lo.setWorkingDirectory(dir.path());
    lo.start(programm, argumente);
    const int zeitlimit = kGrundzeitMs + kJeDokumentMs * int(Dokumente.size());
    if (!lo.waitForStarted()) {
        Fehler = QStringLiteral("LibreOffice (") + programm + QStringLiteral(") kann nicht gestartet werden.");
        return false;
    }
    if (!lo.waitForFinished(zeitlimit)) {
        // After the kill, the short wait lets the process end before its working folder is
        // deleted.
        lo.kill();
        lo.waitForFinished(5000);
        Fehler = QStringLiteral("LibreOffice hat die Reports nicht innerhalb von %1 Sekunden in PDF umgewandelt.")
                     .arg(zeitlimit / 1000);
        return false;
    }
    const QString ausgabe = QString::fromLocal8Bit(lo.readAll()).trimmed();
    // Success is judged by the files: a missing PDF makes the run fail, while the exit code only
    // adds detail to the message. PDFs already read are dropped then, so the caller gets all or
    // none.
    for (const QString& name : namen) {
        QFile pdf(dir.filePath(QStringLiteral("pdf/") + name + QStringLiteral(".pdf")));
        if (!pdf.open(QIODevice::ReadOnly)) {
            Pdfs.clear();
            Fehler = QStringLiteral("LibreOffice hat einen Report nicht in PDF umgewandelt") +
                     (lo.exitStatus() != QProcess::NormalExit || lo.exitCode() != 0
                          ? QStringLiteral(" (Exit-Code %1)").arg(lo.exitCode())
                          : QString()) +
                     (ausgabe.isEmpty() ? QStringLiteral(".") : QStringLiteral(": ") + ausgabe.right(400));
            return false;
        }
        Pdfs << pdf.readAll();
    }
    return true;
}
