// The installed game: Chromium finds nothing that stops an install, the
// manifest names the game with our icons, the files come compressed with a
// cache policy, and after one visit the game starts and plays with no
// network at all, with the progress of that visit.
import { waitFor } from "../harness.mjs";
import { saveNow, startCutting, waitForGame } from "../playing.mjs";

export default async function (t) {
  const page = await t.newPage();
  await startCutting(page);
  await page.evaluate(() => navigator.serviceWorker.ready);
  // The case's own context is off the record, where Chromium installs
  // nothing: the install is judged in the browser's profile.
  const judged = await t.context.browser().defaultBrowserContext().newPage();
  await judged.goto(t.url, { waitUntil: "load" });
  await judged.evaluate(() => navigator.serviceWorker.ready);
  const judge = await judged.createCDPSession();
  const { installabilityErrors } = await judge.send("Page.getInstallabilityErrors");
  t.check("Chromium finds nothing that stops an install", installabilityErrors.length === 0, JSON.stringify(installabilityErrors));
  const { url: manifestUrl, errors: manifestErrors } = await judge.send("Page.getAppManifest");
  t.check("the page has a manifest without errors", Boolean(manifestUrl) && manifestErrors.length === 0, JSON.stringify(manifestErrors));
  await judged.close();

  // What the server sends: compressed files, versioned ones kept, the page revalidated.
  const heads = await page.evaluate(async () => {
    const script = document.querySelector('script[src*="ashgrove."]').getAttribute("src");
    const head = async (path) => {
      const response = await fetch(path, { cache: "no-store", headers: { "Accept-Encoding": "br, gzip" } });
      await response.arrayBuffer();
      return { encoding: response.headers.get("content-encoding"), cache: response.headers.get("cache-control") };
    };
    return { script: await head(script), page: await head("./") };
  });
  t.check("the versioned script comes compressed and kept for a year",
          /br|gzip/.test(heads.script.encoding || "") && /immutable/.test(heads.script.cache || ""), JSON.stringify(heads.script));
  t.check("the page is asked for again each visit", /no-cache/.test(heads.page.cache || ""), JSON.stringify(heads.page));

  // A reload right after play keeps that play (the last copy starts as the page goes).
  const cut = await waitFor(page, "two logs", (s) => s.logs >= 2, 20);
  await page.reload({ waitUntil: "load" });
  const controlled = await page.evaluate(() => Boolean(navigator.serviceWorker.controller));
  t.check("a second start is served by the worker", controlled);
  const reloaded = await waitForGame(page);
  t.check("a reload right after play keeps it", reloaded.logs >= cut.logs, `${cut.logs} -> ${reloaded.logs}`);
  const played = await saveNow(page);

  await page.setOfflineMode(true);
  await page.reload({ waitUntil: "load" });
  const offline = await waitForGame(page);
  t.check("with no network the game starts", offline.ready);
  t.check("with the progress of the visit", offline.logs >= played.logs, `saved ${played.logs}, offline ${offline.logs}`);
  const later = await waitFor(page, "more logs offline", (s) => s.logs > offline.logs, 30);
  t.check("and plays", later.logs > offline.logs);
  await t.shot(page, "offline");
  await page.setOfflineMode(false);
}
