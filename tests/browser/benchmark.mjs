// Figures of the browser build, printed (not a test): what the page
// downloads, raw and compressed; how soon it draws after navigation; and
// how long frames take in the classroom over a minute.
//
//     node tests/browser/benchmark.mjs [--loads N] [--seconds S] [--dir DIR]...
//
// Each --dir measures another copy of the page (build/web/ by default), so
// a build from before a change and one from after it compare in one run.
import { readFileSync } from "node:fs";
import { join } from "node:path";
import { parseArgs } from "node:util";
import { brotliCompressSync, constants, gzipSync } from "node:zlib";

import { GamePage, launchChromium, serveGame, webDir } from "./support.mjs";

const { values } = parseArgs({ options: {
  loads: { type: "string", default: "9" }, seconds: { type: "string", default: "60" },
  dir: { type: "string", multiple: true, default: [webDir] },
} });
const loads = Number(values.loads);
const seconds = Number(values.seconds);

const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + " KB";
const percentile = (sorted, share) => sorted[Math.min(sorted.length - 1, Math.floor(share * sorted.length))];
const median = (numbers) => percentile([...numbers].sort((a, b) => a - b), 0.5);
// An older build may not note every step.
const spread = (numbers) => {
  const sorted = numbers.filter((n) => n !== undefined).sort((a, b) => a - b);
  if (!sorted.length) return "  (not noted by this build)";
  const ms = (value) => value.toFixed(0).padStart(5) + " ms";
  return `min ${ms(sorted[0])}  median ${ms(percentile(sorted, 0.5))}  max ${ms(sorted[sorted.length - 1])}`;
};

// Times every animation frame callback (the game's frame function) and the
// gaps between frames, from the page's first script on.
function timeFrames() {
  window.frameTimes = { work: [], gaps: [] };
  const original = window.requestAnimationFrame.bind(window);
  let last = 0;
  window.requestAnimationFrame = (callback) => original((stamp) => {
    if (last) window.frameTimes.gaps.push(stamp - last);
    last = stamp;
    const start = performance.now();
    callback(stamp);
    window.frameTimes.work.push(performance.now() - start);
  });
}

const browser = await launchChromium();
const sites = new Map();
for (const dir of values.dir) sites.set(dir, await serveGame(dir));

// [SECTION] Start-up
// The builds take turns, one cold load each, so that the machine's load
// weighs on them alike.
async function coldLoad(site) {
  const fresh = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const startPage = await fresh.newPage();
  await startPage.addInitScript(timeFrames);
  const startGame = new GamePage(startPage);
  await startPage.goto(site.url + "?memory-store");
  // Ready once the whole scene, made in the frames after the splash's first, has played a frame.
  await startGame.waitUntilReady();
  const timings = await startPage.evaluate(() => ({
    ...window.schoolday.timings,
    contentLoaded: performance.getEntriesByType("navigation")[0].domContentLoadedEventEnd,
    longestFrame: window.frameTimes.work.length ? Math.max(...window.frameTimes.work) : undefined,
  }));
  await fresh.close();
  return timings;
}
const startsOf = new Map(values.dir.map((dir) => [dir, []]));
for (let load = 0; load < loads; load++)
  for (const dir of values.dir) startsOf.get(dir).push(await coldLoad(sites.get(dir)));

for (const dir of values.dir) {
const site = sites.get(dir);
console.log(`== ${dir}`);
try {
  // [SECTION] Download
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const fetched = [];
  page.on("response", (response) => fetched.push(new URL(response.url()).pathname));
  const game = new GamePage(page);
  await page.goto(site.url + "?memory-store");
  await game.waitUntilReady();
  let raw = 0, gzip = 0, brotli = 0;
  console.log("Download (everything the page fetches):");
  for (const path of fetched) {
    const bytes = readFileSync(join(dir, path === "/" ? "index.html" : path));
    const sizes = [bytes.length, gzipSync(bytes, { level: 9 }).length,
      brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length];
    [raw, gzip, brotli] = [raw + sizes[0], gzip + sizes[1], brotli + sizes[2]];
    console.log(`  ${path.padEnd(18)} raw${kb(sizes[0])}   gzip${kb(sizes[1])}   brotli${kb(sizes[2])}`);
  }
  console.log(`  ${"total".padEnd(18)} raw${kb(raw)}   gzip${kb(gzip)}   brotli${kb(brotli)}`);
  await context.close();

  const starts = startsOf.get(dir);
  const ms = (key) => spread(starts.map((s) => s[key]));
  console.log(`Start-up on loopback, ${loads} cold loads (from navigation):`);
  console.log(`  page parsed          ${ms("contentLoaded")}`);
  console.log(`  game compiled        ${ms("compiled")}`);
  console.log(`  game started         ${ms("started")}`);
  console.log(`  window (WebGL)       ${ms("window")}`);
  console.log(`  renderer             ${ms("renderer")}`);
  console.log(`  game session         ${ms("session")}`);
  console.log(`  scene on screen      ${ms("scene")}`);
  console.log(`  first frame drawn    ${ms("firstFrame")}   (the splash takes input from this frame on)`);
  console.log(`  whole game ready     ${ms("ready")}   (the rest made in slices while the splash is up)`);
  console.log(`  longest frame until  ${ms("longestFrame")}   (the frame function, first frame included)`);

  // [SECTION] Frames in the classroom
  const classroom = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const framePage = await classroom.newPage();
  await framePage.addInitScript(timeFrames);
  const frameGame = new GamePage(framePage);
  await framePage.goto(site.url + "?memory-store&seed=3");
  await frameGame.waitUntilReady();
  for (const line of ["waitfor AgeSelectionScreen 3.5", "click AgeSelectionScreen/ConfirmBtn", "click MainMenu/PlayBtn",
    "click ClassSelectionScreen/TakeJobBtn", "frames 2", "click GamePlayScreen/TapToStartBtn", "frames 30"])
    await frameGame.run(line);
  await framePage.evaluate(() => { window.frameTimes = { work: [], gaps: [] }; });
  await framePage.waitForTimeout(seconds * 1000);
  const { work, gaps } = await framePage.evaluate(() => window.frameTimes);
  const state = await frameGame.state();
  const show = (numbers) => {
    const sorted = [...numbers].sort((a, b) => a - b);
    return `median ${percentile(sorted, 0.5).toFixed(2)} ms, p99 ${percentile(sorted, 0.99).toFixed(2)} ms`;
  };
  console.log(`Frames in the classroom over ${seconds} s (${work.length} frames, task ${state.task?.kind}):`);
  console.log(`  frame function       ${show(work)}`);
  console.log(`  frame to frame       ${show(gaps)}`);
  await classroom.close();
} finally {
  await site.close();
}
}
await browser.close();
