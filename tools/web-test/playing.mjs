// Steps the store and tab cases share: a player who cuts logs, a save made
// now (the page hidden for a moment, as when the phone shows another app),
// and the page's own HTML buttons pressed by a finger.
import { setHidden, sleep, state, tap, waitFor, waitForLobby, widgetPoint } from "./harness.mjs";

export async function startCutting(page, logs = 1) {
  await waitForLobby(page);
  await sleep(500);
  await tap(page, "menu.woodcutting");
  const tree = await widgetPoint(page, "woodcutting.tree.NormalTree");
  await page.touchscreen.tap(tree.x, tree.y);
  return waitFor(page, `${logs} logs`, (s) => s.task === "Woodcutting" && s.logs >= logs, 30);
}

// Hides and shows the page: the game saves as it goes to the background.
// Resolves with the state once that save has landed in IndexedDB.
export async function saveNow(page, seconds = 20) {
  const before = await state(page);
  await setHidden(page, true);
  const saved = await waitFor(page, "a save", (s) => s.saves > before.saves, seconds);
  await setHidden(page, false);
  return saved;
}

// Taps the middle of a page element (an HTML button over the canvas).
export async function tapElement(page, selector) {
  const handle = await page.waitForSelector(selector, { visible: true, timeout: 20000 });
  const box = await handle.boundingBox();
  await page.touchscreen.tap(box.x + box.width / 2, box.y + box.height / 2);
}

export const shown = (page, selector) =>
  page.$eval(selector, (e) => !e.hidden && getComputedStyle(e).display !== "none").catch(() => false);

export const noticeKind = (page) =>
  page.$eval("#notice", (e) => (e.hidden ? "" : e.dataset.kind || "")).catch(() => "");

// The game running again after a reload (on whichever screen it was left).
export const waitForGame = (page, seconds = 60) =>
  waitFor(page, "the game", (s) => s.ready && s.widgets && Object.keys(s.widgets).length > 0, seconds);
