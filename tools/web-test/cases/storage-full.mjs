// A full phone: IndexedDB refuses the game's writes. Every write transaction
// aborts, as a full quota aborts at commit (this Chromium applies no quota
// override to IndexedDB writes, so the page's writes are made to abort).
// The player is told, the game keeps trying, and once the storage takes
// writes again the progress made meanwhile lands; a reload keeps it.
import { setHidden, state, waitFor } from "../harness.mjs";
import { saveNow, startCutting, waitForGame } from "../playing.mjs";

// The game's own notice of a failing save (the desktop's too).
const NOTICE = "notice.savefailed";

const setFull = (page, full) => page.evaluate((on) => {
  if (!window.storageFullForTest) {
    const put = IDBObjectStore.prototype.put;
    IDBObjectStore.prototype.put = function (...args) {
      const request = put.apply(this, args);
      if (window.storageFullForTest.on) this.transaction.abort();
      return request;
    };
  }
  window.storageFullForTest = { on };
}, full);

export default async function (t) {
  const page = await t.newPage();
  await startCutting(page);
  await saveNow(page);

  await setFull(page, true);
  const full = await state(page);
  await setHidden(page, true);
  const failing = await waitFor(page, "a refused save", (s) => s.saveFailures >= 1, 30);
  await setHidden(page, false);
  const told = await waitFor(page, "the notice", (s) => s.widgets && s.widgets[NOTICE], 10);
  t.check("a refused save is told to the player", Boolean(told.widgets[NOTICE]), failing.saveError);
  await t.shot(page, "refused");
  // Cutting goes on while nothing can be kept, and the game keeps trying.
  const during = await waitFor(page, "more logs and another try", (s) => s.logs > full.logs && s.saveFailures >= 2, 40);

  await setFull(page, false);
  await waitFor(page, "a save that lands again", (s) => s.saveFailures === 0 && s.saves > failing.saves, 40);
  t.check("once the storage takes writes a save lands by itself", true);
  await waitFor(page, "the notice to go", (s) => s.widgets && !s.widgets[NOTICE], 10);
  t.check("and the notice goes", true);
  const kept = await saveNow(page);
  t.check("the progress made meanwhile is in the save", kept.logs >= during.logs, `${during.logs} -> ${kept.logs}`);
  await page.reload({ waitUntil: "load" });
  const back = await waitForGame(page);
  t.check("a reload keeps it", back.logs >= kept.logs, `saved ${kept.logs}, after the reload ${back.logs}`);
}
