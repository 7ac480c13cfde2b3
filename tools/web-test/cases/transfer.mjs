// Export and import on a phone: the export is a downloaded file; the import
// opens a real text field (a phone's keyboard and paste work there) and a
// file picker, and goes through the game's one check: a pasted save and a
// chosen file each replace the game, a text that is no save changes nothing.
import { mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { sleep, state, tap, waitFor } from "../harness.mjs";
import { shown, startCutting, tapElement, waitForGame } from "../playing.mjs";

// After an import the new game may greet with its time away first: the
// back key closes that popup.
async function openSettings(page) {
  for (let attempt = 0; ; attempt++) {
    await sleep(400);
    await tap(page, "top.settings");
    try {
      return await waitFor(page, "the settings", (s) => s.widgets && s.widgets["settings.import"], 3);
    } catch (e) {
      if (attempt === 3) throw e;
      await page.keyboard.press("Escape");
    }
  }
}

// A save that passes the check is shown beside the game it replaces, and
// replaces it only on OK; a refused text asks nothing.
async function importThrough(page, fill, passes = true) {
  await openSettings(page);
  await tap(page, "settings.import");
  await page.waitForSelector("#transfer", { visible: true, timeout: 10000 });
  await fill();
  await tapElement(page, "#import-go");
  if (!passes) return;
  await waitFor(page, "the question before replacing", (s) => s.widgets && s.widgets["Check.ok"], 10);
  await sleep(400);
  await tap(page, "Check.ok");
}

export default async function (t) {
  const downloads = mkdtempSync(join(tmpdir(), "ashgrove-downloads-"));
  try {
    const page = await t.newPage();
    const cdp = await page.createCDPSession();
    await cdp.send("Page.setDownloadBehavior", { behavior: "allow", downloadPath: downloads });
    await startCutting(page, 2);

    await openSettings(page);
    await tap(page, "settings.export");
    let file = "";
    for (let i = 0; i < 40 && !file; i++) {
      file = readdirSync(downloads).find((name) => name.startsWith("ashgrove-save-") && name.endsWith(".json")) || "";
      if (!file) await sleep(250);
    }
    t.check("export downloads a file", Boolean(file), readdirSync(downloads).join(", "));
    const text = readFileSync(join(downloads, file), "utf8");
    let document = null;
    try { document = JSON.parse(text); } catch { /* checked below */ }
    t.check("the file is the player's document", document !== null && typeof document === "object", text.slice(0, 80));
    await page.keyboard.press("Escape");
    // Each import names the player anew, so its arrival shows.
    const named = (name) => text.replace('"UserName":{"Value":""', `"UserName":{"Value":"${name}"`);
    t.check("the document names its player", named("Rowan") !== text, text.slice(0, 80));

    // Pasted into the page's own field (a tap on it, then the text as a paste).
    await importThrough(page, async () => {
      await tapElement(page, "#import-text");
      t.check("the text field takes the focus a keyboard needs", await page.evaluate(() => document.activeElement.id === "import-text"));
      await page.evaluate((value) => {
        const field = document.getElementById("import-text");
        field.value = value;
        field.dispatchEvent(new Event("input", { bubbles: true }));
      }, named("Rowan"));
    });
    await waitFor(page, "the pasted game", (s) => s.ready && s.userName === "Rowan", 20);
    t.check("a pasted save replaces the game", true);
    await t.shot(page, "pasted");

    // Chosen as a file.
    await waitForGame(page);
    const chosen = join(downloads, "chosen.json");
    writeFileSync(chosen, named("Hazel"));
    await importThrough(page, async () => {
      const input = await page.$("#import-file");
      await input.uploadFile(chosen);
      await page.waitForFunction(() => document.getElementById("import-text").value.length > 0, { timeout: 5000 });
    });
    await waitFor(page, "the chosen game", (s) => s.ready && s.userName === "Hazel", 20);
    t.check("a chosen file replaces it too", true);
    await waitForGame(page);

    // A text that is no save.
    const before = await state(page);
    await importThrough(page, () => page.type("#import-text", "not a save"), false);
    await sleep(1500);
    const after = await state(page);
    t.check("a text that is no save changes nothing", after.userName === "Hazel" && after.logs >= before.logs &&
            !(await shown(page, "#transfer")), `${before.userName} ${before.logs} -> ${after.userName} ${after.logs}`);
    await t.shot(page, "refused");
  } finally {
    rmSync(downloads, { recursive: true, force: true });
  }
}
