/*
 * Shows one student's analysis in a dialog: names and photo, forecast, grade grid with history,
 * result text, comment and status panels. The analysis data lives in FAnalyse; its
 * AnzeigeGeaendert signal leads to Anzeigen, which refills the widgets, and VersionGeaendert to
 * the version colours and status. EinzelAnalyseOeffnen loads a student, adapts the window to the
 * mode and then shows it, as a blocking dialog for amEinzel and as an ordinary window otherwise.
 * GetParameter writes size and splitter positions to the settings, from where the next opening
 * takes them.
 */
#include "single/ui/FEinzelAnalyse.h"

#include "app/messages/Meldung.h"
#include "app/settings/QZ4Dat.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FensterStil.h"
#include "classview/KlassenTabelle.h"
#include "classview/Statusleiste.h"
#include "classview/ui/DoppelklickLabel.h"
#include "classview/ui/ErgebnisBereich.h"
#include "engine/PruefOrdnung.h"
#include "export/Farbe.h"
#include "single/EinzelAnalyseBilder.h"
#include "single/ui/EinzelAnalyseGitter.h"
#include "single/ui/HistorienGitter.h"

#include <QAction>
#include <QCloseEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QMenu>
#include <QPlainTextEdit>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QSlider>
#include <QSplitter>
#include <QTableView>
#include <QTimer>
#include <QToolButton>
#include <QVBoxLayout>

// The grid and its model read the analysis, a member that dies before the
// dialog hides and deletes its children.
TfEinzelAnalyse::~TfEinzelAnalyse()
{
    // The view goes before its model, so it has no chance to read a deleted one.
    delete FGitter;
    delete FModell;
}

TfEinzelAnalyse::TfEinzelAnalyse(tQZ4Dat& Dat, tKlassenTabelle& Tabelle, tEinzelAnalyseHostDienste& Host,
                                 QWidget* Parent)
    : QDialog(Parent), FDat(Dat), FAnalyse(Dat, Tabelle, Host)
{
    setObjectName(QStringLiteral("FEinzelAnalyse"));
    setWindowTitle(QStringLiteral("Einzelanalyse"));
    setWindowFlags(Qt::Window | Qt::WindowMinMaxButtonsHint | Qt::WindowCloseButtonHint);
    setSizeGripEnabled(true);
    // The actions come first: BaueFenster looks them up by name for its buttons, tooltips and
    // connections.
    BaueAktionen();
    BaueMenues();
    BaueFenster();
    // Connected after the widgets exist, because both handlers write to them without checking.
    connect(&FAnalyse, &tEinzelAnalyse::AnzeigeGeaendert, this, &TfEinzelAnalyse::Anzeigen);
    connect(&FAnalyse, &tEinzelAnalyse::VersionGeaendert, this, &TfEinzelAnalyse::MarkierePruefOrdStatus);
    resize(1100, 720);
}

void TfEinzelAnalyse::BaueFenster()
{
    // Student panel (photo, names), forecast panel, version.
    FSchuelerPanel = new QWidget;
    FSchuelerPanel->setObjectName(QStringLiteral("Schuelerpanel"));
    FFoto = new QLabel;
    FFoto->setObjectName(QStringLiteral("Foto"));
    FFoto->setFrameShape(QFrame::StyledPanel);
    FFoto->hide();
    FName = new QLabel;
    FName->setObjectName(QStringLiteral("Schuelername"));
    QFont gross = FName->font();
    gross.setPointSize(gross.pointSize() + 4);
    gross.setBold(true);
    FName->setFont(gross);
    FVorname = new QLabel;
    FVorname->setObjectName(QStringLiteral("Schuelervorname"));
    FVorname->setFont(gross);
    FVorname->hide();
    auto* namen = new QVBoxLayout;
    namen->setContentsMargins(0, 0, 0, 0);
    namen->addStretch(1);
    namen->addWidget(FName);
    namen->addWidget(FVorname);
    namen->addStretch(1);
    auto* schueler = new QHBoxLayout(FSchuelerPanel);
    schueler->setContentsMargins(0, 0, 0, 0);
    schueler->addWidget(FFoto);
    schueler->addLayout(namen, 1);
    FPrognose = new QLabel(QStringLiteral("n.d."));
    FPrognose->setObjectName(QStringLiteral("Prognosepanel"));
    FPrognose->setToolTip(QStringLiteral("letzte berechnete oder manuell zugeordnete Prognose / Abschluss"));
    FPrognose->setFont(gross);
    FPrognose->setAlignment(Qt::AlignCenter);
    FPrognose->setMinimumWidth(110);
    FPrognose->setFrameShape(QFrame::StyledPanel);
    // Label and button both trigger the action instead of calling the switch directly, so a
    // disabled action blocks them too.
    FVersionLabel = new tDoppelklickLabel([this] { Aktion(QStringLiteral("Action_KLWSIEAWechsel"))->trigger(); });
    FVersionLabel->setObjectName(QStringLiteral("Versionslabel"));
    FVersionLabel->setAlignment(Qt::AlignCenter);
    FVersionLabel->setMinimumWidth(90);
    FVersionKnopf = new QToolButton;
    FVersionKnopf->setObjectName(QStringLiteral("Versionsknopf"));
    FVersionKnopf->setToolTip(Aktion(QStringLiteral("Action_KLWSIEAWechsel"))->toolTip());
    connect(FVersionKnopf, &QToolButton::clicked, Aktion(QStringLiteral("Action_KLWSIEAWechsel")), &QAction::trigger);

    auto* kopf = new QHBoxLayout;
    kopf->addWidget(FSchuelerPanel, 1);
    kopf->addWidget(FPrognose);
    kopf->addWidget(FVersionLabel);
    kopf->addWidget(FVersionKnopf);

    // The buttons.
    auto* knoepfe = new QHBoxLayout;
    // Builds a button that merely triggers its action. It is stored under the action's name, so
    // ModusAnwenden can hide both together, and returned so that a caller can replace the action's
    // tooltip with a longer one.
    const auto knopf = [&](const QString& Aktionsname, const QString& Text) {
        QAction* a = Aktion(Aktionsname);
        auto* k = new QToolButton;
        k->setObjectName(QStringLiteral("Knopf_") + Aktionsname);
        k->setText(Text);
        k->setToolTip(a->toolTip());
        k->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
        SetzeBildname(k, EinzelAnalyseBild(Aktionsname));
        connect(k, &QToolButton::clicked, a, &QAction::trigger);
        knoepfe->addWidget(k);
        FKnoepfe.insert(Aktionsname, k);
        return k;
    };
    knopf(QStringLiteral("Action_PrognoseBerechnen"), QStringLiteral("Berechnen"));
    knopf(QStringLiteral("Action_Info_ESA"), QStringLiteral("ESA"))
        ->setToolTip(QStringLiteral("Informationen zum Ersten Schulabschluss - ESA (§40 (3) )"));
    knopf(QStringLiteral("Action_Info_EESA"), QStringLiteral("EESA"))
        ->setToolTip(QStringLiteral("Informationen zum Erweiterten Ersten Schulabschluss - EESA (§41 (1) )"));
    knopf(QStringLiteral("Action_Info_MSA"), QStringLiteral("MSA"))
        ->setToolTip(
            QStringLiteral("Informationen zum MSA - Mittlerer Schulabschluss (Fachoberschulreife) ( § 42 (3) )"));
    knopf(QStringLiteral("Action_Info_MSAQ"), QStringLiteral("MSAQ"))
        ->setToolTip(QStringLiteral("Informationen zum MSAQ - Mittlerer Schulabschluss mit der Berechtigung zum "
                                    "Besuch einer gymnasialen Oberstufe ( § 43 (4) )"));
    knoepfe->addSpacing(12);
    knopf(QStringLiteral("Action_Save"), QStringLiteral("Speichern"));
    knopf(QStringLiteral("Action_Prev"), QStringLiteral("Vorheriger"));
    knopf(QStringLiteral("Action_Next"), QStringLiteral("Nächster"));
    auto* importExport = new QToolButton;
    importExport->setObjectName(QStringLiteral("Knopf_ImportExport"));
    importExport->setText(QStringLiteral("Import/Export"));
    importExport->setPopupMode(QToolButton::InstantPopup);
    importExport->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    SetzeBildname(importExport, EinzelAnalyseBild(importExport->objectName()));
    auto* ieMenue = new QMenu(importExport);
    ieMenue->addAction(Aktion(QStringLiteral("Action_EinzelAnalyseEinlesen")));
    ieMenue->addAction(Aktion(QStringLiteral("Action_EinzelAnalyseSpeichern")));
    // A separate menu entry with its own short text that passes the click on to the real action.
    QAction* standard = ieMenue->addAction(QStringLiteral("Standard-Export"));
    SetzeBildname(standard, EinzelAnalyseBild(standard->text()));
    connect(standard, &QAction::triggered, Aktion(QStringLiteral("Action_StandardExport")), &QAction::trigger);
    ieMenue->addAction(Aktion(QStringLiteral("Action_JSONExport")));
    importExport->setMenu(ieMenue);
    knoepfe->addWidget(importExport);
    knopf(QStringLiteral("Action_EinzelAnalyseDruck"), QStringLiteral("Drucken"));
    knopf(QStringLiteral("Action_LDUebersicht"), QStringLiteral("Übersicht"));
    knoepfe->addStretch(1);
    knopf(QStringLiteral("Action_Bedienungsanleitung"), QStringLiteral("Hilfe"));
    knopf(QStringLiteral("Action_Close"), QStringLiteral("Schließen"));

    // Grade grid, history below it.
    FModell = new tEinzelAnalyseModell(FAnalyse, FDat, this);
    FGitter = new QTableView;
    FGitter->setObjectName(QStringLiteral("Notengitter"));
    FGitter->setToolTip(QStringLiteral("Notenbild des Schülers / der Schülerin"));
    FGitter->setModel(FModell);
    FGitter->setItemDelegate(new tNotenDelegate(FAnalyse, *FModell, *FGitter));
    // AnyKeyPressed opens the editor with the first key typed, so a grade can be entered without a
    // double click.
    FGitter->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                             QAbstractItemView::AnyKeyPressed);
    FGitter->setSelectionMode(QAbstractItemView::SingleSelection);
    FGitter->verticalHeader()->hide();
    FGitter->setContextMenuPolicy(Qt::CustomContextMenu);
    // A scroll area reports this position relative to its viewport, so it is the viewport that
    // maps it; mapping from the grid itself would be off by frame and header.
    connect(FGitter, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& Ort) { FKontextMenue->exec(FGitter->viewport()->mapToGlobal(Ort)); });
    connect(FModell, &tEinzelAnalyseModell::EingabeAbgelehnt, this, [](const QString& Titel, const QString& Text) {
        ZeigeMeldung(Titel, Text, QString(), miWarnung, MeldungsButton::OK);
    });
    FHistorie = new tHistorienGitter;
    FNotenTeiler = new QSplitter(Qt::Vertical);
    FNotenTeiler->addWidget(FGitter);
    FNotenTeiler->addWidget(FHistorie);

    // Result list and comment.
    FErgebnis = new tErgebnisAnzeige(QStringLiteral("Ergebnis der Prognoseberechnung"));
    FErgebnis->setObjectName(QStringLiteral("Ergebnisliste"));
    connect(FErgebnis, &tErgebnisAnzeige::HilfethemaGewaehlt, this,
            [this](const QString& Link) { Hilfe(tEinzelAnalyse::HilfethemaDesLinks(Link)); });
    FKommentarGruppe = new QGroupBox(QStringLiteral("Kommentar"));
    FKommentarGruppe->setObjectName(QStringLiteral("Kommentargruppe"));
    FKommentar = new QPlainTextEdit;
    FKommentar->setObjectName(QStringLiteral("Kommentar"));
    FKommentar->setToolTip(QStringLiteral("Kommentar zur erreichten bzw. prognostizierten Abschluss"));
    auto* kommentarLayout = new QVBoxLayout(FKommentarGruppe);
    kommentarLayout->addWidget(FKommentar);
    // Anzeigen also fills this field. Without the flag that text would go back into the analysis
    // as if the user had typed it.
    connect(FKommentar, &QPlainTextEdit::textChanged, this, [this] {
        if (!FAnzeigeLaeuft)
            FAnalyse.SetzeKommentar(FKommentar->toPlainText());
    });
    FErgebnisTeiler = new QSplitter(Qt::Vertical);
    FErgebnisTeiler->addWidget(FErgebnis);
    FErgebnisTeiler->addWidget(FKommentarGruppe);
    FErgebnisTeiler->setStretchFactor(0, 4);
    FErgebnisTeiler->setStretchFactor(1, 1);

    FTeiler = new QSplitter(Qt::Horizontal);
    FTeiler->setObjectName(QStringLiteral("Analyseteiler"));
    FTeiler->addWidget(FNotenTeiler);
    FTeiler->addWidget(FErgebnisTeiler);
    // Extra width is shared 2 to 3: of 100 more pixels the grid side gets about 40 and the result
    // side about 60.
    FTeiler->setStretchFactor(0, 2);
    FTeiler->setStretchFactor(1, 3);

    // Zoom and status.
    FZoom = new QSlider(Qt::Horizontal);
    FZoom->setObjectName(QStringLiteral("Zoom"));
    // The step is the base for font sizes, row heights and icon sizes in ZoomAnwenden.
    FZoom->setRange(1, 6);
    FZoom->setMaximumWidth(140);
    FZoom->setToolTip(QStringLiteral("Tabellendaten vergrößern / verkleinern (Strg + Numpad \"+\" /  \"-\")"));
    connect(FZoom, &QSlider::valueChanged, this, &TfEinzelAnalyse::ZoomAnwenden);
    auto* fuss = new QHBoxLayout;
    fuss->addWidget(FZoom);
    for (int i = 0; i < 4; ++i) {
        auto* panel = new QLabel;
        panel->setObjectName(QStringLiteral("Statuspanel%1").arg(i + 1));
        panel->setFrameShape(QFrame::StyledPanel);
        panel->setTextFormat(Qt::RichText);
        panel->setContentsMargins(4, 0, 4, 0);
        fuss->addWidget(panel);
        FStatus << panel;
    }
    fuss->addStretch(1);

    auto* layout = new QVBoxLayout(this);
    layout->addLayout(kopf);
    layout->addLayout(knoepfe);
    layout->addWidget(FTeiler, 1);
    layout->addLayout(fuss);
    // The slider starts at 1 without a change: the first zoom is applied here.
    FZoom->setValue(1);
    ZoomAnwenden(FZoom->value());
}

void TfEinzelAnalyse::EinzelAnalyseOeffnen(tProgModus Modus, const tPrognoseBerechnung& PB, int KAZeile)
{
    // The order matters: the calls below read mode, photo and history from the loaded analysis.
    // The student panel comes before ModusAnwenden, whose call to Anzeigen places the names
    // according to whether the photo is hidden.
    FAnalyse.Oeffnen(Modus, PB, KAZeile);
    SchuelerPanelZeigen();
    HistorieZeigen();
    ModusAnwenden();
    const tFormular& f = FDat.PrognoseFenster;
    // Without a stored size the window keeps the one from the constructor. A stored size is raised
    // to at least 1000 by 680, so 900 by 700 opens as 1000 by 700.
    if (f.W > 0 && f.H > 0) {
        FormularAnwenden(this, f);
        resize(qMax(f.W, 1000), qMax(f.H, 680));
    }
    FAnalyse.StartdateiLesen();
    if (Modus == amEinzel) {
        setWindowFlag(Qt::WindowStaysOnTopHint, true);
        setModal(true);
        // exec() does not return until the dialog closes. The timer fires inside its event loop,
        // when the splitters have their real sizes to divide.
        QTimer::singleShot(0, this, &TfEinzelAnalyse::AufteilungAnwenden);
        exec();
        return;
    }
    // The window may be shown already, for another student. Here show() returns at once, so the
    // splitters can be set directly afterwards.
    setModal(false);
    show();
    AufteilungAnwenden();
    raise();
    activateWindow();
}

void TfEinzelAnalyse::AufteilungAnwenden()
{
    const tFormular& f = FDat.PrognoseFenster;
    // The grade area as wide as its columns, unless the user gave it a width.
    int breite = f.Aufteilung[0];
    // Zero or less means no stored width. The sum then starts with frame, scroll bar and a reserve
    // of 48 pixels, and the columns are added to it.
    if (breite <= 0) {
        // Room also for the columns a rule check shows.
        breite = FGitter->frameWidth() * 2 + FGitter->verticalScrollBar()->sizeHint().width() + 48;
        // A hidden column reports width 0, so the size hint of its header stands in for it.
        for (int C = 0; C < EAGitterSpalten; ++C)
            breite +=
                FGitter->isColumnHidden(C) ? FGitter->horizontalHeader()->sectionSizeHint(C) : FGitter->columnWidth(C);
    }
    // Example: in a splitter 1100 wide, a grid width of 450 leaves 650 for the results. The lower
    // bound of 100 keeps the second size from becoming zero or negative when the grid asks for
    // nearly all of it.
    FTeiler->setSizes({breite, qMax(100, FTeiler->width() - breite)});
    if (f.Aufteilung[1] > 0)
        FErgebnisTeiler->setSizes({qMax(100, FErgebnisTeiler->height() - f.Aufteilung[1]), f.Aufteilung[1]});
    // A history without a saved height is as high as its rows.
    if (!FHistorie->isHidden())
        HistorieHoeheSetzen(f.Aufteilung[2] > 0 ? f.Aufteilung[2] : FHistorie->PassendeHoehe());
}

// Gives the history the wanted height and the grid the rest, but asks for no less than 100 for the
// grid. Example: a splitter of 500 with a handle of 5 and a history of 120 leaves 375.
void TfEinzelAnalyse::HistorieHoeheSetzen(int Hoehe)
{
    // The handle takes its room from the two parts: without it counted the history lost a pixel row.
    FNotenTeiler->setSizes({qMax(100, FNotenTeiler->height() - FNotenTeiler->handleWidth() - Hoehe), Hoehe});
}

void TfEinzelAnalyse::SchuelerPanelZeigen()
{
    const QByteArray foto = FAnalyse.Foto();
    QPixmap bild;
    // Bytes that cannot be decoded as a picture count as no photo, just like an empty array.
    const bool mitFoto = !foto.isEmpty() && bild.loadFromData(foto);
    if (mitFoto)
        FFoto->setPixmap(bild.scaled(QSize(90, 113), Qt::KeepAspectRatio, Qt::SmoothTransformation));
    else
        FFoto->clear();
    // This also settles how Anzeigen writes the names. It asks isHidden(), which reflects this
    // call even while the dialog itself is not on screen yet.
    FFoto->setVisible(mitFoto);
    FVorname->setVisible(mitFoto);
    // The picture is scaled to fit 90 by 113, so a height of 121 holds it; without a photo 66 is
    // enough for the name line.
    FSchuelerPanel->setFixedHeight(mitFoto ? 121 : 66);
}

void TfEinzelAnalyse::HistorieZeigen()
{
    const QList<tSchuelerAbschnitt> historie = FAnalyse.Historie();
    FHistorie->Zeigen(historie);
    // The history appears only in the mode amVarnik, and only if there are periods to list.
    FHistorie->setVisible(FAnalyse.AnalyseModus() == amVarnik && !historie.isEmpty());
}

void TfEinzelAnalyse::ModusAnwenden()
{
    const tProgModus Modus = FAnalyse.AnalyseModus();
    // Takes action and button together. Some actions, such as Action_SaveAs, have no button here;
    // the lookup then gives null and only the action changes.
    const auto zeige = [this](const char* Name, bool Sichtbar) {
        QAction* a = Aktion(QString::fromLatin1(Name));
        // Hidden means gone: no shortcut reaches it either.
        a->setVisible(Sichtbar);
        a->setEnabled(Sichtbar);
        if (QToolButton* k = FKnoepfe.value(a->objectName()))
            k->setVisible(Sichtbar);
    };
    zeige("Action_Save", Modus != amEinzel);
    zeige("Action_Next", Modus != amEinzel);
    zeige("Action_Prev", Modus != amEinzel);
    zeige("Action_SaveAs", FAnalyse.SpeichernAlsMoeglich());
    zeige("Action_LDUebersicht", Modus == amVarnik);
    zeige("Action_EinzelAnalyseEinlesen", Modus != amVarnik);
    // Each entry pairs an action with a member of the switches, so the check marks are read from
    // the analysis in one loop.
    for (const auto& [a, Schalter] : FSchalterAktionen) {
        // Without the blocker setChecked would send toggled, and the switch would run as though
        // the user had clicked it.
        const QSignalBlocker sperre(a);
        a->setChecked(FAnalyse.Schalter().*Schalter);
    }
    KommentarZeigen();
    Anzeigen();
}

void TfEinzelAnalyse::Anzeigen()
{
    // Stays set until the end of the refill, so that the comment field's textChanged is not taken
    // for user input.
    FAnzeigeLaeuft = true;
    FModell->Neuaufbau();
    for (int R = 1; R < FAnalyse.Zeilenzahl(); ++R)
        FGitter->setRowHidden(R - 1, FAnalyse.ZeileVersteckt(R));
    for (int C = 0; C < EAGitterSpalten; ++C)
        FGitter->setColumnHidden(C, FAnalyse.SpalteVersteckt(C));
    FGitter->resizeColumnsToContents();
    // Puts the current cell in the grade column, where the next key typed starts an entry.
    FGitter->setCurrentIndex(
        FModell->index(FGitter->currentIndex().isValid() ? FGitter->currentIndex().row() : 0, esNo));
    FErgebnis->ZeigeDoku(FAnalyse.ErgebnisText(), FDat.Parameter.Allgemein.ErgebnisCodierung1);
    FPrognose->setText(FAnalyse.PrognoseAnzeige());
    // With the photo surname and first name stand one below the other.
    if (FFoto->isHidden()) {
        FName->setText(FAnalyse.NamensZeile());
    } else {
        FName->setText(FAnalyse.Rechner().Nachname());
        FVorname->setText(FAnalyse.Rechner().VorName());
    }
    setWindowTitle(FAnalyse.Fenstertitel());
    // A comment read from a file has its lines joined with CR; the memo has its own line breaks.
    QString kommentar = FAnalyse.Kommentar();
    // The pair has to go first: replacing single CRs first would turn "a\r\nb" into two line
    // breaks. Afterwards the text has the same form as toPlainText and can be compared with it.
    kommentar.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    // setPlainText resets cursor and undo history, so a refresh while the user is writing leaves
    // an equal text alone.
    if (FKommentar->toPlainText() != kommentar)
        FKommentar->setPlainText(kommentar);
    ErgebnisFarbe();
    FAnzeigeLaeuft = false;
}

void TfEinzelAnalyse::MarkierePruefOrdStatus(int PruefOrdID)
{
    const tFarbProgParameter& F = FDat.Parameter.FarbWerte;
    const QString text = PruefOrdText(PruefOrdID, 0);
    FVersionKnopf->setText(text);
    FVersionLabel->setText(QStringLiteral("<b>") + text + QStringLiteral("</b>"));
    // Version 1 takes P20Farbe, any other value P05Farbe; ErgebnisFarbe makes the same choice for
    // the result list.
    FVersionLabel->setStyleSheet(QStringLiteral("QLabel { background-color: %1; padding: 2px; }")
                                     .arg(FarbeAlsHTML(quint32(PruefOrdID == 1 ? F.P20Farbe : F.P05Farbe))));
    const QList<tStatusPanel> panels = StatusPanels(FAnalyse.Statusstand(PruefOrdID));
    // The first entry of the list is skipped: label i shows entry i + 1. Five entries fill all
    // four labels; with three, only the first two are written and the others keep what they had.
    for (int i = 0; i < FStatus.size() && i + 1 < panels.size(); ++i) {
        const tStatusPanel& p = panels[i + 1];
        FStatus[i]->setText(p.Text);
        FStatus[i]->setToolTip(p.HinweisTitel +
                               (p.HinweisZeilen.isEmpty() ? QString() : u'\n' + p.HinweisZeilen.join(u'\n')));
        // An empty style sheet removes the colour of an earlier state when the panel has none now.
        FStatus[i]->setStyleSheet(
            p.Hintergrund ? QStringLiteral("QLabel { background-color: %1; }").arg(FarbeAlsHTML(*p.Hintergrund))
                          : QString());
    }
    ErgebnisFarbe();
}

void TfEinzelAnalyse::ErgebnisFarbe()
{
    const tFarbProgParameter& F = FDat.Parameter.FarbWerte;
    // With the colour mode off the list is white whatever version is shown.
    const QString farbe = !FAnalyse.Schalter().FarbModus      ? QStringLiteral("white")
                          : FAnalyse.AngezeigteVersion() == 1 ? FarbeAlsHTML(quint32(F.P20Farbe))
                                                              : FarbeAlsHTML(quint32(F.P05Farbe));
    // The type selector keeps the colour from spreading to child widgets of other classes.
    FErgebnis->setStyleSheet(QStringLiteral("tErgebnisAnzeige { background-color: %1; }").arg(farbe));
}

// Applies one zoom step to grid, history, result, comment and button pictures. It runs on each
// change of the slider and once at the end of BaueFenster.
void TfEinzelAnalyse::ZoomAnwenden(int Stufe)
{
    QFont schrift = FGitter->font();
    // The grid in the screen font of the settings.
    schrift.setFamily(BildschirmSchrift({FDat.Parameter.Allgemein.BildschirmFont, 0, {}, 0}).family());
    // One point per step, never below 6: a setting of 10 gives 9 at step 1 and 14 at step 6.
    schrift.setPointSize(qMax(6, FDat.Parameter.Allgemein.FontSizeBF - 2 + Stufe));
    FGitter->setFont(schrift);
    const int zeilenhoehe = QFontMetrics(schrift).height() + 6;
    // The default height covers rows that are added later; the loop below handles those that exist
    // now.
    FGitter->verticalHeader()->setDefaultSectionSize(zeilenhoehe);
    // Hidden rows too: shown again later they would keep the height of the zoom before.
    for (int R = 0; R < FModell->rowCount(); ++R)
        FGitter->setRowHeight(R, zeilenhoehe);
    FGitter->resizeColumnsToContents();
    FHistorie->SetzeSchrift(schrift);
    // The history keeps showing all of its rows at the new size.
    if (FHistorie->isVisible())
        HistorieHoeheSetzen(FHistorie->PassendeHoehe());
    // Result and comment grow by two points per step: a setting of 10 gives 12 at step 1 and 22 at
    // step 6. The computed size is kept in the settings, while the base size FontSizeEF stays
    // unchanged, so steps do not add up.
    FDat.Parameter.EinzelAnalyse.AktFontSizeEF = FDat.Parameter.Allgemein.FontSizeEF + 2 * Stufe;
    const QFont ergebnis(FDat.Parameter.Allgemein.ErgebnisFont, FDat.Parameter.EinzelAnalyse.AktFontSizeEF);
    FErgebnis->setFont(ergebnis);
    FKommentar->setFont(ergebnis);
    // The buttons' pictures grow with the zoom, drawn afresh at each size.
    const int bild = 24 + 4 * (Stufe - 1);
    // Icons run from 24 pixels at step 1 to 44 at step 6. Buttons without a picture name are left
    // alone.
    for (QToolButton* knopf : findChildren<QToolButton*>())
        if (!Bildname(knopf).isEmpty())
            knopf->setIconSize(QSize(bild, bild));
    // Has to follow the loop, since the pictures are drawn for the icon sizes set there.
    WendeFensterBilderAn(this);
}

int TfEinzelAnalyse::ZoomFaktor() const
{
    return FZoom->value();
}

void TfEinzelAnalyse::SetzeZoomFaktor(int Zoom)
{
    // A value below the slider's range, such as 0, is ignored and the current step stays; one
    // above 6 is cut to 6 by the slider. ZoomAnwenden runs through valueChanged, so an unchanged
    // step does nothing.
    if (Zoom >= FZoom->minimum())
        FZoom->setValue(Zoom);
}

void TfEinzelAnalyse::KommentarZeigen()
{
    FKommentarGruppe->setVisible(FAnalyse.Schalter().KommentarModus);
}

void TfEinzelAnalyse::GetParameter()
{
    FAnalyse.GetParameter();
    tFormular& f = FDat.PrognoseFenster;
    FormularMerken(this, f);
    f.Aufteilung[0] = FTeiler->sizes().value(0);
    // A hidden comment or history has no useful height, so the stored one is kept. isVisible() is
    // also false once the dialog is hidden, which is why closeEvent calls this before the window
    // goes.
    f.Aufteilung[1] = FKommentarGruppe->isVisible() ? FKommentarGruppe->height() : f.Aufteilung[1];
    f.Aufteilung[2] = FHistorie->isVisible() ? FHistorie->height() : f.Aufteilung[2];
}

void TfEinzelAnalyse::closeEvent(QCloseEvent* Ereignis)
{
    // The analysis can refuse, for instance because of unsaved changes. The ignored event leaves
    // the window open and makes close() return false, which callers can test.
    if (!FAnalyse.SchliessenErlaubt()) {
        Ereignis->ignore();
        return;
    }
    GetParameter();
    // Accepted, the window hides, which also ends a modal run.
    Ereignis->accept();
    // Called last, because the receiver may give the window up; nothing after it touches a member.
    if (Geschlossen)
        Geschlossen();
}

// The base method would hide the dialog without a close event, so the question in closeEvent and
// the storing of the layout would be skipped. There is no loop, since closeEvent here does not
// call the base version, which would lead back to reject.
void TfEinzelAnalyse::reject()
{
    // Esc and the close box take the same way as "Schließen".
    close();
}

bool TfEinzelAnalyse::event(QEvent* Ereignis)
{
    // When the window becomes active the keyboard goes to the grid, so grades can be typed right
    // away. The event still passes on to QDialog.
    if (Ereignis->type() == QEvent::WindowActivate && FGitter && FGitter->isVisible())
        FGitter->setFocus();
    return QDialog::event(Ereignis);
}
