// The web build played in Debian's Chromium, headless, with Playwright: on a
// phone-sized page with touch, the menu loads, a classic game starts, digits
// are placed by taps, a reload brings the same board back under Continue,
// the page still opens offline (service worker), and no console error shows.
// Screenshots at the phone size and at a desktop width, and the browser
// figures of bench/README.md, go to the output folder.
//
//   node browser-test.mjs --page build-web/page --out build-web/browser-test
//
// The browser is `chromium` on PATH, or SUDOKU_CHROMIUM.
import { chromium } from 'playwright-core';
import { execFileSync } from 'node:child_process';
import fs from 'node:fs';
import http from 'node:http';
import path from 'node:path';

const PHONE = { width: 390, height: 844 };
const DESKTOP = { width: 1280, height: 800 };
// Generous: a cold start compiles the wasm in a software-rendered browser.
const START_TIMEOUT_MS = 120000;
const STEP_TIMEOUT_MS = 30000;

function argument(name, fallback) {
  const at = process.argv.indexOf(name);
  return at >= 0 && process.argv[at + 1] ? process.argv[at + 1] : fallback;
}

const pageDir = path.resolve(argument('--page', 'build-web/page'));
const outDir = path.resolve(argument('--out', 'build-web/browser-test'));

class TestFailure extends Error {}
function check(condition, message) {
  if (!condition) throw new TestFailure(message);
}

// --- a static server for the page --------------------------------------------
const TYPES = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.mjs': 'text/javascript',
  '.css': 'text/css', '.wasm': 'application/wasm', '.data': 'application/octet-stream',
  '.png': 'image/png', '.svg': 'image/svg+xml', '.webmanifest': 'application/manifest+json',
};

function serve(root) {
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, 'http://localhost');
    let file = path.normalize(path.join(root, decodeURIComponent(url.pathname)));
    if (!file.startsWith(root)) {
      response.writeHead(403).end();
      return;
    }
    if (fs.existsSync(file) && fs.statSync(file).isDirectory()) file = path.join(file, 'index.html');
    fs.readFile(file, (error, body) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      response.writeHead(200, { 'Content-Type': TYPES[path.extname(file)] || 'application/octet-stream',
                                'Cache-Control': 'no-cache' });
      response.end(body);
    });
  });
  return new Promise((resolve) => server.listen(0, '127.0.0.1', () => resolve(server)));
}

function findChromium() {
  if (process.env.SUDOKU_CHROMIUM) return process.env.SUDOKU_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`]).toString().trim();
    } catch { /* try the next name */ }
  }
  throw new TestFailure('no Chromium found: install Debian\'s chromium or set SUDOKU_CHROMIUM');
}

// --- the game as the test sees it --------------------------------------------
class Game {
  constructor(page, name) {
    this.page = page;
    this.name = name;
    this.consoleLines = [];
    this.errors = [];
    page.on('console', (message) => {
      const line = `[${message.type()}] ${message.text()}`;
      this.consoleLines.push(line);
      if (message.type() === 'error') this.errors.push(line);
    });
    page.on('pageerror', (error) => this.errors.push(`[pageerror] ${error.message}`));
    page.on('crash', () => this.errors.push('[crash] the page crashed'));
  }

  async open(url) {
    await this.page.goto(url, { timeout: START_TIMEOUT_MS });
    await this.waitForStart();
  }

  async waitForStart() {
    await this.page.waitForFunction(() => window.Module && Module.sudokuFirstFrameMs !== undefined,
      null, { timeout: START_TIMEOUT_MS }).catch(() => {
      throw new TestFailure(`${this.name}: the game drew no frame within ${START_TIMEOUT_MS / 1000} s`);
    });
  }

  async state() {
    const line = await this.page.evaluate(() => UTF8ToString(Module._sudoku_web_state()));
    return JSON.parse(line);
  }

  async waitForScreen(screen, popups = []) {
    const wanted = JSON.stringify(popups);
    await this.page.waitForFunction(([screenId, popupList]) => {
      const state = JSON.parse(UTF8ToString(Module._sudoku_web_state()));
      return state && state.screen === screenId && JSON.stringify(state.popups) === popupList;
    }, [screen, wanted], { timeout: STEP_TIMEOUT_MS }).catch(async () => {
      const now = await this.state();
      throw new TestFailure(`${this.name}: expected the screen "${screen}" with popups ${wanted}, ` +
        `the game shows "${now && now.screen}" with ${JSON.stringify(now && now.popups)}`);
    });
  }

  // The centre of an object in page coordinates: a path, or "cell R C" and
  // "digit D" as the game's script steps name them.
  async centreOf(what) {
    const deadline = Date.now() + STEP_TIMEOUT_MS;
    for (;;) {
      const found = await this.page.evaluate((wanted) => {
        const object = JSON.parse(Module.ccall('sudoku_web_locate', 'string', ['string'], [wanted]));
        const box = Module.canvas.getBoundingClientRect();
        return object && { x: box.left + object.x + object.width / 2, y: box.top + object.y + object.height / 2 };
      }, what);
      if (found) return found;
      if (Date.now() > deadline) throw new TestFailure(`${this.name}: nothing to tap at "${what}"`);
      await this.page.waitForTimeout(100);
    }
  }

  async tap(objectPath, { touch = true, settle = 150 } = {}) {
    const point = await this.centreOf(objectPath);
    if (touch) await this.page.touchscreen.tap(point.x, point.y);
    else await this.page.mouse.click(point.x, point.y);
    await this.page.waitForTimeout(settle);
  }

  async screenshot(file) {
    await this.page.screenshot({ path: path.join(outDir, file) });
  }

  async storageIdle() {
    await this.page.waitForFunction(() => Module.sudokuStorage && !Module.sudokuStorage.busy,
      null, { timeout: STEP_TIMEOUT_MS });
  }

  failIfErrors() {
    check(this.errors.length === 0, `${this.name}: the console showed errors:\n  ${this.errors.join('\n  ')}`);
  }
}

// The solution digit of a cell as the player sees it, from the level record.
function solution(level, row, col) {
  const raw = level.correctNumbersList[row].elements[col];
  return ((raw + level.numClueRandom) % level.gridSize) + 1;
}

function openCells(level) {
  const cells = [];
  for (let row = 0; row < level.gridSize; ++row)
    for (let col = 0; col < level.gridSize; ++col)
      if (level.defaultState[row].elements[col] === -1 && level.cellsData[row].cells[col].num !== solution(level, row, col))
        cells.push([row, col]);
  return cells;
}

function placed(level, row, col) {
  return level.cellsData[row].cells[col].num;
}

// Frame intervals of the page's animation timer, which calls each game frame.
function frameIntervals(page, frames) {
  return page.evaluate((count) => new Promise((resolve) => {
    const stamps = [];
    const step = (time) => {
      stamps.push(time);
      if (stamps.length > count) resolve(stamps.slice(1).map((t, i) => t - stamps[i]));
      else requestAnimationFrame(step);
    };
    requestAnimationFrame(step);
  }), frames);
}

function summarise(intervals) {
  const sorted = [...intervals].sort((a, b) => a - b);
  const at = (q) => sorted[Math.min(sorted.length - 1, Math.floor(q * sorted.length))];
  const mean = intervals.reduce((sum, value) => sum + value, 0) / intervals.length;
  return { frames: intervals.length, meanMs: +mean.toFixed(2), p50Ms: +at(0.5).toFixed(2),
           p95Ms: +at(0.95).toFixed(2), maxMs: +sorted[sorted.length - 1].toFixed(2) };
}

const BEGINNER = 'popups/newgame/card/list/content/list_item_0/list_item_view';

// Plays `body` on a page of its own profile; a failure shows the page's last
// console lines and leaves a screenshot of the moment.
async function onPage(browser, name, contextOptions, body) {
  const context = await browser.newContext(contextOptions);
  const game = new Game(await context.newPage(), name);
  try {
    await body(game, context);
    game.failIfErrors();
  } catch (error) {
    console.error(`--- console of the ${name} page (last lines) ---\n${game.consoleLines.slice(-60).join('\n')}`);
    await game.screenshot(`${name}-failure.png`).catch(() => {});
    throw error;
  } finally {
    await context.close();
  }
}

function phoneRun(browser, url, figures) {
  const options = { viewport: PHONE, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
  return onPage(browser, 'phone', options, async (game, context) => {
    await game.open(url);
    figures.firstFrameMs = Math.round(await game.page.evaluate(() => Module.sudokuFirstFrameMs));
    await game.waitForScreen('menu');
    await game.page.waitForTimeout(1000);
    await game.screenshot('phone-menu.png');

    await game.tap('menu/play_button', { settle: 700 });
    await game.waitForScreen('menu', ['newgame']);
    // Browsers hold sound until a touch; the first one starts it.
    const audio = await game.page.evaluate(() => Module.SDL2 && Module.SDL2.audioContext && Module.SDL2.audioContext.state);
    check(audio === 'running', `phone: the sound is "${audio}" after the first touch, not running`);
    // The board's entry animation is timed as it plays.
    const entry = frameIntervals(game.page, 90);
    await game.tap(BEGINNER, { settle: 0 });
    figures.boardEntry = summarise(await entry);
    await game.waitForScreen('game');
    await game.page.waitForTimeout(1000);

    const start = (await game.state()).level;
    check(start && start.gridSize === 9, 'phone: the classic game has no 9 x 9 level');
    const cells = openCells(start).slice(0, 3);
    check(cells.length === 3, 'phone: the new game has fewer than three open cells');
    for (const [row, col] of cells) {
      await game.tap(`cell ${row} ${col}`);
      await game.tap(`digit ${solution(start, row, col)}`, { settle: 400 });
    }
    const played = (await game.state()).level;
    for (const [row, col] of cells)
      check(placed(played, row, col) === solution(start, row, col),
        `phone: the tapped digit ${solution(start, row, col)} is not in cell ${row},${col}`);
    await game.screenshot('phone-game.png');

    // What a tap saved reaches the browser's storage within moments; hiding
    // the page (as a phone does before it drops a tab) saves once more.
    await game.page.waitForTimeout(300);
    await game.storageIdle();
    const savesBefore = await game.page.evaluate(() => Module.sudokuStorage.saves);
    await game.page.evaluate(() => Module._sudoku_web_page_hidden(1));
    await game.storageIdle();
    const savesHidden = await game.page.evaluate(() => Module.sudokuStorage.saves);
    check(savesHidden > savesBefore, 'phone: hiding the page did not save to the browser storage');
    await game.page.evaluate(() => Module._sudoku_web_page_hidden(0));
    await game.page.reload({ timeout: START_TIMEOUT_MS });
    await game.waitForStart();
    await game.waitForScreen('menu');
    await game.page.waitForTimeout(800);
    await game.tap('menu/continue_button', { settle: 1500 });
    await game.waitForScreen('game');
    const resumed = (await game.state()).level;
    check(JSON.stringify(resumed.cellsData) === JSON.stringify(played.cellsData),
      'phone: Continue after the reload does not show the board as it was left');
    check(JSON.stringify(resumed.undoStack) === JSON.stringify(played.undoStack),
      'phone: Continue after the reload lost the undo steps');
    await game.screenshot('phone-continued.png');

    // The browser's back gesture is the game's back key: the game goes, the menu comes.
    await game.page.evaluate(() => history.back());
    await game.waitForScreen('menu');
    check((await game.page.evaluate(() => location.pathname)) === '/', 'phone: the back gesture left the page');

    // Offline after the first load: the service worker answers the reload.
    await game.page.evaluate(() => navigator.serviceWorker.ready);
    await game.storageIdle();
    await context.setOffline(true);
    await game.page.reload({ timeout: START_TIMEOUT_MS });
    await game.waitForStart();
    await game.waitForScreen('menu');
    await context.setOffline(false);
    // The browser itself reports the failed network checks of an offline page.
    game.errors = game.errors.filter((line) => !/ERR_INTERNET_DISCONNECTED/.test(line));
  });
}

function desktopRun(browser, url) {
  return onPage(browser, 'desktop', { viewport: DESKTOP }, async (game) => {
    await game.open(url);
    await game.waitForScreen('menu');
    await game.page.waitForTimeout(1000);
    await game.screenshot('desktop-menu.png');
    // A fresh profile: a new game, by mouse.
    await game.tap('menu/play_button', { touch: false, settle: 700 });
    await game.waitForScreen('menu', ['newgame']);
    await game.tap(BEGINNER, { touch: false, settle: 1500 });
    await game.waitForScreen('game');
    await game.screenshot('desktop-game.png');
    // A window made taller: the canvas and the game follow it.
    await game.page.setViewportSize({ width: 1000, height: 1200 });
    await game.page.waitForTimeout(800);
    const cell = await game.centreOf('cell 8 8');
    const box = await game.page.evaluate(() => Module.canvas.getBoundingClientRect().toJSON());
    check(box.height === 1200 && cell.y > box.top + box.height * 0.5 && cell.y < box.bottom,
      `desktop: after a resize the board does not fill the taller canvas (${JSON.stringify({ box, cell })})`);
    await game.screenshot('desktop-resized.png');
    // Escape is the back key: the game goes, the menu comes.
    await game.page.keyboard.press('Escape');
    await game.waitForScreen('menu');
  });
}

async function main() {
  check(fs.existsSync(path.join(pageDir, 'sudoku.wasm')), `no web build in ${pageDir} (scripts/web-build.sh makes it)`);
  // Pictures of an earlier run never pass for this one's.
  fs.rmSync(outDir, { recursive: true, force: true });
  fs.mkdirSync(outDir, { recursive: true });
  const server = await serve(pageDir);
  const url = `http://127.0.0.1:${server.address().port}/`;
  const executablePath = findChromium();
  const browser = await chromium.launch({
    executablePath,
    headless: true,
    timeout: START_TIMEOUT_MS,
    // Software WebGL: the test machine has no GPU.
    args: ['--no-sandbox', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist'],
  });
  const figures = { browser: browser.version() };
  try {
    await phoneRun(browser, url, figures);
    await desktopRun(browser, url);
  } finally {
    await browser.close();
    server.close();
  }
  for (const file of ['sudoku.wasm', 'sudoku.data', 'sudoku.js'])
    figures[file] = fs.statSync(path.join(pageDir, file)).size;
  fs.writeFileSync(path.join(outDir, 'figures.json'), JSON.stringify(figures, null, 2) + '\n');
  console.log(`browser test passed; screenshots and figures in ${outDir}`);
  console.log(JSON.stringify(figures));
}

main().catch((error) => {
  console.error(`browser test FAILED: ${error instanceof TestFailure ? error.message : error.stack || error}`);
  process.exit(1);
});
