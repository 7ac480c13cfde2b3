// Makes the page's copy of the resources folder, the part of the first visit
// that weighs most: every picture becomes a palette PNG whose rows are stored
// uncompressed, since the page's data file is sent Brotli-compressed as one
// piece, and Brotli over all the pictures' rows together packs them to a
// fraction of what each file's own deflate gives. A picture of at most 256
// colours keeps every pixel; a larger one loses its rarest edge shades (see
// paletteOf). Every other file is copied as it is.
//   node tools/web-resources.mjs resources build-web/page-resources
import { copyFileSync, mkdirSync, readdirSync, rmSync, statSync, writeFileSync } from "node:fs";
import { dirname, join, relative, resolve } from "node:path";
import { readPng, writePalettePng } from "./png.mjs";

// Colour distance in premultiplied RGBA: two shades of an almost clear pixel
// look alike however far apart their RGB values are.
function premultiplied(key) {
  const a = key >>> 24;
  return [(key & 255) * a / 255, ((key >>> 8) & 255) * a / 255, ((key >>> 16) & 255) * a / 255, a];
}
const distance2 = (p, q) => (p[0] - q[0]) ** 2 + (p[1] - q[1]) ** 2 + (p[2] - q[2]) ** 2 + (p[3] - q[3]) ** 2;

// At most 256 colours for `pixels` (RGBA bytes): { colours, indices }. When
// there are more, the colour that costs least to lose (its pixel count times
// its squared distance to the nearest other colour) is drawn as that nearest
// colour, one at a time until 256 are left: the flat areas keep their exact
// colours and only rare shades along the edges move, each to a close one.
// The palette is ordered by pixel count, so similar pictures get similar rows.
function paletteOf(pixels) {
  const keys = new Uint32Array(pixels.length / 4);
  const counts = new Map();
  for (let i = 0; i < keys.length; i++) {
    keys[i] = (pixels[i * 4] | (pixels[i * 4 + 1] << 8) | (pixels[i * 4 + 2] << 16) | (pixels[i * 4 + 3] << 24)) >>> 0;
    counts.set(keys[i], (counts.get(keys[i]) || 0) + 1);
  }
  const colours = [...counts].map(([key, count]) => ({ key, count, at: premultiplied(key), into: null }));
  const nearestOf = (c, live) => {
    let best = null, d = Infinity;
    for (const o of live) {
      if (o === c) continue;
      const e = distance2(c.at, o.at);
      if (e < d) { d = e; best = o; }
    }
    c.nearest = best;
    c.d = d;
  };
  let live = colours.slice();
  if (live.length > 256) for (const c of live) nearestOf(c, live);
  while (live.length > 256) {
    let lost = live[0];
    for (const c of live) if (c.count * c.d < lost.count * lost.d) lost = c;
    lost.into = lost.nearest;
    lost.into.count += lost.count;
    live = live.filter((c) => c !== lost);
    for (const c of live) if (c.nearest === lost) nearestOf(c, live);
  }
  live.sort((a, b) => b.count - a.count || a.key - b.key);
  const index = new Map(live.map((c, i) => [c.key, i]));
  const final = (c) => { while (c.into) c = c.into; return c; };
  const lookup = new Map(colours.map((c) => [c.key, index.get(final(c).key)]));
  return {
    colours: live.map(({ key }) => [key & 255, (key >>> 8) & 255, (key >>> 16) & 255, key >>> 24]),
    indices: Uint8Array.from(keys, (key) => lookup.get(key)),
  };
}

// The largest change of one channel between two RGBA pixel arrays, as seen
// over a background (premultiplied, in steps of 1/255).
function largestChange(a, b) {
  let most = 0;
  for (let i = 0; i < a.length; i += 4) {
    for (let c = 0; c < 3; c++) most = Math.max(most, Math.abs(a[i + c] * a[i + 3] - b[i + c] * b[i + 3]) / 255);
    most = Math.max(most, Math.abs(a[i + 3] - b[i + 3]));
  }
  return Math.round(most);
}

function filesUnder(folder) {
  return readdirSync(folder).flatMap((name) => {
    const path = join(folder, name);
    return statSync(path).isDirectory() ? filesUnder(path) : [path];
  });
}

function main([source, target]) {
  [source, target] = [resolve(source), resolve(target)];
  rmSync(target, { recursive: true, force: true });
  let pictures = 0, exact = 0, before = 0, after = 0, worst = { change: 0, name: "" };
  for (const file of filesUnder(source)) {
    const out = join(target, relative(source, file));
    mkdirSync(dirname(out), { recursive: true });
    if (!file.endsWith(".png")) { copyFileSync(file, out); continue; }
    const picture = readPng(file);
    const bytes = writePalettePng({ ...picture, ...paletteOf(picture.pixels) });
    writeFileSync(out, bytes);
    // Read back: what the game will decode, measured against the source.
    const change = largestChange(picture.pixels, readPng(out).pixels);
    pictures++;
    if (change === 0) exact++;
    if (change > worst.change) worst = { change, name: relative(source, file) };
    before += statSync(file).size;
    after += bytes.length;
  }
  console.log(`web-resources: ${pictures} pictures as palette PNGs (${exact} exact; the largest channel change ` +
              `${worst.change}${worst.name ? " in " + worst.name : ""}), ${(before / 1e6).toFixed(2)} MB -> ` +
              `${(after / 1e6).toFixed(2)} MB before Brotli`);
}

main(process.argv.slice(2));
