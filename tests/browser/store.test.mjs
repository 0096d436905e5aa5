// Progress in the browser's localStorage: one entry a key under
// "schoolday/", read when the game starts, written at its save points.
// Each test starts from a fresh browser profile.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { GamePage, launchChromium, serveGame } from "./support.mjs";

describe("Progress kept in the browser's localStorage", () => {
  let site, browser;

  before(async () => {
    site = await serveGame();
    browser = await launchChromium();
  });

  after(async () => {
    await browser?.close();
    await site?.close();
  });

  // A fresh profile whose localStorage holds `entries` when the game starts.
  async function openWith(entries, prepare = async () => {}) {
    const context = await browser.newContext({ viewport: { width: 960, height: 540 } });
    const page = await context.newPage();
    await prepare(page);
    // Any page of the site shares the game's storage; this one starts no game.
    await page.goto(site.url + "page.css");
    await page.evaluate((pairs) => {
      for (const [key, value] of Object.entries(pairs)) localStorage.setItem(key, value);
    }, entries);
    const game = new GamePage(page);
    await page.goto(site.url + "?seed=7");
    await game.waitUntilReady();
    return game;
  }

  const errorsNaming = (log, key) => log.filter((line) => line.level === "error" && line.text.includes(`"${key}"`));

  test("saved entries come back as the game's values: a returning player goes straight to the menu", async () => {
    const game = await openWith({
      "schoolday/FirstTimeEntry": "int:1",
      "schoolday/FirstTimeEntryForCoins": "int:1",
      "schoolday/CurrentLevel": "int:2",
      "schoolday/TotalCoinsEarned": "int:375",
      "schoolday/Volume": "float:0.25",
      "another-site-key": "int:9",
    });
    const state = await game.state();
    assert.deepEqual(state.store, {
      FirstTimeEntry: 1, FirstTimeEntryForCoins: 1, CurrentLevel: 2, TotalCoinsEarned: 375, Volume: 0.25,
    });
    assert.equal(state.coins, 375);
    assert.deepEqual(state.log.filter((line) => line.level === "error"), []);
    await game.run("waitfor MainMenu 3.5");
    assert.equal((await game.state()).previousState, "SplashScreen");
  });

  test("what the game saves is written as text a reload reads back", async () => {
    const game = await openWith({});
    await game.run("waitfor AgeSelectionScreen 3.5");
    await game.clickButton("AgeSelectionScreen/ConfirmBtn");
    await game.waitForState("the main menu", (s) => s.gameState === "MainMenu");
    const saved = await game.page.evaluate(() => localStorage.getItem("schoolday/FirstTimeEntry"));
    assert.equal(saved, "int:1");
    await game.page.reload();
    await game.waitUntilReady();
    assert.equal((await game.state()).store.FirstTimeEntry, 1);
  });

  test("a damaged entry reads as its default, and the logged error names its key", async () => {
    const game = await openWith({
      "schoolday/FirstTimeEntry": "int:1",
      "schoolday/CurrentLevel": "int:two",
      "schoolday/UnlockedLevel": "3",
      "schoolday/Volume": "float:",
    });
    const state = await game.state();
    assert.deepEqual(Object.keys(state.store).sort(), ["FirstTimeEntry", "FirstTimeEntryForCoins", "TotalCoinsEarned"]);
    for (const key of ["CurrentLevel", "UnlockedLevel", "Volume"])
      assert.equal(errorsNaming(state.log, key).length, 1, `one error names ${key}: ${JSON.stringify(state.log)}`);
    // The game plays on from the defaults.
    await game.run("waitfor MainMenu 3.5");
  });

  test("without localStorage the game plays from memory and says why", async () => {
    const game = await openWith({}, (page) =>
      page.addInitScript(() => {
        Object.defineProperty(window, "localStorage", {
          get() {
            throw new DOMException("The page may not use storage.", "SecurityError");
          },
        });
      }));
    const state = await game.state();
    assert.ok(state.log.some((line) => line.level === "error" && line.text.includes("localStorage")), JSON.stringify(state.log));
    await game.run("waitfor AgeSelectionScreen 3.5");
    await game.clickButton("AgeSelectionScreen/ConfirmBtn");
    const menu = await game.waitForState("the main menu", (s) => s.gameState === "MainMenu");
    assert.equal(menu.store.FirstTimeEntry, 1);
  });
});
