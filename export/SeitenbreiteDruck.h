#pragma once

class QPagedPaintDevice;
class QTextDocument;

// Prints a document of wide tables page by page: laid out at the width its
// lines need without breaking them, scaled down to the page width when that
// is wider, table header rows repeated on every page, "Seite n von m" at the
// foot. A class overview of forty columns stays readable instead of breaking
// every name into syllables.
void DruckeAufSeitenbreite(QTextDocument& Dokument, QPagedPaintDevice& Ziel);
