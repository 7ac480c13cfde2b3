// The desktop's play scripts (tests/scripts/) played in the page through
// ?script=PATH, by the same player as --script: each must play to its end,
// and a failing line is told as FILE:LINE, as on the desktop. Each plays a
// new player, as a fresh --data-dir does.
import { waitFor } from "../harness.mjs";

const scripts = [
  ["tests/scripts/every_screen.txt", 0, ""],
  ["tests/scripts/gathering.txt", 0, ""],
  ["fixtures/fails-on-line-4.txt", 1, "fixtures/fails-on-line-4.txt:4: expect-visible no.such.widget: not drawn"],
  ["fixtures/no-such-file.txt", 2, "fixtures/no-such-file.txt: cannot fetch the script"],
];

export default async function (t) {
  for (const [path, status, failure] of scripts) {
    const started = Date.now();
    const page = await t.newPage(undefined, `?seed=1&script=${path}`, await t.newContext());
    const done = await waitFor(page, `the end of ${path}`, (s) => s.script && s.script.done, 300);
    const { script } = done;
    t.check(`${path} ends with status ${status}`, script.status === status && script.failure === failure,
            `status ${script.status}: ${script.failure}`);
    console.log(`     ${path}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
    await t.shot(page, path.replace(/.*\//, "").replace(/\.txt$/, ""));
    await page.close();
  }
  // A script that quits ends the run with a save: a reload goes on from it.
  // Every copy to IndexedDB lands, those made while the quit closes the
  // store too (a file that goes while a copy reads the folder fails it).
  const page = await t.newPage(undefined, null, await t.newContext());
  const failedCopies = [];
  page.on("console", (m) => { if (/could not be written to IndexedDB/.test(m.text())) failedCopies.push(m.text()); });
  await page.goto(t.url + "?seed=1&script=tests/scripts/woodcutting.txt", { waitUntil: "load" });
  const played = await waitFor(page, "the end of woodcutting.txt", (s) => s.script && s.script.done && s.ended !== undefined, 120);
  t.check("tests/scripts/woodcutting.txt plays and quits", played.script.status === 0 && played.ended === 0,
          `status ${played.script.status}: ${played.script.failure}, ended ${played.ended}`);
  const landed = await page.evaluate(() => ashgroveStore.idle());
  t.check("every copy to IndexedDB lands, through the quit", landed && failedCopies.length === 0, failedCopies.join(" | "));
  await page.goto(t.url, { waitUntil: "load" });
  const back = await waitFor(page, "the lobby after the quit", (s) => s.ready && s.widgets && Object.keys(s.widgets).length > 0, 60);
  t.check("a reload after the quit keeps the logs and the task", back.logs >= 1 && back.task === "Woodcutting",
          `logs ${back.logs}, task ${back.task}`);
  // The missing script's own request.
  t.errors = t.errors.filter((e) => !/status of 404/.test(e));
}
