// The game kept by its service worker: the first visit keeps the whole
// build, a reload with the network gone loads and plays from it, the page
// is one a phone can add to its home screen, and a new build on the server
// is kept whole on the next visit and played on the one after, never mixed
// with the old one's files - not even when the server itself is caught
// half-way through an update.
import { execFileSync } from "node:child_process";
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from "node:fs";
import { tmpdir } from "node:os";
import { join } from "node:path";
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { launchChromium, launchChromiumProfile, openGame, root, serveGame, webDir } from "./support.mjs";

const buildOf = (dir) => readFileSync(join(dir, "sw.js"), "utf8").match(/const BUILD = "([0-9a-f]+)"/)[1];

// What the page's origin keeps, once the worker has settled: no install
// running, the build that controls the page and every cache there is.
async function kept(game) {
  return game.page.evaluate(async () => {
    // Settled, or half a minute gone: the caller's checks then say what is amiss.
    const until = Date.now() + 30000;
    for (;;) {
      const registration = await navigator.serviceWorker.getRegistration();
      const settled = registration && !registration.installing && !registration.waiting &&
        registration.active?.state === "activated" && navigator.serviceWorker.controller;
      if (settled || Date.now() > until) break;
      await new Promise((done) => setTimeout(done, 50));
    }
    const names = await caches.keys();
    const files = [];
    for (const name of names)
      for (const request of await (await caches.open(name)).keys()) files.push(new URL(request.url).pathname.slice(1));
    return { caches: names, files: files.sort(), state: window.schoolday.offline.state };
  });
}

// The browser looks for a newer build of the worker on every visit, soon
// after the page has loaded; waits until the origin keeps `build` alone.
async function keptAlone(game, build, timeoutMs = 30000) {
  const until = Date.now() + timeoutMs;
  for (;;) {
    const now = await kept(game);
    if (now.caches.length === 1 && now.caches[0] === "schoolday-" + build) return now;
    if (Date.now() > until) assert.fail(`waited for build ${build} alone; the origin keeps ${now.caches.join(", ")}`);
    await game.page.waitForTimeout(100);
  }
}

// Runs in every page before its scripts: notes how each newer build the
// browser finds ends (its worker's last state: "activated", or "redundant"
// when it was turned away).
function watchUpdates() {
  window.testUpdates = [];
  navigator.serviceWorker?.getRegistration().then((registration) => {
    if (!registration) return;
    const follow = (worker) => worker?.addEventListener("statechange", () => {
      if (worker.state === "activated" || worker.state === "redundant") window.testUpdates.push(worker.state);
    });
    // One the browser found before this ran may be installing or kept already.
    follow(registration.installing);
    follow(registration.waiting);
    registration.addEventListener("updatefound", () => follow(registration.installing));
  });
}

const updateEnded = (game) => game.page.waitForFunction(() => window.testUpdates[0], null, { timeout: 30000 })
  .then((ended) => ended.jsonValue());

// A build's own look at itself: the marks a test build leaves in its script and its style.
const marks = (game) => game.page.evaluate(() => ({
  script: window.testBuildMark ?? "first",
  style: getComputedStyle(document.documentElement).getPropertyValue("--test-build-mark").trim() || "first",
}));

describe("The game kept for playing offline", () => {
  let browser;
  before(async () => {
    browser = await launchChromium();
  });
  after(async () => {
    await browser?.close();
  });

  test("the first visit keeps every file of the build, and a reload with the network gone plays from them", async () => {
    const site = await serveGame();
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    try {
      const game = await openGame(context, site.url + "?seed=3");
      const first = await kept(game);
      assert.deepEqual(first.caches, ["schoolday-" + buildOf(webDir)]);
      const listed = [...readFileSync(join(webDir, "sw.js"), "utf8").matchAll(/\["([^"]+)", "[0-9a-f]{64}"\]/g)].map((m) => m[1]);
      assert.deepEqual(first.files, listed.sort());
      for (const file of ["index.html", "page.js", "page.css", "schoolday.js", "schoolday.wasm", "manifest.webmanifest"])
        assert.ok(first.files.includes(file), file);
      assert.equal(first.state, "kept");

      await site.close();
      await context.setOffline(true);
      const fromNetwork = [];
      game.page.on("response", (response) => {
        if (!response.fromServiceWorker()) fromNetwork.push(response.url());
      });
      await game.page.reload();
      await game.waitUntilReady();
      assert.deepEqual(fromNetwork, []);
      await game.run("waitfor AgeSelectionScreen 3.5");
      await game.clickButton("AgeSelectionScreen/ConfirmBtn");
      await game.waitForState("the main menu", (state) => state.gameState === "MainMenu");
      await game.clickButton("MainMenu/PlayBtn");
      await game.waitForState("class selection", (state) => state.gameState === "ClassSelection");
      await game.shot("offline-class-selection");
    } finally {
      await context.close();
      await site.close();
    }
  });

  test("a phone can add it to its home screen: the manifest and the worker make it installable", async () => {
    const site = await serveGame();
    const profile = mkdtempSync(join(tmpdir(), "schoolday-profile-"));
    const context = await launchChromiumProfile(profile, { viewport: { width: 1280, height: 720 } });
    try {
      const game = await openGame(context, site.url);
      await kept(game);
      const manifest = JSON.parse(readFileSync(join(webDir, "manifest.webmanifest"), "utf8"));
      assert.equal(manifest.name, "Schoolday");
      assert.equal(manifest.display, "fullscreen");
      assert.equal(manifest.orientation, "landscape");
      assert.match(manifest.theme_color, /^#[0-9a-f]{6}$/);
      const sizes = manifest.icons.map((icon) => `${icon.sizes} ${icon.purpose}`);
      for (const wanted of ["192x192 any", "512x512 any", "512x512 maskable"]) assert.ok(sizes.includes(wanted), wanted);
      // Each icon is a PNG of the size it claims.
      for (const icon of manifest.icons) {
        const png = readFileSync(join(webDir, icon.src));
        assert.equal(`${png.readUInt32BE(16)}x${png.readUInt32BE(20)}`, icon.sizes, icon.src);
      }
      const browserSays = await context.newCDPSession(game.page);
      const { installabilityErrors } = await browserSays.send("Page.getInstallabilityErrors");
      assert.deepEqual(installabilityErrors, []);
    } finally {
      await context.close();
      await site.close();
      rmSync(profile, { recursive: true, force: true });
    }
  });

  describe("a new build on the server", () => {
    let folder, first, second, halfway;
    // Three copies of the page: the build as it is, a second build whose
    // script and style carry a mark, and a server caught half-way from the
    // first to the second (the second's worker, the first's style).
    before(() => {
      folder = mkdtempSync(join(tmpdir(), "schoolday-builds-"));
      const stamp = (dir) => execFileSync("cmake", [`-DWEB_DIR=${dir}`, `-DTEMPLATE=${join(root, "web/sw.js")}`,
        "-P", join(root, "cmake/StampServiceWorker.cmake")]);
      [first, second, halfway] = ["first", "second", "halfway"].map((name) => join(folder, name));
      cpSync(webDir, first, { recursive: true });
      cpSync(webDir, second, { recursive: true });
      appendFileSync(join(second, "page.js"), '\nwindow.testBuildMark = "second";\n');
      appendFileSync(join(second, "page.css"), "\n:root { --test-build-mark: second; }\n");
      stamp(second);
      cpSync(second, halfway, { recursive: true });
      writeFileSync(join(halfway, "page.css"), readFileSync(join(first, "page.css")));
    });
    after(() => rmSync(folder, { recursive: true, force: true }));

    test("is kept whole on the next visit and played whole on the one after", async () => {
      let site = await serveGame(first);
      const port = site.port;
      const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
      await context.addInitScript(watchUpdates);
      const visit = async () => {
        const game = await openGame(context, site.url + "?memory-store");
        return { game, marks: await marks(game) };
      };
      try {
        const one = await visit();
        await keptAlone(one.game, buildOf(first));
        await one.game.page.close();

        // The worker finds a new build whose files do not all match it, and keeps the old one.
        await site.close();
        site = await serveGame(halfway, port);
        const caught = await visit();
        assert.deepEqual(caught.marks, { script: "first", style: "first" });
        assert.equal(await updateEnded(caught.game), "redundant");
        assert.deepEqual((await kept(caught.game)).caches, ["schoolday-" + buildOf(first)]);
        await caught.game.page.close();

        await site.close();
        site = await serveGame(second, port);
        const two = await visit();
        // This visit plays the build it started with, every file of it...
        assert.deepEqual(two.marks, { script: "first", style: "first" });
        // ...while the new build is kept and takes over, and the old one is dropped.
        assert.equal(await updateEnded(two.game), "activated");
        await keptAlone(two.game, buildOf(second));
        await two.game.run("frames 30");
        assert.deepEqual(await marks(two.game), { script: "first", style: "first" });
        await two.game.page.close();

        // With the network gone, the next visit is the new build, whole.
        await site.close();
        await context.setOffline(true);
        const three = await visit();
        assert.deepEqual(three.marks, { script: "second", style: "second" });
        await three.game.run("waitfor AgeSelectionScreen 3.5");
        await three.game.run("click AgeSelectionScreen/ConfirmBtn");
        assert.equal((await three.game.state()).gameState, "MainMenu");
      } finally {
        await context.close();
        await site.close();
      }
    });
  });
});
