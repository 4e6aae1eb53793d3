// A whole timed test typed in the page gives the native program's results, also when the tab
// is reloaded in the middle of it; a browser that keeps nothing still runs the test.
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { after, before, test } from "node:test";
import { canvasImage, differingPixels, openBrowser, openPage, readPng, runNative, temporaryFolder,
  typeKeys, waitIdle, wholeTest, withoutTimes } from "./support.mjs";

let browser;
let native;
before(async () => {
  browser = await openBrowser();
  native = runNative(wholeTest.join(""), "whole-test");
  assert.equal(native.results.length, 1);
});
after(async () => {
  await browser.close();
  fs.rmSync(native.work, { recursive: true, force: true });
});

async function finish(page) {
  await page.waitForFunction(() => document.body.dataset.exitCode !== undefined);
  return page.evaluate(() => ({
    code: document.body.dataset.exitCode,
    attempts: bubblesheetPage.attempts(),
    notice: document.getElementById("notice").hidden ? "" : document.getElementById("notice").textContent,
  }));
}

test("a whole timed test gives the native program's results but the times", async () => {
  const { page, errors } = await openPage(browser.browser);
  await typeKeys(page, wholeTest.join(""));
  const end = await finish(page);
  assert.equal(end.code, "1");
  assert.equal(end.attempts.length, 1);
  assert.deepEqual(withoutTimes(end.attempts[0].json), withoutTimes(native.results[0]));
  assert.match(end.notice, /results are saved/);
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

test("reloading in section III asks to resume, and resuming gives the same results", async () => {
  const { page, errors } = await openPage(browser.browser);
  const keys = wholeTest.join("");
  const inSectionThree = wholeTest.slice(0, 5).join("").length + "C\r".length;
  const sheet = runNative(keys.slice(0, inSectionThree), "section-three");
  const menu = runNative("", "menu");
  await typeKeys(page, keys.slice(0, inSectionThree));
  await page.reload();
  await waitIdle(page);
  // The question is neither the main menu nor the sheet; after it, the sheet as it was left.
  const question = await canvasImage(page);
  assert.notEqual(differingPixels(question, readPng(menu.lastShot)), 0);
  assert.notEqual(differingPixels(question, readPng(sheet.lastShot)), 0);
  await typeKeys(page, "R");
  assert.equal(differingPixels(await canvasImage(page), readPng(sheet.lastShot)), 0);
  for (const run of [sheet, menu]) fs.rmSync(run.work, { recursive: true, force: true });
  await typeKeys(page, keys.slice(inSectionThree));
  const end = await finish(page);
  assert.equal(end.code, "1");
  assert.equal(end.attempts.length, 1);
  assert.deepEqual(withoutTimes(end.attempts[0].json), withoutTimes(native.results[0]));
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

test("a browser that refuses storage is told, and the test runs without saving", async () => {
  const { page, errors } = await openPage(browser.browser, {
    beforeLoad: () => {
      IDBFactory.prototype.open = () => {
        throw new DOMException("The user denied permission to access the database.", "SecurityError");
      };
    },
  });
  const told = await page.$eval("#notice", (notice) => (notice.hidden ? "" : notice.textContent));
  assert.match(told, /does not let the page keep anything.*without a journal/);
  await typeKeys(page, wholeTest.join(""));
  const end = await finish(page);
  assert.equal(end.code, "1");
  assert.deepEqual(end.attempts, []);
  assert.doesNotMatch(end.notice, /saved in/);
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

test("storage that stops in the middle of a test is told once, and the test goes on", async () => {
  const { page, errors } = await openPage(browser.browser);
  await page.evaluate(() => {
    IDBDatabase.prototype.transaction = () => {
      throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    };
  });
  await typeKeys(page, "2\rB\rC\r");
  const told = await page.$eval("#notice", (notice) => notice.textContent);
  assert.equal(told.match(/stopped storing/g)?.length, 1, told);
  assert.equal(await page.evaluate(() => bubblesheetPage.idle()), true);
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

test("results files import into the page and export as the same files", async () => {
  const folder = temporaryFolder("import");
  const attemptFile = path.join(folder, "VUR4-attempt.json");
  const brokenFile = path.join(folder, "VUR4-broken.json");
  fs.writeFileSync(attemptFile, native.results[0]);
  fs.writeFileSync(brokenFile, "{ not an attempt");
  const { page, errors } = await openPage(browser.browser);
  const input = await page.$("#results-import");
  await input.uploadFile(attemptFile, brokenFile);
  await page.waitForFunction(() => bubblesheetPage.attempts().length > 0);
  const attempts = await page.evaluate(() => bubblesheetPage.attempts());
  assert.deepEqual(attempts.map((attempt) => JSON.parse(attempt.json)), [JSON.parse(native.results[0])]);
  assert.match(await page.$eval("#results-body", (body) => body.textContent), /VUR4-broken\.json/);

  const downloads = path.join(folder, "downloads");
  const session = await browser.browser.target().createCDPSession();
  await session.send("Browser.setDownloadBehavior", {
    behavior: "allow", downloadPath: downloads, browserContextId: page.browserContext().id });
  await page.click("#results-toggle");
  await page.click("#results-export");
  const exported = path.join(downloads, attempts[0].name);
  for (let tries = 0; !fs.existsSync(exported) && tries < 100; tries += 1) {
    await new Promise((resolve) => setTimeout(resolve, 50));
  }
  assert.deepEqual(JSON.parse(fs.readFileSync(exported, "utf8")), JSON.parse(native.results[0]));
  assert.deepEqual(errors, []);
  await page.browserContext().close();
  fs.rmSync(folder, { recursive: true, force: true });
});
