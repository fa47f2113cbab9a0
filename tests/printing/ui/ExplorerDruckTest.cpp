/*
 * Exercises the report explorer at three levels: the logic that sorts, marks and prepares students
 * for printing, the table model on top of it, and the window with its settings and preview. Each
 * test works in its own temporary folder, writes small ODT templates there and queues the answers
 * for file dialogs before the call that asks for them. Messages are not returned by the explorer
 * but read back from the scripted presenter. The last test runs a real conversion and therefore
 * depends on an installed LibreOffice.
 */
#include "printing/ui/ExplorerDruck.h"
#include "../OdtTestDokument.h"
#include "../ZaehlenderReportHost.h"
#include "app/settings/QZ4Dat.h"
#include "engine/QStringDruck.h"
#include "printing/PdfWandler.h"
#include "printing/ui/ReportVorschau.h"
#include "support/SkriptDateiAuswahl.h"
#include "support/SkriptPresenter.h"

#include <QFile>
#include <QPushButton>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace {

// Four students in an order that is wrong on purpose for the sort test: 10b comes first, and Paul
// stands before Ida. Keys run from 0 and student IDs from 1, so Adam, Eva has key 0 and ID 1.
tPrognoseDatenListe klasse()
{
    tPrognoseDatenListe l;
    int k = 0;
    for (const auto& [klasse, nachname, vorname] :
         {std::tuple{"10b", "Adam", "Eva"}, std::tuple{"10a", "Özdemir", "Can"}, std::tuple{"10a", "Bauer", "Paul"},
          std::tuple{"10a", "Bauer", "Ida"}}) {
        tPrognoseDaten p = TestPrognose(QString::fromUtf8(nachname), QString::fromUtf8(vorname), k + 1);
        p.Klasse = QString::fromUtf8(klasse);
        l.insert(k++, p);
    }
    return l;
}

// A file that cannot be opened gives an empty array, just like an empty file.
QByteArray lies(const QString& Pfad)
{
    QFile f(Pfad);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

// Flattens each row to number, class, surname and first name, so that one list comparison covers
// both order and numbering.
QStringList namen(const tReportExplorer& E)
{
    QStringList n;
    for (const auto& z : E.Zeilen())
        n << QStringLiteral("%1 %2 %3 %4").arg(z.Nummer).arg(z.Daten.Klasse, z.Daten.Nachname, z.Daten.Vorname);
    return n;
}

class ExplorerDruck : public ::testing::Test
{
protected:
    void SetUp() override { ASSERT_TRUE(m_ordner.isValid()); }

    // The file is closed when f goes out of scope on return, so the caller gets the path of a
    // completely written template.
    QString vorlage(const QString& Name, const QString& Text)
    {
        const QString pfad = m_ordner.filePath(Name);
        QFile f(pfad);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(OdtMit(Text));
        return pfad;
    }

    QTemporaryDir m_ordner;
    // Has no students, grades or addresses unless a test adds them; the tests here leave it empty.
    tZaehlenderReportHost m_host;
    tSkriptPresenter m_presenter;
    tSkriptDateiAuswahl m_auswahl;
};

TEST_F(ExplorerDruck, ListeSortiertNummeriertUndAllesMarkiert)
{
    tReportExplorer e(klasse(), 2024, 2, m_host);
    // Sorted by class, then surname, then first name: Ida precedes Paul within Bauer, and Adam
    // comes last because 10b follows 10a.
    EXPECT_EQ(namen(e), QStringList({"1 10a Bauer Ida", "2 10a Bauer Paul", "3 10a Özdemir Can", "4 10b Adam Eva"}));
    EXPECT_EQ(e.Auswahl().size(), 4);
    // Zeilen() hands out the rows themselves, so clearing the mark of the second row (Paul) shows
    // in the next Auswahl().
    e.Zeilen()[1].Markiert = false;
    QStringList gewaehlt;
    for (const tPrognoseDaten& p : e.Auswahl())
        gewaehlt << p.Vorname;
    EXPECT_EQ(gewaehlt, QStringList({"Ida", "Can", "Eva"}));

    tExplorerSchuelerModell m(e);
    // Three of four marked still shows the empty box. The first click on the header therefore
    // marks all four, and the second one clears them all.
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "☐");
    m.KopfKlick(0);
    EXPECT_EQ(e.Auswahl().size(), 4);
    EXPECT_EQ(m.headerData(0, Qt::Horizontal, Qt::DisplayRole).toString(), "☑");
    m.KopfKlick(0);
    EXPECT_TRUE(e.Auswahl().isEmpty());
    EXPECT_TRUE(m.flags(m.index(0, 0)) & Qt::ItemIsUserCheckable);
    EXPECT_FALSE(m.flags(m.index(0, 3)) & Qt::ItemIsEditable);
}

TEST_F(ExplorerDruck, VorbereitungMeldetWasFehlt)
{
    tReportExplorer e(klasse(), 2024, 2, m_host);
    struct tFall
    {
        bool Markiert;
        QString Datei;
        QString Meldung;
    };
    // Each case passes the checks that come before its own: the first has an existing template but
    // no student, the second has students but an empty path, the third a path to a file that does
    // not exist.
    const QList<tFall> faelle = {
        {false, vorlage("a.odt", "<text:p>x</text:p>"), "Kein Schüler gewählt!"},
        {true, QString(), "Reportdatei nicht festgelegt!"},
        {true, m_ordner.filePath("fehlt.odt"), "Reportdatei nicht gefunden!"},
    };
    for (const tFall& f : faelle) {
        e.MarkiereAlle(f.Markiert);
        e.Reportdatei = f.Datei;
        tReportVorlage v;
        EXPECT_FALSE(e.Vorbereiten(v));
        EXPECT_EQ(m_presenter.Letzte().Anweisung, f.Meldung);
        EXPECT_EQ(m_presenter.Letzte().Icon, miFehler);
    }
    // The file exists and all students are still marked from the last case, so only the unknown
    // field can stop the preparation.
    e.Reportdatei = vorlage("b.odt", "<text:p>{{Unbekannt}}</text:p>");
    tReportVorlage v;
    EXPECT_FALSE(e.Vorbereiten(v));
    EXPECT_EQ(m_presenter.Letzte().Anweisung, "Die Reportdatei enthält Fehler");
    EXPECT_EQ(m_presenter.Letzte().Inhalt, "Absatz 1: Unbekanntes Feld „{{Unbekannt}}“");
    // The same faulty template also makes printing end with an empty result.
    EXPECT_TRUE(e.Drucken().isEmpty());
}

TEST_F(ExplorerDruck, NeuKopiertDasModell)
{
    const QString modell = vorlage("QZ4_Rpt.Vorlage", "<text:p>Modell</text:p>");
    tReportExplorer e(klasse(), 2024, 2, m_host);
    // The chosen name has no extension; Neu adds .odt before it copies the model.
    m_auswahl.Antworte(m_ordner.filePath("Elternbrief"));
    EXPECT_EQ(e.Neu(m_ordner.path(), m_ordner.path()), m_ordner.filePath("Elternbrief.odt"));
    EXPECT_EQ(m_auswahl.Dialoge().last().Filter, QStringList{"QZ4.Reportdatei (*.odt *.rQZ4)"});
    EXPECT_EQ(lies(m_ordner.filePath("Elternbrief.odt")), lies(modell));
    EXPECT_EQ(e.Reportdatei, m_ordner.filePath("Elternbrief.odt"));
    // An existing file stays as it is; cancelling changes nothing.
    const QString eigene = vorlage("Eigene.rQZ4", "<text:p>eigen</text:p>");
    // This path already exists with its own extension, so it is taken over without adding .odt and
    // without copying the model over it.
    m_auswahl.Antworte(eigene);
    EXPECT_EQ(e.Neu(m_ordner.path(), m_ordner.path()), eigene);
    EXPECT_EQ(OdtAbsaetze(lies(eigene)), QStringList{"eigen"});
    EXPECT_TRUE(e.Neu(m_ordner.path(), m_ordner.path()).isEmpty());
    EXPECT_EQ(e.Reportdatei, eigene);
}

TEST_F(ExplorerDruck, FensterOeffnetUndMerktSichEinstellungen)
{
    tQZ4Dat dat;
    dat.Reportdatei = QStringLiteral("/x/Brief.odt");
    dat.ReportParameter.NurFaecherMitNoten = false;
    // With document management off and the last constructor argument false, the designer button is
    // hidden and the document button disabled. The second window turns both settings around.
    dat.VarnikDaten.Dokumentenverwaltung = false;
    TfQZ4ExplorerDruck f(dat, klasse(), 2024, 2, m_host, false);
    // A child of a window that was never shown is not visible in any case, so without this call
    // the check on the designer button would prove nothing.
    f.show();
    QPushButton* designer = nullptr;
    QPushButton* doku = nullptr;
    for (QPushButton* b : f.findChildren<QPushButton*>()) {
        if (b->text() == u"D&esigner")
            designer = b;
        if (b->text() == u"D&oku.")
            doku = b;
    }
    ASSERT_TRUE(designer && doku);
    EXPECT_FALSE(designer->isVisible());
    EXPECT_FALSE(doku->isEnabled());
    EXPECT_EQ(doku->toolTip(), "Speichert eine pdf-Datei des Reports in das Dokumentenverzeichnis des Schülers / der "
                               "Schülerin ab");
    f.Zoom(2);
    f.resize(700, 650);
    // Closing with accept writes zoom and size back into dat, from where the second window takes
    // its width of 700.
    f.accept();
    EXPECT_EQ(dat.Reportdatei, "/x/Brief.odt");
    EXPECT_FALSE(dat.ReportParameter.NurFaecherMitNoten);
    EXPECT_EQ(dat.ReportExplorerfenster.ZoomFaktor, 2);
    EXPECT_EQ(dat.ReportExplorerfenster.W, 700);

    dat.VarnikDaten.Dokumentenverwaltung = true;
    TfQZ4ExplorerDruck g(dat, klasse(), 2024, 2, m_host, true);
    g.show();
    for (QPushButton* b : g.findChildren<QPushButton*>()) {
        if (b->text() == u"D&esigner" || b->text() == u"D&oku.") {
            EXPECT_TRUE(b->isVisible() && b->isEnabled()) << b->text().toStdString();
        }
    }
    EXPECT_EQ(g.width(), 700);
}

TEST_F(ExplorerDruck, LibreOffice_DruckenZeigtDieVorschau)
{
    // The PDF comes from a real conversion, which needs the program on the test machine.
    if (LibreOfficeProgramm().isEmpty())
        GTEST_SKIP() << "LibreOffice fehlt";
    tQZ4Dat dat;
    dat.Reportdatei = vorlage("Liste.odt", "<text:p>{{#LerngruppenSchueler}}</text:p><text:p "
                                           "text:style-name=\"Seite\">{{SchuelerID}}. {{NachnameVorname}}</text:p>"
                                           "<text:p>{{/LerngruppenSchueler}}</text:p>");
    TfQZ4ExplorerDruck f(dat, klasse(), 2024, 2, m_host, false);
    // Row 3 is Adam, Eva after sorting, which leaves the three students of 10a to be printed.
    f.Logik().Zeilen()[3].Markiert = false;
    QByteArray gezeigt;
    // The hook receives the PDF in place of a preview window, so the bytes can be checked and then
    // shown in a preview of the test's own.
    f.ZeigeVorschau = [&](const QByteArray& Pdf) { gezeigt = Pdf; };
    f.Drucken();
    ASSERT_TRUE(gezeigt.startsWith("%PDF")) << m_presenter.Meldungen().size();
    TfReportVorschau v(gezeigt, QStringLiteral("Liste"), dat.ReportExplorerfenster);
    v.show();
    EXPECT_EQ(v.Seiten(), 1);
    m_auswahl.Antworte(m_ordner.filePath("gespeichert.pdf"));
    v.AlsPdfSpeichern();
    EXPECT_EQ(lies(m_ordner.filePath("gespeichert.pdf")), gezeigt);
    v.resize(640, 700);
    // The preview stores its width on reject too, not only when something was saved.
    v.reject();
    EXPECT_EQ(dat.ReportExplorerfenster.W, 640);
}

} // namespace
