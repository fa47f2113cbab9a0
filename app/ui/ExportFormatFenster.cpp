/*
 * Lets the user pick an export format and, where the format needs one, a file name. The widgets
 * hold no state of their own that counts: every input goes to m_wahl, and zeigeZustand then brings
 * the file-name row in line with it. The window ends by accept after a successful export or by
 * reject, and the caller reads the result from m_wahl in both cases.
 */
#include "app/ui/ExportFormatFenster.h"

#include "app/ui/FensterBilder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QEvent>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

TfExportFormat::TfExportFormat(const tExportFormat& Start, QWidget* Eltern)
    : QDialog(Eltern), m_wahl(Start), m_formate(new QButtonGroup(this)),
      m_dateinameLabel(new QLabel(QStringLiteral("&Dateiname"), this)), m_dateiname(new QLineEdit(this)),
      m_datei(new QPushButton(QStringLiteral("Datei"), this))
{
    setObjectName(QStringLiteral("fExportFormat"));
    setWindowTitle(QStringLiteral("Export-Format wählen"));

    auto* gruppe = new QGroupBox(QStringLiteral("&Format"), this);
    gruppe->setObjectName(QStringLiteral("rgFormat"));
    auto* radios = new QVBoxLayout(gruppe);
    const QList<tExportFormatInfo>& formate = ExportFormate();
    for (int i = 0; i < formate.size(); ++i) {
        auto* radio = new QRadioButton(formate[i].Bezeichnung, gruppe);
        radio->setObjectName(QStringLiteral("rbFormat") + formate[i].Zeichen);
        // The button's id is the index into ExportFormate(); formatGewaehlt uses it to find the
        // format again.
        m_formate->addButton(radio, i);
        radios->addWidget(radio);
    }

    m_dateiname->setObjectName(QStringLiteral("edDateiname"));
    m_dateinameLabel->setBuddy(m_dateiname);
    m_dateiname->installEventFilter(this);
    m_datei->setObjectName(QStringLiteral("btDatei"));
    auto* zeile = new QHBoxLayout;
    zeile->addWidget(m_dateiname, 1);
    zeile->addWidget(m_datei);

    auto* schliessen = new QPushButton(QStringLiteral("&Schließen"), this);
    schliessen->setObjectName(QStringLiteral("btSchliessen"));
    auto* exportieren = new QPushButton(QStringLiteral("E&xport"), this);
    exportieren->setObjectName(QStringLiteral("btExport"));
    exportieren->setDefault(true);
    SetzeBildname(m_datei, QStringLiteral("document-save-as"));
    SetzeBildname(schliessen, QStringLiteral("window-close"));
    SetzeBildname(exportieren, QStringLiteral("document-export"));
    WendeFensterBilderAn(this);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addStretch(1);
    knoepfe->addWidget(schliessen);
    knoepfe->addWidget(exportieren);

    auto* layout = new QVBoxLayout(this);
    layout->addWidget(gruppe);
    layout->addWidget(m_dateinameLabel);
    layout->addLayout(zeile);
    layout->addLayout(knoepfe);

    for (int i = 0; i < formate.size(); ++i) {
        if (formate[i].Zeichen == m_wahl.Format())
            m_formate->button(i)->setChecked(true);
    }
    m_dateiname->setText(m_wahl.Dateiname());
    zeigeZustand();

    connect(m_formate, &QButtonGroup::idClicked, this, &TfExportFormat::formatGewaehlt);
    // textEdited reports only the user's typing, so the setText in zeigeZustand does not come back
    // here.
    connect(m_dateiname, &QLineEdit::textEdited, this, [this](const QString& Text) { m_wahl.SetzeDateiname(Text); });
    connect(m_datei, &QPushButton::clicked, this, &TfExportFormat::dateiWaehlen);
    connect(exportieren, &QPushButton::clicked, this, &TfExportFormat::exportieren);
    connect(schliessen, &QPushButton::clicked, this, &TfExportFormat::reject);
    // Tied to the signal instead of the button, so Escape and the title bar's close button also
    // reach Schliessen.
    connect(this, &QDialog::rejected, this, [this] { m_wahl.Schliessen(); });
}

bool TfExportFormat::eventFilter(QObject* Objekt, QEvent* Ereignis)
{
    if (Objekt == m_dateiname && Ereignis->type() == QEvent::MouseButtonDblClick) {
        dateiWaehlen();
        // The double-click is used up here; the edit would otherwise select a word with it.
        return true;
    }
    return QDialog::eventFilter(Objekt, Ereignis);
}

void TfExportFormat::formatGewaehlt(int Index)
{
    m_wahl.WaehleFormat(ExportFormate().at(Index).Zeichen);
    zeigeZustand();
}

void TfExportFormat::dateiWaehlen()
{
    if (m_wahl.DateiWaehlen())
        zeigeZustand();
}

void TfExportFormat::exportieren()
{
    // Without success the window stays open and shows the chooser's present state.
    if (m_wahl.Exportieren())
        accept();
    else
        zeigeZustand();
}

void TfExportFormat::zeigeZustand()
{
    const bool datei = m_wahl.DateinameSichtbar();
    m_dateinameLabel->setVisible(datei);
    m_dateiname->setVisible(datei);
    m_datei->setVisible(datei);
    // Setting an equal text would still move the cursor to the end of the edit.
    if (m_dateiname->text() != m_wahl.Dateiname())
        m_dateiname->setText(m_wahl.Dateiname());
}

void tFensterExportFormatWaehler::Waehle(tExportFormat& Format)
{
    TfExportFormat fenster(Format, QApplication::activeWindow());
    fenster.exec();
    // Copied whatever exec returned, because m_wahl has already taken note of a rejection; it must
    // happen while the window still exists.
    Format = fenster.Ergebnis();
}
