#pragma once

#include <QByteArray>
#include <QList>
#include <QPair>
#include <QString>

#include <memory>
#include <vector>

// A small XML tree that keeps every character of an office document: the
// text between tags even where it is only blanks (a word processor's blank
// between two formatted words), and the prefixes and namespace declarations
// exactly as written. Names are qualified names ("text:p").
struct tXmlKnoten
{
    bool IstText = false;
    QString Name; // element: qualified name
    QString Text; // text node: its characters
    QList<QPair<QString, QString>> Attribute;
    std::vector<std::unique_ptr<tXmlKnoten>> Kinder;
    tXmlKnoten* Eltern = nullptr;
    int Absatz = 0; // paragraphs: their number in the template, for messages

    QString Attribut(const QString& Name) const;
    void SetzeAttribut(const QString& Name, const QString& Wert);

    // The position of Kind among the children, -1 when it is none of them.
    int Position(const tXmlKnoten* Kind) const;
    tXmlKnoten* Einfuegen(int Position, std::unique_ptr<tXmlKnoten> Kind);
    std::unique_ptr<tXmlKnoten> Herausnehmen(int Position);
    std::unique_ptr<tXmlKnoten> Kopie() const;

    // All text below, nested elements included.
    QString GesamtText() const;
    tXmlKnoten* ErstesElement(const QString& Name);
};

std::unique_ptr<tXmlKnoten> NeuerText(const QString& Text);
std::unique_ptr<tXmlKnoten> NeuesElement(const QString& Name);

// Null (with Fehler) when the bytes are not well-formed XML. The returned
// node is a document node without name; its children are the top elements.
std::unique_ptr<tXmlKnoten> LiesXml(const QByteArray& Bytes, QString& Fehler);
QByteArray SchreibeXml(const tXmlKnoten& Dokument);
