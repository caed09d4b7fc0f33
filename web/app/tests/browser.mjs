// What the browser tests share: web/dist served on a free port, Debian's chromium driven by
// playwright-core, and the native program to compare with.
import { chromium } from 'playwright-core';
import path from 'node:path';
import { fileURLToPath } from 'node:url';

import { serveFolder } from '../serve.mjs';

export const sourceDir = process.env.ZENSIO_SOURCE ?? path.resolve(path.dirname(fileURLToPath(import.meta.url)), '../../..');
export const dist = process.env.ZENSIO_DIST ?? path.join(sourceDir, 'web/dist');
export { nativeEvaluation, nativeProgram } from '../../tests/native.mjs';
const chromiumPath = process.env.ZENSIO_CHROMIUM ?? '/usr/bin/chromium';

export const example = (name) => path.join(sourceDir, 'examples', name);

export async function startServer() {
    const server = await serveFolder(dist, 0);
    return { server, url: `http://127.0.0.1:${server.address().port}/` };
}

export function stopServer(server) {
    server.closeAllConnections();
    return new Promise((resolve) => server.close(resolve));
}

export function launchBrowser() {
    return chromium.launch({ executablePath: chromiumPath, headless: true, args: ['--no-sandbox'] });
}

// A page of the app with the engine loaded; without the File System Access API unless asked, so
// that saving is a download the test can catch.
export async function openApp(browser, url, { viewport = { width: 1366, height: 768 }, saveInPlace = false, ...options } = {}) {
    const context = await browser.newContext({ viewport, acceptDownloads: true, ...options });
    if (!saveInPlace)
        await context.addInitScript(() => Object.defineProperty(window, 'showSaveFilePicker', { value: undefined }));
    const page = await context.newPage();
    const problems = [];
    page.on('pageerror', (error) => problems.push(error.message));
    page.on('console', (message) => message.type() === 'error' && problems.push(message.text()));
    await page.goto(url);
    await page.waitForSelector('#sheet[aria-busy="false"]');
    return { context, page, problems };
}

// Chooses an entry of a points list as a user does: the list gets its entries when it is used.
export async function choosePoints(list, value) {
    await list.focus();
    await list.selectOption(value);
}

// Waits until the function, run in the page, returns true. Playwright's own waitForFunction
// compiles it with eval, which the app's Content Security Policy forbids.
export async function waitUntil(page, test, argument, timeout = 10_000) {
    const end = Date.now() + timeout;
    while (!(await page.evaluate(test, argument))) {
        if (Date.now() > end)
            throw new Error(`waited ${timeout} ms in vain for ${test}`);
        await new Promise((resolve) => setTimeout(resolve, 50));
    }
}

// Opens a grade file as the user would, confirming the notices that come with it.
export async function openFile(page, file) {
    await page.setInputFiles('#open-file', file);
    await waitUntil(page, (name) => document.getElementById('status').textContent === `${name} ist geöffnet.`, path.basename(file));
    while ((await page.locator('dialog.message[open]').count()) > 0)
        await answerDialog(page, 'OK');
}

// The result fields and messages as the page shows them.
export function shownResults(page) {
    return page.evaluate(() => {
        const value = (key) => document.getElementById(`result-${key}`).value;
        return {
            examBlock: value('examBlock'),
            lk: [0, 1, 2, 3].map((i) => value(`lk${i}`)),
            lkBlockTotal: value('lkBlockTotal'),
            gkSum: value('gkSum'),
            gkCount: value('gkCount'),
            total: value('total'),
            grade: value('grade'),
            verdict: document.getElementById('verdict').textContent,
            messages: [...document.querySelectorAll('.messages button')].map((button) => button.textContent),
        };
    });
}

// Answers the dialog that is open with the button of that label.
export async function answerDialog(page, label) {
    await page.locator('dialog[open] .dialog-buttons button', { hasText: label }).last().click();
}
