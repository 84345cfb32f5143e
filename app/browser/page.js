// Starts the game in this page. The page's address may hand the program its options:
// ?input=tours/play.txt&dt=0.0166667&frames=600 runs `--input`, `--dt` and `--frames`; the
// files that `input` and `camera` name are fetched from this site only. The page always
// gives the program its own folders (the packed runtime, the lasting storage) and its size.
// ?hold=40,120 is the page's own: it holds the game still after those frames (one console
// line each) until window.woolgame.resume() is called, so that a test can look at them.
"use strict";
(function () {
  const status = document.getElementById("status");
  const say = (text) => { status.textContent = text; status.hidden = !text; };

  if (location.protocol === "file:") {
    console.error("woolgame: opened from file://, where the browser refuses the game's own files; " +
                  "serve this folder (tools/web does, on 127.0.0.1) and open its address");
    say("Woolly Barber needs a web server to start.");
    return;
  }

  const fileOptions = ["input", "camera"];                                  // fetched into the program's files
  const refused = ["data-dir", "runtime-dir", "screenshot", "headless", "help"];  // the page's own, or meaningless here
  const canvas = document.getElementById("canvas");
  const args = ["--runtime-dir", "/runtime", "--data-dir", "/woolgame"];
  const files = [];
  const params = new URLSearchParams(location.search);
  const holds = (params.get("hold") || "").split(",").filter((frame) => frame !== "").map(Number);
  params.delete("hold");
  if (holds.length > 0) {
    // A held frame must stay on the canvas for whoever looks at it, however often the page
    // is drawn meanwhile.
    const getContext = canvas.getContext.bind(canvas);
    canvas.getContext = (kind, attributes) => getContext(kind, {...attributes, preserveDrawingBuffer: true});
  }
  for (const [name, value] of params) {
    if (refused.includes(name)) {
      console.warn("woolgame: the address cannot set --" + name);
    } else if (fileOptions.includes(name)) {
      const address = new URL(value, location.href);
      if (address.origin !== location.origin) {
        console.warn("woolgame: --" + name + " must name a file of this site, not " + value);
        continue;
      }
      files.push({address: address.href, path: "/tmp/" + name + "-" + address.pathname.split("/").pop()});
      args.push("--" + name, files[files.length - 1].path);
    } else {
      args.push("--" + name);
      if (value !== "") args.push(value);
    }
  }
  if (!params.has("size")) args.push("--size", Math.max(1, canvas.clientWidth) + "x" + Math.max(1, canvas.clientHeight));

  // Browsers keep sound off until the first touch or key; the tilt may need asking for too.
  const firstTouch = () => {
    const audio = Module.SDL2 && Module.SDL2.audioContext;
    if (audio && audio.state === "suspended") audio.resume();
    if (window.DeviceMotionEvent && DeviceMotionEvent.requestPermission) {
      DeviceMotionEvent.requestPermission().catch(() => console.warn("woolgame: the tilt was refused"));
    }
    if (!audio || audio.state !== "suspended") {
      for (const kind of ["pointerdown", "touchend", "keydown"]) window.removeEventListener(kind, firstTouch, true);
    }
  };
  for (const kind of ["pointerdown", "touchend", "keydown"]) window.addEventListener(kind, firstTouch, true);

  window.addEventListener("devicemotion", (event) => {
    const a = event.accelerationIncludingGravity;
    if (a && a.x !== null) Module.woolMotion = {x: a.x, y: a.y, z: a.z};
  });

  window.Module = {
    canvas: canvas,
    arguments: args,
    woolDownloads: [],
    print: (text) => console.log(text),
    printErr: (text) => console.warn(text),
    preRun: [() => {
      for (const file of files) {
        addRunDependency(file.path);
        fetch(file.address)
          .then((answer) => answer.ok ? answer.arrayBuffer() : Promise.reject(new Error("HTTP " + answer.status)))
          .then((bytes) => FS.writeFile(file.path, new Uint8Array(bytes)))
          .catch((error) => console.warn("woolgame: cannot fetch " + file.address + ": " + error.message))
          .finally(() => removeRunDependency(file.path));
      }
    }],
    postRun: [() => say("")],
    postMainLoop: () => {
      const frame = Module._wool_frames_run();
      if (!holds.includes(frame)) return;
      Module.pauseMainLoop();
      console.log("woolgame: held at frame " + frame);
    },
    onAbort: (what) => {
      console.error("woolgame: the game stopped: " + what);
      say("Woolly Barber stopped. Reload the page to play again.");
    },
  };
  // Before the storage writes back (its own listeners come later): the game saves what it keeps.
  const hidden = (isHidden) => { if (Module._wool_page_hidden) Module._wool_page_hidden(isHidden ? 1 : 0); };
  document.addEventListener("visibilitychange", () => hidden(document.hidden));
  window.addEventListener("pagehide", () => hidden(true));

  window.woolgame = {resume: () => Module.resumeMainLoop(), hidden: hidden};
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault();
    console.error("woolgame: the browser took the drawing away (WebGL context lost); reload the page");
  });
})();
