#include "Bildschirmfoto.h"
#include "FensterBilderPruefung.h"
#include "ancillary/IconDat.h"
#include "ancillary/ui/EntworfeneBilder.h"
#include "ancillary/ui/IconSetAnwenden.h"
#include "app/settings/QZ4Dat.h"
#include "app/ui/ExportFormatFenster.h"
#include "app/ui/PasswortEingabe.h"
#include "classview/ui/FQZ4.h"
#include "classview/ui/FSuchenErsetzen.h"
#include "single/ui/EinzelAnalyseKopplung.h"
#include "single/ui/FEinzelAnalyse.h"
#include "support/Eingesetzt.h"
#include "support/SkriptPresenter.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QMenu>
#include <QSet>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>
#include <gtest/gtest.h>

// The program's windows with the icon store of the desktop program and the
// built "Icons.db3": every command has its picture in every set.
// With QZ4_BILDSCHIRMFOTOS set to a folder, the windows are photographed
// there for each set (run under a real display for the screenshots).

namespace {

const QString Gebaut = QStringLiteral(QZ4_BINARY_DIR "/share/qz4/");

struct tProgrammFenster
{
    tProgrammFenster()
    {
        const QString kopie = ordner.filePath("klasse-10a.qz4l");
        QFile::copy(QStringLiteral(QZ4_SOURCE_DIR "/demo/klasse-10a.qz4l"), kopie);
        fenster.NotendateiOeffnen(kopie);
        fenster.SetzeFensterDienste(&kopplung);
        fenster.Zeigen();
        kopplung.Einzelanalyse(1);
    }
    TfEinzelAnalyse* Analyse() const { return kopplung.Fenster(); }

    QTemporaryDir ordner;
    tQZ4Dat dat;
    tIconDat icons;
    tIconStore store{icons, [this] { return dat.Parameter.Allgemein.Iconset; }, [] { return Gebaut; }, QString()};
    tEingesetzt<tBilderAnwender> eingesetzt{BilderAnwender(), store};
    TFQZ4 fenster{dat};
    tKeineHostDienste host;
    tFehlendeFensterDienste andere;
    tEinzelAnalyseKopplung kopplung{dat, fenster, host, andere};
};

} // namespace

TEST(FensterBilder, JederBefehlHatSeinBildInJedemSatz)
{
    tSkriptPresenter meldungen;
    tProgrammFenster p;
    ASSERT_TRUE(p.Analyse());
    p.Analyse()->show();
    const QSet<QString> entworfen = [] {
        const QStringList namen = EntworfeneBildnamen();
        return QSet<QString>(namen.begin(), namen.end());
    }();

    // Every command of the main window's tool bar and every button of the
    // single analysis names an image the program has.
    auto* leiste = p.fenster.findChild<QTabWidget*>(QStringLiteral("Leiste"));
    ASSERT_TRUE(leiste);
    int leistenknoepfe = 0;
    for (QToolButton* knopf : leiste->findChildren<QToolButton*>()) {
        if (!knopf->defaultAction())
            continue;
        ++leistenknoepfe;
        EXPECT_FALSE(Bildname(knopf->defaultAction()).isEmpty()) << knopf->text().toStdString();
    }
    EXPECT_GE(leistenknoepfe, 20);
    for (QToolButton* knopf : p.Analyse()->findChildren<QToolButton*>())
        if (knopf->objectName().startsWith(QLatin1String("Knopf_"))) {
            EXPECT_FALSE(Bildname(knopf).isEmpty()) << knopf->objectName().toStdString();
        }
    // The grid's context menu, its copies of the marking entries among them.
    auto* kontext = p.fenster.findChild<QMenu*>(QStringLiteral("Kontextmenue"));
    ASSERT_TRUE(kontext);
    EXPECT_TRUE(Unbenannte(kontext).isEmpty()) << Unbenannte(kontext).join(u'\n').toStdString();

    // The small windows too: password, export format, find and replace, bulk changes.
    TfPasswortEingabe passwort{QString()};
    TfExportFormat format(tExportFormat{});
    TFSuchenErsetzen suchen(p.fenster.Tabelle(), *p.fenster.findChild<QTableView*>(QStringLiteral("Gitter")));
    const QList<QWidget*> kleine{&passwort, &format, &suchen};
    for (QWidget* w : kleine)
        EXPECT_FALSE(Benannte(w).isEmpty()) << w->objectName().toStdString();
    for (QWidget* w : QList<QWidget*>{&p.fenster, p.Analyse()} + kleine)
        for (const auto& [objekt, name] : Benannte(w))
            EXPECT_TRUE(entworfen.contains(name)) << name.toStdString();

    for (int satz : {1, 2, 0}) {
        p.dat.Parameter.Allgemein.Iconset = satz;
        // A real display's focus may have moved the grid's row and closed it.
        if (!p.Analyse())
            p.kopplung.Einzelanalyse(1);
        ASSERT_TRUE(p.Analyse());
        p.Analyse()->show();
        WendeIconSetAufAlleFensterAn(p.icons, satz, true);
        ASSERT_TRUE(p.icons.DBExist);
        for (QWidget* w : QList<QWidget*>{&p.fenster, p.Analyse()} + kleine)
            PruefeBilder(p.icons, w, satz);
        auto* zoom = p.fenster.findChild<QSlider*>(QStringLiteral("Zoom"));
        for (int stufe : {0, zoom->maximum()}) {
            zoom->setValue(stufe);
            for (int seite = 0; seite < leiste->count(); ++seite) {
                leiste->setCurrentIndex(seite);
                Bildschirmfoto(&p.fenster,
                               QStringLiteral("hauptfenster-satz%1-zoom%2-seite%3").arg(satz).arg(stufe).arg(seite));
            }
        }
        zoom->setValue(0);
        // A real display's focus may have moved the grid's row and closed it.
        if (!p.Analyse())
            p.kopplung.Einzelanalyse(1);
        ASSERT_TRUE(p.Analyse());
        p.Analyse()->show();
        auto* eaZoom = p.Analyse()->findChild<QSlider*>(QStringLiteral("Zoom"));
        for (int stufe : {eaZoom->minimum(), eaZoom->maximum()}) {
            eaZoom->setValue(stufe);
            Bildschirmfoto(p.Analyse(), QStringLiteral("einzelanalyse-satz%1-zoom%2").arg(satz).arg(stufe));
        }
        eaZoom->setValue(eaZoom->minimum());
    }
    EXPECT_TRUE(meldungen.Meldungen().isEmpty());
}
