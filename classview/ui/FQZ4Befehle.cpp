#include "classview/ui/FQZ4.h"

#include "app/messages/Gruppenprozess.h"
#include "app/messages/Hilfe.h"
#include "app/messages/Zwischenablage.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "classview/Befehlstabelle.h"
#include "classview/KlassenStatistik.h"
#include "classview/Markieren.h"
#include "classview/PrognoseReferenz.h"
#include "classview/ui/DoppelklickLabel.h"
#include "classview/ui/KlassenDruck.h"
#include "engine/Uhr.h"
#include "classview/ui/KlassenTabellenModell.h"
#include "classview/ui/StandardExport.h"

#include <QAction>
#include <QDateTime>
#include <QFileInfo>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSlider>
#include <QTabWidget>
#include <QTableView>
#include <QToolButton>

namespace {

// The tool-bar groups of each tab, by command name.
struct tGruppe
{
    const char* Titel;
    QList<const char*> Befehle;
};

struct tSeite
{
    const char* Titel;
    QList<tGruppe> Gruppen;
};

const QList<tSeite>& Seiten()
{
    static const QList<tSeite> seiten{
        {"Datei",
         {{"Im-/Export", {"Action_StandardExport", "Action_ImportLeistungsdaten"}},
          {"Schließen", {"Action_QZ4Close", "Action_FileClose"}},
          {"Einstellungen", {"Action_ParameterIO", "Action_AnsichtKlasse", "Action_SteuerungConfig"}},
          {"Öffnen", {"Action_Analyse_LeeresNotenbild", "Action_AnalyseVarnikKlasse", "Action_Analyse_Notendatei"}},
          {"Speichern", {"Action_PrognosedatenSave"}}}},
        {"Prognose",
         {{"Auswertung", {"Action_ExportPrognoseErgebnisse", "Action_KlassenAnalyseDruck", "Action_PrognosenUebersicht"}},
          {"Prüf.-Ord.", {"Action_KLWSIKAWechsel"}},
          {"Berechnen / Analyse", {"Action_Analyse_MarkierterDatensatz", "Action_PrognoseBerechnen"}}}},
        {"Varnik",
         {{"Datenbank", {"Action_VarnikZugriff"}},
          {"Benutzer", {"Action_BenutzerAnmelden"}},
          {"Varnik / Lernabschnitt",
           {"Action_LeistungsDatenReRead", "Action_LernabschnittFestlegen", "Action_PrognosedatenSave"}}}},
        {"Hilfe", {{"Informationen", {"Action_Bedienungsanleitung", "Action_ModulInfo", "Action_ModulUpdateCheck"}}}},
    };
    return seiten;
}

// A caption as a button shows it: the table's caption, shortened where the
// tool bar names the button differently.
QString Knopftext(const QString& Name, const QString& Beschriftung)
{
    static const QHash<QString, QString> knopf{
        {QStringLiteral("Action_Analyse_MarkierterDatensatz"), QStringLiteral("Einzelanalyse")},
        {QStringLiteral("Action_Analyse_LeeresNotenbild"), QStringLiteral("Einzel")},
        {QStringLiteral("Action_Analyse_Notendatei"), QStringLiteral("QZ4-Notendatei")},
        {QStringLiteral("Action_FileClose"), QStringLiteral("Schließen")},
        {QStringLiteral("Action_AnsichtKlasse"), QStringLiteral("Ansicht")},
        {QStringLiteral("Action_SteuerungConfig"), QStringLiteral("Steuerung")},
        {QStringLiteral("Action_KlassenAnalyseDruck"), QStringLiteral("Drucken")},
        {QStringLiteral("Action_LernabschnittFestlegen"), QStringLiteral("Lernabschnitt")},
        {QStringLiteral("Action_ModulUpdateCheck"), QStringLiteral("Online - Update")},
    };
    return knopf.value(Name, Beschriftung.trimmed());
}

} // namespace

void TFQZ4::BaueAktionen()
{
    for (const tBefehl& befehl : Befehle()) {
        auto* aktion = new QAction(befehl.Beschriftung.trimmed(), this);
        aktion->setObjectName(befehl.Name);
        aktion->setToolTip(befehl.Hinweis);
        aktion->setStatusTip(befehl.Hinweis);
        if (!befehl.Tastenkuerzel.isEmpty())
            aktion->setShortcut(QKeySequence::fromString(befehl.Tastenkuerzel, QKeySequence::PortableText));
        aktion->setShortcutContext(Qt::WindowShortcut);
        aktion->setShortcutVisibleInContextMenu(true);
        addAction(aktion);
        m_aktionen.insert(befehl.Name, aktion);
    }
    const auto datei = [this](bool (tDateiBefehle::*Befehl)()) {
        return [this, Befehl] {
            (m_datei.*Befehl)();
            AnsichtAktualisieren();
            GitterbreitenAnpassen();
        };
    };
    // Both ask the save question themselves.
    connect(Aktion(QStringLiteral("Action_Analyse_Notendatei")), &QAction::triggered, this,
            datei(&tDateiBefehle::Action_Analyse_Notendatei));
    connect(Aktion(QStringLiteral("Action_ImportLeistungsdaten")), &QAction::triggered, this,
            datei(&tDateiBefehle::Action_ImportLeistungsdaten));
    connect(Aktion(QStringLiteral("Action_PrognosedatenSave")), &QAction::triggered, this,
            datei(&tDateiBefehle::Action_PrognosedatenSave));
    connect(Aktion(QStringLiteral("Action_KlasseSaveAsQZ4L")), &QAction::triggered, this,
            datei(&tDateiBefehle::Action_KlasseSaveAsQZ4L));
    connect(Aktion(QStringLiteral("Action_KlasseSaveAsQZ4C")), &QAction::triggered, this,
            datei(&tDateiBefehle::Action_KlasseSaveAsQZ4C));
    connect(Aktion(QStringLiteral("Action_JSONExport")), &QAction::triggered, this,
            datei(&tDateiBefehle::Action_JSONExport));
    connect(Aktion(QStringLiteral("Action_ExportPrognoseErgebnisse")), &QAction::triggered, this,
            datei(&tDateiBefehle::Action_ExportPrognoseErgebnisse));

    Verbinde(QStringLiteral("Action_FileClose"), &TFQZ4::Action_FileClose);
    Verbinde(QStringLiteral("Action_QZ4Close"), &TFQZ4::Action_QZ4Close);
    Verbinde(QStringLiteral("Action_KLWSIKAWechsel"), &TFQZ4::Action_KLWSIKAWechsel);
    Verbinde(QStringLiteral("Action_StandardExport"), &TFQZ4::Action_StandardExport);
    Verbinde(QStringLiteral("Action_PrognosenUebersicht"), &TFQZ4::Action_PrognosenUebersicht);
    Verbinde(QStringLiteral("Action_Analyse_Einzel"), &TFQZ4::Action_Analyse_Einzel);
    Verbinde(QStringLiteral("Action_Analyse_MarkierterDatensatz"), &TFQZ4::Action_Analyse_MarkierterDatensatz);
    Verbinde(QStringLiteral("Action_Analyse_LeeresNotenbild"), &TFQZ4::Action_Analyse_LeeresNotenbild);
    Verbinde(QStringLiteral("Action_ParameterIO"), &TFQZ4::Action_ParameterIO);
    Verbinde(QStringLiteral("Action_Bedienungsanleitung"), &TFQZ4::Action_Bedienungsanleitung);
    connect(Aktion(QStringLiteral("Action_ModulInfo")), &QAction::triggered, this, [this] { m_fenster->ModulInfo(); });
    connect(Aktion(QStringLiteral("Action_ModulUpdateCheck")), &QAction::triggered, this,
            [this] { m_fenster->UpdatePruefen(); });
    connect(Aktion(QStringLiteral("Action_Formulardruck")), &QAction::triggered, this,
            [this] { m_fenster->Formulardruck(); });
    connect(Aktion(QStringLiteral("Action_NotenSammelAenderungen")), &QAction::triggered, this,
            [this] { m_fenster->Notensammelaenderungen(); });
    connect(Aktion(QStringLiteral("Action_FindAndReplace")), &QAction::triggered, this,
            [this] { m_fenster->SuchenUndErsetzen(); });
    Verbinde(QStringLiteral("Action_PrognoseBerechnen"), &TFQZ4::Action_PrognoseBerechnen);
    Verbinde(QStringLiteral("Action_Prognose2Referenz"), &TFQZ4::Action_Prognose2Referenz);
    connect(Aktion(QStringLiteral("Action_KlassenAnalyseDruck")), &QAction::triggered, this, [this] {
        const QString datei = QFileInfo(m_dat.Parameter.Steuerung.DateiFN).fileName();
        const QDateTime jetzt = tUhr::Jetzt();
        KlassenuebersichtDrucken(m_tabelle,
                                 QStringLiteral("Leistungsübersicht: %1 - Datum: %2 - Zeit: %3")
                                     .arg(datei, jetzt.toString(QStringLiteral("dd.MM.yyyy")),
                                          jetzt.toString(QStringLiteral("hh:mm"))),
                                 this);
    });
    for (const char* spaeter : {"Action_ZeilenLoeschen", "Action_AnalyseVarnikKlasse",
                                "Action_LeistungsDatenReRead", "Action_BenutzerAnmelden", "Action_VarnikZugriff",
                                "Action_LernabschnittFestlegen"}) {
        QAction* aktion = Aktion(QString::fromLatin1(spaeter));
        connect(aktion, &QAction::triggered, this,
                [aktion] { MeldeFehlendesFenster(QStringLiteral("„%1“").arg(aktion->text())); });
    }

    // The marking keys of the grid.
    const struct
    {
        const char* Text;
        const char* Kuerzel;
        tMarkieren Art;
    } markierungen[] = {
        {"Alle markieren", "Ctrl+A", tMarkieren::Alle},
        {"Keinen markieren", "Ctrl+K", tMarkieren::Keinen},
        {"Alle Markierungen umkehren", "Ctrl+U", tMarkieren::AlleUmkehren},
        {"Markierung umkehren", "Ctrl+M", tMarkieren::ZeileUmkehren},
    };
    m_markierenMenue = new QMenu(QStringLiteral("Markieren"), this);
    for (const auto& m : markierungen) {
        QAction* aktion = m_markierenMenue->addAction(QString::fromUtf8(m.Text));
        aktion->setShortcut(QKeySequence::fromString(QString::fromLatin1(m.Kuerzel)));
        aktion->setShortcutContext(Qt::WindowShortcut);
        addAction(aktion);
        const tMarkieren art = m.Art;
        connect(aktion, &QAction::triggered, this, [this, art] { Markiere(m_tabelle, art); });
    }

    // Ctrl with the keypad's + and - moves the zoom a step, within its range.
    for (const auto& [taste, schritt] : {std::pair{Qt::Key_Plus, 1}, std::pair{Qt::Key_Minus, -1}}) {
        auto* zoom = new QAction(this);
        zoom->setShortcut(QKeySequence(QKeyCombination(Qt::ControlModifier | Qt::KeypadModifier, taste)));
        zoom->setShortcutContext(Qt::WindowShortcut);
        addAction(zoom);
        connect(zoom, &QAction::triggered, this, [this, schritt] { m_zoom->setValue(m_zoom->value() + schritt); });
    }

    // F1 alone: the help's first page, as everywhere in the program.
    auto* hilfe = new QAction(this);
    hilfe->setShortcut(QKeySequence(Qt::Key_F1));
    hilfe->setShortcutContext(Qt::WindowShortcut);
    addAction(hilfe);
    connect(hilfe, &QAction::triggered, this, &TFQZ4::Action_Bedienungsanleitung);

    auto* kopieren = new QAction(QStringLiteral("Kopieren"), this);
    kopieren->setObjectName(QStringLiteral("Kopieren"));
    kopieren->setShortcut(QKeySequence::fromString(QString::fromLatin1(KopierenTastenkuerzel)));
    kopieren->setShortcutContext(Qt::WindowShortcut);
    addAction(kopieren);
    connect(kopieren, &QAction::triggered, this, &TFQZ4::Kopieren);
    m_aktionen.insert(kopieren->objectName(), kopieren);
}

void TFQZ4::Verbinde(const QString& Name, void (TFQZ4::*Befehl)())
{
    connect(Aktion(Name), &QAction::triggered, this, Befehl);
}

void TFQZ4::BaueMenues()
{
    const auto schalter = [this](QMenu* Menue, const QList<tSchalterEintrag>& Eintraege) {
        for (const tSchalterEintrag& eintrag : Eintraege) {
            QAction* aktion = Menue->addAction(eintrag.Beschriftung);
            aktion->setCheckable(true);
            aktion->setToolTip(eintrag.Hinweis);
            aktion->setStatusTip(eintrag.Hinweis);
            if (!eintrag.Tastenkuerzel.isEmpty()) {
                aktion->setShortcut(QKeySequence::fromString(eintrag.Tastenkuerzel));
                aktion->setShortcutContext(Qt::WindowShortcut);
                addAction(aktion);
            }
            const auto einstellung = eintrag.Einstellung;
            aktion->setChecked(einstellung(m_dat.Parameter));
            m_schalter.append({aktion, einstellung});
            connect(aktion, &QAction::toggled, this, [this, einstellung](bool An) {
                einstellung(m_dat.Parameter) = An;
                AnsichtAktualisieren();
            });
        }
    };
    m_ansichtsMenue = new QMenu(QStringLiteral("Ansicht"), this);
    schalter(m_ansichtsMenue, AnsichtsMenue());
    m_steuerungsMenue = new QMenu(QStringLiteral("Steuerung"), this);
    schalter(m_steuerungsMenue, SteuerungsMenue());
    Aktion(QStringLiteral("Action_AnsichtKlasse"))->setMenu(m_ansichtsMenue);
    Aktion(QStringLiteral("Action_SteuerungConfig"))->setMenu(m_steuerungsMenue);
    connect(Aktion(QStringLiteral("Action_AnsichtKlasse")), &QAction::triggered, this,
            [this] { m_ansichtsMenue->popup(QCursor::pos()); });
    connect(Aktion(QStringLiteral("Action_SteuerungConfig")), &QAction::triggered, this,
            [this] { m_steuerungsMenue->popup(QCursor::pos()); });

    auto* speichern = new QMenu(this);
    for (const char* name :
         {"Action_PrognosedatenSave", "Action_KlasseSaveAsQZ4L", "Action_KlasseSaveAsQZ4C", "Action_JSONExport"})
        speichern->addAction(Aktion(QString::fromLatin1(name)));
    m_speichernMenue = speichern;
}

void TFQZ4::BaueLeiste()
{
    m_leiste = new QTabWidget;
    m_leiste->setObjectName(QStringLiteral("Leiste"));
    m_leiste->setDocumentMode(true);
    for (const tSeite& seite : Seiten()) {
        auto* blatt = new QWidget;
        auto* zeile = new QHBoxLayout(blatt);
        zeile->setContentsMargins(4, 2, 4, 2);
        for (const tGruppe& gruppe : seite.Gruppen) {
            auto* kasten = new QGroupBox(QString::fromUtf8(gruppe.Titel));
            auto* knoepfe = new QHBoxLayout(kasten);
            knoepfe->setContentsMargins(4, 2, 4, 2);
            for (const char* name : gruppe.Befehle) {
                QAction* aktion = Aktion(QString::fromLatin1(name));
                auto* knopf = new QToolButton;
                knopf->setDefaultAction(aktion);
                knopf->setText(Knopftext(aktion->objectName(), aktion->text()));
                knopf->setToolButtonStyle(Qt::ToolButtonTextOnly);
                knopf->setAutoRaise(true);
                if (aktion->objectName() == QLatin1String("Action_KLWSIKAWechsel"))
                    m_versionKnopf = knopf;
                if (aktion->objectName() == QLatin1String("Action_PrognosedatenSave")) {
                    knopf->setMenu(m_speichernMenue);
                    knopf->setPopupMode(QToolButton::MenuButtonPopup);
                }
                if (aktion->menu())
                    knopf->setPopupMode(QToolButton::InstantPopup);
                knoepfe->addWidget(knopf);
            }
            zeile->addWidget(kasten);
        }
        zeile->addStretch(1);
        m_leiste->addTab(blatt, QString::fromUtf8(seite.Titel));
    }
    // The version in force beside the tabs, whichever is active.
    m_versionLabel = new tDoppelklickLabel([this] { Aktion(QStringLiteral("Action_KLWSIKAWechsel"))->trigger(); });
    m_versionLabel->setObjectName(QStringLiteral("Versionslabel"));
    m_versionLabel->setToolTip(QStringLiteral("Die für die Prognose-Berechnung zu Grunde gelegte KLW-Version"));
    m_leiste->setCornerWidget(m_versionLabel, Qt::TopRightCorner);
    m_leiste->setCurrentIndex(1);
    m_leiste->setSizePolicy(QSizePolicy::Preferred, QSizePolicy::Fixed);
}

void TFQZ4::Action_FileClose()
{
    if (!AenderungenSpeichernAbfrage())
        return;
    m_tabelle.KlasseLeeren();
    m_dat.Parameter.Steuerung.DateiFN.clear();
    m_dat.Parameter.Steuerung.QZ4CryptPW.clear();
    m_dat.Parameter.Steuerung.AnalyseModus = amND;
    AnsichtAktualisieren();
}

void TFQZ4::Action_PrognoseBerechnen()
{
    if (m_lauf.PrognoseBerechnen().Gelaufen) {
        GitterbreitenAnpassen();
        AnsichtAktualisieren();
    }
}

void TFQZ4::Action_Prognose2Referenz()
{
    if (Prognose2Referenz(m_tabelle) >= 0)
        AnsichtAktualisieren();
}

void TFQZ4::Action_KLWSIKAWechsel()
{
    // The view applies the version of the settings, so they change first.
    m_dat.Parameter.KlassenAnalyse.PruefOrdID = m_tabelle.AktPruefOrdID() == 0 ? 1 : 0;
    m_tabelle.SetzeAktPruefOrdID(m_dat.Parameter.KlassenAnalyse.PruefOrdID);
}

void TFQZ4::Action_StandardExport()
{
    ::Action_StandardExport(m_tabelle, m_filter.Aktiv());
}

void TFQZ4::Action_PrognosenUebersicht()
{
    if (GruppenprozessLaeuft() || m_tabelle.KlasseIstLeer(true))
        return;
    QStringList liste;
    tProgKlassenStat statistik;
    KlassenStatistikErmitteln(m_tabelle, liste, statistik);
    m_fenster->PrognosenUebersicht(liste);
}

void TFQZ4::Action_Analyse_Einzel()
{
    if (m_tabelle.Zeilenzahl() < 2)
        Action_Analyse_LeeresNotenbild();
    else
        Action_Analyse_MarkierterDatensatz();
}

void TFQZ4::Action_Analyse_MarkierterDatensatz()
{
    m_fenster->Einzelanalyse(m_tabelle.AktuelleZeile());
}

void TFQZ4::Action_Analyse_LeeresNotenbild()
{
    m_fenster->Einzelanalyse(-1);
}

void TFQZ4::Action_ParameterIO()
{
    if (!GruppenprozessLaeuft() && m_fenster->Einstellungen())
        AnsichtAktualisieren();
}

void TFQZ4::Action_Bedienungsanleitung()
{
    const tModulStartParameter& sp = ModulStartParameter();
    ZeigeHilfe(QStringLiteral("Vorbemerkungen"),
               {m_dat.Parameter.Allgemein.HelpModus, sp.HelpPath, sp.ExeName, kStandardHilfeAdresse});
}

void TFQZ4::Kopieren()
{
    // Tab between cells and a line per row, as spreadsheets take it.
    const QModelIndexList auswahl = m_gitter->selectionModel()->selectedIndexes();
    if (auswahl.isEmpty())
        return;
    int obenZ = auswahl.first().row(), untenZ = obenZ, linksS = auswahl.first().column(), rechtsS = linksS;
    for (const QModelIndex& i : auswahl) {
        obenZ = qMin(obenZ, i.row());
        untenZ = qMax(untenZ, i.row());
        linksS = qMin(linksS, i.column());
        rechtsS = qMax(rechtsS, i.column());
    }
    QStringList zeilen;
    for (int z = obenZ; z <= untenZ; ++z) {
        QStringList felder;
        for (int s = linksS; s <= rechtsS; ++s)
            if (!m_gitter->isColumnHidden(s))
                felder << (m_gitter->selectionModel()->isSelected(m_modell->index(z, s))
                               ? m_tabelle.Zelle(z + 1, s)
                               : QString());
        zeilen << felder.join(u'\t');
    }
    Zwischenablage()->SetzeText(zeilen.join(u'\n') + u'\n');
}

void TFQZ4::BaueKontextmenue()
{
    m_kontextmenue = new QMenu(this);
    m_kontextmenue->setObjectName(QStringLiteral("Kontextmenue"));
    const auto a = [this](const char* Name) { return Aktion(QString::fromLatin1(Name)); };
    const auto untermenue = [this, &a](const char* Titel, const char* Hinweis, QList<const char*> Namen) {
        QMenu* menue = m_kontextmenue->addMenu(QString::fromUtf8(Titel));
        menue->setToolTipsVisible(true);
        menue->menuAction()->setToolTip(QString::fromUtf8(Hinweis));
        menue->menuAction()->setStatusTip(QString::fromUtf8(Hinweis));
        for (const char* name : Namen)
            menue->addAction(a(name));
    };
    // The grid's own name for computing; the key is the command's.
    QAction* berechnen = m_kontextmenue->addAction(QStringLiteral("Prognose berechnen\tF5"));
    connect(berechnen, &QAction::triggered, a("Action_PrognoseBerechnen"), &QAction::trigger);
    untermenue("Analyse", "", {"Action_Analyse_MarkierterDatensatz", "Action_Analyse_LeeresNotenbild"});
    m_kontextmenue->addAction(a("Action_KLWSIKAWechsel"));
    m_kontextmenue->addMenu(m_markierenMenue);
    m_kontextmenue->addAction(a("Action_ZeilenLoeschen"));
    untermenue("Speichern", "", {"Action_PrognosedatenSave", "Action_KlasseSaveAsQZ4L", "Action_KlasseSaveAsQZ4C"});
    untermenue("Import / Export", "Daten Im- und Export",
               {"Action_ImportLeistungsdaten", "Action_StandardExport", "Action_JSONExport"});
    untermenue("Drucken", "Ausgabe von Prognoseinformationen auf einen Drucker",
               {"Action_Formulardruck", "Action_KlassenAnalyseDruck"});
    untermenue("Einstellungen", "QZ4-Parameter festlegen",
               {"Action_SteuerungConfig", "Action_AnsichtKlasse", "Action_ParameterIO"});
    m_kontextmenue->addAction(a("Action_Bedienungsanleitung"));
    m_kontextmenue->addAction(a("Action_Prognose2Referenz"));
    m_kontextmenue->addAction(a("Action_NotenSammelAenderungen"));
    m_kontextmenue->addAction(a("Action_FindAndReplace"));
    m_kontextmenue->addAction(a("Action_BenutzerAnmelden"));

    m_gitter->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(m_gitter, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& Ort) { m_kontextmenue->popup(m_gitter->viewport()->mapToGlobal(Ort)); });
}
