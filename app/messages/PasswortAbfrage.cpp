#include "app/messages/PasswortAbfrage.h"

namespace {
tPasswortPresenter* gPresenter = nullptr;
} // namespace

void SetzePasswortPresenter(tPasswortPresenter* Presenter)
{
    gPresenter = Presenter;
}

tPasswortPresenter* AktuellerPasswortPresenter()
{
    return gPresenter;
}

bool PasswortEingabe(QString& Passwort, const QString& Beschriftung)
{
    return gPresenter && gPresenter->Eingabe(Passwort, Beschriftung);
}

bool PasswortAendern(QString& NeuesPasswort, const QString& AltesPasswort, const QString& Fenstertitel,
                     const QString& BeschriftungAlt, bool MitPruefung)
{
    return gPresenter && gPresenter->Aendern(NeuesPasswort, AltesPasswort, Fenstertitel, BeschriftungAlt, MitPruefung);
}
