/*
 * Lets the user edit the program's settings in a tabbed dialog and hands the result to a separate
 * logic object. The constructor builds the controls empty, Zeige fills them from a set of inputs,
 * and Eingaben reads them back into a new set. Colour and checkbox settings run through two tables
 * that tie a control's name to a field, while the two grids keep their rows in lists beside the
 * widgets. A flag marks the time of filling, so that signal handlers react to the user and not to
 * Zeige. Ausfuehren holds the required order: build, style, fill, run, finish.
 */
#include "ancillary/ui/FQZ4Parameter.h"

#include "ancillary/IconDat.h"
#include "ancillary/ui/IconSetAnwenden.h"
#include "app/messages/Hilfe.h"
#include "app/messages/Meldung.h"
#include "app/start/ModulStartParameter.h"
#include "app/ui/DesignAnwenden.h"
#include "app/ui/FensterBilder.h"
#include "app/ui/FensterStilAnwenden.h"
#include "app/ui/WarteCursor.h"
#include "export/Farbe.h"

#include <QAction>
#include <QButtonGroup>
#include <QCheckBox>
#include <QColorDialog>
#include <QComboBox>
#include <QDir>
#include <QEvent>
#include <QFontComboBox>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QStatusTipEvent>
#include <QTabWidget>
#include <QTableWidget>
#include <QToolBar>
#include <QVBoxLayout>

namespace {

const QString Grundtitel = QStringLiteral("Prognose-/Abschlussberechnungen: Einstellungen");

// One colour setting: the button's object name, its caption and the access to its value. Zeige and
// Eingaben walk the same table, so one row covers both directions. Both look the button up in
// FFarben and use it without a null check, so a new row also needs a Baue method that calls
// Farbfeld with exactly this name.
struct tFarbfeld
{
    const char* Name;
    const char* Text;
    // Gives a reference into the inputs passed in, which serves for reading and for assigning. It
    // needs a non-const object, the reason why Zeige works on a copy.
    int& (*Feld)(tEinstellungsEingaben&);
};

// The lambda captures nothing and therefore converts to the plain function pointer in the table.
// FARBE(FarbWerte, HFFarbe) yields a function that returns E.FarbWerte.HFFarbe.
#define FARBE(Gruppe, F) [](tEinstellungsEingaben& E) -> int& { return E.Gruppe.F; }
// clang-format off
const tFarbfeld Farbfelder[] = {
    {"MarkierungsbalkenFarbe", "Markierung",              FARBE(Allgemein, MarkierungsbalkenFarbe)},
    {"ZeilenwechselFarbe",     "Zeilenwechsel",           FARBE(Allgemein, ZeilenwechselFarbe)},
    {"HFFarbe",                "HF",                      FARBE(FarbWerte, HFFarbe)},
    {"NWFarbe",                "NW",                      FARBE(FarbWerte, NWFarbe)},
    {"GLFarbe",                "GL",                      FARBE(FarbWerte, GLFarbe)},
    {"ALFarbe",                "AL",                      FARBE(FarbWerte, ALFarbe)},
    {"SFFarbe",                "SF",                      FARBE(FarbWerte, SFFarbe)},
    {"EFFarbe",                "EF",                      FARBE(FarbWerte, EFFarbe)},
    {"F1Farbe",                "Fächergruppe 1 (FG1)",    FARBE(FarbWerte, F1Farbe)},
    {"F2Farbe",                "Fächergruppe 2 (FG2)",    FARBE(FarbWerte, F2Farbe)},
    {"ENFarbe",                "E-Niv.",                  FARBE(FarbWerte, ENFarbe)},
    {"GNFarbe",                "G-Niv.",                  FARBE(FarbWerte, GNFarbe)},
    {"P05Farbe",               "KLW-SI 05",               FARBE(FarbWerte, P05Farbe)},
    {"P20Farbe",               "KLW-SI 20",               FARBE(FarbWerte, P20Farbe)},
};
// clang-format on
#undef FARBE

// The same scheme for checkboxes, looked up in FSchalter. A new row needs a box made by
// Pruefkasten under its name. BaueFarben and BaueAnalyse take the caption from here, but
// BaueAllgemein writes the captions of its boxes out itself, so a changed text there has to be
// changed in both places.
struct tSchalterfeld
{
    const char* Name;
    const char* Text;
    bool& (*Feld)(tEinstellungsEingaben&);
};

// The group is part of the access, so a row may point into any settings group, whichever page
// shows the box.
#define SCHALTER(Gruppe, F) [](tEinstellungsEingaben& E) -> bool& { return E.Gruppe.F; }
// clang-format off
const tSchalterfeld Schalterfelder[] = {
    {"ZeilenwechselModus",         "Zeilenwechsel aktivieren",                  SCHALTER(Allgemein, ZeilenwechselModus)},
    {"LoeschenBestaetigen",        "Löschen bestätigen",                        SCHALTER(Allgemein, LoeschenBestaetigen)},
    {"GruppenProzesseBestaetigen", "Gruppenprozesse bestätigen",                SCHALTER(Allgemein, GruppenProzesseBestaetigen)},
    {"ZeigeSchuelerFoto",          "Zeige Schülerfoto",                         SCHALTER(Allgemein, ZeigeSchuelerFoto)},
    {"NivWieFG",                   "wie Fachgruppen",                           SCHALTER(FarbWerte, NivWieFG)},
    {"PEColorMode",                "Fenster mit Prüfungsergebnissen einfärben", SCHALTER(FarbWerte, PEColorMode)},
    {"Vorspannausgeben",           "Prognose: Vorspann ausgeben",               SCHALTER(Analyse, Vorspannausgeben)},
    {"FullDokuMode",               "Prognose ausführlich",                      SCHALTER(Analyse, FullDokuMode)},
    {"NPAutoCalcMode",             "Nachprüfungen automatisch",                 SCHALTER(Analyse, NPAutoCalcMode)},
    {"NPFullDokuMode",             "Nachprüfungen ausführlich",                 SCHALTER(Analyse, NPFullDokuMode)},
    {"EditMode",                   "Bearbeitungsmodus aktivieren",              SCHALTER(KlassenAnalyse, EditMode)},
    {"EinzelAnalyseImmerZeigen",   "Einzelanalyse zeigen",                      SCHALTER(KlassenAnalyse, EinzelAnalyseImmerZeigen)},
    {"PrognoseErgebnisZeigen",     "Prognoseergebnis anzeigen",                 SCHALTER(KlassenAnalyse, PrognoseErgebnisZeigen)},
    {"SuchFensterZeigen",          "Suchfenster zeigen",                        SCHALTER(KlassenAnalyse, SuchFensterZeigen)},
    {"AutoFilterZeigen",           "Autofilter aktivieren",                     SCHALTER(KlassenAnalyse, AutoFilterZeigen)},
    {"LeerSpaltenAusblenden",      "Leerspalten ausblenden",                    SCHALTER(KlassenAnalyse, LeerSpaltenAusblenden)},
    {"VergleichsAnsicht",          " Prüf.Ord. gem. Ansicht",                   SCHALTER(KlassenAnalyse, VergleichsAnsicht)},
    {"LBNotenBerechnen",           "Fehlende LB-Note berechnen",                SCHALTER(Analyse, LBNotenBerechnen)},
    {"LeerZeilenAusblenden",       "Leerzeilen ausblenden",                     SCHALTER(EinzelAnalyse, LeerZeilenAusblenden)},
    {"BeratungsModus",             "Beratungsmodus aktivieren",                 SCHALTER(EinzelAnalyse, BeratungsModus)},
    {"KommentarModus",             "Kommentarfunktion aktivieren",              SCHALTER(EinzelAnalyse, KommentarModus)},
    {"NotenSchnellEingabe",        "Notenschnelleingabe",                       SCHALTER(EinzelAnalyse, NotenSchnellEingabe)},
};
// clang-format on
#undef SCHALTER

// Each pair of captions is used in two places, the toggled handler in BaueAllgemein and the
// matching SetState method, and both must show the same text for the same state.
const QString ZielDifferentAn = QStringLiteral("Zieldifferenten Bildungsgang berücksichtigen");
const QString ZielDifferentAus = QStringLiteral("Zieldifferenten Bildungsgang NICHT berücksichtigen");
const QString GPSpalteAn = QStringLiteral("GP-Spalte in der Klassenanalyse einblenden");
const QString GPSpalteAus = QStringLiteral("GP-Spalte in der Klassenanalyse ausblenden");

// Builds a box of radio buttons and hands the button group back through Gruppe. A button's id is
// its position in Texte, and this id is the stored value: with the captions HTML and Text, 1
// stands for Text. Reordering the captions at a call would therefore change what saved settings
// mean. The returned box has no parent until a layout takes it.
QGroupBox* Auswahl(const QString& Titel, const QStringList& Texte, QButtonGroup*& Gruppe, QWidget* Eltern,
                   const QString& Name)
{
    auto* kasten = new QGroupBox(Titel);
    kasten->setObjectName(Name);
    auto* zeile = new QHBoxLayout(kasten);
    // The group is no widget and no layout adopts it, so it gets the dialog as its parent, which
    // deletes it.
    Gruppe = new QButtonGroup(Eltern);
    for (int i = 0; i < Texte.size(); ++i) {
        auto* knopf = new QRadioButton(Texte[i]);
        Gruppe->addButton(knopf, i);
        zeile->addWidget(knopf);
    }
    zeile->addStretch(1);
    return kasten;
}

// Selects the button for a stored value and falls back to the first when no button has that id:
// with three icon sets, a stored 7 selects set 0. Setting a button this way does not emit
// idClicked, so filling the dialog does not start SymboleGewaehlt.
void WaehleKnopf(QButtonGroup* Gruppe, int Id)
{
    if (QAbstractButton* knopf = Gruppe->button(Id))
        knopf->setChecked(true);
    else if (QAbstractButton* erster = Gruppe->button(0))
        erster->setChecked(true);
}

int GewaehlterKnopf(const QButtonGroup* Gruppe)
{
    // checkedId gives -1 while no button is chosen. That becomes 0, the same choice WaehleKnopf
    // falls back to.
    return qMax(0, Gruppe->checkedId());
}

void FaerbeFeld(QPushButton* Feld, int Farbwert)
{
    const QColor farbe = FarbeAusFarbwert(quint32(Farbwert));
    // The property holds the value and the style sheet merely shows it. Eingaben and the colour
    // dialog read the number from here, so both have to be set together, which is why colours are
    // changed through this function.
    Feld->setProperty("Farbwert", Farbwert);
    Feld->setStyleSheet(QStringLiteral("QPushButton { background-color: %1; border: 1px solid #808080; min-width: "
                                       "60px; min-height: 20px; }")
                            .arg(FarbeAlsHTML(farbe)));
}

} // namespace

// Creates the controls without any settings in them. Zeige has to run before the dialog is used,
// since the colour buttons carry no value and the grids no rows until then.
TFQZ4Parameter::TFQZ4Parameter(tEinstellungsDialog& Logik, tEinstellungsSpeicher* Speicher, tIconDat& Icons,
                               QWidget* Parent)
    : QDialog(Parent), FLogik(Logik), FSpeicher(Speicher), FIcons(Icons), FTitel(Grundtitel)
{
    setObjectName(QStringLiteral("FQZ4Parameter"));
    setWindowTitle(FTitel);
    setModal(true);

    auto* leiste = new QToolBar;
    leiste->setObjectName(QStringLiteral("Werkzeugleiste"));
    leiste->setToolButtonStyle(Qt::ToolButtonTextUnderIcon);
    leiste->setIconSize(QSize(32, 32));
    const auto aktion = [&](const char* Name, const QString& Text, const QString& Hinweis, const char* Bild,
                            const QKeySequence& Taste) {
        auto* a = new QAction(Text, this);
        a->setObjectName(QString::fromLatin1(Name));
        a->setToolTip(Hinweis);
        // There is no status bar here. The tip travels as an event to event(), which puts it into
        // the window title while the pointer is on the button.
        a->setStatusTip(Hinweis);
        if (!Taste.isEmpty()) {
            a->setShortcut(Taste);
            a->setShortcutContext(Qt::WindowShortcut);
        }
        SetzeBildname(a, QString::fromLatin1(Bild));
        leiste->addAction(a);
        // Makes the action belong to the dialog as well as to the toolbar, so its window-wide
        // shortcut is tied to the dialog itself.
        addAction(a);
        return a;
    };
    QAction* abbrechen =
        aktion("Action_Abbrechen", QStringLiteral("Abbrechen"),
               QStringLiteral("Dialog abbrechen - Einstellungen NICHT speichern"), "dialog-cancel", {});
    QAction* speichern =
        aktion("Action_Speichern", QStringLiteral("Speichern"),
               QStringLiteral("Dialog beenden - Einstellungen speichern"), "document-save", QKeySequence(Qt::Key_F11));
    leiste->addSeparator();
    QAction* laden = aktion("Action_ProfilLaden", QStringLiteral("Profil &laden"),
                            QStringLiteral("Einstellungen aus einer Profildatei lesen"), "document-open", {});
    QAction* sichern = aktion("Action_ProfilSpeichern", QStringLiteral("Profil s&peichern"),
                              QStringLiteral("Einstellungen in einer Profildatei speichern"), "document-save-as", {});
    // Abbrechen and Speichern both end in done(), where the logic object has the last word on the
    // outcome.
    connect(abbrechen, &QAction::triggered, this, &QDialog::reject);
    connect(speichern, &QAction::triggered, this, &QDialog::accept);
    connect(laden, &QAction::triggered, this, &TFQZ4Parameter::ProfilLaden);
    connect(sichern, &QAction::triggered, this, &TFQZ4Parameter::ProfilSpeichern);
    // Without a toolbar button, this action exists for its shortcut alone. It is added to the
    // dialog because a shortcut works only for an action that some widget holds.
    auto* hilfe = new QAction(this);
    hilfe->setShortcut(QKeySequence(Qt::Key_F1));
    hilfe->setShortcutContext(Qt::WindowShortcut);
    addAction(hilfe);
    connect(hilfe, &QAction::triggered, this, [this] {
        // Read when F1 is pressed. The help mode comes from the logic object's parameters, not
        // from the radio buttons on the first page.
        const tModulStartParameter& sp = ModulStartParameter();
        ZeigeHilfe(QStringLiteral("Einstellungen"),
                   {FLogik.Parameter().Allgemein.HelpModus, sp.HelpPath, sp.ExeName, kStandardHilfeAdresse});
    });

    FSeiten = new QTabWidget;
    FSeiten->setObjectName(QStringLiteral("Seiten"));
    FSeiten->addTab(BaueAllgemein(), QStringLiteral("Allgemein"));
    FSeiten->addTab(BaueFachersetzungen(), QStringLiteral("Fachersetzungen"));
    FSeiten->addTab(BaueFarben(), QStringLiteral("Farbzuordnungen"));
    FSeiten->addTab(BaueAnalyse(), QStringLiteral("Analyse"));
    // Kept as a member because Zeige finds the tab again through this widget when it shows or
    // hides the page.
    FAbteilungsSeite = BaueAbteilungen();
    FSeiten->addTab(FAbteilungsSeite, QStringLiteral("Abteilungen"));

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(4, 4, 4, 4);
    layout->addWidget(leiste);
    layout->addWidget(FSeiten, 1);
    resize(940, 640);
    // Done after the pages are built, since the buttons that receive image names in BaueAnalyse do
    // not exist earlier.
    WendeIconSetAn(FIcons, this, FLogik.Parameter().Allgemein.Iconset, false);
}

// Creates a checkbox and enters it in FSchalter, where Zeige and Eingaben find it by name. The
// name must be unique: a second box with the same one would take over the entry, and the first
// would no longer be filled or read.
QCheckBox* TFQZ4Parameter::Pruefkasten(const QString& Text, const QString& Name)
{
    auto* kasten = new QCheckBox(Text);
    kasten->setObjectName(Name);
    FSchalter.insert(Name, kasten);
    return kasten;
}

// Creates a colour button and enters it in FFarben under its name. It gets its value and its look
// later, when Zeige calls FaerbeFeld.
QPushButton* TFQZ4Parameter::Farbfeld(const QString& Name)
{
    auto* feld = new QPushButton;
    feld->setObjectName(Name);
    feld->setToolTip(QStringLiteral("Farbe wählen"));
    feld->setStatusTip(feld->toolTip());
    feld->setFixedWidth(120);
    FFarben.insert(Name, feld);
    connect(feld, &QPushButton::clicked, this, [this, feld] {
        const QColor farbe = QColorDialog::getColor(FarbeAusFarbwert(quint32(feld->property("Farbwert").toInt())), this,
                                                    QStringLiteral("Farbe wählen"));
        // Cancelling the colour dialog returns an invalid colour, and the button then keeps its
        // value.
        if (farbe.isValid())
            FaerbeFeld(feld, int(FarbwertAusFarbe(farbe)));
    });
    return feld;
}

// Builds the first page in two columns. The widgets are created without a parent; the layouts hand
// them to the page, and the tab widget takes the page in turn, so nothing here has to be deleted
// by hand.
QWidget* TFQZ4Parameter::BaueAllgemein()
{
    auto* seite = new QWidget;
    auto* spalten = new QHBoxLayout(seite);
    auto* links = new QVBoxLayout;
    auto* rechts = new QVBoxLayout;
    spalten->addLayout(links, 1);
    spalten->addLayout(rechts, 1);

    auto* schriften = new QGroupBox(QStringLiteral("Schriften"));
    auto* formular = new QFormLayout(schriften);
    // Adds one row with a font and its size, and stores both controls through the reference
    // parameters. The size box is named after the font box: "ErgebnisFont" gives
    // "ErgebnisFontGroesse".
    const auto schrift = [&](const QString& Titel, QFontComboBox*& Box, QSpinBox*& Groesse, const char* Name) {
        Box = new QFontComboBox;
        Box->setObjectName(QString::fromLatin1(Name));
        Groesse = new QSpinBox;
        Groesse->setObjectName(QString::fromLatin1(Name) + QStringLiteral("Groesse"));
        // setValue clamps to this range, so a stored size of 48 is shown as 36 and also read back
        // as 36.
        Groesse->setRange(6, 36);
        auto* zeile = new QHBoxLayout;
        zeile->addWidget(Box, 1);
        zeile->addWidget(new QLabel(QStringLiteral("Zeichengröße")));
        zeile->addWidget(Groesse);
        formular->addRow(Titel, zeile);
    };
    schrift(QStringLiteral("Bildschirmfont"), FBildschirmFont, FFontSizeBF, "BildschirmFont");
    schrift(QStringLiteral("Ergebnisfont"), FErgebnisFont, FFontSizeEF, "ErgebnisFont");
    FDesign = new QComboBox;
    FDesign->setObjectName(QStringLiteral("Design"));
    // Filled before the connect below. The first entry in an empty combo box becomes the current
    // one and emits currentIndexChanged, which the handler could otherwise take for a choice by
    // the user.
    FDesign->addItems(DesignListe());
    formular->addRow(QStringLiteral("Design"), FDesign);
    connect(FDesign, &QComboBox::currentIndexChanged, this, [this](int Index) {
        // Zeige sets the index too, and this must not count as a choice. A negative index means
        // that nothing is selected.
        if (FZeigt || Index < 0)
            return;
        // The choice takes effect at once, as a preview. The logic object is told of it as well,
        // and Ausfuehren puts the design from the opening back if Abschliessen asks for it.
        WendeDesignAn(Index);
        FLogik.DesignGewaehlt(Index);
    });
    links->addWidget(schriften);
    links->addWidget(Auswahl(QStringLiteral("Ergebnisformat"), {QStringLiteral("HTML"), QStringLiteral("Text")},
                             FErgebnisCodierung1, this, QStringLiteral("ErgebnisCodierung1")));
    links->addWidget(Auswahl(QStringLiteral("Ergebnisformat.  Exp."), {QStringLiteral("HTML"), QStringLiteral("Text")},
                             FErgebnisCodierung2, this, QStringLiteral("ErgebnisCodierung2")));
    links->addWidget(Auswahl(QStringLiteral("Bedienungsanleitung"),
                             {QStringLiteral("Windows"), QStringLiteral("Browser")}, FHelpModus, this,
                             QStringLiteral("HelpModus")));
    links->addWidget(Auswahl(QStringLiteral("Symbole"),
                             {QStringLiteral("Farbig"), QStringLiteral("Office"), QStringLiteral("Mono")}, FIconset,
                             this, QStringLiteral("Iconset")));
    // idClicked follows clicks by the user, unlike a toggled signal, which WaehleKnopf would set
    // off too.
    connect(FIconset, &QButtonGroup::idClicked, this, &TFQZ4Parameter::SymboleGewaehlt);
    links->addStretch(1);

    auto* farben = new QGroupBox(QStringLiteral("Farben"));
    auto* farbFormular = new QFormLayout(farben);
    farbFormular->addRow(QStringLiteral("Markierung"), Farbfeld(QStringLiteral("MarkierungsbalkenFarbe")));
    farbFormular->addRow(QStringLiteral("Zeilenwechsel"), Farbfeld(QStringLiteral("ZeilenwechselFarbe")));
    farbFormular->addRow(Pruefkasten(QStringLiteral("Zeilenwechsel aktivieren"), QStringLiteral("ZeilenwechselModus")));
    rechts->addWidget(farben);
    auto* sonst = new QGroupBox(QStringLiteral("Sonstiges"));
    auto* sonstLayout = new QVBoxLayout(sonst);
    sonstLayout->addWidget(Pruefkasten(QStringLiteral("Löschen bestätigen"), QStringLiteral("LoeschenBestaetigen")));
    sonstLayout->addWidget(
        Pruefkasten(QStringLiteral("Gruppenprozesse bestätigen"), QStringLiteral("GruppenProzesseBestaetigen")));
    sonstLayout->addWidget(Pruefkasten(QStringLiteral("Zeige Schülerfoto"), QStringLiteral("ZeigeSchuelerFoto")));
    // Switches whose caption says what they do now.
    const auto umschalter = [&](QCheckBox*& Schalter, const char* Name, const QString& An, const QString& Aus) {
        Schalter = new QCheckBox(An);
        Schalter->setObjectName(QString::fromLatin1(Name));
        // The capture copies the pointer out of the reference parameter, so the handler does not
        // depend on the lambda's arguments after the call. The box is also the context object,
        // which ends the connection with it.
        connect(Schalter, &QCheckBox::toggled, Schalter,
                [Schalter, An, Aus](bool Ein) { Schalter->setText(Ein ? An : Aus); });
        sonstLayout->addWidget(Schalter);
    };
    umschalter(FZielDifferent, "ZielDifferentesLernen", ZielDifferentAn, ZielDifferentAus);
    umschalter(FGPSpalte, "GPSpalteEinblenden", GPSpalteAn, GPSpalteAus);
    rechts->addWidget(sonst);
    rechts->addStretch(1);
    return seite;
}

// Builds the grid with its four columns and no rows; FachersetzungenZeigen adds them. Edits flow
// back into FErsetzungsZeilen, from which Eingaben takes them.
QWidget* TFQZ4Parameter::BaueFachersetzungen()
{
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);
    FFachersetzungen = new QTableWidget(0, 4);
    FFachersetzungen->setObjectName(QStringLiteral("Fachersetzungen"));
    FFachersetzungen->setHorizontalHeaderLabels(
        {QStringLiteral("QZ4"), QStringLiteral("Varnik"), QStringLiteral("Gruppe"), QStringLiteral("Beschreibung")});
    FFachersetzungen->verticalHeader()->hide();
    FFachersetzungen->setSelectionBehavior(QAbstractItemView::SelectRows);
    FFachersetzungen->setSelectionMode(QAbstractItemView::SingleSelection);
    FFachersetzungen->horizontalHeader()->setStretchLastSection(true);
    FFachersetzungen->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FFachersetzungen->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                      QAbstractItemView::AnyKeyPressed);
    connect(FFachersetzungen, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Zelle) {
        // Placing cells while the grid is being filled also emits itemChanged, which FZeigt keeps
        // out. The row number serves as the index into the list, so grid and list must stay in the
        // same order; sorting the grid would assign edits to the wrong entries.
        if (FZeigt || Zelle->column() != 1 || Zelle->row() >= FErsetzungsZeilen.size())
            return;
        // The list receives the trimmed text, so blanks typed around the subject stay in the cell
        // but do not reach the inputs.
        FErsetzungsZeilen[Zelle->row()].Varnik = Zelle->text().trimmed();
        FFachersetzungen->resizeColumnsToContents();
    });
    layout->addWidget(new QLabel(QStringLiteral("In der Spalte \"Varnik\" steht das Varnik-Fach, das für das "
                                                "QZ4-Fach gezählt wird.")));
    layout->addWidget(FFachersetzungen, 1);
    return seite;
}

QWidget* TFQZ4Parameter::BaueFarben()
{
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);
    FColorMode = new QGroupBox(QStringLiteral("Farbmodus aktivieren"));
    FColorMode->setObjectName(QStringLiteral("ColorMode"));
    // Unticking the group box disables the controls inside it. Their values remain, and Eingaben
    // reads them regardless of the tick.
    FColorMode->setCheckable(true);
    auto* innen = new QVBoxLayout(FColorMode);
    auto* unterseiten = new QTabWidget;
    unterseiten->setObjectName(QStringLiteral("Farbseiten"));
    // Adds one sheet with colour buttons first and checkboxes below. The outer loop runs over the
    // names passed in, so their order sets the order on the sheet and the tables supply the
    // captions. A name without a table row produces no control.
    const auto farbseite = [&](const QString& Titel, const QStringList& Felder, const QStringList& Schalter) {
        auto* blatt = new QWidget;
        auto* formular = new QFormLayout(blatt);
        for (const QString& name : Felder)
            for (const tFarbfeld& f : Farbfelder)
                if (name == QLatin1String(f.Name))
                    formular->addRow(QString::fromUtf8(f.Text), Farbfeld(name));
        for (const QString& name : Schalter)
            for (const tSchalterfeld& s : Schalterfelder)
                if (name == QLatin1String(s.Name))
                    formular->addRow(Pruefkasten(QString::fromUtf8(s.Text), name));
        unterseiten->addTab(blatt, Titel);
    };
    farbseite(QStringLiteral("Fachgruppen"),
              {QStringLiteral("HFFarbe"), QStringLiteral("NWFarbe"), QStringLiteral("GLFarbe"),
               QStringLiteral("ALFarbe"), QStringLiteral("SFFarbe"), QStringLiteral("EFFarbe")},
              {});
    farbseite(QStringLiteral("Fächergruppen"), {QStringLiteral("F1Farbe"), QStringLiteral("F2Farbe")}, {});
    farbseite(QStringLiteral("Kurs-/Unterrichtniveau"), {QStringLiteral("ENFarbe"), QStringLiteral("GNFarbe")},
              {QStringLiteral("NivWieFG")});
    farbseite(QStringLiteral("Prüf.-Ord."), {QStringLiteral("P05Farbe"), QStringLiteral("P20Farbe")},
              {QStringLiteral("PEColorMode")});
    innen->addWidget(unterseiten);
    layout->addWidget(FColorMode);
    layout->addStretch(1);
    return seite;
}

// Builds the analysis page, which is itself a tab widget with three sheets and goes straight into
// the outer tabs without a widget around it.
QWidget* TFQZ4Parameter::BaueAnalyse()
{
    auto* unterseiten = new QTabWidget;
    unterseiten->setObjectName(QStringLiteral("Analyseseiten"));
    // Adds checkboxes in the order of the names, with the captions from Schalterfelder. A misspelt
    // name adds nothing here, and its table row is then left without the box that Zeige and
    // Eingaben expect.
    const auto pruefkaesten = [&](QVBoxLayout* Layout, const QStringList& Namen) {
        for (const QString& name : Namen)
            for (const tSchalterfeld& s : Schalterfelder)
                if (name == QLatin1String(s.Name))
                    Layout->addWidget(Pruefkasten(QString::fromUtf8(s.Text), name));
    };

    auto* allgemein = new QWidget;
    auto* spalten = new QHBoxLayout(allgemein);
    auto* links = new QVBoxLayout;
    pruefkaesten(links, {QStringLiteral("Vorspannausgeben"), QStringLiteral("FullDokuMode"),
                         QStringLiteral("NPAutoCalcMode"), QStringLiteral("NPFullDokuMode")});
    // The stored value is the position in this list: 0 for the order that starts with ESA, 1 for
    // the one that starts with MSAQ.
    auto* reihenfolge = Auswahl(QStringLiteral("Reihenfolge"),
                                {QStringLiteral("ESA > EESA > MSA > MSAQ"), QStringLiteral("MSAQ > MSA > EESA > ESA")},
                                FPrognoseReihenfolge, this, QStringLiteral("PrognoseReihenfolge"));
    links->addWidget(reihenfolge);
    links->addWidget(Auswahl(QStringLiteral("Startmodus"),
                             {QStringLiteral("Auswahl"), QStringLiteral("Einzelanalyse"), QStringLiteral("Varnik-Kl."),
                              QStringLiteral("CSV-Datei")},
                             FStartModus, this, QStringLiteral("StartModus")));
    links->addStretch(1);
    auto* fremd = new QGroupBox(QStringLiteral("Zusätzliche Fremdsprachen"));
    auto* fremdLayout = new QVBoxLayout(fremd);
    fremdLayout->addWidget(new QLabel(QStringLiteral("Fachkürzel")));
    FZusaetzlicheFS = new QListWidget;
    FZusaetzlicheFS->setObjectName(QStringLiteral("ZusaetzlicheFS"));
    fremdLayout->addWidget(FZusaetzlicheFS, 1);
    auto* knoepfe = new QHBoxLayout;
    auto* neu = new QPushButton(QStringLiteral("Hinzufügen"));
    neu->setObjectName(QStringLiteral("FSHinzufuegen"));
    SetzeBildname(neu, QStringLiteral("list-add"));
    auto* weg = new QPushButton(QStringLiteral("Entfernen"));
    weg->setObjectName(QStringLiteral("FSEntfernen"));
    SetzeBildname(weg, QStringLiteral("edit-delete"));
    knoepfe->addWidget(neu);
    knoepfe->addWidget(weg);
    knoepfe->addStretch(1);
    fremdLayout->addLayout(knoepfe);
    connect(neu, &QPushButton::clicked, this, [this] {
        // The entry starts empty and opens for typing at once. If it is left blank it stays in the
        // list, but Eingaben skips it.
        auto* eintrag = new QListWidgetItem(QString(), FZusaetzlicheFS);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsEditable);
        FZusaetzlicheFS->setCurrentItem(eintrag);
        FZusaetzlicheFS->editItem(eintrag);
    });
    // Deleting an item also takes it out of the list widget. With nothing selected currentItem is
    // null, and deleting null does nothing.
    connect(weg, &QPushButton::clicked, this, [this] { delete FZusaetzlicheFS->currentItem(); });
    FVarnikFremdsprachen = new QLabel;
    FVarnikFremdsprachen->setObjectName(QStringLiteral("VarnikFremdsprachen"));
    FVarnikFremdsprachen->setWordWrap(true);
    fremdLayout->addWidget(FVarnikFremdsprachen);
    spalten->addLayout(links, 1);
    spalten->addWidget(fremd, 1);
    unterseiten->addTab(allgemein, QStringLiteral("Allgemein"));

    auto* klasse = new QWidget;
    auto* klasseLayout = new QVBoxLayout(klasse);
    // The sheet does not decide where a value is stored: LBNotenBerechnen stands among these
    // boxes, yet its table row writes to the Analyse group.
    pruefkaesten(klasseLayout, {QStringLiteral("EditMode"), QStringLiteral("EinzelAnalyseImmerZeigen"),
                                QStringLiteral("PrognoseErgebnisZeigen"), QStringLiteral("SuchFensterZeigen"),
                                QStringLiteral("AutoFilterZeigen"), QStringLiteral("LeerSpaltenAusblenden"),
                                QStringLiteral("VergleichsAnsicht"), QStringLiteral("LBNotenBerechnen")});
    klasseLayout->addWidget(Auswahl(QStringLiteral("Reihenfolge"),
                                    {QStringLiteral("links > rechts"), QStringLiteral("oben > unten")},
                                    FEingabeReihenfolge, this, QStringLiteral("EingabeReihenfolge")));
    klasseLayout->addStretch(1);
    unterseiten->addTab(klasse, QStringLiteral("Klassenanalyse"));

    auto* einzel = new QWidget;
    auto* einzelLayout = new QVBoxLayout(einzel);
    pruefkaesten(einzelLayout, {QStringLiteral("LeerZeilenAusblenden"), QStringLiteral("BeratungsModus"),
                                QStringLiteral("KommentarModus"), QStringLiteral("NotenSchnellEingabe")});
    einzelLayout->addStretch(1);
    unterseiten->addTab(einzel, QStringLiteral("Einzelanalyse"));
    return unterseiten;
}

// Builds the department grid with six columns and no rows; AbteilungenZeigen adds them. The user
// can change two columns, the tick in column 1 and the text in column 3.
QWidget* TFQZ4Parameter::BaueAbteilungen()
{
    auto* seite = new QWidget;
    auto* layout = new QVBoxLayout(seite);
    FAbteilungen = new QTableWidget(0, 6);
    FAbteilungen->setObjectName(QStringLiteral("Abteilungen"));
    FAbteilungen->setHorizontalHeaderLabels({QStringLiteral("ID"), QStringLiteral("n.b."), QStringLiteral("Varnik-AL"),
                                             QStringLiteral("QZ4-AL"), QStringLiteral("Bez."),
                                             QStringLiteral("Klassen")});
    FAbteilungen->verticalHeader()->hide();
    FAbteilungen->horizontalHeader()->setStretchLastSection(true);
    FAbteilungen->horizontalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    FAbteilungen->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed |
                                  QAbstractItemView::AnyKeyPressed);
    connect(FAbteilungen, &QTableWidget::itemChanged, this, [this](QTableWidgetItem* Zelle) {
        // As in the other grid, signals from filling are ignored and the row number is the index
        // into the list, so both must keep the same order.
        if (FZeigt || Zelle->row() >= FAbteilungsZeilen.size())
            return;
        tAbteilungsZeile& z = FAbteilungsZeilen[Zelle->row()];
        // A tick arrives as a change of the item like an edited text does, so the column decides
        // which field of the row is updated.
        if (Zelle->column() == 1)
            z.NichtBeruecksichtigt = Zelle->checkState() == Qt::Checked;
        else if (Zelle->column() == 3)
            z.QZ4AL = Zelle->text().trimmed();
    });
    layout->addWidget(FAbteilungen, 1);
    return seite;
}

// Fills the subject grid and makes Zeilen the new list behind it. Changes the user made to the
// former list are replaced, so a caller that wants to keep them must pass them in.
void TFQZ4Parameter::FachersetzungenZeigen(const QList<tFachersetzungsZeile>& Zeilen)
{
    FErsetzungsZeilen = Zeilen;
    FFachersetzungen->setRowCount(int(Zeilen.size()));
    // Used for the colours alone, which are read from the colour buttons. They must have been
    // filled before, or the groups would get the colour value 0.
    const tEinstellungsEingaben e = Eingaben();
    const QHash<QString, int> gruppenFarben{{QStringLiteral("HF"), e.FarbWerte.HFFarbe},
                                            {QStringLiteral("NW"), e.FarbWerte.NWFarbe},
                                            {QStringLiteral("GL"), e.FarbWerte.GLFarbe},
                                            {QStringLiteral("AL"), e.FarbWerte.ALFarbe},
                                            {QStringLiteral("SF"), e.FarbWerte.SFFarbe}};
    for (int r = 0; r < Zeilen.size(); ++r) {
        const tFachersetzungsZeile& z = Zeilen[r];
        const QStringList texte{z.QZ4, z.Varnik, z.Gruppe, z.Beschreibung};
        for (int c = 0; c < 4; ++c) {
            auto* zelle = new QTableWidgetItem(texte[c]);
            // Column 1, the Varnik subject, is the one the user may edit and the one the
            // itemChanged handler accepts.
            if (c != 1)
                zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
            // A group without an entry in the table above keeps the normal background.
            if (c == 2 && gruppenFarben.contains(z.Gruppe))
                zelle->setBackground(FarbeAusFarbwert(quint32(gruppenFarben.value(z.Gruppe))));
            if (z.QZ4 == QLatin1String("LBNW") || z.QZ4 == QLatin1String("LBAL")) {
                QFont fett = zelle->font();
                fett.setBold(true);
                zelle->setFont(fett);
            }
            // The grid owns the cell from here on and deletes the one that stood there, so filling
            // it again after a profile was loaded leaves no old cells behind.
            FFachersetzungen->setItem(r, c, zelle);
        }
    }
    // The current row in the colour of the grids' current-row bar.
    QPalette palette = FFachersetzungen->palette();
    palette.setColor(QPalette::Highlight, FarbeAusFarbwert(quint32(e.Allgemein.MarkierungsbalkenFarbe)));
    palette.setColor(QPalette::HighlightedText, Qt::black);
    FFachersetzungen->setPalette(palette);
    FFachersetzungen->resizeColumnsToContents();
}

// Fills the department grid and makes Zeilen the list behind it, in the same order. The texts and
// hints below are indexed by column, so a new column needs an entry in both as well as in the
// header.
void TFQZ4Parameter::AbteilungenZeigen(const QList<tAbteilungsZeile>& Zeilen)
{
    FAbteilungsZeilen = Zeilen;
    FAbteilungen->setRowCount(int(Zeilen.size()));
    const QStringList hinweise{
        QString(),
        QStringLiteral("Abteilung in QZ4 nicht berücksichtigen"),
        QStringLiteral("Varnik: Lehrer-Kürzel des Koordinators / des Abteilungsleiters"),
        QStringLiteral("QZ4: alternativer Login-Kürzel des Koordinators / des Abteilungsleiters"),
        QStringLiteral("Bezeichnung der Abteilung"),
        QStringLiteral("Auflistung der Klassen, die zu der Abteilung gehören")};
    for (int r = 0; r < Zeilen.size(); ++r) {
        const tAbteilungsZeile& z = Zeilen[r];
        const QStringList texte{QString::number(z.ID), QString(), z.VarnikAL, z.QZ4AL, z.Bezeichnung, z.Klassen};
        for (int c = 0; c < 6; ++c) {
            auto* zelle = new QTableWidgetItem(texte[c]);
            zelle->setToolTip(hinweise[c]);
            if (c == 1) {
                // Column 1 can be ticked but not typed into. Its text stays empty, and the tick
                // alone carries the value.
                zelle->setFlags((zelle->flags() | Qt::ItemIsUserCheckable) & ~Qt::ItemIsEditable);
                zelle->setCheckState(z.NichtBeruecksichtigt ? Qt::Checked : Qt::Unchecked);
            } else if (c != 3) {
                zelle->setFlags(zelle->flags() & ~Qt::ItemIsEditable);
            }
            FAbteilungen->setItem(r, c, zelle);
        }
    }
    FAbteilungen->resizeColumnsToContents();
}

// Reads the controls into a new set of inputs and changes nothing, so it can be called at any time
// after Zeige: for saving, for profiles, and for the colours of the subject grid.
tEinstellungsEingaben TFQZ4Parameter::Eingaben() const
{
    tEinstellungsEingaben e;
    // The font box may show a different family than the stored one, for example when that font is
    // not installed. If "A" is stored and the box shows "B", an untouched box gives back "A", and
    // choosing "C" gives "C". Without the remembered pair, opening and saving would replace the
    // stored name.
    const auto schrift = [](const QFontComboBox* Box, const std::pair<QString, QString>& Gezeigt) {
        const QString familie = Box->currentFont().family();
        return familie == Gezeigt.first ? Gezeigt.second : familie;
    };
    e.Allgemein.BildschirmFont = schrift(FBildschirmFont, FBildschirmFontGezeigt);
    e.Allgemein.FontSizeBF = FFontSizeBF->value();
    e.Allgemein.ErgebnisFont = schrift(FErgebnisFont, FErgebnisFontGezeigt);
    e.Allgemein.FontSizeEF = FFontSizeEF->value();
    // An empty selection has the index -1 and is read as design 0.
    e.Allgemein.Design = qMax(0, FDesign->currentIndex());
    e.Allgemein.ErgebnisCodierung1 = GewaehlterKnopf(FErgebnisCodierung1);
    e.Allgemein.ErgebnisCodierung2 = GewaehlterKnopf(FErgebnisCodierung2);
    e.Allgemein.HelpModus = GewaehlterKnopf(FHelpModus);
    e.Allgemein.Iconset = GewaehlterKnopf(FIconset);
    e.Allgemein.ZielDifferentesLernen = tsZielDifferentesLernenChecked();
    e.Allgemein.GPSpalteEinblenden = tsGPSpalteEinblendenChecked();
    e.FarbWerte.ColorMode = FColorMode->isChecked();
    e.Analyse.PrognoseReihenfolge = GewaehlterKnopf(FPrognoseReihenfolge);
    e.Analyse.StartModus = GewaehlterKnopf(FStartModus);
    e.KlassenAnalyse.EingabeReihenfolge = GewaehlterKnopf(FEingabeReihenfolge);
    // The tables fill the colour and checkbox fields, each through the reference that Feld returns
    // into e.
    for (const tFarbfeld& f : Farbfelder)
        f.Feld(e) = FFarben.value(QString::fromLatin1(f.Name))->property("Farbwert").toInt();
    for (const tSchalterfeld& s : Schalterfelder)
        s.Feld(e) = FSchalter.value(QString::fromLatin1(s.Name))->isChecked();
    // The rows come from the lists kept by the itemChanged handlers, not from the cells. An edit
    // that a handler does not pass on would be missing here.
    e.FachErsetzungen = FErsetzungsZeilen;
    for (int i = 0; i < FZusaetzlicheFS->count(); ++i)
        if (!FZusaetzlicheFS->item(i)->text().trimmed().isEmpty())
            e.ZusaetzlicheFS.append(FZusaetzlicheFS->item(i)->text().trimmed());
    e.Abteilungen = FAbteilungsZeilen;
    // What the controls do not show stays as the working copy has it.
    const tProgParameter& p = FLogik.Parameter();
    e.KlassenAnalyse.PruefOrdID = p.KlassenAnalyse.PruefOrdID;
    e.KlassenAnalyse.AktFontSizeEF = p.KlassenAnalyse.AktFontSizeEF;
    e.EinzelAnalyse.PruefOrdID = p.EinzelAnalyse.PruefOrdID;
    e.EinzelAnalyse.AktFontSizeEF = p.EinzelAnalyse.AktFontSizeEF;
    return e;
}

// Puts a complete set of inputs into the controls, both at the opening and after a profile has
// been loaded. The former contents of the lists and grids are replaced.
void TFQZ4Parameter::Zeige(const tEinstellungsEingaben& E)
{
    // Covers the whole filling. Without it, setting the design index would apply a design, and
    // placing cells would write half-filled rows back into the lists.
    FZeigt = true;
    // The access functions in the tables need a non-const object, so the loops below work on a
    // copy.
    tEinstellungsEingaben e = E;
    FBildschirmFont->setCurrentFont(QFont(e.Allgemein.BildschirmFont));
    // Notes which family the box really shows beside the stored name. It has to follow
    // setCurrentFont directly, as Eingaben compares against it to tell whether the user chose
    // another font.
    FBildschirmFontGezeigt = {FBildschirmFont->currentFont().family(), e.Allgemein.BildschirmFont};
    FFontSizeBF->setValue(e.Allgemein.FontSizeBF);
    FErgebnisFont->setCurrentFont(QFont(e.Allgemein.ErgebnisFont));
    FErgebnisFontGezeigt = {FErgebnisFont->currentFont().family(), e.Allgemein.ErgebnisFont};
    FFontSizeEF->setValue(e.Allgemein.FontSizeEF);
    // An index beyond the list selects the first design. With five designs, 4 is kept and 5
    // becomes 0.
    FDesign->setCurrentIndex(e.Allgemein.Design < FDesign->count() ? e.Allgemein.Design : 0);
    WaehleKnopf(FErgebnisCodierung1, e.Allgemein.ErgebnisCodierung1);
    WaehleKnopf(FErgebnisCodierung2, e.Allgemein.ErgebnisCodierung2);
    WaehleKnopf(FHelpModus, e.Allgemein.HelpModus);
    WaehleKnopf(FIconset, e.Allgemein.Iconset);
    FIconsetVorher = GewaehlterKnopf(FIconset);
    tsZielDifferentesLernenSetState(e.Allgemein.ZielDifferentesLernen);
    tsGPSpalteEinblendenSetState(e.Allgemein.GPSpalteEinblenden);
    FColorMode->setChecked(e.FarbWerte.ColorMode);
    WaehleKnopf(FPrognoseReihenfolge, e.Analyse.PrognoseReihenfolge);
    WaehleKnopf(FStartModus, e.Analyse.StartModus);
    WaehleKnopf(FEingabeReihenfolge, e.KlassenAnalyse.EingabeReihenfolge);
    for (const tFarbfeld& f : Farbfelder)
        FaerbeFeld(FFarben.value(QString::fromLatin1(f.Name)), f.Feld(e));
    for (const tSchalterfeld& s : Schalterfelder)
        FSchalter.value(QString::fromLatin1(s.Name))->setChecked(s.Feld(e));
    FZusaetzlicheFS->clear();
    for (const QString& fach : std::as_const(e.ZusaetzlicheFS)) {
        auto* eintrag = new QListWidgetItem(fach, FZusaetzlicheFS);
        eintrag->setFlags(eintrag->flags() | Qt::ItemIsEditable);
    }
    // Has to come after the colour loop, because the grid takes its group colours from the buttons
    // that loop has just filled.
    FachersetzungenZeigen(e.FachErsetzungen);
    AbteilungenZeigen(e.Abteilungen);
    const QString sprachen = FLogik.VarnikFremdsprachen();
    FVarnikFremdsprachen->setText(QStringLiteral("Fremdsprachen in Varnik: ") +
                                  (sprachen.isEmpty() ? QStringLiteral("keine") : sprachen));
    // Hiding the tab leaves its rows in place, so Eingaben returns the departments unchanged even
    // when the user cannot see them.
    FSeiten->setTabVisible(FSeiten->indexOf(FAbteilungsSeite), FLogik.AbteilungenSichtbar());
    FZeigt = false;
}

bool TFQZ4Parameter::tsZielDifferentesLernenChecked() const
{
    return FZielDifferent->isChecked();
}

void TFQZ4Parameter::tsZielDifferentesLernenSetState(bool An)
{
    FZielDifferent->setChecked(An);
    // Needed besides the toggled handler, which stays silent when the state does not change. A new
    // box is unticked but carries the "An" caption, so setting it to false would leave the wrong
    // text.
    FZielDifferent->setText(An ? ZielDifferentAn : ZielDifferentAus);
}

bool TFQZ4Parameter::tsGPSpalteEinblendenChecked() const
{
    return FGPSpalte->isChecked();
}

void TFQZ4Parameter::tsGPSpalteEinblendenSetState(bool An)
{
    FGPSpalte->setChecked(An);
    // Sets the caption directly for the same reason as in tsZielDifferentesLernenSetState.
    FGPSpalte->setText(An ? GPSpalteAn : GPSpalteAus);
}

// Shows the chosen icon set in this dialog at once, as a preview. The other windows follow after
// saving, when tEinstellungsFenster compares the old and the new set. If the icon database is
// missing, a message appears and the choice goes back to the first set.
void TFQZ4Parameter::SymboleGewaehlt(int Satz)
{
    if (FZeigt)
        return;
    // As the windows' styling does: the program's copy where the template folder has none.
    if (FIcons.DBFN.isEmpty() && !ModulStartParameter().VarnikzentralModus)
        IconDBBereitstellen(ModulStartParameter().VorlagenPath, Programmdatenordner());
    // Must run before DBExist is tested, and after the step above, which may first have to put the
    // database in place.
    IconDBVorbereiten(FIcons, ModulStartParameter().VorlagenPath);
    if (!FIcons.DBExist) {
        // The message names the database file already known or, if there is none, the place in the
        // template folder where it is expected.
        const QString pfad =
            FIcons.DBFN.isEmpty() ? QDir(ModulStartParameter().VorlagenPath).filePath(IconDBDateiname) : FIcons.DBFN;
        ZeigeMeldung(QStringLiteral("Darstellung ändern"),
                     QStringLiteral("Fehler: Die Darstellung der Symbole kann nicht geändert werden!"),
                     QStringLiteral("Datei ") + MeldungsDaten(QDir::toNativeSeparators(pfad)) +
                         QStringLiteral(" fehlt!"),
                     miFehler, MeldungsButton::OK);
        // Selecting the first button in code does not emit idClicked, so this method is not
        // entered a second time.
        WaehleKnopf(FIconset, 0);
        return;
    }
    WendeIconSetAn(FIcons, this, Satz, true);
}

// Hands over what the controls show at this moment, including changes not yet saved as settings.
// Without a settings store the command does nothing.
void TFQZ4Parameter::ProfilSpeichern()
{
    if (!FSpeicher)
        return;
    FLogik.ProfilSpeichern(Eingaben(), *FSpeicher, ModulStartParameter().IniPath);
}

void TFQZ4Parameter::ProfilLaden()
{
    if (!FSpeicher)
        return;
    tEinstellungsEingaben neu;
    // The loaded inputs are collected in neu and reach the controls only on success. If loading
    // fails or is given up, the dialog keeps what the user had entered.
    if (FLogik.ProfilLaden(Eingaben(), *FSpeicher, ModulStartParameter().IniPath, neu))
        Zeige(neu);
}

// Accepting and rejecting both pass through here, as do Esc and the window's close button. The
// logic object gets the wish to save and the current inputs, and its answer decides what exec
// returns, so the result can differ from the button pressed.
void TFQZ4Parameter::done(int Ergebnis)
{
    QDialog::done(FLogik.Schliessen(Ergebnis == QDialog::Accepted, Eingaben()) ? QDialog::Accepted : QDialog::Rejected);
}

// Turns status tips into window titles. Qt passes an unhandled tip up through the parents, so the
// tips of the toolbar and the colour buttons arrive here. Pointing at Profil laden shows
// "Einstellungen - Einstellungen aus einer Profildatei lesen"; the empty tip on leaving brings the
// usual title back.
bool TFQZ4Parameter::event(QEvent* Ereignis)
{
    if (Ereignis->type() == QEvent::StatusTip) {
        const QString hinweis = static_cast<QStatusTipEvent*>(Ereignis)->tip();
        setWindowTitle(hinweis.isEmpty() ? FTitel : QStringLiteral("Einstellungen - ") + hinweis);
        return true;
    }
    return QDialog::event(Ereignis);
}

// Runs the dialog from building to the final takeover and returns whether it ended as saved.
// DesignGewechselt and VarnikDBOpen are handed to Abschliessen along with Parameter, so the caller
// should read them after the return.
bool TFQZ4Parameter::Ausfuehren(tProgParameter& Parameter, const tPrognoseBerechnung& PB, bool& DesignGewechselt,
                                bool& VarnikDBOpen, tEinstellungsHost& Host, tEinstellungsSpeicher* Speicher,
                                tIconDat& Icons, QWidget* Parent)
{
    tWarteCursor warten;
    // Declared before the window, which works with it until its own end; locals are destroyed in
    // reverse order, so the logic object outlives the window.
    tEinstellungsDialog logik(Parameter, PB, Host, VarnikDBOpen);
    TFQZ4Parameter fenster(logik, Speicher, Icons, Parent);
    const tAllgProgParameter& a = Parameter.Allgemein;
    WendeFensterStilAn(&fenster, {a.BildschirmFont, a.FontSizeBF, a.ErgebnisFont, a.FontSizeEF});
    fenster.Zeige(logik.Parameter2EditControls());
    // The wait cursor covers building and filling. It has to end before exec, which does not
    // return until the user closes the dialog.
    warten.Beenden();
    const bool gespeichert = fenster.exec() == QDialog::Accepted;
    // Called after a cancel as well as after a save. The window is closed by now but still exists,
    // so its controls can be read. A true answer means that the previewed design has to give way
    // to the one from the opening.
    if (logik.Abschliessen(gespeichert, fenster.Eingaben(), Parameter, DesignGewechselt, VarnikDBOpen))
        WendeDesignAn(logik.DesignBeimOeffnen());
    return gespeichert;
}
