// PNG files as the web tools need them: 8-bit RGBA or 8-bit palette
// pictures without interlace (our art) read into RGBA pixels, RGBA pictures
// written with deflate, and palette pictures written with their pixel rows
// stored uncompressed (for a container that compresses them as a whole).
import { readFileSync } from "node:fs";
import { deflateSync, inflateSync } from "node:zlib";

const SIGNATURE = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
const RGBA = 6, PALETTE = 3;

const CRC_TABLE = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
const crc32 = (bytes) => {
  let c = 0xffffffff;
  for (const b of bytes) c = CRC_TABLE[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
};

// Undoes the per-row filters of `raw` (rows of `stride` bytes after their
// filter byte, `bpp` bytes a pixel).
function unfilter(raw, stride, height, bpp) {
  const out = new Uint8Array(stride * height);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    for (let x = 0; x < stride; x++) {
      const a = x >= bpp ? out[y * stride + x - bpp] : 0;
      const b = y > 0 ? out[(y - 1) * stride + x] : 0;
      const c = x >= bpp && y > 0 ? out[(y - 1) * stride + x - bpp] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predictor = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      out[y * stride + x] = (line[x] + predictor) & 0xff;
    }
  }
  return out;
}

// { width, height, pixels: RGBA bytes } of the PNG file at `path`.
export function readPng(path) {
  const data = readFileSync(path);
  let offset = 8, width = 0, height = 0, type = RGBA, palette = null, alpha = null;
  const idat = [];
  while (offset < data.length) {
    const length = data.readUInt32BE(offset);
    const chunk = data.toString("latin1", offset + 4, offset + 8);
    const body = data.subarray(offset + 8, offset + 8 + length);
    if (chunk === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      type = body[9];
      if (body[8] !== 8 || (type !== RGBA && type !== PALETTE) || body[12] !== 0) {
        throw new Error(`${path}: not 8-bit RGBA or palette without interlace`);
      }
    } else if (chunk === "PLTE") {
      palette = body;
    } else if (chunk === "tRNS") {
      alpha = body;
    } else if (chunk === "IDAT") {
      idat.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(idat));
  if (type === RGBA) return { width, height, pixels: unfilter(raw, width * 4, height, 4) };
  const indices = unfilter(raw, width, height, 1);
  const pixels = new Uint8Array(width * height * 4);
  indices.forEach((index, i) => {
    pixels.set(palette.subarray(index * 3, index * 3 + 3), i * 4);
    pixels[i * 4 + 3] = alpha && index < alpha.length ? alpha[index] : 255;
  });
  return { width, height, pixels };
}

function chunk(type, body) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(body.length, 0);
  head.write(type, 4, "latin1");
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), body])), 0);
  return Buffer.concat([head, body, crc]);
}

function header(width, height, type) {
  const body = Buffer.alloc(13);
  body.writeUInt32BE(width, 0);
  body.writeUInt32BE(height, 4);
  body.set([8, type, 0, 0, 0], 8);
  return chunk("IHDR", body);
}

// Rows of `bytesPerRow` bytes, each after filter byte 0 (none).
function unfiltered(bytes, bytesPerRow, height) {
  const raw = Buffer.alloc((bytesPerRow + 1) * height);
  for (let y = 0; y < height; y++) raw.set(bytes.subarray(y * bytesPerRow, (y + 1) * bytesPerRow), y * (bytesPerRow + 1) + 1);
  return raw;
}

export function writePng({ width, height, pixels }) {
  return Buffer.concat([SIGNATURE, header(width, height, RGBA),
                        chunk("IDAT", deflateSync(unfiltered(pixels, width * 4, height), { level: 9 })),
                        chunk("IEND", Buffer.alloc(0))]);
}

// `colours`: up to 256 RGBA quadruples; `indices`: one byte a pixel. The
// rows go into stored (uncompressed) deflate blocks.
export function writePalettePng({ width, height, colours, indices }) {
  const rgb = Buffer.alloc(colours.length * 3), alpha = Buffer.alloc(colours.length);
  colours.forEach(([r, g, b, a], i) => { rgb.set([r, g, b], i * 3); alpha[i] = a; });
  return Buffer.concat([SIGNATURE, header(width, height, PALETTE), chunk("PLTE", rgb), chunk("tRNS", alpha),
                        chunk("IDAT", deflateSync(unfiltered(indices, width, height), { level: 0 })),
                        chunk("IEND", Buffer.alloc(0))]);
}
