// The current sheet kept in the browser's IndexedDB, so that a closed tab loses nothing. The
// draft is the sheet's .zsn bytes with its file name and whether it differs from the saved file.

export interface Draft {
    bytes: Uint8Array;
    fileName: string;
    modified: boolean;
}

const databaseName = 'zensio';
const storeName = 'draft';
const draftKey = 'current';

function openDatabase(): Promise<IDBDatabase> {
    return new Promise((resolve, reject) => {
        const request = indexedDB.open(databaseName, 1);
        request.onupgradeneeded = () => request.result.createObjectStore(storeName);
        request.onsuccess = () => resolve(request.result);
        request.onerror = () => reject(request.error);
    });
}

async function withStore<T>(mode: IDBTransactionMode, work: (store: IDBObjectStore) => IDBRequest<T>): Promise<T> {
    const database = await openDatabase();
    try {
        return await new Promise<T>((resolve, reject) => {
            const transaction = database.transaction(storeName, mode);
            const request = work(transaction.objectStore(storeName));
            transaction.oncomplete = () => resolve(request.result);
            transaction.onerror = () => reject(transaction.error);
            transaction.onabort = () => reject(transaction.error);
        });
    } finally {
        database.close();
    }
}

export async function readDraft(): Promise<Draft | null> {
    try {
        const stored = (await withStore('readonly', (store) => store.get(draftKey))) as Draft | undefined;
        if (!stored || !(stored.bytes instanceof Uint8Array))
            return null;
        return stored;
    } catch {
        return null;
    }
}

export async function writeDraft(draft: Draft): Promise<void> {
    await withStore('readwrite', (store) => store.put(draft, draftKey));
}

export async function discardDraft(): Promise<void> {
    await withStore('readwrite', (store) => store.delete(draftKey));
}
