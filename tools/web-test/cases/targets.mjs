// Every widget a finger taps is at least 44 CSS pixels wide and high on the
// phone, held upright and turned: the lobby, a skill screen, the bank, the
// shop and the settings, opened by taps, measured through the sizes the page
// publishes.
import { LANDSCAPE, PHONE, sleep, state, tap, waitFor, waitForLobby } from "../harness.mjs";

const FINGER = 44;

// [where, the widget tapped to get there, a widget shown there]
const VISITS = [
  ["the lobby", null, "menu.woodcutting"],
  ["woodcutting", "menu.woodcutting", "woodcutting.state"],
  ["the bank", "top.inventory", "bank.slot.0"],
  ["the shop", "top.shop", "shop.tabs.1"],
  ["the settings", "top.settings", "Settings.close"],
];

// A tappable widget is published as [x, y, width, height].
const tappable = (widgets) => Object.entries(widgets).filter(([, w]) => w.length >= 4);

export default async function (t) {
  for (const [shape, viewport] of [["upright", PHONE], ["turned", LANDSCAPE]]) {
    const page = await t.newPage(viewport);
    await waitForLobby(page);
    await sleep(1000);
    for (const [where, button, shown] of VISITS) {
      if (button) await tap(page, button);
      await waitFor(page, where, (s) => s.widgets && s.widgets[shown], 10);
      // Sliding menus and popups come to rest first.
      await sleep(800);
      const widgets = tappable((await state(page)).widgets);
      const small = widgets
        .filter(([, w]) => w[2] < FINGER || w[3] < FINGER)
        .map(([id, w]) => `${id} ${w[2].toFixed(1)} x ${w[3].toFixed(1)}`);
      t.check(`${shape}, ${where}: each of ${widgets.length} widgets to tap is a finger wide`,
              widgets.length > 0 && small.length === 0, small.join(", "));
    }
    await t.shot(page, `settings-${shape}`);
    await page.close();
  }
}
