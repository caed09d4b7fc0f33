// Reading a grade file the user hands over and writing one back: to the same file where the
// browser lets us (File System Access API), otherwise as a download.

interface WritableFile {
    write(data: Uint8Array): Promise<void>;
    close(): Promise<void>;
}

export interface FileHandle {
    readonly name: string;
    getFile(): Promise<File>;
    createWritable(): Promise<WritableFile>;
}

interface SavePickerWindow {
    showSaveFilePicker?: (options: object) => Promise<FileHandle>;
    showOpenFilePicker?: (options: object) => Promise<FileHandle[]>;
}

const pickerTypes = [{ description: 'Zensio-Notendatei', accept: { 'application/x-zensio': ['.zsn'] } }];

export function canSaveInPlace(): boolean {
    return typeof (window as SavePickerWindow).showSaveFilePicker === 'function';
}

// The picker's name for a student, with the characters no file system takes replaced.
export function fileNameFor(studentName: string): string {
    const cleaned = studentName.replace(/[\\/:*?"<>|\u0000-\u001f]/g, '_').trim();
    return `${cleaned || 'Unbenannt'}.zsn`;
}

export async function chooseSaveTarget(suggestedName: string): Promise<FileHandle | null> {
    const picker = (window as SavePickerWindow).showSaveFilePicker;
    if (!picker)
        return null;
    try {
        return await picker({ suggestedName, types: pickerTypes });
    } catch (error) {
        if (error instanceof DOMException && error.name === 'AbortError')
            return null;
        throw error;
    }
}

export async function writeToHandle(handle: FileHandle, bytes: Uint8Array): Promise<void> {
    const writable = await handle.createWritable();
    await writable.write(bytes);
    await writable.close();
}

export function download(bytes: Uint8Array, fileName: string): void {
    const url = URL.createObjectURL(new Blob([bytes], { type: 'application/octet-stream' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = fileName;
    document.body.append(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 10_000);
}

export async function readFileBytes(file: Blob): Promise<Uint8Array> {
    return new Uint8Array(await file.arrayBuffer());
}
