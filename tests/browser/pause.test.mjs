// Pausing a day in the browser as a player does: the browser's (or phone's)
// back action pauses and a second one resumes; hiding the page pauses, and
// the day waits in the pause menu when the page comes back.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { launchChromium, openGame, serveGame } from "./support.mjs";

describe("Pausing a day in the browser", () => {
  let site, browser, game;

  before(async () => {
    site = await serveGame();
    browser = await launchChromium();
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    game = await openGame(context, site.url + "?seed=3&memory-store");
    await game.run("waitfor AgeSelectionScreen 3.5");
    await game.clickButton("AgeSelectionScreen/ConfirmBtn");
    await game.waitForState("the main menu", (s) => s.gameState === "MainMenu");
    await game.clickButton("MainMenu/PlayBtn");
    await game.waitForState("class selection", (s) => s.gameState === "ClassSelection");
    await game.clickButton("ClassSelectionScreen/TakeJobBtn");
    await game.waitForState("the day", (s) => s.gameState === "GamePlay" && s.level);
    await game.run("frames 2");
    await game.clickButton("GamePlayScreen/TapToStartBtn");
    await game.waitForState("the pause button", async () => (await game.drive("locate GamePlayScreen/PauseBtn")).ok);
  });

  after(async () => {
    await browser?.close();
    await site?.close();
  });

  const paused = (s) => s.gameState === "LevelPaused" && s.timeScale < 0.001;
  const playing = (s) => s.gameState === "GamePlay" && s.timeScale === 1;

  test("the back action pauses the day, and a second one resumes it", async () => {
    const address = game.page.url();
    await game.page.goBack();
    await game.waitForState("the pause menu", paused);
    assert.equal((await game.run("get GamePlayScreen/PauseMenu")).active, true);
    await game.page.goBack();
    await game.waitForState("the day again", playing);
    // The page never left the game.
    assert.equal(game.page.url(), address);
  });

  test("hiding the page pauses the day, which waits in the pause menu when it comes back", async () => {
    // As the browser reports a page sent to the background (another tab, the
    // phone's home screen): the page's visibility turns hidden.
    const setHidden = (hidden) => game.page.evaluate((h) => {
      Object.defineProperty(document, "hidden", { configurable: true, get: () => h });
      Object.defineProperty(document, "visibilityState", { configurable: true, get: () => (h ? "hidden" : "visible") });
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    await setHidden(true);
    await game.waitForState("the pause menu", paused);
    await setHidden(false);
    await game.page.waitForTimeout(200);
    assert.ok(paused(await game.state()), "the day stays paused until the player resumes it");
    // Escape, through the game's own keyboard input, resumes it.
    await game.page.keyboard.press("Escape");
    await game.waitForState("the day again", playing);
  });
});
