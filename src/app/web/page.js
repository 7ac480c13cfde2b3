// The page around the game: notices for the player over the canvas, and one
// playing tab. The playing tab holds a Web Lock; a second tab of the same
// game waits, says the game is open elsewhere and offers to play here. Play
// here asks the holder to save and stop; the holder's store has landed in
// IndexedDB before its lock goes, so the new tab reads what it left. A
// holder that does not answer (frozen in the background) loses the lock to
// a steal and stops without writing anything.

var ashgrovePage = (function () {
  const LOCK = "ashgrove-play";
  const ANSWER_MS = 8000;       // how long a holder may take to save and stop
  const RELOAD_GRACE_MS = 1500; // a reloaded tab's own old lock may still be going
  const TAKE_OVER_FLAG = "ashgrove.takeOver";

  const locks = navigator.locks;
  const channel = typeof BroadcastChannel === "function" ? new BroadcastChannel("ashgrove") : null;
  let tab = "starting";
  let releaseLock = null;

  function publish(extra) {
    const state = window.ashgrove || (window.ashgrove = {});
    state.tab = tab;
    Object.assign(state, extra || {});
  }

  function element(id) { return document.getElementById(id); }

  // ---- notices ----

  function notice(kind, text, closable) {
    const box = element("notice");
    if (!box) return;
    box.dataset.kind = kind;
    element("notice-text").textContent = text;
    element("notice-close").hidden = !closable;
    box.hidden = false;
  }

  function clearNotice(kind) {
    const box = element("notice");
    if (box && (!kind || box.dataset.kind === kind)) box.hidden = true;
  }

  function showKeptAside(names) {
    notice("kept-aside", "Part of your saved game could not be read from this browser's storage. It was kept aside (as " +
           names.join(", ") + ") and the game started from what could be read.", true);
  }

  function showFailure(text) {
    const box = element("failure");
    if (!box) return;
    box.textContent = text;
    box.hidden = false;
  }

  // ---- one playing tab ----

  function showElsewhere(text) {
    element("elsewhere-text").textContent = text;
    element("elsewhere").hidden = false;
  }

  function hideElsewhere() { element("elsewhere").hidden = true; }

  // Asks for the lock; resolves true once held, false when not granted
  // (ifAvailable, or the signal aborted the wait).
  function request(options) {
    return new Promise((granted) => {
      locks.request(LOCK, options, (lock) => {
        if (!lock) { granted(false); return undefined; }
        granted(true);
        return new Promise((release) => { releaseLock = release; });
      }).catch((error) => {
        if (error && error.name === "AbortError" && tab === "playing") lost();
        granted(false);
      });
    });
  }

  function requestWithin(ms) {
    const waiting = new AbortController();
    const timer = setTimeout(() => waiting.abort(), ms);
    return request({ signal: waiting.signal }).then((held) => { clearTimeout(timer); return held; });
  }

  // The holder was asked to stop: it saves, waits for the copy to land and
  // lets the lock go.
  function yieldTurn() {
    if (tab !== "playing") return;
    tab = "stopping";
    publish();
    Module._ashgrove_web_stop(1);
    ashgroveStore.idle().then(() => {
      ashgroveStore.block();
      if (releaseLock) releaseLock();
      releaseLock = null;
      tab = "stopped";
      showElsewhere("The game is now playing in another tab or window.");
      publish();
    });
  }

  // Another tab took the lock without an answer from here: anything this
  // tab still holds is older than what that tab plays, so nothing is written.
  function lost() {
    tab = "stopped";
    ashgroveStore.block();
    Module._ashgrove_web_stop(0);
    showElsewhere("The game is now playing in another tab or window.");
    publish();
  }

  if (channel) channel.onmessage = (event) => { if (event.data && event.data.type === "yield") yieldTurn(); };

  async function takeOver() {
    hideElsewhere();
    tab = "waiting";
    publish();
    if (channel) channel.postMessage({ type: "yield" });
    if (!(await requestWithin(ANSWER_MS))) await request({ steal: true });
  }

  // Resolves once this tab may play.
  function waitForTurn() {
    if (!locks) return Promise.resolve();
    if (sessionStorage.getItem(TAKE_OVER_FLAG)) {
      sessionStorage.removeItem(TAKE_OVER_FLAG);
      return takeOver();
    }
    return requestWithin(RELOAD_GRACE_MS).then((held) => {
      if (held) return undefined;
      tab = "elsewhere";
      showElsewhere("Ashgrove is open in another tab or window.");
      publish();
      return new Promise((play) => { playHereAction = () => takeOver().then(play); });
    });
  }

  let playHereAction = null;
  function playHere() {
    if (tab === "stopped" || tab === "stopping") {
      // The game of this page has ended; a fresh start reads the store.
      sessionStorage.setItem(TAKE_OVER_FLAG, "1");
      location.reload();
    } else if (playHereAction) {
      const action = playHereAction;
      playHereAction = null;
      action();
    }
  }

  function askPersistence() {
    if (!navigator.storage || !navigator.storage.persist) return;
    navigator.storage.persisted().then((already) => (already ? true : navigator.storage.persist()))
      .then((persisted) => publish({ persisted }), () => publish({ persisted: false }));
  }

  // Mounts the data folder, waits for this tab's turn, fills the folder from
  // IndexedDB and lets the game start.
  async function start(dir) {
    element("elsewhere-play").addEventListener("click", playHere);
    element("notice-close").addEventListener("click", () => clearNotice());
    bindTransfer();
    FS.mkdir(dir);
    FS.mount(IDBFS, {}, dir);
    publish();
    await waitForTurn();
    tab = "playing";
    publish();
    askPersistence();
    try {
      const aside = await ashgroveStore.read(dir);
      publish({ keptAside: aside });
      if (aside.length) showKeptAside(aside);
      Module._ashgrove_web_store_loaded();
    } catch (error) {
      tab = "stopped";
      ashgroveStore.block();
      publish();
      showFailure(error.message);
    }
  }

  function mayPlay() { return tab === "playing"; }

  // ---- export and import ----

  // The exported document as a file download, and on the clipboard where
  // the browser allows it (it may refuse without a recent tap).
  function offerExport(name, text) {
    const link = document.createElement("a");
    link.href = URL.createObjectURL(new Blob([text], { type: "application/json" }));
    link.download = name;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(link.href), 60000);
    publish({ exported: name });
    if (navigator.clipboard && navigator.clipboard.writeText) navigator.clipboard.writeText(text).catch(() => {});
  }

  function askImport() {
    element("import-text").value = "";
    element("import-file").value = "";
    element("transfer").hidden = false;
    element("import-text").focus();
  }

  function importText() { return element("import-text").value; }

  function bindTransfer() {
    const panel = element("transfer");
    // The game's keyboard handling (on the window) keeps out of the field.
    for (const type of ["keydown", "keypress", "keyup"]) panel.addEventListener(type, (event) => event.stopPropagation());
    element("import-file").addEventListener("change", (event) => {
      const file = event.target.files && event.target.files[0];
      if (!file) return;
      file.text().then((text) => { element("import-text").value = text; },
                       () => { element("import-text").value = ""; });
    });
    element("import-cancel").addEventListener("click", () => { panel.hidden = true; });
    element("import-go").addEventListener("click", () => {
      panel.hidden = true;
      Module._ashgrove_web_import();
    });
  }

  // A store file the game could not open was moved aside in the folder (as
  // on the desktop); the player hears of it and the copy lands at once.
  function afterBoot(dir) {
    const known = new Set(ashgroveStore.readKeys());
    const moved = FS.readdir(dir).filter((name) => name.includes(".unreadable.") && !known.has(dir + "/" + name));
    if (moved.length === 0) return;
    const state = window.ashgrove || {};
    publish({ keptAside: (state.keptAside || []).concat(moved.map((name) => dir + "/" + name)) });
    showKeptAside(moved);
    ashgroveStore.write(dir);
  }

  return { start, mayPlay, afterBoot, showFailure, offerExport, askImport, importText };
})();
