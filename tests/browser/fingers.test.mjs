// The first day on a phone held sideways (844x390 CSS pixels, a touch
// screen), screen by screen as a player meets it: every button is big enough
// for a fingertip (44x44 CSS pixels) and no text is under 16 CSS pixels, long
// lines wrapping rather than shrinking. Sizes are read back through `buttons`
// and `texts`, in canvas pixels turned into CSS pixels.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { launchChromium, openPhoneGame, serveGame } from "./support.mjs";
import { Teacher } from "./teacher.mjs";

const kSmallestTargetCssPixels = 44;
const kSmallestTextCssPixels = 16;
const kAgeList = "AgeSelectionScreen/AgeSelectionDropDown";

describe("The first day on a phone held sideways", () => {
  let site, browser, game, cssPixel;
  const problems = [];

  before(async () => {
    site = await serveGame();
    browser = await launchChromium();
    ({ game, cssPixel } = await openPhoneGame(browser, site.url + "?seed=5"));
  });

  after(async () => {
    await browser?.close();
    await site?.close();
  });

  const css = (pixels) => pixels / cssPixel;

  // Notes every button too small for a finger and every text too small to
  // read on the screen as it stands. A drop-down's rows are its targets.
  async function check(name) {
    const { buttons } = await game.run("buttons");
    const { texts } = await game.run("texts");
    const small = ([x0, y0, x1, y1]) => css(x1 - x0) < kSmallestTargetCssPixels - 0.01 || css(y1 - y0) < kSmallestTargetCssPixels - 0.01;
    const size = ([x0, y0, x1, y1]) => `${css(x1 - x0).toFixed(0)}x${css(y1 - y0).toFixed(0)}`;
    for (const b of buttons.filter((b) => !b.covered))
      if (small(b.rect)) problems.push(`${name}: ${b.path} is ${size(b.rect)} CSS px`);
    for (const t of texts.filter((t) => !t.covered)) {
      if (css(t.pixels) < kSmallestTextCssPixels - 0.01)
        problems.push(`${name}: ${t.path} "${t.text.slice(0, 40)}" is ${css(t.pixels).toFixed(1)} CSS px high`);
      if (t.path === kAgeList && small(t.box)) problems.push(`${name}: the age list's "${t.text}" is ${size(t.box)} CSS px`);
    }
  }

  test("every button takes a fingertip and every text reads, from the age question to the day's end", async () => {
    await game.run("waitfor AgeSelectionScreen 3.5");
    await check("age question");
    const list = await game.locate(kAgeList);
    await game.page.touchscreen.tap(list.x, list.y);
    await game.takeInput();
    await check("age list open");
    await game.page.touchscreen.tap(list.x, list.y);
    await game.takeInput();
    await game.tapButton("AgeSelectionScreen/ConfirmBtn");
    await check("main menu");
    await game.tapButton("MainMenu/ReportCardBtn");
    await check("report card");
    await game.tapButton("MainMenu/ReportCardScreen/Card/BackBtn");
    await game.tapButton("MainMenu/TeacherBtn");
    await check("teacher selection");
    await game.tapButton("CharacterSelectionScreen/ConfirmBtn");
    await check("class selection");
    await game.tapButton("ClassSelectionScreen/RightBtn");
    await check("locked class");
    await game.tapButton("ClassSelectionScreen/PayBtn");
    await check("not enough cash");
    await game.tapButton("ClassSelectionScreen/NotEnoughCash/CloseBtn");
    await game.tapButton("ClassSelectionScreen/LeftBtn");
    await game.tapButton("ClassSelectionScreen/TakeJobBtn");
    await game.waitForState("the day", (s) => s.gameState === "GamePlay" && s.level);
    await game.run("frames 2");
    await check("day start");
    await game.tapButton("GamePlayScreen/TapToStartBtn");
    await game.run("wait 1");
    await check("in class");

    const teacher = new Teacher(game);
    await teacher.catchCheaters();
    const checked = new Set();
    await teacher.finishDay(async (kind) => {
      // One of each kind of screen; every paper, as their lines differ.
      if (kind === "paper" || !checked.has(kind)) await check(kind);
      checked.add(kind);
    });
    await check("day complete");
    assert.deepEqual(problems, []);
  });
});
