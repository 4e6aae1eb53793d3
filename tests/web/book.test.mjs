// The practice books for screen readers, in headless Chromium: every section and question a
// heading, every figure and chart named by a description of its data, a data table for every
// chart, and no violation of WCAG 2.1 AA that axe-core finds.
import { test } from "node:test";
import assert from "node:assert/strict";
import fs from "node:fs";
import path from "node:path";
import { createRequire } from "node:module";
import { build, openBrowser } from "./support.mjs";

const axeSource = fs.readFileSync(createRequire(import.meta.url).resolve("axe-core/axe.min.js"), "utf8");

for (const name of ["practice-book.html", "practice-book-large.html"]) {
  test(`${name} can be read with a screen reader`, async () => {
    const file = path.join(build, "book", name);
    assert.ok(fs.existsSync(file), `the build writes ${file}`);
    const { browser, close } = await openBrowser();
    try {
      const page = await browser.newPage();
      await page.goto("file://" + file, { waitUntil: "load" });
      const structure = await page.evaluate(() => ({
        sections: document.querySelectorAll("section.section").length,
        sectionHeadings: document.querySelectorAll("section.section h2").length,
        items: document.querySelectorAll(".item").length,
        itemHeadings: document.querySelectorAll(".item > h3").length,
        unnamedImages: [...document.querySelectorAll("svg[role=img]")]
          .filter((svg) => !(svg.getAttribute("aria-label") || "").trim()).length,
        images: document.querySelectorAll("svg[role=img]").length,
        charts: document.querySelectorAll("figure.chart").length,
        chartTables: document.querySelectorAll("figure.chart table").length,
      }));
      assert.ok(structure.items > 100, JSON.stringify(structure));
      assert.equal(structure.itemHeadings, structure.items);
      assert.equal(structure.sectionHeadings, structure.sections);
      assert.ok(structure.images > 0);
      assert.equal(structure.unnamedImages, 0);
      assert.ok(structure.charts > 0);
      assert.equal(structure.chartTables, structure.charts);
      await page.evaluate(axeSource);
      const results = await page.evaluate(() =>
        globalThis.axe.run(document, {
          runOnly: { type: "tag", values: ["wcag2a", "wcag2aa", "wcag21a", "wcag21aa"] },
        }));
      const violations = results.violations.map((v) =>
        `${v.id}: ${v.help} (${v.nodes.length}): ${v.nodes.slice(0, 3).map((n) => n.target.join(" ")).join(", ")}`);
      assert.deepEqual(violations, []);
    } finally {
      await close();
    }
  });
}
