// The grade sheet as the desktop form shows it: the subjects' semesters with points and
// "Wertung?" ticks, the exams, the results and the rule messages. The view only shows; every
// change goes out through the handlers.
import type { Cell, Evaluation, GridControls, MessageFocus, ResultFieldName, SheetData } from '../../zensio-engine.mjs';
import { adoptPointsList, h, pointsOptions, showPoints } from './dom';
import { admissionText, barSummary, cellState, examCount, resultFields, rowCount, rowShown, semesters, subjectName, verdictClass } from './sheetMarkup';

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

interface CellControls {
    cell: HTMLElement;
    points: HTMLSelectElement;
    counted: HTMLInputElement;
    marker: HTMLElement;
}

function find<T extends Element>(root: ParentNode, selector: string): T {
    const element = root.querySelector<T>(selector);
    if (!element)
        throw new Error(`${selector} is missing from the page`);
    return element;
}

// Writes only what changed, so that showing the same sheet again costs the page no new layout.
function setText(element: HTMLElement, text: string): void {
    if (element.textContent !== text)
        element.textContent = text;
}

function setLabel(element: Element, label: string): void {
    if (element.getAttribute('aria-label') !== label)
        element.setAttribute('aria-label', label);
}

function findAll<T extends Element>(root: ParentNode, selector: string, count: number): T[] {
    const elements = [...root.querySelectorAll<T>(selector)];
    if (elements.length !== count)
        throw new Error(`the page has ${elements.length} of ${selector}, not ${count}`);
    return elements;
}

export class SheetView {
    private readonly cells: CellControls[][] = [];
    private readonly rowElements: HTMLElement[];
    private readonly subjectLabels: HTMLElement[];
    private readonly writtenExams: HTMLSelectElement[];
    private readonly oralExams: HTMLSelectElement[];
    private readonly weighted: HTMLOutputElement[];
    private readonly examSubjects: HTMLElement[];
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
    private handlers: SheetHandlers | null = null;
    private chosenMessage = -1;
    private lastEvaluation: Evaluation | null = null;

    // Takes over the form that the page already shows (see sheetMarkup.ts) and listens to it.
    constructor(private readonly root: HTMLElement) {
        this.studentName = find(root, '#student-name');
        this.className = find(root, '#class-name');
        this.remarks = find(root, '#remarks');
        this.admission = find(root, '#admission');
        this.fifthExamLabel = find(root, '.fifth-exam');
        this.verdict = find(root, '#verdict');
        this.barSummary = find(root, '.bar-summary');
        this.openCells = find(root, '#open-cells');
        this.messages = find(root, '.messages');
        this.explanation = find(root, '#explanation');
        for (const { key } of resultFields)
            this.fields.set(key, find(root, `#result-${key}`));

        this.rowElements = findAll(root, '.grid tbody tr', rowCount);
        this.subjectLabels = findAll(root, '.grid th.subject', rowCount);
        this.adoptGrid(find(root, '.grid tbody'));

        const examRows = findAll<HTMLElement>(root, '.exams tbody tr', examCount);
        this.examSubjects = examRows.map((tr) => find(tr, 'th'));
        this.writtenExams = [...root.querySelectorAll<HTMLSelectElement>('.exams select.written')];
        this.oralExams = findAll(root, '.exams select.oral', examCount);
        this.weighted = findAll(root, '.exams output.weighted', examCount);
        this.writtenExams.forEach((select, i) => this.adoptExamList(select, () => this.handlers?.writtenExam(i + 1, select.value)));
        this.oralExams.forEach((select, i) => this.adoptExamList(select, () => this.handlers?.oralExam(i + 1, select.value)));

        this.studentName.addEventListener('input', () => this.handlers?.studentName(this.studentName.value));
        this.className.addEventListener('input', () => this.handlers?.className(this.className.value));
        this.remarks.addEventListener('input', () => this.handlers?.remarks(this.remarks.value));
    }

    // The sheet goes to `handlers` from now on.
    connect(handlers: SheetHandlers): void {
        this.handlers = handlers;
    }

    // The form shows the sheet and can be used.
    ready(): void {
        this.root.setAttribute('aria-busy', 'false');
    }

    // The grid's cells in the order of rows and semesters, with one listener for all of them.
    private adoptGrid(body: HTMLElement): void {
        const cellCount = rowCount * semesters.length;
        const cells = findAll<HTMLElement>(body, 'td.cell', cellCount);
        const lists = findAll<HTMLSelectElement>(body, 'select', cellCount);
        const boxes = findAll<HTMLInputElement>(body, 'input.counted', cellCount);
        const markers = findAll<HTMLElement>(body, '.marker', cellCount);
        const place = new Map<Element, { row: number; q: number }>();
        for (let row = 0; row < rowCount; ++row) {
            const rowCells: CellControls[] = [];
            for (let q = 0; q < semesters.length; ++q) {
                const index = row * semesters.length + q;
                rowCells.push({ cell: cells[index]!, points: lists[index]!, counted: boxes[index]!, marker: markers[index]! });
                place.set(lists[index]!, { row, q });
                adoptPointsList(lists[index]!);
                place.set(boxes[index]!, { row, q });
            }
            this.cells.push(rowCells);
        }
        body.addEventListener('change', (event) => {
            const target = event.target as HTMLInputElement | HTMLSelectElement;
            const at = place.get(target);
            if (!at)
                return;
            if (target instanceof HTMLSelectElement)
                this.handlers?.points(at.row, at.q, target.value);
            else
                this.handlers?.counted(at.row, at.q, target.checked);
        });
    }

    private adoptExamList(select: HTMLSelectElement, changed: () => void): void {
        adoptPointsList(select);
        select.addEventListener('change', changed);
    }

    // Builds what depends on the course selection: subjects, which lists are open, the values.
    show(data: SheetData, controls: GridControls): void {
        for (let row = 0; row < rowCount; ++row) {
            const name = subjectName(data, row);
            setText(this.subjectLabels[row]!, name);
            for (let q = 0; q < 4; ++q) {
                const { cell, points, counted } = this.cells[row]![q]!;
                const state = cellState(data, controls, row, q);
                pointsOptions(points, row === controls.attestRow);
                points.disabled = !state.listEnabled;
                counted.disabled = !state.boxEnabled;
                cell.classList.toggle('hidden-list', !state.listVisible);
                cell.classList.toggle('hidden-box', !state.boxVisible);
                setLabel(points, `Punkte ${name} Q${q + 1}`);
                setLabel(counted, `Wertung ${name} Q${q + 1}`);
            }
            this.rowElements[row]!.hidden = !rowShown(data, controls, row);
        }
        for (let exam = 1; exam <= examCount; ++exam) {
            const name = subjectName(data, exam - 1);
            setText(this.examSubjects[exam - 1]!, name);
            const written = this.writtenExams[exam - 1];
            if (written)
                setLabel(written, `Schriftliche Prüfung ${name}`);
            setLabel(this.oralExams[exam - 1]!, `Mündliche Prüfung ${name}`);
            setLabel(this.weighted[exam - 1]!, `Gewichtete Prüfungspunkte ${name}`);
        }
        setText(this.fifthExamLabel, data.fifthExamLabel.trim() || '5.');
        this.studentName.value = data.studentName;
        this.className.value = data.className;
        this.remarks.value = data.remarks;
        setText(this.admission, admissionText(data));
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
        setText(this.openCells, line);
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
        setText(this.barSummary, barSummary(shown));
        setText(this.verdict, shown.verdict);
        const marked = verdictClass(evaluation);
        this.verdict.classList.toggle('passed', marked === 'passed');
        this.verdict.classList.toggle('failed', marked === 'failed');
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
