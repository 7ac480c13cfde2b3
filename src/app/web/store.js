// The page's side of the player's store: the data folder's files are read
// from IndexedDB before the game opens them, and written back after each
// flush. Every write back has a time-out of its own and notices an aborted
// transaction (a full quota aborts at commit, and Emscripten's IDBFS then
// never calls back), so the one-copy-at-a-time gate always reopens. Each
// outcome goes to the game (the same notice and retries as a failed save on
// the desktop); the folder is also copied again here, so a hidden page,
// which runs no frames, still gets its last save out once storage allows.
//
// Records IndexedDB hands back that are no file of the folder are kept aside
// in a database of their own and the player is told; a read that fails as a
// whole starts nothing, so no save can replace what is stored.

var ashgroveStore = (function () {
  const SYNC_TIMEOUT_MS = 15000;
  const RETRY_MS = [2000, 5000, 10000, 20000];
  const ASIDE_DB = "ashgrove-unreadable";
  const ASIDE_STORE = "records";

  const sync = { running: false, again: false, done: 0, failures: 0, lastError: "", blocked: false,
                 retryTimer: 0, waiters: [] };
  Module.ashgroveSync = sync;

  function publish() {
    const state = window.ashgrove || (window.ashgrove = {});
    state.saves = sync.done;
    state.saveFailures = sync.failures;
    state.saveError = sync.lastError;
  }

  function settleWaiters() {
    if (sync.running || sync.again || sync.retryTimer) return;
    const waiters = sync.waiters.splice(0);
    waiters.forEach((w) => w(sync.failures === 0));
  }

  // Each transaction IDBFS opens reports its abort to the copy that runs.
  let abortListener = null;
  function watchAborts(db) {
    if (db.ashgroveWatched) return;
    db.ashgroveWatched = true;
    const open = db.transaction.bind(db);
    db.transaction = function () {
      const transaction = open.apply(null, arguments);
      transaction.addEventListener("abort", () => {
        if (abortListener) abortListener(transaction.error ? transaction.error.name + ": " + transaction.error.message : "the transaction was aborted");
      });
      return transaction;
    };
  }

  function failed(reason) {
    sync.failures++;
    sync.lastError = reason;
    console.warn("ashgrove: the store could not be written to IndexedDB: " + reason);
    Module._ashgrove_web_sync_outcome(0, /quota/i.test(reason) ? 1 : 0);
    const delay = RETRY_MS[Math.min(sync.failures, RETRY_MS.length) - 1];
    clearTimeout(sync.retryTimer);
    sync.retryTimer = setTimeout(() => {
      sync.retryTimer = 0;
      write(sync.dir);
    }, delay);
  }

  function succeeded() {
    Module._ashgrove_web_sync_outcome(1, 0);
    try { localStorage.removeItem(LAST_WORDS); } catch (e) { /* nothing kept */ }
    sync.failures = 0;
    sync.lastError = "";
    sync.done++;
  }

  // One attempt: whichever comes first of IDBFS's answer, an aborted
  // transaction or the time-out ends it.
  function attempt(dir, finish) {
    let settled = false;
    const end = (error) => {
      if (settled) return;
      settled = true;
      clearTimeout(timer);
      abortListener = null;
      finish(error);
    };
    const timer = setTimeout(() => end("no answer from IndexedDB within " + SYNC_TIMEOUT_MS / 1000 + " s"), SYNC_TIMEOUT_MS);
    abortListener = end;
    const db = IDBFS.dbs[dir];
    if (db) watchAborts(db);
    try {
      FS.syncfs(false, (err) => end(err ? String(err.message || err) : ""));
    } catch (e) {
      end(String(e.message || e));
    }
  }

  // Copies the folder's changed files to IndexedDB; a request while a copy
  // runs is joined into one more copy after it.
  function write(dir) {
    sync.dir = dir;
    if (sync.blocked) return;
    if (sync.running) {
      sync.again = true;
      return;
    }
    clearTimeout(sync.retryTimer);
    sync.retryTimer = 0;
    sync.running = true;
    sync.again = false;
    attempt(dir, (error) => {
      sync.running = false;
      if (error) failed(error);
      else succeeded();
      publish();
      if (sync.again && !sync.blocked) write(dir);
      else settleWaiters();
    });
  }

  // The folder's files, synchronously, in the page's local storage: a page
  // going away (a reload, a closed tab) gets no later turn, and Chromium
  // drops an IndexedDB write still under way then. The next start takes
  // each file from there when it is newer than IndexedDB's; the first copy
  // that lands afterwards clears it.
  const LAST_WORDS = "ashgrove.lastWords";
  function keepLastWords(dir) {
    if (sync.blocked) return;
    const files = {};
    const walk = (path) => {
      for (const name of FS.readdir(path)) {
        if (name === "." || name === "..") continue;
        const child = path + "/" + name, stat = FS.stat(child);
        if (FS.isDir(stat.mode)) { walk(child); continue; }
        const bytes = FS.readFile(child);
        let text = "";
        for (let i = 0; i < bytes.length; i += 0x8000) text += String.fromCharCode.apply(null, bytes.subarray(i, i + 0x8000));
        files[child] = { time: stat.mtime.getTime(), mode: stat.mode, data: btoa(text) };
      }
    };
    try {
      walk(dir);
      localStorage.setItem(LAST_WORDS, JSON.stringify(files));
    } catch (e) {
      console.warn("ashgrove: the last save could not be kept in local storage: " + describe(e));
    }
  }

  function takeLastWords() {
    let files = {};
    try {
      files = JSON.parse(localStorage.getItem(LAST_WORDS) || "{}") || {};
    } catch (e) {
      return;
    }
    for (const path of Object.keys(files)) {
      const file = files[path];
      let known = null;
      try { known = FS.stat(path).mtime.getTime(); } catch (e) { /* not in IndexedDB */ }
      if (known !== null && known >= file.time) continue;
      const text = atob(file.data), bytes = new Uint8Array(text.length);
      for (let i = 0; i < text.length; i++) bytes[i] = text.charCodeAt(i);
      FS.mkdirTree(path.substring(0, path.lastIndexOf("/")));
      FS.writeFile(path, bytes);
      FS.chmod(path, file.mode);
      FS.utime(path, file.time, file.time);
    }
  }

  // Resolves once no copy runs or waits (true when the last one landed).
  function idle() {
    return new Promise((resolve) => {
      sync.waiters.push(resolve);
      settleWaiters();
    });
  }

  function describe(error) {
    return error ? String(error.name ? error.name + ": " + error.message : error) : "unknown error";
  }

  function isUsable(dir, key, value) {
    if (typeof key !== "string" || !key.startsWith(dir + "/")) return false;
    if (!value || typeof value !== "object" || typeof value.mode !== "number" || !(value.timestamp instanceof Date)) return false;
    if (isNaN(value.timestamp.getTime())) return false;
    if (FS.isDir(value.mode)) return true;
    return FS.isFile(value.mode) && ArrayBuffer.isView(value.contents);
  }

  function storeLocal(key, value) {
    if (FS.isDir(value.mode)) {
      FS.mkdirTree(key, value.mode);
    } else {
      FS.mkdirTree(key.substring(0, key.lastIndexOf("/")));
      FS.writeFile(key, new Uint8Array(value.contents.buffer, value.contents.byteOffset, value.contents.byteLength));
    }
    FS.chmod(key, value.mode);
    FS.utime(key, value.timestamp.getTime(), value.timestamp.getTime());
  }

  function openAside() {
    return new Promise((resolve, reject) => {
      const request = indexedDB.open(ASIDE_DB, 1);
      request.onupgradeneeded = () => request.result.createObjectStore(ASIDE_STORE);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => reject(request.error);
    });
  }

  function keepAside(records) {
    if (records.length === 0) return Promise.resolve([]);
    const stamp = new Date().toISOString().replace(/[:.]/g, "-");
    return openAside().then((db) => new Promise((resolve, reject) => {
      const transaction = db.transaction([ASIDE_STORE], "readwrite");
      const store = transaction.objectStore(ASIDE_STORE);
      const names = records.map((record) => {
        const name = String(record[0]) + ".unreadable." + stamp;
        store.put(record[1], name);
        return name;
      });
      transaction.oncomplete = () => { db.close(); resolve(names); };
      transaction.onabort = () => { db.close(); reject(transaction.error); };
    }));
  }

  function readAll(dir) {
    return new Promise((resolve, reject) => {
      IDBFS.getDB(dir, (err, db) => {
        if (err) return reject(err || new Error("IndexedDB cannot be opened"));
        const records = [];
        let transaction;
        try {
          transaction = db.transaction([IDBFS.DB_STORE_NAME], "readonly");
        } catch (e) {
          return reject(e);
        }
        const cursor = transaction.objectStore(IDBFS.DB_STORE_NAME).openCursor();
        cursor.onsuccess = () => {
          const at = cursor.result;
          if (!at) return;
          records.push([at.key, at.value]);
          at.continue();
        };
        transaction.oncomplete = () => resolve(records);
        transaction.onabort = () => reject(transaction.error || new Error("the read was aborted"));
      });
    });
  }

  // Fills the folder from IndexedDB. Resolves with the names of the records
  // kept aside; rejects with a line for the player when nothing can start.
  function read(dir) {
    sync.dir = dir;
    return readAll(dir).catch((error) => {
      throw new Error("Your saved game could not be read from this browser's storage (" + describe(error) +
                      "). Nothing was changed; reload the page to try again.");
    }).then((records) => {
      records.sort((a, b) => (String(a[0]) < String(b[0]) ? -1 : 1));
      sync.readKeys = records.map((record) => String(record[0]));
      const unusable = [];
      // (Emscripten's minifier drops destructured loop bindings.)
      for (const record of records) {
        const key = record[0], value = record[1];
        if (!isUsable(dir, key, value)) { unusable.push([key, value]); continue; }
        try {
          storeLocal(key, value);
        } catch (e) {
          unusable.push([key, value]);
        }
      }
      takeLastWords();
      return keepAside(unusable).catch((error) => {
        throw new Error("Part of your saved game could not be read and could not be kept aside (" + describe(error) +
                        "). Nothing was changed; reload the page to try again.");
      });
    });
  }

  // Takes the records kept aside (for a test or a curious player).
  function keptAside() {
    return openAside().then((db) => new Promise((resolve, reject) => {
      const transaction = db.transaction([ASIDE_STORE], "readonly");
      const request = transaction.objectStore(ASIDE_STORE).getAllKeys();
      transaction.oncomplete = () => { db.close(); resolve(request.result); };
      transaction.onabort = () => { db.close(); reject(transaction.error); };
    }));
  }

  // No further write reaches IndexedDB (the page lost its turn to play).
  function block() {
    sync.blocked = true;
    clearTimeout(sync.retryTimer);
    sync.retryTimer = 0;
    sync.again = false;
    settleWaiters();
  }

  // The keys IndexedDB handed back at the start.
  const readKeys = () => sync.readKeys || [];

  return { write, keepLastWords, read, idle, block, keptAside, readKeys, publish };
})();
