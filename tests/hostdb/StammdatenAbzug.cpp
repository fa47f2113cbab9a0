#include "StammdatenAbzug.h"

namespace {

class tAbzug
{
public:
    explicit tAbzug(QStringList& Zeilen) : m_zeilen(Zeilen) {}
    void Kopf(const QString& Kopf) { m_kopf = Kopf; }
    void operator()(const char* Name, const QString& Wert) { m_zeilen.append(m_kopf + u' ' + Name + u'=' + Wert); }
    void operator()(const char* Name, int Wert) { (*this)(Name, QString::number(Wert)); }
    void operator()(const char* Name, bool Wert) { (*this)(Name, QString(Wert ? u'+' : u'-')); }
    void operator()(const char* Name, double Wert) { (*this)(Name, QString::number(Wert, 'g', 15)); }

private:
    QStringList& m_zeilen;
    QString m_kopf;
};

template <typename tMap, typename tFelder> void dict(tAbzug& A, const char* Name, const tMap& Map, tFelder Felder)
{
    for (auto it = Map.cbegin(); it != Map.cend(); ++it) {
        A.Kopf(QLatin1String(Name) + u' ' + QString::number(it.key()));
        Felder(it.value());
    }
}

} // namespace

QStringList StammdatenAbzug(const tQZ4Dat& D)
{
    QStringList z;
    tAbzug a(z);
    const tVarnikdaten& v = D.VarnikDaten;
    a.Kopf("VarnikDaten");
    a("Schulbezeichnung1", v.Schulbezeichnung1);
    a("Schulbezeichnung2", v.Schulbezeichnung2);
    a("Schulbezeichnung3", v.Schulbezeichnung3);
    a("SchulPLZ", v.SchulPLZ);
    a("SchulStrasse", v.SchulStrasse);
    a("SchulOrt", v.SchulOrt);
    a("SchulformNr", v.SchulformNr);
    a("SchulformKrz", v.SchulformKrz);
    a("Schuljahr", v.Schuljahr);
    a("Abschnitt", v.Abschnitt);
    a("AnzahlAbschnitte", v.AnzahlAbschnitte);
    for (const QString& b : v.AbschnittsBez)
        a("AbschnittsBez", b);
    a("SchulleiterName", v.SchulleiterName);
    a("StvSchulleiterName", v.StvSchulleiterName);
    a("ErweiterteNoten", v.ErweiterteNoten);
    a("NotenGesperrt", v.NotenGesperrt);
    a("FehlstdSumAuto", v.FehlstdSumAuto);
    a("FehlzeitenBerechnungsmodus", v.FehlzeitenBerechnungsmodus);
    a("FehlzeitenBerechnungsmodusS2", v.FehlzeitenBerechnungsmodusS2);
    a("FehlzeitenQuartalsmodus", v.FehlzeitenQuartalsmodus);
    a("FachGruppenFarben", v.FachGruppenFarben);
    a("SchulNr", v.SchulNr);
    a("sSchulNr", v.sSchulNr);
    a("SchulNrEigner", v.SchulNrEigner);
    a("MaxZeichenASV", v.MaxZeichenASV);
    a("MaxZeichenAUE", v.MaxZeichenAUE);
    a("MaxZeichenZB", v.MaxZeichenZB);
    a("Dokumentenverwaltung", v.Dokumentenverwaltung);
    a("DokumentenverwaltungDateimaske", v.DokumentenverwaltungDateimaske);
    a("Dokumentenverzeichnis", v.Dokumentenverzeichnis);
    a("DokumentenverwaltungZeugnisverzeichnis", v.DokumentenverwaltungZeugnisverzeichnis);

    dict(a, "dicJahrgaenge", D.dicJahrgaenge, [&](const tJahrgang& j) {
        a("ID", j.ID);
        a("InternKrz", j.InternKrz);
        a("ASDJahrgang", j.ASDJahrgang);
        a("ASDBezeichnung", j.ASDBezeichnung);
        a("SekStufe", j.SekStufe);
        a("Sichtbar", j.Sichtbar);
    });
    dict(a, "dicKlassen", D.dicKlassen, [&](const tKlasse& k) {
        a("ID", k.ID);
        a("Kuerzel", k.Kuerzel);
        a("ASDKuerzel", k.ASDKuerzel);
        a("Bezeichnung", k.Bezeichnung);
        a("FKlasse", k.FKlasse);
        a("VKlasse", k.VKlasse);
        a("KlassenlehrerKrz", k.KlassenlehrerKrz);
        a("StvKlassenlehrerKrz", k.StvKlassenlehrerKrz);
        a("Jahrgang_ID", k.Jahrgang_ID);
        a("ASDJahrgang", k.ASDJahrgang);
        a("Sichtbar", k.Sichtbar);
    });
    dict(a, "dicFaecher", D.dicFaecher, [&](const tFach& f) {
        a("ID", f.ID);
        a("FachKrz", f.FachKrz);
        a("StatistikKrz", f.StatistikKrz);
        a("Bezeichnung", f.Bezeichnung);
        a("Zeugnisbez", f.Zeugnisbez);
        a("Sortierung", f.Sortierung);
        a("SortierungS2", f.SortierungS2);
        a("AufZeugnis", f.AufZeugnis);
        a("Fachgruppe_ID", f.Fachgruppe_ID);
        a("IstS2Fach", f.IstS2Fach);
        a("IstFremdSprache", f.IstFremdSprache);
        a("Sichtbar", f.Sichtbar);
    });
    dict(a, "dicKurse", D.dicKurse, [&](const tVarnikKurs& k) {
        a("ID", k.ID);
        a("KurzBez", k.KurzBez);
        a("Jahrgang_ID", k.Jahrgang_ID);
        a("ASDJahrgang", k.ASDJahrgang);
        a("Fach_ID", k.Fach_ID);
        a("FachKrz", k.FachKrz);
        a("WochenStd", k.WochenStd);
        a("LehrerKrz", k.LehrerKrz);
        a("Fortschreibungsart", k.Fortschreibungsart);
        a("WochenstdKL", k.WochenstdKL);
        a("Jahrgaenge", k.Jahrgaenge);
        a("Zeugnisbez", k.Zeugnisbez);
        a("Sortierung", k.Sortierung);
        a("KursartAllg", k.KursartAllg);
        a("Jahr", k.Jahr);
        a("Abschnitt", k.Abschnitt);
    });
    dict(a, "dicSchueler", D.dicSchueler, [&](const tVarnikSchueler& s) {
        a("ID", s.ID);
        a("sID", s.sID);
        a("GU_ID", s.GU_ID);
        a("NachName", s.NachName);
        a("Vorname", s.Vorname);
        a("NachVorName", s.NachVorName);
        a("Geschlecht", s.Geschlecht);
        a("Geburtsdatum", s.Geburtsdatum);
        a("Geburtsort", s.Geburtsort);
        a("Klasse", s.Klasse);
        a("Status", s.Status);
        a("Geloescht", s.Geloescht);
        a("Gesperrt", s.Gesperrt);
        a("FotoVorhanden", s.FotoVorhanden);
        a("GSEmpfehlung", s.GSEmpfehlung);
        a("Aufnahmedatum", s.Aufnahmedatum);
        a("Abschlussdatum", s.Abschlussdatum);
        a("Jahrgang", s.Jahrgang);
        a("ASDJahrgang", s.ASDJahrgang);
        a("Dokumentenverzeichnis", s.Dokumentenverzeichnis);
        a("Strasse", s.Strasse);
        a("PLZ", s.PLZ);
        a("OrtAbk", s.OrtAbk);
        a("Telefon", s.Telefon);
        a("EMail", s.EMail);
        a("SchulEMail", s.SchulEMail);
        a("StaatKrz", s.StaatKrz);
        a("AOSF", s.AOSF);
        a("ZieldifferentesLernen", s.ZieldifferentesLernen);
    });
    dict(a, "dicLehrer", D.dicLehrer, [&](const tLehrer& l) {
        a("ID", l.ID);
        a("Kuerzel", l.Kuerzel);
        a("LIDKrz", l.LIDKrz);
        a("Nachname", l.Nachname);
        a("Vorname", l.Vorname);
        a("Anrede", l.Anrede);
        a("Titel", l.Titel);
        a("Sortierung", l.Sortierung);
        a("Geburtsdatum", l.Geburtsdatum);
        a("Geschlecht", l.Geschlecht);
        a("Rechtsverhaeltnis", l.Rechtsverhaeltnis);
        a("Beschaeftigungsart", l.Beschaeftigungsart);
        a("Einsatzstatus", l.Einsatzstatus);
        a("PflichtstdSoll", l.PflichtstdSoll);
        a("UnterrichtsStd", l.UnterrichtsStd);
        a("Strasse", l.Strasse);
        a("PLZ", l.PLZ);
        a("Tel", l.Tel);
        a("Handy", l.Handy);
        a("Email", l.Email);
        a("Statistik", l.Statistik);
        a("SchulFunktion", l.SchulFunktion);
        a("MehrleistungStd", l.MehrleistungStd);
        a("EntlastungStd", l.EntlastungStd);
        a("AnrechnungStd", l.AnrechnungStd);
        a("RestStd", l.RestStd);
        a("Amtsbezeichnung", l.Amtsbezeichnung);
        a("GU_ID", l.GU_ID);
        a("Faecher", l.Faecher);
        a("PersonTyp", l.PersonTyp);
        a("EMailDienstlich", l.EMailDienstlich);
        a("LBVNummer", l.LBVNummer);
        a("VSchluessel", l.VSchluessel);
        a("PANr", l.PANr);
        a("Sichtbar", l.Sichtbar);
    });
    dict(a, "dicAbteilungen", D.dicAbteilungen, [&](const tAbteilung& t) {
        a("ID", t.ID);
        a("Bezeichnung", t.Bezeichnung);
        a("AbteilungsLeitung", t.AbteilungsLeitung);
        a("EMail", t.EMail);
        a("Klassen", t.Klassen);
    });
    dict(a, "dicPO_Optionen", D.dicPO_Optionen, [&](const tPO_Option& o) {
        a("OP_Schulformen", o.OP_Schulformen);
        a("OP_Krz", o.OP_Krz);
        a("OP_POKrz", o.OP_POKrz);
        a("OP_Art", o.OP_Art);
        a("OP_Name", o.OP_Name);
        a("OP_Jahrgaenge", o.OP_Jahrgaenge);
        a("OP_Bildungsgang", o.OP_Bildungsgang);
        a("OP_BKAnl_Typ", o.OP_BKAnl_Typ);
    });
    a.Kopf("Listen");
    for (const QString& n : D.slNoten)
        a("slNoten", n);
    a("sAlleFaecherS1Sort", D.sAlleFaecherS1Sort);
    a("sAlleFaecherS2Sort", D.sAlleFaecherS2Sort);
    return z;
}
