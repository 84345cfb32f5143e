// The page's lasting storage: /woolgame (saved pictures, the data and cache folders and the
// preferences) lives in the browser's IndexedDB. It is read in before the program starts,
// and every change is written back a moment later (and at once when the page is hidden).
// Storage the browser refuses (private browsing) or that is full: one console line, and the
// game goes on with what it has in memory; the next change tries again.
Module.preRun = Module.preRun || [];
Module.preRun.push(function () {
  const folder = "/woolgame";
  const settleMs = 300;  // a save writes a new file and renames it: one write-back for both
  let writing = false;
  let again = false;
  let timer = 0;
  let warned = "";
  const warnOnce = (what, error) => {
    const line = "woolgame: the browser's storage " + what + " (" + (error && (error.name || error.message) || error) +
                 "): the game goes on, but what it saves lasts only while the page is open";
    if (line !== warned) console.warn(line);
    warned = line;
  };
  const writeBack = () => {
    timer = 0;
    if (writing) { again = true; return; }
    writing = true;
    FS.syncfs(false, (error) => {
      writing = false;
      if (error) warnOnce("cannot keep the changes", error);
      else warned = "";
      Module.woolStorageWrites = (Module.woolStorageWrites || 0) + 1;
      if (again) { again = false; writeBack(); }
    });
  };
  const changed = (path) => {
    if (!path || !path.startsWith(folder + "/")) return;
    if (timer) clearTimeout(timer);
    timer = setTimeout(writeBack, settleMs);
  };
  // The program's file calls all pass through these: each change schedules a write-back.
  const watch = (call, pathOf) => {
    const original = FS[call];
    FS[call] = function (...given) {
      const result = original.apply(this, given);
      changed(pathOf(...given));
      return result;
    };
  };
  watch("close", (stream) => stream && stream.path);
  watch("rename", (from, to) => to);
  watch("unlink", (path) => path);
  watch("rmdir", (path) => path);
  watch("mkdir", (path) => path);
  Module.woolFlushStorage = () => { if (timer) clearTimeout(timer); writeBack(); };
  document.addEventListener("visibilitychange", () => { if (document.hidden) Module.woolFlushStorage(); });
  window.addEventListener("pagehide", () => Module.woolFlushStorage());

  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency("woolgame-storage");
  FS.syncfs(true, (error) => {
    if (error) warnOnce("cannot be read", error);
    Module.woolStorageReady = true;
    removeRunDependency("woolgame-storage");
  });
});
