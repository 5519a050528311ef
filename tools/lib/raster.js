'use strict';
// Paletted pictures: polygon filling at pixel centres, and writers for 4-bit
// BMP and paletted PNG files.
const zlib = require('zlib');

class Picture {
  constructor(width, height, fill = 0) {
    this.width = width;
    this.height = height;
    this.pixels = new Uint8Array(width * height).fill(fill);
  }
  get(x, y) { return this.pixels[y * this.width + x]; }
  set(x, y, index) {
    if (x >= 0 && y >= 0 && x < this.width && y < this.height) this.pixels[y * this.width + x] = index;
  }
}

// Even-odd scanline fill of rings given in pixel coordinates ([[x, y], ...]):
// a pixel is inside when its centre is. Calls plot(x, y) for each such pixel
// with 0 <= x < width, 0 <= y < height; returns how many it plotted.
function fillRings(rings, width, height, plot) {
  const edges = [];
  let minY = Infinity, maxY = -Infinity;
  for (const ring of rings) {
    for (let i = 0; i < ring.length; i++) {
      const [x0, y0] = ring[i];
      const [x1, y1] = ring[(i + 1) % ring.length];
      if (y0 === y1) continue;
      edges.push(y0 < y1 ? [x0, y0, x1, y1] : [x1, y1, x0, y0]);
      minY = Math.min(minY, y0, y1);
      maxY = Math.max(maxY, y0, y1);
    }
  }
  let count = 0;
  const rowFirst = Math.max(0, Math.ceil(minY - 0.5));
  const rowLast = Math.min(height - 1, Math.floor(maxY - 0.5));
  for (let row = rowFirst; row <= rowLast; row++) {
    const cy = row + 0.5;
    const xs = [];
    for (const [x0, y0, x1, y1] of edges) {
      if (cy >= y0 && cy < y1) xs.push(x0 + (cy - y0) * (x1 - x0) / (y1 - y0));
    }
    xs.sort((a, b) => a - b);
    for (let i = 0; i + 1 < xs.length; i += 2) {
      const first = Math.max(0, Math.ceil(xs[i] - 0.5));
      const last = Math.min(width - 1, Math.ceil(xs[i + 1] - 0.5) - 1);
      for (let x = first; x <= last; x++) { plot(x, row); count++; }
    }
  }
  return count;
}

// A 4-bit BMP (BITMAPINFOHEADER, 16 palette entries, rows bottom-up).
function bmp4(picture, palette) {
  if (palette.length > 16) throw new Error('more than 16 colours');
  const rowBytes = Math.ceil(picture.width / 2 / 4) * 4;
  const dataOffset = 14 + 40 + 16 * 4;
  const buffer = Buffer.alloc(dataOffset + rowBytes * picture.height);
  buffer.write('BM', 0, 'latin1');
  buffer.writeUInt32LE(buffer.length, 2);
  buffer.writeUInt32LE(dataOffset, 10);
  buffer.writeUInt32LE(40, 14);
  buffer.writeInt32LE(picture.width, 18);
  buffer.writeInt32LE(picture.height, 22);
  buffer.writeUInt16LE(1, 26);
  buffer.writeUInt16LE(4, 28);
  buffer.writeUInt32LE(0, 30); // no compression
  buffer.writeUInt32LE(rowBytes * picture.height, 34);
  buffer.writeInt32LE(3780, 38); // 96 dots per inch
  buffer.writeInt32LE(3780, 42);
  buffer.writeUInt32LE(16, 46);
  buffer.writeUInt32LE(0, 50);
  for (let i = 0; i < 16; i++) {
    const [r, g, b] = palette[i] || [0, 0, 0];
    buffer.writeUInt8(b, 54 + 4 * i);
    buffer.writeUInt8(g, 55 + 4 * i);
    buffer.writeUInt8(r, 56 + 4 * i);
  }
  for (let y = 0; y < picture.height; y++) {
    const row = dataOffset + (picture.height - 1 - y) * rowBytes;
    for (let x = 0; x < picture.width; x++) {
      const index = picture.get(x, y);
      if (index > 15) throw new Error('palette index out of range');
      buffer[row + (x >> 1)] |= (x & 1) ? index : index << 4;
    }
  }
  return buffer;
}

const CRC_TABLE = (() => {
  const table = new Uint32Array(256);
  for (let n = 0; n < 256; n++) {
    let c = n;
    for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
    table[n] = c >>> 0;
  }
  return table;
})();

function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'latin1');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

// A paletted 8-bit PNG; palette entries are [r, g, b] or [r, g, b, alpha].
function png8(picture, palette) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(picture.width, 0);
  header.writeUInt32BE(picture.height, 4);
  header[8] = 8; // bit depth
  header[9] = 3; // palette colour
  const plte = Buffer.from(palette.flatMap(([r, g, b]) => [r, g, b]));
  const alphas = palette.map((c) => (c.length > 3 ? c[3] : 255));
  let lastOpaque = alphas.length;
  while (lastOpaque > 0 && alphas[lastOpaque - 1] === 255) lastOpaque--;
  const raw = Buffer.alloc((picture.width + 1) * picture.height);
  for (let y = 0; y < picture.height; y++) {
    raw[y * (picture.width + 1)] = 0;
    for (let x = 0; x < picture.width; x++) raw[y * (picture.width + 1) + 1 + x] = picture.get(x, y);
  }
  const parts = [
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header),
    chunk('PLTE', plte),
  ];
  if (lastOpaque > 0) parts.push(chunk('tRNS', Buffer.from(alphas.slice(0, lastOpaque))));
  parts.push(chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0)));
  return Buffer.concat(parts);
}

module.exports = { Picture, fillRings, bmp4, png8 };
