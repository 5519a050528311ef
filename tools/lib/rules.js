'use strict';
// The place daylight rules as the program reads them: a rule text "CC MM HH"
// (code, month, hour on the place's standard clock), ZoneRuleDate and
// IsZoneDaylight on serial dates (days since 30 December 1899), and the choice
// of the rule text nearest to a zone's real rule.
const { posixRuleDay, daysFromCivil } = require('./tz');

const SERIAL_EPOCH = daysFromCivil(1899, 12, 30); // in days since 1970
const CODES = ['FF', 'LW', 'SS', 'TS', 'FS', 'LS'];
const NO_DAYLIGHT = '-- -- --';

const makeDate = (y, m, d) => daysFromCivil(y, m, d) - SERIAL_EPOCH;
const weekdayOf = (serial) => ((Math.floor(serial) % 7) + 7 + 6) % 7 + 1; // Sunday == 1
const civil = (serial) => new Date((Math.floor(serial) + SERIAL_EPOCH) * 86400000);
const yearOf = (serial) => civil(serial).getUTCFullYear();
const monthOf = (serial) => civil(serial).getUTCMonth() + 1;

function zoneRuleDate(code, month, hour, year) {
  let d = 0;
  const first = (w) => { let x = makeDate(year, month, 1); while (weekdayOf(x) !== w) x++; return x; };
  const last = (w) => { let x = makeDate(year, month + 1, 0); while (weekdayOf(x) !== w) x--; return x; };
  if (code === 'FF') d = first(6);
  else if (code === 'LW') d = last(4);
  else if (code === 'SS') d = first(1) + 7;
  else if (code === 'TS') d = first(1) + 14;
  else if (code === 'FS') d = first(1);
  else if (code === 'LS') d = last(1);
  return d + hour / 24;
}

function splitRule(text) {
  return { code: text.slice(0, 2), month: parseInt(text.slice(3, 5), 10), hour: parseInt(text.slice(6, 8), 10) };
}

function isZoneDaylight(moment, startRule, endRule) {
  if (startRule === endRule) return false;
  const s = splitRule(startRule), e = splitRule(endRule);
  const y = yearOf(moment);
  let start = zoneRuleDate(s.code, s.month, s.hour, y);
  let end = zoneRuleDate(e.code, e.month, e.hour, y);
  if (start > end) {
    if (monthOf(moment) < monthOf(start)) start = zoneRuleDate(s.code, s.month, s.hour, y - 1);
    else end = zoneRuleDate(e.code, e.month, e.hour, y + 1);
  }
  return moment >= start && moment < end;
}

const pad2 = (n) => String(n).padStart(2, '0');
const ruleText = (code, month, hour) => `${code} ${pad2(month)} ${pad2(hour)}`;

// The moment (serial date on the standard clock) of a POSIX rule whose time
// is `shift` seconds ahead of the standard clock.
function posixMoment(rule, year, shift) {
  return posixRuleDay(rule, year) - SERIAL_EPOCH + (rule.time - shift) / 86400;
}

// Noons (12:00 on the standard clock) in [a, b) or [b, a).
function noonsBetween(a, b) {
  const lo = Math.min(a, b), hi = Math.max(a, b);
  return Math.max(0, Math.ceil(hi - 0.5) - Math.ceil(lo - 0.5));
}

// The rule text that comes nearest to a POSIX rule over the years given:
// fewest days on which the change falls on the other side of noon, then the
// smallest gap in hours.
function nearestRuleText(rule, shift, years) {
  let best = null;
  for (const code of CODES) {
    for (let month = Math.max(1, rule.month - 1); month <= Math.min(12, rule.month + 1); month++) {
      for (let hour = 0; hour < 24; hour++) {
        let days = 0, gap = 0;
        for (const y of years) {
          const real = posixMoment(rule, y, shift);
          const ours = zoneRuleDate(code, month, hour, y);
          days += noonsBetween(real, ours);
          gap += Math.abs(real - ours) * 24;
        }
        if (!best || days < best.days || (days === best.days && gap < best.gap - 1e-9)) {
          best = { text: ruleText(code, month, hour), days, gap };
        }
      }
    }
  }
  return best;
}

// Field 3, field 4 and the standard offset (minutes east) of a zone, from its
// present POSIX rule. The rule texts always mean one hour of daylight time; a
// zone whose shift is another amount (Lord Howe's 30 minutes) gets the texts
// nearest to its changes and is never exact.
function placeRules(zone, years) {
  const p = zone.posix;
  if (p.dst === null) return { start: NO_DAYLIGHT, end: NO_DAYLIGHT, standard: zone.standardMinutes(), exact: true };
  let startRule = p.start, endRule = p.end, standard = p.std, daylight = p.dst;
  if (p.dst < p.std) { // negative daylight time: the database's winter is our standard time
    [startRule, endRule, standard, daylight] = [p.end, p.start, p.dst, p.std];
  }
  const shift = daylight - standard;
  // The start time is on the clock in force before the change (standard
  // time); the end time is on the daylight clock, `shift` ahead.
  const start = nearestRuleText(startRule, 0, years);
  const end = nearestRuleText(endRule, shift, years);
  return {
    start: start.text, end: end.text, standard: Math.round(standard / 60),
    exact: shift === 3600 && start.days === 0 && end.days === 0 && start.gap < 1e-6 && end.gap < 1e-6,
    gapHours: start.gap / years.length + end.gap / years.length,
  };
}

module.exports = { makeDate, zoneRuleDate, isZoneDaylight, placeRules, NO_DAYLIGHT, SERIAL_EPOCH, weekdayOf };
