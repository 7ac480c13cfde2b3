// A first visit on a phone: the page loads, shows the logo, then the lobby; a finger drags
// the bottom menu's handle closed and open again.
import { drag, sleep, waitFor, waitForLobby, widgetPoint } from "../harness.mjs";

export default async function (t) {
  const t0 = Date.now();
  const page = await t.newPage();
  t.check("the page has its title", (await page.title()) === "Ashgrove");
  // The title step shows our logo from its first frame.
  await waitFor(page, "the logo", (s) => s.widgets && s.widgets["title.logo"], 60);
  console.log(`     logo after ${((Date.now() - t0) / 1000).toFixed(1)} s`);
  await t.shot(page, "title");
  await waitForLobby(page);
  console.log(`     lobby after ${((Date.now() - t0) / 1000).toFixed(1)} s`);
  t.check("the loading bar is gone", await page.$eval("#loading", (e) => e.hidden));
  const box = await (await page.$("#canvas")).boundingBox();
  t.check("the canvas fills the page", Math.round(box.width) === 390 && Math.round(box.height) === 844, JSON.stringify(box));
  await sleep(500);
  await t.shot(page, "lobby");

  await drag(page, await widgetPoint(page, "menu.slider"), 200);
  await waitFor(page, "the menu to close", (s) => s.widgets && !s.widgets["menu.woodcutting"], 10);
  t.check("a finger drags the bottom menu closed", true);
  await drag(page, await widgetPoint(page, "menu.slider"), -200);
  await waitFor(page, "the menu to open", (s) => s.widgets && s.widgets["menu.woodcutting"], 10);
  t.check("and open again", true);
}
