#pragma once

class QPagedPaintDevice;
class QTextDocument;

// Prints a document of wide tables page by page: laid out at the width its
// lines need without breaking them, scaled down to the page width when that
// is wider, table header rows repeated on every page, "Seite n von m" at the
// foot. A class overview of forty columns stays readable instead of breaking
// every name into syllables. A narrower table is enlarged to the page width,
// by MaxVergroesserung at most (1: printed as laid out).
void DruckeAufSeitenbreite(QTextDocument& Dokument, QPagedPaintDevice& Ziel, double MaxVergroesserung = 1.0);

// The width a document of the given ideal width is laid out in on a page
// of the given width (both in the document's units): its own when wider,
// else the page's, reduced so that the enlargement stays within the bound.
double SeitenLayoutBreite(double IdealeBreite, double Seitenbreite, double MaxVergroesserung);
