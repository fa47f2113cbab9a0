#include "classview/ui/FQZ4.h"

#include "app/messages/Gruppenprozess.h"
#include "app/messages/Hilfe.h"
#include "app/messages/Zwischenablage.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "app/start/ProgrammStopp.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FensterHilfe.h"
#include "classview/Befehlsbilder.h"
#include "classview/Befehlstabelle.h"
#include "classview/Drucktitel.h"
#include "classview/Einstellungsbefehl.h"
#include "classview/Formulardruck.h"
#include "classview/HostBefehle.h"
#include "classview/KlassenStatistik.h"
#include "classview/Markieren.h"
#include "classview/PrognoseReferenz.h"
#include "classview/ui/KlassenDruck.h"
#include "classview/ui/KlassenTabellenModell.h"
#include "classview/ui/StandardExport.h"
#include "engine/Uhr.h"

#include <QAction>
#include <QItemSelectionModel>
#include <QMenu>
#include <QSlider>
#include <QTableView>

void TFQZ4::BaueAktionen()
{
    for (const tBefehl& befehl : Befehle()) {
        auto* aktion = new QAction(befehl.Beschriftung.trimmed(), this);
        aktion->setObjectName(befehl.Name);
        SetzeBildname(aktion, BefehlsBild(befehl.Name));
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
    Verbinde(QStringLiteral("Action_Formulardruck"), &TFQZ4::Action_Formulardruck);
    Verbinde(QStringLiteral("Action_NotenSammelAenderungen"), &TFQZ4::Action_NotenSammelAenderungen);
    Verbinde(QStringLiteral("Action_FindAndReplace"), &TFQZ4::Action_FindAndReplace);
    Verbinde(QStringLiteral("Action_ZeilenLoeschen"), &TFQZ4::Action_ZeilenLoeschen);
    Verbinde(QStringLiteral("Action_PrognoseBerechnen"), &TFQZ4::Action_PrognoseBerechnen);
    Verbinde(QStringLiteral("Action_Prognose2Referenz"), &TFQZ4::Action_Prognose2Referenz);
    connect(Aktion(QStringLiteral("Action_KlassenAnalyseDruck")), &QAction::triggered, this,
            [this] { KlassenuebersichtDrucken(m_tabelle, KlassenuebersichtTitel(m_dat, tUhr::Jetzt()), this); });
    for (const char* spaeter : {"Action_AnalyseVarnikKlasse",
                                "Action_LeistungsDatenReRead", "Action_BenutzerAnmelden", "Action_VarnikZugriff",
                                "Action_LernabschnittFestlegen"}) {
        const QString name = QString::fromLatin1(spaeter);
        connect(Aktion(name), &QAction::triggered, this, [this, name] { HostBefehl(name); });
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
        SetzeBildname(aktion, BefehlsBild(aktion->text()));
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
    SetzeBildname(kopieren, BefehlsBild(kopieren->objectName()));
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

void TFQZ4::Action_FileClose()
{
    if (m_host && m_tabelle.Modus() == amVarnik) {
        m_host->Action_FileClose();
        AnsichtAktualisieren();
        return;
    }
    if (!AenderungenSpeichernAbfrage())
        return;
    m_tabelle.KlasseLeeren();
    m_dat.Parameter.Steuerung.DateiFN.clear();
    m_dat.Parameter.Steuerung.QZ4CryptPW.clear();
    m_dat.Parameter.Steuerung.AnalyseModus = amND;
    AnsichtAktualisieren();
}

void TFQZ4::Action_Formulardruck()
{
    ::Action_Formulardruck(m_tabelle, m_lauf.Rechner(), *m_fenster);
}

// A calculation that did not run leaves widths and view as they were.
void TFQZ4::Action_PrognoseBerechnen()
{
    if (m_lauf.PrognoseBerechnen().Gelaufen) {
        GitterbreitenAnpassen();
        AnsichtAktualisieren();
    }
}

void TFQZ4::Action_Prognose2Referenz()
{
    if (Prognose2Referenz(m_tabelle) >= 0) {
        GitterbreitenAnpassen();
        AnsichtAktualisieren();
    }
}

// Toggles between the versions 0 and 1, starting from the one the table uses rather than the one
// in the settings: 0 becomes 1, and 1 or any other value becomes 0.
void TFQZ4::Action_KLWSIKAWechsel()
{
    // The view applies the version of the settings, so they change first.
    m_dat.Parameter.KlassenAnalyse.PruefOrdID = m_tabelle.AktPruefOrdID() == 0 ? 1 : 0;
    m_tabelle.SetzeAktPruefOrdID(m_dat.Parameter.KlassenAnalyse.PruefOrdID);
}

// The leading :: selects the free function; without it the name would resolve to this member,
// which takes no arguments.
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
    m_fenster->PrognosenUebersicht(statistik, liste);
}

// Zeilenzahl includes the heading row 0. A count of 1 therefore means no student and opens the
// empty analysis, while 2 means one student and opens the current row.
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

// Table rows count from 0, so -1 cannot be mistaken for a row.
void TFQZ4::Action_Analyse_LeeresNotenbild()
{
    m_fenster->Einzelanalyse(-1);
}

void TFQZ4::Action_ParameterIO()
{
    tEinstellungsAnbindung a;
    a.FormularMerken = [this] { FormularMerken(); };
    a.Anwenden = [this] {
        AnsichtAktualisieren();
        ZoomAnwenden(m_zoom->value()); // the result font follows FontSizeEF
    };
    a.AenderungenSpeichernAbfrage = [this] { return AenderungenSpeichernAbfrage(); };
    a.Stoppen = [this] {
        // The user has answered the save question for this stop.
        m_ohneSpeicherfrage = true;
        ProgrammStoppen(QString());
        m_ohneSpeicherfrage = false;
    };
    ::Action_ParameterIO(m_dat, *m_fenster, m_speicher, m_lauf.Rechner(), a);
}

void TFQZ4::Action_Bedienungsanleitung()
{
    ZeigeHilfethema(QStringLiteral("Vorbemerkungen"));
}

void TFQZ4::ZeigeHilfethema(const QString& Thema)
{
    ZeigeHilfe(Thema, HilfeEinstellungen(m_dat));
}

// Copies the smallest rectangle that encloses the selection, leaving out hidden columns. Cells
// inside it that are not selected become empty fields, so the others keep their relative places.
// With (row 2, column 3) and (row 4, column 5) selected and no column hidden, the result is three
// lines of three fields, seven of them empty. An empty selection leaves the clipboard alone.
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
    // z is a model row; the table counts its heading as row 0, hence z + 1 when the text is
    // fetched.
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
