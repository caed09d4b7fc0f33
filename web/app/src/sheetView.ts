// The grade sheet as the desktop form shows it: the subjects' semesters with points and
// "Wertung?" ticks, the exams, the results and the rule messages. The view only shows; every
// change goes out through the handlers.
import type { Cell, Evaluation, GridControls, MessageFocus, ResultFieldName, SheetData } from '../../zensio-engine.mjs';
import { h, nextTask, pointsOptions, showPoints } from './dom';

export interface SheetHandlers {
    points(row: number, q: number, text: string): void;
    counted(row: number, q: number, counted: boolean): void;
    writtenExam(exam: number, text: string): void;
    oralExam(exam: number, text: string): void;
    studentName(text: string): void;
    className(text: string): void;
    remarks(text: string): void;
    messageFocus(number: number): MessageFocus;
}

const rowCount = 20;
const formRows = 15;
const semesters = ['Q1', 'Q2', 'Q3', 'Q4'];

// The names the desktop gives its result fields.
const resultFields: { key: ResultFieldName | `lk${number}`; label: string }[] = [
    { key: 'examBlock', label: 'Summe der Prüfungen' },
    { key: 'lk0', label: '1. LK Q12' },
    { key: 'lk1', label: '1. LK Q34' },
    { key: 'lk2', label: '2. LK Q12' },
    { key: 'lk3', label: '2. LK Q34' },
    { key: 'lkBlockTotal', label: 'Punkte der Leistungskurse' },
    { key: 'gkSum', label: 'Punktesumme der Grundkurse' },
    { key: 'gkCount', label: 'Eingebrachte Grundkurse von 24' },
    { key: 'total', label: 'Gesamtpunkte' },
    { key: 'grade', label: 'Durchschnittsnote' },
];

export function subjectName(data: SheetData, row: number): string {
    const code = data.rows[row]?.code ?? 'NB';
    if (code !== 'NB')
        return code;
    return row < 2 ? `${row + 1}. LK` : `${row - 1}. GK`;
}

interface CellControls {
    cell: HTMLElement;
    points: HTMLSelectElement;
    counted: HTMLInputElement;
    marker: HTMLElement;
}

export class SheetView {
    private readonly cells: CellControls[][] = [];
    private readonly rowElements: HTMLElement[] = [];
    private readonly subjectLabels: HTMLElement[] = [];
    private readonly writtenExams: HTMLSelectElement[] = [];
    private readonly oralExams: HTMLSelectElement[] = [];
    private readonly weighted: HTMLOutputElement[] = [];
    private readonly examSubjects: HTMLElement[] = [];
    private readonly fields = new Map<string, HTMLOutputElement>();
    private readonly studentName: HTMLInputElement;
    private readonly className: HTMLInputElement;
    private readonly remarks: HTMLTextAreaElement;
    private readonly admission: HTMLElement;
    private readonly fifthExamLabel: HTMLElement;
    private readonly verdict: HTMLElement;
    private readonly barSummary: HTMLElement;
    private readonly openCells: HTMLElement;
    private readonly messages: HTMLElement;
    private readonly explanation: HTMLElement;
    private readonly gradeRows = h('tbody', {});
    private handlers: SheetHandlers | null = null;
    private chosenMessage = -1;
    private lastEvaluation: Evaluation | null = null;

    constructor(root: HTMLElement) {
        this.studentName = h('input', { type: 'text', id: 'student-name', autocomplete: 'off', maxlength: 200, 'aria-label': 'Name' });
        this.className = h('input', { type: 'text', id: 'class-name', autocomplete: 'off', maxlength: 50, 'aria-label': 'Klasse' });
        this.remarks = h('textarea', { id: 'remarks', rows: 3, maxlength: 2000, 'aria-label': 'Bemerkungen' });
        this.admission = h('p', { id: 'admission' });
        this.fifthExamLabel = h('span', {});
        this.verdict = h('p', { id: 'verdict', class: 'verdict', 'aria-live': 'polite', 'aria-atomic': 'true' });
        this.barSummary = h('p', { class: 'bar-summary', 'aria-hidden': 'true' });
        this.openCells = h('p', { id: 'open-cells', class: 'open-cells' });
        this.messages = h('ul', { class: 'messages', 'aria-labelledby': 'messages-heading' });
        this.explanation = h('p', { id: 'explanation', class: 'explanation', 'aria-live': 'polite' });

        this.studentName.addEventListener('input', () => this.handlers?.studentName(this.studentName.value));
        this.className.addEventListener('input', () => this.handlers?.className(this.className.value));
        this.remarks.addEventListener('input', () => this.handlers?.remarks(this.remarks.value));

        root.replaceChildren(
            h(
                'section',
                { class: 'student', 'aria-label': 'Schüler' },
                h('label', { for: 'student-name' }, 'Name:'),
                this.studentName,
                h('label', { for: 'class-name' }, 'Klasse:'),
                this.className,
            ),
            h('div', { class: 'form' }, this.gradeTable(), h('div', { class: 'side' }, this.examTable(), this.resultPanel())),
            h(
                'section',
                { class: 'notes', 'aria-label': 'Bemerkungen und Zulassung' },
                h('label', { for: 'remarks' }, 'Bemerkungen:'),
                this.remarks,
                h('h2', {}, 'zur Prüfung zugelassen'),
                this.admission,
                h('p', { class: 'hint' }, 'Die Zulassung wird im Desktop-Programm auf dem Rechner der Schule eingetragen; hier wird sie nur so gezeigt, wie die Datei sie enthält.'),
            ),
        );
    }

    // Adds the subjects' rows a few at a time, so that building the form is no long task and the
    // page can paint in between.
    async buildRows(): Promise<void> {
        const rowsAtOnce = 5;
        for (let row = 0; row < rowCount; ++row) {
            if (row > 0 && row % rowsAtOnce === 0)
                await nextTask();
            this.gradeRows.append(this.gradeRow(row));
        }
    }

    // The sheet goes to `handlers` from now on; the form is complete.
    connect(handlers: SheetHandlers): void {
        this.handlers = handlers;
        this.gradeRows.closest('main')?.setAttribute('aria-busy', 'false');
    }

    private gradeRow(row: number): HTMLElement {
            const label = h('th', { scope: 'row', class: 'subject' });
            const tr = h('tr', { class: row < 2 ? 'lk' : 'gk' }, label);
            const cells: CellControls[] = [];
            for (let q = 0; q < 4; ++q) {
                const points = h('select', { class: 'points' });
                const counted = h('input', { type: 'checkbox', class: 'counted' });
                const marker = h('span', { class: 'marker', 'aria-hidden': 'true' });
                points.addEventListener('change', () => this.handlers?.points(row, q, points.value));
                counted.addEventListener('change', () => this.handlers?.counted(row, q, counted.checked));
                const cell = h(
                    'td',
                    { class: 'cell', 'data-q': semesters[q] },
                    h('span', { class: 'semester', 'aria-hidden': 'true' }, semesters[q]),
                    points,
                    h('label', { class: 'tick' }, counted, h('span', { class: 'tick-text' }, 'Wertung?')),
                    marker,
                );
                tr.append(cell);
                cells.push({ cell, points, counted, marker });
            }
            this.cells.push(cells);
            this.rowElements.push(tr);
            this.subjectLabels.push(label);
            return tr;
    }

    private gradeTable(): HTMLElement {
        const head = h('tr', {}, h('th', { scope: 'col' }, 'Fach'), ...semesters.map((q) => h('th', { scope: 'col' }, `${q} Punkte / Wertung?`)));
        return h('section', { class: 'grades', 'aria-label': 'Noteneingabe' }, h('table', { class: 'grid' }, h('caption', {}, 'Noteneingabe'), h('thead', {}, head), this.gradeRows));
    }

    private examTable(): HTMLElement {
        const body = h('tbody', {});
        for (let exam = 1; exam <= 5; ++exam) {
            const subject = h('th', { scope: 'row' });
            const written = h('select', { class: 'points' });
            const oral = h('select', { class: 'points' });
            const weighted = h('output', { class: 'weighted' });
            pointsOptions(written, false);
            pointsOptions(oral, false);
            written.addEventListener('change', () => this.handlers?.writtenExam(exam, written.value));
            oral.addEventListener('change', () => this.handlers?.oralExam(exam, oral.value));
            const examLabel = exam === 5 ? this.fifthExamLabel : `${exam}.`;
            body.append(
                h('tr', { 'data-exam': exam }, h('td', {}, examLabel), subject, h('td', {}, exam <= 3 ? written : ''), h('td', {}, oral), h('td', {}, weighted)),
            );
            this.examSubjects.push(subject);
            if (exam <= 3)
                this.writtenExams.push(written);
            this.oralExams.push(oral);
            this.weighted.push(weighted);
        }
        const head = h('tr', {}, h('th', { scope: 'col' }, 'PF'), h('th', { scope: 'col' }, 'Fach'), h('th', { scope: 'col' }, 'schriftl. Prfg.'), h('th', { scope: 'col' }, 'mdl. Prfg.'), h('th', { scope: 'col' }, 'gewichtet'));
        return h('section', { class: 'exams', 'aria-label': 'Abiturprüfung' }, h('table', {}, h('caption', {}, 'Abiturprüfung'), h('thead', {}, head), body));
    }

    private resultPanel(): HTMLElement {
        const list = h('dl', { class: 'results' });
        for (const { key, label } of resultFields) {
            const output = h('output', { id: `result-${key}`, 'aria-label': label });
            this.fields.set(key, output);
            list.append(h('div', { class: 'result' }, h('dt', {}, label), h('dd', {}, output)));
        }
        return h(
            'section',
            { class: 'result-panel', 'aria-label': 'GESAMTERGEBNIS' },
            h('h2', {}, 'GESAMTERGEBNIS'),
            list,
            h('div', { class: 'result-bar' }, this.barSummary, this.verdict),
            this.openCells,
            h('h2', { id: 'messages-heading' }, 'Meldungen'),
            this.messages,
            this.explanation,
        );
    }

    // Builds what depends on the course selection: subjects, which lists are open, the values.
    show(data: SheetData, controls: GridControls): void {
        for (let row = 0; row < rowCount; ++row) {
            const name = subjectName(data, row);
            const rowData = data.rows[row];
            this.subjectLabels[row]!.textContent = name;
            const inForm = row < formRows;
            let anyVisible = false;
            for (let q = 0; q < 4; ++q) {
                const { cell, points, counted } = this.cells[row]![q]!;
                const state = inForm ? controls.rows[row]![q]! : { listEnabled: false, listVisible: rowData?.code !== 'NB', boxEnabled: false, boxVisible: false };
                pointsOptions(points, row === controls.attestRow);
                points.disabled = !state.listEnabled;
                counted.disabled = !state.boxEnabled;
                cell.classList.toggle('hidden-list', !state.listVisible);
                cell.classList.toggle('hidden-box', !state.boxVisible);
                points.setAttribute('aria-label', `Punkte ${name} Q${q + 1}`);
                counted.setAttribute('aria-label', `Wertung ${name} Q${q + 1}`);
                anyVisible ||= state.listVisible;
            }
            this.rowElements[row]!.hidden = !anyVisible && rowData?.code === 'NB' && row >= 2;
        }
        for (let exam = 1; exam <= 5; ++exam) {
            const name = subjectName(data, exam - 1);
            this.examSubjects[exam - 1]!.textContent = name;
            this.writtenExams[exam - 1]?.setAttribute('aria-label', `Schriftliche Prüfung ${name}`);
            this.oralExams[exam - 1]!.setAttribute('aria-label', `Mündliche Prüfung ${name}`);
            this.weighted[exam - 1]!.setAttribute('aria-label', `Gewichtete Prüfungspunkte ${name}`);
        }
        this.fifthExamLabel.textContent = data.fifthExamLabel.trim() || '5.';
        this.studentName.value = data.studentName;
        this.className.value = data.className;
        this.remarks.value = data.remarks;
        this.admission.textContent = data.admissionText.trim() || '–';
        this.showValues(data);
    }

    // The values the engine holds, after an input or a change made by a command.
    showValues(data: SheetData): void {
        for (let row = 0; row < rowCount; ++row) {
            for (let q = 0; q < 4; ++q) {
                const cellData = data.rows[row]?.cells[q];
                const { points, counted } = this.cells[row]![q]!;
                if (!cellData)
                    continue;
                showPoints(points, cellData.points);
                counted.checked = cellData.counted === 1;
            }
        }
        data.writtenExams.forEach((text, i) => this.writtenExams[i] && showPoints(this.writtenExams[i], text || ' '));
        data.oralExams.forEach((text, i) => this.oralExams[i] && showPoints(this.oralExams[i], text || ' '));
    }

    // The line under the verdict while semesters or exams are open: what every open cell must bring.
    showOpenCells(line: string): void {
        this.openCells.textContent = line;
    }

    showEvaluation(evaluation: Evaluation): void {
        this.lastEvaluation = evaluation;
        const figures = evaluation.figures;
        const shown = evaluation.shown;
        const values: Record<string, string> = {
            examBlock: shown.examBlock,
            lk0: String(figures.lk[0] ?? ''),
            lk1: String(figures.lk[1] ?? ''),
            lk2: String(figures.lk[2] ?? ''),
            lk3: String(figures.lk[3] ?? ''),
            lkBlockTotal: shown.lkBlockTotal,
            gkSum: shown.gkSum,
            gkCount: shown.gkCount,
            total: shown.total,
            grade: shown.grade,
        };
        for (const [key, output] of this.fields) {
            output.value = values[key] ?? '';
            const red = evaluation.red.includes(key as ResultFieldName);
            output.classList.toggle('red', red);
            output.parentElement!.parentElement!.classList.toggle('warned', red);
        }
        figures.weightedExam.forEach((value, i) => this.weighted[i] && (this.weighted[i].value = String(value)));
        this.barSummary.textContent = `Gesamtpunkte ${shown.total || '–'} · Note ${shown.grade || '–'} · GK ${shown.gkCount || '0'}/24`;
        if (this.verdict.textContent !== shown.verdict)
            this.verdict.textContent = shown.verdict;
        this.verdict.classList.toggle('passed', evaluation.passed);
        this.verdict.classList.toggle('failed', !evaluation.passed && shown.verdict !== '');
        this.showFrames(evaluation.frames);
        this.showMessages(evaluation);
    }

    private showFrames(frames: Evaluation['frames']): void {
        for (const row of this.cells) {
            for (const controls of row) {
                controls.cell.classList.remove('frame-red', 'frame-yellow');
                controls.marker.textContent = '';
            }
        }
        for (const frame of frames) {
            const controls = this.cells[frame.row]?.[frame.q];
            if (!controls)
                continue;
            controls.cell.classList.add(`frame-${frame.colour}`);
            // A sign beside the colour, so that the frame does not rely on colour alone.
            controls.marker.textContent = frame.colour === 'red' ? '!' : '?';
        }
    }

    private showMessages(evaluation: Evaluation): void {
        const items = evaluation.messages.map((message, index) => {
            const button = h('button', { type: 'button', class: 'message', 'aria-pressed': String(index === this.chosenMessage) }, message.text);
            button.addEventListener('click', () => this.chooseMessage(index));
            return h('li', {}, button);
        });
        if (items.length === 0)
            items.push(h('li', { class: 'none' }, 'keine Meldungen'));
        this.messages.replaceChildren(...items);
        if (this.chosenMessage >= evaluation.messages.length)
            this.chooseMessage(-1);
        else if (this.chosenMessage >= 0)
            this.markFocus(evaluation.messages[this.chosenMessage]!.focus);
    }

    private chooseMessage(index: number): void {
        this.chosenMessage = this.chosenMessage === index ? -1 : index;
        const message = this.lastEvaluation?.messages[this.chosenMessage];
        this.messages.querySelectorAll<HTMLButtonElement>('button.message').forEach((button, i) => button.setAttribute('aria-pressed', String(i === this.chosenMessage)));
        this.markFocus(message ? message.focus : null);
    }

    private markFocus(focus: MessageFocus | null): void {
        document.querySelectorAll('.focused').forEach((element) => element.classList.remove('focused'));
        this.explanation.textContent = focus?.explanation ?? '';
        if (!focus)
            return;
        const mark = (element: Element | null | undefined) => element?.classList.add('focused');
        focus.cells.forEach((cell: Cell) => mark(this.cells[cell.row]?.[cell.q]?.cell));
        focus.exams.forEach((exam) => mark(this.examSubjects[exam - 1]?.parentElement));
        focus.writtenEntries.forEach((exam) => mark(this.writtenExams[exam - 1]));
        focus.oralEntries.forEach((exam) => mark(this.oralExams[exam - 1]));
        focus.fields.forEach((field) => mark(this.fields.get(field)));
        const first = focus.cells[0];
        if (first)
            this.cells[first.row]?.[first.q]?.cell.scrollIntoView({ block: 'nearest', inline: 'nearest' });
    }
}
