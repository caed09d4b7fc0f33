// Takes the pictures of Zensio im Browser for the Handbuch, at the desktop's 1366×768 and a
// phone's 390×844, with Debian's chromium against the built web/dist.
//
//   node web/app/screenshots.mjs [FOLDER]      (default: docs/web-bilder)
import { mkdirSync } from 'node:fs';
import path from 'node:path';

import { answerDialog, example, launchBrowser, openApp, openFile, sourceDir, startServer, stopServer } from './tests/browser.mjs';

const folder = path.resolve(process.argv[2] ?? path.join(sourceDir, 'docs/web-bilder'));
mkdirSync(folder, { recursive: true });
const picture = (name) => path.join(folder, `${name}.png`);

const served = await startServer();
const browser = await launchBrowser();
try {
    const desktop = await openApp(browser, served.url);
    await openFile(desktop.page, example('nicht-bestanden.zsn'));
    await desktop.page.locator('.messages button').first().click();
    await desktop.page.screenshot({ path: picture('web-notenblatt') });

    await desktop.page.click('#cmd-courses');
    await desktop.page.locator('dialog.course-dialog').waitFor();
    await desktop.page.screenshot({ path: picture('web-kurswahl') });
    await answerDialog(desktop.page, 'Abbrechen');

    await openFile(desktop.page, example('mitten-im-kurs.zsn'));
    await desktop.page.click('#cmd-targets');
    await desktop.page.locator('dialog.targets-dialog').waitFor();
    await desktop.page.screenshot({ path: picture('web-was-fehlt-noch') });
    await desktop.context.close();

    const phone = await openApp(browser, served.url, { viewport: { width: 390, height: 844 }, isMobile: true, hasTouch: true, deviceScaleFactor: 2 });
    await openFile(phone.page, example('bestanden.zsn'));
    await phone.page.screenshot({ path: picture('web-handy') });
    await phone.context.close();
} finally {
    await browser.close();
    await stopServer(served.server);
}
console.log(`Bilder in ${folder}`);
