// Starts Zensio in the browser: the engine, the app, opening by drag and drop, the question
// before leaving with unsaved changes, and the service worker for working offline.
import { ZensioApp } from './app';
import { byId, nextTask } from './dom';
import { loadEngine } from './engine';
import { SheetView } from './sheetView';

function acceptDroppedFiles(app: ZensioApp): void {
    const hint = byId('drop-hint');
    const carriesFiles = (event: DragEvent) => event.dataTransfer?.types.includes('Files') ?? false;
    document.addEventListener('dragover', (event) => {
        if (!carriesFiles(event))
            return;
        event.preventDefault();
        hint.hidden = false;
    });
    document.addEventListener('dragleave', (event) => {
        if (event.relatedTarget === null)
            hint.hidden = true;
    });
    document.addEventListener('drop', (event) => {
        hint.hidden = true;
        if (!carriesFiles(event))
            return;
        event.preventDefault();
        const file = event.dataTransfer?.files[0];
        if (file)
            void app.openFile(file, null);
    });
}

async function start(): Promise<void> {
    // The page already shows the form; the engine is fetched and compiled while the view takes it over.
    const engine = loadEngine();
    let app: ZensioApp;
    try {
        const view = new SheetView(byId('sheet'));
        const loaded = await engine;
        // The engine has just set itself up in this task; the app's first calls go into the next.
        await nextTask();
        app = new ZensioApp(loaded, view);
    } catch {
        byId('status').textContent = '';
        byId('sheet').textContent = 'Zensio konnte nicht geladen werden. Bitte die Seite neu laden.';
        return;
    }
    await nextTask();
    await app.start();
    acceptDroppedFiles(app);
    window.addEventListener('beforeunload', (event) => {
        if (app.isModified)
            event.preventDefault();
    });
    // Registered once the page has loaded, so that caching does not compete with the first start.
    if ('serviceWorker' in navigator && location.protocol !== 'file:') {
        const register = () => void navigator.serviceWorker.register('sw.js').catch(() => undefined);
        if (document.readyState === 'complete')
            register();
        else
            window.addEventListener('load', register, { once: true });
    }
}

void start();
