// play.mjs: plays the web build in headless Chromium on a phone's screen with real touches:
// boot, the tutorial closed with a tap, level 1 won with a swipe, Next, level 2, then a reload
// that must keep the progress. Pictures go to <build>/test-shots/; sizes and timings are printed.
import http from 'node:http';
import fs from 'node:fs';
import os from 'node:os';
import path from 'node:path';
import zlib from 'node:zlib';
import puppeteer from 'puppeteer-core';

const build = path.resolve(process.argv[2] || 'build-web');
const shots = path.join(build, 'test-shots');
fs.mkdirSync(shots, {recursive: true});

const types = {'.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
               '.json': 'application/json', '.ttf': 'font/ttf', '.data': 'application/octet-stream', '.svg': 'image/svg+xml'};

// A tiny static server with the headers a page needs for threads (cross-origin isolation).
const requested = new Set();
const server = http.createServer((request, response) => {
  const name = decodeURIComponent(new URL(request.url, 'http://x').pathname);
  requested.add(name);
  const file = path.join(build, name === '/' ? 'index.html' : name);
  if (!file.startsWith(build) || !fs.existsSync(file) || fs.statSync(file).isDirectory()) {
    response.writeHead(404);
    response.end('not found');
    return;
  }
  response.writeHead(200, {
    'Content-Type': types[path.extname(file)] || 'application/octet-stream',
    'Cross-Origin-Opener-Policy': 'same-origin',
    'Cross-Origin-Embedder-Policy': 'require-corp',
    'Cache-Control': 'no-store',
  });
  fs.createReadStream(file).pipe(response);
});
await new Promise((resolve) => server.listen(0, '127.0.0.1', resolve));
const origin = `http://127.0.0.1:${server.address().port}`;

const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'slidegate-chromium-'));
const browser = await puppeteer.launch({
  executablePath: process.env.CHROMIUM || '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,  // kept across the reload, as a phone's browser keeps its storage
  args: ['--no-sandbox', '--autoplay-policy=no-user-gesture-required', '--mute-audio'],
});

let failures = 0;
function check(what, ok, detail = '') {
  console.log(`${ok ? 'ok  ' : 'FAIL'} ${what}${detail ? ': ' + detail : ''}`);
  if (!ok) failures++;
}

const page = await browser.newPage();
const errors = [];
page.on('pageerror', (e) => errors.push(String(e)));
const logs = [];
page.on('console', (m) => {
  logs.push(m.text());
  if (m.type() === 'error') errors.push(m.text());
});
// A phone in portrait: 390 x 844 page pixels at 3 device pixels each, with touch.
const phone = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
await page.setViewport(phone);

const snapshot = () => page.evaluate(
  () => JSON.parse(Module.ccall('sg_probe_snapshot', 'string', [], [])));
const button = (name) => page.evaluate(
  (n) => JSON.parse(Module.ccall('sg_probe_button', 'string', ['string'], [n])), name);
const frames = (count) => page.evaluate((n) => new Promise((resolve) => {
  const step = () => (n-- <= 0 ? resolve() : requestAnimationFrame(step));
  requestAnimationFrame(step);
}), count);
async function until(what, test, seconds = 20, report = true) {
  const end = Date.now() + seconds * 1000;
  let last;
  while (Date.now() < end) {
    try {
      last = await snapshot();
      if (test(last)) return last;
    } catch (e) { last = String(e); }
    await frames(5);
  }
  if (report) check(what, false, 'last seen ' + JSON.stringify(last).slice(0, 400));
  return last;
}
async function expect(what, test, seconds) {
  const last = await until(what, test, seconds);
  if (test(last)) check(what, true);
  return last;
}
// A full-screen advert on screen is closed with its close button, by touch, as a player would.
async function closeAdverts() {
  for (let i = 0; i < 5; ++i) {
    const s = await snapshot();
    if (!s.ads?.onScreen) return;
    const close = await page.evaluate(
      () => JSON.parse(Module.ccall('sg_probe_advert_close', 'string', [], [])));
    await page.touchscreen.tap(close.x, close.y);
    await frames(10);
  }
}
const shot = (name) => page.screenshot({path: path.join(shots, name)});

async function boot() {
  const started = Date.now();
  await page.goto(origin + '/', {waitUntil: 'load'});
  await page.waitForFunction(() => window.Module && Module.firstFrameMs !== null, {timeout: 60000});
  const firstFrame = await page.evaluate(() => Module.firstFrameMs);
  const placed = await until('the level is placed', (s) => s.scene === 'Game' && 'state' in s);
  return {firstFrame, wall: Date.now() - started, placed};
}

// Boot from an empty browser: level 1 under its tutorial. The first open shows an app-open
// advert from the simulated network, which is closed by touch.
const first = await boot();
check('boots to level 1', first.placed.record && first.placed.record.mapLevel === 0);
await expect('level 1 shows its tutorial', (s) => s.ui?.UIInGame?.tutorial === true, 5);
const advert = await until('', (s) => s.ads?.onScreen, 4, false);
if (advert?.ads?.onScreen) {
  await shot('0-app-open-advert.png');
  await closeAdverts();
}
await frames(30);
await shot('1-level-start.png');

// A tap anywhere closes the tutorial.
await page.touchscreen.tap(phone.width / 2, phone.height / 2);
await expect('the tap closes the tutorial', (s) => s.ui?.UIInGame?.tutorial === false, 5);

// One swipe to the right with a finger, its moves spread over frames.
const y = phone.height / 2;
await page.touchscreen.touchStart(100, y);
await frames(2);
for (const x of [140, 180, 220]) {
  await page.touchscreen.touchMove(x, y);
  await frames(2);
}
await page.touchscreen.touchEnd();
const won = await expect('the swipe wins level 1',
                        (s) => s.state === 'End' && (s.panels || []).includes('UIWin'), 10);
check('the win advances the level', won.record?.mapLevel === 1);
await frames(60);
await shot('2-win.png');

// Next, pressed where the win panel shows it.
const next = await button('UIWin._btnNext');
check('the win panel shows Next', next !== null);
if (next) await page.touchscreen.tap(next.x, next.y);
// An interstitial may come between the levels.
await until('', (s) => s.ads?.onScreen || s.record?.mapLevel === 1 && s.state === 'Start', 8, false);
await closeAdverts();
await expect('Next plays level 2', (s) => s.scene === 'Game' && s.state === 'Start' &&
            !(s.panels || []).includes('UIWin') && s.record?.mapLevel === 1, 15);
await frames(30);
await shot('3-level-2.png');

// The frame's cost at rest, from the page's own timer, over two seconds.
await page.evaluate(() => { Module.frameMs = []; });
await new Promise((resolve) => setTimeout(resolve, 2000));
const cost = await page.evaluate(() => {
  const ms = Module.frameMs.slice().sort((a, b) => a - b);
  return {frames: ms.length, median: ms[ms.length >> 1], p95: ms[Math.floor(ms.length * 0.95)]};
});

// The browser going offline is the device losing its network: the game's check halts play with
// its notice (time stands still) until the network is back.
await page.setOfflineMode(true);
const offline = await expect('offline halts play', (s) => s.timeScale === 0, 10);
await frames(20);
await shot('5-offline.png');
await page.setOfflineMode(false);
await expect('back online, play goes on', (s) => s.timeScale === 1, 10);

// Another tab in front hides the page: the game pauses and saves, as an app sent to the
// background does; back in front it resumes.
const saved = () => page.evaluate(() => localStorage.getItem('slidegate/UserData'));
await page.evaluate(() => localStorage.removeItem('slidegate/UserData'));
const other = await browser.newPage();
await other.bringToFront();
const hidden = await page.evaluate(() => document.visibilityState);
check('another tab hides the page', hidden === 'hidden', hidden);
check('hiding the page saves the progress', (await saved()) !== null);
const stillAt = (await snapshot()).timer?.currentTime;
await page.bringToFront();
await other.close();
await expect('the page in front plays again', (s) => s.timer?.currentTime !== stillAt, 5);

// A reload keeps the progress: level 2 again, the tutorial not shown.
const again = await boot();
await until('', (s) => s.ads?.onScreen, 4, false);
await closeAdverts();
check('a reload keeps the progress', again.placed.record?.mapLevel === 1,
      'mapLevel ' + again.placed.record?.mapLevel);
await frames(30);
await shot('4-after-reload.png');

check('the remote settings are fetched from the page\'s server',
      requested.has('/RemoteServer.json') && !logs.some((l) => l.includes('Remote config: the fetch')),
      logs.filter((l) => l.includes('Remote config')).join(' | '));
check('no script errors', errors.length === 0, errors.slice(0, 5).join(' | '));

// What a phone downloads, compressed as a server would send it.
let bytes = 0, compressed = 0;
for (const name of ['index.html', 'slidegate.js', 'slidegate.worker.js', 'slidegate.wasm',
                    'slidegate.data']) {
  const data = fs.readFileSync(path.join(build, name));
  bytes += data.length;
  compressed += zlib.gzipSync(data, {level: 9}).length;
}
console.log(`download: ${(bytes / 1e6).toFixed(2)} MB, ${(compressed / 1e6).toFixed(2)} MB gzipped`);
console.log(`first frame: ${first.firstFrame.toFixed(0)} ms after navigation (fresh), ` +
            `${again.firstFrame.toFixed(0)} ms (reload)`);
console.log(`frame at rest: median ${cost.median?.toFixed(2)} ms, 95th percentile ` +
            `${cost.p95?.toFixed(2)} ms over ${cost.frames} frames`);
console.log(`pictures: ${shots}`);

await browser.close();
server.close();
fs.rmSync(profile, {recursive: true, force: true});
process.exit(failures ? 1 : 0);
