// The web app's document: one sheet in the engine, its file, its draft in the browser, and the
// commands of the toolbar. Every input is evaluated at once and the results shown in the same
// frame.
import type { Sheet, ZensioEngine } from '../../zensio-engine.mjs';
import { chooseCourses } from './courseDialog';
import { askYesNo, showDialog, showMessage } from './dialogs';
import { byId, h, nextTask } from './dom';
import { discardDraft, readDraft, writeDraft } from './draft';
import { canSaveInPlace, chooseSaveTarget, download, fileNameFor, readFileBytes, writeToHandle, type FileHandle } from './files';
import { drawReport } from './report';
import { SheetView } from './sheetView';
import { showAbout, showBestChoice, showExamTargets, showSimplifiedEntry, type BestChoiceResult } from './toolDialogs';

// The desktop refuses larger files; reading only one byte more is enough to let the engine say so.
const largestGradeFile = 1024 * 1024;
const draftDelay = 300;

export class ZensioApp {
    private sheet: Sheet;
    private fileName = '';
    private handle: FileHandle | null = null;
    private modified = false;
    private lastBest: BestChoiceResult | null = null;
    private draftTimer = 0;
    private readonly status = byId<HTMLElement>('status');

    constructor(
        private readonly engine: ZensioEngine,
        private readonly view: SheetView,
    ) {
        this.sheet = new engine.Sheet();
        const sheet = () => this.sheet;
        view.connect({
            points: (row, q, text) => this.edit(() => sheet().setPoints(row, q, text)),
            counted: (row, q, counted) => this.edit(() => sheet().setCounted(row, q, counted ? 1 : 0)),
            writtenExam: (exam, text) => this.edit(() => sheet().setWrittenExam(exam, text)),
            oralExam: (exam, text) => this.edit(() => sheet().setOralExam(exam, text)),
            studentName: (text) => this.edit(() => sheet().setStudentName(text), false),
            className: (text) => this.edit(() => sheet().setClassName(text), false),
            remarks: (text) => this.edit(() => sheet().setRemarks(text), false),
            messageFocus: (number) => sheet().messageFocus(number),
        });
        this.bindCommands();
    }

    async start(): Promise<void> {
        const draft = await readDraft();
        if (draft) {
            const opened = this.engine.Sheet.open(draft.bytes);
            if (opened.ok && opened.sheet) {
                this.replaceSheet(opened.sheet, draft.fileName, null, draft.modified);
                this.say(draft.modified ? 'Der Entwurf aus diesem Browser ist wiederhergestellt (nicht gespeichert).' : 'Der Entwurf aus diesem Browser ist wiederhergestellt.');
                this.view.ready();
                return;
            }
        }
        // The empty sheet of the constructor, which the page already shows as the build wrote it in.
        // The engine's first calls compile their code: each call and each update of the page runs
        // in a task of its own, so that the start holds up nothing for long.
        document.title = 'Unbenannt – Zensio';
        const evaluation = this.sheet.evaluate();
        await nextTask();
        this.view.showEvaluation(evaluation);
        await nextTask();
        const openCells = this.sheet.uniformPlan().line;
        await nextTask();
        this.view.showOpenCells(openCells);
        this.say('');
        this.view.ready();
    }

    get isModified(): boolean {
        return this.modified;
    }

    private bindCommands(): void {
        const on = (id: string, command: () => Promise<unknown> | void) => byId(id).addEventListener('click', () => void command());
        on('cmd-new', () => this.newStudent());
        on('cmd-save', () => this.save(false));
        on('cmd-save-as', () => this.save(true));
        on('cmd-print', () => this.print());
        on('cmd-courses', () => this.chooseCourses());
        on('cmd-simplified', () => this.simplifiedEntry());
        on('cmd-targets', () => showExamTargets(this.sheet));
        on('cmd-best', () => this.bestChoice());
        on('cmd-discard', () => this.discard());
        on('cmd-about', () => showAbout());
        const input = byId<HTMLInputElement>('open-file');
        input.addEventListener('change', () => {
            const file = input.files?.[0];
            input.value = '';
            if (file)
                void this.openFile(file, null);
        });
        document.addEventListener('keydown', (event) => {
            if (!(event.ctrlKey || event.metaKey) || event.altKey)
                return;
            const key = event.key.toLowerCase();
            const commands: Record<string, () => void> = {
                s: () => void this.save(false),
                o: () => input.click(),
                p: () => void this.print(),
            };
            const command = commands[key];
            if (command) {
                event.preventDefault();
                command();
            }
        });
    }

    private say(text: string): void {
        this.status.textContent = text;
    }

    // Shows a sheet that replaces the current one, as opening a file or "Neu" does.
    private replaceSheet(sheet: Sheet, fileName: string, handle: FileHandle | null, modified: boolean): void {
        if (sheet !== this.sheet)
            this.sheet.delete();
        this.sheet = sheet;
        this.fileName = fileName;
        this.handle = handle;
        this.modified = modified;
        this.lastBest = null;
        this.updateUndo();
        this.view.show(sheet.data(), sheet.controls());
        this.evaluate();
        this.keepDraft();
        document.title = `${fileName || 'Unbenannt'} – Zensio`;
    }

    // The sheet was rebuilt by a command: new subjects, new lists.
    private rebuilt(): void {
        this.view.show(this.sheet.data(), this.sheet.controls());
        this.changed();
    }

    private edit(change: () => void, rebuildValues = true): void {
        change();
        if (rebuildValues)
            this.view.showValues(this.sheet.data());
        this.changed();
    }

    private changed(): void {
        this.modified = true;
        this.evaluate();
        this.keepDraft();
    }

    private evaluate(): void {
        this.view.showEvaluation(this.sheet.evaluate());
        this.view.showOpenCells(this.sheet.uniformPlan().line);
    }

    private keepDraft(): void {
        clearTimeout(this.draftTimer);
        this.draftTimer = window.setTimeout(() => {
            void writeDraft({ bytes: this.sheet.store(), fileName: this.fileName, modified: this.modified }).catch(() =>
                this.say('Der Entwurf konnte in diesem Browser nicht gespeichert werden.'),
            );
        }, draftDelay);
    }

    // The desktop's question before the sheet is replaced; false when the user keeps it.
    private async mayReplace(): Promise<boolean> {
        if (!this.modified)
            return true;
        const answer = await showDialog('Zensio', [h('p', {}, `Änderungen in ${this.fileName || 'Unbenannt'} speichern?`)], [
            { label: 'Ja', value: 'yes', primary: true },
            { label: 'Nein', value: 'no' },
            { label: 'Abbrechen', value: 'cancel' },
        ]);
        if (answer === 'yes')
            return this.save(false);
        return answer === 'no';
    }

    private async newStudent(): Promise<void> {
        if (!(await this.mayReplace()))
            return;
        this.replaceSheet(new this.engine.Sheet(), '', null, false);
        this.say('Neuer Schüler.');
    }

    async openFile(file: File, handle: FileHandle | null): Promise<void> {
        if (!(await this.mayReplace()))
            return;
        const bytes = await readFileBytes(file.slice(0, largestGradeFile + 1));
        const opened = this.engine.Sheet.open(bytes);
        if (!opened.ok || !opened.sheet) {
            // A damaged file changes nothing: the current sheet stays as it is.
            await showMessage(opened.error);
            return;
        }
        const name = file.name.replace(/\.zsn$/i, '');
        this.replaceSheet(opened.sheet, name, handle, false);
        this.say(`${file.name} ist geöffnet.`);
        for (const notice of opened.notices)
            await showMessage(notice);
    }

    // True when the sheet was written.
    private async save(choose: boolean): Promise<boolean> {
        const bytes = this.sheet.store();
        const suggested = this.fileName ? `${this.fileName}.zsn` : fileNameFor(this.sheet.data().studentName);
        try {
            if (canSaveInPlace()) {
                const handle = !choose && this.handle ? this.handle : await chooseSaveTarget(suggested);
                if (!handle)
                    return false;
                await writeToHandle(handle, bytes);
                this.handle = handle;
                this.fileName = handle.name.replace(/\.zsn$/i, '');
            } else {
                download(bytes, suggested);
                this.fileName = suggested.replace(/\.zsn$/i, '');
            }
        } catch {
            await showMessage('Fehler beim Speichern des Dokuments.');
            return false;
        }
        this.modified = false;
        this.keepDraft();
        document.title = `${this.fileName} – Zensio`;
        this.say(`${this.fileName}.zsn ist gespeichert.`);
        return true;
    }

    private async discard(): Promise<void> {
        if (this.modified && !(await askYesNo('Den Entwurf in diesem Browser verwerfen? Nicht gespeicherte Änderungen gehen verloren.')))
            return;
        clearTimeout(this.draftTimer);
        await discardDraft();
        this.sheet.delete();
        this.sheet = new this.engine.Sheet();
        this.fileName = '';
        this.handle = null;
        this.modified = false;
        this.lastBest = null;
        this.updateUndo();
        this.view.show(this.sheet.data(), this.sheet.controls());
        this.evaluate();
        document.title = 'Zensio – Abiturberechnung';
        this.say('Der Entwurf ist verworfen.');
    }

    private async chooseCourses(): Promise<void> {
        if (await chooseCourses(this.engine, this.sheet))
            this.rebuilt();
    }

    private async simplifiedEntry(): Promise<void> {
        if (await showSimplifiedEntry(this.sheet))
            this.rebuilt();
    }

    private async bestChoice(): Promise<void> {
        const applied = await showBestChoice(this.sheet);
        if (!applied)
            return;
        this.lastBest = applied;
        this.updateUndo();
        this.rebuilt();
        this.say('„Beste Wertung“ ist übernommen.');
    }

    private undoBestChoice(): void {
        if (!this.lastBest)
            return;
        for (const cell of this.lastBest.undo)
            this.sheet.setCounted(cell.row, cell.q, cell.counted);
        this.lastBest = null;
        this.updateUndo();
        this.rebuilt();
        this.say('„Beste Wertung“ ist rückgängig gemacht.');
    }

    private updateUndo(): void {
        const button = document.getElementById('cmd-undo-best');
        if (this.lastBest && !button) {
            const undo = document.createElement('button');
            undo.type = 'button';
            undo.id = 'cmd-undo-best';
            undo.textContent = 'Rückgängig';
            undo.addEventListener('click', () => this.undoBestChoice());
            byId('cmd-best').after(undo);
        } else if (!this.lastBest && button) {
            button.remove();
        }
    }

    private print(): void {
        const now = new Date();
        const printDate = this.engine.printDateText(now.getDate(), now.getMonth() + 1, now.getFullYear());
        const page = this.sheet.report(this.fileName ? `${this.fileName}.zsn` : '', printDate);
        byId('report').replaceChildren(drawReport(page, 'logo.png'));
        window.print();
    }
}
