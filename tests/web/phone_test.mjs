// The pages as a phone sees them: Chromium's mobile emulation (touch, density 3, a 390 x 844
// portrait screen). Installable (the manifests and their icons), crisp and whole, every finger
// its own bird, sound on the first touch, a hidden tab pausing the game and holding its sound,
// and offline play from the service worker, including a new build replacing the old one.
//   node phone_test.mjs PUPPETEER_DIR BUILD_WEB_DIR ICON_TOOL OUT_DIR
// Prints one line per check; exits 1 on the first failure.
import {spawnSync} from 'node:child_process';
import fs from 'node:fs';
import path from 'node:path';
import zlib from 'node:zlib';

import {check, Failure, firstFrame, loadPuppeteer, runChecks, serve, sleep, startBrowser, stop,
        tempDir} from './chromium.mjs';

const [puppeteerDir, webDir, iconTool, outDir] = process.argv.slice(2);
const puppeteer = await loadPuppeteer(puppeteerDir);
fs.mkdirSync(outDir, {recursive: true});

const phone = {
  userAgent: 'Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) ' +
             'Chrome/120.0 Mobile Safari/537.36',
  viewport: {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true,
             isLandscape: false},
};

// A new page of the phone at URL, once the game has drawn; SAFEAREA: the screen's insets (CSS
// pixels) around the part a page may use, as on a phone with a notch.
async function openPhone(browser, url, safeArea = null) {
  const page = await browser.newPage();
  page.on('pageerror', (error) => console.log('page error: ' + error.message));
  if (process.env.HB_WEB_CONSOLE) {
    page.on('console', (message) => console.log('page: ' + message.text()));
  }
  await page.emulate(phone);
  if (safeArea) {  // for as long as the session lasts, the page's
    const cdp = await page.createCDPSession();
    await cdp.send('Emulation.setSafeAreaInsetsOverride', {insets: safeArea});
  }
  await page.goto(url);
  await firstFrame(page);
  return page;
}

// The running game's state dump, written by the page's script.
let dumps = 0;
async function dump(page) {
  const file = '/tmp/phone-dump-' + ++dumps + '.json';
  return page.evaluate((at) => {
    if (!hbPage.dump(at)) return null;
    return JSON.parse(FS.readFile(at, {encoding: 'utf8'}));
  }, file);
}
const object = (state, name) => state.objects.find((o) => o.name === name);
async function waitForState(page, test, what, ms = 4000) {
  let state = null;
  for (const end = Date.now() + ms; Date.now() < end; await sleep(30)) {
    state = await dump(page);
    if (state && test(state)) return state;
  }
  const birds = state && state.objects.filter((o) => /^Bird\d$/.test(o.name))
                             .map((o) => [o.name, o.active, o.position, o.velocity]);
  throw new Failure('timed out waiting for ' + what + ': birds ' + JSON.stringify(birds));
}

// Touches through the browser's touch input, at page (CSS) pixels; POINTS down together, then up.
async function touch(page, points) {
  const cdp = await page.createCDPSession();
  const touchPoints = points.map(([x, y], id) => ({x, y, id}));
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchStart', touchPoints});
  await cdp.send('Input.dispatchTouchEvent', {type: 'touchEnd', touchPoints: []});
  await cdp.detach();
}
// Window pixels of the game (the canvas's own) to page pixels.
async function toPage(page, [x, y]) {
  const scale = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    return canvas.width / canvas.getBoundingClientRect().width;
  });
  return [x / scale, y / scale];
}
const centre = ([x, y, w, h]) => [x + w / 2, y + h / 2];

// The pixels of a PNG file: its IDAT data, inflated.
function pixels(file) {
  const png = fs.readFileSync(file);
  const parts = [];
  for (let at = 8; at < png.length;) {
    const length = png.readUInt32BE(at);
    if (png.toString('latin1', at + 4, at + 8) === 'IDAT') {
      parts.push(png.subarray(at + 8, at + 8 + length));
    }
    at += 12 + length;
  }
  return zlib.inflateSync(Buffer.concat(parts));
}

async function checkManifest(page, dir, what) {
  const cdp = await page.createCDPSession();
  const {url, errors, data} = await cdp.send('Page.getAppManifest');
  await cdp.detach();
  check(url.endsWith('manifest.webmanifest') && errors.length === 0,
        `${what}: the browser reads the manifest without errors (${JSON.stringify(errors)})`);
  const manifest = JSON.parse(data);
  check(manifest.name && manifest.short_name && manifest.short_name.length <= 12,
        `${what}: named "${manifest.name}", "${manifest.short_name}" under the icon`);
  check(['standalone', 'fullscreen'].includes(manifest.display) &&
            manifest.orientation === 'portrait',
        `${what}: ${manifest.display}, ${manifest.orientation}`);
  const colour = /^#[0-9a-f]{6}$/i;
  check(colour.test(manifest.theme_color) && colour.test(manifest.background_color),
        `${what}: theme ${manifest.theme_color}, background ${manifest.background_color}`);
  for (const size of [192, 512]) {
    const icon = manifest.icons.find((i) => i.sizes === `${size}x${size}`);
    const file = path.join(dir, icon.src);
    const png = fs.readFileSync(file);
    const drawn = path.join(outDir, `icon-${size}.png`);
    const made = spawnSync(iconTool, [String(size), drawn], {stdio: 'inherit'});
    check(icon.type === 'image/png' && png.readUInt32BE(16) === size &&
              png.readUInt32BE(20) === size && made.status === 0 &&
              pixels(file).equals(pixels(drawn)),
          `${what}: the ${size} px icon is the game's own, as hoverbirds-icon draws it`);
  }
}

async function checkWhole(page) {
  const geometry = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const r = canvas.getBoundingClientRect();
    const body = getComputedStyle(document.body);
    const style = getComputedStyle(canvas);
    return {
      dpr: devicePixelRatio, backing: [canvas.width, canvas.height],
      rect: [r.left, r.top, r.width, r.height], view: [innerWidth, innerHeight],
      scroll: [document.documentElement.scrollWidth, document.documentElement.scrollHeight],
      body: [body.overflow, body.overscrollBehaviorY, body.touchAction, body.userSelect],
      menu: !canvas.dispatchEvent(new MouseEvent('contextmenu', {cancelable: true})),
      canvas: style.touchAction,
      viewport: document.querySelector('meta[name=viewport]').content,
    };
  });
  check(geometry.dpr === 3 && JSON.stringify(geometry.rect) === '[0,0,390,844]',
        'the canvas fills the 390 x 844 portrait screen');
  check(JSON.stringify(geometry.backing) === '[1170,2532]',
        'it draws at the density of the screen: 1170 x 2532 pixels');
  check(geometry.scroll[0] <= 390 && geometry.scroll[1] <= 844 &&
            JSON.stringify(geometry.body) === '["hidden","none","none","none"]' &&
            geometry.menu && geometry.canvas === 'none' && /user-scalable=no/.test(geometry.viewport),
        'no scroll, zoom, pull-to-refresh, selection or long-press menu: ' +
            JSON.stringify(geometry.body));
  const state = await dump(page);
  const [x, y, w, h] = state.viewport;
  check(x >= 0 && y >= 0 && x + w <= 1170 && y + h <= 2532 && (w === 1170 || h === 2532),
        'the game draws across the screen, inside it: ' + JSON.stringify(state.viewport));
  const log = await page.evaluate(() => hbPage.log.join('\n'));
  check(!/no text/.test(log), 'the page\'s cut-down font opens');
}

// On a phone with a notch the canvas keeps to the safe area, still at the screen's density.
async function checkSafeArea(browser, url) {
  const page = await openPhone(browser, url, {top: 47, bottom: 34, left: 0, right: 0});
  await sleep(200);
  const geometry = await page.evaluate(() => {
    const canvas = document.getElementById('canvas');
    const r = canvas.getBoundingClientRect();
    return {rect: [r.left, r.top, r.width, r.height], backing: [canvas.width, canvas.height]};
  });
  const [x, y, w, h] = (await dump(page)).viewport;
  check(JSON.stringify(geometry.rect) === '[0,47,390,763]' &&
            JSON.stringify(geometry.backing) === '[1170,2289]' && x >= 0 && y >= 0 &&
            x + w <= 1170 && y + h <= 2289,
        'with a notch\'s insets (47 px above, 34 below) the game keeps inside the safe area: ' +
            JSON.stringify(geometry));
  await page.close();
}

// The sound button is a world object: its centre on screen from the game's view (10 world
// units over the viewport's height, centred on it).
async function soundButton(page, state) {
  const [x, y, w, h] = state.viewport;
  const [wx, wy] = object(state, 'SoundButton').position;
  const unit = h / 10;
  return toPage(page, [x + w / 2 + wx * unit, y + h / 2 - wy * unit]);
}

const audio = (page) => page.evaluate(() => Module.SDL2.audioContext.state);

async function checkSoundAndTouches(page) {
  // A phone's browser holds the page's sound until a gesture; headless Chromium does not, so
  // the test holds it as a phone would.
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audioContext, {timeout: 10000});
  await page.evaluate(() => Module.SDL2.audioContext.suspend());
  check(await audio(page) === 'suspended', 'no sound before the first touch');
  let state = await dump(page);
  await touch(page, [await soundButton(page, state)]);
  state = await waitForState(page, (s) => s.prefs.Mute !== undefined, 'the sound button');
  await sleep(300);
  state = await dump(page);
  check(state.prefs.Mute === 1,
        'one touch on the sound button toggles it once (no second press from the mouse)');
  check(await audio(page) === 'running', 'the sound starts on that first touch');
  await touch(page, [await soundButton(page, state)]);
  await waitForState(page, (s) => s.prefs.Mute === 0, 'the sound back on');

  for (const name of ['Players2', 'PlayButton']) {
    await touch(page, [await toPage(page, centre(object(state, name).screenRect))]);
    await sleep(400);
    state = await dump(page);
  }
  const [x, y, w, h] = state.viewport;
  const strips = await Promise.all([1, 3].map((q) => toPage(page, [x + w * q / 4, y + h / 2])));
  const rising = (s) => ['Bird0', 'Bird1'].filter((n) => object(s, n).velocity[1] > 0).length;
  const falling = (s) => ['Bird0', 'Bird1'].every((n) => object(s, n).velocity[1] < 0);
  await touch(page, [strips[0]]);  // the first tap starts the game: both birds flap
  await waitForState(page, falling, 'both birds falling after the start');
  await touch(page, strips);
  await waitForState(page, (s) => rising(s) === 2, 'two birds lifted by two fingers');
  check(true, 'two fingers at once, one in each strip, lift both birds');
  await waitForState(page, falling, 'both birds falling again');
  await touch(page, [strips[1]]);
  state = await waitForState(page, (s) => rising(s) > 0, 'a bird lifted by one finger');
  check(rising(state) === 1, 'one finger in the second strip lifts one bird');
  await page.screenshot({path: path.join(outDir, 'phone-fingers.png')});
}

// What the game sends to the speakers: hbHeard counts the blocks of sound with something in
// them (SDL's audio node fills each block from the game's mixer).
async function listen(page) {
  await page.waitForFunction(() => Module.SDL2 && Module.SDL2.audio &&
                                   Module.SDL2.audio.scriptProcessorNode, {timeout: 10000});
  await page.evaluate(() => {
    const node = Module.SDL2.audio.scriptProcessorNode;
    const feed = node.onaudioprocess;
    window.hbHeard = 0;
    node.onaudioprocess = (event) => {
      feed(event);
      const out = event.outputBuffer;
      for (let c = 0; c < out.numberOfChannels; ++c) {
        if (out.getChannelData(c).some((s) => Math.abs(s) > 1e-4)) return void ++hbHeard;
      }
    };
  });
}
const heard = (page) => page.evaluate(() => hbHeard);

// A game on the autopilot, hidden behind another tab and shown again: it pauses while hidden,
// its sound held, and once shown waits with "tap to go on" for the touch that goes on.
async function checkHidden(browser, page) {
  await listen(page);
  let state = await dump(page);
  await touch(page, [await toPage(page, centre(object(state, 'PlayButton').screenRect))]);
  await sleep(400);
  state = await dump(page);
  await touch(page, [await toPage(page, centre(state.viewport))]);
  await waitForState(page, (s) => object(s, 'Bird0').simulated === true, 'the game running');
  await page.waitForFunction(() => hbHeard > 0, {timeout: 5000});
  check(true, 'the running game is heard');
  const other = await browser.newPage();
  await other.bringToFront();
  await page.waitForFunction(() => document.hidden, {timeout: 5000});
  const hidden = await waitForState(page, (s) => s.paused === true, 'a paused dump', 5000);
  check(true, 'a hidden tab gives a paused dump');
  await sleep(500);  // what was mixed before the pause has played
  const quiet = await heard(page);
  await sleep(1500);
  state = await dump(page);
  check(state.paused && state.time === hidden.time && state.realtime > hidden.realtime &&
            await heard(page) === quiet,
        'while the tab is hidden the game clock stands and no sound plays');
  await other.close();
  await page.bringToFront();
  await page.waitForFunction(() => !document.hidden, {timeout: 5000});
  const back = await waitForState(page, (s) => object(s, 'TapToGoOn').active, 'tap to go on');
  await sleep(1000);
  state = await dump(page);
  check(state.paused && state.time === back.time && state.realtime > back.realtime &&
            await heard(page) === quiet,
        'shown again, the game waits with "tap to go on", its sound held');
  await touch(page, [await toPage(page, centre(state.viewport))]);
  await waitForState(page, (s) => !s.paused && s.time > back.time, 'the game going on');
  await page.waitForFunction((before) => hbHeard > before, {timeout: 5000}, quiet);
  check(true, 'a touch goes on, and the sound with it');
}

// The service worker has stored the page's files; resolves with its cache's name.
async function offlineReady(page) {
  return page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;  // active: activating or later
    const worker = registration.active;
    if (worker.state === 'activating') {
      await new Promise((resolve) => worker.addEventListener('statechange', resolve));
    }
    const names = await caches.keys();
    const scope = new URL(registration.scope).pathname;
    const page = scope.endsWith('/settings/') ? 'settings' : 'store';
    const name = names.find((n) => n.startsWith('hoverbirds-' + page + '-'));
    const kept = name ? (await (await caches.open(name)).keys()).length : 0;
    return {state: registration.active.state, name, kept, names};
  });
}

async function checkOffline(page, server, dir) {
  const ready = await offlineReady(page);
  const version = fs.readFileSync(path.join(dir, 'sw.js'), 'utf8').match(/version = '(\w+)'/)[1];
  check(ready.state === 'activated' && ready.name.endsWith(version) && ready.kept === 8,
        `the service worker is ready, the page's 8 files in its cache ${ready.name}`);
  await page.waitForFunction(() => navigator.serviceWorker.controller !== null, {timeout: 5000});
  await stop(server);
  await page.reload();
  await firstFrame(page);
  const frames = await page.evaluate(() => hbPage.frames);
  await sleep(1500);
  check(await page.evaluate((before) => hbPage.frames > before + 5, frames) &&
            await page.evaluate(() => crossOriginIsolated),
        'with the network off, a reload still draws, cross-origin isolated');
  await page.screenshot({path: path.join(outDir, 'phone-offline.png')});
}

// A copy of the store page whose build changes between two visits: the new files come at the
// next visit and the old cache is dropped.
async function checkNewBuild(browser) {
  const dir = tempDir('hb-page-');
  for (const file of fs.readdirSync(webDir)) {
    if (/^(index\.|sw\.js|manifest|icon-)/.test(file)) {
      fs.copyFileSync(path.join(webDir, file), path.join(dir, file));
    }
  }
  const server = await serve(dir);
  const page = await openPhone(browser, server.base);
  const first = (await offlineReady(page)).name;
  fs.appendFileSync(path.join(dir, 'index.html'), '<!-- the next build -->\n');
  const worker = path.join(dir, 'sw.js');
  fs.writeFileSync(worker, fs.readFileSync(worker, 'utf8').replace(/version = '(\w+)'/,
                                                                   'version = \'$1next\''));
  // Newer by the clock too: the server answers a check within the copy's second "not modified".
  const later = new Date(Date.now() + 5000);
  for (const file of [worker, path.join(dir, 'index.html')]) fs.utimesSync(file, later, later);
  await page.reload();
  await firstFrame(page);
  // The browser looks for a new worker on the visit; under load it may take its time.
  const cacheState = () => page.evaluate(async () => {
    const registration = await navigator.serviceWorker.getRegistration();
    const workers = ['installing', 'waiting', 'active'].map((w) => registration[w] &&
                                                                    registration[w].state);
    return {names: await caches.keys(), workers};
  });
  const replaced = (seen) => !seen.names.includes(first) &&
                             seen.names.some((n) => n.endsWith('next'));
  let seen = await cacheState();
  for (const end = Date.now() + 30000; !replaced(seen) && Date.now() < end; await sleep(200)) {
    seen = await cacheState();
  }
  check(replaced(seen),
        'a new build\'s worker replaces the cache of the old one: ' + JSON.stringify(seen));
  await page.reload();
  await firstFrame(page);
  check(await page.evaluate(() => document.documentElement.outerHTML.includes('the next build')) ||
            (await page.content()).includes('the next build'),
        'the visit after it gets the new build\'s files');
  await page.close();
  await stop(server.child);
}

await runChecks(async () => {
  const browser = await startBrowser(puppeteer);
  const server = await serve(webDir);
  {
    const page = await openPhone(browser, server.base + 'settings/');
    await checkManifest(page, path.join(webDir, 'settings'), 'the settings page');
    const ready = await offlineReady(page);
    check(ready.state === 'activated' && ready.kept === 8,
          'the settings page\'s own service worker is ready, its files stored');
    await page.close();
  }
  const page = await openPhone(browser, server.base);
  await checkManifest(page, webDir, 'the store page');
  await checkWhole(page);
  await checkSafeArea(browser, server.base);
  await page.screenshot({path: path.join(outDir, 'phone-menu.png')});
  await checkSoundAndTouches(page);
  await page.close();
  const autopilot = await openPhone(browser, server.base + '?arg=--autopilot');
  await checkHidden(browser, autopilot);
  await checkOffline(autopilot, server.child, webDir);
  await autopilot.close();
  await checkNewBuild(browser);
  await browser.disconnect();
});
