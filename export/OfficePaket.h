#pragma once

#include "export/DokumentEigenschaften.h"

#include <QByteArray>
#include <QList>
#include <QString>

#include <initializer_list>

// The parts the Office Open XML exports (Word, Excel) share: the zip
// package, its core properties and text fit for XML.
struct tPaketTeil
{
    QString Name; // path inside the package
    QByteArray Inhalt;
};

// Packs the parts in order; false (Paket empty) when zipping fails.
bool PackeOfficePaket(const QList<tPaketTeil>& Teile, QByteArray& Paket);

// "docProps/core.xml": title, creator and creation time.
QByteArray OfficeKerneigenschaften(const tDokumentEigenschaften& Eigenschaften);

// "[Content_Types].xml": the types every package has, the format's own main
// parts (part name, content type) in order, and the core properties last.
struct tInhaltstyp
{
    const char* Teil;
    const char* Typ;
};
QByteArray OfficeInhaltstypen(std::initializer_list<tInhaltstyp> Hauptteile);

// XML 1.0 forbids most control characters; a grid text may still hold one.
QString XmlText(const QString& Text);

// The relationship and content-type namespaces every package needs.
inline const QString kPaketBeziehungen = QStringLiteral("http://schemas.openxmlformats.org/package/2006/relationships");
inline const QString kDokumentBeziehungen =
    QStringLiteral("http://schemas.openxmlformats.org/officeDocument/2006/relationships");
