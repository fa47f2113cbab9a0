#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The parts of an OpenDocument text file (a zip package), in their order.
struct tOdtPaket
{
    struct tTeil
    {
        QString Name;
        QByteArray Inhalt;
    };
    QList<tTeil> Teile;

    QByteArray* Teil(const QString& Name);
    void SetzeTeil(const QString& Name, const QByteArray& Inhalt);
    void EntferneTeil(const QString& Name);
};

// Reads the package; false with a German Fehler when the bytes are no
// OpenDocument text (not a zip, no "mimetype" of a text, no content.xml).
bool LiesOdtPaket(const QByteArray& Bytes, tOdtPaket& Paket, QString& Fehler);

// Packs it again: "mimetype" first and uncompressed, as readers of the
// format look for it at the start of the file.
bool PackeOdtPaket(const tOdtPaket& Paket, QByteArray& Bytes);
