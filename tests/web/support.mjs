// What the browser tests share: the page in headless Chromium, keys typed as on the PC, the
// canvas as an image, and the native program run with the same keys.
import { execFileSync } from "node:child_process";
import fs from "node:fs";
import os from "node:os";
import path from "node:path";
import { PNG } from "pngjs";
import puppeteer from "puppeteer-core";

const here = path.dirname(new URL(import.meta.url).pathname);
const source = path.resolve(here, "../..");
export const build = process.env.BUBBLESHEET_BUILD || path.join(source, "build");
export const webBuild = process.env.BUBBLESHEET_WEB_BUILD || path.join(source, "build-web");
export const pageFile = path.join(webBuild, "bubblesheet.html");
export const pageUrl = "file://" + pageFile;

export function temporaryFolder(name) {
  return fs.mkdtempSync(path.join(os.tmpdir(), "bubblesheet-" + name + "-"));
}

// A browser of its own (its own storage), closed by the caller.
export async function openBrowser() {
  const profile = temporaryFolder("profile");
  const browser = await puppeteer.launch({
    executablePath: process.env.CHROMIUM || "/usr/bin/chromium",
    headless: true,
    userDataDir: profile,
    args: ["--no-sandbox", "--allow-file-access-from-files", "--autoplay-policy=no-user-gesture-required"],
  });
  return { browser, close: async () => {
    await browser.close();
    fs.rmSync(profile, { recursive: true, force: true });
  } };
}

// Opens the page at 1x zoom (the canvas 640 x 480) and waits for the program's first key wait.
// A page of a fresh context has storage of its own; one opened in `context` shares its storage.
export async function openPage(browser, { beforeLoad, context } = {}) {
  const page = await (context || await browser.createBrowserContext()).newPage();
  await page.setViewport({ width: 1400, height: 900, deviceScaleFactor: 1 });
  const errors = [];
  page.on("pageerror", (error) => errors.push(error.message));
  if (beforeLoad) await page.evaluateOnNewDocument(beforeLoad);
  await page.goto(pageUrl);
  await page.select("#zoom", "1");
  await waitIdle(page);
  return { page, errors };
}

export async function waitIdle(page) {
  await page.waitForFunction(
    () => bubblesheetPage.idle() || document.body.dataset.exitCode !== undefined,
    { timeout: 60000, polling: 20 });
}

// The keys as the native program reads them from standard input: "\r" is ENTER, a zero byte
// and a scan code an extended key (F4 is "\0>", F10 "\0D").
export function pageKeys(keys) {
  const out = [];
  for (let i = 0; i < keys.length; i += 1) {
    if (keys[i] === "\0") {
      out.push("F" + (keys.charCodeAt(i + 1) - 58));
      i += 1;
    } else if (keys[i] === "\r") {
      out.push("Enter");
    } else {
      out.push(keys[i]);
    }
  }
  return out;
}

// Types the keys one by one, each once the program waits for it, as a person would.
export async function typeKeys(page, keys) {
  for (const key of pageKeys(keys)) {
    await page.keyboard.press(key);
    await waitIdle(page);
  }
}

export async function canvasImage(page) {
  const url = await page.$eval("#screen", (canvas) => canvas.toDataURL("image/png"));
  return PNG.sync.read(Buffer.from(url.split(",")[1], "base64"));
}

export function readPng(file) {
  return PNG.sync.read(fs.readFileSync(file));
}

// The canvas pixels that differ from the snapshot scaled to the canvas the way the front end
// scales it (pixel x of w shows snapshot pixel x * 640 / w).
export function differingPixels(canvas, snapshot) {
  let differing = 0;
  for (let y = 0; y < canvas.height; y += 1) {
    const row = Math.floor((y * snapshot.height) / canvas.height);
    for (let x = 0; x < canvas.width; x += 1) {
      const column = Math.floor((x * snapshot.width) / canvas.width);
      const at = (y * canvas.width + x) * 4;
      const from = (row * snapshot.width + column) * 4;
      for (let channel = 0; channel < 3; channel += 1) {
        if (canvas.data[at + channel] !== snapshot.data[from + channel]) {
          differing += 1;
          break;
        }
      }
    }
  }
  return differing;
}

// Runs the native program headless with the keys on standard input, in folders of its own;
// gives its snapshots' folder and its results files.
export function runNative(keys, name) {
  const work = temporaryFolder("native-" + name);
  const shots = path.join(work, "shots");
  try {
    execFileSync(path.join(build, "bubblesheet"),
      ["--display=none", "--snapshots", shots, "--printer", path.join(work, "printed.txt")],
      { input: Buffer.from(keys, "latin1"), cwd: work, stdio: ["pipe", "ignore", "ignore"],
        env: { ...process.env, XDG_STATE_HOME: path.join(work, "state"),
               XDG_DATA_HOME: path.join(work, "data") } });
  } catch (error) {
    // Ending with the keys (exit code 3) or through the menus (1) is a normal end.
    if (error.status !== 1 && error.status !== 3) throw error;
  }
  const resultsFolder = path.join(work, "data", "bubblesheet", "results");
  const results = fs.existsSync(resultsFolder)
    ? fs.readdirSync(resultsFolder).filter((file) => file.endsWith(".json"))
        .map((file) => fs.readFileSync(path.join(resultsFolder, file), "utf8"))
    : [];
  const lastShot = fs.readdirSync(shots).filter((file) => file.endsWith(".png")).sort().pop();
  return { work, lastShot: path.join(shots, lastShot), results };
}

// An attempt's JSON without the times it was taken at.
export function withoutTimes(json) {
  const attempt = JSON.parse(json);
  delete attempt.started;
  delete attempt.ended;
  return attempt;
}

// A whole timed test: answers in every section, page 2 and back, the score report printed,
// the analysis, and the way out through the menus.
export const wholeTest = [
  "2\r", "B\rC\rT\r", "25\rA\r", "3\rD\r\0>", "A\rB\r\0>", "C\r\0>", "D\r \r\0>", "E\r\0>",
  "A\r\0>", "1\r", "P\r\r\r", "\r\r\r ", "2\r\r", "\r\r0\r0\r",
];
