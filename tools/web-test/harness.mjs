// What the cases of the browser test share: the installable site served as
// `make serve-web` serves it (with the repository's play scripts under
// /tests/scripts/ and the test's own under /fixtures/), the
// browser, phone viewports, and waiting for the state the page publishes on
// window.ashgrove (ready, screen, task, logs, saves, drawnFrames, paused,
// hovered, widgets: id -> [centre x, centre y] in CSS pixels, then width and
// height for a widget a finger taps; script: the play script's progress).
import { execFileSync } from "node:child_process";
import { availableParallelism, loadavg } from "node:os";
import puppeteer from "puppeteer-core";
import { serve as serveSite } from "../web-serve.mjs";

// A phone held upright and the same phone turned: touch only, three device
// pixels to the CSS pixel.
export const PHONE = { width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
export const LANDSCAPE = { ...PHONE, width: 844, height: 390 };

// The site as `make serve-web` sends it (compressed, with its cache
// headers and service worker), and each folder of `mounts`
// ({"/prefix/": folder}) at its prefix.
export const serve = (root, mounts = {}) => serveSite(root, { mounts });

function findChromium() {
  if (process.env.CHROMIUM) return process.env.CHROMIUM;
  for (const name of ["chromium", "chromium-browser"]) {
    try { return execFileSync("which", [name], { encoding: "utf8" }).trim(); } catch { /* next */ }
  }
  throw new Error("no chromium on PATH (set CHROMIUM to its path)");
}

export function launch(profile) {
  const args = [
    "--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
    "--disable-quic", "--disable-background-timer-throttling", "--disable-renderer-backgrounding",
  ];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({ executablePath: findChromium(), headless: true, userDataDir: profile, args });
}

// A machine too loaded for a timing to tell anything about the page (other builds
// and tests beside it, as in `make test`): over half its cores busy in the last minute.
export const machineBusy = () => loadavg()[0] / availableParallelism() > 0.5;

export const sleep = (ms) => new Promise((r) => setTimeout(r, ms));

export const state = (page) => page.evaluate(() => (window.ashgrove ? JSON.parse(JSON.stringify(window.ashgrove)) : null));

export async function waitFor(page, what, predicate, seconds) {
  const until = Date.now() + seconds * 1000;
  let last = null;
  while (Date.now() < until) {
    last = await state(page);
    if (last && predicate(last)) return last;
    await sleep(200);
  }
  throw new Error(`timed out after ${seconds} s waiting for ${what}; last state: ${JSON.stringify(last && { ...last, widgets: Object.keys(last.widgets || {}).length })}`);
}

export const waitForLobby = (page, seconds = 60) =>
  waitFor(page, "the lobby", (s) => s.ready && s.widgets && s.widgets["menu.woodcutting"], seconds);

// The widget's centre in page coordinates.
export async function widgetPoint(page, id) {
  const s = await waitFor(page, `widget ${id}`, (st) => st.widgets && st.widgets[id], 20);
  const box = await (await page.$("#canvas")).boundingBox();
  const [x, y] = s.widgets[id];
  return { x: box.x + x, y: box.y + y };
}

export async function tap(page, id) {
  const p = await widgetPoint(page, id);
  await page.touchscreen.tap(p.x, p.y);
}

// A finger drags from `from` by `dy` CSS pixels in ten steps.
// A finger's drag of `dy` CSS pixels over about 0.3 s; with `restMs` it rests
// that long before it lifts (a flicked list glides on after a lift without a rest).
export async function drag(page, from, dy, { restMs = 0 } = {}) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= 10; i++) {
    await page.touchscreen.touchMove(from.x, from.y + (dy * i) / 10);
    await sleep(30);
  }
  if (restMs > 0) await sleep(restMs);
  await page.touchscreen.touchEnd();
}

// A flick: a finger's quick move of `dy` CSS pixels, lifted while it moves.
export async function flick(page, from, dy) {
  await page.touchscreen.touchStart(from.x, from.y);
  for (let i = 1; i <= 6; i++) {
    await page.touchscreen.touchMove(from.x, from.y + (dy * i) / 6);
    await sleep(8);
  }
  await page.touchscreen.touchEnd();
}

// The page as hidden (another app in front) or visible again.
export const setHidden = (page, hidden) => page.evaluate((h) => {
  Object.defineProperty(document, "hidden", { value: h, configurable: true });
  Object.defineProperty(document, "visibilityState", { value: h ? "hidden" : "visible", configurable: true });
  document.dispatchEvent(new Event("visibilitychange"));
}, hidden);
