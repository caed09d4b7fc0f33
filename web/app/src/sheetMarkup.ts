// The grade sheet's frame as HTML: the build writes it into index.html with a new sheet's subjects
// and rows, so that the browser paints the form in its final size before any script runs, and
// the view then takes it over. Values and messages come later, into space kept for them.
import type { CellControlState, Evaluation, GridControls, SheetData } from '../../zensio-engine.mjs';

export const rowCount = 20;
export const semesters = ['Q1', 'Q2', 'Q3', 'Q4'];
export const examCount = 5;
export const writtenExamCount = 3;
// The rows below the desktop form's fifteen have no controls of their own there.
export const formRows = 15;

export function subjectName(data: SheetData, row: number): string {
    const code = data.rows[row]?.code ?? 'NB';
    if (code !== 'NB')
        return code;
    return row < 2 ? `${row + 1}. LK` : `${row - 1}. GK`;
}

// Admission as the file records it; a dash where it records none.
export function admissionText(data: SheetData): string {
    return data.admissionText.trim() || '–';
}

// The phone's result bar in one line.
export function barSummary(shown: Evaluation['shown']): string {
    return `Gesamtpunkte ${shown.total || '–'} · Note ${shown.grade || '–'} · GK ${shown.gkCount || '0'}/24`;
}

// How the verdict is marked beside its colour.
export function verdictClass(evaluation: Evaluation): string {
    if (evaluation.passed)
        return 'passed';
    return evaluation.shown.verdict === '' ? '' : 'failed';
}

// What a cell's list and box show and allow; below the form's rows a subject only shows its points.
export function cellState(data: SheetData, controls: GridControls, row: number, q: number): CellControlState {
    const state = row < formRows ? controls.rows[row]?.[q] : undefined;
    return state ?? { listEnabled: false, listVisible: (data.rows[row]?.code ?? 'NB') !== 'NB', boxEnabled: false, boxVisible: false };
}

// A row without a subject and without a list to fill is left out of the form.
export function rowShown(data: SheetData, controls: GridControls, row: number): boolean {
    const code = data.rows[row]?.code ?? 'NB';
    if (row < 2 || code !== 'NB')
        return true;
    return row < formRows && (controls.rows[row] ?? []).some((state) => state.listVisible);
}

// The names the desktop gives its result fields.
export const resultFields: { key: string; label: string }[] = [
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

type Attributes = Record<string, string | number>;

function escape(text: string): string {
    return text.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;').replace(/"/g, '&quot;');
}

const voidTags = new Set(['input']);

function tag(name: string, attributes: Attributes = {}, ...children: string[]): string {
    const attributeText = Object.entries(attributes)
        .map(([key, value]) => (value === '' ? ` ${key}` : ` ${key}="${escape(String(value))}"`))
        .join('');
    if (voidTags.has(name))
        return `<${name}${attributeText}>`;
    return `<${name}${attributeText}>${children.join('')}</${name}>`;
}

const text = escape;

// The points a list offers: empty, 0 to 15, and "Attest" where the form allows it.
export function pointsTexts(withAttest: boolean): string[] {
    const texts = [' ', ...Array.from({ length: 16 }, (_, points) => String(points))];
    if (withAttest)
        texts.push('Attest');
    return texts;
}

// A points list with only its empty entry; the app gives it its entries when it is used.
function pointsList(label: string, options: { kind?: string; withAttest?: boolean; enabled?: boolean } = {}): string {
    const { kind = '', withAttest = false, enabled = true } = options;
    const attributes: Attributes = { class: `points${kind ? ` ${kind}` : ''}`, 'aria-label': label, 'data-offered': withAttest ? 'attest' : 'points' };
    if (!enabled)
        attributes.disabled = '';
    return tag('select', attributes, tag('option', { value: ' ' }, ' '));
}

function gradeRow(data: SheetData, controls: GridControls, row: number): string {
    const name = subjectName(data, row);
    const shown = rowShown(data, controls, row);
    const cells = semesters.map((q, index) => {
        const state = cellState(data, controls, row, index);
        const cellClass = ['cell', state.listVisible ? '' : 'hidden-list', state.boxVisible ? '' : 'hidden-box'].filter(Boolean).join(' ');
        const box: Attributes = { type: 'checkbox', class: 'counted', 'aria-label': `Wertung ${name} ${q}` };
        if (!state.boxEnabled)
            box.disabled = '';
        return tag(
            'td',
            { class: cellClass, 'data-q': q },
            tag('span', { class: 'semester', 'aria-hidden': 'true' }, q),
            pointsList(`Punkte ${name} ${q}`, { withAttest: row === controls.attestRow, enabled: state.listEnabled }),
            tag('label', { class: 'tick' }, tag('input', box), tag('span', { class: 'tick-text' }, 'Wertung?')),
            tag('span', { class: 'marker', 'aria-hidden': 'true' }),
        );
    });
    const rowAttributes: Attributes = { class: row < 2 ? 'lk' : 'gk' };
    if (!shown)
        rowAttributes.hidden = '';
    return tag('tr', rowAttributes, tag('th', { scope: 'row', class: 'subject' }, text(name)), ...cells);
}

function gradeTable(data: SheetData, controls: GridControls): string {
    const head = tag('tr', {}, tag('th', { scope: 'col' }, 'Fach'), ...semesters.map((q) => tag('th', { scope: 'col' }, text(`${q} Punkte / Wertung?`))));
    const rows = Array.from({ length: rowCount }, (_, row) => gradeRow(data, controls, row));
    return tag(
        'section',
        { class: 'grades', 'aria-label': 'Noteneingabe' },
        tag('table', { class: 'grid' }, tag('caption', {}, 'Noteneingabe'), tag('thead', {}, head), tag('tbody', {}, ...rows)),
    );
}

function examTable(data: SheetData): string {
    const rows = Array.from({ length: examCount }, (_, index) => {
        const exam = index + 1;
        const name = subjectName(data, index);
        const label = exam === examCount ? tag('span', { class: 'fifth-exam' }, '5.') : `${exam}.`;
        return tag(
            'tr',
            { 'data-exam': exam },
            tag('td', {}, label),
            tag('th', { scope: 'row' }, text(name)),
            tag('td', {}, exam <= writtenExamCount ? pointsList(`Schriftliche Prüfung ${name}`, { kind: 'written' }) : ''),
            tag('td', {}, pointsList(`Mündliche Prüfung ${name}`, { kind: 'oral' })),
            tag('td', {}, tag('output', { class: 'weighted', 'aria-label': `Gewichtete Prüfungspunkte ${name}` })),
        );
    });
    const headings = ['PF', 'Fach', 'schriftl. Prfg.', 'mdl. Prfg.', 'gewichtet'];
    const head = tag('tr', {}, ...headings.map((heading) => tag('th', { scope: 'col' }, text(heading))));
    return tag(
        'section',
        { class: 'exams', 'aria-label': 'Abiturprüfung' },
        tag('table', {}, tag('caption', {}, 'Abiturprüfung'), tag('thead', {}, head), tag('tbody', {}, ...rows)),
    );
}

function resultPanel(evaluation: Evaluation, openCells: string): string {
    const fields = resultFields.map(({ key, label }) =>
        tag('div', { class: 'result' }, tag('dt', {}, text(label)), tag('dd', {}, tag('output', { id: `result-${key}`, 'aria-label': label }))),
    );
    return tag(
        'section',
        { class: 'result-panel', 'aria-label': 'GESAMTERGEBNIS' },
        tag('h2', {}, 'GESAMTERGEBNIS'),
        tag('dl', { class: 'results' }, ...fields),
        tag(
            'div',
            { class: 'result-bar' },
            tag('p', { class: 'bar-summary', 'aria-hidden': 'true' }, text(barSummary(evaluation.shown))),
            tag('p', { id: 'verdict', class: `verdict ${verdictClass(evaluation)}`.trim(), 'aria-live': 'polite', 'aria-atomic': 'true' }, text(evaluation.shown.verdict)),
        ),
        tag('p', { id: 'open-cells', class: 'open-cells' }, text(openCells)),
        tag('h2', { id: 'messages-heading' }, 'Meldungen'),
        tag('ul', { class: 'messages', 'aria-labelledby': 'messages-heading' }),
        tag('p', { id: 'explanation', class: 'explanation', 'aria-live': 'polite' }),
    );
}

// What the frame shows: the build passes a new sheet's.
export interface FrameContent {
    data: SheetData;
    controls: GridControls;
    evaluation: Evaluation;
    openCells: string;
}

export function sheetMarkup({ data, controls, evaluation, openCells }: FrameContent): string {
    return [
        tag(
            'section',
            { class: 'student', 'aria-label': 'Schüler' },
            tag('label', { for: 'student-name' }, 'Name:'),
            tag('input', { type: 'text', id: 'student-name', autocomplete: 'off', maxlength: 200, 'aria-label': 'Name' }),
            tag('label', { for: 'class-name' }, 'Klasse:'),
            tag('input', { type: 'text', id: 'class-name', autocomplete: 'off', maxlength: 50, 'aria-label': 'Klasse' }),
        ),
        tag('div', { class: 'form' }, gradeTable(data, controls), tag('div', { class: 'side' }, examTable(data), resultPanel(evaluation, openCells))),
        tag(
            'section',
            { class: 'notes', 'aria-label': 'Bemerkungen und Zulassung' },
            tag('label', { for: 'remarks' }, 'Bemerkungen:'),
            tag('textarea', { id: 'remarks', rows: 3, maxlength: 2000, 'aria-label': 'Bemerkungen' }),
            tag('h2', {}, 'zur Prüfung zugelassen'),
            tag('p', { id: 'admission' }, text(admissionText(data))),
            tag(
                'p',
                { class: 'hint' },
                'Die Zulassung wird im Desktop-Programm auf dem Rechner der Schule eingetragen; hier wird sie nur so gezeigt, wie die Datei sie enthält.',
            ),
        ),
    ].join('\n');
}
