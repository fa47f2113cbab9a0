#pragma once

#include <QByteArray>
#include <QList>
#include <QString>

// The office program that turns filled templates into PDF: "soffice" (or
// "libreoffice") on the search path; the environment variable QZ4_SOFFICE
// names another. Empty when none is installed.
QString LibreOfficeProgramm();

// Converts the documents in one call of the office program, so that its
// start is paid once however many students there are. Each call has a
// profile folder of its own (a running office of the user is not disturbed
// and nothing of one run leaks into the next) and a time limit. False with a
// German Fehler when the program is missing, fails or runs out of time; Pdfs
// then stays empty.
bool WandleInPdf(const QList<QByteArray>& Dokumente, QList<QByteArray>& Pdfs, QString& Fehler);
