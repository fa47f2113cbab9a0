#pragma once

#include <QString>

// What the login window "QZ4 -  Zugangskontrolle" decides, free of widgets:
// its caption, which fields and buttons it offers, what Return does in each
// field, where the focus starts, and the question before cancelling.
class tLoginLogik
{
public:
    enum class tErgebnis { Anmelden, Abbrechen, OhneVarnik };
    enum class tFeld { Name, Passwort };
    // What Return in a field does: close with "Anmelden", or move on.
    enum class tReturn { Anmelden, ZumName, ZumPasswort };

    static constexpr int kMaxLaenge = 20;
    static constexpr int kBreite = 285; // client area
    static constexpr int kHoehe = 230;

    tLoginLogik(bool QZ4AdminModus, bool VarnikAdminModus, bool MitOhneVarnik);

    QString Fenstertitel() const;
    bool ZeigtOhneVarnik() const { return m_mitOhneVarnik; }
    bool NameNurLesen() const { return m_qz4Admin; }
    tFeld ErstesFeld() const { return m_qz4Admin ? tFeld::Passwort : tFeld::Name; }

    // Before every attempt: the start values of the program's start
    // parameters; in QZ4Admin mode the name is fixed.
    void Vorbelegen(const QString& StartBN, const QString& StartPW);
    const QString& Name() const { return m_name; }
    const QString& Passwort() const { return m_passwort; }
    void SetzeName(const QString& Name);
    void SetzePasswort(const QString& Passwort) { m_passwort = Passwort.left(kMaxLaenge); }
    // Forgets the typed password.
    void LeerePasswort() { m_passwort.clear(); }

    tReturn ReturnImName() const { return m_passwort.isEmpty() ? tReturn::ZumPasswort : tReturn::Anmelden; }
    tReturn ReturnImPasswort() const { return m_name.isEmpty() ? tReturn::ZumName : tReturn::Anmelden; }

    // "Abbrechen": true when the user confirms the question.
    static bool BestaetigeAbbrechen();

private:
    bool m_qz4Admin, m_varnikAdmin, m_mitOhneVarnik;
    QString m_name;
    QString m_passwort;
};
