#include "hostdb/Stammdatenleser.h"

#include "hostdb/Bilddaten.h"
#include "hostdb/DMQZ4.h"
#include "hostdb/DatenbankFehler.h"
#include "hostdb/SchulEinstellungen.h"
#include "hostdb/Stammdatensuche.h"

#include <QDate>

namespace {

const QString kTrenner = QStringLiteral(" — ");

// Walks the rows; the first failing row ends the walk with the caption.
template <typename tZeile> bool walk(tAbfrage& Q, const char* Caption, tZeile Zeile)
{
    try {
        while (Q.Naechste())
            Zeile();
    } catch (const EDatenbankFehler& f) {
        ZeigeFehlermeldung(QLatin1String(Caption), f);
        return false;
    }
    return true;
}

const char* const kFehlerJahrgaenge = "Fehler beim Zugriff auf die Tabelle Jahrgaenge";

} // namespace

QString KurzesDatum(const QString& Datum)
{
    if (Datum.size() >= 10)
        return Datum;
    const QDate d = QDate::fromString(Datum.trimmed(), QStringLiteral("d.M.yyyy"));
    return d.isValid() ? d.toString(QStringLiteral("dd.MM.yyyy")) : Datum;
}

bool LiesEigeneSchule(TDMQZ4& DM, tVarnikdaten& D)
{
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("EigeneSchule")), QString(), QString(), true, *q))
        return false;
    const bool planung = D.PlanungsModus;
    D = tVarnikdaten::Geleert();
    D.SchulNr = -1;
    D.SchulNrEigner = -1;
    D.PlanungsModus = planung;
    try {
        if (!q->Naechste())
            return true;
        D.Schulbezeichnung1 = q->Text("Bezeichnung1");
        D.Schulbezeichnung2 = q->Text("Bezeichnung2");
        D.Schulbezeichnung3 = q->Text("Bezeichnung3");
        D.SchulPLZ = q->Text("PLZ");
        D.SchulStrasse = q->Text("Strasse");
        D.SchulOrt = q->Text("Ort");
        D.SchulformNr = q->Text("SchulformNr");
        D.SchulformKrz = q->Text("SchulformKrz");
        D.Schuljahr = int(q->Zahl64("Schuljahr"));
        D.Abschnitt = int(q->Zahl64("SchuljahrAbschnitt"));
        D.AnzahlAbschnitte = int(q->Zahl64("AnzahlAbschnitte"));
        for (int i = 0; i < 4; ++i)
            D.AbschnittsBez[size_t(i)] = q->Text(QStringLiteral("BezAbschnitt") + QString::number(i + 1));
        D.SchulleiterName = q->Text("SchulleiterName");
        D.StvSchulleiterName = q->Text("StvSchulleiterName");
        D.NotenGesperrt = q->Flag("NotenGesperrt");
        D.SchulNr = int(q->Zahl64("SchulNr"));
        D.sSchulNr = q->Text("SchulNr");
        D.SchulNrEigner = int(q->Zahl64("SchulNrEigner"));

        D.ErweiterteNoten = true;
        D.FehlzeitenBerechnungsmodus = -1;
        D.FehlzeitenBerechnungsmodusS2 = -2;
        D.FehlzeitenQuartalsmodus = 0;
        D.MaxZeichenASV = D.MaxZeichenAUE = D.MaxZeichenZB = 0;
        D.Dokumentenverwaltung = false;
        D.DokumentenverwaltungDateimaske.clear();
        D.FachGruppenFarben.clear();
        LiesSchulEinstellungen(q->Text("Einstellungen"), D);
    } catch (const EDatenbankFehler& f) {
        ZeigeFehlermeldung(QStringLiteral("Fehler bei Datenbankabfrage"), f);
        return false;
    }
    return true;
}

bool LiesSchulLogo(TDMQZ4& DM, QByteArray& Bild)
{
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("EigeneSchule")), QString(), QString(), true, *q))
        return false;
    try {
        if (q->Naechste())
            Bild = Bilddaten(q->Bytes("SchulLogo"));
    } catch (const EDatenbankFehler& f) {
        ZeigeFehlermeldung(QStringLiteral("Schullogo konnte nicht gelesen werden"), f);
        return false;
    }
    return true;
}

bool LiesJahrgaenge(TDMQZ4& DM, tJahrgaenge& J)
{
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("EigeneSchule_Jahrgaenge")), QStringLiteral("sichtbar"),
                    QStringLiteral("Order By Sortierung"), true, *q))
        return false;
    J.clear();
    return walk(*q, kFehlerJahrgaenge, [&] {
        tJahrgang j;
        j.ID = q->Int("ID", -1);
        j.InternKrz = q->Text("InternKrz");
        j.ASDJahrgang = q->Text("ASDJahrgang");
        j.SekStufe = q->Text("SekStufe");
        if (q->HatFeld("ASDBezeichnung"))
            j.ASDBezeichnung = q->Text("ASDBezeichnung");
        if (q->HatFeld("Beschreibung"))
            j.ASDBezeichnung = q->Text("Beschreibung");
        j.Sichtbar = q->HatFeld("Sichtbar") ? q->Flag("Sichtbar") : true;
        if (j.Sichtbar)
            J.insert(j.ID, j);
    });
}

bool LiesKlassen(TDMQZ4& DM, tKlassen& K, const tJahrgaenge* Jahrgaenge)
{
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("Versetzung")), QStringLiteral("sichtbar"), QString(), true, *q))
        return false;
    K.clear();
    return walk(*q, "Fehler beim Zugriff auf die Tabelle Versetzung", [&] {
        tKlasse k;
        k.ID = q->Int("ID", -1);
        k.Bezeichnung = q->Text("Bezeichnung");
        k.Kuerzel = q->Text("Klasse");
        k.ASDKuerzel = q->Text("ASDKlasse");
        k.KlassenlehrerKrz = q->Text("KlassenlehrerKrz");
        k.StvKlassenlehrerKrz = q->Text("StvKlassenlehrerKrz");
        k.FKlasse = q->Text("FKlasse");
        k.VKlasse = q->Text("VKlasse");
        const QString jahrgang = q->Text("Jahrgang_ID");
        if (!jahrgang.isEmpty() && Jahrgaenge) {
            k.Jahrgang_ID = jahrgang.trimmed().toInt();
            k.ASDJahrgang = GetASDJahrgang(*Jahrgaenge, k.Jahrgang_ID);
        } else {
            k.Jahrgang_ID = -1;
        }
        k.Sichtbar = q->Flag("Sichtbar");
        if (k.Sichtbar)
            K.insert(k.ID, k);
    });
}

bool LiesFaecher(TDMQZ4& DM, tFaecher& F, QString& S1Sort, QString& S2Sort)
{
    const char* const caption = "Fehler beim Zugriff auf die Tabelle EigeneSchule_Faecher";
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("EigeneSchule_Faecher")), QString(),
                    QStringLiteral("ORDER BY Sortierung, FachKrz"), true, *q))
        return false;
    F.clear();
    bool ersteZeile = true;
    const bool pass1 = walk(*q, caption, [&] {
        if (ersteZeile) {
            S1Sort.clear();
            ersteZeile = false;
        }
        if (!q->Flag("Sichtbar") || q->IstNull("ID"))
            return;
        tFach f;
        f.Sichtbar = true;
        f.ID = q->Int("ID", -1);
        f.FachKrz = q->Text("FachKrz");
        f.Sortierung = q->Int("Sortierung", -1);
        f.SortierungS2 = q->Int("SortierungS2", -1);
        f.Fachgruppe_ID = q->Int("Fachgruppe_ID", -1);
        f.StatistikKrz = q->Text("StatistikKrz");
        f.Bezeichnung = q->Text("Bezeichnung");
        f.Zeugnisbez = q->Text("Zeugnisbez");
        f.AufZeugnis = q->Text("AufZeugnis");
        f.IstS2Fach = q->Flag("BasisFach");
        f.IstFremdSprache = q->Flag("IstSprache");
        F.insert(f.ID, f);
        S1Sort += f.FachKrz + u'|';
    });
    if (!pass1)
        return false;
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("EigeneSchule_Faecher")), QString(),
                    QStringLiteral("ORDER BY SortierungS2, FachKrz"), true, *q))
        return false;
    ersteZeile = true;
    return walk(*q, caption, [&] {
        if (ersteZeile) {
            S2Sort.clear();
            ersteZeile = false;
        }
        if (q->Flag("Sichtbar") && !q->IstNull("ID"))
            S2Sort += q->Text("FachKrz") + u'|';
    });
}

bool LiesKurse(TDMQZ4& DM, tKurse& K, const tFaecher& Faecher, const tJahrgaenge& Jahrgaenge, bool JahrgaengeAufloesen)
{
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("Kurse")), QStringLiteral("sichtbar"), QString(), true, *q))
        return false;
    K.clear();
    return walk(*q, "Fehler beim Zugriff auf die Tabelle Kurse", [&] {
        tVarnikKurs k;
        k.ID = q->Int("ID", -1);
        k.Jahr = q->Int("Jahr", -1);
        k.Abschnitt = q->Int("Abschnitt", -1);
        k.Jahrgang_ID = q->Int("Jahrgang_ID", -1);
        k.Fach_ID = q->Int("Fach_ID", -1);
        k.WochenStd = q->Int("WochenStd", -1);
        k.Sortierung = q->Int("Sortierung", -1);
        k.KurzBez = q->Text("KurzBez");
        k.KursartAllg = q->Text("KursartAllg");
        k.ASDJahrgang = q->Text("ASDJahrgang");
        k.LehrerKrz = q->Text("LehrerKrz");
        k.Fortschreibungsart = q->Text("Fortschreibungsart");
        k.WochenstdKL = q->Float("WochenstdKL");
        k.Jahrgaenge = q->Text("Jahrgaenge");
        k.Zeugnisbez = q->Text("Zeugnisbez");
        k.FachKrz = GetFachKrz(Faecher, k.Fach_ID);
        if (JahrgaengeAufloesen) {
            QStringList codes;
            for (const QString& teil : k.Jahrgaenge.split(u',')) {
                const QString id = teil.trimmed();
                if (id.isEmpty())
                    continue;
                const QString code = GetASDJahrgang(Jahrgaenge, id.toInt());
                if (!code.isEmpty())
                    codes.append(code);
            }
            k.Jahrgaenge = codes.join(u',');
        }
        K.insert(q->Int("ID", 0), k);
    });
}

bool LiesSchueler(TDMQZ4& DM, tSchuelerListe& S, const QString& Statusliste)
{
    // The status codes go in as values, one placeholder each.
    QString liste = Statusliste.trimmed();
    if (liste.startsWith(u'('))
        liste = liste.mid(1);
    if (liste.endsWith(u')'))
        liste.chop(1);
    QStringList platzhalter;
    QVariantList werte;
    for (const QString& teil : liste.split(u',', Qt::SkipEmptyParts)) {
        bool ok = false;
        const int status = teil.trimmed().toInt(&ok);
        if (!ok)
            continue;
        platzhalter.append(QStringLiteral("?"));
        werte.append(status);
    }
    const QString filter =
        QStringLiteral("WHERE Status in (") + platzhalter.join(u',') + QStringLiteral(") AND Geloescht = '-'");
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("Schueler")), filter, QString(), true, *q, werte))
        return false;
    S.clear();
    return walk(*q, "Fehler beim Zugriff auf die Tabelle Schueler", [&] {
        tVarnikSchueler s;
        s.ID = q->Int("ID", -1);
        s.sID = q->Text("ID");
        s.GU_ID = q->Text("GU_ID");
        s.NachName = q->Text("Name");
        s.Vorname = q->Text("Vorname");
        s.Klasse = q->Text("Klasse");
        s.Jahrgang = q->Int("Jahrgang");
        s.GSEmpfehlung = q->Text("Uebergangsempfehlung_JG5");
        s.ASDJahrgang = q->Text("ASDJahrgang");
        s.Geschlecht = q->Int("Geschlecht");
        s.Status = q->Int("Status");
        s.Geloescht = q->Flag("Geloescht");
        s.Gesperrt = q->Flag("Gesperrt");
        s.FotoVorhanden = q->Flag("FotoVorhanden");
        s.AOSF = q->Flag("AOSF");
        s.ZieldifferentesLernen = q->Flag("ZieldifferentesLernen");
        s.Geburtsdatum = KurzesDatum(q->Text("Geburtsdatum"));
        s.Geburtsort = q->Text("Geburtsort");
        s.Aufnahmedatum = KurzesDatum(q->Text("Aufnahmedatum"));
        s.Abschlussdatum = KurzesDatum(q->Text("Abschlussdatum"));
        s.Dokumentenverzeichnis = q->Text("Dokumentenverzeichnis");
        s.Strasse = q->Text("Strasse");
        s.PLZ = q->Text("PLZ");
        s.OrtAbk = q->Text("OrtAbk");
        s.Telefon = q->Text("Telefon");
        s.EMail = q->Text("EMail");
        s.SchulEMail = q->Text("SchulEmail");
        s.StaatKrz = q->Text("StaatKrz");
        s.NachVorName = s.NachName + QStringLiteral(", ") + s.Vorname;
        S.insert(s.ID, s);
    });
}

bool LiesLehrer(TDMQZ4& DM, tLehrerListe& L, bool NurSichtbare)
{
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(DM.SelectAlle(QStringLiteral("K_Lehrer")), NurSichtbare ? QStringLiteral("sichtbar") : QString(),
                    QStringLiteral("Order By Sortierung"), true, *q))
        return false;
    L.clear();
    return walk(*q, "Fehler beim Zugriff auf die Tabelle K_Lehrer", [&] {
        tLehrer l;
        l.ID = q->Int("ID", -1);
        l.Sortierung = q->Int("Sortierung", -1);
        l.Kuerzel = q->Text("Kuerzel");
        l.LIDKrz = q->Text("LIDKrz");
        l.Nachname = q->Text("Nachname");
        l.Vorname = q->Text("Vorname");
        l.Anrede = q->Text("Anrede");
        l.Titel = q->Text("Titel");
        l.Geburtsdatum = q->Text("Geburtsdatum");
        l.Geschlecht = q->Text("Geschlecht");
        l.Rechtsverhaeltnis = q->Text("Rechtsverhaeltnis");
        l.Beschaeftigungsart = q->Text("Beschaeftigungsart");
        l.Einsatzstatus = q->Text("Einsatzstatus");
        l.Strasse = q->Text("Strasse");
        l.PLZ = q->Text("PLZ");
        l.Tel = q->Text("Tel");
        l.Handy = q->Text("Handy");
        l.Statistik = q->Text("Statistik");
        l.SchulFunktion = q->Text("SchulFunktion");
        l.Amtsbezeichnung = q->Text("Amtsbezeichnung");
        l.GU_ID = q->Text("GU_ID");
        l.Faecher = q->Text("Faecher");
        l.PersonTyp = q->Text("PersonTyp");
        l.EMailDienstlich = q->Text("EMailDienstlich");
        l.PflichtstdSoll = q->Float("PflichtstdSoll");
        l.UnterrichtsStd = q->Float("UnterrichtsStd");
        l.MehrleistungStd = q->Float("MehrleistungStd");
        l.EntlastungStd = q->Float("EntlastungStd");
        l.AnrechnungStd = q->Float("AnrechnungStd");
        l.RestStd = q->Float("RestStd");
        l.Email = l.EMailDienstlich.isEmpty() ? q->Text("EMail") : l.EMailDienstlich;
        if (q->HatFeld("PANr"))
            l.PANr = q->Text("PANr");
        if (q->HatFeld("LBVNr"))
            l.LBVNummer = q->Text("LBVNr");
        if (q->HatFeld("VSchluessel"))
            l.VSchluessel = q->Text("VSchluessel");
        l.Sichtbar = q->Flag("Sichtbar");
        L.insert(l.ID, l);
    });
}

bool LiesNoten(TDMQZ4& DM, bool ErweiterteNoten, QStringList& Noten, bool AusIntern)
{
    QString filter = QStringLiteral("Where (Sichtbar = '+')");
    if (!ErweiterteNoten)
        filter += QStringLiteral(" and (Art = 'N')");
    const QString order = QStringLiteral("ORDER BY Sortierung");
    auto q = AusIntern ? DM.CreateQryIntern(4) : DM.CreateQry(1);
    const bool offen =
        AusIntern ? DM.OpenQryIntern(QStringLiteral("SELECT * FROM ") + DM.GetInternTabellenname("K_SchulNote"), filter,
                                     order, *q)
                  : DM.OpenQry(DM.SelectAlle(QStringLiteral("K_SchulNote")), filter, order, false, *q);
    if (!offen)
        return false;
    Noten.clear();
    return walk(*q, "Fehler beim Zugriff auf die Tabelle Schulnoten", [&] {
        Noten.append(q->Text("Krz") + kTrenner + q->Text("Bezeichnung") + kTrenner + q->Text("Zeugnisnotenbez") +
                     kTrenner + q->Text("Punkte"));
    });
}

bool LiesPO_Optionen(TDMQZ4& DM, tPO_Optionen& O, bool AusIntern)
{
    auto q = AusIntern ? DM.CreateQryIntern(4) : DM.CreateQry(1);
    const bool offen =
        AusIntern ? DM.OpenQryIntern(QStringLiteral("SELECT * FROM ") + DM.GetInternTabellenname("PruefOrd_Optionen"),
                                     QString(), QString(), *q)
                  : DM.OpenQry(DM.SelectAlle(QStringLiteral("PruefOrd_Optionen")), QString(), QString(), false, *q);
    if (!offen)
        return false;
    O.clear();
    int nr = 0;
    return walk(*q, "Fehler beim Zugriff auf die Tabelle PruefOrd_Optionen", [&] {
        tPO_Option o;
        o.OP_Schulformen = q->Text("OP_Schulformen");
        o.OP_Krz = q->Text("OP_Krz");
        o.OP_POKrz = q->Text("OP_POKrz");
        o.OP_Art = q->Text("OP_Art");
        o.OP_Name = q->Text("OP_Name");
        o.OP_Jahrgaenge = q->Text("OP_Jahrgaenge");
        o.OP_Bildungsgang = q->Text("OP_Bildungsgang");
        o.OP_BKAnl_Typ = q->Text("OP_BKAnl_Typ");
        O.insert(nr++, o);
    });
}

bool LiesAbteilungen(TDMQZ4& DM, tAbteilungen& A)
{
    auto kl = DM.CreateQry(1);
    if (!DM.OpenQry(QStringLiteral("SELECT ID, Abteilung_ID, Klasse, Sichtbar FROM ") +
                        DM.GetDBTabellenname("EigeneSchule_Abt_Kl"),
                    QStringLiteral("sichtbar"), QString(), true, *kl))
        return false;
    // Read once into memory: the classes are matched to every department.
    struct tZuordnung
    {
        int Abteilung;
        QString Klasse;
        bool Sichtbar;
    };
    QList<tZuordnung> zuordnungen;
    const char* const caption = "Fehler beim Zugriff auf die Tabelle EigeneSchule_Abteilungen";
    if (!walk(*kl, caption, [&] {
            zuordnungen.append({kl->Int("Abteilung_ID", -1), kl->Text("Klasse"), kl->Flag("Sichtbar")});
        }))
        return false;
    A.clear();
    auto q = DM.CreateQry(1);
    if (!DM.OpenQry(QStringLiteral("SELECT ID, Bezeichnung, AbteilungsLeiter, EMail, Sichtbar FROM ") +
                        DM.GetDBTabellenname("EigeneSchule_Abteilungen"),
                    QStringLiteral("sichtbar"), QString(), true, *q))
        return false;
    return walk(*q, caption, [&] {
        tAbteilung a;
        a.ID = q->Int("ID", -1);
        a.Bezeichnung = q->Text("Bezeichnung");
        a.AbteilungsLeitung = q->Text("AbteilungsLeiter");
        a.EMail = q->Text("EMail");
        a.Sichtbar = q->Flag("Sichtbar");
        if (!a.Sichtbar)
            return;
        for (const tZuordnung& z : std::as_const(zuordnungen))
            if (z.Abteilung == a.ID && z.Sichtbar)
                a.Klassen += z.Klasse + u';';
        A.insert(a.ID, a);
    });
}
