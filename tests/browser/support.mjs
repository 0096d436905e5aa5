// What the browser tests share: a static server for build/web/, Debian's
// Chromium through Playwright, and the page's automation interface.
//
//     const site = await serveGame();
//     const browser = await launchChromium();
//     const game = await openGame(browser, site.url + "?seed=3");
//     await game.clickButton("MainMenu/PlayBtn");
//     await game.shot("03-main-menu");
//
// SCHOOLDAY_CHROMIUM names another Chromium to use.
import { execFileSync } from "node:child_process";
import { createReadStream, existsSync, mkdirSync, statSync } from "node:fs";
import { createServer } from "node:http";
import { dirname, extname, join, normalize, resolve } from "node:path";
import { fileURLToPath } from "node:url";
import assert from "node:assert/strict";
import { chromium } from "playwright-core";

export const root = resolve(dirname(fileURLToPath(import.meta.url)), "../..");
export const webDir = join(root, "build/web");
export const shotDir = join(root, "build/browser-screenshots");

// [SECTION] Serving build/web/
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css",
  ".wasm": "application/wasm", ".png": "image/png", ".webmanifest": "application/manifest+json",
};

// Serves build/web/ (or another copy of the page) on a free port of
// 127.0.0.1; `url` ends with a slash. `port` serves on that one again, as
// the same site. close() drops open connections too, as a network gone
// away would. `served(path, file)` hears of every file sent, whoever asked
// for it (the page or its service worker).
export async function serveGame(dir = webDir, port = 0, { served } = {}) {
  assert.ok(existsSync(join(dir, "schoolday.wasm")), `${dir} holds no game: run scripts/web-build first`);
  const server = createServer((request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://local").pathname);
    const file = normalize(join(dir, path.endsWith("/") ? path + "index.html" : path));
    if (!file.startsWith(dir) || !existsSync(file) || !statSync(file).isFile()) {
      response.writeHead(404).end();
      return;
    }
    response.writeHead(200, {
      "Content-Type": types[extname(file)] || "application/octet-stream",
      "Content-Length": statSync(file).size,
      "Cache-Control": "no-cache",
    });
    served?.(path, file);
    createReadStream(file).pipe(response);
  });
  await new Promise((done) => server.listen(port, "127.0.0.1", done));
  return {
    url: `http://127.0.0.1:${server.address().port}/`,
    port: server.address().port,
    close: () => new Promise((done) => {
      server.close(done);
      server.closeAllConnections();
    }),
  };
}

// [SECTION] Chromium
function chromiumPath() {
  if (process.env.SCHOOLDAY_CHROMIUM) return process.env.SCHOOLDAY_CHROMIUM;
  try {
    return execFileSync("sh", ["-c", "command -v chromium"], { encoding: "utf8" }).trim();
  } catch {
    throw new Error("chromium is not installed: run scripts/setup (or set SCHOOLDAY_CHROMIUM)");
  }
}

// Headless, with a fresh profile (Playwright makes one per launch).
export function launchChromium(extraArgs = []) {
  const args = ["--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync",
    ...extraArgs];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return chromium.launch({ executablePath: chromiumPath(), headless: true, args });
}

// As launchChromium, with a profile kept in `dir` as a player's is (not a
// private window): what the browser allows only there, such as installing
// the page as an app.
export function launchChromiumProfile(dir, options = {}) {
  const args = ["--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return chromium.launchPersistentContext(dir, { executablePath: chromiumPath(), headless: true, args, ...options });
}

// [SECTION] The game on a page
export class GamePage {
  constructor(page) {
    this.page = page;
    this.consoleLines = [];
    page.on("console", (message) => this.consoleLines.push(message.text()));
    page.on("pageerror", (error) => this.consoleLines.push("page error: " + error.message));
  }

  async waitUntilReady() {
    await this.page.waitForFunction(() => window.schoolday?.ready || window.schoolday?.problem, null, { timeout: 60000 });
    const problem = await this.page.evaluate(() => window.schoolday.problem);
    assert.equal(problem, null, "the page shows a problem instead of the game");
  }

  // One automation command; its parsed answer.
  drive(line) {
    return this.page.evaluate((command) => window.schoolday.drive(command), line);
  }

  // As drive, and the answer must be ok.
  async run(line) {
    const answer = await this.drive(line);
    assert.equal(answer.ok, true, `${line} -> ${JSON.stringify(answer)}`);
    return answer;
  }

  state() {
    return this.run("state");
  }

  // Waits (polling the game) until `test(state)` holds (it may be async); returns that state.
  async waitForState(what, test, timeoutMs = 20000) {
    const until = Date.now() + timeoutMs;
    for (;;) {
      const state = await this.state();
      if (await test(state)) return state;
      if (Date.now() > until) assert.fail(`waited for ${what}; the game is at ${state.gameState}, task ${JSON.stringify(state.task)}`);
      await this.page.waitForTimeout(50);
    }
  }

  // A window pixel of the game (origin bottom-left) as a point on the page.
  async pagePoint([x, y]) {
    return this.page.evaluate(([gameX, gameY]) => {
      const canvas = document.getElementById("canvas");
      const box = canvas.getBoundingClientRect();
      return { x: box.left + gameX * box.width / canvas.width, y: box.top + (canvas.height - gameY) * box.height / canvas.height };
    }, [x, y]);
  }

  // The page point of a button's centre, as the `buttons` command places it.
  async buttonPoint(path) {
    const { buttons } = await this.run("buttons");
    const button = buttons.find((b) => b.path === path);
    assert.ok(button, `${path} is not among the buttons on screen: ${buttons.map((b) => b.path).join(", ")}`);
    const [x0, y0, x1, y1] = button.rect;
    return this.pagePoint([(x0 + x1) / 2, (y0 + y1) / 2]);
  }

  // Clicks a button with the mouse where the player sees it.
  async clickButton(path) {
    const point = await this.buttonPoint(path);
    await this.page.mouse.click(point.x, point.y);
    await this.takeInput();
  }

  // The page hands the game a press as it comes, but the game acts on it in
  // its next frame; the automation answers at once, so a command sent right
  // after a click could read the game from before it. One frame played here
  // lets the game take what the page gave it.
  takeInput() {
    return this.run("frames 1");
  }

  // Taps a button with a finger (a page made with hasTouch).
  async tapButton(path) {
    const point = await this.buttonPoint(path);
    await this.page.touchscreen.tap(point.x, point.y);
    await this.takeInput();
  }

  // Where the game shows an object (a widget, or a 3D object's collider), on the page.
  async locate(path) {
    return this.pagePoint((await this.run("locate " + path)).at);
  }

  // A drag on the canvas with the mouse, from a page point by a page offset, in small moves as a hand makes them.
  async drag(from, by) {
    const mouse = this.page.mouse;
    await mouse.move(from.x, from.y);
    await mouse.down();
    await mouse.move(from.x + by.x, from.y + by.y, { steps: 8 });
    await mouse.up();
  }

  // The main camera's look angles (degrees): yaw grows to the right, pitch upwards.
  async look(cameraPath) {
    const look = (await this.run("get " + cameraPath)).components.SmoothMouseLook;
    return { yaw: look.rotationX, pitch: look.rotationY };
  }

  // Saves the page as build/browser-screenshots/NAME.png. The picture must
  // be more than one flat colour and differ from the one taken before it.
  async shot(name) {
    mkdirSync(shotDir, { recursive: true });
    // A frame of the game as it is now, not one from before the last command.
    await this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
    const png = await this.page.screenshot({ path: join(shotDir, name + ".png"), scale: "css" });
    assert.ok(await this.coloursIn(png) > 1, `${name}: the page is one flat colour`);
    assert.ok(!this.lastShot || !png.equals(this.lastShot), `${name} looks exactly like the screen before it`);
    this.lastShot = png;
  }

  // How many colours a PNG holds (up to 64), decoded by the browser itself.
  coloursIn(png) {
    return this.page.evaluate(async (base64) => {
      const picture = new Image();
      picture.src = "data:image/png;base64," + base64;
      await picture.decode();
      const canvas = new OffscreenCanvas(picture.width, picture.height);
      const context = canvas.getContext("2d");
      context.drawImage(picture, 0, 0);
      const pixels = new Uint32Array(context.getImageData(0, 0, picture.width, picture.height).data.buffer);
      const seen = new Set();
      for (let i = 0; i < pixels.length && seen.size < 64; i += 97) seen.add(pixels[i]);
      return seen.size;
    }, png.toString("base64"));
  }
}

export async function openGame(context, url) {
  const page = await context.newPage();
  const game = new GamePage(page);
  await page.goto(url);
  await game.waitUntilReady();
  return game;
}

// A phone held sideways: 844x390 CSS pixels at three device pixels each, a
// touch screen.
export const kPhoneLandscape = { width: 844, height: 390 };

// Opens the game on that phone. cssPixel is how many canvas pixels make one
// CSS pixel, for turning `buttons` and `texts` sizes into what a finger meets.
export async function openPhoneGame(browser, url) {
  const context = await browser.newContext({ viewport: kPhoneLandscape, deviceScaleFactor: 3, isMobile: true, hasTouch: true });
  const game = await openGame(context, url);
  const { screen } = await game.run("buttons");
  return { game, cssPixel: screen[0] / kPhoneLandscape.width };
}
