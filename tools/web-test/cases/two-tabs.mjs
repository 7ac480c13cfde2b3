// Two tabs of one game: the second says the game is open elsewhere and
// plays only when asked; then the first saves and stops, and the second
// goes on from the first's progress. The first coming back pays itself
// nothing and writes nothing; asked to play again, it takes the game back
// with the second's progress.
import { setHidden, sleep, state, waitFor } from "../harness.mjs";
import { saveNow, shown, startCutting, tapElement, waitForGame } from "../playing.mjs";

export default async function (t) {
  const first = await t.newPage();
  await startCutting(first, 2);

  const second = await t.newPage();
  await waitFor(second, "the second tab to wait", (s) => s.tab === "elsewhere", 20);
  t.check("a second tab says the game is open elsewhere", await shown(second, "#elsewhere"));
  t.check("and starts no game of its own", !(await state(second)).ready);
  t.check("the first tab plays on", (await state(first)).tab === "playing");
  await t.shot(second, "elsewhere");

  const before = await state(first);
  await tapElement(second, "#elsewhere-play");
  const stopped = await waitFor(first, "the first tab to stop", (s) => s.tab === "stopped", 20);
  const taken = await waitForGame(second);
  t.check("play here starts the game in the second tab", taken.tab === "playing");
  t.check("with the first tab's progress", taken.logs >= before.logs, `first ${before.logs}, second ${taken.logs}`);
  t.check("the first tab shows where the game went", await shown(first, "#elsewhere"));

  // The first tab is looked at again after a while: no catch-up, no save.
  await first.bringToFront();
  await setHidden(first, true);
  await sleep(3000);
  await setHidden(first, false);
  await sleep(2000);
  const after = await state(first);
  t.check("a stopped tab coming back pays itself nothing", after.logs === stopped.logs && after.saves === stopped.saves,
          `logs ${stopped.logs} -> ${after.logs}, saves ${stopped.saves} -> ${after.saves}`);

  await second.bringToFront();
  const played = await saveNow(second);
  t.check("the second tab's progress is saved", played.logs >= taken.logs);
  await first.bringToFront();
  await tapElement(first, "#elsewhere-play");
  await waitFor(second, "the second tab to stop", (s) => s.tab === "stopped", 20);
  const back = await waitForGame(first);
  t.check("the first tab takes the game back with the second's progress", back.logs >= played.logs,
          `second saved ${played.logs}, first has ${back.logs}`);
}
