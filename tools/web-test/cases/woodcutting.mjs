// Cutting by finger and mouse, then the page hidden (the game's pause: it
// saves at once and draws nothing) and reloaded: the logs and the task stay.
import { setHidden, sleep, state, tap, waitFor, waitForLobby, widgetPoint } from "../harness.mjs";

export default async function (t) {
  const page = await t.newPage();
  await waitForLobby(page);
  await sleep(1000);
  await tap(page, "menu.woodcutting");
  const tree = await widgetPoint(page, "woodcutting.tree.NormalTree");
  t.check("a tap on Woodcutting opens its screen", true);
  await page.mouse.click(tree.x, tree.y);
  const cutting = await waitFor(page, "the task", (s) => s.task === "Woodcutting", 10);
  t.check("a click on the first tree starts cutting", cutting.task === "Woodcutting");
  // Sound starts with the first gesture (the page has Web Audio in Chromium).
  t.check("the sound starts on the first tap", cutting.audio === "running", `audio ${cutting.audio}`);
  // The lobby asked for its music before the tap made the audio context: it plays from then on.
  const loops = await page.evaluate(() => Object.keys(Module.ashgroveAudio.loops).filter((name) => Module.ashgroveAudio.loops[name]));
  t.check("the music asked for before the first tap plays after it", loops.includes("main_bgm_loop"), JSON.stringify(loops));
  const first = await waitFor(page, "logs", (s) => s.logs >= 1, 15);
  t.check("logs arrive", first.logs >= 1, `logs ${first.logs}`);
  await sleep(700);
  await t.shot(page, "cutting");

  const before = await state(page);
  await setHidden(page, true);
  const hidden = await waitFor(page, "the pause", (s) => s.paused && s.saves > before.saves, 10);
  await sleep(1000);
  const stillHidden = await state(page);
  t.check("a hidden page pauses, saves and draws nothing", stillHidden.paused && stillHidden.drawnFrames === hidden.drawnFrames,
          `frames ${hidden.drawnFrames} -> ${stillHidden.drawnFrames}`);
  await setHidden(page, false);
  await waitFor(page, "the return", (s) => !s.paused, 10);
  t.check("a visible page plays on", true);
  const saved = await waitFor(page, "a save after the return", (s) => s.saves > hidden.saves, 20);
  await page.reload({ waitUntil: "load" });
  const back = await waitFor(page, "the lobby after the reload", (s) => s.ready && s.widgets && Object.keys(s.widgets).length > 0, 60);
  t.check("a reload keeps the logs", back.logs >= saved.logs, `before ${saved.logs}, after ${back.logs}`);
  t.check("a reload keeps cutting", back.task === "Woodcutting", `task ${back.task}`);
  await t.shot(page, "reloaded");
}
