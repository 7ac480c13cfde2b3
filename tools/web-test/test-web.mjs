// Plays the browser build in Debian's Chromium, headless, as a phone would:
// serves the build folder on 127.0.0.1, waits for the title to pass, taps
// Woodcutting in the bottom menu, clicks the first tree, waits for logs,
// reloads the page and checks the logs are still in the bank. Screenshots go
// to <build>/screenshots/. The page publishes its state on window.ashgrove
// (ready, screen, task, logs, saves, widgets: id -> centre in CSS pixels).
//   node tools/web-test/test-web.mjs build-web
import { createServer } from "node:http";
import { execFileSync } from "node:child_process";
import { mkdirSync, mkdtempSync, readFileSync, rmSync, statSync } from "node:fs";
import { tmpdir } from "node:os";
import { extname, join, normalize, resolve, sep } from "node:path";
import puppeteer from "puppeteer-core";

const root = resolve(process.argv[2] || "build-web");
const shots = join(root, "screenshots");
mkdirSync(shots, { recursive: true });

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".png": "image/png",
};

// A static server for the build folder only.
function serve() {
  const server = createServer((req, res) => {
    const path = decodeURIComponent(new URL(req.url, "http://127.0.0.1").pathname);
    const file = normalize(join(root, path === "/" ? "index.html" : path));
    if (!file.startsWith(root + sep)) { res.writeHead(403).end(); return; }
    try {
      if (!statSync(file).isFile()) throw new Error("not a file");
      res.writeHead(200, { "Content-Type": types[extname(file)] || "application/octet-stream", "Cache-Control": "no-store" });
      res.end(readFileSync(file));
    } catch {
      res.writeHead(404).end();
    }
  });
  return new Promise((done) => server.listen(0, "127.0.0.1", () => done(server)));
}

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try { return execFileSync("which", [name], { encoding: "utf8" }).trim(); } catch { /* next */ }
  }
  throw new Error("no chromium on PATH (set CHROMIUM to its path)");
}

let passed = 0, failed = 0;
function check(name, ok, detail = "") {
  if (ok) { passed++; console.log(`ok   ${name}`); } else { failed++; console.log(`FAIL ${name}${detail ? ": " + detail : ""}`); }
  return ok;
}

const state = (page) => page.evaluate(() => (window.ashgrove ? JSON.parse(JSON.stringify(window.ashgrove)) : null));

async function waitFor(page, what, predicate, seconds) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    last = await state(page);
    if (last && predicate(last)) return last;
    await new Promise((r) => setTimeout(r, 200));
  }
  throw new Error(`timed out after ${seconds} s waiting for ${what}; last state: ${JSON.stringify(last && { ...last, widgets: Object.keys(last.widgets || {}).length })}`);
}

// The widget's centre in page coordinates.
async function widgetPoint(page, id) {
  const s = await waitFor(page, `widget ${id}`, (st) => st.widgets && st.widgets[id], 20);
  const box = await (await page.$("#canvas")).boundingBox();
  const [x, y] = s.widgets[id];
  return { x: box.x + x, y: box.y + y };
}

const server = await serve();
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), "ashgrove-web-"));
const args = [
  "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
  "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
  "--disable-quic", "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
];
if (process.getuid?.() === 0) args.push("--no-sandbox");
const browser = await puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args });
const errors = [];
try {
  const page = await browser.newPage();
  page.on("pageerror", (e) => errors.push(String(e)));
  page.on("console", (m) => { if (m.type() === "error") errors.push(m.text()); });
  // A phone: portrait, twice the density, touch.
  await page.setViewport({ width: 390, height: 780, deviceScaleFactor: 2, isMobile: true, hasTouch: true });

  const t0 = Date.now();
  await page.goto(url, { waitUntil: "load" });
  check("the page has its title", (await page.title()) === "Ashgrove");
  await waitFor(page, "the lobby", (s) => s.ready && s.widgets && s.widgets["menu.woodcutting"], 60);
  console.log(`     lobby after ${((Date.now() - t0) / 1000).toFixed(1)} s`);
  check("the title passes to the lobby", true);
  check("the loading bar is gone", await page.$eval("#loading", (e) => e.hidden));
  const canvas = await page.$("#canvas");
  const box = await canvas.boundingBox();
  check("the canvas fills the page", Math.round(box.width) === 390 && Math.round(box.height) === 780,
        JSON.stringify(box));
  await new Promise((r) => setTimeout(r, 500));
  await page.screenshot({ path: join(shots, "lobby.png") });

  // A finger drags the bottom menu's handle down (the menu closes) and up.
  const drag = async (from, dy) => {
    await page.touchscreen.touchStart(from.x, from.y);
    for (let i = 1; i <= 10; i++) {
      await page.touchscreen.touchMove(from.x, from.y + (dy * i) / 10);
      await new Promise((r) => setTimeout(r, 30));
    }
    await page.touchscreen.touchEnd();
  };
  await drag(await widgetPoint(page, "menu.slider"), 200);
  await waitFor(page, "the menu to close", (s) => s.widgets && !s.widgets["menu.woodcutting"], 10);
  check("a finger drags the bottom menu closed", true);
  await drag(await widgetPoint(page, "menu.slider"), -200);
  await waitFor(page, "the menu to open", (s) => s.widgets && s.widgets["menu.woodcutting"], 10);
  check("and open again", true);
  await new Promise((r) => setTimeout(r, 1000));

  // A finger on the bottom menu, the mouse on the tree.
  const menu = await widgetPoint(page, "menu.woodcutting");
  await page.touchscreen.tap(menu.x, menu.y);
  const tree = await widgetPoint(page, "woodcutting.tree.NormalTree");
  check("a tap on Woodcutting opens its screen", true);
  await page.mouse.click(tree.x, tree.y);
  const cutting = await waitFor(page, "the task", (s) => s.task === "Woodcutting", 10);
  check("a click on the first tree starts cutting", cutting.task === "Woodcutting");
  // Sound starts with the first gesture (the page has Web Audio in Chromium).
  check("the sound starts on the first tap", cutting.audio === "running", `audio ${cutting.audio}`);
  const first = await waitFor(page, "logs", (s) => s.logs >= 1, 15);
  check("logs arrive", first.logs >= 1, `logs ${first.logs}`);
  await new Promise((r) => setTimeout(r, 700));
  await page.screenshot({ path: join(shots, "woodcutting.png") });

  // A hidden page is the game's pause: it saves at once and stops drawing.
  const before = await state(page);
  const setHidden = (hidden) => page.evaluate((h) => {
    Object.defineProperty(document, "hidden", { value: h, configurable: true });
    Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
    document.dispatchEvent(new Event("visibilitychange"));
  }, hidden);
  await setHidden(true);
  const hidden = await waitFor(page, "the pause", (s) => s.paused && s.saves > before.saves, 10);
  await new Promise((r) => setTimeout(r, 1000));
  const stillHidden = await state(page);
  check("a hidden page pauses, saves and draws nothing", stillHidden.paused && stillHidden.drawnFrames === hidden.drawnFrames,
        `frames ${hidden.drawnFrames} -> ${stillHidden.drawnFrames}`);
  await setHidden(false);
  await waitFor(page, "the return", (s) => !s.paused, 10);
  check("a visible page plays on", true);
  const saved = await waitFor(page, "a save after the return", (s) => s.saves > hidden.saves, 20);
  const kept = saved.logs;
  await page.reload({ waitUntil: "load" });
  const back = await waitFor(page, "the lobby after the reload", (s) => s.ready && s.widgets && Object.keys(s.widgets).length > 0, 60);
  check("a reload keeps the logs", back.logs >= kept, `before ${kept}, after ${back.logs}`);
  check("a reload keeps cutting", back.task === "Woodcutting", `task ${back.task}`);
  await page.screenshot({ path: join(shots, "reloaded.png") });

  // The developer panel opens with ?developer, as with --developer.
  await page.goto(url + "?developer", { waitUntil: "load" });
  await waitFor(page, "the developer panel", (s) => s.ready && s.widgets && s.widgets["dev.close"], 60);
  check("?developer opens the developer panel", true);
  check("no errors on the page", errors.length === 0, errors.join(" | "));
} catch (e) {
  check("the run completes", false, e.message);
  if (errors.length) console.log("page errors: " + errors.join(" | "));
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 ? 0 : 1);
