'use strict';
// Reads the tz database as the system ships it (TZif files and zone.tab) and
// answers two questions about a zone: its UTC offset at an instant, and its
// present daylight rule as given by the POSIX TZ string at the end of its file.
const fs = require('fs');
const path = require('path');

const ZONEINFO = process.env.ZONEINFO || '/usr/share/zoneinfo';

// "M3.2.0/2" and the like: month [1:12], week [1:5] (5 == last), weekday
// [0:6] (0 == Sunday), time in seconds after local midnight (may be < 0 or
// >= 24 h).
function parsePosixRule(text) {
  const m = /^M(\d+)\.(\d)\.(\d)(?:\/(-?\d+)(?::(\d+))?(?::(\d+))?)?$/.exec(text);
  if (!m) throw new Error(`unsupported rule ${text}`);
  let time = 7200;
  if (m[4] !== undefined) {
    const sign = m[4].startsWith('-') ? -1 : 1;
    time = sign * (Math.abs(+m[4]) * 3600 + (+(m[5] || 0)) * 60 + (+(m[6] || 0)));
  }
  return { month: +m[1], week: +m[2], weekday: +m[3], time };
}

// A POSIX TZ string such as "EST5EDT,M3.2.0,M11.1.0" or "<+0545>-5:45".
// Offsets come back in seconds east of UTC.
function parsePosixTz(text) {
  let rest = text;
  const name = () => {
    const m = /^(<[^>]*>|[A-Za-z]+)/.exec(rest);
    if (!m) return null;
    rest = rest.slice(m[0].length);
    return m[0];
  };
  const offset = () => {
    const m = /^([+-]?)(\d+)(?::(\d+))?(?::(\d+))?/.exec(rest);
    if (!m) return null;
    rest = rest.slice(m[0].length);
    const west = (+m[2]) * 3600 + (+(m[3] || 0)) * 60 + (+(m[4] || 0));
    return m[1] === '-' ? west : -west;
  };
  name();
  const std = offset();
  if (std === null) throw new Error(`bad TZ string ${text}`);
  if (!rest) return { std, dst: null };
  name();
  let dst = std + 3600;
  if (rest[0] !== ',') dst = offset();
  const [start, end] = rest.slice(1).split(',');
  return { std, dst, start: parsePosixRule(start), end: parsePosixRule(end) };
}

function daysFromCivil(year, month, day) {
  return Math.floor(Date.UTC(year, month - 1, day) / 86400000);
}

// Day (days since 1970-01-01) of a POSIX Mm.w.d rule in a year.
function posixRuleDay(rule, year) {
  const first = daysFromCivil(year, rule.month, 1);
  const firstWeekday = (first + 4) % 7; // 1970-01-01 was a Thursday
  let day = first + ((rule.weekday - firstWeekday + 7) % 7) + 7 * (rule.week - 1);
  const next = daysFromCivil(year, rule.month + 1, 1);
  while (day >= next) day -= 7;
  return day;
}

class Zone {
  constructor(name) {
    this.name = name;
    const data = fs.readFileSync(path.join(ZONEINFO, name));
    if (data.toString('latin1', 0, 4) !== 'TZif') throw new Error(`${name}: not a TZif file`);
    // Skip the 32-bit block and read the 64-bit one.
    const counts = (at) => {
      const v = [];
      for (let i = 0; i < 6; i++) v.push(data.readUInt32BE(at + 20 + 4 * i));
      const [isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt] = v;
      return { isutcnt, isstdcnt, leapcnt, timecnt, typecnt, charcnt };
    };
    const c1 = counts(0);
    const size1 = 44 + c1.timecnt * 5 + c1.typecnt * 6 + c1.charcnt + c1.leapcnt * 8 + c1.isstdcnt + c1.isutcnt;
    const c = counts(size1);
    let at = size1 + 44;
    this.times = [];
    for (let i = 0; i < c.timecnt; i++) this.times.push(Number(data.readBigInt64BE(at + 8 * i)));
    at += 8 * c.timecnt;
    this.indexes = [...data.subarray(at, at + c.timecnt)];
    at += c.timecnt;
    this.types = [];
    for (let i = 0; i < c.typecnt; i++) {
      this.types.push({ offset: data.readInt32BE(at + 6 * i), isdst: data[at + 6 * i + 4] });
    }
    at += 6 * c.typecnt + c.charcnt + c.leapcnt * 12 + c.isstdcnt + c.isutcnt;
    const footer = data.toString('latin1', at).split('\n')[1];
    this.posixText = footer;
    this.posix = parsePosixTz(footer);
  }

  // Seconds east of UTC at a UTC instant (seconds since 1970).
  offsetAt(utc) {
    const n = this.times.length;
    if (n && utc < this.times[n - 1]) {
      let lo = 0, hi = n - 1;
      if (utc < this.times[0]) return this.types[0].offset;
      while (lo < hi) { // last transition <= utc
        const mid = (lo + hi + 1) >> 1;
        if (this.times[mid] <= utc) lo = mid; else hi = mid - 1;
      }
      return this.types[this.indexes[lo]].offset;
    }
    const p = this.posix;
    if (p.dst === null) return p.std;
    const year = new Date(utc * 1000).getUTCFullYear();
    const start = posixRuleDay(p.start, year) * 86400 + p.start.time - p.std;
    const end = posixRuleDay(p.end, year) * 86400 + p.end.time - p.dst;
    const inDst = start < end ? (utc >= start && utc < end) : !(utc >= end && utc < start);
    return inDst ? p.dst : p.std;
  }

  // Standard offset in minutes east: the smaller of the two offsets of the
  // present rule, so a zone whose database form has negative daylight time
  // (its "standard" offset in summer) is read the usual way round.
  standardMinutes() {
    const p = this.posix;
    return Math.round((p.dst === null ? p.std : Math.min(p.std, p.dst)) / 60) + 0;
  }
}

const zoneCache = new Map();
function zone(name) {
  if (!zoneCache.has(name)) zoneCache.set(name, new Zone(name));
  return zoneCache.get(name);
}

// Coordinates of each zone's principal city from zone.tab: { lat, lon } in degrees.
function zoneTabCoordinates() {
  const result = new Map();
  for (const file of ['zone.tab', 'zone1970.tab']) {
    const text = fs.readFileSync(path.join(ZONEINFO, file), 'latin1');
    for (const line of text.split('\n')) {
      if (!line || line.startsWith('#')) continue;
      const [, coord, name] = line.split('\t');
      const m = /^([+-])(\d{2})(\d{2})(\d{2})?([+-])(\d{3})(\d{2})(\d{2})?$/.exec(coord);
      const lat = (m[1] === '-' ? -1 : 1) * (+m[2] + m[3] / 60 + (m[4] || 0) / 3600);
      const lon = (m[5] === '-' ? -1 : 1) * (+m[6] + m[7] / 60 + (m[8] || 0) / 3600);
      if (!result.has(name)) result.set(name, { lat, lon });
    }
  }
  return result;
}

module.exports = { zone, zoneTabCoordinates, posixRuleDay, daysFromCivil, parsePosixTz };
