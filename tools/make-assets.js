'use strict';
// Makes Varnelo's pictures and place file from Natural Earth country shapes
// (world-atlas), the zone boundaries of tz-lookup and the system's tz
// database. Run from this folder: npm install && node make-assets.js
// Writes ../assets/map.bmp, ../assets/globes/*.bmp, ../assets/icons/*.png
// (each picture also at twice its size, "@2x", and the globe icon at 64, 128
// and 256 pixels),
// ../assets/maindata.dat and ../assets/maindata-exceptions.txt; the same
// inputs give the same bytes.
const fs = require('fs');
const path = require('path');
const tz = require('./lib/tz');
const rules = require('./lib/rules');
const map = require('./lib/map');
const { bmp4, png8 } = require('./lib/raster');
const globe = require('./lib/globe');
const icons = require('./lib/icons');

const ASSETS = path.join(__dirname, '..', 'assets');
const RULE_YEARS = Array.from({ length: 20 }, (_, i) => 2026 + i); // rules are fitted over these
const CHECK_YEARS = [2026, 2027];                                  // the data check's years
const SUMMARY_YEARS = Array.from({ length: 10 }, (_, i) => 2026 + i);

function write(relative, bytes) {
  const file = path.join(ASSETS, relative);
  fs.mkdirSync(path.dirname(file), { recursive: true });
  fs.writeFileSync(file, bytes);
}

const isoDay = (serial) => new Date((serial + rules.SERIAL_EPOCH) * 86400000).toISOString().slice(0, 10);

// Days of the given years on which the rule texts give another offset at
// 12:00 on the place's standard clock than the tz database does.
function wrongDays(place, zone, years) {
  const days = [];
  for (const year of years) {
    for (let day = rules.makeDate(year, 1, 1); day < rules.makeDate(year + 1, 1, 1); day++) {
      const moment = day + 0.5;
      const utc = Math.round((moment + rules.SERIAL_EPOCH) * 86400) - place.standard * 60;
      const ours = place.standard + (rules.isZoneDaylight(moment, place.start, place.end) ? 60 : 0);
      if (ours !== zone.offsetAt(utc) / 60) days.push(day);
    }
  }
  return days;
}

function makePlaces() {
  const coordinates = tz.zoneTabCoordinates();
  const places = require('./places').map(([name, region, zoneName, lat, lon]) => {
    if (lat === undefined) ({ lat, lon } = coordinates.get(zoneName));
    const zone = tz.zone(zoneName);
    const r = rules.placeRules(zone, RULE_YEARS);
    const [px, py] = map.project(lat, lon);
    const x = Math.min(599, Math.max(1, Math.floor(px)));
    const y = Math.floor(py);
    if (y < 0 || y >= map.MAP_ROWS) throw new Error(`${name} lies off the map`);
    return { name, region, zoneName, lat, lon, x, y, start: r.start, end: r.end, standard: r.standard, exact: r.exact, zone };
  });
  const key = (s) => s.toLowerCase();
  places.sort((a, b) => (key(a.name) < key(b.name) ? -1 : key(a.name) > key(b.name) ? 1 : 0));
  if (places.length > 201) throw new Error('more than 201 places');
  return places;
}

function placeFile(places) {
  const quote = (s) => {
    if (s.includes('"')) throw new Error(`quote in ${s}`);
    return `"${s}"`;
  };
  return places.map((p) => [quote(p.name), quote(`(${p.region})`), quote(p.start), quote(p.end), p.standard,
    quote(p.zoneName), p.x, p.y].join(',') + '\r\n').join('');
}

function exceptionFile(places) {
  const lines = [
    '# Days on which a place of maindata.dat, by its rule texts, shows another',
    '# offset at 12:00 on its standard clock than the tz database gives for its',
    '# zone (field 6). Made by tools/make-assets.js. One run of days per line:',
    '# zone first-day last-day',
  ];
  const seen = new Set();
  const summary = [];
  for (const p of places) {
    if (seen.has(p.zoneName)) continue;
    seen.add(p.zoneName);
    const days = wrongDays(p, p.zone, CHECK_YEARS);
    for (let i = 0; i < days.length;) {
      let j = i;
      while (j + 1 < days.length && days[j + 1] === days[j] + 1) j++;
      lines.push(`${p.zoneName} ${isoDay(days[i])} ${isoDay(days[j])}`);
      i = j + 1;
    }
    const perYear = SUMMARY_YEARS.map((y) => wrongDays(p, p.zone, [y]).length);
    if (!p.exact || perYear.some((n) => n > 0)) summary.push({ place: p, perYear, rule: p.zone.posixText });
  }
  return { text: lines.join('\n') + '\n', summary };
}

function main() {
  const places = makePlaces();
  write('maindata.dat', placeFile(places));
  const { text, summary } = exceptionFile(places);
  write('maindata-exceptions.txt', text);

  // The land is the union of the countries: unlike the land outline, it
  // leaves the Caspian Sea open.
  const topology = JSON.parse(fs.readFileSync(require.resolve('world-atlas/countries-50m.json'), 'utf8'));
  const polygons = map.landPolygons(topology, 'countries');
  const worldMap = map.makeMap(polygons, places);
  write('map.bmp', bmp4(worldMap.picture, map.PALETTE));
  write('map@2x.bmp', bmp4(map.makeMap(polygons, places, 2).picture, map.PALETTE));

  const landMask = globe.landMask(polygons);
  for (let n = 189; n <= 212; n++) {
    write(`globes/${n}.bmp`, bmp4(globe.render(landMask, 15 * (n - 200), 160, 120), globe.PALETTE));
    write(`globes/${n}@2x.bmp`, bmp4(globe.render(landMask, 15 * (n - 200), 320, 240, 114), globe.PALETTE));
  }
  for (const [name, picture, palette] of [...icons.all(landMask), ...icons.large(landMask)]) {
    write(`icons/${name}.png`, png8(picture, palette));
  }

  console.log(`${places.length} places; ${worldMap.forcedIslands} islands drawn as one pixel; ` +
    `${worldMap.forcedMarkers} marker pixels set to their band`);
  console.log('Places whose rule texts differ from the tz database (days wrong per year, ' +
    `${SUMMARY_YEARS[0]}-${SUMMARY_YEARS[SUMMARY_YEARS.length - 1]}):`);
  for (const { place, perYear, rule } of summary) {
    console.log(`  ${place.name} (${place.zoneName}, ${rule}): "${place.start}" "${place.end}" -> ${perYear.join(' ')}`);
  }
}

main();
