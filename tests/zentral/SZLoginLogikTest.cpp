#include "hostdb/SZLoginLogik.h"
#include "app/settings/QZ4Dat.h"
#include "app/start/ModulStartParameter.h"
#include "support/SkriptPresenter.h"

#include <QList>

#include <gtest/gtest.h>

namespace {

// Answers each showing from a queue and records what the window was filled with.
class tSkriptFenster : public tSZLoginFenster
{
public:
    tSZLoginEingabe Zeige(const QString& BN, const QString& PW) override
    {
        Gefuellt.append({true, BN, PW});
        return Antworten.isEmpty() ? tSZLoginEingabe{} : Antworten.takeFirst();
    }
    QList<tSZLoginEingabe> Antworten;
    QList<tSZLoginEingabe> Gefuellt;
};

// Opens when the entries are admin / richtig, as the library would decide.
struct tLauf
{
    tQZ4Dat P;
    tModulStartParameter SP;
    tSkriptFenster Fenster;
    tSkriptPresenter Presenter;
    int Oeffnungen = 0;

    bool Starte()
    {
        SP.SN = "100001";
        return ZentralAnmeldeDialog(P, SP, Fenster, [this](tQZ4Dat& D) {
            ++Oeffnungen;
            const tVarnikzentralUser& u = D.AdminDaten.VarnikZugriff.ZentralUser;
            return u.B_LoginName == "admin" && u.B_PW == "richtig";
        });
    }
    QStringList Inhalte() const
    {
        QStringList l;
        for (const tMeldung& m : Presenter.Meldungen())
            l.append(m.Titel + " | " + m.Anweisung + " | " + m.Inhalt);
        return l;
    }
};

const QString kFehlerKopf = QStringLiteral("Anmeldung | Fehler bei der Varnikzentral - Anmeldung | ");

} // namespace

TEST(SZLoginLogik, FehlversucheBisZumErfolg)
{
    tLauf l;
    l.Fenster.Antworten = {
        {true, "", "x"}, {true, "admin", "  "}, {true, "admin", "falsch"}, {true, " admin ", "richtig "}};
    ASSERT_TRUE(l.Starte());
    EXPECT_EQ(l.Inhalte(), (QStringList{kFehlerKopf + "Benutzername fehlt!", kFehlerKopf + "Passwort fehlt!",
                                        kFehlerKopf + "Benutzername oder Passwort falsch!"}));
    EXPECT_EQ(l.Oeffnungen, 2); // an empty entry never reaches the database
    const tVarnikZugriff& a = l.P.AdminDaten.VarnikZugriff;
    EXPECT_EQ(a.ZugriffTyp, ztZentral);
    EXPECT_EQ(a.ZentralUser.B_LoginName, "admin");
    EXPECT_EQ(a.SchulNrEigner, "100001");
    EXPECT_EQ(l.P.BenutzerDaten.B_LoginName, "admin");
    EXPECT_EQ(l.P.BenutzerDaten.B_PW, "richtig");
    EXPECT_TRUE(l.P.CheckVarnikUser);
    // Each showing keeps what was typed before.
    EXPECT_EQ(l.Fenster.Gefuellt.at(3).BN, "admin");
    EXPECT_EQ(l.Fenster.Gefuellt.at(3).PW, "falsch");
}

TEST(SZLoginLogik, FuenfFehlversucheBrechenAb)
{
    tLauf l;
    for (int i = 0; i < 6; ++i)
        l.Fenster.Antworten.append({true, "admin", "falsch"});
    EXPECT_FALSE(l.Starte());
    EXPECT_EQ(l.Fenster.Gefuellt.size(), 5);
    ASSERT_EQ(l.Presenter.Meldungen().size(), 6);
    EXPECT_EQ(l.Presenter.Letzte().Anweisung, "IDENTIFIKATIONSFEHLER - Programmabbruch");
    EXPECT_EQ(l.Presenter.Letzte().Icon, miFehler);
}

TEST(SZLoginLogik, AbbruchUndStartparameter)
{
    tLauf l;
    l.SP.StartBN = "admin";
    l.SP.StartPW = "vorgabe-mit-mehr-als-zwanzig-zeichen";
    l.Fenster.Antworten = {{false, "", ""}};
    EXPECT_FALSE(l.Starte());
    EXPECT_TRUE(l.Presenter.Meldungen().isEmpty());
    EXPECT_EQ(l.Oeffnungen, 0);
    ASSERT_EQ(l.Fenster.Gefuellt.size(), 1);
    EXPECT_EQ(l.Fenster.Gefuellt.at(0).BN, "admin");
    EXPECT_EQ(l.Fenster.Gefuellt.at(0).PW, "vorgabe-mit-mehr-als");
}

TEST(SZLoginLogik, ReturnTasteUndAbbrechenFrage)
{
    using R = tSZLoginLogik::tReturn;
    EXPECT_EQ(tSZLoginLogik::ReturnImNamen("pw"), R::Anmelden);
    EXPECT_EQ(tSZLoginLogik::ReturnImNamen(""), R::ZumPasswort);
    EXPECT_EQ(tSZLoginLogik::ReturnImPasswort("bn"), R::Anmelden);
    EXPECT_EQ(tSZLoginLogik::ReturnImPasswort(""), R::ZumNamen);

    tSkriptPresenter presenter;
    presenter.Antworte(MeldungsErgebnis::Nein);
    presenter.Antworte(MeldungsErgebnis::Ja);
    EXPECT_FALSE(tSZLoginLogik::AbbrechenBestaetigt());
    EXPECT_TRUE(tSZLoginLogik::AbbrechenBestaetigt());
    EXPECT_EQ(presenter.Letzte().Anweisung, "Wollen Sie diesen Dialog wirklich abbrechen?");
    EXPECT_EQ(presenter.Letzte().Icon, miFrage);
    EXPECT_EQ(presenter.Letzte().Buttons, MeldungsButton::Ja | MeldungsButton::Nein);
}
