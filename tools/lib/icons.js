'use strict';
// The window icon (a globe), the alarm clock, the drop-down triangle and the
// pointing-hand cursor, as paletted pictures with a transparent surround;
// each also at twice its size for screens of device pixel ratio 2 ("@2x"),
// and the globe at the large sizes of the desktop's icon theme.
const { Picture, fillRings } = require('./raster');
const globe = require('./globe');

const CLEAR = [0, 0, 0, 0];

// The globe icon: the globe's colours with entry 0 transparent and a dark rim
// (1.2 pixels wide at 16, 1.4 at 32 and growing with the size beyond).
function globeIcon(mask, size) {
  const radius = size / 2 - 0.5;
  const picture = globe.render(mask, 15, size, size, radius, 0);
  const rim = size / 2 - (size >= 32 ? 1.4 * size / 32 : 1.2);
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      const d = Math.hypot(x + 0.5 - size / 2, y + 0.5 - size / 2);
      if (picture.get(x, y) !== 0 && d > rim) picture.set(x, y, 9);
    }
  }
  return picture;
}

// Shapes drawn on a 32-unit square, sampled 4 x 4 per pixel: a pixel takes a
// shape's colour when at least half its samples fall inside.
function vectorPicture(size, shapes) {
  const picture = new Picture(size, size, 0);
  const scale = size / 32;
  const n = 4;
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      for (const [index, inside] of shapes) {
        let hits = 0;
        for (let sy = 0; sy < n; sy++) {
          for (let sx = 0; sx < n; sx++) {
            if (inside((x + (sx + 0.5) / n) / scale, (y + (sy + 0.5) / n) / scale, scale)) hits++;
          }
        }
        if (hits * 2 >= n * n) picture.set(x, y, index);
      }
    }
  }
  return picture;
}

const disc = (cx, cy, r) => (x, y) => Math.hypot(x - cx, y - cy) <= r;
// A stroke from (x0, y0) to (x1, y1), `width` units wide but never thinner
// than one pixel.
const stroke = (x0, y0, x1, y1, width) => (x, y, scale) => {
  const dx = x1 - x0, dy = y1 - y0;
  const t = Math.max(0, Math.min(1, ((x - x0) * dx + (y - y0) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(x - x0 - t * dx, y - y0 - t * dy) <= Math.max(width, 1.1 / scale) / 2;
};

const ALARM_PALETTE = [
  CLEAR,
  [0, 0, 0],       // 1 outline
  [96, 96, 96],    // 2 legs, hammer
  [255, 255, 255], // 3 face
  [210, 30, 30],   // 4 case
  [240, 190, 0],   // 5 bells
  [160, 0, 0],     // 6 centre pin
];

function alarmClock(size) {
  const hand = (angle, length, width) => {
    const a = angle * Math.PI / 180;
    return stroke(16, 18.5, 16 + length * Math.sin(a), 18.5 - length * Math.cos(a), width);
  };
  return vectorPicture(size, [
    [1, stroke(10, 25, 6, 30.5, 4.5)],
    [1, stroke(22, 25, 26, 30.5, 4.5)],
    [2, stroke(10, 25, 6, 30.5, 2.5)],
    [2, stroke(22, 25, 26, 30.5, 2.5)],
    [1, stroke(16, 2, 16, 7, 3.5)],
    [1, disc(7.5, 8, 6.2)],
    [1, disc(24.5, 8, 6.2)],
    [5, disc(7.5, 8, 4.8)],
    [5, disc(24.5, 8, 4.8)],
    [2, stroke(16, 2.5, 16, 6.5, 1.6)],
    [1, disc(16, 18.5, 13)],
    [4, disc(16, 18.5, 11.6)],
    [1, disc(16, 18.5, 9.4)],
    [3, disc(16, 18.5, 8.4)],
    [1, stroke(16, 11, 16, 12.6, 1.4)],
    [1, stroke(16, 24.4, 16, 26, 1.4)],
    [1, stroke(8.5, 18.5, 10.1, 18.5, 1.4)],
    [1, stroke(21.9, 18.5, 23.5, 18.5, 1.4)],
    [1, hand(-60, 4.6, 1.8)],
    [1, hand(60, 6.6, 1.4)],
    [6, disc(16, 18.5, 1.2)],
  ]);
}

// The alarm clock drawn pixel by pixel for 16 x 16, where the 32-unit shapes
// would blur: case, bells, legs and two hands at three o'clock.
function smallAlarmClock() {
  const picture = new Picture(16, 16, 0);
  const at = (x, y, cx, cy) => Math.hypot(x + 0.5 - cx, y + 0.5 - cy);
  for (let y = 0; y < 16; y++) {
    for (let x = 0; x < 16; x++) {
      const bell = Math.min(at(x, y, 3.3, 3.5), at(x, y, 12.7, 3.5));
      if (bell <= 3.1) picture.set(x, y, bell <= 2.1 ? 5 : 1);
      const d = at(x, y, 8, 9);
      if (d <= 6.6) picture.set(x, y, d > 5.6 ? 1 : d > 4.1 ? 4 : 3);
    }
  }
  for (const [x, y] of [[7, 1], [8, 1], [7, 2], [8, 2]]) picture.set(x, y, 2);
  for (const [x, y] of [[3, 14], [2, 15], [12, 14], [13, 15]]) picture.set(x, y, 2);
  for (const [x, y] of [[8, 6], [8, 7], [8, 8], [9, 9], [10, 9], [8, 9]]) picture.set(x, y, 1);
  picture.set(8, 9, 6);
  return picture;
}

// The drop-down triangle, 23 x 14 design pixels, point down, at `scale`
// device pixels per design pixel: a dark edge `scale` pixels wide, a light
// band along the top three design rows.
function arrow(scale = 1) {
  const width = 23 * scale, height = 14 * scale;
  const picture = new Picture(width, height, 0);
  const inside = new Picture(width, height, 0);
  fillRings([[[0, 0], [width, 0], [width / 2, height]]], width, height, (x, y) => inside.set(x, y, 1));
  const steps = [];
  for (let d = 1; d <= scale; d++) steps.push([d, 0], [-d, 0], [0, d], [0, -d]);
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      if (!inside.get(x, y)) continue;
      const edge = steps.some(([dx, dy]) => {
        const nx = x + dx, ny = y + dy;
        return nx < 0 || ny < 0 || nx >= width || ny >= height || !inside.get(nx, ny);
      });
      picture.set(x, y, edge ? 1 : y < 3 * scale ? 2 : 3);
    }
  }
  return [picture, [CLEAR, [48, 48, 48], [255, 255, 255], [224, 224, 224]]];
}

// The pointing hand, 32 x 32, the tip of the index finger at (12, 1).
const HAND = [
  '................................',
  '...........XXX..................',
  '..........XoooX.................',
  '..........XoooX.................',
  '..........XoooX.................',
  '..........XoooX.................',
  '..........XoooXXX...............',
  '..........XoooXoooXXX...........',
  '..........XoooXoooXoooXX........',
  '..........XoooXoooXoooXoXX......',
  '..........XoooXoooXoooXoooX.....',
  '......XX..XoooXoooXoooXoooX.....',
  '.....XooX.XoooooooooooooooX.....',
  '.....XoooXXoooooooooooooooX.....',
  '......XoooXoooooooooooooooX.....',
  '......XooooXooooooooooooooX.....',
  '.......XoooooooooooooooooX......',
  '.......XoooooooooooooooooX......',
  '........XooooooooooooooooX......',
  '........XoooooooooooooooX.......',
  '.........XooooooooooooooX.......',
  '.........XoooooooooooooX........',
  '..........XooooooooooooX........',
  '..........XooooooooooooX........',
  '..........XXXXXXXXXXXXXX........',
  '................................',
  '................................',
  '................................',
  '................................',
  '................................',
  '................................',
  '................................',
];

function hand() {
  const picture = new Picture(32, 32, 0);
  HAND.forEach((row, y) => [...row].forEach((c, x) => picture.set(x, y, c === 'X' ? 1 : c === 'o' ? 2 : 0)));
  return [picture, [CLEAR, [0, 0, 0], [255, 255, 255]]];
}

// A pixel drawing at twice its size by Scale2x: each pixel becomes four, and
// a quarter takes the colour of its two outer neighbours where they agree, so
// diagonal edges step by one small pixel instead of two.
function scale2x(source) {
  const { width, height } = source;
  const picture = new Picture(width * 2, height * 2, 0);
  const at = (x, y) => source.get(Math.min(width - 1, Math.max(0, x)), Math.min(height - 1, Math.max(0, y)));
  for (let y = 0; y < height; y++) {
    for (let x = 0; x < width; x++) {
      const p = at(x, y), up = at(x, y - 1), left = at(x - 1, y), right = at(x + 1, y), down = at(x, y + 1);
      const corners = up !== down && left !== right
        ? [left === up ? left : p, up === right ? right : p, left === down ? left : p, down === right ? right : p]
        : [p, p, p, p];
      picture.set(2 * x, 2 * y, corners[0]);
      picture.set(2 * x + 1, 2 * y, corners[1]);
      picture.set(2 * x, 2 * y + 1, corners[2]);
      picture.set(2 * x + 1, 2 * y + 1, corners[3]);
    }
  }
  return picture;
}

function all(mask) {
  const globePalette = globe.PALETTE.map((c, i) => (i === 0 ? CLEAR : c));
  globePalette[9] = [0, 0, 48]; // the rim
  return [
    ['globe32', globeIcon(mask, 32), globePalette],
    ['globe16', globeIcon(mask, 16), globePalette],
    ['alarm32', alarmClock(32), ALARM_PALETTE],
    ['alarm16', smallAlarmClock(), ALARM_PALETTE],
    ['arrow', ...arrow()],
    ['hand', ...hand()],
  ];
}

// The same pictures at twice their size, named with "@2x" for Qt, and the
// globe at 64, 128 and 256 pixels for the desktop's icon theme.
function large(mask) {
  const globePalette = globe.PALETTE.map((c, i) => (i === 0 ? CLEAR : c));
  globePalette[9] = [0, 0, 48]; // the rim
  const [handPicture, handPalette] = hand();
  return [
    ['globe32@2x', globeIcon(mask, 64), globePalette],
    ['globe16@2x', globeIcon(mask, 32), globePalette],
    ['alarm32@2x', alarmClock(64), ALARM_PALETTE],
    ['alarm16@2x', alarmClock(32), ALARM_PALETTE],
    ['arrow@2x', ...arrow(2)],
    ['hand@2x', scale2x(handPicture), handPalette],
    ['globe64', globeIcon(mask, 64), globePalette],
    ['globe128', globeIcon(mask, 128), globePalette],
    ['globe256', globeIcon(mask, 256), globePalette],
  ];
}

module.exports = { all, large, HAND };
