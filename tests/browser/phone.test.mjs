// The game on a phone (emulated: 844x390 CSS pixels at three device pixels
// each, a touch screen): it fills the screen in landscape, asks to be turned
// when held upright, and plays by touch, one finger at a time; its sound
// starts with the first tap.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { kPhoneLandscape as kLandscape, launchChromium, openPhoneGame, serveGame } from "./support.mjs";
import { kCamera } from "./teacher.mjs";

// The page draws at most two device pixels a CSS pixel.
const kPixelsPerCssPixel = 2;

describe("The game on a phone", () => {
  let site, browser, game;

  before(async () => {
    site = await serveGame();
    browser = await launchChromium();
    ({ game } = await openPhoneGame(browser, site.url + "?seed=4"));
  });

  after(async () => {
    await browser?.close();
    await site?.close();
  });

  const hintShown = () => game.page.evaluate(() => getComputedStyle(document.getElementById("turn")).display !== "none");

  test("fills the screen in landscape, every button on it, and shows no hint", async () => {
    const canvas = await game.page.evaluate(() => {
      const element = document.getElementById("canvas");
      const box = element.getBoundingClientRect();
      return { box: [box.left, box.top, box.width, box.height], pixels: [element.width, element.height] };
    });
    assert.deepEqual(canvas.box, [0, 0, kLandscape.width, kLandscape.height]);
    const pixels = [kLandscape.width * kPixelsPerCssPixel, kLandscape.height * kPixelsPerCssPixel];
    assert.deepEqual(canvas.pixels, pixels);
    await game.run("waitfor AgeSelectionScreen 3.5");
    const { screen, buttons } = await game.run("buttons");
    assert.deepEqual(screen, pixels);
    for (const { path, rect } of buttons)
      assert.ok(rect[0] >= 0 && rect[1] >= 0 && rect[2] <= pixels[0] && rect[3] <= pixels[1], `${path} at ${rect} leaves the screen`);
    assert.equal(await hintShown(), false);
    await game.shot("phone-01-age-question");
  });

  test("the first tap makes the sound output, playing, and presses the button under it", async () => {
    // Made on the first tap, not at the start, which it would slow.
    const outputs = () => game.page.evaluate(() => window.schoolday.soundOutputs.map((output) => output.state));
    assert.deepEqual(await outputs(), []);
    await game.tapButton("AgeSelectionScreen/ConfirmBtn");
    assert.ok((await outputs()).length > 0, "the tap made no sound output");
    await game.waitForState("the main menu", (s) => s.gameState === "MainMenu");
    await game.page.waitForFunction(() => window.schoolday.soundOutputs.every((output) => output.state === "running"));
    await game.shot("phone-02-main-menu");
  });

  test("a drag turns the view by the first finger alone, whatever a second one does, and stops when it lifts", async () => {
    await game.tapButton("MainMenu/PlayBtn");
    await game.waitForState("class selection", (s) => s.gameState === "ClassSelection");
    await game.tapButton("ClassSelectionScreen/TakeJobBtn");
    await game.waitForState("the day", (s) => s.gameState === "GamePlay");
    await game.run("frames 2");
    await game.tapButton("GamePlayScreen/TapToStartBtn");
    await game.run("frames 10");
    const start = await game.look(kCamera);

    const cdp = await game.page.context().newCDPSession(game.page);
    const touch = (type, points) =>
      cdp.send("Input.dispatchTouchEvent", { type, touchPoints: points.map(([x, y, id]) => ({ x, y, id })) });
    await touch("touchStart", [[300, 300, 1]]);
    await touch("touchStart", [[300, 300, 1], [600, 200, 2]]);
    for (let step = 1; step <= 10; step++)
      await touch("touchMove", [[300 + 15 * step, 300, 1], [600 - 30 * step, 200 + 10 * step, 2]]);
    // The second finger lifts first; the first goes on alone.
    await touch("touchMove", [[450, 300, 1]]);
    await touch("touchMove", [[480, 300, 1]]);
    await touch("touchEnd", []);
    // The view stops where the finger lifted: nothing of the drag glides on.
    await game.takeInput();
    const lifted = (await game.run("get " + kCamera)).components.SmoothMouseLook;
    assert.ok(Math.abs(lifted.rotAverageX - lifted.rotationX) < 1e-3, `glides on from ${lifted.rotAverageX} to ${lifted.rotationX}`);
    await game.run("frames 25");

    // 180 of 844 CSS pixels: a drag across the screen turns 180 degrees.
    const turned = await game.look(kCamera);
    assert.ok(Math.abs(turned.yaw - start.yaw - 180 * 180 / kLandscape.width) < 0.5, `turned from ${start.yaw} to ${turned.yaw}`);
    assert.ok(Math.abs(turned.pitch - start.pitch) < 0.5, `pitched from ${start.pitch} to ${turned.pitch}`);
    await game.shot("phone-03-turned");
  });

  test("held upright it asks to be turned, and the hint goes when it is", async () => {
    await game.page.setViewportSize({ width: kLandscape.height, height: kLandscape.width });
    assert.equal(await hintShown(), true);
    await game.shot("phone-04-upright");
    await game.page.setViewportSize(kLandscape);
    assert.equal(await hintShown(), false);
  });
});
