// What a running task costs the page's main thread: woodcutting, past the
// full rate that follows input, measured with Chromium's own task timings
// (Performance.getMetrics) over a few seconds. The figure is always printed;
// it is checked only on a machine with time to spare, since a loaded one
// (other builds beside the test, a slow software renderer) stretches every
// task and keeps the browser's animation frames from coming on time.
import { loadavg } from "node:os";
import { machineBusy, sleep, state, waitFor } from "../harness.mjs";

// The bound checked: a running task costs 45-84 ms of main thread a second
// here (a drawn frame about 1.1 ms of the game's own work, the browser's
// animation frame, paint and commit about 0.6 ms more, and a running task
// draws 30 a second; the page aims at 30 ms). The dearest figures came from
// a quiet machine whose host ran every task about a third slower for a while
// (benchmarks of unchanged code slowed alike), which the load does not show.
// The bound, well above them, catches a change that makes a frame much
// dearer without failing on a slow phase of the host.
const MAX_MAIN_THREAD_MS_PER_S = 120;
const SECONDS = 6;

// Animation frames a second the browser gives the page, counted over 90
// frames before the measurement (the game asks for one only when it draws,
// so the count says what the machine can give, not what the game takes).
const animationFrameRate = (page) => page.evaluate(() => new Promise((done) => {
  const times = [];
  const tick = (at) => {
    times.push(at);
    if (times.length < 90) requestAnimationFrame(tick);
    else done((times.length - 1) / ((times[times.length - 1] - times[0]) / 1000));
  };
  requestAnimationFrame(tick);
}));

export default async function (t) {
  const page = await t.newPage(undefined, "?seed=1&script=fixtures/start-cutting.txt");
  const started = await waitFor(page, "the task", (s) => s.script && s.script.done, 60);
  t.check("the task starts", started.script.status === 0, started.script.failure);
  const display = await animationFrameRate(page);
  await sleep(1000);

  const cdp = await page.createCDPSession();
  await cdp.send("Performance.enable");
  const metrics = async () => Object.fromEntries((await cdp.send("Performance.getMetrics")).metrics.map((m) => [m.name, m.value]));
  const before = await metrics();
  const drawnBefore = (await state(page)).drawnFrames;
  await sleep(SECONDS * 1000);
  const after = await metrics();
  const last = await state(page);
  const seconds = after.Timestamp - before.Timestamp;
  const perSecond = (name) => ((after[name] - before[name]) / seconds) * 1000;
  const mainThread = perSecond("TaskDuration");
  const fps = (last.drawnFrames - drawnBefore) / seconds;
  t.check("the task runs on", last.task === "Woodcutting", `task ${last.task}`);
  console.log(`     woodcutting: ${mainThread.toFixed(1)} ms of main thread a second (${perSecond("ScriptDuration").toFixed(1)} ms in script), ` +
              `${fps.toFixed(1)} frames a second drawn; ${display.toFixed(1)} animation frames a second, load ${loadavg()[0].toFixed(1)}`);
  if (display < 55 || machineBusy()) {
    console.log(`     skipped: the machine is too busy to tell (${display.toFixed(1)} animation frames a second, load ${loadavg()[0].toFixed(1)})`);
    return;
  }
  t.check(`a running task costs <= ${MAX_MAIN_THREAD_MS_PER_S} ms of main thread a second`, mainThread <= MAX_MAIN_THREAD_MS_PER_S,
          `${mainThread.toFixed(1)} ms a second at ${fps.toFixed(1)} drawn frames a second`);
}
