// Plays the browser build in Debian's Chromium, headless, as a phone would.
// Each file in cases/ is one case: it exports `name` and a default async
// function that gets the case's tools (see CaseTools below). Every case runs
// in a browser context of its own (its own storage), so cases never see each
// other's players; pages of one context are tabs on one store.
//   node tools/web-test/test-web.mjs build-web [WORD...]   # only cases whose file name holds a WORD
// Screenshots go to <build>/screenshots/<case>-<name>.png.
import { mkdirSync, mkdtempSync, readdirSync, rmSync } from "node:fs";
import { tmpdir } from "node:os";
import { dirname, join, resolve } from "node:path";
import { fileURLToPath, pathToFileURL } from "node:url";
import { PHONE, launch, serve } from "./harness.mjs";

const here = dirname(fileURLToPath(import.meta.url));
const root = resolve(process.argv[2] || "build-web");
const words = process.argv.slice(3);
const shots = join(root, "screenshots");
mkdirSync(shots, { recursive: true });

let passed = 0, failed = 0;
function report(name, ok, detail) {
  if (ok) { passed++; console.log(`ok   ${name}`); } else { failed++; console.log(`FAIL ${name}${detail ? ": " + detail : ""}`); }
  return ok;
}

// What a case gets: its browser context, the page's address and server (its
// count of bytes sent), pages that collect their errors, checks and
// screenshots named after the case.
class CaseTools {
  constructor(file, context, url, server) {
    this.name = file.replace(/\.mjs$/, "");
    this.context = context;
    this.contexts = [context];
    this.url = url;
    this.server = server;
    this.repo = resolve(here, "../..");
    this.errors = [];
  }
  check(name, ok, detail = "") { return report(`${this.name}: ${name}`, ok, detail); }
  // A new tab in this case's context, with the viewport given, at `query`
  // (e.g. "?developer"), or blank when `query` is null.
  // `context`: another context of newContext(), i.e. another player.
  async newPage(viewport = PHONE, query = "", context = this.context) {
    const page = await context.newPage();
    page.on("pageerror", (e) => this.errors.push(String(e)));
    page.on("console", (m) => { if (m.type() === "error") this.errors.push(m.text()); });
    await page.setViewport(viewport);
    if (query !== null) await page.goto(this.url + query, { waitUntil: "load" });
    return page;
  }
  // A browser context of its own: a new player with empty storage.
  async newContext() {
    const context = await this.context.browser().createBrowserContext();
    this.contexts.push(context);
    return context;
  }
  shot(page, name) { return page.screenshot({ path: join(shots, `${this.name}-${name}.png`) }); }
}

const files = readdirSync(join(here, "cases")).filter((f) => f.endsWith(".mjs")).sort()
  .filter((f) => words.length === 0 || words.some((w) => f.includes(w)));
const server = await serve(join(root, "site"), {
  "/tests/scripts/": join(resolve(here, "../.."), "tests", "scripts"),
  "/fixtures/": join(here, "fixtures"),
});
const url = `http://127.0.0.1:${server.address().port}/`;
const profile = mkdtempSync(join(tmpdir(), "ashgrove-web-"));
const browser = await launch(profile);
try {
  for (const file of files) {
    const started = Date.now();
    const context = await browser.createBrowserContext();
    const tools = new CaseTools(file, context, url, server);
    try {
      const play = (await import(pathToFileURL(join(here, "cases", file)))).default;
      await play(tools);
      tools.check("no errors on the page", tools.errors.length === 0, tools.errors.join(" | "));
    } catch (e) {
      tools.check("the case completes", false, e.message);
      if (tools.errors.length) console.log("     page errors: " + tools.errors.join(" | "));
    } finally {
      for (const c of tools.contexts) await c.close();
    }
    console.log(`     ${tools.name}: ${((Date.now() - started) / 1000).toFixed(1)} s`);
  }
} finally {
  await browser.close();
  server.close();
  rmSync(profile, { recursive: true, force: true });
}
console.log(`${passed} passed, ${failed} failed`);
process.exit(failed === 0 && files.length > 0 ? 0 : 1);
