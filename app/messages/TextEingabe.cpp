/*
 * Hands the text question to the current presenter; the built-in fallback answers false and leaves
 * Text as it was, so the caller's preset survives a run without a dialog.
 */
#include "app/messages/TextEingabe.h"

namespace {

class tKeineTextEingabe : public tTextEingabePresenter
{
public:
    bool Eingabe(QString&, const QString&, const QString&) override { return false; }
};

} // namespace

tAustauschbar<tTextEingabePresenter>& TextEingabePresenter()
{
    static tKeineTextEingabe keine;
    static tAustauschbar<tTextEingabePresenter> anbindung(keine);
    return anbindung;
}

bool TextEingabe(QString& Text, const QString& Titel, const QString& Aufforderung)
{
    return TextEingabePresenter()->Eingabe(Text, Titel, Aufforderung);
}
