#pragma once

// Shows the hourglass while it lives (or until Beenden()) and then the
// cursor that was shown before; nests.
class tWarteCursor
{
public:
    tWarteCursor();
    ~tWarteCursor() { Beenden(); }
    tWarteCursor(const tWarteCursor&) = delete;
    tWarteCursor& operator=(const tWarteCursor&) = delete;

    void Beenden();

private:
    bool m_aktiv = true;
};
