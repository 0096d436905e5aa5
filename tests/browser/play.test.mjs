// A first school day in the browser, played with the mouse on the canvas:
// from the splash through the age question, the main menu and class
// selection into the day, its three tasks and the day complete screen; then
// coins from a rewarded video, and a reload that keeps the day counter and
// the coins. Each screen is saved under build/browser-screenshots/.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { launchChromium, openGame, serveGame } from "./support.mjs";
import { kCamera, Teacher } from "./teacher.mjs";

const kStartingCoins = 100;
const kVideoReward = 50;

describe("A first school day in the browser", () => {
  let site, browser, game, teacher;

  before(async () => {
    site = await serveGame();
    browser = await launchChromium();
    const context = await browser.newContext({ viewport: { width: 1280, height: 720 } });
    game = await openGame(context, site.url + "?seed=3");
    teacher = new Teacher(game);
  });

  after(async () => {
    await browser?.close();
    await site?.close();
  });

  test("opens on the splash with nothing saved but the starting coins", async () => {
    const state = await game.state();
    assert.equal(state.gameState, "SplashScreen");
    assert.deepEqual(state.store, { FirstTimeEntryForCoins: 1, TotalCoinsEarned: kStartingCoins });
    await game.shot("01-splash");
  });

  test("draws with smooth edges: its WebGL canvas is antialiased, as the log says", async () => {
    const antialias = await game.page.evaluate(() => {
      const canvas = document.getElementById("canvas");
      const gl = canvas.getContext("webgl") || canvas.getContext("webgl2");
      return gl?.getContextAttributes()?.antialias;
    });
    assert.equal(antialias, true);
    assert.ok(game.consoleLines.some((line) => /browser: .*multisampling/.test(line)), "no log line on the samples");
  });

  test("asks the age after the splash, and a click on Confirm opens the main menu", async () => {
    await game.run("waitfor AgeSelectionScreen 3.5");
    await game.shot("02-age-question");
    await game.clickButton("AgeSelectionScreen/ConfirmBtn");
    const state = await game.waitForState("the main menu", (s) => s.gameState === "MainMenu");
    assert.equal(state.store.FirstTimeEntry, 1);
    await game.shot("03-main-menu");
  });

  test("Play leads to class selection and Take Job into the first day", async () => {
    await game.clickButton("MainMenu/PlayBtn");
    await game.waitForState("class selection", (s) => s.gameState === "ClassSelection");
    await game.shot("04-class-selection");
    await game.clickButton("ClassSelectionScreen/TakeJobBtn");
    const state = await game.waitForState("the day", (s) => s.gameState === "GamePlay" && s.level);
    assert.equal(state.level.CurrentState, "FindCheater");
    await game.run("frames 2");
    await game.shot("05-day-start");
  });

  test("a tap starts the test, and a drag turns the view with the mouse", async () => {
    await game.clickButton("GamePlayScreen/TapToStartBtn");
    await game.waitForState("the cross-hair", async () => (await game.drive("locate GamePlayScreen/CrossHair")).ok);
    await game.run("frames 10");
    await game.shot("06-in-class");
    const start = await game.look(kCamera);
    await teacher.turn({ x: 200, y: 0 });
    const right = await game.look(kCamera);
    // 200 of 1280 pixels is 28.125 degrees.
    assert.ok(Math.abs(right.yaw - start.yaw - 28.125) < 0.5, `turned from ${start.yaw} to ${right.yaw}`);
    assert.ok(Math.abs(right.pitch - start.pitch) < 0.5);
    await teacher.turn({ x: 0, y: -100 });
    assert.ok((await game.look(kCamera)).pitch > right.pitch + 10, "a drag upwards looks up");
    await teacher.turn({ x: -200, y: 100 });
    const back = await game.look(kCamera);
    assert.ok(Math.abs(back.yaw - start.yaw) < 0.5 && Math.abs(back.pitch - start.pitch) < 0.5);
  });

  test("catches three cheaters by holding them in the cross-hair", async () => {
    await teacher.catchCheaters();
    const state = await game.waitForState("the task complete screen", (s) => s.gameState === "TaskComplete");
    assert.equal(state.task.caught, 3);
    await game.shot("07-test-done");
  });

  test("marks the papers and judges the hallway to the day complete screen", async () => {
    const seen = [];
    const names = { paper: "08-paper", "task-complete": "09-papers-done", hallway: "10-hallway" };
    await teacher.finishDay(async (kind) => {
      seen.push(kind);
      const times = seen.filter((k) => k === kind).length;
      // The first task complete screen is the test's, taken already.
      if (times === (kind === "task-complete" ? 2 : 1)) await game.shot(names[kind]);
    });
    assert.deepEqual([...new Set(seen)], ["task-complete", "paper", "hallway"]);
    const state = await game.state();
    assert.equal(state.store.UnlockedLevel, 2);
    await game.shot("11-day-complete");
    await game.clickButton("DayComplete_Screen/CollectBtn");
    const next = await game.waitForState("class selection", (s) => s.gameState === "ClassSelection");
    assert.equal(next.store.CurrentLevel, 1);
  });

  test("a rewarded video in class selection pays its coins", async () => {
    await game.run("ads fill");
    await game.clickButton("ClassSelectionScreen/RightBtn");
    // The first press of the arrow may bring up an ad; close it as a player would.
    const shown = await game.waitForState("the next class", (s) => s.gameState === "ClassSelection");
    if (shown.ads.onScreen) await game.clickButton("AdOverlay/Panel/CloseBtn");
    await game.waitForState("no ad on screen", (s) => !s.ads.onScreen);
    await game.clickButton("ClassSelectionScreen/PayBtn");
    // The ads that failed to load at the start are asked for again when
    // wanted, so the first press may find none ready yet: press again, as a
    // player would.
    for (let press = 0; press < 3 && !(await game.state()).ads.onScreen; press++) {
      await game.clickButton("ClassSelectionScreen/NotEnoughCash/WatchVideoBtn");
      await game.run("wait 1");
    }
    await game.waitForState("the video", (s) => s.ads.onScreen?.rewarded);
    await game.shot("12-rewarded-video");
    await game.run("ads finish");
    const state = await game.waitForState("the reward", (s) => s.coins === kStartingCoins + kVideoReward);
    assert.equal(state.store.TotalCoinsEarned, kStartingCoins + kVideoReward);
  });

  test("after a reload the day counter and the coins are still there", async () => {
    await game.page.reload();
    await game.waitUntilReady();
    const state = await game.state();
    assert.equal(state.store.CurrentLevel, 1);
    assert.equal(state.store.FirstTimeEntry, 1);
    assert.equal(state.coins, kStartingCoins + kVideoReward);
    // Someone who has answered the age question goes straight to the menu.
    await game.run("waitfor MainMenu 3.5");
    await game.shot("13-menu-after-reload");
  });
});
