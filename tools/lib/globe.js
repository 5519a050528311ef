'use strict';
// The turning globe: an orthographic view of the Earth on black, green land
// on a blue sea, lit from the upper left.
const { Picture, fillRings } = require('./raster');

const MASK_SCALE = 4; // mask pixels per degree
const MASK_WIDTH = 360 * MASK_SCALE;
const MASK_HEIGHT = 180 * MASK_SCALE;
const TILT = 15;      // latitude at the centre of the view, degrees north

const PALETTE = [
  [0, 0, 0],        // 0 space
  [0, 0, 120],      // 1..4 sea, dark to light
  [0, 24, 168],
  [16, 64, 208],
  [40, 100, 232],
  [0, 100, 0],      // 5..8 land, dark to light
  [16, 140, 16],
  [40, 176, 40],
  [88, 208, 72],
  [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0], [0, 0, 0],
];

// Land of the whole Earth in an equirectangular grid of 1/4 degree cells.
function landMask(polygons) {
  const mask = new Uint8Array(MASK_WIDTH * MASK_HEIGHT);
  for (const polygon of polygons) {
    for (const shift of [-360, 0, 360]) {
      const rings = polygon.map((ring) => ring.map(([lon, lat]) => [(lon + shift + 180) * MASK_SCALE, (90 - lat) * MASK_SCALE]));
      fillRings(rings, MASK_WIDTH, MASK_HEIGHT, (x, y) => { mask[y * MASK_WIDTH + x] = 1; });
    }
  }
  return mask;
}

function isLand(mask, lat, lon) {
  const x = Math.floor((((lon + 180) % 360 + 360) % 360) * MASK_SCALE) % MASK_WIDTH;
  const y = Math.min(MASK_HEIGHT - 1, Math.max(0, Math.floor((90 - lat) * MASK_SCALE)));
  return mask[y * MASK_WIDTH + x] === 1;
}

const LIGHT = (() => {
  const v = [-0.35, 0.4, 0.85];
  const n = Math.hypot(...v);
  return v.map((c) => c / n);
})();

// Palette index of a point of the disc (x, y in [-1, 1], y up), or null off it.
function shadeAt(mask, centreLon, x, y) {
  const rho2 = x * x + y * y;
  if (rho2 > 1) return null;
  const z = Math.sqrt(1 - rho2);
  const phi0 = TILT * Math.PI / 180;
  const lat = Math.asin(z * Math.sin(phi0) + y * Math.cos(phi0)) * 180 / Math.PI;
  const lon = centreLon + Math.atan2(x, z * Math.cos(phi0) - y * Math.sin(phi0)) * 180 / Math.PI;
  const light = x * LIGHT[0] + y * LIGHT[1] + z * LIGHT[2];
  const level = light < 0.3 ? 0 : light < 0.6 ? 1 : light < 0.9 ? 2 : 3;
  return (isLand(mask, lat, lon) ? 5 : 1) + level;
}

// A globe facing `centreLon` degrees east, its disc of `radius` pixels
// centred in a picture of width x height; `background` outside the disc.
function render(mask, centreLon, width, height, radius = 57, background = 0) {
  const picture = new Picture(width, height, background);
  const cx = width / 2, cy = height / 2;
  for (let py = 0; py < height; py++) {
    for (let px = 0; px < width; px++) {
      const index = shadeAt(mask, centreLon, (px + 0.5 - cx) / radius, (cy - py - 0.5) / radius);
      if (index !== null) picture.set(px, py, index);
    }
  }
  return picture;
}

module.exports = { landMask, render, PALETTE };
