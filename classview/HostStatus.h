#pragma once

struct tQZ4Dat;
struct tStatusStand;

// The host's part of the main window's status bar: the user, his role and
// the chosen and current periods, the host access and the class shown.
// Offline the user's panels stay "n.d.".
void SetzeHostStatus(tStatusStand& Stand, const tQZ4Dat& Dat, bool Offline);
