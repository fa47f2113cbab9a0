/*
 * Tests the settings window with a test host and mostly without a modal loop: tOffenerDialog
 * builds logic and window and fills the controls, then the cases operate the widgets by object
 * name and read the result through Eingaben(). Comparing these inputs with the parameters the
 * window started from shows whether a change is noticed and whether undoing it is noticed too. One
 * case runs the dialog modally to check that cancelling takes back a new design. Qt's warnings are
 * collected in a static list, which has to be cleared before use.
 */
#include "ancillary/ui/FQZ4Parameter.h"

#include "Bildschirmfoto.h"
#include "IconDBFixture.h"
#include "TestEinstellungsHost.h"
#include "ancillary/EinstellungsHost.h"
#include "ancillary/IconDat.h"
#include "app/settings/EinstellungsSpeicher.h"
#include "app/settings/QZ4Dat.h"
#include "app/ui/DesignAnwenden.h"
#include "support/SkriptDateiAuswahl.h"
#include "support/SkriptPresenter.h"

#include <QAction>
#include <QApplication>
#include <QButtonGroup>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QStatusTipEvent>
#include <QStyle>
#include <QTabWidget>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>
#include <gtest/gtest.h>

// The settings window offscreen: its pages, its controls bound to the
// settings, its questions; the host as a small stand-in.

namespace {

// Qt's warnings while the window lives.
QStringList& Warnungen()
{
    // A function-local static, because Qt's message handler is a plain function and gets no
    // pointer to an object of the test.
    static QStringList w;
    return w;
}

// Installed as Qt's message handler. Debug and info messages are dropped, while warnings and worse
// are kept for the final check.
void Mitschreiben(QtMsgType Art, const QMessageLogContext&, const QString& Text)
{
    // The offscreen platform says it cannot pass a window's size limits on;
    // that is the platform's lack, not the window's.
    if (Art != QtDebugMsg && Art != QtInfoMsg && !Text.contains(QLatin1String("propagateSizeHints")))
        Warnungen().append(Text);
}

// An open settings window with all it depends on. The members are built in the order of their
// declaration: pb and host before logik, which uses them, and logik and icons before fenster.
// Changing that order would hand out objects not yet constructed.
struct tOffenerDialog
{
    // The parameters default to an empty tProgParameter, so a test without special wishes starts
    // from the defaults.
    explicit tOffenerDialog(const tProgParameter& P = {}) : logik(P, pb, host, false), fenster(logik, nullptr, icons)
    {
        // The constructor alone does not fill the controls; the logic first turns the parameters
        // into control values, which the window then shows.
        fenster.Zeige(logik.Parameter2EditControls());
    }
    tPrognoseBerechnung pb;
    tTestEinstellungsHost host;
    // Has not been given an icon file, which one case below relies on.
    tIconDat icons;
    tEinstellungsDialog logik;
    TFQZ4Parameter fenster;
};

} // namespace

TEST(FQZ4Parameter, OeffnetOhneWarnungMitAllenSeiten)
{
    // The list is static, so entries of an earlier run in the same process have to go first.
    Warnungen().clear();
    // The former handler is kept and put back after the block. The block ends the life of the
    // window before that, so warnings from its destruction are caught as well.
    const QtMessageHandler vorher = qInstallMessageHandler(Mitschreiben);
    {
        tSkriptPresenter meldungen;
        tOffenerDialog d;
        d.fenster.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&d.fenster));
        EXPECT_EQ(d.fenster.windowTitle(), QStringLiteral("Prognose-/Abschlussberechnungen: Einstellungen"));
        QTabWidget* seiten = d.fenster.Seiten();
        QStringList titel;
        for (int i = 0; i < seiten->count(); ++i)
            titel << seiten->tabText(i);
        EXPECT_EQ(titel, QStringList({"Allgemein", "Fachersetzungen", "Farbzuordnungen", "Analyse", "Abteilungen"}));
        // Page 4 is "Abteilungen"; the test host makes the user an administrator, and so the page
        // is shown.
        EXPECT_TRUE(seiten->isTabVisible(4)); // a host administrator
        // Fits a 1366 x 768 screen.
        EXPECT_LE(d.fenster.frameGeometry().width(), 1366);
        // The height limit of 740 leaves 28 of the 768 rows free.
        EXPECT_LE(d.fenster.frameGeometry().height(), 740);
        auto* leiste = d.fenster.findChild<QToolBar*>(QStringLiteral("Werkzeugleiste"));
        QStringList knoepfe;
        // Separators are actions too, but have no caption to compare. The ampersands in the
        // expected texts mark the keyboard shortcuts.
        for (QAction* a : leiste->actions())
            if (!a->isSeparator())
                knoepfe << a->text();
        EXPECT_EQ(knoepfe, QStringList({"Abbrechen", "Speichern", "Profil &laden", "Profil s&peichern"}));

        // Switches through every page and sub-page, so that warnings raised on showing one are
        // caught even when no photographs are taken.
        for (int i = 0; i < seiten->count(); ++i) {
            seiten->setCurrentIndex(i);
            Bildschirmfoto(&d.fenster, QStringLiteral("einstellungen-%1").arg(i));
            if (auto* unter = qobject_cast<QTabWidget*>(seiten->widget(i)))
                for (int j = 0; j < unter->count(); ++j) {
                    unter->setCurrentIndex(j);
                    Bildschirmfoto(&d.fenster, QStringLiteral("einstellungen-%1-%2").arg(i).arg(j));
                }
            // findChildren does not return the widget itself, so a page that is a tab widget needs
            // the branch above, and one that merely contains tab widgets needs this loop.
            for (QTabWidget* unter : seiten->widget(i)->findChildren<QTabWidget*>())
                for (int j = 0; j < unter->count(); ++j) {
                    unter->setCurrentIndex(j);
                    Bildschirmfoto(&d.fenster, QStringLiteral("einstellungen-%1-%2").arg(i).arg(j));
                }
        }
        // The host's languages; the departments with their hints.
        EXPECT_EQ(d.fenster.findChild<QLabel*>(QStringLiteral("VarnikFremdsprachen"))->text(),
                  QStringLiteral("Fremdsprachen in Varnik: E, F, L"));
        auto* abteilungen = d.fenster.findChild<QTableWidget*>(QStringLiteral("Abteilungen"));
        // The rows are the departments of the test host; the assertion guards the item() calls
        // below, which return null for a row that does not exist.
        ASSERT_EQ(abteilungen->rowCount(), 2);
        EXPECT_EQ(abteilungen->item(0, 1)->toolTip(), QStringLiteral("Abteilung in QZ4 nicht berücksichtigen"));
        EXPECT_EQ(abteilungen->item(1, 3)->toolTip(),
                  QStringLiteral("QZ4: alternativer Login-Kürzel des Koordinators / des Abteilungsleiters"));
        d.fenster.hide();
    }
    qInstallMessageHandler(vorher);
    // Checked after the handler is restored, with the collected texts as the failure message.
    EXPECT_TRUE(Warnungen().isEmpty()) << Warnungen().join(QLatin1Char('\n')).toStdString();
}

// Every table row names a control and a function that reads the matching field from the inputs, so
// a control bound to the wrong field is found by its name.
TEST(FQZ4Parameter, JedesSteuerelementSchreibtSeinFeld)
{
    tSkriptPresenter meldungen;
    tOffenerDialog d;
    // The parameters the window was opened with; ParameterGeaendert compares the current inputs
    // with them.
    const tProgParameter& vorher = d.logik.Parameter();
    // clang-format off
    const struct { const char* Element; bool (*Gelesen)(const tEinstellungsEingaben&); } pruefkaesten[] = {
        {"ZeilenwechselModus",         [](const tEinstellungsEingaben& E) { return E.Allgemein.ZeilenwechselModus; }},
        {"LoeschenBestaetigen",        [](const tEinstellungsEingaben& E) { return E.Allgemein.LoeschenBestaetigen; }},
        {"GruppenProzesseBestaetigen", [](const tEinstellungsEingaben& E) { return E.Allgemein.GruppenProzesseBestaetigen; }},
        {"ZeigeSchuelerFoto",          [](const tEinstellungsEingaben& E) { return E.Allgemein.ZeigeSchuelerFoto; }},
        {"ZielDifferentesLernen",      [](const tEinstellungsEingaben& E) { return E.Allgemein.ZielDifferentesLernen; }},
        {"GPSpalteEinblenden",         [](const tEinstellungsEingaben& E) { return E.Allgemein.GPSpalteEinblenden; }},
        {"NivWieFG",                   [](const tEinstellungsEingaben& E) { return E.FarbWerte.NivWieFG; }},
        {"PEColorMode",                [](const tEinstellungsEingaben& E) { return E.FarbWerte.PEColorMode; }},
        {"Vorspannausgeben",           [](const tEinstellungsEingaben& E) { return E.Analyse.Vorspannausgeben; }},
        {"FullDokuMode",               [](const tEinstellungsEingaben& E) { return E.Analyse.FullDokuMode; }},
        {"NPAutoCalcMode",             [](const tEinstellungsEingaben& E) { return E.Analyse.NPAutoCalcMode; }},
        {"NPFullDokuMode",             [](const tEinstellungsEingaben& E) { return E.Analyse.NPFullDokuMode; }},
        {"LBNotenBerechnen",           [](const tEinstellungsEingaben& E) { return E.Analyse.LBNotenBerechnen; }},
        {"EditMode",                   [](const tEinstellungsEingaben& E) { return E.KlassenAnalyse.EditMode; }},
        {"EinzelAnalyseImmerZeigen",   [](const tEinstellungsEingaben& E) { return E.KlassenAnalyse.EinzelAnalyseImmerZeigen; }},
        {"PrognoseErgebnisZeigen",     [](const tEinstellungsEingaben& E) { return E.KlassenAnalyse.PrognoseErgebnisZeigen; }},
        {"SuchFensterZeigen",          [](const tEinstellungsEingaben& E) { return E.KlassenAnalyse.SuchFensterZeigen; }},
        {"AutoFilterZeigen",           [](const tEinstellungsEingaben& E) { return E.KlassenAnalyse.AutoFilterZeigen; }},
        {"LeerSpaltenAusblenden",      [](const tEinstellungsEingaben& E) { return E.KlassenAnalyse.LeerSpaltenAusblenden; }},
        {"VergleichsAnsicht",          [](const tEinstellungsEingaben& E) { return E.KlassenAnalyse.VergleichsAnsicht; }},
        {"LeerZeilenAusblenden",       [](const tEinstellungsEingaben& E) { return E.EinzelAnalyse.LeerZeilenAusblenden; }},
        {"BeratungsModus",             [](const tEinstellungsEingaben& E) { return E.EinzelAnalyse.BeratungsModus; }},
        {"KommentarModus",             [](const tEinstellungsEingaben& E) { return E.EinzelAnalyse.KommentarModus; }},
        {"NotenSchnellEingabe",        [](const tEinstellungsEingaben& E) { return E.EinzelAnalyse.NotenSchnellEingabe; }},
    };
    // Wahl is both the index of the button in its group and the value expected in the field, so
    // the order of the buttons matters.
    const struct { const char* Gruppe; int Wahl; int (*Gelesen)(const tEinstellungsEingaben&); } auswahlen[] = {
        {"ErgebnisCodierung1",  1, [](const tEinstellungsEingaben& E) { return E.Allgemein.ErgebnisCodierung1; }},
        {"ErgebnisCodierung2",  1, [](const tEinstellungsEingaben& E) { return E.Allgemein.ErgebnisCodierung2; }},
        {"HelpModus",           1, [](const tEinstellungsEingaben& E) { return E.Allgemein.HelpModus; }},
        {"PrognoseReihenfolge", 1, [](const tEinstellungsEingaben& E) { return E.Analyse.PrognoseReihenfolge; }},
        {"StartModus",          3, [](const tEinstellungsEingaben& E) { return E.Analyse.StartModus; }},
        {"EingabeReihenfolge",  1, [](const tEinstellungsEingaben& E) { return E.KlassenAnalyse.EingabeReihenfolge; }},
    };
    // clang-format on
    for (const auto& f : pruefkaesten) {
        auto* kasten = d.fenster.findChild<QCheckBox*>(QString::fromLatin1(f.Element));
        ASSERT_TRUE(kasten) << f.Element;
        const bool vorherWert = f.Gelesen(d.fenster.Eingaben());
        // Before anything is touched, the box must already show the value of its field.
        EXPECT_EQ(kasten->isChecked(), vorherWert) << f.Element;
        kasten->toggle();
        // One toggle must flip exactly the value read here and be noticed as a change.
        EXPECT_EQ(f.Gelesen(d.fenster.Eingaben()), !vorherWert) << f.Element;
        EXPECT_TRUE(ParameterGeaendert(d.fenster.Eingaben(), vorher)) << f.Element;
        // The second toggle restores the start. Without it the next row would find a difference
        // left over from this one, and its own checks would mean nothing.
        kasten->toggle();
        EXPECT_FALSE(ParameterGeaendert(d.fenster.Eingaben(), vorher)) << f.Element;
    }
    for (const auto& f : auswahlen) {
        auto* kasten = d.fenster.findChild<QGroupBox*>(QString::fromLatin1(f.Gruppe));
        ASSERT_TRUE(kasten) << f.Gruppe;
        // The buttons come in the order in which they were added to the group.
        const QList<QRadioButton*> knoepfe = kasten->findChildren<QRadioButton*>();
        knoepfe.at(f.Wahl)->click();
        EXPECT_EQ(f.Gelesen(d.fenster.Eingaben()), f.Wahl) << f.Gruppe;
        EXPECT_TRUE(ParameterGeaendert(d.fenster.Eingaben(), vorher)) << f.Gruppe;
        // Back to the first button, whose value 0 is the default; no difference may remain.
        knoepfe.at(0)->click();
        EXPECT_FALSE(ParameterGeaendert(d.fenster.Eingaben(), vorher)) << f.Gruppe;
    }
    // The switches say what they do now.
    auto* gp = d.fenster.findChild<QCheckBox*>(QStringLiteral("GPSpalteEinblenden"));
    // The caption follows the switch: the column is shown to be hidden while it is off, and after
    // the toggle the text names the opposite.
    EXPECT_EQ(gp->text(), QStringLiteral("GP-Spalte in der Klassenanalyse ausblenden"));
    gp->toggle();
    EXPECT_EQ(gp->text(), QStringLiteral("GP-Spalte in der Klassenanalyse einblenden"));
    EXPECT_TRUE(d.fenster.tsGPSpalteEinblendenChecked());
    // The colour mode's group check.
    d.fenster.findChild<QGroupBox*>(QStringLiteral("ColorMode"))->setChecked(true);
    // The colour mode has no check box of its own; the checkable frame of its group carries the
    // value.
    EXPECT_TRUE(d.fenster.Eingaben().FarbWerte.ColorMode);
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
}

TEST(FQZ4Parameter, SymboleOhneDateiMeldenSichUndBleibenFarbig)
{
    tSkriptPresenter meldungen;
    tOffenerDialog d; // its icon state knows no file
    auto* kasten = d.fenster.findChild<QGroupBox*>(QStringLiteral("Iconset"));
    // Asks for the second icon set, which needs the icon file.
    kasten->findChildren<QRadioButton*>().at(1)->click();
    ASSERT_EQ(meldungen.Meldungen().size(), 1);
    EXPECT_EQ(meldungen.Letzte().Titel, QStringLiteral("Darstellung ändern"));
    EXPECT_EQ(meldungen.Letzte().Anweisung,
              QStringLiteral("Fehler: Die Darstellung der Symbole kann nicht geändert werden!"));
    // The folder in the middle of the text depends on the machine, so just its beginning and end
    // are compared.
    EXPECT_TRUE(meldungen.Letzte().Inhalt.startsWith(QStringLiteral("Datei ")));
    EXPECT_TRUE(meldungen.Letzte().Inhalt.endsWith(QStringLiteral("Icons.db3 fehlt!")));
    EXPECT_EQ(meldungen.Letzte().Icon, miFehler);
    // The choice that failed is taken back, so saving now would not store an icon set that cannot
    // be shown.
    EXPECT_EQ(d.fenster.Eingaben().Allgemein.Iconset, 0);
}

TEST(FQZ4Parameter, DesignGewechseltUndAbgebrochenStelltDasAlteWiederHer)
{
    tSkriptPresenter meldungen;
    // Index 1 is used below, so there have to be at least two designs.
    ASSERT_GE(DesignListe().size(), 2);
    tProgParameter p;
    p.Allgemein.Design = 0;
    // Puts a known design in force first; the style belongs to the whole application and may have
    // been changed by an earlier test.
    WendeDesignAn(p.Allgemein.Design);
    const QString anfang = QApplication::style()->name();
    const int anderes = 1;
    tPrognoseBerechnung pb;
    tTestEinstellungsHost host;
    tIconDat icons;
    bool design = false, offen = false;
    QString mitten;
    // Scheduled before Ausfuehren, which does not return until the dialog is closed; the lambda
    // runs inside the dialog's event loop.
    QTimer::singleShot(0, [&] {
        auto* fenster = qobject_cast<TFQZ4Parameter*>(QApplication::activeModalWidget());
        ASSERT_TRUE(fenster);
        fenster->findChild<QComboBox*>(QStringLiteral("Design"))->setCurrentIndex(anderes);
        // Read while the dialog is still open, because cancelling restores the old style and the
        // intermediate state would be lost.
        mitten = QApplication::style()->name();
        fenster->findChild<QAction*>(QStringLiteral("Action_Abbrechen"))->trigger();
    });
    // Cancelled means false; p, design and offen are checked afterwards to show that the call left
    // no change in them.
    EXPECT_FALSE(TFQZ4Parameter::Ausfuehren(p, pb, design, offen, host, nullptr, icons));
    EXPECT_NE(mitten, anfang); // in force at once
    EXPECT_EQ(QApplication::style()->name(), anfang);
    EXPECT_FALSE(design);
    EXPECT_EQ(p.Allgemein.Design, 0);
    EXPECT_TRUE(meldungen.Meldungen().isEmpty()); // a style alone asks nothing
    // The dialog opened the database and closed it again.
    EXPECT_FALSE(offen);
    // Leaves the application in the design it started with, for the tests that follow in the same
    // process.
    WendeDesignAn(p.Allgemein.Design);
}

// The window has no separate place for hints, so the status tip of an action replaces the title
// for as long as it is shown.
TEST(FQZ4Parameter, DerHinweisStehtImFenstertitel)
{
    tOffenerDialog d;
    auto* leiste = d.fenster.findChild<QToolBar*>(QStringLiteral("Werkzeugleiste"));
    QAction* speichern = d.fenster.findChild<QAction*>(QStringLiteral("Action_Speichern"));
    // Sends the tool bar the same status tip event that Qt sends when the mouse rests on a button,
    // so no mouse movement is needed.
    speichern->showStatusText(leiste);
    EXPECT_EQ(d.fenster.windowTitle(), QStringLiteral("Einstellungen - Dialog beenden - Einstellungen speichern"));
    // An empty tip is what Qt sends when the mouse leaves the button; the window has to take it as
    // the sign to restore its title.
    QStatusTipEvent leer{QString()};
    QApplication::sendEvent(leiste, &leer);
    EXPECT_EQ(d.fenster.windowTitle(), QStringLiteral("Prognose-/Abschlussberechnungen: Einstellungen"));
    EXPECT_EQ(speichern->shortcut(), QKeySequence(Qt::Key_F11));
}
