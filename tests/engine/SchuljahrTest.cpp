/*
 * Checks with a fixed clock that the school year is named after the calendar year in which it
 * starts and changes on 1 August.
 */
#include "engine/Schuljahr.h"
#include "engine/Uhr.h"
#include "support/FesteUhr.h"

#include <gtest/gtest.h>

TEST(Schuljahr, WechselImAugust)
{
    // clang-format off
    struct Fall { const char* name; QDate datum; int jahr; const char* text; };
    // January 2025 still belongs to 2024, while 31 December 2009 already belongs to 2009.
    const Fall faelle[] = {
        {"Januar",      QDate(2025, 1, 15), 2024, "2024/25"},
        {"Ende Juli",   QDate(2024, 7, 31), 2023, "2023/24"},
        {"Anfang August", QDate(2024, 8, 1), 2024, "2024/25"},
        {"Dezember",    QDate(2009, 12, 31), 2009, "2009/10"},
    };
    // clang-format on
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.name);
        const tFesteUhr uhr(QDateTime(f.datum, QTime(12, 0)));
        EXPECT_EQ(AktuellesSchuljahr(), f.jahr);
        EXPECT_EQ(SchuljahrText(AktuellesSchuljahr()), QString::fromUtf8(f.text));
    }
}
