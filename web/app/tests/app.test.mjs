// Zensio im Browser through Debian's chromium: the figures of the examples as the native program
// computes them, typing, the course choice, "Beste Wertung", saving and opening again, working
// offline, and no accessibility violation that axe-core finds.
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, readFileSync, readdirSync, rmSync, writeFileSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { answerDialog, choosePoints, example, launchBrowser, nativeEvaluation, openApp, openFile, shownResults, sourceDir, startServer, stopServer, waitUntil } from './browser.mjs';

const require = createRequire(import.meta.url);
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const examples = readdirSync(path.join(sourceDir, 'examples')).filter((name) => name.endsWith('.zsn')).sort().map(example);

let browser;
let served;
// The files the tests write, removed with the folder when they are done.
let scratch;

before(async () => {
    scratch = mkdtempSync(path.join(tmpdir(), 'zensio-'));
    served = await startServer();
    browser = await launchBrowser();
});

after(async () => {
    await browser?.close();
    if (served)
        await stopServer(served.server);
    if (scratch)
        rmSync(scratch, { recursive: true, force: true });
});

// A new folder for one test's files.
const scratchFolder = () => mkdtempSync(path.join(scratch, 'test-'));

// What the page must show for one line of `zensio --evaluate --json`.
function expectedResults(native) {
    const number = (value) => String(value);
    return {
        lk: native.lk.slice(0, 4).map(number),
        lkBlockTotal: number(native.lk[6]),
        gkSum: number(native.gkSum),
        gkCount: number(native.gkCount),
        total: native.passed ? number(native.total) : '',
        grade: native.passed ? native.grade : '',
        verdict: native.resultText,
        messages: native.messages,
    };
}

test('each example shows the figures of zensio --evaluate --json', async () => {
    const native = nativeEvaluation(examples);
    const { context, page, problems } = await openApp(browser, served.url);
    for (const [i, file] of examples.entries()) {
        await openFile(page, file);
        const { examBlock, ...shown } = await shownResults(page);
        assert.deepEqual(shown, expectedResults(native[i]), file);
        assert.equal(examBlock === '' ? '' : Number(examBlock), examBlock === '' ? '' : native[i].examBlock, file);
    }
    assert.deepEqual(problems, []);
    await context.close();
});

test('typing a grade changes the results at once; a damaged file changes nothing', async () => {
    const { context, page } = await openApp(browser, served.url);
    await openFile(page, example('bestanden.zsn'));
    const before = await shownResults(page);
    const list = page.getByLabel('Punkte Deu Q1', { exact: true });
    const current = await list.inputValue();
    await choosePoints(list, current === '15' ? '0' : '15');
    const changed = await shownResults(page);
    assert.notEqual(changed.lkBlockTotal + changed.gkSum, before.lkBlockTotal + before.gkSum);

    const damaged = path.join(scratchFolder(), 'kaputt.zsn');
    writeFileSync(damaged, readFileSync(example('bestanden.zsn')).subarray(0, 100));
    await page.setInputFiles('#open-file', damaged);
    await answerDialog(page, 'Nein');
    await page.waitForSelector('dialog.message[open]');
    assert.match(await page.locator('dialog[open]').innerText(), /Unerwartetes Dateiformat\./);
    await answerDialog(page, 'OK');
    assert.deepEqual(await shownResults(page), changed);
    await context.close();
});

test('a whole course choice builds the sheet', async () => {
    const { context, page } = await openApp(browser, served.url);
    await page.click('#cmd-courses');
    const dialog = page.locator('dialog.course-dialog');
    await dialog.waitFor();
    // Each list gets its first open subject that no other list holds; picking one twice moves it.
    const chosen = [];
    for (const list of ['lk1', 'lk2', 'pf3', 'pf4', 'pf5']) {
        const select = dialog.locator(`#choice-${list}`);
        const open = await select.locator('option:not([disabled])').evaluateAll((options) => options.map((option) => option.value));
        const subject = open.find((code) => code !== '' && !chosen.includes(code));
        await select.selectOption(subject);
        chosen.push(subject);
    }
    await dialog.locator('#kind-muendlich').check();
    for (const box of ['#box-religion', '#box-ethik']) {
        if ((await dialog.locator('.still').innerText()) !== 'alles gewählt' && (await dialog.locator(box).isEnabled()))
            await dialog.locator(box).check();
    }
    assert.equal(await dialog.locator('.still').innerText(), 'alles gewählt');
    assert.match(await dialog.locator('.outlook').innerText(), /Kombination/);
    assert.match(await dialog.locator('#mandatory-count').innerText(), /^\d+$/);
    await dialog.getByRole('button', { name: 'OK', exact: true }).click();
    // The notices the desktop shows before taking the choice over, then the reminders.
    while (await page.locator('dialog[open]').count() > 0) {
        assert.equal(await page.locator('dialog.course-dialog[open]').count(), 0, await page.locator('dialog[open]').innerText());
        await answerDialog(page, 'OK');
    }
    const subjects = await page.$$eval('.grid th.subject', (cells) => cells.map((cell) => cell.textContent));
    assert.ok(subjects.slice(0, 5).every((code) => !/LK|GK/.test(code)), subjects.join(' '));
    assert.equal(await page.getByLabel(`Punkte ${subjects[0]} Q1`, { exact: true }).isEnabled(), true);
    await context.close();
});

test('"Beste Wertung" applies the native best choice and undoes it', async () => {
    const native = nativeEvaluation(examples, ['--best']);
    const index = native.findIndex((line) => line.best?.possible && line.best.changed.length > 0);
    assert.ok(index >= 0, 'an example with a better choice');
    const { context, page } = await openApp(browser, served.url);
    await openFile(page, examples[index]);
    const before = await shownResults(page);
    await page.click('#cmd-best');
    await answerDialog(page, 'Übernehmen');
    assert.equal((await shownResults(page)).gkSum, String(native[index].best.gkSum));
    await page.click('#cmd-undo-best');
    assert.deepEqual(await shownResults(page), before);
    await context.close();
});

test('a points list gets its entries when it is used, by keyboard or by pointer', async () => {
    const { context, page } = await openApp(browser, served.url);
    await openFile(page, example('bestanden.zsn'));
    const entries = (list) => list.locator('option').evaluateAll((options) => options.map((option) => option.value));
    const untouched = page.getByLabel('Punkte Deu Q3', { exact: true });
    const shownBefore = await untouched.inputValue();
    assert.equal((await entries(untouched)).length, 1);

    const byKeyboard = page.getByLabel('Punkte Deu Q2', { exact: true });
    const value = await byKeyboard.inputValue();
    await byKeyboard.focus();
    await page.keyboard.press(value === '15' ? 'ArrowUp' : 'ArrowDown');
    assert.equal(await byKeyboard.inputValue(), String(Number(value) + (value === '15' ? -1 : 1)));

    const byPointer = page.getByLabel('Punkte Deu Q4', { exact: true });
    await byPointer.click();
    await page.keyboard.press('Escape');
    assert.deepEqual(await entries(byPointer), [' ', ...Array.from({ length: 16 }, (_, points) => String(points))]);
    assert.equal(await untouched.inputValue(), shownBefore);
    await context.close();
});

test('the saved bytes open in the desktop program with the same figures', async () => {
    const { context, page } = await openApp(browser, served.url);
    await openFile(page, example('nicht-bestanden.zsn'));
    await page.getByLabel('Name', { exact: true }).fill('Zoë Browser');
    const list = page.getByLabel('Punkte Mat Q2', { exact: true });
    await choosePoints(list, (await list.inputValue()) === '9' ? '8' : '9');
    const shown = await shownResults(page);
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#cmd-save')]);
    assert.equal(download.suggestedFilename(), 'nicht-bestanden.zsn');
    const saved = path.join(scratchFolder(), 'gespeichert.zsn');
    await download.saveAs(saved);
    const [native] = nativeEvaluation([saved]);
    const { examBlock, ...expected } = shown;
    assert.deepEqual(expectedResults(native), expected);
    await context.close();
});

test('the draft survives a reload, leaving asks first, and "Entwurf verwerfen" removes it', async () => {
    const { context, page } = await openApp(browser, served.url);
    await openFile(page, example('bestanden.zsn'));
    await choosePoints(page.getByLabel('Punkte Deu Q1', { exact: true }), '3');
    const asked = [];
    page.on('dialog', (dialog) => {
        asked.push(dialog.type());
        void dialog.accept();
    });
    await waitUntil(page, () => new Promise((resolve) => setTimeout(() => resolve(true), 500)));
    await page.reload();
    await page.waitForSelector('#sheet[aria-busy="false"]');
    assert.deepEqual(asked, ['beforeunload']);
    assert.equal(await page.getByLabel('Punkte Deu Q1', { exact: true }).inputValue(), '3');
    await page.click('#cmd-discard');
    await answerDialog(page, 'Ja');
    await page.reload();
    await page.waitForSelector('#sheet[aria-busy="false"]');
    assert.equal(await page.getByLabel('Name', { exact: true }).inputValue(), '');
    await context.close();
});

test('after the first visit the app opens with the network cut', async () => {
    const own = await startServer();
    const { context, page } = await openApp(browser, own.url);
    await page.evaluate(() => navigator.serviceWorker.ready.then(() => true));
    await waitUntil(page, () => navigator.serviceWorker.controller !== null);
    await stopServer(own.server);
    await context.setOffline(true);
    await page.reload();
    await page.waitForSelector('#sheet[aria-busy="false"]');
    await page.setInputFiles('#open-file', example('bestanden.zsn'));
    await waitUntil(page, () => document.getElementById('verdict').textContent !== '');
    assert.equal(await page.locator('#verdict').innerText(), nativeEvaluation([example('bestanden.zsn')])[0].resultText);
    await context.close();
});

test('the simplified entry takes over the ticked semesters only', async () => {
    const { context, page } = await openApp(browser, served.url);
    await openFile(page, example('mitten-im-kurs.zsn'));
    await page.click('#cmd-simplified');
    const dialog = page.locator('dialog.simplified-dialog');
    await dialog.waitFor();
    const code = await dialog.locator('thead th').first().innerText();
    const sheetList = (q) => page.getByLabel(`Punkte ${code} Q${q}`, { exact: true });
    const untouched = await sheetList(2).inputValue();
    const [taken, ignored] = [untouched === '11' ? '12' : '11', untouched === '4' ? '5' : '4'];
    await dialog.getByLabel(`${code} Q1`, { exact: true }).fill(taken);
    await dialog.getByLabel(`${code} Q2`, { exact: true }).fill(ignored);
    await dialog.getByLabel('Q1 übernehmen', { exact: true }).check();
    await answerDialog(page, 'OK');
    await dialog.waitFor({ state: 'hidden' });
    assert.equal(await sheetList(1).inputValue(), taken);
    assert.equal(await sheetList(2).inputValue(), untouched);
    await context.close();
});

test('the printed report is one A4 page with the student and the result', async () => {
    const { context, page } = await openApp(browser, served.url);
    await openFile(page, example('bestanden.zsn'));
    // Headless chromium has no print dialog; the test prints the page itself.
    await page.evaluate(() => (window.print = () => document.body.setAttribute('data-printed', '')));
    await page.click('#cmd-print');
    await page.waitForSelector('body[data-printed]');
    const [native] = nativeEvaluation([example('bestanden.zsn')]);
    const studentName = await page.getByLabel('Name', { exact: true }).inputValue();
    await page.emulateMedia({ media: 'print' });
    assert.equal(await page.locator('#app').isVisible(), false);
    const reportText = await page.locator('#report').evaluate((report) => report.textContent);
    for (const expected of [studentName, native.resultText, String(native.total)])
        assert.ok(reportText.includes(expected), `the report names ${expected}`);
    // As on the desktop's PDF page, the whole logo picture, not its left part.
    assert.equal(await page.locator('#report svg svg').getAttribute('viewBox'), '0 0 150 80');
    const pdf = (await page.pdf({ preferCSSPageSize: true })).toString('latin1');
    assert.equal(pdf.match(/\/Type\s*\/Page(?!s)/g)?.length, 1);
    assert.match(pdf, /\/MediaBox\s*\[\s*0 0 59[45]\.?\d* 84[12]\.?\d*\s*\]/);
    await context.close();
});

test('at 200 % zoom every list of the desktop form is there and can be reached', async () => {
    const { context, page } = await openApp(browser, served.url, { deviceScaleFactor: 2 });
    await openFile(page, example('mitten-im-kurs.zsn'));
    const shownLists = () => page.$$eval('main select', (lists) => lists.filter((list) => list.checkVisibility({ visibilityProperty: true })).map((list) => list.getAttribute('aria-label')));
    const desktop = await shownLists();
    // 1366×768 at 200 %: 683×384 CSS pixels.
    await page.setViewportSize({ width: 683, height: 384 });
    assert.deepEqual(await shownLists(), desktop);
    const missed = await page.evaluate(() =>
        [...document.querySelectorAll('main select')]
            .filter((list) => list.checkVisibility({ visibilityProperty: true }))
            .filter((list) => {
                list.scrollIntoView({ block: 'center', inline: 'center' });
                const box = list.getBoundingClientRect();
                const hit = document.elementFromPoint(box.x + box.width / 2, box.y + box.height / 2);
                return !(hit === list || list.contains(hit));
            })
            .map((list) => list.getAttribute('aria-label')),
    );
    assert.deepEqual(missed, []);
    assert.equal(await page.evaluate(() => document.documentElement.scrollWidth <= window.innerWidth), true);
    assert.equal(await page.locator('#verdict').isVisible(), true);
    await context.close();
});

test('saving writes back to the same file where the browser allows it', async () => {
    const { context, page } = await openApp(browser, served.url, { saveInPlace: true });
    // The picker hands over a file of the browser's private file system, which chromium can write headless.
    await page.evaluate(() => {
        window.pickerCalls = 0;
        window.showSaveFilePicker = async () => {
            ++window.pickerCalls;
            const folder = await navigator.storage.getDirectory();
            return folder.getFileHandle('gespeichert.zsn', { create: true });
        };
    });
    await openFile(page, example('nicht-bestanden.zsn'));
    const saved = () => document.getElementById('status').textContent === 'gespeichert.zsn ist gespeichert.';
    await page.click('#cmd-save');
    await waitUntil(page, saved);
    const list = page.getByLabel('Punkte Mat Q2', { exact: true });
    await choosePoints(list, (await list.inputValue()) === '9' ? '8' : '9');
    const shown = await shownResults(page);
    await page.evaluate(() => (document.getElementById('status').textContent = ''));
    await page.click('#cmd-save');
    await waitUntil(page, saved);
    const bytes = await page.evaluate(async () => {
        const file = await (await (await navigator.storage.getDirectory()).getFileHandle('gespeichert.zsn')).getFile();
        return [...new Uint8Array(await file.arrayBuffer())];
    });
    assert.equal(await page.evaluate(() => window.pickerCalls), 1);
    const copy = path.join(scratchFolder(), 'gespeichert.zsn');
    writeFileSync(copy, Buffer.from(bytes));
    const { examBlock, ...expected } = shown;
    assert.deepEqual(expectedResults(nativeEvaluation([copy])[0]), expected);
    await context.close();
});

async function axeViolations(page, selector) {
    await page.evaluate(axeSource);
    return page.evaluate(async (context) => {
        const result = await window.axe.run(context, { resultTypes: ['violations'] });
        return result.violations.map((v) => `${v.id}: ${v.nodes.map((n) => n.target.join(' ')).join(', ')}`);
    }, selector);
}

test('axe-core finds no violation on the sheet, the course choice and the phone layout', async () => {
    for (const viewport of [{ width: 1366, height: 768 }, { width: 390, height: 844 }]) {
        const { context, page } = await openApp(browser, served.url, { viewport, bypassCSP: true });
        await openFile(page, example('nicht-bestanden.zsn'));
        await page.locator('.messages button').first().click();
        assert.deepEqual(await axeViolations(page, 'body'), [], `sheet ${viewport.width}`);
        await page.click('#cmd-courses');
        await page.locator('dialog.course-dialog').waitFor();
        assert.deepEqual(await axeViolations(page, 'dialog'), [], `course choice ${viewport.width}`);
        await context.close();
    }
});

// Where the form's parts stand on the page, and what the first rows and the verdict say.
function formLayout(page) {
    return page.evaluate(() => {
        const box = (selector) => {
            const rect = document.querySelector(selector).getBoundingClientRect();
            return [rect.x, rect.y, rect.width, rect.height].map(Math.round).join(' ');
        };
        return {
            grid: box('.grid'),
            exams: box('.exams'),
            messages: box('.messages'),
            notes: box('.notes'),
            resultBar: box('.result-bar'),
            subjects: [...document.querySelectorAll('.grid th.subject')].filter((th) => !th.closest('tr').hidden).map((th) => th.textContent),
            controls: [...document.querySelectorAll('#sheet tr:not([hidden]) :is(select, input[type="checkbox"])')].map(
                // The frames around cells come with the evaluation, not with the form.
                (control) => {
                    const cellClasses = [...control.closest('td').classList].filter((name) => !name.startsWith('frame-'));
                    return `${control.getAttribute('aria-label')} ${control.disabled ? 'disabled' : 'enabled'} ${cellClasses.join(' ')}`;
                },
            ),
            verdict: document.getElementById('verdict').textContent,
        };
    });
}

// The frame takes no input before the engine is there: typing, a list's keys and a tick change
// nothing, while the focus still moves on with Tab.
async function refusesInputWhileLoading(page) {
    await page.click('#student-name');
    await page.keyboard.type('Eva');
    const list = page.getByLabel('Punkte 1. LK Q1', { exact: true });
    await list.focus();
    await page.keyboard.press('ArrowDown');
    const box = page.getByLabel('Wertung 1. LK Q1', { exact: true });
    await box.click();
    await box.focus();
    await page.keyboard.press('Space');
    assert.deepEqual(
        await page.evaluate(() => [document.activeElement.getAttribute('aria-label'), document.getElementById('student-name').value]),
        ['Wertung 1. LK Q1', ''],
    );
    assert.equal(await list.inputValue(), ' ');
    assert.equal(await box.isChecked(), false);
    await page.keyboard.press('Tab');
    assert.notEqual(await page.evaluate(() => document.activeElement.getAttribute('aria-label')), 'Wertung 1. LK Q1');
}

test('before any script runs the page shows a new sheet in the size of the loaded form, and nothing shifts while it loads', async () => {
    for (const viewport of [{ width: 1366, height: 768 }, { width: 390, height: 844 }]) {
        const bare = await browser.newContext({ viewport });
        await bare.route('**/app.js', (route) => route.abort());
        const framePage = await bare.newPage();
        await framePage.goto(served.url);
        const frame = await formLayout(framePage);
        await refusesInputWhileLoading(framePage);
        await bare.close();

        const context = await browser.newContext({ viewport });
        await context.addInitScript(() => {
            window.layoutShift = 0;
            new PerformanceObserver((list) => list.getEntries().forEach((entry) => (window.layoutShift += entry.value))).observe({ type: 'layout-shift', buffered: true });
        });
        const page = await context.newPage();
        await page.goto(served.url);
        await page.waitForSelector('#sheet[aria-busy="false"]');
        await waitUntil(page, () => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(() => resolve(true)))));
        assert.deepEqual(await formLayout(page), frame, `${viewport.width}`);
        assert.deepEqual(frame.subjects, ['1. LK', '2. LK', '1. GK', '2. GK', '3. GK']);
        assert.ok((await page.evaluate(() => window.layoutShift)) <= 0.01, `layout shift at ${viewport.width}`);
        // "Neu" shows a new sheet through the view itself: the frame is that same form.
        await page.click('#cmd-new');
        await waitUntil(page, () => document.getElementById('status').textContent === 'Neuer Schüler.');
        assert.deepEqual(await formLayout(page), frame, `${viewport.width} after "Neu"`);
        await context.close();
    }
});
