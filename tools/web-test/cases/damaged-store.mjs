// What IndexedDB hands back is not the game's: a record that is no file of
// the data folder, and a file that is no database. Each is kept aside under
// another key, the player is told, and a new game starts; nothing of the
// damaged record is written over.
import { sleep } from "../harness.mjs";
import { noticeKind, saveNow, startCutting, waitForGame } from "../playing.mjs";

// `make` builds the damaged value in the page; `kept` finds the copy kept
// aside: [database, test of a record's key, test of its value].
const damages = [
  { name: "a record that is no file", make: `({ text: "not a file record" })`,
    kept: ["ashgrove-unreadable", `(key) => key.startsWith("/ashgrove/prefs.sqlite3.unreadable.")`,
           `(value) => value && value.text === "not a file record"`] },
  { name: "a file that is no database",
    make: `({ timestamp: new Date(), mode: 33206, contents: new TextEncoder().encode("not a database ".repeat(300)) })`,
    kept: ["/ashgrove", `(key) => key.startsWith("/ashgrove/prefs.sqlite3.unreadable.")`,
           `(value) => value && value.contents && new TextDecoder().decode(value.contents).startsWith("not a database")`] },
];

// Stops the game of `page` (nothing more is written; a copy under way
// lands first) and stores `make` as the store's record.
const damage = (page, make) => page.evaluate(`Module._ashgrove_web_stop(0), ashgroveStore.block(),
ashgroveStore.idle().then(() => new Promise((resolve, reject) => {
  const open = indexedDB.open("/ashgrove");
  open.onsuccess = () => {
    const transaction = open.result.transaction(["FILE_DATA"], "readwrite");
    transaction.objectStore("FILE_DATA").put(${make}, "/ashgrove/prefs.sqlite3");
    transaction.oncomplete = () => { open.result.close(); resolve(); };
    transaction.onabort = () => reject(transaction.error);
  };
}))`);

// Whether a record of `database` matches both tests.
const findKept = (page, [database, keyTest, valueTest]) => page.evaluate(`new Promise((resolve, reject) => {
  const keyOk = ${keyTest}, valueOk = ${valueTest};
  const open = indexedDB.open(${JSON.stringify(database)});
  open.onerror = () => reject(open.error);
  open.onsuccess = () => {
    const db = open.result;
    const stores = [...db.objectStoreNames];
    if (stores.length === 0) { db.close(); resolve(false); return; }
    let found = false;
    const transaction = db.transaction(stores, "readonly");
    const cursor = transaction.objectStore(stores[0]).openCursor();
    cursor.onsuccess = () => {
      const at = cursor.result;
      if (!at) return;
      if (keyOk(String(at.key)) && valueOk(at.value)) found = true;
      at.continue();
    };
    transaction.oncomplete = () => { db.close(); resolve(found); };
  };
})`);

export default async function (t) {
  for (const { name, make, kept } of damages) {
    const page = await t.newPage();
    await startCutting(page);
    await saveNow(page);
    await damage(page, make);
    await page.reload({ waitUntil: "load" });
    const started = await waitForGame(page);
    t.check(`${name}: a new game starts`, started.logs === 0, `logs ${started.logs}`);
    t.check(`${name}: the player is told`, (await noticeKind(page)) === "kept-aside" && started.keptAside.length > 0,
            JSON.stringify(started.keptAside));
    await t.shot(page, name.replace(/ /g, "-"));
    // The copy of a moved file lands with the next write.
    let found = false;
    for (let i = 0; i < 20 && !found; i++) {
      found = await findKept(page, kept);
      if (!found) await sleep(500);
    }
    t.check(`${name}: the damaged record is kept aside whole`, found);
    await page.close();
  }
}
