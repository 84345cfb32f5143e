// The browser version played in a real browser: Debian's Chromium, headless, driven over its
// DevTools protocol by puppeteer-core. The site is served from 127.0.0.1 by this script, the
// front camera is Chromium's fake one showing the desktop's virtual camera picture, and each
// page of the play-through is compared with the desktop's headless picture of the same frame.
//
//   node tests/browser/play.mjs --site build-web/site --desktop build-test/woolgame [--out DIR]
//
// Prints one line per check and the figures (download size, time to the title page, the
// grooming frame's rate); fails with status 1 when a check fails.
import {spawn} from "node:child_process";
import {createServer} from "node:http";
import {once} from "node:events";
import {promises as fs, readFileSync, existsSync} from "node:fs";
import {gzipSync} from "node:zlib";
import os from "node:os";
import path from "node:path";
import {fileURLToPath} from "node:url";
import puppeteer from "puppeteer-core";
import {PNG} from "pngjs";

const here = path.dirname(fileURLToPath(import.meta.url));
const root = path.resolve(here, "../..");
const options = Object.fromEntries(process.argv.slice(2).reduce((pairs, word, i, all) =>
  word.startsWith("--") ? [...pairs, [word.slice(2), all[i + 1]]] : pairs, []));
const site = path.resolve(options.site || path.join(root, "build-web/site"));
const desktop = path.resolve(options.desktop || path.join(root, "build-test/woolgame"));
const out = options.out || await fs.mkdtemp(path.join(os.tmpdir(), "woolgame-browser-"));
await fs.mkdir(out, {recursive: true});
const tour = path.join(root, "tools/shots/play_tour.txt");
const shots = readFileSync(path.join(root, "tools/shots/play_tour.frames"), "utf8").trim().split("\n")
  .map((line) => line.trim().split(/\s+/)).map(([name, frame]) => ({name, frame: Number(frame)}));
const frameOf = (name) => shots.find((s) => s.name === name).frame;
const width = 540;
const height = 960;
const dt = 1 / 60;
// Both runs speak the same language and use the same random numbers.
const gameOptions = {lang: "en", country: "US", language: "English", seed: "12345"};
const deadlineMs = Number(process.env.WOOL_BROWSER_DEADLINE_MS || 240000);  // one wait, real time
// A rasteriser's edges and the camera's colour conversion differ a little; a moved or
// missing widget or a different page differs a lot.
const tolerance = {meanDifference: 6, farPixels: 0.03, far: 64};

let failures = 0;
const check = (ok, what, detail = "") => {
  console.log(`${ok ? "ok  " : "FAIL"} ${what}${detail ? ": " + detail : ""}`);
  if (!ok) failures += 1;
};

// ---- the local server: the site, and the test's own files under /test/ ----
const types = {".html": "text/html", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
               ".data": "application/octet-stream", ".txt": "text/plain", ".png": "image/png"};
const testFiles = {"/test/play_tour.txt": tour};
const requests = [];
const server = createServer(async (request, answer) => {
  const address = decodeURIComponent(new URL(request.url, "http://127.0.0.1").pathname);
  requests.push(address);
  const file = testFiles[address] || path.join(site, path.normalize(address === "/" ? "/index.html" : address));
  if (!file.startsWith(site) && !testFiles[address]) return answer.writeHead(403).end();
  try {
    const body = await fs.readFile(file);
    answer.writeHead(200, {"Content-Type": types[path.extname(file)] || "application/octet-stream"}).end(body);
  } catch {
    answer.writeHead(404).end();
  }
});
server.listen(0, "127.0.0.1");
await once(server, "listening");
const origin = `http://127.0.0.1:${server.address().port}`;

// ---- the fake camera: the desktop's virtual camera picture as a short Y4M clip ----
function pngToY4m(pngFile, y4mFile) {
  const picture = PNG.sync.read(readFileSync(pngFile));
  const {width: w, height: h, data} = picture;
  const y = Buffer.alloc(w * h);
  const u = Buffer.alloc((w / 2) * (h / 2));
  const v = Buffer.alloc((w / 2) * (h / 2));
  for (let row = 0; row < h; row++) {
    for (let col = 0; col < w; col++) {
      const i = (row * w + col) * 4;
      const [r, g, b] = [data[i], data[i + 1], data[i + 2]];
      y[row * w + col] = Math.round(16 + 0.257 * r + 0.504 * g + 0.098 * b);
      if (row % 2 === 0 && col % 2 === 0) {
        const j = (row / 2) * (w / 2) + col / 2;
        u[j] = Math.round(128 - 0.148 * r - 0.291 * g + 0.439 * b);
        v[j] = Math.round(128 + 0.439 * r - 0.368 * g - 0.071 * b);
      }
    }
  }
  const frame = Buffer.concat([Buffer.from("FRAME\n"), y, u, v]);
  const header = Buffer.from(`YUV4MPEG2 W${w} H${h} F30:1 Ip A1:1 C420jpeg\n`);
  return fs.writeFile(y4mFile, Buffer.concat([header, frame, frame]));
}
const desktopRuntime = path.join(path.dirname(desktop), "runtime");
const cameraClip = path.join(out, "camera.y4m");
await pngToY4m(path.join(desktopRuntime, "camera/friendly-face.png"), cameraClip);

// ---- the desktop's pictures of the same frames ----
// A desktop headless run to `frame`, its last frame written to `picture`: `input` is its
// script (none when null), `options` the game's options, `env` what it adds to the
// environment (a null value takes that variable away).
function runDesktop(frame, picture, {input = tour, size = [width, height], options = gameOptions, env = {}} = {}) {
  const data = path.join(out, `desktop-data-${path.basename(picture, ".png")}`);
  const args = ["--headless", "--size", `${size[0]}x${size[1]}`, "--frames", String(frame), "--data-dir", data,
                "--screenshot", picture];
  if (input) args.push("--input", input);
  for (const [name, value] of Object.entries(options)) args.push("--" + name, value);
  const environment = {ASAN_OPTIONS: "detect_leaks=0", ...process.env, SDL_AUDIODRIVER: "dummy",
                       XDG_PICTURES_DIR: path.join(out, "desktop-pictures"), ...env};
  for (const [name, value] of Object.entries(environment)) if (value === null) delete environment[name];
  const child = spawn(desktop, args, {stdio: "ignore", env: environment});
  return once(child, "exit").then(([status]) => {
    if (status !== 0) throw new Error(`the desktop run to frame ${frame} for ${picture} ended with status ${status}`);
  });
}
const desktopPicture = (name) => path.join(out, `desktop-${name}.png`);
// An input script of the test's own (lines as the engine reads them), kept beside the pictures.
async function script(name, lines) {
  const file = path.join(out, `${name}.txt`);
  await fs.writeFile(file, lines.join("\n") + "\n");
  return file;
}
await Promise.all(shots.map((shot) => runDesktop(shot.frame, desktopPicture(shot.name))));

// ---- the browser ----
const runningAsRoot = process.getuid?.() === 0;
// With `answerCamera` the browser says yes to the camera without asking (its fake prompt);
// without it, a page told no by its permissions hears no.
const launch = (answerCamera) => puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: [
    ...(runningAsRoot ? ["--no-sandbox"] : []),  // Chromium will not start as root otherwise
    "--disable-background-networking", "--disable-component-update", "--disable-sync", "--no-first-run",
    "--disable-default-apps", "--disable-quic", "--enable-unsafe-swiftshader",
    "--use-fake-device-for-media-stream", ...(answerCamera ? ["--use-fake-ui-for-media-stream"] : []),
    `--use-file-for-fake-video-capture=${cameraClip}`,
  ],
});
const browser = await launch(true);
const browserAgent = await browser.userAgent();

// A fresh page in a storage of its own: console lines kept, every request noted.
async function openPage(inBrowser = browser, viewport = {width, height}) {
  const ownContext = await inBrowser.createBrowserContext();
  const page = await ownContext.newPage();
  await page.setViewport({...viewport, deviceScaleFactor: 1, hasTouch: true, isMobile: false});
  page.lines = [];
  page.on("console", (message) => page.lines.push(message.text()));
  page.on("pageerror", (error) => page.lines.push("pageerror: " + error.message));
  page.on("request", (request) => { page.addresses = [...(page.addresses || []), request.url()]; });
  await page.bringToFront();  // a page out of sight gets no animation frames
  return {page, context: ownContext};
}

// Waits, in real time, for a console line matching `pattern`.
async function waitForLine(page, pattern, ms = deadlineMs) {
  const started = Date.now();
  while (Date.now() - started < ms) {
    const found = page.lines.find((line) => pattern.test(line));
    if (found) return found;
    if (page.lines.some((line) => line.startsWith("pageerror:"))) break;
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  const frames = await page.evaluate(() => window.Module && Module._wool_frames_run && Module._wool_frames_run())
    .catch(() => "unknown");
  throw new Error(`no console line like ${pattern} within ${ms} ms (at frame ${frames}); the page said:\n  ` +
                  page.lines.slice(-20).join("\n  "));
}

// The page's address with the game's options; a null value leaves that option out.
function address(params) {
  const all = {...gameOptions, size: `${width}x${height}`, ...params};
  const query = new URLSearchParams(Object.entries(all).filter(([, value]) => value !== null));
  return `${origin}/index.html?${query}`;
}

// How far two pictures of the same size lie apart.
function difference(fileA, fileB) {
  const a = PNG.sync.read(readFileSync(fileA));
  const b = PNG.sync.read(readFileSync(fileB));
  if (a.width !== b.width || a.height !== b.height) return {mean: 255, far: 1};
  let sum = 0;
  let far = 0;
  for (let i = 0; i < a.data.length; i += 4) {
    const d = Math.max(Math.abs(a.data[i] - b.data[i]), Math.abs(a.data[i + 1] - b.data[i + 1]),
                       Math.abs(a.data[i + 2] - b.data[i + 2]));
    sum += d;
    if (d > tolerance.far) far += 1;
  }
  const pixels = a.width * a.height;
  return {mean: sum / pixels, far: far / pixels};
}

function alike(fileA, fileB) {
  const {mean, far} = difference(fileA, fileB);
  return mean <= tolerance.meanDifference && far <= tolerance.farPixels;
}

function compare(name, browserPicture, desktopPicture) {
  const {mean, far} = difference(browserPicture, desktopPicture);
  check(alike(browserPicture, desktopPicture), `the ${name} page looks as on the desktop`,
        `mean difference ${mean.toFixed(2)}, ${(far * 100).toFixed(2)}% of pixels far apart`);
}

async function screenshot(page, file) {
  // Within the viewport as it is: a screenshot that resized it would make SDL size the canvas
  // afresh, which empties it while the game is held.
  await page.screenshot({path: file, captureBeyondViewport: false});
}

try {
  // 1. The play-through, title to title, held at each page's frame.
  const downloads = path.join(out, "downloads");
  await fs.rm(downloads, {recursive: true, force: true});
  await fs.mkdir(downloads, {recursive: true});
  const {page, context} = await openPage();
  // Headless Chromium offers a Web Share API that never answers: this run plays the browser
  // that has none, whose share downloads the picture.
  await page.evaluateOnNewDocument(() => {
    delete Navigator.prototype.share;
    delete Navigator.prototype.canShare;
  });
  const session = await page.createCDPSession();
  await session.send("Browser.setDownloadBehavior", {behavior: "allow", downloadPath: downloads,
                                                     browserContextId: context.id});
  const started = Date.now();
  await page.goto(address({input: "/test/play_tour.txt", dt: String(dt), hold: shots.map((s) => s.frame).join(",")}));
  for (const shot of shots) {
    await waitForLine(page, new RegExp(`woolgame: held at frame ${shot.frame}$`));
    if (shot === shots[0]) console.log(`figure: address to the title page held at frame ${shot.frame}: ${Date.now() - started} ms`);
    const picture = path.join(out, `browser-${shot.name}.png`);
    await screenshot(page, picture);
    compare(shot.name, picture, desktopPicture(shot.name));
    await page.evaluate(() => window.woolgame.resume());
  }
  const foreign = (page.addresses || []).filter((url) => !url.startsWith(origin) && !url.startsWith("blob:") &&
                                                          !url.startsWith("data:"));
  check(foreign.length === 0, "the game asks for nothing but its own files", foreign.join(", "));
  check(page.lines.some((line) => /cannot share a picture: it downloads as/.test(line)) &&
        await waitForFile(downloads, /Shared picture\.jpg$/) !== null, "share without the Web Share API downloads the picture");
  const saved = await page.evaluate(() => FS.readdir("/woolgame/Pictures/Woolly Barber").filter((n) => n.startsWith("KLP_")));
  check(saved.length === 1, "save keeps the picture in the page's storage", saved.join(", "));
  const downloaded = await waitForFile(downloads, /^KLP_\d{4}-\d{2}-\d{2}_\d{2}-\d{2}-\d{2}\.png$/);
  check(downloaded !== null, "save downloads the picture under the desktop's file name", downloaded || "nothing");

  // 2. A reload keeps the saved picture.
  await hideAndKeep(page);
  page.lines = [];
  await page.goto(address({hold: "2"}));
  await waitForLine(page, /woolgame: held at frame 2$/);
  const kept = await page.evaluate(() => FS.readdir("/woolgame/Pictures/Woolly Barber").filter((n) => n.startsWith("KLP_")));
  check(kept.length === 1 && kept[0] === saved[0], "a reload keeps the saved picture", kept.join(", "));
  await context.close();

  // ... and the preferences: the music switched off with a finger stays off.
  {
    const {page: prefsPage, context: prefsContext} = await openPage();
    const readPrefs = () => prefsPage.evaluate(() => {
      try { return FS.readFile("/woolgame/prefs.json", {encoding: "utf8"}); } catch { return "{}"; }
    });
    await prefsPage.goto(address({scene: "sounds_demo", hold: "30"}));
    await waitForLine(prefsPage, /held at frame 30$/);
    await prefsPage.evaluate(() => window.woolgame.resume());
    await prefsPage.touchscreen.tap(397, 620);  // "Music on / off"
    await new Promise((resolve) => setTimeout(resolve, 500));
    await hideAndKeep(prefsPage);
    const before = JSON.parse(await readPrefs());
    await prefsPage.goto(address({scene: "sounds_demo", hold: "2"}));
    await waitForLine(prefsPage, /held at frame 2$/);
    const after = JSON.parse(await readPrefs());
    check(before.musicMute?.int === 1, "a finger on the music switch switches the music off once",
          JSON.stringify(before.musicMute));
    check(JSON.stringify(before) === JSON.stringify(after), "a reload keeps the preferences", JSON.stringify(after));
    await prefsContext.close();
  }

  // 3. One real touch, as the browser's touch event, presses the play button.
  {
    const {page: touched, context: touchContext} = await openPage();
    await touched.goto(address({hold: "40"}));
    await waitForLine(touched, /held at frame 40$/);
    await touched.evaluate(() => window.woolgame.resume());
    await touched.touchscreen.tap(270, height - 160);
    const picture = path.join(out, "browser-touched.png");
    const reached = await waitUntil(async () => {
      await screenshot(touched, picture);
      return alike(picture, desktopPicture("help"));
    });
    check(reached, "a browser touch event on the play button opens the help card");
    const sound = await touched.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    check(sound === "running", "the sound starts with the first touch", String(sound));
    await touchContext.close();
  }

  // 4. The grooming frame's rate in this browser's software WebGL, and the download's size.
  {
    const {page: timed, context: timedContext} = await openPage();
    const groomingFrame = frameOf("grooming");
    await timed.goto(address({input: "/test/play_tour.txt", dt: String(dt), hold: `${groomingFrame},${groomingFrame + 120}`}));
    await waitForLine(timed, new RegExp(`held at frame ${groomingFrame}$`));
    const from = Date.now();
    await timed.evaluate(() => window.woolgame.resume());
    await waitForLine(timed, new RegExp(`held at frame ${groomingFrame + 120}$`));
    console.log(`figure: grooming (clippers at work) ${(120 / ((Date.now() - from) / 1000)).toFixed(1)} frames a second`);
    await timedContext.close();
  }
  let compressed = 0;
  for (const name of ["index.html", "page.css", "page.js", "woolgame.js", "woolgame.wasm", "woolgame.data"]) {
    compressed += gzipSync(readFileSync(path.join(site, name)), {level: 9}).length;
  }
  console.log(`figure: a first visit downloads ${(compressed / 1e6).toFixed(2)} MB gzip-compressed`);

  // 5. The device's own parts: the tilt, several fingers, the screen turned, the language.
  await deviceChecks();

  // 6. Bad input: each says one clear console line and the game goes on.
  const asking = await launch(false);
  await badInput("a refused camera", /woolgame: no camera \(the user said no\)/, async (p, c) => {
    const cdp = await p.createCDPSession();
    await cdp.send("Browser.setPermission", {permission: {name: "camera"}, setting: "denied",
                                             origin, browserContextId: c.id});
  }, {input: "/test/play_tour.txt", dt: String(dt), hold: String(frameOf("heads"))},
    new RegExp(`held at frame ${frameOf("heads")}$`), "heads", null, asking);
  await asking.close();
  await badInput("storage the browser refuses", /woolgame: the browser's storage cannot be read/, (p) =>
    p.evaluateOnNewDocument(() => {
      IDBFactory.prototype.open = () => { throw new DOMException("The user denied permission", "SecurityError"); };
    }), {dt: String(dt), hold: "40"}, /held at frame 40$/, "title");
  await badInput("storage that is full", /woolgame: the browser's storage cannot keep the changes/, (p) =>
    p.evaluateOnNewDocument(() => {
      IDBObjectStore.prototype.put = () => { throw new DOMException("The quota was exceeded", "QuotaExceededError"); };
    }), {input: "/test/play_tour.txt", dt: String(dt), hold: String(frameOf("picture"))},
    new RegExp(`held at frame ${frameOf("picture")}$`), "picture",
    async (p) => {
      const still = await p.evaluate(() => FS.readdir("/woolgame/Pictures/Woolly Barber").filter((n) => n.startsWith("KLP_")));
      check(still.length === 1, "with storage full the saved picture is still there to show", still.join(", "));
    });
  {
    const {page: local, context: localContext} = await openPage();
    await local.goto("file://" + path.join(site, "index.html"));
    const line = await waitForLine(local, /woolgame: opened from file:\/\//, 20000).catch(() => "");
    check(line !== "", "a page opened from file:// says so in one console line");
    await localContext.close();
  }
} catch (error) {
  check(false, "the browser run", error.message);
} finally {
  await browser.close();
  server.close();
}
console.log(`pictures in ${out}`);
process.exit(failures === 0 ? 0 : 1);

// The parts of a tablet or phone a desktop has no real counterpart for, each played in the
// browser as the device would report it and compared with the desktop's scripted stand-in.
// Each desktop pair also shows that the stand-in changes the picture, so a browser that
// ignored the device could not pass.
async function deviceChecks() {
  const level = desktopPicture("tilt-level");
  // Leaning right, as the browser reports it: the push holding the device up, in m/s² and
  // rounded to tenths (as browsers round it); the game reads the pull of gravity, in g.
  const motion = {x: -4.9, y: 2.9, z: 7.8};
  const lean = Object.fromEntries(Object.entries(motion).map(([axis, push]) => [axis, (-push / 9.80665).toFixed(6)]));
  const pinched = desktopPicture("pinched");
  const unpinched = desktopPicture("unpinched");
  // Two fingers 100 pixels apart, either side of the middle, drawn apart to 220 in five steps.
  const pinch = [0, 1, 2, 3, 4, 5].map((step) => [[220 - 12 * step, 480], [320 + 12 * step, 480]]);
  const corners = [[60, 300], [480, 300], [60, 700], [480, 700]];  // four fingers clear of the buttons
  const landscapes = [[960, 540], [1024, 768]];
  const french = {LANG: "fr_FR.UTF-8", LC_ALL: null, LC_MESSAGES: null, LANGUAGE: null};
  const unlocalised = {seed: gameOptions.seed};
  await Promise.all([
    runDesktop(300, desktopPicture("tilt"), {input: await script("tilt", [`@2 accel ${lean.x} ${lean.y} ${lean.z}`]),
                                             options: {...gameOptions, scene: "tilt_shake_demo"}}),
    runDesktop(300, level, {input: null, options: {...gameOptions, scene: "tilt_shake_demo"}}),
    runDesktop(120, pinched, {input: await script("pinch", pinch.flatMap((fingers, step) => fingers.map(([x, y], finger) =>
      `@${40 + 4 * step} touch ${step === 0 ? "down" : "move"} ${finger} ${x} ${height - y}`)).concat(
      ["@64 touch up 0", "@64 touch up 1"])), options: {...gameOptions, scene: "pan_zoom_demo"}}),
    runDesktop(120, unpinched, {input: null, options: {...gameOptions, scene: "pan_zoom_demo"}}),
    runDesktop(200, desktopPicture("four-fingers"), {input: await script("four-fingers",
      corners.map(([x, y], finger) => `@41 touch down ${finger} ${x} ${height - y}`))}),
    runDesktop(200, desktopPicture("no-fingers"), {input: null}),
    ...landscapes.map(([w, h]) => runDesktop(40, desktopPicture(`title-${w}x${h}`), {input: null, size: [w, h]})),
    runDesktop(40, desktopPicture("title-fr"), {input: null, options: unlocalised, env: french}),
  ]);
  const differs = (a, b, what) => check(!alike(a, b), `on the desktop, ${what}`);

  // The tilt: the motion the browser reports (the push holding the device up, m/s²) leans
  // the badge as the same reading scripted on the desktop does.
  differs(desktopPicture("tilt"), level, "a tilt leans the badge");
  await onPage(address({scene: "tilt_shake_demo", dt: String(dt), hold: "1,300"}), async (page, session) => {
    await waitForLine(page, /held at frame 1$/);
    await deviceMotion(page, session, motion);
    await page.evaluate(() => window.woolgame.resume());
    await waitForLine(page, /held at frame 300$/);
    compare("tilted", await shot(page, "tilted"), desktopPicture("tilt"));
  }, {before: accelerometer});

  // Two fingers at once, as the browser's touch events: a pinch zooms the picture.
  differs(pinched, unpinched, "a pinch zooms the picture");
  await onPage(address({scene: "pan_zoom_demo", hold: "30"}), async (page, session) => {
    await waitForLine(page, /held at frame 30$/);
    await page.evaluate(() => window.woolgame.resume());
    for (const [step, fingers] of pinch.entries()) {
      await touch(session, step === 0 ? "touchStart" : "touchMove", fingers);
      await framesPass(page, 2);
    }
    await touch(session, "touchEnd", []);
    check(await waitUntil(async () => alike(await shot(page, "pinched"), pinched)),
          "two fingers drawn apart zoom the picture as on the desktop");
  });

  // The developer panel stays shut in the player's build: four fingers held on the title page
  // open it in the developers' desktop build, and not in the browser.
  differs(desktopPicture("four-fingers"), desktopPicture("no-fingers"), "four fingers held open the developer panel");
  await onPage(address({dt: String(dt), hold: "40,200"}), async (page, session) => {
    await waitForLine(page, /held at frame 40$/);
    await touch(session, "touchStart", corners);
    await page.evaluate(() => window.woolgame.resume());
    await waitForLine(page, /held at frame 200$/);
    compare("title with four fingers held (no developer panel)", await shot(page, "four-fingers"),
            desktopPicture("no-fingers"));
    await touch(session, "touchEnd", []);
  });

  // The screen turned: the page fills a landscape screen with the desktop's proportions and bars.
  for (const [w, h] of landscapes) {
    await onPage(address({size: null, dt: String(dt), hold: "40"}), async (page) => {
      await waitForLine(page, /held at frame 40$/);
      compare(`title at ${w} x ${h}`, await shot(page, `title-${w}x${h}`), desktopPicture(`title-${w}x${h}`));
    }, {viewport: {width: w, height: h}});
  }

  // The browser's language chooses the game's, as the locale does on the desktop.
  differs(desktopPicture("title-fr"), desktopPicture("title"), "a French locale speaks French");
  await onPage(address({lang: null, country: null, language: null, dt: String(dt), hold: "40"}), async (page) => {
    await waitForLine(page, /held at frame 40$/);
    compare("title in a French browser", await shot(page, "title-fr"), desktopPicture("title-fr"));
  }, {before: (session) => session.send("Emulation.setUserAgentOverride", {userAgent: browserAgent,
                                                                          acceptLanguage: "fr-FR"})});
}

// Opens `url` in a page of its own (of the given size; `before` readies its DevTools session
// first), hands the page and the session to `play`, and closes the page again.
async function onPage(url, play, {viewport = {width, height}, before = null} = {}) {
  const {page, context} = await openPage(browser, viewport);
  const session = await page.createCDPSession();
  try {
    if (before) await before(session);
    await page.goto(url);
    await play(page, session);
  } finally {
    await context.close();
  }
}

async function shot(page, name) {
  const picture = path.join(out, `browser-${name}.png`);
  await screenshot(page, picture);
  return picture;
}

// Fingers on the screen as the browser's touch events (the page's pixels from the top left);
// the n-th place is finger n. "touchEnd" with no places lifts them all.
function touch(session, type, places) {
  return session.send("Input.dispatchTouchEvent", {type, touchPoints: places.map(([x, y], id) => ({x, y, id}))});
}

// Waits until the game has run `count` more frames: each step of a gesture in a frame of its own.
async function framesPass(page, count) {
  const frameNow = () => page.evaluate(() => Module._wool_frames_run());
  const from = await frameNow();
  if (!await waitUntil(async () => await frameNow() >= from + count, deadlineMs)) {
    throw new Error(`the game stopped at frame ${from}`);
  }
}

// The browser's own accelerometer, played by DevTools: the page's device-motion events carry
// what it reads. It must stand in before the page first listens.
function accelerometer(session) {
  return session.send("Emulation.setSensorOverrideEnabled", {
    enabled: true, type: "accelerometer", metadata: {available: true, minimumFrequency: 1, maximumFrequency: 60}});
}

// The accelerometer reads `reading` (gravity included, m/s², the browser's axes) from now on;
// returns once a device-motion event has brought it to the page.
async function deviceMotion(page, session, reading) {
  await session.send("Emulation.setSensorOverrideReadings", {type: "accelerometer", reading: {xyz: reading}});
  const reached = await waitUntil(() => page.evaluate(({x, y, z}) => {
    const got = window.Module.woolMotion;
    return got !== undefined && [got.x - x, got.y - y, got.z - z].every((d) => Math.abs(d) < 1e-6);
  }, reading), 5000);
  if (!reached) throw new Error("no device-motion event brought the accelerometer's reading");
}

// A page with one fault planted: its console line comes, the game reaches the frame and
// the page there looks as on the desktop.
async function badInput(what, line, plant, params, held, shotName, more = null, inBrowser = browser) {
  const {page, context} = await openPage(inBrowser);
  await plant(page, context);
  await page.goto(address(params));
  const said = await waitForLine(page, line, deadlineMs).catch(() => "");
  check(said !== "", `${what}: one clear console line`, said);
  await waitForLine(page, held);
  const picture = path.join(out, `browser-fault-${shotName}.png`);
  await screenshot(page, picture);
  if (shotName !== "heads") compare(`${shotName} (${what})`, picture, desktopPicture(shotName));
  else check(!page.lines.some((l) => l.startsWith("pageerror")), `${what}: the game goes on to the heads`);
  if (more) await more(page);
  await context.close();
}

// The page as its tab goes to the background: the game saves what it keeps, and the storage
// has written back once more before this returns.
async function hideAndKeep(page) {
  const writes = await page.evaluate(() => Module.woolStorageWrites || 0);
  await page.evaluate(() => { window.woolgame.hidden(true); Module.woolFlushStorage(); });
  const kept = await waitUntil(() => page.evaluate((before) => (Module.woolStorageWrites || 0) > before, writes));
  if (!kept) throw new Error("the storage did not write back after the page was hidden");
}

async function waitUntil(condition, ms = 30000) {
  const started = Date.now();
  while (Date.now() - started < ms) {
    if (await condition()) return true;
    await new Promise((resolve) => setTimeout(resolve, 200));
  }
  return false;
}

async function waitForFile(folder, pattern, ms = 30000) {
  let found = null;
  await waitUntil(async () => {
    found = (await fs.readdir(folder)).find((name) => pattern.test(name)) || null;
    return found !== null;
  }, ms);
  return found;
}
