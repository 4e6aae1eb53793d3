// The page's clock is the real one: a section ends by itself when its 30 minutes are up while
// the sheet waits for a key, and the next section's sheet follows, as natively.
import assert from "node:assert/strict";
import fs from "node:fs";
import { test } from "node:test";
import { canvasImage, differingPixels, openBrowser, openPage, readPng, runNative, typeKeys }
  from "./support.mjs";

test("a section ends by itself at 30:00 while the sheet waits", async () => {
  const browser = await openBrowser();
  // The page's clock is moved on to three seconds before the end; the wait that follows the
  // next key is for those seconds, on the browser's own timer.
  const { page, errors } = await openPage(browser.browser, {
    beforeLoad: () => {
      window.clockShift = 0;
      const now = Date.now;
      Date.now = () => now() + window.clockShift;
    },
  });
  await typeKeys(page, "2\r");
  await page.evaluate(() => { window.clockShift = (30 * 60 - 3) * 1000; });
  await typeKeys(page, "T\r");
  const nextSection = runNative("2\r\0>", "next-section");
  const sheet = readPng(nextSection.lastShot);
  let differing = differingPixels(await canvasImage(page), sheet);
  for (let tries = 0; differing !== 0 && tries < 150; tries += 1) {
    await new Promise((resolve) => setTimeout(resolve, 100));
    differing = differingPixels(await canvasImage(page), sheet);
  }
  assert.equal(differing, 0);
  assert.deepEqual(errors, []);
  await browser.close();
  fs.rmSync(nextSection.work, { recursive: true, force: true });
});
