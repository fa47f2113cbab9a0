/*
 * Builds a message dialog from a tMeldung and ends it with the result of the button pressed. The
 * constructor sets the order: icon and texts, the expander for the details, the buttons, then what
 * depends on them. Each button is entered in m_buttons with its result, and from this list the
 * default button and the answer to Escape or the close box are derived. The position comes last,
 * because it needs the final size.
 */
#include "app/ui/MeldungsDialog.h"

#include "app/ui/FensterBilder.h"

#include <QApplication>
#include <QButtonGroup>
#include <QCommandLinkButton>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QStyle>
#include <QToolButton>
#include <QVBoxLayout>

namespace {

constexpr int IconGroesse = 32;
constexpr int TextBreite = 360;

// Bits may hold several flags: one of them is enough to show the button, and all of them lead to
// the same Ergebnis.
struct tStandardButton
{
    quint16 Bits;
    int Ergebnis;
    const char* Text;
    const char* Name;
};

// In the order the buttons stand; Abort has no button of its own and
// answers as Cancel.
const tStandardButton StandardButtons[] = {
    {MeldungsButton::OK, MeldungsErgebnis::OK, "OK", "buttonOK"},
    {MeldungsButton::Ja, MeldungsErgebnis::Ja, "&Ja", "buttonJa"},
    {MeldungsButton::Nein, MeldungsErgebnis::Nein, "&Nein", "buttonNein"},
    {MeldungsButton::Wiederholen, MeldungsErgebnis::Wiederholen, "&Wiederholen", "buttonWiederholen"},
    {MeldungsButton::Abbrechen | MeldungsButton::Abbruch, MeldungsErgebnis::Abbrechen, "Abbrechen", "buttonAbbrechen"},
    {MeldungsButton::Schliessen, MeldungsErgebnis::Schliessen, "&Schließen", "buttonSchliessen"},
};

// Art indexes the table of names directly, so their order has to follow the values of the mi
// constants used below. A null icon is a valid answer; the constructor then adds no icon label.
QIcon iconFuer(quint8 Art, const QStyle* Stil)
{
    // The icon store's picture of the kind; the style's where there is none.
    static const char* const bildnamen[] = {"dialog-warning", "dialog-error", "dialog-information", "dialog-question"};
    // Kinds beyond the four names, and pictures the store does not have, fall through to the
    // switch.
    if (Art < std::size(bildnamen)) {
        const QIcon bild = BilderAnwender()->Bild(QString::fromLatin1(bildnamen[Art]));
        if (!bild.isNull())
            return bild;
    }
    switch (Art) {
    case miWarnung:
        return Stil->standardIcon(QStyle::SP_MessageBoxWarning);
    case miFehler:
        return Stil->standardIcon(QStyle::SP_MessageBoxCritical);
    case miInformation:
        return Stil->standardIcon(QStyle::SP_MessageBoxInformation);
    case miFrage:
        return Stil->standardIcon(QStyle::SP_MessageBoxQuestion);
    case miAnwendung:
        return QApplication::windowIcon();
    default:
        return {};
    }
}

QLabel* neuerText(const QString& Text, const char* Name, QWidget* Eltern)
{
    auto* label = new QLabel(Text, Eltern);
    label->setObjectName(QLatin1String(Name));
    // Texts come from files and the database as well: never read as HTML.
    label->setTextFormat(Qt::PlainText);
    label->setWordWrap(true);
    // A wrapping label has no natural width of its own; without a minimum the text could be broken
    // into a narrow, tall column.
    label->setMinimumWidth(TextBreite);
    label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    // A hidden label takes no room in the layout, so an empty text leaves no gap.
    label->setVisible(!Text.isEmpty());
    return label;
}

// A caption is shown as it stands; "&" would otherwise become a shortcut.
QString alsButtonText(QString Caption)
{
    // Works on its own copy of the caption: "Speichern & Schließen" becomes "Speichern &&
    // Schließen", which Qt draws with a single "&".
    return Caption.replace(QLatin1Char('&'), QLatin1String("&&"));
}

} // namespace

TMeldungsDialog::TMeldungsDialog(const tMeldung& Meldung, QWidget* Owner) : QDialog(Owner)
{
    setObjectName(QStringLiteral("meldungsDialog"));
    setWindowFlag(Qt::WindowStaysOnTopHint);
    setWindowFlag(Qt::WindowContextHelpButtonHint, false);
    setWindowTitle(Meldung.AnzeigeTitel.isEmpty() ? QGuiApplication::applicationDisplayName() : Meldung.AnzeigeTitel);

    auto* haupt = new QVBoxLayout(this);
    // Ties the dialog to the size its layout asks for: it grows and shrinks when the details are
    // opened or closed, and the user cannot resize it.
    haupt->setSizeConstraint(QLayout::SetFixedSize);
    auto* oben = new QHBoxLayout;
    haupt->addLayout(oben);

    const QIcon icon = Meldung.ZeigtIcon() ? iconFuer(Meldung.Icon, style()) : QIcon();
    if (!icon.isNull()) {
        auto* iconLabel = new QLabel(this);
        iconLabel->setObjectName(QStringLiteral("icon"));
        iconLabel->setPixmap(icon.pixmap(IconGroesse, IconGroesse));
        iconLabel->setAlignment(Qt::AlignTop);
        oben->addWidget(iconLabel, 0, Qt::AlignTop);
    }
    auto* spalte = new QVBoxLayout;
    oben->addLayout(spalte, 1);
    // Creates m_details, which klappeDetails needs below.
    baueTexte(Meldung, spalte);

    auto* leiste = new QHBoxLayout;
    haupt->addLayout(leiste);
    if (!Meldung.Details.isEmpty()) {
        m_expander = new QToolButton(this);
        m_expander->setObjectName(QStringLiteral("expander"));
        m_expander->setCheckable(true);
        m_expander->setAutoRaise(true);
        m_expander->setToolButtonStyle(Qt::ToolButtonTextBesideIcon);
        connect(m_expander, &QToolButton::toggled, this, &TMeldungsDialog::klappeDetails);
        leiste->addWidget(m_expander);
        // A new button is unchecked and emits no toggled signal for that, so the call sets the
        // first caption and arrow and hides the details.
        klappeDetails(false);
    }
    // The stretch keeps the expander at the left and pushes the buttons to the right.
    leiste->addStretch(1);
    // Must come before the next two calls, which search the list of buttons it fills.
    baueButtons(Meldung, spalte, leiste);
    setzeStandardButton(Meldung);
    setzeAbbruchErgebnis(Meldung);
    positioniere(Meldung.ZentriertAufBildschirm);
}

void TMeldungsDialog::baueTexte(const tMeldung& Meldung, QVBoxLayout* Spalte)
{
    QLabel* anweisung = neuerText(Meldung.Anweisung, "anweisung", this);
    QFont schrift = anweisung->font();
    schrift.setBold(true);
    // A font set in pixels reports a point size of -1 and keeps its size; one of 10 points becomes
    // 12.5.
    if (schrift.pointSizeF() > 0)
        schrift.setPointSizeF(schrift.pointSizeF() * 1.25);
    anweisung->setFont(schrift);
    Spalte->addWidget(anweisung);
    Spalte->addWidget(neuerText(Meldung.AnzeigeInhalt, "inhalt", this));
    m_details = neuerText(Meldung.Details, "details", this);
    Spalte->addWidget(m_details);

    if (!Meldung.RadioButtons.isEmpty()) {
        // Only shown: the caller gets no selection back, so the group just
        // keeps one of them checked.
        auto* gruppe = new QButtonGroup(this);
        for (qsizetype i = 0; i < Meldung.RadioButtons.size(); ++i) {
            auto* radio = new QRadioButton(alsButtonText(Meldung.RadioButtons[i]), this);
            radio->setObjectName(QStringLiteral("radio_%1").arg(i));
            radio->setChecked(i == 0);
            gruppe->addButton(radio);
            Spalte->addWidget(radio);
        }
    }
}

// The message's own choices come first, then the standard buttons in table order. The first one
// created matters, as setzeStandardButton falls back to it.
void TMeldungsDialog::baueButtons(const tMeldung& Meldung, QVBoxLayout* Spalte, QHBoxLayout* Leiste)
{
    for (qsizetype i = 0; i < Meldung.AuswahlButtons.size(); ++i) {
        const QString text = alsButtonText(Meldung.AuswahlButtons[i]);
        // The result carries the position in the list: the third choice answers ErsteAuswahl + 2.
        // setzeAbbruchErgebnis uses the same sum.
        const int ergebnis = MeldungsErgebnis::ErsteAuswahl + int(i);
        if (Meldung.AlsCommandLinks())
            Spalte->addWidget(neuerButton(new QCommandLinkButton(text, this), ergebnis));
        else
            Leiste->addWidget(neuerButton(new QPushButton(text, this), ergebnis));
        // neuerButton has just appended this button, so it is the last in the list.
        m_buttons.last().first->setObjectName(QStringLiteral("auswahl_%1").arg(i));
    }
    quint16 bits = Meldung.Buttons;
    // Collects the bits that lead to a button. Other bits alone would show none, so they do not
    // count when the check below looks for one.
    quint16 bekannteBits = 0;
    for (const tStandardButton& art : StandardButtons)
        bekannteBits |= art.Bits;
    // A message without any button could never be closed: it gets OK.
    if (m_buttons.isEmpty() && !(bits & bekannteBits))
        bits = MeldungsButton::OK;
    // A button appears once even if several of its bits are set: Abbrechen and Abbruch together
    // give one "Abbrechen".
    for (const tStandardButton& art : StandardButtons) {
        if (!(bits & art.Bits))
            continue;
        QAbstractButton* button = neuerButton(new QPushButton(QString::fromUtf8(art.Text), this), art.Ergebnis);
        button->setObjectName(QLatin1String(art.Name));
        Leiste->addWidget(button);
    }
}

// Every button must be made through here: this enters it in the list and connects it to done(),
// which closes the dialog with its result. The button is returned so that the caller can place it.
QAbstractButton* TMeldungsDialog::neuerButton(QAbstractButton* Button, int Ergebnis)
{
    m_buttons.append({Button, Ergebnis});
    connect(Button, &QAbstractButton::clicked, this, [this, Ergebnis] { done(Ergebnis); });
    return Button;
}

// The first button is the default unless the message is a selection and names the result of
// another one.
void TMeldungsDialog::setzeStandardButton(const tMeldung& Meldung)
{
    // value(0) gives a null pointer instead of failing on an empty list, hence the check before
    // the focus is set.
    QAbstractButton* standard = m_buttons.value(0).first;
    if (Meldung.IstAuswahl) {
        for (const auto& [button, ergebnis] : std::as_const(m_buttons))
            if (ergebnis == Meldung.StandardButton)
                standard = button;
    }
    // QCommandLinkButton derives from QPushButton, so the cast succeeds for command links as well.
    if (auto* push = qobject_cast<QPushButton*>(standard))
        push->setDefault(true);
    if (standard)
        standard->setFocus();
}

// Picks the result for leaving without a button, the first match deciding: Abbrechen, Schliessen,
// the only button there is, or a choice captioned exactly "Abbrechen". With just Ja and Nein
// nothing matches and the member keeps its value.
void TMeldungsDialog::setzeAbbruchErgebnis(const tMeldung& Meldung)
{
    QList<int> ergebnisse;
    for (const auto& [button, ergebnis] : std::as_const(m_buttons))
        ergebnisse << ergebnis;
    if (ergebnisse.contains(MeldungsErgebnis::Abbrechen))
        m_abbruchErgebnis = MeldungsErgebnis::Abbrechen;
    else if (ergebnisse.contains(MeldungsErgebnis::Schliessen))
        m_abbruchErgebnis = MeldungsErgebnis::Schliessen;
    else if (ergebnisse.size() == 1)
        m_abbruchErgebnis = ergebnisse.first();
    else if (const qsizetype i = Meldung.AuswahlButtons.indexOf(QStringLiteral("Abbrechen")); i >= 0)
        m_abbruchErgebnis = MeldungsErgebnis::ErsteAuswahl + int(i);
}

// Escape and the close box both end up here. While the result is 0 the call does nothing and the
// dialog stays open, so the user has to press a button.
void TMeldungsDialog::reject()
{
    if (m_abbruchErgebnis != 0)
        done(m_abbruchErgebnis);
}

// Needs both m_expander and m_details. Showing or hiding the label changes what the layout asks
// for, and the fixed size constraint adapts the dialog.
void TMeldungsDialog::klappeDetails(bool Offen)
{
    m_expander->setText(Offen ? QStringLiteral("weniger ...") : QStringLiteral("mehr ..."));
    m_expander->setArrowType(Offen ? Qt::UpArrow : Qt::DownArrow);
    m_details->setVisible(Offen);
}

void TMeldungsDialog::positioniere(bool AufBildschirm)
{
    // The parent may be a widget inside a window; the dialog is centred over the whole window.
    QWidget* owner = parentWidget() ? parentWidget()->window() : nullptr;
    QScreen* bildschirm = owner ? owner->screen() : QGuiApplication::primaryScreen();
    if (!bildschirm)
        return;
    const QRect flaeche = bildschirm->availableGeometry();
    // Without an owner, or when the message asks for it, the centre is that of the screen's
    // available area.
    const QRect ziel = owner && !AufBildschirm ? owner->frameGeometry() : flaeche;
    // The dialog has not been shown yet, so its size is brought up to date before it is read.
    adjustSize();
    QRect rahmen(QPoint(), size());
    rahmen.moveCenter(ziel.center());
    // Over a small window near the edge the dialog would stick out of the
    // screen; it stays whole on it.
    rahmen.moveLeft(qMax(flaeche.left(), qMin(rahmen.left(), flaeche.right() - rahmen.width())));
    // The upper limit is applied first and the top edge wins. On a screen from 0 to 1079, a dialog
    // 200 high wanting top 950 moves to 1079 - 200 = 879; one 1200 high would get -121 and is put
    // at 0, so its beginning stays in sight.
    rahmen.moveTop(qMax(flaeche.top(), qMin(rahmen.top(), flaeche.bottom() - rahmen.height())));
    move(rahmen.topLeft());
}
