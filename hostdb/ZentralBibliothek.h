#pragma once

#include <QLibrary>
#include <QString>

// The host's central access library, loaded for one login procedure and
// unloaded when this object ends. Every export is looked up by name; one that
// cannot be found answers as a failure (false, -1, empty text). Returned texts
// are copied at once: the library owns them only until its next call.
class tZentralBibliothek
{
public:
    // Pfad: the library without the platform's prefix and suffix.
    explicit tZentralBibliothek(const QString& Pfad);
    ~tZentralBibliothek();
    tZentralBibliothek(const tZentralBibliothek&) = delete;
    tZentralBibliothek& operator=(const tZentralBibliothek&) = delete;

    bool Geladen() const { return m_bibliothek.isLoaded(); }
    QString LadeFehler() const { return m_bibliothek.errorString(); }

    bool Init();
    int Login();
    bool CheckLoginParams(const QString& SchulNr, const QString& LoginName, const QString& Passwort);
    QString ErrorMessage();
    QString VarnikVerzeichnis();
    QString ConnectionString();
    QString ConnectionStringIntern();
    QString GroupDir();
    QString PrivateDir();
    QString KeytabsDir();
    int Schulnr();
    QString UserPrivileges();
    QString UserName();

    // The file the loader finds for a library path in a folder
    // ("…/VarnikUAzentral" → "…/libVarnikUAzentral.so" on Linux).
    static QString Dateiname(const QString& Ordner, const QString& Name);

private:
    QString text(const char* Export);
    QLibrary m_bibliothek;
};
