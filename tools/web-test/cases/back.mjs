// The phone's back gesture (a step back in the page's history) closes the
// popup on top, as Escape does, and never leaves the game.
import { sleep, tap, waitFor, waitForLobby } from "../harness.mjs";

const popupShown = (s) => s.widgets && Object.keys(s.widgets).some((id) => id.startsWith("Settings."));

export default async function (t) {
  const page = await t.newPage();
  await waitForLobby(page);
  await sleep(1000);
  await tap(page, "top.settings");
  await waitFor(page, "the settings popup", popupShown, 10);
  await t.shot(page, "settings");
  await page.evaluate(() => history.back());
  await waitFor(page, "the popup to close", (s) => !popupShown(s) && s.widgets["menu.woodcutting"], 10);
  t.check("back closes the popup on top", true);
  // Nothing left to close: back again stays in the game.
  await page.evaluate(() => history.back());
  await sleep(1500);
  const after = await waitForLobby(page, 10);
  t.check("back with nothing open stays in the game", page.url() === t.url && after.ready && after.ended === undefined, page.url());
}
