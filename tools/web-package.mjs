// Makes the installable site from the browser build: the page's files under
// names that carry the hash of the whole set (an update arrives as one set,
// and an old page never meets a new .wasm), the service worker that keeps
// that set for offline starts, the web app manifest with icons drawn from
// our logo, and a Brotli and a gzip copy of every file that shrinks.
//   node tools/web-package.mjs build-web build-web/site
import { createHash } from "node:crypto";
import { mkdirSync, readFileSync, readdirSync, rmSync, writeFileSync } from "node:fs";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";
import { readPng, writePng } from "./png.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const repo = resolve(here, "..");
const [build, site] = [resolve(process.argv[2] || "build-web"), resolve(process.argv[3] || "build-web/site")];

const THEME = "#1e2622";
const NAME = "Ashgrove";
const DESCRIPTION = "Ashgrove, an idle skilling game: cut, mine, fish, cook and fight while you are away.";

// A square icon: the theme colour, the logo centred at `share` of the width
// (inside the safe circle of a maskable icon), each pixel the area average
// of the logo pixels it covers.
function icon(logo, size, share) {
  const [r0, g0, b0] = [1, 3, 5].map((i) => parseInt(THEME.slice(i, i + 2), 16));
  const scale = (size * share) / logo.width;
  const w = logo.width * scale, h = logo.height * scale, left = (size - w) / 2, top = (size - h) / 2;
  const pixels = new Uint8Array(size * size * 4);
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      let [r, g, b, a, n] = [0, 0, 0, 0, 0];
      const sx0 = (x - left) / scale, sy0 = (y - top) / scale, step = 1 / scale;
      for (let sy = Math.floor(sy0); sy < Math.ceil(sy0 + step); sy++) {
        for (let sx = Math.floor(sx0); sx < Math.ceil(sx0 + step); sx++) {
          n++;
          if (sx < 0 || sy < 0 || sx >= logo.width || sy >= logo.height) continue;
          const i = (sy * logo.width + sx) * 4, alpha = logo.pixels[i + 3] / 255;
          r += logo.pixels[i] * alpha; g += logo.pixels[i + 1] * alpha; b += logo.pixels[i + 2] * alpha; a += alpha;
        }
      }
      const cover = n ? a / n : 0, o = (y * size + x) * 4;
      pixels[o] = Math.round((n ? r / n : 0) + r0 * (1 - cover));
      pixels[o + 1] = Math.round((n ? g / n : 0) + g0 * (1 - cover));
      pixels[o + 2] = Math.round((n ? b / n : 0) + b0 * (1 - cover));
      pixels[o + 3] = 255;
    }
  }
  return writePng({ width: size, height: size, pixels });
}

// ---- the site ----

const read = (name) => readFileSync(join(build, name));
const game = { js: read("index.js"), wasm: read("index.wasm"), data: read("index.data"), html: read("index.html").toString() };
const logoFile = join(repo, "resources/Images/logo.png");
const logo = readPng(logoFile);
const icons = { "icon-192.png": icon(logo, 192, 0.78), "icon-512.png": icon(logo, 512, 0.78) };

const hash = createHash("sha256");
for (const part of [game.js, game.wasm, game.data, game.html, ...Object.values(icons)]) hash.update(part);
const version = hash.digest("hex").slice(0, 12);
const names = { js: `ashgrove.${version}.js`, wasm: `ashgrove.${version}.wasm`, data: `ashgrove.${version}.data` };

const manifest = {
  id: "./", name: NAME, short_name: NAME, description: DESCRIPTION, lang: "en",
  start_url: "./", scope: "./", display: "standalone", orientation: "portrait",
  background_color: THEME, theme_color: THEME,
  icons: [
    { src: "icon-192.png", sizes: "192x192", type: "image/png", purpose: "any" },
    { src: "icon-512.png", sizes: "512x512", type: "image/png", purpose: "any" },
    { src: "icon-512.png", sizes: "512x512", type: "image/png", purpose: "maskable" },
  ],
};

const head = `<link rel="manifest" href="manifest.webmanifest">
<link rel="icon" href="icon-192.png" sizes="192x192">
<link rel="apple-touch-icon" href="icon-192.png">`;
const files = `<script>var ashgroveSite = ${JSON.stringify({ version, files: { "index.wasm": names.wasm, "index.data": names.data } })};</script>`;
// The splash shows our logo (inline: no request before the first frame),
// and the game's script starts after that frame (startGameScript).
const splash = `src="data:image/png;base64,${readFileSync(logoFile).toString("base64")}"`;
let html = game.html.replace('<link rel="icon" href="data:,">', `${head}\n${files}`)
  .replace('<img id="splash-logo" src="data:,"', `<img id="splash-logo" ${splash}`)
  .replace(/<script[^>]* src="index\.js"><\/script>/, `<script>startGameScript(${JSON.stringify(names.js)});</script>`);
if (!html.includes(names.js) || !html.includes("manifest.webmanifest") || !html.includes(splash)) {
  throw new Error("index.html: the script, icon or splash line was not found");
}

// The worker keeps exactly this set; the page ("./") is part of it.
const cached = ["./", names.js, names.wasm, names.data, "manifest.webmanifest", ...Object.keys(icons)];
const worker = readFileSync(join(repo, "src/app/web/sw.js"), "utf8")
  .replace("@VERSION@", version).replace("@FILES@", JSON.stringify(cached));
if (worker.includes("@VERSION@") || worker.includes("@FILES@")) throw new Error("sw.js: a placeholder is left");

rmSync(site, { recursive: true, force: true });
mkdirSync(site, { recursive: true });
const out = {
  "index.html": html, [names.js]: game.js, [names.wasm]: game.wasm, [names.data]: game.data,
  "manifest.webmanifest": JSON.stringify(manifest, null, 2) + "\n", "sw.js": worker, ...icons,
};
const sizes = [];
for (const [name, body] of Object.entries(out)) {
  const bytes = Buffer.from(body);
  writeFileSync(join(site, name), bytes);
  if (name.endsWith(".png")) { sizes.push([name, bytes.length, bytes.length]); continue; }
  const br = brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11, [constants.BROTLI_PARAM_SIZE_HINT]: bytes.length } });
  const gz = gzipSync(bytes, { level: 9 });
  if (br.length < bytes.length) writeFileSync(join(site, name + ".br"), br);
  if (gz.length < bytes.length) writeFileSync(join(site, name + ".gz"), gz);
  sizes.push([name, bytes.length, Math.min(br.length, bytes.length)]);
}
const total = sizes.reduce((sum, [, , sent]) => sum + sent, 0);
console.log(`web-package: ${site} version ${version}; ${readdirSync(site).length} files; a first visit sends ${(total / 1e6).toFixed(2)} MB (Brotli)`);
for (const [name, size, sent] of sizes) console.log(`  ${name.padEnd(28)} ${String(size).padStart(9)} -> ${String(sent).padStart(9)}`);
