// The web page's weight and its first frame, in headless Chromium on this machine:
//   node bench/web_page.mjs PUPPETEER_DIR BUILD_WEB_DIR [--reference REF_BUILD_WEB_DIR] [--runs N]
// Weight: the gzipped bytes (level 9) of each page's index.* files, and of everything the page
// keeps for offline play (its service worker, manifest and icons too). First frame: from the
// start of the navigation to the end of the game's first frame (the page's own clock), each run
// in a fresh browser context (nothing cached), N runs (default 10) after one uncounted page, by
// turns with the reference's page when one is given. Ends with goal lines, as the other benchmarks do.
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {firstFrame, loadPuppeteer, serve, startBrowser, stopAll} from '../tests/web/chromium.mjs';

const args = process.argv.slice(2);
const option = (name, fallback) => {
  const at = args.indexOf(name);
  return at < 0 ? fallback : args.splice(at, 2)[1];
};
const reference = option('--reference', null);
const runs = Number(option('--runs', '10'));
const [puppeteerDir, webDir] = args;
if (!webDir || !(runs > 0)) {
  console.error('usage: web_page.mjs PUPPETEER_DIR BUILD_WEB_DIR [--reference DIR] [--runs N]');
  process.exit(2);
}

const gzipped = (file) => zlib.gzipSync(fs.readFileSync(file), {level: 9}).length;
const megabytes = (bytes) => bytes / 1e6;
// The gzipped bytes of the page in DIR: its index.* files, and all of its files.
function weight(dir) {
  const files = fs.readdirSync(dir).filter((f) => fs.statSync(path.join(dir, f)).isFile());
  const sum = (list) => list.reduce((total, f) => total + gzipped(path.join(dir, f)), 0);
  const index = files.filter((f) => f.startsWith('index.'));
  const offline = files.filter((f) => /^(sw\.js|manifest\.webmanifest|icon-\d+\.png)$/.test(f));
  return {index: sum(index), all: sum([...index, ...offline])};
}
const median = (values) => {
  const v = [...values].sort((a, b) => a - b);
  return v.length % 2 ? v[v.length >> 1] : (v[v.length / 2 - 1] + v[v.length / 2]) / 2;
};
const spread = (values) => `${Math.min(...values).toFixed(0)} / ${median(values).toFixed(0)} / ` +
                           `${Math.max(...values).toFixed(0)}`;
function goal(figure, value, limit) {
  console.log(`goal: ${figure} ${value.toFixed(2)} (goal <= ${limit.toFixed(2)}, ratio ` +
              `${(value / limit).toFixed(2)})`);
}

async function firstFrameMs(browser, base) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.goto(base, {waitUntil: 'domcontentloaded'});
  await firstFrame(page);
  const ms = await page.evaluate(() => hbPage.firstFrameAt);
  await context.close();
  return ms;
}

let status = 0;
try {
  const puppeteer = await loadPuppeteer(puppeteerDir);
  const builds = [{name: 'this tree', dir: webDir}];
  if (reference) builds.push({name: 'reference', dir: reference});
  for (const build of builds) {
    build.base = (await serve(build.dir)).base;
    build.times = [];
    for (const [page, dir] of [['store', build.dir], ['settings', path.join(build.dir, 'settings')]]) {
      const w = weight(dir);
      console.log(`${build.name}: ${page} page, index.* ${w.index} bytes gzipped, ` +
                  `with its worker, manifest and icons ${w.all} bytes gzipped`);
      build[page] = w;
    }
  }
  const browser = await startBrowser(puppeteer);
  // One page first, not counted: the browser starts its GPU process (SwiftShader) for the first
  // WebGL page it shows, which would fall on the first build's first run.
  await firstFrameMs(browser, builds[builds.length - 1].base);
  for (let run = 0; run < runs; run++) {
    for (const build of builds) build.times.push(await firstFrameMs(browser, build.base));
  }
  await browser.disconnect();
  // Goal lines for this tree; "reference:" and "spread:" lines beside them, by figure.
  const figures = [
    ['store page index.* MB gzipped', (b) => megabytes(b.store.index), 1.5],
    ['settings page index.* MB gzipped', (b) => megabytes(b.settings.index), 1.5],
    ['store page with worker, manifest and icons MB gzipped', (b) => megabytes(b.store.all), 1.5],
    ['first frame ms', (b) => median(b.times), 1000],
  ];
  const [now, ref] = builds;
  for (const build of builds) {
    console.log(`${build.name === 'reference' ? 'reference spread' : 'spread'}: first frame ms ` +
                spread(build.times));
  }
  for (const [figure, value, limit] of figures) {
    if (ref) console.log(`reference: ${figure} ${value(ref).toFixed(2)}`);
    goal(figure, value(now), limit);
  }
} catch (error) {
  console.error('web_page: ' + error.stack);
  status = 1;
} finally {
  await stopAll();
}
process.exit(status);
