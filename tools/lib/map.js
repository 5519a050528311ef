'use strict';
// The world time-zone map: 600 x 329 pixels, 16 colours. Land is coloured by
// the standard offset of the zone it lies in; the sea is navy with a 15
// degree grid; rows 300-328 hold the strip of offset labels. The same map is
// drawn at twice the size (1200 x 658) for screens of device pixel ratio 2:
// land, coasts and zone borders sampled at the finer pixels, the grid, marker
// pixels and strip covering the same design pixels as at 1x.
const tzlookup = require('@photostructure/tz-lookup');
const tz = require('./tz');
const { Picture, fillRings } = require('./raster');
const { drawText, textWidth } = require('./font');

const WIDTH = 600;
const HEIGHT = 329;
const MAP_ROWS = 300;

// The projection shared by the map and the markers: longitude 172.5 W at the
// left edge, 25 pixels to each 15 degrees (one nominal zone, -11 at the left
// to +12 at the right); latitude 84 N at the top to 66 S at row 300.
function project(lat, lon) {
  const x = ((((lon + 172.5) % 360) + 360) % 360) * WIDTH / 360;
  const y = (84 - lat) * MAP_ROWS / 150;
  return [x, y];
}
function unproject(x, y) {
  const lon = x * 360 / WIDTH - 172.5;
  return [84 - y * 150 / MAP_ROWS, lon >= 180 ? lon - 360 : lon];
}

const SEA = 0, GRID = 1, BLACK = 2, WHITE = 3, STRIP_LINE = 13;
const PALETTE = [
  [0, 0, 128],     // 0 sea
  [48, 80, 176],   // 1 grid lines over the sea
  [0, 0, 0],       // 2 label text
  [255, 255, 255], // 3 white
  [255, 255, 150], // 4..9 whole-hour bands, by offset in hours modulo 6
  [150, 220, 120],
  [255, 190, 130],
  [130, 205, 245],
  [245, 165, 200],
  [195, 175, 245],
  [230, 80, 50],   // 10 half-hour bands, hours (rounded down) even
  [200, 50, 130],  // 11 half-hour bands, hours (rounded down) odd
  [130, 80, 30],   // 12 quarter-hour bands
  [192, 192, 192], // 13 strip rule
  [0, 0, 0],       // 14 unused
  [0, 0, 0],       // 15 unused
];

// Palette index of the land of a standard offset (minutes east).
function bandIndex(minutes) {
  const rest = ((minutes % 60) + 60) % 60;
  const hours = Math.floor(minutes / 60);
  if (rest === 0) return 4 + (((hours % 6) + 6) % 6);
  if (rest === 30) return 10 + (((hours % 2) + 2) % 2);
  return 12;
}

// Rings with continuous longitudes: a ring that crosses the 180th meridian
// runs on past +-180, and one that circles a pole is closed over the pole.
function unwrapRing(ring) {
  const out = [];
  let shift = 0;
  ring.forEach(([lon, lat], i) => {
    if (i > 0) {
      const previous = ring[i - 1][0];
      if (lon - previous > 180) shift -= 360;
      else if (previous - lon > 180) shift += 360;
    }
    out.push([lon + shift, lat]);
  });
  if (shift !== 0) {
    const pole = out.reduce((sum, p) => sum + p[1], 0) < 0 ? -90 : 90;
    out.push([out[out.length - 1][0], pole], [out[0][0], pole]);
  }
  return out;
}

// Polygons of a world-atlas object, each a list of rings of [lon, lat].
function landPolygons(topology, objectName) {
  const topojson = require('topojson-client');
  const geometry = topojson.feature(topology, topology.objects[objectName]);
  const features = geometry.type === 'FeatureCollection' ? geometry.features : [geometry];
  const polygons = [];
  for (const f of features) {
    const g = f.geometry;
    if (g.type === 'Polygon') polygons.push(g.coordinates);
    else if (g.type === 'MultiPolygon') polygons.push(...g.coordinates);
  }
  return polygons.map((polygon) => polygon.map(unwrapRing));
}

// Standard offset (minutes) of the zone at a point, through tz-lookup.
const offsetCache = new Map();
function standardOffsetAt(lat, lon) {
  const name = tzlookup(lat, lon);
  if (!offsetCache.has(name)) offsetCache.set(name, tz.zone(name).standardMinutes());
  return offsetCache.get(name);
}

// The map at `scale` device pixels per design pixel (1 or 2). Design pixel
// (column, row) covers device pixels scale*column .. scale*column + scale - 1.
function makeMap(polygons, places, scale = 1) {
  const width = WIDTH * scale, height = HEIGHT * scale, mapRows = MAP_ROWS * scale;
  const picture = new Picture(width, height, SEA);
  // Sets every device pixel of design pixel (x, y) for which keep(index) is true.
  const designPixel = (x, y, index, keep = () => true) => {
    for (let dy = 0; dy < scale; dy++) {
      for (let dx = 0; dx < scale; dx++) {
        if (keep(picture.get(x * scale + dx, y * scale + dy))) picture.set(x * scale + dx, y * scale + dy, index);
      }
    }
  };
  // Land: where each pixel's colour is looked up (its centre, or for an
  // island too small to cover a pixel centre, a point of the island).
  const landAt = new Map();
  let forcedIslands = 0;
  for (const polygon of polygons) {
    let covered = 0;
    for (const shift of [-width, 0, width]) {
      const rings = polygon.map((ring) => ring.map(([lon, lat]) => [(lon + 172.5) * width / 360 + shift, (84 - lat) * mapRows / 150]));
      covered += fillRings(rings, width, mapRows, (x, y) => {
        if (!landAt.has(y * width + x)) landAt.set(y * width + x, unproject((x + 0.5) / scale, (y + 0.5) / scale));
      });
    }
    if (covered === 0) {
      const outer = polygon[0];
      const lat = outer.reduce((s, p) => s + p[1], 0) / outer.length;
      let lon = outer.reduce((s, p) => s + p[0], 0) / outer.length;
      lon = ((lon + 540) % 360) - 180;
      const [x, y] = project(lat, lon).map((v) => Math.floor(v * scale));
      if (y >= 0 && y < mapRows) {
        landAt.set(y * width + x, [lat, lon]);
        forcedIslands++;
      }
    }
  }
  for (const [key, [lat, lon]] of [...landAt].sort((a, b) => a[0] - b[0])) {
    picture.pixels[key] = bandIndex(standardOffsetAt(lat, lon));
  }
  // Grid over the sea: the band edges every 15 degrees of longitude from
  // 172.5 W, and every 15 degrees of latitude, one design pixel wide.
  for (let y = 0; y < mapRows; y++) {
    const row = Math.floor(y / scale);
    const onParallel = [75, 60, 45, 30, 15, 0, -15, -30, -45, -60].some((lat) => Math.floor((84 - lat) * 2) === row);
    for (let x = 0; x < width; x++) {
      const onMeridian = Math.floor(x / scale) % 25 === 0;
      if ((onMeridian || onParallel) && picture.get(x, y) === SEA) picture.set(x, y, GRID);
    }
  }
  // Markers: each place's pixel, and its four neighbours where they are sea,
  // take the colour of the place's band.
  let forcedMarkers = 0;
  const isSea = (index) => index === SEA || index === GRID;
  for (const place of places) {
    const index = bandIndex(place.standard);
    const { x, y } = place;
    let own = true;
    designPixel(x, y, index, (present) => { own = own && present === index; return false; });
    if (own) continue;
    forcedMarkers++;
    designPixel(x, y, index);
    for (const [dx, dy] of [[1, 0], [-1, 0], [0, 1], [0, -1]]) {
      const nx = x + dx, ny = y + dy;
      if (nx >= 0 && nx < WIDTH && ny >= 0 && ny < MAP_ROWS) designPixel(nx, ny, index, isSea);
    }
  }
  // The strip: one cell per nominal zone, -11 to +12, in the band's colour.
  for (let y = MAP_ROWS; y < HEIGHT; y++) for (let x = 0; x < WIDTH; x++) designPixel(x, y, SEA);
  for (let x = 0; x < WIDTH; x++) designPixel(x, MAP_ROWS, STRIP_LINE);
  for (let zone = -11; zone <= 12; zone++) {
    const left = (zone + 11) * 25;
    for (let y = MAP_ROWS + 3; y < HEIGHT - 2; y++) for (let x = left + 1; x < left + 25; x++) designPixel(x, y, bandIndex(zone * 60));
    const label = zone > 0 ? `+${zone}` : `${zone}`;
    const w = textWidth(label);
    drawText(label, left + 1 + Math.floor((24 - w) / 2), MAP_ROWS + 4 + 4, (x, y) => designPixel(x, y, BLACK), 1, 2);
  }
  return { picture, forcedIslands, forcedMarkers };
}

module.exports = { makeMap, project, bandIndex, landPolygons, PALETTE, WIDTH, HEIGHT, MAP_ROWS };
