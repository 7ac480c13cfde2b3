// A first visit over a phone's "Fast 4G" sends at most 3 MB and reaches the
// lobby within 8 s (3 s of which the title's logo holds); a second start,
// served by the worker, draws its first frame within 1 s. The figures are
// printed whatever they are; the times are checked only on a machine with
// time to spare (a loaded one stretches the page's own work past any bound).
import { PredefinedNetworkConditions } from "puppeteer-core";
import { machineBusy, sleep, waitFor, waitForLobby } from "../harness.mjs";

// Milliseconds since the page's navigation began, when the state first
// satisfies `predicate` (the page stamps each published state with `at`).
const sinceStart = async (page, what, predicate, seconds) => (await waitFor(page, what, predicate, seconds)).at;

export default async function (t) {
  const before = t.server.bytesSent;
  const page = await t.newPage(undefined, null);
  await page.emulateNetworkConditions(PredefinedNetworkConditions["Fast 4G"]);
  await page.goto(t.url, { waitUntil: "load" });
  const lobby = (await waitForLobby(page, 60)).at;
  // The worker keeps the set for later starts; what it fetches for that is
  // part of the first visit too.
  await page.evaluate(() => navigator.serviceWorker.ready);
  await sleep(1000);
  const sent = t.server.bytesSent - before;
  console.log(`     first visit on Fast 4G: lobby after ${(lobby / 1000).toFixed(1)} s, ${(sent / 1e6).toFixed(2)} MB sent`);
  t.check("a first visit sends at most 3 MB", sent <= 3e6, `${sent} bytes`);
  const timed = !machineBusy();
  if (timed) t.check("a first visit on Fast 4G reaches the lobby within 8 s", lobby <= 8000, `${lobby.toFixed(0)} ms`);
  else console.log("     the times are not checked: the machine is busy");
  await page.close();

  const again = await t.newPage(undefined, null);
  await again.emulateNetworkConditions(PredefinedNetworkConditions["Fast 4G"]);
  await again.goto(t.url, { waitUntil: "load" });
  const controlled = await again.evaluate(() => Boolean(navigator.serviceWorker.controller));
  const firstFrame = await sinceStart(again, "the first frame", (s) => s.drawnFrames >= 1, 30);
  console.log(`     a second start draws its first frame after ${firstFrame.toFixed(0)} ms`);
  t.check("a second start is served by the worker", controlled);
  if (timed) t.check("a second start draws its first frame within 1 s", firstFrame <= 1000, `${firstFrame.toFixed(0)} ms`);
  await waitForLobby(again, 30);
}
