// A teacher who plays the day on the canvas, as a player does: buttons are
// clicked where they are drawn, the view is turned by dragging the mouse.
// The game is asked where things are (`buttons`, `locate`) and what the
// right answers are (`state`), and time is let pass with `frames`/`wait`
// where a player would only watch.
//
//     const teacher = new Teacher(game);
//     await teacher.catchCheaters();     // the test: three cheaters caught
//     await teacher.finishDay(...);      // every task after it, to the day complete screen
import assert from "node:assert/strict";

export const kCamera = "Level_1/GamePlayCam";
const kCrossHair = "GamePlayScreen/CrossHair";
// Where drags start: low on the screen, clear of the pause button.
const kDragFrom = { x: 0.5, y: 0.8 };
// The look turns 180 degrees for a drag across the canvas (12 look units of 15 degrees).
const kDegreesPerCanvasWidth = 180;

export class Teacher {
  constructor(game) {
    this.game = game;
    this.caught = [];
  }

  async dragFrom() {
    const size = this.game.page.viewportSize();
    return { x: kDragFrom.x * size.width, y: kDragFrom.y * size.height };
  }

  // Drags the view by page pixels (as far as the page reaches), then holds
  // still while the smoothed view settles.
  async turn(by) {
    const from = await this.dragFrom();
    const size = this.game.page.viewportSize();
    const inside = (value, most) => Math.min(Math.max(value, 1), most - 1);
    await this.game.drag(from, { x: inside(from.x + by.x, size.width) - from.x, y: inside(from.y + by.y, size.height) - from.y });
    await this.game.run("frames 25");
  }

  // Turns the view until the cross-hair rests on the student (the fill has
  // started); false when the student stopped cheating first.
  async aimAt(student) {
    const width = this.game.page.viewportSize().width;
    for (let attempt = 0; attempt < 12; attempt++) {
      const { task } = await this.game.state();
      if (task.cheater?.path !== student) return false;
      if (task.fill > 0) return true;
      const located = await this.game.drive("locate " + student);
      if (located.ok) {
        // A share of the way, so the view never overshoots far.
        const at = await this.game.pagePoint(located.at);
        const crossHair = await this.game.locate(kCrossHair);
        await this.turn({ x: 0.6 * (at.x - crossHair.x), y: 0.6 * (at.y - crossHair.y) });
      } else {
        // Out of sight: back to facing the class.
        const look = await this.game.look(kCamera);
        const perDegree = width / kDegreesPerCanvasWidth;
        await this.turn({ x: -look.yaw * perDegree, y: look.pitch * perDegree });
      }
    }
    return false;
  }

  // Catches three cheaters, each held in the cross-hair until the fill is full.
  async catchCheaters() {
    for (let look = 0; look < 400 && this.caught.length < 3; look++) {
      const { gameState, task } = await this.game.state();
      assert.equal(gameState, "GamePlay");
      const cheater = task.cheater?.path;
      // Between bouts, and while a caught student runs off, there is nothing to do.
      if (!cheater || this.caught.includes(cheater)) {
        await this.game.run("wait 0.5");
        continue;
      }
      if (!(await this.aimAt(cheater))) continue;
      await this.game.run("frames 110");
      const now = (await this.game.state()).task.caught;
      if (now > this.caught.length) this.caught.push(cheater);
    }
    assert.equal(this.caught.length, 3, "three cheaters caught");
  }

  // Marks row `row` of the paper `serial` rightly. Its path is read afresh,
  // and once more should it shift under the click: the page plays on between
  // commands, and the moment the last paper goes this one's path changes.
  async markRow(serial, row) {
    for (let attempt = 1; ; attempt++) {
      const now = (await this.game.state()).task;
      if (now?.screenSerial !== serial) return;
      const marked = now.rows[row];
      try {
        await this.game.clickButton(marked[marked.rightAnswer ? "yes" : "no"].path);
        break;
      } catch (error) {
        if (attempt === 2) throw error;
      }
    }
    await this.game.run("frames 2");
  }

  // Answers each paper's rows and each hallway decision rightly, collects
  // after each task, until the day complete screen. `onScreen(kind, task)`
  // is called once for each new task screen, before it is answered.
  async finishDay(onScreen = async () => {}) {
    let handled = 0;
    // A day's hallway walk alone takes over a minute of game time.
    for (let look = 0; look < 2000; look++) {
      const { gameState, task } = await this.game.state();
      if (gameState === "DayComplete") return;
      if (gameState === "TaskComplete") {
        await onScreen("task-complete", task);
        await this.game.clickButton("TaskCompleteScreen/CollectBtn");
        await this.game.waitForState("the next task", (s) => s.gameState === "GamePlay");
        continue;
      }
      const serial = task?.screenSerial ?? 0;
      if (serial && serial !== handled) {
        if (task.rows) {
          await onScreen("paper", task);
          for (let row = 0; row < task.rows.length; row++) await this.markRow(serial, row);
          handled = serial;
        } else if ("rightDecision" in task) {
          await onScreen("hallway", task);
          await this.game.clickButton(task.buttons[task.rightDecision ? "letGo" : "punish"]);
          handled = serial;
        }
      }
      await this.game.run("wait 0.1");
    }
    assert.fail("the day did not reach its day complete screen");
  }
}
