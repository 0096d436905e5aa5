// What a first visit downloads, every file as the server sent it: the
// page's own fetches and its service worker's copies for playing offline,
// each counted as often as it was sent, raw and as brotli (quality 11)
// would send it. Not a test: it prints the figure and, with --budget KB,
// exits 1 when the brotli total is above it.
//
//     node tests/browser/download-size.mjs [--dir build/web] [--budget 380]
import { readFileSync } from "node:fs";
import { parseArgs } from "node:util";
import { brotliCompressSync, constants } from "node:zlib";

import { GamePage, launchChromium, serveGame, webDir } from "./support.mjs";

const { values } = parseArgs({ options: { dir: { type: "string", default: webDir }, budget: { type: "string" } } });

const sent = [];
const site = await serveGame(values.dir, 0, { served: (path, file) => sent.push({ path, file }) });
const browser = await launchChromium();
try {
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
  const page = await context.newPage();
  const game = new GamePage(page);
  // The page's own address, as a player types it.
  await page.goto(site.url);
  await game.waitUntilReady();
  // The visit is over once the worker keeps the build (or gives up).
  await page.waitForFunction(() => ["kept", "failed", "unsupported"].includes(window.schoolday.offline?.state),
    null, { timeout: 60000 });
  const offline = await page.evaluate(() => window.schoolday.offline);
  await context.close();

  const kb = (bytes) => (bytes / 1024).toFixed(1).padStart(8) + " KB";
  const brotli = new Map();
  const sizeOf = (file) => {
    if (!brotli.has(file)) {
      const bytes = readFileSync(file);
      brotli.set(file, [bytes.length, brotliCompressSync(bytes, { params: { [constants.BROTLI_PARAM_QUALITY]: 11 } }).length]);
    }
    return brotli.get(file);
  };
  const byPath = new Map();
  for (const { path, file } of sent) {
    const entry = byPath.get(path) || { times: 0, raw: 0, brotli: 0 };
    const [raw, compressed] = sizeOf(file);
    byPath.set(path, { times: entry.times + 1, raw: entry.raw + raw, brotli: entry.brotli + compressed });
  }
  let raw = 0, total = 0, twice = [];
  console.log(`First visit to ${values.dir} (service worker: ${offline.state}${offline.error ? ", " + offline.error : ""}):`);
  for (const [path, entry] of [...byPath].sort((a, b) => b[1].brotli - a[1].brotli)) {
    raw += entry.raw;
    total += entry.brotli;
    if (entry.times > 1) twice.push(path);
    console.log(`  ${path.padEnd(24)} ${entry.times}×  raw${kb(entry.raw)}   brotli${kb(entry.brotli)}`);
  }
  console.log(`  ${"total".padEnd(24)}     raw${kb(raw)}   brotli${kb(total)}`);
  console.log(twice.length ? `  sent more than once: ${twice.join(", ")}` : "  no file was sent twice");
  if (values.budget && total / 1024 > Number(values.budget)) {
    console.log(`  above the budget of ${values.budget} KB`);
    process.exitCode = 1;
  }
} finally {
  await browser.close();
  await site.close();
}
