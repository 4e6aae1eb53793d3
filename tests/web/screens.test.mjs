// The canvas shows exactly the native program's snapshot of the same screen.
import assert from "node:assert/strict";
import fs from "node:fs";
import { after, before, test } from "node:test";
import { canvasImage, differingPixels, openBrowser, openPage, readPng, runNative, typeKeys,
  waitIdle }
  from "./support.mjs";

const screens = [
  { name: "the main menu", keys: "" },
  { name: "a text screen (the practice menu)", keys: "1\r" },
  { name: "the answer sheet with answers", keys: "2\rB\rC\rT\r" },
  { name: "an explanation with a diagram", keys: "1\r1\rB\r14\rB\r" },
  { name: "the main menu magnified 2x", keys: "", zoom: "2", size: [1280, 960] },
];

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser.close(); });

for (const screen of screens) {
  test(screen.name, async () => {
    const native = runNative(screen.keys, "screen");
    const { page, errors } = await openPage(browser.browser);
    if (screen.zoom) {
      await page.select("#zoom", screen.zoom);
      await waitIdle(page);
    }
    await typeKeys(page, screen.keys);
    const canvas = await canvasImage(page);
    const snapshot = readPng(native.lastShot);
    assert.deepEqual([canvas.width, canvas.height], screen.size || [640, 480]);
    assert.equal(differingPixels(canvas, snapshot), 0);
    assert.deepEqual(errors, []);
    await page.browserContext().close();
    fs.rmSync(native.work, { recursive: true, force: true });
  });
}
