// The web build in a real browser: Debian's Chromium, started and stopped by pid, driven by
// puppeteer-core against the pages that scripts/serve-web serves on 127.0.0.1.
//   node browser_test.mjs PUPPETEER_DIR BUILD_WEB_DIR DESKTOP_GAME OUT_DIR
// Prints one line per check and the figures; exits 1 on the first failure.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {check, env, loadPuppeteer, repo, runChecks, serve, sleep, startBrowser, tempDir}
    from './chromium.mjs';

const [puppeteerDir, webDir, desktopGame, outDir] = process.argv.slice(2);
const puppeteer = await loadPuppeteer(puppeteerDir);
const prefsPath = '/home/web_user/.local/share/hoverbirds/prefs.json';
fs.mkdirSync(outDir, {recursive: true});

// Opens URL with FILES (path -> text) put into the page's file system before the program runs.
async function open(browser, url, files = {}) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.log('page error: ' + error.message));
  if (process.env.HB_WEB_CONSOLE) {
    page.on('console', (message) => console.log('page: ' + message.text()));
  }
  await page.evaluateOnNewDocument((given) => { window.hbFiles = given; }, files);
  const started = Date.now();
  await page.goto(url);
  return {page, started};
}
async function firstFrame(page, started) {
  await page.waitForFunction(() => window.hbPage && window.hbPage.firstFrameAt !== null,
                             {timeout: 60000});
  return Date.now() - started;
}
async function bestScore(page) {
  return page.evaluate((file) => {
    try { return JSON.parse(FS.readFile(file, {encoding: 'utf8'})).bestScore ?? null; }
    catch (e) { return null; }
  }, prefsPath);
}
const query = (args) => '?' + args.map((a) => 'arg=' + encodeURIComponent(a)).join('&');
// The menu's buttons, in the page's pixels (the canvas fills the 540 x 960 view).
const buttons = {play: [270, 520], players: {2: [215, 630], 4: [435, 630]}};

await runChecks(async () => {
  const {base} = await serve(webDir);
  const browser = await startBrowser(puppeteer);

  // The menu, a game of two birds to its end (the autopilot flies a while, then lets them fall),
  // and the best score after a reload.
  {
    const playArgs = ['--autopilot', '--script', '/run/play.txt'];
    const {page, started} = await open(browser, base + query(playArgs),
                                       {'/run/play.txt': '12 autopilot off\n'});
    const loadMs = await firstFrame(page, started);
    check(await page.evaluate(() => crossOriginIsolated), 'the page is cross-origin isolated');
    await sleep(1500);
    await page.screenshot({path: path.join(outDir, 'menu.png')});
    check(await page.evaluate(() => hbPage.frames > 30), 'the menu is drawn frame after frame');
    await page.mouse.click(...buttons.players[2]);
    await sleep(300);
    await page.mouse.click(...buttons.play);
    await sleep(4000);
    await page.screenshot({path: path.join(outDir, 'play.png')});
    await page.waitForFunction((file) => {
      try { return JSON.parse(FS.readFile(file, {encoding: 'utf8'})).bestScore > 0; }
      catch (e) { return false; }
    }, {timeout: 60000}, prefsPath);
    await page.waitForFunction(() => hbPage.persisted > 0, {timeout: 10000});
    await sleep(1500);
    await page.screenshot({path: path.join(outDir, 'game-over.png')});
    const best = await bestScore(page);
    check(best > 0, 'the game of two birds ended with a best score of ' + best);
    await page.reload();
    await firstFrame(page, Date.now());
    check(await bestScore(page) === best, 'the best score survives a reload');
    console.log('figure: page load to first frame ' + loadMs + ' ms');
    await page.close();
  }

  // A game paused by a hidden tab waits, once the tab shows again, for a tap that goes on. The
  // page writes a dump every half second of its real time (a hidden tab gets a frame a second).
  {
    let script = '';
    for (let i = 0; i < 120; ++i) script += `${1 + i / 2} dump /run/d${100 + i}.json\n`;
    const {page, started} = await open(browser, base + query(['--autopilot', '--script', '/run/pause.txt']),
                                       {'/run/pause.txt': script});
    await firstFrame(page, started);
    await page.mouse.click(...buttons.play);
    await sleep(3000);
    const latest = () => page.evaluate(() => {
      const names = FS.readdir('/run').filter((n) => /^d\d+\.json$/.test(n)).sort();
      return JSON.parse(FS.readFile('/run/' + names[names.length - 1], {encoding: 'utf8'}));
    });
    const object = (dump, path) => dump.objects.find((o) => o.path === path);
    const birdY = (dump) => object(dump, 'Bird0').position[1];
    check(!(await latest()).paused, 'the game runs in a visible tab');
    const other = await browser.newPage();
    await other.bringToFront();
    check(await page.evaluate(() => document.visibilityState) === 'hidden', 'the tab is hidden');
    await sleep(2000);
    await page.bringToFront();
    await sleep(1500);
    const held = await latest();
    await sleep(1000);
    const later = await latest();
    await page.screenshot({path: path.join(outDir, 'tap-to-go-on.png')});
    check(held.paused && later.paused && object(later, 'Canvas/TapToGoOn').active,
          'back in the tab, the game waits with "tap to go on"');
    check(held.time === later.time && birdY(held) === birdY(later) &&
          later.realtime > held.realtime, 'the game clock and the bird stand meanwhile');
    await page.mouse.click(270, 300);
    await sleep(1000);
    const gone = await latest();
    check(!gone.paused && gone.time > later.time, 'a tap goes on');
    const log = await page.evaluate(() => hbPage.log.join('\n'));
    check(log.includes('应用暂停') && log.includes('应用恢复'), 'the page told the game of both');
    await other.close();
    await page.close();
  }

  // The settings build's page beside the store build's.
  {
    const {page, started} = await open(browser, base + 'settings/');
    await firstFrame(page, started);
    await sleep(1000);
    await page.screenshot({path: path.join(outDir, 'settings-menu.png')});
    check(await page.evaluate(() => hbPage.frames > 10), 'the settings build\'s page runs');
    await page.close();
  }

  // Frame times with four birds in play.
  {
    const {page, started} = await open(browser, base + query(['--autopilot']));
    await firstFrame(page, started);
    await page.mouse.click(...buttons.players[4]);
    await sleep(300);
    await page.mouse.click(...buttons.play);
    await sleep(2000);
    const from = await page.evaluate(() => hbPage.frameMs.length);
    await sleep(5000);
    const times = await page.evaluate((first) => hbPage.frameMs.slice(first), from);
    times.sort((a, b) => a - b);
    const mean = times.reduce((sum, t) => sum + t, 0) / times.length;
    console.log(`figure: four birds, ${times.length} frames in 5 s, frame work mean ` +
                `${mean.toFixed(2)} ms, median ${times[times.length >> 1].toFixed(2)} ms, ` +
                `95th ${times[Math.floor(times.length * 0.95)].toFixed(2)} ms`);
    await page.close();
  }

  // The same headless script and seed in the page and on the desktop: byte-identical dumps.
  {
    const script = fs.readFileSync(path.join(repo, 'tests/web/determinism.script'), 'utf8');
    const args = (dir) => ['--headless', '--seed', '4242', '--seconds', '40', '--clock',
                           '2024-03-19T07:49:04', '--autopilot', '--prefs', dir + '/prefs.json',
                           '--script', dir + '/run.script', '--dump', dir + '/dump.json'];
    // The page gets this machine's identity, from which both derive the player's id.
    const files = {'/run/run.script': script};
    for (const id of ['/etc/machine-id', '/var/lib/dbus/machine-id']) {
      if (fs.existsSync(id)) files[id] = fs.readFileSync(id, 'utf8');
    }
    const {page} = await open(browser, base + query(args('/run')), files);
    await page.waitForFunction(() => hbPage.exitStatus !== null, {timeout: 120000});
    check(await page.evaluate(() => hbPage.exitStatus) === 0,
          'the headless run in the page ends with 0');
    const pageDump = await page.evaluate(() => FS.readFile('/run/dump.json', {encoding: 'utf8'}));
    await page.close();
    const dir = tempDir('hb-desktop-');
    fs.writeFileSync(dir + '/run.script', script);
    const desktop = spawn(desktopGame, args(dir), {stdio: 'inherit', env});
    const code = await new Promise((resolve) => desktop.on('exit', resolve));
    check(code === 0, 'the same run on the desktop ends with 0');
    const desktopDump = fs.readFileSync(dir + '/dump.json', 'utf8');
    fs.writeFileSync(path.join(outDir, 'dump-page.json'), pageDump);
    fs.writeFileSync(path.join(outDir, 'dump-desktop.json'), desktopDump);
    check(pageDump === desktopDump, 'the page and the desktop give byte-identical dumps');
  }

  const wasm = fs.readFileSync(path.join(webDir, 'index.wasm'));
  const data = fs.statSync(path.join(webDir, 'index.data')).size;
  const gzipped = zlib.gzipSync(wasm, {level: 9}).length;
  console.log(`figure: index.wasm ${wasm.length} bytes, ${gzipped} ` +
              `gzipped; index.data ${data} bytes (the font and the ad configuration)`);
  await browser.disconnect();
});
