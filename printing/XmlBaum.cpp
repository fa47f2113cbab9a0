/*
 * Turns XML bytes into a tree of heap nodes and writes such a tree back out. LiesXml keeps a
 * pointer to the element that is open at the moment and hangs each new node below it; SchreibeXml
 * walks the finished tree recursively. A node owns its children through Kinder, while Eltern is a
 * plain back pointer that Einfuegen, Herausnehmen and Kopie keep in step, so nodes should move
 * through these and not through the vector itself.
 */
#include "printing/XmlBaum.h"

#include <QXmlStreamReader>
#include <QXmlStreamWriter>

QString tXmlKnoten::Attribut(const QString& N) const
{
    for (const auto& a : Attribute)
        if (a.first == N)
            return a.second;
    return {};
}

// Changes an existing value in place, so the attribute keeps its position when the tree is
// written; a new one goes to the end.
void tXmlKnoten::SetzeAttribut(const QString& N, const QString& Wert)
{
    for (auto& a : Attribute)
        if (a.first == N) {
            a.second = Wert;
            return;
        }
    Attribute.append({N, Wert});
}

int tXmlKnoten::Position(const tXmlKnoten* Kind) const
{
    for (size_t i = 0; i < Kinder.size(); ++i)
        if (Kinder[i].get() == Kind)
            return int(i);
    return -1;
}

// Pos may run from 0 up to and including the number of children, which appends. The returned
// pointer stays valid when Kinder grows, because the vector moves only the owning pointers and not
// the nodes.
tXmlKnoten* tXmlKnoten::Einfuegen(int Pos, std::unique_ptr<tXmlKnoten> Kind)
{
    Kind->Eltern = this;
    tXmlKnoten* k = Kind.get();
    Kinder.insert(Kinder.begin() + Pos, std::move(Kind));
    return k;
}

// Pos must be the index of an existing child. The caller becomes the owner; dropping the result
// deletes the whole subtree.
std::unique_ptr<tXmlKnoten> tXmlKnoten::Herausnehmen(int Pos)
{
    std::unique_ptr<tXmlKnoten> k = std::move(Kinder[size_t(Pos)]);
    Kinder.erase(Kinder.begin() + Pos);
    k->Eltern = nullptr;
    return k;
}

// The copy's root has no Eltern until it is inserted somewhere.
std::unique_ptr<tXmlKnoten> tXmlKnoten::Kopie() const
{
    auto k = std::make_unique<tXmlKnoten>();
    k->IstText = IstText;
    k->Name = Name;
    k->Text = Text;
    k->Attribute = Attribute;
    k->Absatz = Absatz;
    for (const auto& c : Kinder) {
        auto kc = c->Kopie();
        kc->Eltern = k.get();
        k->Kinder.push_back(std::move(kc));
    }
    return k;
}

QString tXmlKnoten::GesamtText() const
{
    if (IstText)
        return Text;
    QString t;
    for (const auto& c : Kinder)
        t += c->GesamtText();
    return t;
}

// Searches depth first in document order and does not test the node itself, so a match nested in
// the first child wins over a direct second child.
tXmlKnoten* tXmlKnoten::ErstesElement(const QString& N)
{
    for (const auto& c : Kinder) {
        if (c->IstText)
            continue;
        if (c->Name == N)
            return c.get();
        if (tXmlKnoten* k = c->ErstesElement(N))
            return k;
    }
    return nullptr;
}

std::unique_ptr<tXmlKnoten> NeuerText(const QString& Text)
{
    auto k = std::make_unique<tXmlKnoten>();
    k->IstText = true;
    k->Text = Text;
    return k;
}

std::unique_ptr<tXmlKnoten> NeuesElement(const QString& Name)
{
    auto k = std::make_unique<tXmlKnoten>();
    k->Name = Name;
    return k;
}

std::unique_ptr<tXmlKnoten> LiesXml(const QByteArray& Bytes, QString& Fehler)
{
    auto dokument = std::make_unique<tXmlKnoten>();
    tXmlKnoten* aktuell = dokument.get();
    QXmlStreamReader r(Bytes);
    // Without namespace processing, xmlns declarations arrive as ordinary attributes and are
    // written back like them.
    r.setNamespaceProcessing(false);
    while (!r.atEnd()) {
        switch (r.readNext()) {
        case QXmlStreamReader::StartElement: {
            auto e = NeuesElement(r.qualifiedName().toString());
            for (const QXmlStreamAttribute& a : r.attributes())
                e->Attribute.append({a.qualifiedName().toString(), a.value().toString()});
            aktuell = aktuell->Einfuegen(int(aktuell->Kinder.size()), std::move(e));
            break;
        }
        case QXmlStreamReader::EndElement:
            aktuell = aktuell->Eltern;
            break;
        case QXmlStreamReader::Characters:
            if (aktuell != dokument.get())
                aktuell->Einfuegen(int(aktuell->Kinder.size()), NeuerText(r.text().toString()));
            break;
        default:
            break;
        }
    }
    // atEnd is also true after an error, so only this test tells a complete tree from a half-built
    // one.
    if (r.hasError()) {
        Fehler = QStringLiteral("Zeile %1: %2").arg(r.lineNumber()).arg(r.errorString());
        return nullptr;
    }
    return dokument;
}

namespace {

void schreibe(QXmlStreamWriter& W, const tXmlKnoten& K)
{
    if (K.IstText) {
        W.writeCharacters(K.Text);
        return;
    }
    if (K.Kinder.empty())
        W.writeEmptyElement(K.Name);
    else
        W.writeStartElement(K.Name);
    for (const auto& a : K.Attribute)
        W.writeAttribute(a.first, a.second);
    // writeEmptyElement closes its tag by itself; a writeEndElement here would close the parent
    // instead.
    if (K.Kinder.empty())
        return;
    for (const auto& c : K.Kinder)
        schreibe(W, *c);
    W.writeEndElement();
}

} // namespace

QByteArray SchreibeXml(const tXmlKnoten& Dokument)
{
    QByteArray bytes;
    QXmlStreamWriter w(&bytes);
    w.setAutoFormatting(false);
    w.writeStartDocument();
    for (const auto& c : Dokument.Kinder)
        schreibe(w, *c);
    w.writeEndDocument();
    return bytes;
}
