// Flat vector shapes rasterised with a dark outline and written as PNG: the drawing kit of
// the scripts that make the game's pictures. Needs nothing but node itself.

'use strict';

const zlib = require('zlib');

// ---- shapes: each has a signed distance (negative inside) in drawing units ----

function rect(x, y, w, h, fill, r = 3) {
  const cx = x + w / 2, cy = y + h / 2, hx = w / 2, hy = h / 2;
  return {
    fill, box: [x, y, x + w, y + h],
    sdf(px, py) {
      const qx = Math.abs(px - cx) - (hx - r), qy = Math.abs(py - cy) - (hy - r);
      return Math.hypot(Math.max(qx, 0), Math.max(qy, 0)) + Math.min(Math.max(qx, qy), 0) - r;
    },
  };
}

function circle(cx, cy, r, fill) {
  return { fill, box: [cx - r, cy - r, cx + r, cy + r], sdf: (px, py) => Math.hypot(px - cx, py - cy) - r };
}

function ellipse(cx, cy, rx, ry, fill) {
  return {
    fill, box: [cx - rx, cy - ry, cx + rx, cy + ry],
    sdf: (px, py) => (Math.hypot((px - cx) / rx, (py - cy) / ry) - 1) * Math.min(rx, ry),
  };
}

function segmentDistance(px, py, ax, ay, bx, by) {
  const dx = bx - ax, dy = by - ay;
  const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy || 1)));
  return Math.hypot(px - ax - t * dx, py - ay - t * dy);
}

function line(ax, ay, bx, by, width, fill) {
  const h = width / 2;
  return {
    fill, box: [Math.min(ax, bx) - h, Math.min(ay, by) - h, Math.max(ax, bx) + h, Math.max(ay, by) + h],
    sdf: (px, py) => segmentDistance(px, py, ax, ay, bx, by) - h,
  };
}

function ring(cx, cy, r, width, fill) {
  const outer = r + width / 2;
  return {
    fill, box: [cx - outer, cy - outer, cx + outer, cy + outer],
    sdf: (px, py) => Math.abs(Math.hypot(px - cx, py - cy) - r) - width / 2,
  };
}

function poly(points, fill) {
  const xs = points.map((p) => p[0]), ys = points.map((p) => p[1]);
  return {
    fill, box: [Math.min(...xs), Math.min(...ys), Math.max(...xs), Math.max(...ys)],
    sdf(px, py) {
      let inside = false, distance = Infinity;
      for (let i = 0, j = points.length - 1; i < points.length; j = i++) {
        const [xi, yi] = points[i], [xj, yj] = points[j];
        if ((yi > py) !== (yj > py) && px < ((xj - xi) * (py - yi)) / (yj - yi) + xi) inside = !inside;
        distance = Math.min(distance, segmentDistance(px, py, xi, yi, xj, yj));
      }
      return inside ? -distance : distance;
    },
  };
}

/// A shape drawn without the dark outline (highlights, labels, small marks).
function flat(shape) {
  return { ...shape, flat: true };
}

// ---- rasterising and PNG writing ----

function parseColour(hex) {
  const v = parseInt(hex.slice(1), 16);
  return [(v >> 16) & 255, (v >> 8) & 255, v & 255];
}

function paint(pixels, width, height, shape, grow, colour, scale) {
  const [r, g, b] = parseColour(colour);
  const x0 = Math.max(0, Math.floor((shape.box[0] - grow) * scale) - 1);
  const y0 = Math.max(0, Math.floor((shape.box[1] - grow) * scale) - 1);
  const x1 = Math.min(width - 1, Math.ceil((shape.box[2] + grow) * scale) + 1);
  const y1 = Math.min(height - 1, Math.ceil((shape.box[3] + grow) * scale) + 1);
  for (let py = y0; py <= y1; ++py) {
    for (let px = x0; px <= x1; ++px) {
      const distance = (shape.sdf((px + 0.5) / scale, (py + 0.5) / scale) - grow) * scale;
      const coverage = Math.max(0, Math.min(1, 0.5 - distance));
      if (coverage === 0) continue;
      const i = (py * width + px) * 4;
      const below = pixels[i + 3] / 255;
      const alpha = coverage + below * (1 - coverage);
      for (const [k, c] of [[0, r], [1, g], [2, b]])
        pixels[i + k] = Math.round((c * coverage + pixels[i + k] * below * (1 - coverage)) / alpha);
      pixels[i + 3] = Math.round(alpha * 255);
    }
  }
}

/// Draws the shapes in order over a picture of `units` drawing units (width, height), each
/// unit `scale` pixels; shapes not marked flat get an outline `outline` units wide.
function render(shapes, [unitsWide, unitsHigh], scale, outline = 3, outlineColour = '#1b1d22') {
  const width = Math.round(unitsWide * scale), height = Math.round(unitsHigh * scale);
  const pixels = new Uint8Array(width * height * 4);
  for (const shape of shapes) {
    if (!shape.flat) paint(pixels, width, height, shape, outline, outlineColour, scale);
    paint(pixels, width, height, shape, 0, shape.fill, scale);
  }
  return { width, height, pixels };
}

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});

function crc32(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = CRC_TABLE[(c ^ byte) & 255] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}

function chunk(type, data) {
  const length = Buffer.alloc(4);
  length.writeUInt32BE(data.length);
  const body = Buffer.concat([Buffer.from(type, 'ascii'), data]);
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(body));
  return Buffer.concat([length, body, crc]);
}

function encodePng({ width, height, pixels }) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(width, 0);
  header.writeUInt32BE(height, 4);
  header.set([8, 6, 0, 0, 0], 8);  // 8-bit RGBA, no interlace
  const raw = Buffer.alloc((width * 4 + 1) * height);
  for (let y = 0; y < height; ++y) {
    raw[y * (width * 4 + 1)] = 0;  // no filter
    Buffer.from(pixels.buffer, y * width * 4, width * 4).copy(raw, y * (width * 4 + 1) + 1);
  }
  return Buffer.concat([
    Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]),
    chunk('IHDR', header), chunk('IDAT', zlib.deflateSync(raw, { level: 9 })), chunk('IEND', Buffer.alloc(0)),
  ]);
}

module.exports = { rect, circle, ellipse, line, ring, poly, flat, render, encodePng };
