#include "engine/Uhr.h"

#include <optional>

namespace {
std::optional<QDateTime>& gesetzteZeit()
{
    static std::optional<QDateTime> zeit;
    return zeit;
}
} // namespace

QDateTime tUhr::Jetzt()
{
    const auto& zeit = gesetzteZeit();
    return zeit ? *zeit : QDateTime::currentDateTime();
}

void tUhr::Setze(const QDateTime& Zeitpunkt)
{
    gesetzteZeit() = Zeitpunkt;
}

void tUhr::Freigeben()
{
    gesetzteZeit().reset();
}
