// SPDX-License-Identifier: GPL-3.0-or-later
// The web page in headless Chromium: every scene of scenes.txt traced in
// the page and compared byte for byte with the portable renderer's picture;
// a dragged electrode; a saved PNG opened by the desktop renderer; refused
// files; the controls' names in the accessibility tree in both languages.
// Prints the run times of the page and of the portable build side by side.
//   node page_test.mjs SITE_DIR PORTABLE_RENDER DESKTOP_RENDER WORK_DIR SOURCE_DIR
import { execFileSync, spawn } from "node:child_process";
import { mkdirSync, readFileSync, writeFileSync } from "node:fs";
import { join } from "node:path";
import { inflateSync } from "node:zlib";
import { chromium } from "playwright-core";

const [site, portableRender, desktopRender, work, sourceDir] = process.argv.slice(2);
mkdirSync(work, { recursive: true });
let failures = 0;
function check(ok, what) {
  if (!ok) {
    failures += 1;
    console.error("FAILED: " + what);
  }
}

// ------------------------------------------------------------ PNG files

function chunks(png) {
  const found = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    found.push({ type: png.toString("latin1", at + 4, at + 8), data: png.subarray(at + 8, at + 8 + length) });
    at += 12 + length;
  }
  return found;
}

function sceneTextOf(png) {
  for (const { type, data } of chunks(png)) {
    if (type !== "tEXt") continue;
    const nul = data.indexOf(0);
    if (data.toString("latin1", 0, nul) === "brovantik-scene") return data.toString("latin1", nul + 1);
  }
  return null;
}

// The RGB pixels of one of our own PNG files (8-bit RGB, rows unfiltered).
function pixelsOf(png) {
  const data = Buffer.concat(chunks(png).filter((c) => c.type === "IDAT").map((c) => c.data));
  const raw = inflateSync(data);
  const width = 680, rgb = Buffer.alloc(width * width * 3);
  for (let row = 0; row < width; ++row) raw.copy(rgb, row * width * 3, row * (width * 3 + 1) + 1, (row + 1) * (width * 3 + 1));
  return rgb;
}

function rgbOfCanvas(rgba) {
  const rgb = Buffer.alloc((rgba.length / 4) * 3);
  for (let i = 0, j = 0; i < rgba.length; i += 4, j += 3) {
    rgb[j] = rgba[i];
    rgb[j + 1] = rgba[i + 1];
    rgb[j + 2] = rgba[i + 2];
  }
  return rgb;
}

function differingPixels(a, b) {
  let n = 0;
  for (let i = 0; i < a.length; i += 3) if (a[i] !== b[i] || a[i + 1] !== b[i + 1] || a[i + 2] !== b[i + 2]) n += 1;
  return n;
}

// The portable renderer's picture of a scene given by record keys; its
// live preview with "--preview" first.
function portablePicture(name, keys) {
  const path = join(work, name + "-native.png");
  const options = keys[0] === "--preview" ? [keys.shift()] : [];
  try {
    execFileSync(portableRender, [...options, path, ...keys], { stdio: ["ignore", "ignore", "pipe"] });
  } catch (error) {
    throw new Error("portable renderer: " + error.stderr);
  }
  return readFileSync(path);
}

// ------------------------------------------------------------ the page

// The canvas's pixels as RGB, carried out of the page as base64 (a plain
// array of 1.8 million numbers takes seconds to pass).
async function canvasRgb(page) {
  const base64 = await page.evaluate(() => {
    const rgba = window.brovantikPage.sheetPixels();
    let text = "";
    for (let i = 0; i < rgba.length; i += 32768) text += String.fromCharCode.apply(null, rgba.subarray(i, i + 32768));
    return btoa(text);
  });
  return rgbOfCanvas(Buffer.from(base64, "base64"));
}

function serve() {
  return new Promise((resolve, reject) => {
    const server = spawn("python3", [join(sourceDir, "tools/serve-web.py"), site, "0"], { stdio: ["ignore", "pipe", "inherit"] });
    server.on("error", reject);
    server.stdout.once("data", (data) => resolve({ server, url: data.toString().trim() }));
  });
}

async function runInPage(page, text) {
  const runs = await page.evaluate(() => Number(document.body.dataset.runs || 0));
  await page.evaluate((t) => { window.brovantikPage.setScene(t); }, text);
  await page.waitForFunction(() => window.brovantikPage.canStart());
  await page.evaluate(() => window.brovantikPage.start());
  await page.waitForFunction((n) => Number(document.body.dataset.runs || 0) > n, runs, { timeout: 300000 });
  const seconds = await page.evaluate(() => Number(document.body.dataset.runSeconds));
  return { rgb: await canvasRgb(page), seconds };
}

const executablePath = execFileSync("sh", ["-c", "command -v chromium || command -v chromium-headless-shell"]).toString().trim();
const { server, url } = await serve();
const browser = await chromium.launch({
  executablePath,
  args: ["--disable-gpu", "--no-first-run", "--disable-background-networking", "--disable-component-update",
         "--disable-sync"],
});
try {
  const context = await browser.newContext({ viewport: { width: 1366, height: 768 }, locale: "de-DE", acceptDownloads: true });
  const page = await context.newPage();
  page.on("pageerror", (error) => check(false, "page error: " + error.message));
  const loaded = Date.now();
  await page.goto(url);
  await page.waitForFunction(() => document.body.dataset.drawn === "1");
  check(await page.evaluate(() => self.crossOriginIsolated), "the page is cross-origin isolated");
  console.log("first picture after " + (Date.now() - loaded) + " ms");

  // Every scene, byte for byte against the portable build.
  const table = readFileSync(join(sourceDir, "tests/web/scenes.txt"), "utf8").split("\n")
    .filter((line) => line && !line.startsWith("#")).map((line) => line.split(/\s+/));
  let identical = 0;
  for (const [name, ...keys] of table) {
    const native = portablePicture(name, keys);
    const text = sceneTextOf(native);
    const { rgb, seconds } = await runInPage(page, text);
    const differing = differingPixels(rgb, pixelsOf(native));
    check(differing === 0, name + ": " + differing + " pixels differ from the portable build");
    if (differing === 0) identical += 1;
    if (name === "initial") {
      const started = process.hrtime.bigint();
      execFileSync(portableRender, [join(work, "initial-timed.png")]);
      const nativeSeconds = Number(process.hrtime.bigint() - started) / 1e9;
      console.log(`initial scene: page ${seconds.toFixed(3)} s, native portable ${nativeSeconds.toFixed(3)} s, ` +
                  `ratio ${(seconds / nativeSeconds).toFixed(2)}`);
    }
  }
  console.log(`page against the portable build: ${identical} of ${table.length} pictures byte-identical`);

  // A saved PNG opens in the desktop renderer with the same scene.
  await page.evaluate((t) => window.brovantikPage.setScene(t), "version=2\nleft=sphere\nright=plate\nlpol=pos\nrpol=neg\nlx=-120\nrx=80\nly=40\nry=0\nlunits=70\nrunits=100\nstart=li\nupdown=4\ngray=1\nbg=2\nequipotentials=0\narrows=0\ncharges=0,200,-30\nall-positive=0\n");
  const sceneInPage = await page.evaluate(() => window.brovantikPage.sceneText());
  const [download] = await Promise.all([page.waitForEvent("download"),
                                        page.getByRole("button", { name: "Bild speichern" }).click()]);
  const saved = join(work, "saved-in-page.png");
  await download.saveAs(saved);
  const reopened = join(work, "reopened-by-desktop.png");
  execFileSync(desktopRender, ["--scene", saved, "--out", reopened]);
  check(sceneTextOf(readFileSync(reopened)) === sceneInPage, "the desktop renderer reads the page's scene");

  // Refused files: the desktop's reasons, in the page's language.
  const notOurs = join(work, "not-ours.png");
  writeFileSync(notOurs, "not a picture");
  const damaged = join(work, "damaged.png");
  const bytes = readFileSync(saved);
  bytes[45] ^= 0xff;  // inside the scene chunk: its CRC no longer matches
  writeFileSync(damaged, bytes);
  for (const [file, german] of [[notOurs, "Die Datei ist kein brovantik-Bild."],
                                [damaged, "Die Datei ist beschädigt: die Prüfsumme des Blocks"]]) {
    await page.locator("#open-file").setInputFiles(file);
    await page.waitForFunction((g) => document.querySelector("#status").textContent.startsWith(g), german);
    check(await page.evaluate(() => window.brovantikPage.sceneText()) === sceneInPage, "a refused file changes nothing");
  }

  // A drag of the left electrode: while it is held the sheet shows the
  // live preview of where it is, and the picture after release is the
  // exact run of the scene it was dragged to.
  await page.evaluate((t) => window.brovantikPage.setScene(t), sceneTextOf(readFileSync(join(work, "initial-native.png"))));
  const box = await page.locator("#sheet").boundingBox();
  const scale = box.height / 680;
  const runsBefore = await page.evaluate(() => Number(document.body.dataset.runs || 0));
  await page.mouse.move(box.x + (240 + 0.5) * scale, box.y + (340 + 0.5) * scale);
  await page.mouse.down();
  const keysOf = (text) => text.split("\n").filter((l) => l && !/^(version|equipotentials|arrows)=/.test(l));
  const previewsBefore = await page.evaluate(() => Number(document.body.dataset.previews || 0));
  for (let step = 1; step <= 5; ++step) {
    await page.mouse.move(box.x + (240 + 0.5 + 6 * step) * scale, box.y + (340 + 0.5 - 4 * step) * scale);
    if (step !== 3) continue;
    await page.waitForFunction(() => window.brovantikPage.previewSettled());
    const held = await page.evaluate(() => window.brovantikPage.sceneText());
    check(/lx=-82\n/.test(held) && /ly=12\n/.test(held), "the held plate is at -82, 12: " + held.replace(/\n/g, " "));
    const shown = await canvasRgb(page);
    const previewDiffers = differingPixels(shown, pixelsOf(portablePicture("held-preview", ["--preview", ...keysOf(held)])));
    check(previewDiffers === 0, "during the drag the sheet shows the portable build's preview: " + previewDiffers + " pixels differ");
    const exactDiffers = differingPixels(shown, pixelsOf(portablePicture("held-exact", keysOf(held))));
    check(exactDiffers > 0, "during the drag the sheet shows the preview, not an exact run");
  }
  check(await page.evaluate((n) => Number(document.body.dataset.previews || 0) > n, previewsBefore),
        "the drag showed previews");
  await page.mouse.up();
  await page.waitForFunction((n) => Number(document.body.dataset.runs || 0) > n, runsBefore, { timeout: 300000 });
  const dragged = await page.evaluate(() => window.brovantikPage.sceneText());
  check(/lx=-70\n/.test(dragged) && /ly=20\n/.test(dragged), "the drag moved the left plate to -70, 20: " + dragged.replace(/\n/g, " "));
  const draggedKeys = keysOf(dragged);
  const draggedRgb = await canvasRgb(page);
  check(differingPixels(draggedRgb, pixelsOf(portablePicture("dragged", draggedKeys))) === 0,
        "the picture after the drag is the exact run");

  // Every control has a name, in German and in English.
  const expected = {
    de: ["Start", "Abbrechen", "Löschen", "Anfangsszene", "Rückgängig", "Wiederholen", "Dichte", "Graustufen",
         "Position links, waagrecht", "Ladungseinheiten rechts", "Platte", "Kugel", "Sprache"],
    en: ["Start", "Cancel", "Clear", "Initial scene", "Undo", "Redo", "Density", "Greyscale",
         "Position left, across", "Charge units right", "Plate", "Sphere", "Language"],
  };
  for (const language of ["de", "en"]) {
    await page.locator("#language").selectOption(language);
    const tree = await page.accessibility.snapshot({ interestingOnly: true });
    const names = [];
    const unnamed = [];
    (function walk(node) {
      if (["button", "slider", "radio", "checkbox", "spinbutton", "combobox", "textbox"].includes(node.role)) {
        if (node.name) names.push(node.name);
        else unnamed.push(node.role);
      }
      for (const child of node.children || []) walk(child);
    })(tree);
    check(unnamed.length === 0, language + ": controls without a name: " + unnamed.join(", "));
    for (const name of expected[language]) check(names.includes(name), language + ": no control named " + name);
  }

  // The whole page fits the classroom's screens without scrolling.
  for (const [width, height] of [[1366, 768], [1024, 768], [1920, 1080]]) {
    await page.setViewportSize({ width, height });
    const size = await page.evaluate(() => [document.documentElement.scrollWidth, document.documentElement.scrollHeight,
                                            ...[...document.querySelectorAll("fieldset, button")].map((e) => e.getBoundingClientRect().bottom)]);
    check(size[0] <= width && size[1] <= height, `${width}x${height}: the page is ${size[0]}x${size[1]}`);
    check(Math.max(...size.slice(2)) <= height, `${width}x${height}: a control ends below the window at ${Math.max(...size.slice(2))}`);
    await page.screenshot({ path: join(work, `page-${width}x${height}.png`) });
  }
} finally {
  await browser.close();
  server.kill();
}
if (failures) {
  console.error(failures + " checks failed");
  process.exit(1);
}
console.log("all checks passed");
