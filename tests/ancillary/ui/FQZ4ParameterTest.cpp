#include "ancillary/ui/FQZ4Parameter.h"

#include "IconDBFixture.h"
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
#include <QDir>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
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

class tTestHost : public tEinstellungsHost
{
public:
    bool IstOffline() const override { return false; }
    bool IstDatenbankOffen() const override { return Offen; }
    bool OeffneDatenbank() override
    {
        ++Geoeffnet;
        Offen = true;
        return true;
    }
    void SchliesseDatenbank() override
    {
        ++Geschlossen;
        Offen = false;
    }
    bool IstHostAdministrator() const override { return Admin; }
    bool LiesAbteilungen(tAbteilungen& A) override
    {
        A.clear();
        A.insert(1, {1, QStringLiteral("Sekundarstufe I"), QStringLiteral("MÜL"), {}, QStringLiteral("5a;5b;"), true});
        A.insert(11, {11, QStringLiteral("Oberstufe"), QStringLiteral("SCH"), {}, QStringLiteral("EF;Q1;"), true});
        return true;
    }
    QStringList Fremdsprachen() const override { return {QStringLiteral("E"), QStringLiteral("F"), QStringLiteral("L")}; }

    bool Offen = false;
    bool Admin = true;
    int Geoeffnet = 0;
    int Geschlossen = 0;
};

// Qt's warnings while the window lives.
QStringList& Warnungen()
{
    static QStringList w;
    return w;
}

void Mitschreiben(QtMsgType Art, const QMessageLogContext&, const QString& Text)
{
    // The offscreen platform says it cannot pass a window's size limits on;
    // that is the platform's lack, not the window's.
    if (Art != QtDebugMsg && Art != QtInfoMsg && !Text.contains(QLatin1String("propagateSizeHints")))
        Warnungen().append(Text);
}

void Foto(QWidget* W, const QString& Name)
{
    const QString ordner = qEnvironmentVariable("QZ4_BILDSCHIRMFOTOS");
    if (ordner.isEmpty())
        return;
    QDir().mkpath(ordner);
    QApplication::processEvents();
    W->grab().save(QDir(ordner).filePath(Name + QStringLiteral(".png")));
}

struct tOffenerDialog
{
    explicit tOffenerDialog(const tProgParameter& P = {}) : logik(P, pb, host, false), fenster(logik, nullptr, icons)
    {
        fenster.Zeige(logik.Parameter2EditControls());
    }
    tPrognoseBerechnung pb;
    tTestHost host;
    tIconDat icons;
    tEinstellungsDialog logik;
    TFQZ4Parameter fenster;
};

} // namespace

TEST(FQZ4Parameter, OeffnetOhneWarnungMitAllenSeiten)
{
    Warnungen().clear();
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
        EXPECT_TRUE(seiten->isTabVisible(4)); // a host administrator
        // Fits a 1366 x 768 screen.
        EXPECT_LE(d.fenster.frameGeometry().width(), 1366);
        EXPECT_LE(d.fenster.frameGeometry().height(), 740);
        auto* leiste = d.fenster.findChild<QToolBar*>(QStringLiteral("Werkzeugleiste"));
        QStringList knoepfe;
        for (QAction* a : leiste->actions())
            if (!a->isSeparator())
                knoepfe << a->text();
        EXPECT_EQ(knoepfe, QStringList({"Abbrechen", "Speichern", "Profil &laden", "Profil s&peichern"}));

        for (int i = 0; i < seiten->count(); ++i) {
            seiten->setCurrentIndex(i);
            Foto(&d.fenster, QStringLiteral("einstellungen-%1").arg(i));
            if (auto* unter = qobject_cast<QTabWidget*>(seiten->widget(i)))
                for (int j = 0; j < unter->count(); ++j) {
                    unter->setCurrentIndex(j);
                    Foto(&d.fenster, QStringLiteral("einstellungen-%1-%2").arg(i).arg(j));
                }
            for (QTabWidget* unter : seiten->widget(i)->findChildren<QTabWidget*>())
                for (int j = 0; j < unter->count(); ++j) {
                    unter->setCurrentIndex(j);
                    Foto(&d.fenster, QStringLiteral("einstellungen-%1-%2").arg(i).arg(j));
                }
        }
        // The host's languages; the departments with their hints.
        EXPECT_EQ(d.fenster.findChild<QLabel*>(QStringLiteral("VarnikFremdsprachen"))->text(),
                  QStringLiteral("Fremdsprachen in Varnik: E, F, L"));
        auto* abteilungen = d.fenster.findChild<QTableWidget*>(QStringLiteral("Abteilungen"));
        ASSERT_EQ(abteilungen->rowCount(), 2);
        EXPECT_EQ(abteilungen->item(0, 1)->toolTip(), QStringLiteral("Abteilung in QZ4 nicht berücksichtigen"));
        EXPECT_EQ(abteilungen->item(1, 3)->toolTip(),
                  QStringLiteral("QZ4: alternativer Login-Kürzel des Koordinators / des Abteilungsleiters"));
        d.fenster.hide();
    }
    qInstallMessageHandler(vorher);
    EXPECT_TRUE(Warnungen().isEmpty()) << Warnungen().join(QLatin1Char('\n')).toStdString();
}
