// SerialDate: one moment as a count of days from 30 December 1899 (day 0),
// with the time of day in the fraction (0.5 is 12:00). Every clock, offset and
// display value in Varnelo is a SerialDate on some place's wall clock, made
// from an instant (instant.h); the type carries no zone, so names say which
// clock a value is on (hostNow, gmtNow, zoneNow). The present moment `Now` is
// the host clock's reading (hostreading.h), handed down, never read here.
// The clocks meet as instant.h states.
#pragma once

namespace timecalc {

using SerialDate = double;

// Calendar normalisation: a month outside 1..12 rolls into the neighbouring
// years and day 0 is the last day of the previous month.
// MakeDate(1999, 13, 0) == MakeDate(1999, 12, 31).
SerialDate MakeDate(int year, int month, int day);

// Exactly (h*3600 + m*60 + s) / 86400, signed and not limited to one day.
// MakeTime(0, 1500, 0) == 1.041666... ; MakeTime(0, -60, 0) == -0.041666...
SerialDate MakeTime(int hours, int minutes, int seconds);

// Calendar fields of a moment. Negative moments follow the serial-date
// convention: the whole part counts days, the time of day is the magnitude of
// the fraction (-0.25 is 30 December 1899, 06:00).
int YearOf(SerialDate moment);
int MonthOf(SerialDate moment);   // [1:12]
int DayOf(SerialDate moment);     // [1:31]
int HourOf(SerialDate moment);    // [0:23]
int MinuteOf(SerialDate moment);  // [0:59]
int SecondOf(SerialDate moment);  // [0:59]
int WeekdayOf(SerialDate moment); // [1:7], Sunday == 1 ... Saturday == 7

}  // namespace timecalc
