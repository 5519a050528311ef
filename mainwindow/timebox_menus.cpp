// The main window's remaining menu commands: the host's date and time
// settings, help, the About box, Exit, and the Options pop-up on the time.
#include "timebox.h"

void Timebox::mLocal_Click() {}
void Timebox::mHelpTopics_Click() {}
void Timebox::mAbout_Click() {}
void Timebox::mExit_Click() { close(); }
void Timebox::TimeLabel_MouseDown(QPoint) {}
