/*
 * Calls the host library's C exports through function pointers whose signatures exist only as the
 * casts made here. Truth values cross the border as one byte, numbers as 32-bit integers and texts
 * as zero-terminated strings in the local 8-bit encoding, in both directions. The constructor
 * tries the load once; after a failure each resolve tries it again, so the calls need no check of
 * their own.
 */
#include "hostdb/ZentralBibliothek.h"

#include <QDir>

#include <cstdint>

namespace {

using tBoolFn = std::uint8_t (*)();
using tIntFn = std::int32_t (*)();
using tTextFn = const char* (*)();
using tPruefFn = std::uint8_t (*)(const char*, const char*, const char*);

} // namespace

tZentralBibliothek::tZentralBibliothek(const QString& Pfad) : m_bibliothek(Pfad)
{
    // A failed load is not reported here: the owner asks Geladen() and gets the reason from
    // LadeFehler().
    m_bibliothek.load();
}

tZentralBibliothek::~tZentralBibliothek()
{
    // QLibrary's own destructor leaves the library in memory, so it has to be unloaded explicitly.
    if (m_bibliothek.isLoaded())
        m_bibliothek.unload();
}

QString tZentralBibliothek::Dateiname(const QString& Ordner, const QString& Name)
{
#if defined(Q_OS_WIN)
    return QDir(Ordner).filePath(Name + QStringLiteral(".dll"));
#elif defined(Q_OS_MACOS)
    return QDir(Ordner).filePath(QStringLiteral("lib") + Name + QStringLiteral(".dylib"));
#else
    return QDir(Ordner).filePath(QStringLiteral("lib") + Name + QStringLiteral(".so"));
#endif
}

bool tZentralBibliothek::Init()
{
    const auto f = reinterpret_cast<tBoolFn>(m_bibliothek.resolve("VarnikUA_Init"));
    return f && f() != 0;
}

int tZentralBibliothek::Login()
{
    const auto f = reinterpret_cast<tIntFn>(m_bibliothek.resolve("VarnikUA_Login"));
    // A missing export and a login that returned -1 look the same to the caller.
    return f ? f() : -1;
}

bool tZentralBibliothek::CheckLoginParams(const QString& SchulNr, const QString& LoginName, const QString& Passwort)
{
    const auto f = reinterpret_cast<tPruefFn>(m_bibliothek.resolve("VarnikUA_CheckLoginParams"));
    if (!f)
        return false;
    // Named byte arrays keep the three buffers alive until the export has returned; constData()
    // only points into them.
    const QByteArray schulnr = SchulNr.toLocal8Bit();
    const QByteArray name = LoginName.toLocal8Bit();
    const QByteArray passwort = Passwort.toLocal8Bit();
    return f(schulnr.constData(), name.constData(), passwort.constData()) != 0;
}

QString tZentralBibliothek::text(const char* Export)
{
    const auto f = reinterpret_cast<tTextFn>(m_bibliothek.resolve(Export));
    const char* t = f ? f() : nullptr;
    // The null test covers both a missing export and an export that returns no text.
    return t ? QString::fromLocal8Bit(t) : QString();
}

QString tZentralBibliothek::ErrorMessage()
{
    return text("VarnikUA_ErrorMessage");
}

QString tZentralBibliothek::VarnikVerzeichnis()
{
    return text("VarnikUA_VarnikVerzeichnis");
}

QString tZentralBibliothek::ConnectionString()
{
    return text("VarnikUA_ConnectionString");
}

QString tZentralBibliothek::ConnectionStringIntern()
{
    return text("VarnikUA_ConnectionStringIntern");
}

QString tZentralBibliothek::GroupDir()
{
    return text("VarnikUA_GroupDir");
}

QString tZentralBibliothek::PrivateDir()
{
    return text("VarnikUA_PrivateDir");
}

QString tZentralBibliothek::KeytabsDir()
{
    return text("VarnikUA_KeytabsDir");
}

int tZentralBibliothek::Schulnr()
{
    const auto f = reinterpret_cast<tIntFn>(m_bibliothek.resolve("VarnikUA_Schulnr"));
    return f ? f() : -1;
}

QString tZentralBibliothek::UserPrivileges()
{
    return text("VarnikUA_UserPrivileges");
}

QString tZentralBibliothek::UserName()
{
    return text("VarnikUA_UserName");
}
