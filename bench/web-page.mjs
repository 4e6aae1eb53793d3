// The web page in headless Chromium: the time from opening the file to its first picture and
// to the main menu's key wait (RUNS opens, each in a fresh context), then, on one page at the
// main menu, the CPU its renderer uses over SECONDS of waiting and the renderer's memory.
// Prints "name value" lines for bench/web.sh. Needs the browser tests' node modules.
// Usage: node bench/web-page.mjs PAGE.html [RUNS] [SECONDS]
import fs from "node:fs";
import { createRequire } from "node:module";
import path from "node:path";

const here = path.dirname(new URL(import.meta.url).pathname);
const require = createRequire(path.join(here, "../tests/web/package.json"));
const puppeteer = require("puppeteer-core");
const [file, runs = "5", seconds = "10"] = process.argv.slice(2);
const url = "file://" + path.resolve(file);

const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
  headless: true,
  args: ["--no-sandbox", "--allow-file-access-from-files"],
});
const atMenu = () => bubblesheetPage.idle();
const times = { picture: [], menu: [] };
for (let run = 0; run < Number(runs); run += 1) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(atMenu, { polling: 10 });
  const [picture, menu] = await page.evaluate(() => [bubblesheetPage.firstDrawAt, bubblesheetPage.firstWaitAt]);
  times.picture.push(picture);
  times.menu.push(menu);
  await context.close();
}
const mean = (values) => values.reduce((sum, value) => sum + value, 0) / values.length;
console.log("picture_ms", mean(times.picture).toFixed(0));
console.log("menu_ms", mean(times.menu).toFixed(0));

const page = await browser.newPage();
await page.goto(url);
await page.waitForFunction(atMenu, { polling: 10 });
// From a key typed at the main menu until the program, woken from its wait, draws the screen
// for the first time: what a key wait suspended with Asyncify costs. Typing 1 then backspace
// leaves the menu as it was.
const keyToPicture = [];
for (let run = 0; run < Number(runs); run += 1) {
  for (const key of ["1", "Backspace"]) {
    keyToPicture.push(await page.evaluate((name) => new Promise((resolve) => {
      const draw = bubblesheetPage.draw;
      const typed = performance.now();
      bubblesheetPage.draw = (...picture) => {
        bubblesheetPage.draw = draw;
        resolve(performance.now() - typed);
        draw.apply(bubblesheetPage, picture);
      };
      document.dispatchEvent(new KeyboardEvent("keydown", { key: name }));
    }), key));
    await page.waitForFunction(() => bubblesheetPage.idle(), { polling: 10 });
  }
}
console.log("key_ms", mean(keyToPicture).toFixed(1));
const session = await browser.target().createCDPSession();
// The renderer of this page: the one whose process holds the page's script.
const rendererCpu = async () => {
  const { processInfo } = await session.send("SystemInfo.getProcessInfo");
  return processInfo.filter((process) => process.type === "renderer");
};
await new Promise((resolve) => setTimeout(resolve, 1000));
const before = await rendererCpu();
await new Promise((resolve) => setTimeout(resolve, Number(seconds) * 1000));
const after = await rendererCpu();
const busiest = Math.max(...after.map((process) =>
  process.cpuTime - (before.find((earlier) => earlier.id === process.id)?.cpuTime ?? 0)));
console.log("idle_cpu_s", busiest.toFixed(3));
const rss = after.map((process) => {
  try {
    const status = fs.readFileSync(`/proc/${process.id}/status`, "utf8");
    return Number(/VmRSS:\s+(\d+)/.exec(status)[1]) / 1024;
  } catch {
    return 0;
  }
});
console.log("renderer_mb", Math.max(...rss).toFixed(1));
const heap = await page.metrics();
console.log("js_heap_mb", (heap.JSHeapTotalSize / 1048576).toFixed(1));
await browser.close();
