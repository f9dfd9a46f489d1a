// SPDX-License-Identifier: GPL-3.0-or-later
// The page's speed in headless Chromium on this machine, reported and never
// judged: how long after the load the first picture shows (several loads,
// each in a fresh context), and how many preview pictures a second a drag
// of the initial scene's left plate gets.
//   node measure_page.mjs SITE_DIR SOURCE_DIR [LOADS] [DRAG_SECONDS]
import { execFileSync, spawn } from "node:child_process";
import { join } from "node:path";
import { chromium } from "playwright-core";

const [site, sourceDir, loadsText, dragText] = process.argv.slice(2);
const loads = Number(loadsText || 5);
const dragSeconds = Number(dragText || 4);

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [join(sourceDir, "tools/serve-web.py"), site, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.once("data", (data) => resolve({ server, url: data.toString().trim() }));
  });
}

function median(values) {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.floor(sorted.length / 2)];
}

const executablePath = execFileSync("sh", ["-c", "command -v chromium || command -v chromium-headless-shell"]).toString().trim();
const { server, url } = await serve();
const browser = await chromium.launch({
  executablePath,
  args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update", "--disable-sync"],
});
try {
  // The first picture: from the start of the navigation to the sheet's
  // first drawn picture, with the page's own marks on the way.
  const firsts = [];
  for (let i = 0; i < loads; ++i) {
    const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, locale: "de-DE" });
    const page = await context.newPage();
    await page.goto(url);
    await page.waitForFunction(() => document.body.dataset.drawn === "1");
    const marks = await page.evaluate(() => {
      const found = { firstPicture: Number(document.body.dataset.firstPicture) };
      for (const mark of performance.getEntriesByType("mark")) found[mark.name] = mark.startTime;
      return found;
    });
    firsts.push(marks.firstPicture);
    console.log("load " + (i + 1) + ": " + Object.entries(marks).map(([name, ms]) => `${name} ${ms.toFixed(0)} ms`).join(", "));
    await context.close();
  }
  console.log(`first picture after load: median ${median(firsts).toFixed(0)} ms of ${loads} loads`);

  // A drag of the left plate, back and forth for dragSeconds: a pointer
  // move at every frame of the page, as a hand on a mouse or a touch
  // screen gives them, on the plate taken hold of by a real press.
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, locale: "de-DE" });
  const page = await context.newPage();
  await page.goto(url);
  await page.waitForFunction(() => window.brovantikPage && window.brovantikPage.canStart());
  const box = await page.locator("#sheet").boundingBox();
  const scale = box.height / 680;
  await page.mouse.move(box.x + 240.5 * scale, box.y + 340.5 * scale);
  await page.mouse.down();
  const drag = await page.evaluate(async ([seconds, left, top, scale]) => {
    const sheet = document.getElementById("sheet");
    const counts = () => [Number(document.body.dataset.previews || 0), Number(document.body.dataset.previewsTraced || 0),
                          Number(document.body.dataset.previewWork || 0)];
    const before = counts();
    const started = performance.now();
    let moves = 0;
    await new Promise((done) => {
      function frame() {
        const elapsed = performance.now() - started;
        if (elapsed >= seconds * 1000) return done();
        const offset = moves % 80, shift = offset < 40 ? offset : 80 - offset;
        sheet.dispatchEvent(new PointerEvent("pointermove", { bubbles: true, pointerId: 1, isPrimary: true,
          clientX: left + (240.5 + shift) * scale, clientY: top + (340.5 - shift / 2) * scale }));
        moves += 1;
        requestAnimationFrame(frame);
      }
      requestAnimationFrame(frame);
    });
    const elapsed = (performance.now() - started) / 1000;
    const after = counts();
    return { pictures: after[0] - before[0], traced: after[1] - before[1], work: after[2] - before[2], moves, elapsed };
  }, [dragSeconds, box.x, box.y, scale]);
  await page.mouse.up();
  console.log(`drag of the initial scene: ${(drag.pictures / drag.elapsed).toFixed(1)} preview pictures a second ` +
              `(${drag.pictures} in ${drag.elapsed.toFixed(1)} s, ${drag.moves} pointer moves, ` +
              `${(drag.moves / drag.elapsed).toFixed(0)} a second; ${drag.traced} traced, ` +
              `${(drag.work / drag.traced * 1000).toFixed(1)} ms each in the worker, which was busy ` +
              `${(drag.work / drag.elapsed * 100).toFixed(0)} % of the time)`);
  await context.close();
} finally {
  await browser.close();
  server.kill();
}
