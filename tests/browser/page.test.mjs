// The page around the game: a clear message instead of a blank page when
// the browser lacks WebGL or WebAssembly, a canvas that fills the window and
// follows it, and schoolday.drive(), which answers as `schoolday --drive` does.
import { spawn } from "node:child_process";
import { existsSync } from "node:fs";
import { join } from "node:path";
import { createInterface } from "node:readline";
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { GamePage, launchChromium, openGame, root, serveGame, shotDir } from "./support.mjs";

let site;
before(async () => {
  site = await serveGame();
});
after(async () => {
  await site?.close();
});

describe("A browser that cannot run the game", () => {
  // The page must explain itself: nothing else is on it. `lack` runs in the
  // page before its scripts, to take away what a switch cannot.
  async function messageWith(name, flags, lack) {
    const browser = await launchChromium(flags);
    try {
      const page = await browser.newPage();
      if (lack) await page.addInitScript(lack);
      const game = new GamePage(page);
      await page.goto(site.url);
      await page.waitForFunction(() => window.schoolday?.problem);
      const shown = await page.evaluate(() => ({
        visible: !document.getElementById("problem").hidden,
        loading: getComputedStyle(document.getElementById("loading")).display !== "none",
        text: document.getElementById("problem").innerText,
      }));
      await game.shot("page-" + name);
      return shown;
    } finally {
      await browser.close();
    }
  }

  test("without WebGL it says so and how to turn it on", async () => {
    const shown = await messageWith("no-webgl", ["--disable-webgl", "--disable-3d-apis"]);
    assert.ok(shown.visible && !shown.loading);
    assert.match(shown.text, /needs WebGL/);
    assert.match(shown.text, /hardware acceleration/);
  });

  test("without WebAssembly it says so and which browsers will do", async () => {
    const shown = await messageWith("no-webassembly", [], () => delete window.WebAssembly);
    assert.ok(shown.visible && !shown.loading);
    assert.match(shown.text, /no WebAssembly/);
  });
});

describe("A page that downloads slowly", () => {
  test("shows how much of the game has come, then the game", async () => {
    const browser = await launchChromium();
    try {
      const page = await browser.newPage();
      const cdp = await page.context().newCDPSession(page);
      await cdp.send("Network.enable");
      // About two seconds for the game.
      await cdp.send("Network.emulateNetworkConditions", {
        offline: false, latency: 20, downloadThroughput: 512 * 1024, uploadThroughput: 512 * 1024,
      });
      await page.goto(site.url, { waitUntil: "commit" });
      const seen = new Set();
      let shot = false;
      while (!(await page.evaluate(() => window.schoolday?.ready))) {
        const text = await page.evaluate(() => document.getElementById("loading-text")?.textContent);
        if (!shot && /[1-8]\d%/.test(text)) shot = await page.screenshot({ path: join(shotDir, "page-loading.png") });
        seen.add(text);
        await page.waitForTimeout(100);
      }
      const shares = [...seen].map((text) => /(\d+)%/.exec(text ?? "")?.[1]).filter(Boolean).map(Number);
      assert.ok(shares.some((share) => share > 0 && share < 100), `progress shown: ${[...seen].join(" | ")}`);
      assert.deepEqual(shares, [...shares].sort((a, b) => a - b), "the progress only grows");
      assert.equal(await page.evaluate(() => getComputedStyle(document.getElementById("loading")).display), "none");
    } finally {
      await browser.close();
    }
  });
});

describe("The page on a desktop", () => {
  let browser, game;

  before(async () => {
    browser = await launchChromium();
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    game = await openGame(context, site.url + "?memory-store&seed=5");
  });

  after(async () => {
    await browser?.close();
  });

  const canvasPixels = () => game.page.evaluate(() => [document.getElementById("canvas").width, document.getElementById("canvas").height]);

  test("the canvas fills the window and follows its size, with no hint to turn it", async () => {
    assert.deepEqual(await canvasPixels(), [1280, 720]);
    await game.page.setViewportSize({ width: 900, height: 1000 });
    await game.page.waitForFunction(() => document.getElementById("canvas").width === 900);
    await game.run("frames 1");
    assert.deepEqual((await game.run("buttons")).screen, [900, 1000]);
    assert.deepEqual(await canvasPixels(), [900, 1000]);
    // A tall desktop window plays as it is.
    assert.equal(await game.page.evaluate(() => getComputedStyle(document.getElementById("turn")).display), "none");
    await game.page.setViewportSize({ width: 1280, height: 720 });
    await game.page.waitForFunction(() => document.getElementById("canvas").width === 1280);
  });

  // The program the desktop builds make, when there is one to compare with.
  const binary = process.env.SCHOOLDAY_BINARY || join(root, "build/werror/schoolday");

  test("schoolday.drive answers as schoolday --drive does", { skip: !existsSync(binary) && `no ${binary} to compare with` }, async () => {
    const desktop = spawn(binary, ["--headless", "--drive", "--memory-store", "--seed", "5"], { stdio: ["pipe", "pipe", "ignore"] });
    const answers = createInterface({ input: desktop.stdout })[Symbol.asyncIterator]();
    const ask = async (line) => {
      desktop.stdin.write(line + "\n");
      return JSON.parse((await answers.next()).value);
    };
    try {
      // The page also plays in real time between commands; a few frames let both settle alike.
      const script = ["waitfor AgeSelectionScreen 3.5", "click AgeSelectionScreen/ConfirmBtn", "frames 10", "state"];
      let page, native;
      for (const line of script) [page, native] = [await game.drive(line), await ask(line)];
      assert.deepEqual(Object.keys(page).sort(), Object.keys(native).sort());
      for (const field of ["ok", "gameState", "previousState", "screens", "store", "coins", "level", "task", "consent"])
        assert.deepEqual(page[field], native[field], field);
      assert.deepEqual(await game.drive("fly away"), await ask("fly away"));
      assert.deepEqual(await game.drive("get MainMenu/PlayBtn"), await ask("get MainMenu/PlayBtn"));
    } finally {
      desktop.stdin.end("quit\n");
    }
  });

  test("after quit, the page knows the game has ended and so do later commands", async () => {
    assert.equal((await game.drive("quit")).ok, true);
    assert.equal(await game.page.evaluate(() => window.schoolday.ended), true);
    const after = await game.drive("state");
    assert.equal(after.ok, false);
    assert.match(after.error, /ended/);
  });
});
