// The page around the screen: the book follows the sheet, printouts hold the native program's
// pages, and the on-screen F10 ends with the page that says how to start again.
import assert from "node:assert/strict";
import fs from "node:fs";
import { after, before, test } from "node:test";
import { canvasImage, differingPixels, openBrowser, openPage, readPng, runNative, typeKeys, waitIdle,
  wholeTest } from "./support.mjs";

let browser;
before(async () => { browser = await openBrowser(); });
after(async () => { await browser.close(); });

// Where the book is turned after each piece of keys: a timed test's sheet across a page and a
// section, and the practice form from question to question.
const bookPlaces = {
  "the answer sheet": [
    { keys: "2\r", item: "item-I-1" },
    { keys: "B\r", item: "item-I-2" },
    { keys: "25\r", item: "item-I-25" },
    { keys: "\0>", item: "item-II-1" },
    { keys: "C\rD\r", item: "item-II-3" },
  ],
  "the practice form": [
    { keys: "1\r2\r", item: "item-II-1" },
    { keys: "B\r\r", item: "item-II-2" },
  ],
};

for (const [where, places] of Object.entries(bookPlaces)) {
  test(`the book beside ${where} turns to its question`, async () => {
    const { page, errors } = await openPage(browser.browser);
    await page.click("#book-toggle");
    for (const place of places) {
      await typeKeys(page, place.keys);
      const shown = await page.$eval("#book", (book) => {
        const outlined = [...book.contentDocument.querySelectorAll("[id^=item-]")]
          .filter((item) => item.style.outline !== "");
        return { outlined: outlined.map((item) => item.id),
                 top: outlined.length ? Math.round(outlined[0].getBoundingClientRect().top) : null };
      });
      assert.deepEqual(shown, { outlined: [place.item], top: 0 }, place.keys);
    }
    assert.deepEqual(errors, []);
    await page.browserContext().close();
  });
}

test("printing the book prints the whole book on its own", async () => {
  const { page, errors } = await openPage(browser.browser);
  await page.click("#book-toggle");
  await page.waitForFunction(() => document.getElementById("book").contentDocument?.readyState === "complete"
    && document.getElementById("book").contentDocument.querySelector(".item") !== null);
  await page.$eval("#book", (book) => {
    const printed = [];
    book.contentWindow.print = () => printed.push(book.contentDocument.querySelectorAll(".item").length);
    window.printedBook = printed;
  });
  await page.click("#book-print");
  const printed = await page.evaluate(() => window.printedBook);
  const source = await page.$eval("#book-source", (book) =>
    new DOMParser().parseFromString(book.textContent, "text/html").querySelectorAll(".item").length);
  assert.notEqual(source, 0);
  assert.deepEqual(printed, [source]);
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

test("the printed score report is the native program's printout", async () => {
  const throughPrinting = wholeTest.slice(0, wholeTest.indexOf("P\r\r\r") + 1).join("");
  const native = runNative(throughPrinting, "printing");
  const { page, errors } = await openPage(browser.browser);
  await typeKeys(page, throughPrinting);
  const printed = await page.$$eval("#printout-list li", (items) => items.map((item) => item.dataset.text));
  assert.notEqual(printed.length, 0);
  assert.equal(printed.join(""), fs.readFileSync(native.work + "/printed.txt", "utf8"));
  assert.deepEqual(errors, []);
  await page.browserContext().close();
  fs.rmSync(native.work, { recursive: true, force: true });
});

test("a key the menu does not take sounds the speaker's tone", async () => {
  const { page, errors } = await openPage(browser.browser);
  const before = await page.evaluate(() => bubblesheetPage.tones.length);
  await typeKeys(page, "x\r");
  const tones = await page.evaluate(() => bubblesheetPage.tones);
  assert.equal(before, 0);
  assert.notEqual(tones.length, 0);
  for (const tone of tones) assert.ok(tone.frequency > 0 && tone.seconds > 0, JSON.stringify(tone));
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});

test("a second tab of the page asks, and goes on without a journal", async () => {
  const menu = runNative("", "menu");
  const first = await openPage(browser.browser);
  const context = first.page.browserContext();
  const second = await openPage(browser.browser, { context });
  assert.notEqual(differingPixels(await canvasImage(second.page), readPng(menu.lastShot)), 0);
  await typeKeys(second.page, "C");
  assert.equal(differingPixels(await canvasImage(second.page), readPng(menu.lastShot)), 0);
  assert.match(await second.page.$eval("#notice", (notice) => notice.textContent), /another tab/);
  assert.equal(await first.page.$eval("#notice", (notice) => notice.hidden), true);
  assert.deepEqual([...first.errors, ...second.errors], []);
  await context.close();
  fs.rmSync(menu.work, { recursive: true, force: true });
});

test("the on-screen F10 ends the program with the page that says how to start again", async () => {
  const { page, errors } = await openPage(browser.browser);
  assert.equal(await page.$eval("#ended", (ended) => ended.hidden), true);
  await page.click('#touch-keys button[data-key="F10"]');
  await waitIdle(page);
  const end = await page.$eval("#ended", (ended) => ({ shown: !ended.hidden, text: ended.textContent }));
  assert.equal(end.shown, true);
  assert.match(end.text, /reload this page or open the file again/);
  assert.equal(await page.evaluate(() => document.body.dataset.exitCode), "0");
  assert.deepEqual(errors, []);
  await page.browserContext().close();
});
