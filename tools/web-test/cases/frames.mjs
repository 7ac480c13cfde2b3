// A running task draws 30 frames a second in the page (on a 60 Hz display),
// though the browser's animation frames come a little early or late.
import { sleep, state, waitFor } from "../harness.mjs";

export default async function (t) {
  const page = await t.newPage(undefined, "?seed=1&script=fixtures/start-cutting.txt");
  const started = await waitFor(page, "the task", (s) => s.script && s.script.done, 60);
  t.check("the task starts", started.script.status === 0, started.script.failure);
  // Past the full rate that follows input; the browser's own frames counted alongside.
  await sleep(1500);
  await page.evaluate(() => {
    window.animationFrames = [];
    const tick = (at) => { window.animationFrames.push(at); if (window.animationFrames.length < 2000) requestAnimationFrame(tick); };
    requestAnimationFrame(tick);
  });
  const first = await waitFor(page, "a fresh count", (s) => s.at > started.at + 1000, 5);
  await sleep(6000);
  const last = await state(page);
  const frames = await page.evaluate((a, b) => window.animationFrames.filter((at) => at > a && at <= b).length, first.at, last.at);
  const seconds = (last.at - first.at) / 1000;
  const display = frames / seconds;
  const fps = (last.drawnFrames - first.drawnFrames) / seconds;
  console.log(`     ${fps.toFixed(1)} frames a second drawn, ${display.toFixed(1)} animation frames`);
  // Never more than the moving rate, however many animation frames come.
  t.check("a running task draws at most 31 frames a second", fps <= 31, `${fps.toFixed(1)} with ${display.toFixed(1)} animation frames a second`);
  // Below 55 animation frames a second (a loaded machine's headless
  // browser, often about 20) they come unevenly, and how many of them fall
  // an interval after the last drawn one depends on that unevenness, not on
  // the pacer alone: there is no fixed rate to hold it to, so only the
  // figures are printed.
  if (display < 55) {
    console.log(`     the rate itself is not checked: the browser gives only ${display.toFixed(1)} animation frames a second`);
    return;
  }
  t.check("a running task draws 30 +- 1 frames a second", Math.abs(fps - 30) <= 1,
          `${fps.toFixed(1)} with ${display.toFixed(1)} animation frames a second`);
}
