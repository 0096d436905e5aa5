// The screens on a phone held sideways (844x390 CSS pixels, a touch screen):
// every front-end and career screen and the start of a day, each read back
// through `buttons` and `texts`: every button on the canvas, nothing a player
// can see overlapping, the pause button in its corner, and no text under 12
// CSS pixels. Each screen is kept as a screenshot.
import { after, before, describe, test } from "node:test";
import assert from "node:assert/strict";

import { launchChromium, openPhoneGame, serveGame } from "./support.mjs";

const kSmallestTextCssPixels = 12;
// Rectangles sharing less than this (canvas pixels) touch rather than overlap.
const kTouch = 1;

const overlaps = (a, b) =>
  Math.min(a[2], b[2]) - Math.max(a[0], b[0]) > kTouch && Math.min(a[3], b[3]) - Math.max(a[1], b[1]) > kTouch;
const inside = (r, [w, h]) => r[0] >= -0.5 && r[1] >= -0.5 && r[2] <= w + 0.5 && r[3] <= h + 0.5;
const within = (path, owner) => path.startsWith(owner + "/");

describe("The screens on a phone held sideways", () => {
  let site, browser, game, cssPixel;

  before(async () => {
    site = await serveGame();
    browser = await launchChromium();
    ({ game, cssPixel } = await openPhoneGame(browser, site.url + "?seed=7"));
  });

  after(async () => {
    await browser?.close();
    await site?.close();
  });

  // The screen as it stands: its picture kept, its widgets checked.
  async function check(name) {
    await game.shot("layout-phone-" + name);
    const { screen, buttons } = await game.run("buttons");
    const { texts } = await game.run("texts");
    const problems = [];
    const seenButtons = buttons.filter((b) => !b.covered);
    for (const b of buttons) if (!inside(b.rect, screen)) problems.push(`${b.path} leaves the canvas`);
    for (const [i, a] of seenButtons.entries())
      for (const b of seenButtons.slice(i + 1))
        if (!within(a.path, b.path) && !within(b.path, a.path) && overlaps(a.rect, b.rect))
          problems.push(`${a.path} overlaps ${b.path}`);
    const seenTexts = texts.filter((t) => !t.covered);
    for (const [i, t] of seenTexts.entries()) {
      if (t.pixels / cssPixel < kSmallestTextCssPixels - 0.01)
        problems.push(`${t.path} "${t.text}" is ${(t.pixels / cssPixel).toFixed(1)} CSS px high`);
      if (!inside(t.words, screen)) problems.push(`${t.path} runs off the canvas`);
      for (const o of seenTexts.slice(0, i))
        if (o.path !== t.path && overlaps(t.words, o.words)) problems.push(`${t.path} overlaps ${o.path}`);
      for (const b of seenButtons)
        if (!within(t.path, b.path) && overlaps(t.words, b.rect)) problems.push(`${t.path} overlaps ${b.path}`);
    }
    assert.deepEqual(problems, [], name);
    return { screen, buttons };
  }

  test("every screen fits, with nothing overlapping and every text readable", async () => {
    await game.run("waitfor AgeSelectionScreen 3.5");
    await check("01-age-question");
    // A drop-down is no button; a finger opens and closes it all the same.
    const box = await game.locate("AgeSelectionScreen/AgeSelectionDropDown");
    await game.page.touchscreen.tap(box.x, box.y);
    await game.takeInput();
    await check("02-age-list-open");
    // A finger on a row of the open list takes it.
    const { texts } = await game.run("texts");
    const row = texts.find((t) => t.path === "AgeSelectionScreen/AgeSelectionDropDown" && t.text === "13 to 17");
    assert.ok(row, "the list shows its rows");
    const at = await game.pagePoint([(row.box[0] + row.box[2]) / 2, (row.box[1] + row.box[3]) / 2]);
    await game.page.touchscreen.tap(at.x, at.y);
    await game.takeInput();
    const age = (await game.run("get AgeSelectionScreen/AgeSelectionDropDown")).components.Dropdown;
    assert.equal(age.value, 1);
    assert.equal(age.open, false);
    await game.tapButton("AgeSelectionScreen/ConfirmBtn");
    await check("03-main-menu");
    await game.tapButton("MainMenu/TeacherBtn");
    await check("04-teacher-selection");
    await game.tapButton("CharacterSelectionScreen/ConfirmBtn");
    await check("05-class-open");
    await game.tapButton("ClassSelectionScreen/RightBtn");
    await check("06-class-locked");
    await game.tapButton("ClassSelectionScreen/PayBtn");
    await check("07-not-enough-cash");
    await game.tapButton("ClassSelectionScreen/NotEnoughCash/WatchVideoBtn");
    await check("08-own-rewarded-video");
    await game.run("ads close");
    await game.tapButton("ClassSelectionScreen/NotEnoughCash/CloseBtn");
    await game.tapButton("ClassSelectionScreen/LeftBtn");
    await game.tapButton("ClassSelectionScreen/TakeJobBtn");
    await check("09-day-start");
    await game.tapButton("GamePlayScreen/TapToStartBtn");
    await game.run("wait 1");
    const { screen, buttons } = await check("10-in-class");
    const pause = buttons.find((b) => b.path === "GamePlayScreen/PauseBtn");
    assert.ok(pause, "the pause button is up");
    assert.ok(pause.rect[0] <= 0.05 * screen[0] && screen[1] - pause.rect[3] <= 0.05 * screen[1], "in its corner");
  });
});
