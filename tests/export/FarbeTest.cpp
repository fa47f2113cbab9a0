/*
 * Checks the conversion between colours, HTML notation and stored colour numbers, including those
 * that stand for system colours.
 */
#include "export/Farbe.h"

#include <QGuiApplication>
#include <QPalette>

#include <gtest/gtest.h>

TEST(FarbeAlsHTML, KleineHexziffernUndPlattformwerte)
{
    EXPECT_EQ(FarbeAlsHTML(QColor(255, 0, 0)), QStringLiteral("#ff0000"));
    EXPECT_EQ(FarbeAlsHTML(QColor(0x0a, 0xbc, 0xde)), QStringLiteral("#0abcde"));
    // Stored values hold red in the low byte.
    EXPECT_EQ(FarbeAlsHTML(quint32(11271930)), QStringLiteral("#fafeab"));
    EXPECT_EQ(FarbeAlsHTML(quint32(0x000000FF)), QStringLiteral("#ff0000"));
    // 13499130 is 0xCDFAFA: blue CD on top, green FA in the middle, red FA in the low byte.
    EXPECT_EQ(FarbwertAusFarbe(QColor(0xfa, 0xfa, 0xcd)), quint32(13499130));
    // System colours come from the palette.
    EXPECT_EQ(FarbeAusFarbwert(0xFF00000Du), QGuiApplication::palette().color(QPalette::Highlight));
    EXPECT_EQ(FarbeAusFarbwert(0xFF000005u), QGuiApplication::palette().color(QPalette::Base));
}
