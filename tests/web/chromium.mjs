// What the browser tests and the web benchmark share: Debian's Chromium and scripts/serve-web,
// each started here and stopped by its pid, and puppeteer-core from the web cache.
import {spawn} from 'node:child_process';
import fs from 'node:fs';
import net from 'node:net';
import os from 'node:os';
import path from 'node:path';

export const repo = path.resolve(path.dirname(new URL(import.meta.url).pathname), '../..');
const children = [];

export class Failure extends Error {}
export function check(condition, message) {
  if (!condition) throw new Failure(message);
  console.log('ok: ' + message);
}
export const sleep = (ms) => new Promise((resolve) => setTimeout(resolve, ms));

export async function loadPuppeteer(puppeteerDir) {
  const {default: puppeteer} =
      await import(path.resolve(puppeteerDir, 'node_modules/puppeteer-core/lib/puppeteer',
                                'puppeteer-core.js'));
  return puppeteer;
}

// A new folder in the system's temporary folder, named from PREFIX, removed when this process
// ends (after the processes started here, see runChecks).
const tempDirs = [];
process.on('exit', () => tempDirs.forEach((dir) => fs.rmSync(dir, {recursive: true, force: true})));
export function tempDir(prefix) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), prefix));
  tempDirs.push(dir);
  return dir;
}

// Ends CHILD (SIGTERM, then SIGKILL after five seconds) and resolves once it has.
export function stop(child) {
  if (child.exitCode !== null || child.signalCode !== null) return Promise.resolve();
  return new Promise((resolve) => {
    const timer = setTimeout(() => process.kill(child.pid, 'SIGKILL'), 5000);
    child.on('exit', () => { clearTimeout(timer); resolve(); });
    process.kill(child.pid, 'SIGTERM');
  });
}
// Ends every process started here.
export async function stopAll() { await Promise.all(children.map(stop)); }

// Runs CHECKS, the body of a browser test, and exits: 0 once they all hold, 1 at the first that
// fails. Every process started here is ended either way.
export async function runChecks(checks) {
  let status = 0;
  try {
    await checks();
  } catch (error) {
    console.error('FAIL: ' + (error instanceof Failure ? error.message : error.stack));
    status = 1;
  } finally {
    await stopAll();
  }
  process.exit(status);
}

export function freePort() {
  return new Promise((resolve) => {
    const server = net.createServer().listen(0, '127.0.0.1', () => {
      const {port} = server.address();
      server.close(() => resolve(port));
    });
  });
}

// Both sides of the determinism check tell local time in one zone.
export const env = {...process.env, TZ: 'UTC'};

// Starts COMMAND (in ENVIRONMENT); resolves with {child, value}, VALUE the first match of PATTERN
// in its output.
export function startAndRead(command, args, pattern, environment = env) {
  return new Promise((resolve, reject) => {
    const child = spawn(command, args, {stdio: ['ignore', 'pipe', 'pipe'], env: environment});
    children.push(child);
    let seen = '';
    const timer = setTimeout(() => reject(new Error(command + ' did not start: ' + seen)), 30000);
    const read = (chunk) => {
      seen += chunk;
      const match = seen.match(pattern);
      if (match) {
        clearTimeout(timer);
        resolve({child, value: match[1]});
      }
    };
    child.stdout.on('data', read);
    child.stderr.on('data', read);
    child.on('exit', (code) => reject(new Error(command + ' ended (' + code + '): ' + seen)));
  });
}

// scripts/serve-web serving WEBDIR on PORT (0: a free one); resolves with {child, base}.
export async function serve(webDir, port = 0) {
  const args = [path.join(repo, 'scripts/serve-web'), String(port), webDir];
  const {child, value} = await startAndRead('python3', args, /(http:\/\/127\.0\.0\.1:\d+\/)/);
  return {child, base: value};
}

// Headless Chromium with a fresh profile, EXTRA flags added; resolves with puppeteer's browser.
// Its temporary files (the folder of the socket that keeps one browser to a profile, which it
// leaves behind when stopped) go in a folder of ours.
export async function startBrowser(puppeteer, extra = []) {
  const profile = tempDir('hb-chromium-');
  const temporary = {...env, TMPDIR: tempDir('hb-chromium-tmp-')};
  const args = ['--headless=new', '--remote-debugging-port=0', '--user-data-dir=' + profile,
                '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--mute-audio',
                '--no-first-run', '--window-size=540,960', ...extra, 'about:blank'];
  if (process.getuid() === 0) args.unshift('--no-sandbox');  // Chromium's sandbox refuses root
  const {value} = await startAndRead('chromium', args, /DevTools listening on (ws:\S+)/, temporary);
  const view = {width: 540, height: 960};
  return puppeteer.connect({browserWSEndpoint: value, defaultViewport: view});
}

// Resolves once the page's game has drawn its first frame.
export async function firstFrame(page) {
  await page.waitForFunction(() => window.hbPage && window.hbPage.firstFrameAt !== null,
                             {timeout: 60000});
}
