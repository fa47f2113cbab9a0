/*
 * Expands the placeholders of a parsed OpenDocument tree with the records of a report. Preparation
 * comes first and once per tree: it numbers the paragraphs, joins placeholders that formatting has
 * split and gives each one its own text node, which the later steps rely on. Filling then walks
 * the children of every element, repeats or drops sections, replaces fields and sets the logo. A
 * stack of levels, one for each record entered, decides where a name is looked up. Errors are
 * collected with their paragraph number instead of stopping the walk, so one pass reports them
 * together.
 */
#include "printing/VorlagenFueller.h"

#include <QRegularExpression>

namespace {

const QRegularExpression& platzhalter()
{
    static const QRegularExpression r(QStringLiteral("\\{\\{[^{}]*\\}\\}"));
    return r;
}

// "{{#Name}}", "{{^Name}}", "{{/Name}}" or "{{Name}}", blanks allowed inside.
const QRegularExpression& marke()
{
    // Group 1 is the sign, empty for a plain field, and group 2 the name. The name is matched
    // lazily so that blanks before the closing braces stay outside it: "{{# Fach }}" gives "#" and
    // "Fach".
    static const QRegularExpression r(QStringLiteral("^\\{\\{\\s*([#^/]?)\\s*([^{}]*?)\\s*\\}\\}$"));
    return r;
}

bool istAbsatz(const tXmlKnoten& K)
{
    return !K.IstText && (K.Name == u"text:p" || K.Name == u"text:h");
}

// Inline elements a word processor wraps around a part of a paragraph.
bool istSpanne(const tXmlKnoten& K)
{
    return !K.IstText && (K.Name == u"text:span" || K.Name == u"text:a");
}

// The text nodes of a paragraph itself, in order: not those of paragraphs
// nested in frames, nor the titles of pictures.
void eigeneTexte(tXmlKnoten& K, QList<tXmlKnoten*>& Texte)
{
    for (auto& c : K.Kinder) {
        if (c->IstText)
            Texte.append(c.get());
        else if (!istAbsatz(*c) && c->Name != u"svg:title" && c->Name != u"svg:desc")
            eigeneTexte(*c, Texte);
    }
}

// A placeholder spread over several text nodes moves whole into the first.
void fuegeGeteilteZusammen(tXmlKnoten& Absatz)
{
    // Example: the nodes "Hallo {{Na", "me" and "}} du" start at 0, 10 and 12 of the joined text,
    // and the placeholder covers 6 to 14. The first node becomes "Hallo {{Name}}", the second is
    // emptied, and the third loses two characters and keeps " du". The nodes themselves stay in
    // the tree, so the formatting of the first one applies to the value.
    QList<tXmlKnoten*> texte;
    eigeneTexte(Absatz, texte);
    if (texte.size() < 2)
        return;
    QString ganz;
    QList<qsizetype> anfang;
    for (tXmlKnoten* t : texte) {
        anfang.append(ganz.size());
        ganz += t->Text;
    }
    // Finds the last node that starts at or before Pos, which steps over empty nodes sharing the
    // same start.
    auto knotenBei = [&](qsizetype Pos) {
        int i = 0;
        while (i + 1 < texte.size() && anfang.at(i + 1) <= Pos)
            ++i;
        return i;
    };
    QList<QRegularExpressionMatch> treffer;
    for (auto it = platzhalter().globalMatch(ganz); it.hasNext();)
        treffer.append(it.next());
    // From the last match to the first, since the starts in anfang are not updated: cutting the
    // front off a node would shift the place of a later placeholder in the same node.
    for (qsizetype m = treffer.size() - 1; m >= 0; --m) {
        const qsizetype pos = treffer.at(m).capturedStart();
        const qsizetype ende = treffer.at(m).capturedEnd();
        const int i = knotenBei(pos);
        // Asks for the last character of the placeholder, not the one behind it, which may already
        // belong to the next node.
        const int j = knotenBei(ende - 1);
        if (i == j)
            continue;
        tXmlKnoten* erster = texte.at(i);
        erster->Text = erster->Text.left(pos - anfang.at(i)) + treffer.at(m).captured();
        for (int k = i + 1; k < j; ++k)
            texte.at(k)->Text.clear();
        texte.at(j)->Text = texte.at(j)->Text.mid(ende - anfang.at(j));
    }
}

// Each placeholder into a text node of its own.
void trennePlatzhalter(tXmlKnoten& K)
{
    // "Hallo {{Name}}, du" becomes the three nodes "Hallo ", "{{Name}}" and ", du". Only then can
    // a marker be recognised by matching a whole text node.
    for (int i = 0; i < int(K.Kinder.size()); ++i) {
        tXmlKnoten& c = *K.Kinder[size_t(i)];
        if (!c.IstText) {
            trennePlatzhalter(c);
            continue;
        }
        QStringList teile;
        qsizetype pos = 0;
        for (auto it = platzhalter().globalMatch(c.Text); it.hasNext();) {
            const QRegularExpressionMatch m = it.next();
            if (m.capturedStart() > pos)
                teile << c.Text.mid(pos, m.capturedStart() - pos);
            teile << m.captured();
            pos = m.capturedEnd();
        }
        // Nothing to split: either there is no placeholder, or the text is exactly one.
        if (teile.isEmpty() || (teile.size() == 1 && pos == c.Text.size()))
            continue;
        if (pos < c.Text.size())
            teile << c.Text.mid(pos);
        K.Herausnehmen(i);
        for (const QString& t : teile)
            K.Einfuegen(i++, NeuerText(t));
        // i already stands behind the new nodes; the step back offsets the loop's own increment,
        // so no sibling is skipped.
        --i;
    }
}

// Gives numbers in document order, a paragraph before those nested in its frames, and returns the
// next free one. Joining the texts here is harmless to the walk, as it changes only their contents
// and adds or removes no nodes.
int nummeriere(tXmlKnoten& K, int Nummer)
{
    for (auto& c : K.Kinder) {
        if (c->IstText)
            continue;
        if (istAbsatz(*c)) {
            c->Absatz = Nummer++;
            fuegeGeteilteZusammen(*c);
        }
        Nummer = nummeriere(*c, Nummer);
    }
    return Nummer;
}

// Collects each name once, in upper case. It sees only markers that fill a whole text node, so the
// placeholders must have been separated before.
void sammleAbschnitte(const tXmlKnoten& K, QStringList& Namen)
{
    if (K.IstText) {
        const QRegularExpressionMatch m = marke().match(K.Text);
        if (m.hasMatch() && (m.captured(1) == u"#" || m.captured(1) == u"^") &&
            !Namen.contains(m.captured(2).toUpper()))
            Namen << m.captured(2).toUpper();
        return;
    }
    for (const auto& c : K.Kinder)
        sammleAbschnitte(*c, Namen);
}

// The cells of a table row, in order.
QList<tXmlKnoten*> zellen(tXmlKnoten& Zeile)
{
    QList<tXmlKnoten*> z;
    for (auto& c : Zeile.Kinder)
        if (!c->IstText && (c->Name == u"table:table-cell" || c->Name == u"table:covered-table-cell"))
            z.append(c.get());
    return z;
}

// The first (or last) text node below K that is exactly a placeholder.
tXmlKnoten* platzhalterText(tXmlKnoten& K, bool Letzter)
{
    // Plain fields count as well; the caller checks whether the hit is a section marker. For the
    // last one the search goes on to the end and keeps the latest hit.
    tXmlKnoten* gefunden = nullptr;
    for (auto& c : K.Kinder) {
        tXmlKnoten* t =
            c->IstText ? (marke().match(c->Text).hasMatch() ? c.get() : nullptr) : platzhalterText(*c, Letzter);
        if (t) {
            gefunden = t;
            if (!Letzter)
                return t;
        }
    }
    return gefunden;
}

void setzeWert(tXmlKnoten& Container, int& I, const QString& Wert)
{
    QString w = Wert;
    // The pair must go first, otherwise a Windows line end would give two line breaks.
    w.replace(QStringLiteral("\r\n"), QStringLiteral("\n"));
    w.replace(u'\r', u'\n');
    QString lauf;
    auto text = [&] {
        if (!lauf.isEmpty())
            Container.Einfuegen(I++, NeuerText(lauf));
        lauf.clear();
    };
    for (qsizetype i = 0; i < w.size(); ++i) {
        const QChar c = w.at(i);
        if (c == u'\n' || c == u'\t') {
            text();
            Container.Einfuegen(
                I++, NeuesElement(c == u'\n' ? QStringLiteral("text:line-break") : QStringLiteral("text:tab")));
        } else if (c == u' ' && i + 1 < w.size() && w.at(i + 1) == u' ') {
            // The format collapses runs of blanks; an indented line keeps them so.
            qsizetype n = 0;
            // The first blank stays in the text and one element stands for the rest: four blanks
            // become " " and a text:s with text:c 3, while for two the count is left out because
            // it defaults to 1.
            while (i + n < w.size() && w.at(i + n) == u' ')
                ++n;
            lauf += u' ';
            text();
            auto s = NeuesElement(QStringLiteral("text:s"));
            if (n > 2)
                s->SetzeAttribut(QStringLiteral("text:c"), QString::number(n - 1));
            Container.Einfuegen(I++, std::move(s));
            i += n - 1;
        } else if (c.unicode() >= 0x20 || c == u'\t') {
            // Other control characters are dropped, as XML 1.0 does not allow them in text.
            lauf += c;
        }
    }
    text();
}

bool istBekanntePipeline(const QString& Name)
{
    for (const tReportPipeline& p : ReportPipelines())
        if (p.Name.compare(Name, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

// Empty for a pipeline without a master and for an unknown name; it serves only to choose the
// error message for a misplaced section.
QString masterVon(const QString& Name)
{
    for (const tReportPipeline& p : ReportPipelines())
        if (p.Name.compare(Name, Qt::CaseInsensitive) == 0)
            return p.Master;
    return {};
}

} // namespace

QString tVorlagenFehler::Meldung() const
{
    // 0 means that neither the node nor an element around it has a paragraph number.
    const QString ort = Absatz > 0 ? QStringLiteral("Absatz %1").arg(Absatz) : QStringLiteral("Absatz ?");
    return (KopfFuss ? QStringLiteral("Kopf-/Fußzeile, ") : QString()) + ort + QStringLiteral(": ") + Text;
}

tVorlagenFueller::tVorlagenFueller(const tReportDaten& Daten, bool Pruefen) : FDaten(Daten), FPruefen(Pruefen) {}

int tVorlagenFueller::Vorbereiten(tXmlKnoten& Wurzel, int ErsterAbsatz)
{
    // The order matters: numbering also joins split placeholders, and separating them afterwards
    // looks at one text node at a time.
    const int naechster = nummeriere(Wurzel, ErsterAbsatz);
    trennePlatzhalter(Wurzel);
    return naechster;
}

QStringList tVorlagenFueller::AbschnittsNamen(const tXmlKnoten& Wurzel)
{
    QStringList namen;
    sammleAbschnitte(Wurzel, namen);
    return namen;
}

// Recognises the picture by its first bytes and derives the part name and type from them. The
// result is empty for no logo or another format, and MimeTyp is then left unchanged.
QString tVorlagenFueller::LogoTeil(const QByteArray& Logo, QString* MimeTyp)
{
    struct tFormat
    {
        QByteArray Anfang;
        const char* Endung;
        const char* Typ;
    };
    static const QList<tFormat> formate = {{QByteArray("\x89PNG", 4), "png", "image/png"},
                                           {QByteArray("\xff\xd8\xff", 3), "jpg", "image/jpeg"},
                                           {QByteArray("GIF8"), "gif", "image/gif"},
                                           {QByteArray("BM"), "bmp", "image/bmp"}};
    for (const tFormat& f : formate)
        if (Logo.startsWith(f.Anfang)) {
            if (MimeTyp)
                *MimeTyp = QLatin1String(f.Typ);
            return QStringLiteral("QZ4SchulLogo.") + QLatin1String(f.Endung);
        }
    return {};
}

void tVorlagenFueller::Fuelle(tXmlKnoten& Bereich, bool KopfFuss)
{
    FKopfFuss = KopfFuss;
    // The lowest level is the root record without a pipeline name, so its fields can be reached
    // from everywhere. Errors add up over several calls, which lets text and page styles share one
    // list.
    QList<tEbene> ebenen{{QString(), &FDaten.Wurzel}};
    verarbeiteKinder(Bereich, ebenen);
}

void tVorlagenFueller::fehler(int Absatz, const QString& Text)
{
    FFehler.append({FKopfFuss, Absatz, Text});
}

int tVorlagenFueller::absatzVon(const tXmlKnoten* K)
{
    for (; K; K = K->Eltern)
        if (K->Absatz > 0)
            return K->Absatz;
    return 0;
}

// Tells whether a node as a whole is a section marker; a plain field gives none. A paragraph
// holding nothing but the marker counts itself, so it vanishes with the marker and leaves no blank
// line. A span counts when its only non-empty child does, while a marker beside other text is
// found one step deeper, among the paragraph's own children.
tVorlagenFueller::tMarke tVorlagenFueller::markeVon(const tXmlKnoten& K)
{
    QString text;
    if (K.IstText) {
        text = K.Text;
    } else if (istSpanne(K)) {
        const tXmlKnoten* einziger = nullptr;
        for (const auto& c : K.Kinder) {
            if (c->IstText && c->Text.isEmpty())
                continue;
            if (einziger)
                return {};
            einziger = c.get();
        }
        return einziger ? markeVon(*einziger) : tMarke{};
    } else if (istAbsatz(K)) {
        text = K.GesamtText().trimmed();
    } else {
        return {};
    }
    const QRegularExpressionMatch m = marke().match(text);
    if (!m.hasMatch() || m.captured(1).isEmpty())
        return {};
    const QString a = m.captured(1);
    return {a == u"#" ? tArt::Anfang : a == u"^" ? tArt::Umkehr : tArt::Ende, m.captured(2)};
}

void tVorlagenFueller::verarbeiteKinder(tXmlKnoten& Container, QList<tEbene>& Ebenen)
{
    // An index instead of an iterator, because children are removed and inserted on the way. After
    // a removal i stays, as the next sibling has moved up to it.
    int i = 0;
    while (i < int(Container.Kinder.size())) {
        tXmlKnoten* k = Container.Kinder[size_t(i)].get();
        const tMarke m = markeVon(*k);
        if (m.Art == tArt::Ende) {
            fehler(absatzVon(k), QStringLiteral("Abschnittsende „{{/%1}}“ ohne passenden Anfang").arg(m.Name));
            Container.Herausnehmen(i);
            continue;
        }
        if (m.Art != tArt::Keine) {
            // Start and end must be siblings. Sections of the same name may nest: in "#A #A /A /A"
            // the second start raises tiefe to 1, the first end lowers it to 0, and the second end
            // is the match. "^" counts as a start too.
            int tiefe = 0;
            int ende = -1;
            for (int s = i + 1; s < int(Container.Kinder.size()) && ende < 0; ++s) {
                const tMarke n = markeVon(*Container.Kinder[size_t(s)]);
                if (n.Art == tArt::Keine || n.Name.compare(m.Name, Qt::CaseInsensitive) != 0)
                    continue;
                if (n.Art != tArt::Ende)
                    ++tiefe;
                else if (tiefe-- == 0)
                    ende = s;
            }
            // Read before the marker is taken out, since k is gone afterwards.
            const int absatz = absatzVon(k);
            if (ende < 0) {
                fehler(absatz, QStringLiteral("Abschnitt „{{%1%2}}“ wird nicht geschlossen")
                                   .arg(m.Art == tArt::Anfang ? QStringLiteral("#") : QStringLiteral("^"))
                                   .arg(m.Name));
                // Only the marker goes; what follows is still processed, so further errors are
                // found in the same pass.
                Container.Herausnehmen(i);
                continue;
            }
            auto vorlage = NeuesElement(QString());
            // With the start marker gone, each removal at i brings up the next node. For i = 2 and
            // ende = 5 two nodes move into the template, and the end marker is then the one at i.
            Container.Herausnehmen(i);
            for (int s = i + 1; s < ende; ++s)
                vorlage->Einfuegen(int(vorlage->Kinder.size()), Container.Herausnehmen(i));
            Container.Herausnehmen(i);
            // Clones lose their place in the tree; numbers of the paragraphs
            // around stay reachable through the copies' own numbers.
            for (QList<tEbene>& e : abschnittsEbenen(m, Ebenen, absatz)) {
                auto kopie = vorlage->Kopie();
                kopie->Absatz = absatz;
                // Each copy is filled while detached and then moved in front of i, so finished
                // content is not walked again. With no repetition the section simply disappears.
                verarbeiteKinder(*kopie, e);
                while (!kopie->Kinder.empty())
                    Container.Einfuegen(i++, kopie->Herausnehmen(0));
            }
            continue;
        }
        if (k->IstText) {
            const QRegularExpressionMatch f = marke().match(k->Text);
            // Section markers were handled above, so a match here is a plain field.
            if (f.hasMatch())
                ersetzeFeld(Container, i, f.captured(2), Ebenen);
            else
                ++i;
            continue;
        }
        if (k->Name == u"table:table-row" && verarbeiteZeile(Container, i, Ebenen))
            continue;
        if (k->Name == u"draw:frame" &&
            k->Attribut(QStringLiteral("draw:name")).compare(u"SchulLogo", Qt::CaseInsensitive) == 0) {
            verarbeiteLogo(Container, i);
            continue;
        }
        verarbeiteKinder(*k, Ebenen);
        ++i;
    }
}

// Handles a row whose first cell opens a section and whose last cell closes it: the markers sit in
// different cells, where the sibling search cannot pair them. The whole row is repeated for each
// record, three records giving three rows and none removing it. False leaves the row unchanged for
// the ordinary walk.
bool tVorlagenFueller::verarbeiteZeile(tXmlKnoten& Container, int& I, QList<tEbene>& Ebenen)
{
    tXmlKnoten& zeile = *Container.Kinder[size_t(I)];
    const QList<tXmlKnoten*> z = zellen(zeile);
    if (z.isEmpty())
        return false;
    tXmlKnoten* anfang = platzhalterText(*z.first(), false);
    tXmlKnoten* ende = platzhalterText(*z.last(), true);
    if (!anfang || !ende || anfang == ende)
        return false;
    const tMarke a = markeVon(*anfang);
    const tMarke e = markeVon(*ende);
    if (a.Art == tArt::Keine || a.Art == tArt::Ende || e.Art != tArt::Ende ||
        a.Name.compare(e.Name, Qt::CaseInsensitive) != 0)
        return false;
    // Only a marker that opens the first cell and one that closes the last
    // make a row loop; elsewhere they are sections inside the cells.
    if (!z.first()->GesamtText().trimmed().startsWith(anfang->Text) ||
        !z.last()->GesamtText().trimmed().endsWith(ende->Text))
        return false;
    // Emptied in the original before copying, otherwise each copy would meet its markers again and
    // report them.
    anfang->Text.clear();
    ende->Text.clear();
    const int absatz = absatzVon(anfang);
    auto vorlage = Container.Herausnehmen(I);
    for (QList<tEbene>& ebenen : abschnittsEbenen(a, Ebenen, absatz)) {
        auto kopie = vorlage->Kopie();
        verarbeiteKinder(*kopie, ebenen);
        Container.Einfuegen(I++, std::move(kopie));
    }
    return true;
}

void tVorlagenFueller::ersetzeFeld(tXmlKnoten& Container, int& I, const QString& Name, QList<tEbene>& Ebenen)
{
    // The number comes from the node's ancestors, so it is read while the node is still in the
    // tree.
    const int absatz = absatzVon(Container.Kinder[size_t(I)].get());
    QString wert;
    if (!feldWert(Name, Ebenen, wert))
        fehler(absatz, QStringLiteral("Unbekanntes Feld „{{%1}}“").arg(Name));
    Container.Herausnehmen(I);
    // A check only looks the name up; the tree it works on is not written out.
    if (!FPruefen)
        setzeWert(Container, I, wert);
}

void tVorlagenFueller::verarbeiteLogo(tXmlKnoten& Container, int& I)
{
    const QString teil = LogoTeil(FDaten.SchulLogo);
    // Without a usable logo the whole frame goes, so the placeholder picture does not show up in
    // the document.
    if (teil.isEmpty() && !FPruefen) {
        Container.Herausnehmen(I);
        return;
    }
    tXmlKnoten& rahmen = *Container.Kinder[size_t(I)];
    bool gesetzt = false;
    for (int c = 0; c < int(rahmen.Kinder.size());) {
        tXmlKnoten& k = *rahmen.Kinder[size_t(c)];
        if (k.IstText || k.Name != u"draw:image") {
            ++c;
            continue;
        }
        if (gesetzt) { // further renditions of the designer's picture
            rahmen.Herausnehmen(c);
            continue;
        }
        k.SetzeAttribut(QStringLiteral("xlink:href"), QStringLiteral("Pictures/") + teil);
        // This attribute and the children describe the picture of the template, such as its type
        // or embedded data; only the link to the logo may remain. Size and position belong to the
        // frame and are kept.
        k.Attribute.removeIf([](const QPair<QString, QString>& a) { return a.first == u"loext:mime-type"; });
        k.Kinder.clear();
        gesetzt = true;
        ++c;
    }
    if (!gesetzt) {
        auto bild = NeuesElement(QStringLiteral("draw:image"));
        bild->SetzeAttribut(QStringLiteral("xlink:href"), QStringLiteral("Pictures/") + teil);
        bild->SetzeAttribut(QStringLiteral("xlink:type"), QStringLiteral("simple"));
        bild->SetzeAttribut(QStringLiteral("xlink:show"), QStringLiteral("embed"));
        bild->SetzeAttribut(QStringLiteral("xlink:actuate"), QStringLiteral("onLoad"));
        rahmen.Einfuegen(0, std::move(bild));
    }
    // Tells the caller to put the picture into the package, as only the reference is set here.
    FLogoBenutzt = true;
    ++I;
}

// Returns one stack of levels for each time the section is to appear; an empty list drops it. The
// search runs from the innermost level outwards and stops at the first record that has the
// pipeline, even when it is empty. The levels point into the report data, which must stay
// unchanged during filling.
QList<QList<tVorlagenFueller::tEbene>> tVorlagenFueller::abschnittsEbenen(const tMarke& M, const QList<tEbene>& Ebenen,
                                                                          int Absatz)
{
    const QString name = M.Name.toUpper();
    QList<QList<tEbene>> ergebnis;
    for (qsizetype e = Ebenen.size() - 1; e >= 0; --e) {
        const auto p = Ebenen.at(e).Datensatz->Pipelines.constFind(name);
        if (p == Ebenen.at(e).Datensatz->Pipelines.constEnd())
            continue;
        // "^" shows its content once, with the levels unchanged, if the pipeline has no records. A
        // check enters every known section once, with the first sample record where there is one,
        // so names in both kinds are tested.
        if (FPruefen || M.Art == tArt::Umkehr) {
            if (FPruefen || p->isEmpty())
                ergebnis.append(Ebenen);
            if (FPruefen && !p->isEmpty())
                ergebnis.last().append({name, &p->first()});
            return ergebnis;
        }
        for (const tReportDatensatz& d : *p) {
            ergebnis.append(Ebenen);
            ergebnis.last().append({name, &d});
        }
        return ergebnis;
    }
    QString wert;
    if (feldWert(M.Name, Ebenen, wert)) {
        const bool voll = !wert.trimmed().isEmpty();
        // A field used as a section is a condition: with a blank value "#" gives nothing and "^"
        // its content once, with text it is the other way round. No level is added.
        if (FPruefen || (M.Art == tArt::Anfang) == voll)
            ergebnis.append(Ebenen);
        return ergebnis;
    }
    if (istBekanntePipeline(M.Name) && !masterVon(M.Name).isEmpty())
        fehler(Absatz,
               QStringLiteral("Abschnitt „%1“ steht außerhalb eines Abschnitts „%2“").arg(M.Name, masterVon(M.Name)));
    else
        fehler(Absatz, QStringLiteral("Unbekannter Abschnitt „%1“ (weder Pipeline noch Feld)").arg(M.Name));
    return ergebnis;
}

// Finds a value by its upper-case name; false means unknown, whereas a known but empty field gives
// true. Without a dot the innermost record that has the field wins, so a nested record hides equal
// names further out.
bool tVorlagenFueller::feldWert(const QString& Name, const QList<tEbene>& Ebenen, QString& Wert) const
{
    Wert.clear();
    const qsizetype punkt = Name.indexOf(u'.');
    if (punkt < 0) {
        const QString feld = Name.trimmed().toUpper();
        for (qsizetype e = Ebenen.size() - 1; e >= 0; --e) {
            const auto f = Ebenen.at(e).Datensatz->Felder.constFind(feld);
            if (f != Ebenen.at(e).Datensatz->Felder.constEnd()) {
                Wert = *f;
                return true;
            }
        }
        return false;
    }
    const QString pipeline = Name.left(punkt).trimmed().toUpper();
    const QString feld = Name.mid(punkt + 1).trimmed().toUpper();
    // With a dot the innermost entered record of that pipeline decides alone: if it lacks the
    // field, no outer record is tried.
    for (qsizetype e = Ebenen.size() - 1; e >= 0; --e) {
        if (Ebenen.at(e).Pipeline != pipeline)
            continue;
        const auto f = Ebenen.at(e).Datensatz->Felder.constFind(feld);
        if (f == Ebenen.at(e).Datensatz->Felder.constEnd())
            return false;
        Wert = *f;
        return true;
    }
    // A pipeline not entered (such as "Schuldaten"): its first record.
    for (qsizetype e = Ebenen.size() - 1; e >= 0; --e) {
        const auto p = Ebenen.at(e).Datensatz->Pipelines.constFind(pipeline);
        // Unlike in a section, an empty pipeline does not end the search here; an outer level may
        // still have a record.
        if (p == Ebenen.at(e).Datensatz->Pipelines.constEnd() || p->isEmpty())
            continue;
        const auto f = p->first().Felder.constFind(feld);
        if (f == p->first().Felder.constEnd())
            return false;
        Wert = *f;
        return true;
    }
    return false;
}
