#include "engine/PrognoseBerechnung.h"

#include "engine/FachListe.h"
#include "engine/TextAnhaengen.h"

void tPrognoseBerechnung::SetZusaetzlicheFS(const QString& Wert)
{
    FZusaetzlicheFS = Wert;
    FRegelZeilenGueltig = false;
    FZusaetzlicheFSTrenner = TrennzeichenErmitteln(Wert);
    FZusaetzlicheFSElemente = Wert.split(FZusaetzlicheFSTrenner);
}

bool tPrognoseBerechnung::IsZusaetzlicheFremdsprache(const QString& FK) const
{
    // A code holding the delimiter can only be found in the text itself.
    if (FK.contains(FZusaetzlicheFSTrenner))
        return IsFKInFachListe(FK, FZusaetzlicheFS);
    for (const QString& Element : FZusaetzlicheFSElemente)
        if (Element.size() == FK.size() && Element.compare(FK, Qt::CaseInsensitive) == 0)
            return true;
    return false;
}

void tPrognoseBerechnung::ErgaenzeZusaetzlicheFS(const QStringList& Codes)
{
    for (const QString& Code : Codes) {
        if (Code.trimmed().isEmpty() || IsFKInFachListe(Code, FZusaetzlicheFS))
            continue;
        // A list from the settings may use another delimiter; mixing two would
        // split it wrongly afterwards, so its own one is kept.
        const bool HatTrenner = FZusaetzlicheFS.contains(u';') || FZusaetzlicheFS.contains(u',') ||
                                FZusaetzlicheFS.contains(u'|') || FZusaetzlicheFS.contains(u'\t');
        const QString Trenner = HatTrenner ? QString(TrennzeichenErmitteln(FZusaetzlicheFS)) : QStringLiteral(",");
        SetZusaetzlicheFS(TextAnhaengen(FZusaetzlicheFS, Code, Trenner, false, true));
    }
}

QStringList tPrognoseBerechnung::StandardZusaetzlicheFS()
{
    return {QStringLiteral("F6"), QStringLiteral("L6"), QStringLiteral("L8"), QStringLiteral("S8"),
            QStringLiteral("N8")};
}

bool tPrognoseBerechnung::IstZusaetzlicheFSImKatalog(bool IstFremdSprache, bool Sichtbar, bool IstS2Fach,
                                                     const QString& StatistikKuerzel)
{
    // English is a core subject, never an additional language.
    return IstFremdSprache && Sichtbar && !IstS2Fach && StatistikKuerzel != u"E";
}
