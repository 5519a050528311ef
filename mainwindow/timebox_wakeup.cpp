// The wakeup call of the main window: the panel, the alarm's setting,
// snoozing and cancelling, and the check at the end of every tick.
#include "timebox.h"

void Timebox::mWakeup_Click() {}
void Timebox::HScroll1_Change() {}
void Timebox::Command1_Click() {}
void Timebox::Command2_Click() {}
void Timebox::Command3_Click() {}
void Timebox::Command4_Click() {}
void Timebox::AlarmCheck() {}
