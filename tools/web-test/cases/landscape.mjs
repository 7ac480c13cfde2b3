// A phone turned on its side, and the same phone upright: the canvas uses the
// whole height, its buttons stay large enough for a finger, the open bottom
// menu leaves the lobby's card in view and closes on a tap beside it, a
// finger's drag scrolls a skill screen that does not fit, a flick glides on,
// and a lifted finger leaves no widget highlighted.
import { LANDSCAPE, PHONE, drag, flick, sleep, state, tap, waitFor, waitForLobby } from "../harness.mjs";

const kTouchSize = 44;  // CSS pixels

// The widgets of `ids` smaller than a finger in either direction, as "id WxH".
function small(s, ids) {
  return ids.filter((id) => s.widgets[id] && (s.widgets[id][2] < kTouchSize - 0.5 || s.widgets[id][3] < kTouchSize - 0.5))
    .map((id) => `${id} ${s.widgets[id][2].toFixed(0)}x${s.widgets[id][3].toFixed(0)}`);
}

export default async function (t) {
  const page = await t.newPage(LANDSCAPE);
  let s = await waitForLobby(page);
  const box = await (await page.$("#canvas")).boundingBox();
  t.check("the canvas fills the turned page", Math.round(box.width) === 844 && Math.round(box.height) === 390, JSON.stringify(box));
  await sleep(500);
  s = await state(page);
  // The buttons themselves (not their labels' lines).
  const buttons = (prefix) => Object.keys(s.widgets).filter((id) => new RegExp(`^${prefix}\\.[A-Za-z]+$`).test(id));
  const menu = buttons("menu").filter((id) => id !== "menu.slider");
  const top = buttons("top");
  t.check("the bottom menu and the top bar are drawn", menu.length >= 8 && top.length >= 3, [...menu, ...top].join(" "));
  const tooSmall = small(s, [...menu, ...top]);
  t.check(`their buttons are ${kTouchSize} CSS pixels or more`, tooSmall.length === 0, tooSmall.join(", "));
  const [, menuY, , menuH] = s.widgets["menu.cooking"];
  t.check("the bottom menu sits on the bottom edge", menuY + menuH / 2 > 390 - 20, `menu.cooking ends at ${menuY + menuH / 2}`);
  // The top of the menu's handle, and the bottom of the lobby's card.
  const handleTop = (st) => st.widgets["menu.slider"][1] - st.widgets["menu.slider"][3] / 2;
  const cardEnd = s.widgets["lobby.recommend"][1] + s.widgets["lobby.recommend"][3] / 2;
  t.check("the open menu takes a third of the height and leaves the lobby's card above it",
    handleTop(s) >= 390 * 2 / 3 - 1 && cardEnd <= handleTop(s), `handle at ${handleTop(s)}, card ends at ${cardEnd}`);
  await t.shot(page, "lobby");
  await tap(page, "lobby.task");
  s = await waitFor(page, "the menu to close", (st) => st.widgets["menu.slider"] && handleTop(st) > 390 - 50, 5);
  t.check("a tap on the lobby beside the open menu closes it", true);
  await t.shot(page, "lobby-menu-closed");
  await sleep(300);
  await tap(page, "menu.slider");
  s = await waitFor(page, "the menu to open", (st) => st.widgets["menu.woodcutting"] && handleTop(st) < 390 * 2 / 3 + 5, 5);
  t.check("a tap on its handle opens it again", true);
  await sleep(500);

  // The skill screen is laid out higher than the turned page: a drag up brings the trees into reach.
  await tap(page, "menu.woodcutting");
  s = await waitFor(page, "the woodcutting screen", (st) => st.widgets && st.widgets["woodcutting.state"], 10);
  await sleep(700);
  await t.shot(page, "woodcutting");
  // The tree's span on the page (its centre is that of its part shown, its height the whole).
  const span = (st) => {
    const tree = st.widgets && st.widgets["woodcutting.tree.NormalTree"];
    return tree ? [tree[1] - tree[3] / 2, tree[1] + tree[3] / 2] : [Infinity, Infinity];
  };
  const whole = (st) => span(st)[0] >= 0 && span(st)[1] <= 390 + 0.5;
  t.check("the first tree starts out of reach", !whole(s), `the tree spans ${span(s)}`);
  for (let i = 0; i < 3 && !whole(s); i++) {
    // From low on the screen, in the middle: whatever is there then.
    await drag(page, { x: box.x + box.width / 2, y: box.y + 340 }, -120, { restMs: 200 });
    await sleep(600);
    s = await state(page);
  }
  t.check("a finger's drag scrolls the screen until the first tree shows whole", whole(s), `the tree spans ${span(s)}`);
  t.check("the drag chose nothing", s.task === "" || s.task === "None", `task ${s.task}`);
  await t.shot(page, "woodcutting-scrolled");
  await tap(page, "woodcutting.tree.NormalTree");
  await waitFor(page, "the tree to be cut", (st) => st.task === "Woodcutting", 10);
  t.check("a tap then cuts the tree", true);

  // A flick: the screen goes on moving after the finger lifted, past the
  // finger's own travel (the page publishes its widgets once a second).
  const treeTop = (st) => span(st)[0];
  const flicked = async (dy) => {
    await sleep(1200);
    const before = treeTop(await state(page));
    await flick(page, { x: box.x + box.width / 2, y: box.y + 200 }, dy);
    await sleep(2500);
    return [before, treeTop(await state(page))];
  };
  await flicked(-90);  // to the screen's end, with room to come back
  const [before, after] = await flicked(60);
  t.check("a flicked screen glides on past the finger's travel", after - before > 60 + 20,
    `the tree's top from ${before} to ${after} after a flick of 60`);

  // The finger lifted: after the next frames nothing shows the pointer over it.
  await sleep(1500);
  s = await state(page);
  t.check("a lifted finger leaves no widget hovered", s.hovered === false, `hovered ${s.hovered}`);
  await page.close();

  // Upright: the whole height, the menu on the bottom edge.
  const upright = await t.newPage(PHONE, "", await t.newContext());
  s = await waitForLobby(upright);
  await sleep(500);
  s = await state(upright);
  const [, uprightY, , uprightH] = s.widgets["menu.cooking"];
  t.check("upright, the bottom menu sits on the bottom edge", uprightY + uprightH / 2 > 844 - 20, `menu.cooking ends at ${uprightY + uprightH / 2}`);
  await t.shot(upright, "upright");

  // Turned while it plays: the next frames lay the canvas out for the new shape.
  await upright.setViewport(LANDSCAPE);
  const turned = (st) => st.widgets && st.widgets["menu.slider"] && st.widgets["menu.woodcutting"] &&
    Math.abs(handleTop(st) - 390 * 2 / 3) < 10;
  s = await waitFor(upright, "the turned layout", turned, 10);
  const [, , turnedW, turnedH] = s.widgets["menu.woodcutting"];
  t.check("turned while playing, the menu's buttons stay a finger wide", turnedW >= kTouchSize - 0.5 && turnedH >= kTouchSize - 0.5,
    `menu.woodcutting ${turnedW}x${turnedH}`);
  await t.shot(upright, "turned");
}
