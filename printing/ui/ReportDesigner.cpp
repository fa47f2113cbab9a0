/*
 * Lists the pipelines and fields with their placeholders, checks a report template and opens it in
 * LibreOffice Writer. The dialog holds only the path: Writer runs as a separate process, and
 * Pruefen loads the file from disk on each call, so a check sees the last saved state and not what
 * is still open in Writer. Findings of a check go to FFehler, while messages about Writer and the
 * clipboard go to FHinweis.
 */
#include "printing/ui/ReportDesigner.h"

#include "app/messages/Meldung.h"
#include "app/ui/FensterBilder.h"
#include "printing/PdfWandler.h"
#include "printing/ReportErzeugung.h"
#include "printing/ReportVorlage.h"

#include <QApplication>
#include <QClipboard>
#include <QDialogButtonBox>
#include <QDir>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QProcess>
#include <QPushButton>
#include <QTreeWidget>
#include <QVBoxLayout>

TfReportDesigner::TfReportDesigner(const QString& Reportdatei, QWidget* Eltern)
    : QDialog(Eltern), FDatei(Reportdatei), FFelder(new QTreeWidget(this)), FFehler(new QListWidget(this)),
      FHinweis(new QLabel(this))
{
    setWindowTitle(QStringLiteral("Report-Designer – ") + QFileInfo(Reportdatei).fileName());
    FFelder->setHeaderLabels({QStringLiteral("Pipeline / Feld"), QStringLiteral("Platzhalter")});
    for (const tReportPipeline& p : ReportPipelines()) {
        // arg replaces both %1 at once: a pipeline named X gets "{{#X}} … {{/X}}". This second
        // column is what Platzhalter returns, so its text must stay exactly what the template
        // expects.
        auto* pipeline = new QTreeWidgetItem(FFelder, {p.Name, QStringLiteral("{{#%1}} … {{/%1}}").arg(p.Name)});
        // The pipeline item owns its field items, and the tree owns the pipeline item.
        for (const QString& f : p.Felder)
            new QTreeWidgetItem(pipeline, {f, QStringLiteral("{{%1}}").arg(f)});
        pipeline->setExpanded(true);
    }
    FFelder->header()->setSectionResizeMode(QHeaderView::ResizeToContents);
    // The double click has already made the item current, so Platzhalter finds it. Either column
    // may be clicked, as the placeholder is read from the second one regardless.
    connect(FFelder, &QTreeWidget::itemDoubleClicked, this, [this] {
        QApplication::clipboard()->setText(Platzhalter());
        FHinweis->setText(
            QStringLiteral("„%1“ ist in der Zwischenablage; in Writer mit Strg+V einfügen.").arg(Platzhalter()));
    });
    FHinweis->setWordWrap(true);
    auto* knoepfe = new QDialogButtonBox(this);
    // Buttons with the action role leave the dialog open, unlike the accept role, so checking can
    // be repeated after each save in Writer.
    QPushButton* pruefen = knoepfe->addButton(QStringLiteral("&Prüfen"), QDialogButtonBox::ActionRole);
    pruefen->setToolTip(QStringLiteral("Reportdatei auf unbekannte Namen und offene Abschnitte prüfen"));
    SetzeBildname(pruefen, QStringLiteral("qz4-vorlage-pruefen"));
    QPushButton* writer = knoepfe->addButton(QStringLiteral("In &Writer öffnen"), QDialogButtonBox::ActionRole);
    SetzeBildname(writer, QStringLiteral("qz4-in-writer-oeffnen"));
    QPushButton* schliessen = knoepfe->addButton(QStringLiteral("&Schließen"), QDialogButtonBox::AcceptRole);
    SetzeBildname(schliessen, QStringLiteral("window-close"));
    connect(pruefen, &QPushButton::clicked, this, &TfReportDesigner::Pruefen);
    connect(writer, &QPushButton::clicked, this, &TfReportDesigner::OeffneInWriter);
    connect(schliessen, &QPushButton::clicked, this, &QDialog::accept);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(new QLabel(QStringLiteral("Doppelklick kopiert den Platzhalter:"), this));
    layout->addWidget(FFelder, 3);
    layout->addWidget(new QLabel(QStringLiteral("Ergebnis der Prüfung:"), this));
    layout->addWidget(FFehler, 1);
    layout->addWidget(FHinweis);
    layout->addWidget(knoepfe);
    resize(520, 720);
    WendeFensterBilderAn(this);
}

QString TfReportDesigner::Platzhalter() const
{
    const QTreeWidgetItem* i = FFelder->currentItem();
    // Nothing is current before the first selection, and the result is then an empty string.
    return i ? i->text(1) : QString();
}

// Judges by the files installed beside the program and starts nothing. No program found counts as
// no Writer.
bool TfReportDesigner::WriterMitOberflaeche()
{
    const QString programm = LibreOfficeProgramm();
    if (programm.isEmpty())
        return false;
    // The desktop toolkits' plug-ins come with the full Writer packages only.
    const QDir ordner = QFileInfo(QFileInfo(programm).canonicalFilePath()).dir();
    // The path has its symbolic links resolved, so the search runs in the real program directory
    // and not in the one that holds a link such as /usr/bin/soffice. One matching plug-in is
    // enough.
    return !ordner
                .entryList({QStringLiteral("libvclplug_gtk3*"), QStringLiteral("libvclplug_kf5*"),
                            QStringLiteral("libvclplug_qt5*"), QStringLiteral("libvclplug_gen*")},
                           QDir::Files)
                .isEmpty();
}

// True means that the process was started, not that Writer has loaded the file. The reason for a
// false is left in FHinweis.
bool TfReportDesigner::OeffneInWriter()
{
    if (!WriterMitOberflaeche()) {
        FHinweis->setText(QStringLiteral("LibreOffice Writer mit Oberfläche ist nicht installiert (Paket "
                                         "„libreoffice-writer“). Die Reportdatei lässt sich hier nur prüfen; "
                                         "gestalten Sie sie an einem Rechner mit Writer."));
        return false;
    }
    // Detached, so Writer keeps running after this dialog closes. The path is an argument of its
    // own, so blanks in it need no quoting.
    if (!QProcess::startDetached(LibreOfficeProgramm(), {QStringLiteral("--writer"), FDatei})) {
        FHinweis->setText(QStringLiteral("LibreOffice Writer kann nicht gestartet werden."));
        return false;
    }
    FHinweis->setText(QStringLiteral("Die Reportdatei ist in LibreOffice Writer geöffnet. Speichern Sie dort und "
                                     "prüfen Sie sie hier."));
    return true;
}

void TfReportDesigner::Pruefen()
{
    // Cleared first, so that findings of an earlier check do not mix with the new ones.
    FFehler->clear();
    tReportVorlage v;
    QString fehler;
    if (!v.Lade(FDatei, fehler)) {
        // A template that cannot be loaded yields this one entry, and the placeholder check is not
        // reached.
        FFehler->addItem(fehler);
        return;
    }
    const QList<tVorlagenFehler> f = v.Pruefe();
    for (const tVorlagenFehler& e : f)
        FFehler->addItem(e.Meldung());
    // Without this line, a check with no findings would look like one that never ran.
    if (f.isEmpty())
        FFehler->addItem(QStringLiteral("Keine Fehler gefunden."));
}
