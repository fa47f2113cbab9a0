/*
 * Tests tKlassenTabellenModell, the Qt item model over the class table T. The fixture fills three
 * rows through the table and then reads them through the model, so both sides and the mapping
 * between them are exercised. Edits, marks and sorting go in on one side and are checked on the
 * other, with signal spies counting what the model announces. Table rows count from 1 and model
 * rows from 0, which matters wherever a test uses both.
 */
#include "../KlassenFixture.h"

#include "classview/ui/KlassenTabellenModell.h"

#include <QAbstractItemModelTester>
#include <QBrush>
#include <QFont>
#include <QSignalSpy>

#include <vector>

#include <gtest/gtest.h>

namespace {

// Three students, Zorn, Albrecht and Bauer, deliberately not in alphabetical order, so that
// sorting has something to move.
class TabellenModell : public tKlassenFixture
{
protected:
    void SetUp() override
    {
        tKlassenFixture::SetUp();
        M = std::make_unique<tKlassenTabellenModell>(*T);
        // Attached before the rows are filled in, so the tester also watches the model while the
        // table changes; Fatal aborts the run at the first breach of the model rules.
        Pruefer =
            std::make_unique<QAbstractItemModelTester>(M.get(), QAbstractItemModelTester::FailureReportingMode::Fatal);
        DateiTabelle(3);
        Setze(1, QStringLiteral("Name"), QStringLiteral("Zorn"));
        Setze(2, QStringLiteral("Name"), QStringLiteral("Albrecht"));
        Setze(3, QStringLiteral("Name"), QStringLiteral("Bauer"));
        Setze(1, QStringLiteral("D"), QStringLiteral("5"));
        // Edit mode is on for the tests that ask for editable cells and write to them.
        Dat->Parameter.KlassenAnalyse.EditMode = true;
    }
    // Takes a table row and a column key: I(1, u"Name") is model row 0 in the column that CbH
    // finds for Name.
    QModelIndex I(int Zeile, const char16_t* Schluessel) const
    {
        return M->index(Zeile - 1, T->CbH(QString::fromUtf16(Schluessel), false));
    }

    // Declared before its tester and therefore destroyed after it; both go before the base fixture
    // whose table the model refers to.
    std::unique_ptr<tKlassenTabellenModell> M;
    std::unique_ptr<QAbstractItemModelTester> Pruefer;
};

} // namespace

TEST_F(TabellenModell, ZeigtDatenzeilenUnterDenAnzeigekoepfen)
{
    EXPECT_EQ(M->rowCount(), 3);
    EXPECT_EQ(M->columnCount(), T->Spaltenzahl());
    EXPECT_EQ(M->headerData(5, Qt::Horizontal).toString(), QStringLiteral("D"));
    EXPECT_EQ(M->headerData(4, Qt::Horizontal).toString(), QStringLiteral("Niv."));
    EXPECT_EQ(M->data(I(1, u"Name")).toString(), QStringLiteral("Zorn"));
    // Column 0 carries a check state but no display text, hence the invalid value in the next
    // check.
    EXPECT_EQ(M->data(M->index(0, 0), Qt::CheckStateRole).toInt(), Qt::Unchecked);
    EXPECT_FALSE(M->data(M->index(0, 0)).isValid());
    EXPECT_EQ(M->headerData(0, Qt::Horizontal, Qt::ToolTipRole).toString(),
              QStringLiteral("Rechtsklick: Datensätze markieren"));
}

TEST_F(TabellenModell, DarstellungAusDenRegeln)
{
    // The grade 5 that SetUp entered is what turns this cell red and bold; the name in the same
    // row stays plain.
    EXPECT_EQ(M->data(I(1, u"D"), Qt::ForegroundRole).value<QBrush>().color(), QColor(255, 0, 0));
    EXPECT_TRUE(M->data(I(1, u"D"), Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(M->data(I(1, u"Name"), Qt::FontRole).value<QFont>().bold());
    EXPECT_TRUE(
        M->headerData(T->CbH(QStringLiteral("P05"), false), Qt::Horizontal, Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(M->data(I(1, u"ID"), Qt::TextAlignmentRole).value<Qt::Alignment>(), Qt::AlignRight | Qt::AlignVCenter);
    EXPECT_EQ(M->data(I(1, u"D"), Qt::ToolTipRole).toString(),
              QStringLiteral("Leistungsdaten der Schüler\nF3, Doppelklick: Einzel-Prognose anzeigen"));
    EXPECT_FALSE(M->data(I(1, u"Name"), Qt::BackgroundRole).isValid());
}

TEST_F(TabellenModell, MarkierenUndBearbeiten)
{
    EXPECT_TRUE(M->flags(M->index(0, 0)) & Qt::ItemIsUserCheckable);
    // Model row 1 is table row 2.
    ASSERT_TRUE(M->setData(M->index(1, 0), Qt::Checked, Qt::CheckStateRole));
    EXPECT_TRUE(T->IstMarkiert(2));

    EXPECT_TRUE(M->flags(I(1, u"P05")) & Qt::ItemIsEditable);
    EXPECT_FALSE(M->flags(I(1, u"Ä")) & Qt::ItemIsEditable);
    QSignalSpy Geaendert(M.get(), &QAbstractItemModel::dataChanged);
    // The short input q is stored as MSAQ, and the same edit puts an X into the Ä column, so at
    // least two change signals are expected.
    ASSERT_TRUE(M->setData(I(1, u"P05"), QStringLiteral("q")));
    EXPECT_EQ(M->data(I(1, u"P05")).toString(), QStringLiteral("MSAQ"));
    EXPECT_EQ(M->data(I(1, u"Ä")).toString(), QStringLiteral("X"));
    EXPECT_GE(Geaendert.size(), 2);

    QSignalSpy Abgelehnt(M.get(), &tKlassenTabellenModell::EingabeAbgelehnt);
    // A refused input returns false, reports its text once through EingabeAbgelehnt and leaves the
    // earlier value in the cell.
    EXPECT_FALSE(M->setData(I(1, u"P05"), QStringLiteral("x")));
    ASSERT_EQ(Abgelehnt.size(), 1);
    EXPECT_EQ(Abgelehnt.first().at(1).toString(), QStringLiteral("Eingabefehler: 'x'"));
    EXPECT_EQ(M->data(I(1, u"P05")).toString(), QStringLiteral("MSAQ"));
}

TEST_F(TabellenModell, SortierenUndUmbauenMeldenEinenReset)
{
    T->SetzeMarke(1, tMarke::An); // Zorn
    QSignalSpy Reset(M.get(), &QAbstractItemModel::modelReset);
    M->sort(2, Qt::AscendingOrder);
    EXPECT_EQ(Reset.size(), 1);
    EXPECT_EQ(M->data(M->index(0, 2)).toString(), QStringLiteral("Albrecht"));
    // The mark travels with its student: Zorn moves from table row 1 to model row 2 behind
    // Albrecht and Bauer, and the check goes along.
    EXPECT_EQ(M->data(M->index(2, 0), Qt::CheckStateRole).toInt(), Qt::Checked);
    M->sort(1, Qt::DescendingOrder);
    EXPECT_EQ(M->data(M->index(0, 1)).toString(), QStringLiteral("3"));
    // Column 0 is no sort key: the count stands at 2 after the two real sorts and must not rise
    // here.
    M->sort(0);
    EXPECT_EQ(Reset.size(), 2);

    T->KlassenTabelleEinrichten(StandardKopf(), true);
    EXPECT_EQ(Reset.size(), 3);
    EXPECT_EQ(M->rowCount(), 1);
}

TEST_F(TabellenModell, SortiertDeutschUndNumerisch)
{
    Setze(1, QStringLiteral("Name"), QStringLiteral("Özdemir"));
    Setze(2, QStringLiteral("Name"), QStringLiteral("Oz"));
    Setze(3, QStringLiteral("Name"), QStringLiteral("Pohl"));
    T->SetzeZelle(1, 1, QStringLiteral("10"));
    T->SetzeZelle(2, 1, QStringLiteral("9"));
    T->SetzeZelle(3, 1, QStringLiteral("x"));
    T->Sortiere(2, true);
    // By code point Ö would come after P; German order puts Özdemir between Oz and Pohl.
    EXPECT_EQ((QStringList{T->Zelle(1, 2), T->Zelle(2, 2), T->Zelle(3, 2)}), (QStringList{"Oz", "Özdemir", "Pohl"}));
    T->Sortiere(1, true);
    // As text 10 would come before 9; here numbers compare by value and the non-number x comes
    // first.
    EXPECT_EQ((QStringList{T->Zelle(1, 1), T->Zelle(2, 1), T->Zelle(3, 1)}), (QStringList{"x", "9", "10"}));
}

// All roles asked at once, as a painted cell asks for them, give what each
// asked alone gives, in the colour mode too, and nothing outside the table.
TEST_F(TabellenModell, AlleRollenAufEinmalWieEinzeln)
{
    const QList<int> rollen{Qt::FontRole,       Qt::TextAlignmentRole, Qt::ForegroundRole, Qt::CheckStateRole,
                            Qt::DecorationRole, Qt::DisplayRole,       Qt::BackgroundRole, Qt::ToolTipRole,
                            Qt::EditRole,       Qt::SizeHintRole};
    for (const bool farbig : {false, true}) {
        Dat->Parameter.FarbWerte.ColorMode = farbig;
        for (int z = 0; z < M->rowCount(); ++z)
            for (int s = 0; s < M->columnCount(); ++s) {
                // Built anew for each cell, so no value of the cell before can pass for an answer.
                std::vector<QModelRoleData> daten(rollen.begin(), rollen.end());
                M->multiData(M->index(z, s), daten);
                for (const QModelRoleData& d : daten)
                    EXPECT_EQ(d.data(), M->data(M->index(z, s), d.role()))
                        << "Zeile " << z << ", Spalte " << s << ", Rolle " << d.role() << ", farbig " << farbig;
            }
    }
    // Fresh entries hold invalid values, and an invalid index must leave them so.
    std::vector<QModelRoleData> daten(rollen.begin(), rollen.end());
    M->multiData(QModelIndex(), daten);
    for (const QModelRoleData& d : daten)
        EXPECT_FALSE(d.data().isValid());
}
