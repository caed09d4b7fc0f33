// The Extras of the desktop program: "Beste Wertung", "Was fehlt noch?", the simplified entry,
// and the information about Zensio.
import type { Sheet } from '../../zensio-engine.mjs';
import { h } from './dom';
import { showDialog, showMessage } from './dialogs';

// The assumption for open semesters, offered where the sheet has some; null assumes nothing.
function assumptionChooser(sheet: Sheet, onChange: (points: number | null) => void): { element: HTMLElement | null; points: number | null } {
    const forecast = sheet.forecast();
    if (!forecast.hasOpenSemesters)
        return { element: null, points: null };
    const select = h('select', { id: 'assumed-points' }, h('option', { value: '' }, 'keine Annahme'), ...Array.from({ length: 16 }, (_, p) => h('option', { value: String(p) }, `${p} Punkte`)));
    select.value = String(forecast.defaultAssumedPoints);
    select.addEventListener('change', () => onChange(select.value === '' ? null : Number(select.value)));
    return { element: h('p', {}, h('label', { for: 'assumed-points' }, 'Offene Halbjahre mit '), select), points: forecast.defaultAssumedPoints };
}

export interface BestChoiceResult {
    undo: { row: number; q: number; counted: number }[];
}

export async function showBestChoice(sheet: Sheet): Promise<BestChoiceResult | null> {
    const content = h('div', { 'aria-live': 'polite' });
    let assumed: number | null = null;
    const render = () => {
        const best = sheet.bestChoice(assumed);
        const cells = (title: string, list: { name: string }[]) => (list.length === 0 ? null : h('div', {}, h('h3', {}, title), h('ul', { class: 'cell-list' }, ...list.map((cell) => h('li', {}, cell.name)))));
        content.replaceChildren(
            h('p', { class: 'heading' }, best.heading),
            ...best.summary.map((line) => h('p', {}, line)),
            best.hint ? h('p', { class: 'hint strong' }, best.hint) : '',
            cells('Neu eingebracht', best.ticked) ?? '',
            cells('Nicht mehr eingebracht', best.unticked) ?? '',
        );
        return best;
    };
    const chooser = assumptionChooser(sheet, (points) => {
        assumed = points;
        render();
    });
    assumed = chooser.points;
    const best = render();
    if (!best.available) {
        await showMessage('Bitte erst Prüfungsfächer wählen.');
        return null;
    }
    const buttons = best.better ? [{ label: 'Übernehmen', value: 'apply', primary: true }, { label: 'Abbrechen', value: 'cancel' }] : [{ label: 'OK', value: 'cancel', primary: true }];
    const answer = await showDialog('Beste Wertung', [chooser.element ?? '', content], buttons, 'best-dialog');
    if (answer !== 'apply')
        return null;
    const applied = sheet.applyBestChoice(assumed);
    return applied.applied ? { undo: applied.undo } : null;
}

// While semesters are open no exam alone decides, so the plan for every open cell answers, as
// on the desktop.
export async function showExamTargets(sheet: Sheet): Promise<void> {
    const texts = sheet.forecast().hasOpenSemesters ? sheet.uniformPlan().texts : sheet.examTargets(null).texts;
    const table =
        texts.rows.length === 0
            ? ''
            : h(
                  'div',
                  { class: 'scroll targets-table', tabindex: 0, role: 'region', 'aria-label': texts.pointsHeader },
                  h(
                  'table',
                  { class: 'targets' },
                  h('thead', {}, h('tr', {}, h('th', { scope: 'col' }, texts.gradeHeader), h('th', { scope: 'col' }, texts.pointsHeader))),
                  h('tbody', {}, ...texts.rows.map((row) => h('tr', {}, h('td', {}, row.grade), h('td', {}, row.points)))),
              ),
              );
    const content = [...texts.lead.map((line) => h('p', {}, line)), table, ...texts.notes.map((line) => h('p', { class: 'hint' }, line))];
    await showDialog('Was fehlt noch?', content, [{ label: 'Schließen', value: 'ok', primary: true }], 'targets-dialog');
}

// Resolves true when entries were taken over.
export async function showSimplifiedEntry(sheet: Sheet): Promise<boolean> {
    const opened = sheet.simplifiedEntry();
    if (!opened.ok) {
        await showMessage(opened.message);
        return false;
    }
    const entry = opened.entry;
    const inputs = entry.columns.map((column, c) =>
        column.entries.map((text, q) => {
            const input = h('input', { type: 'text', inputmode: 'numeric', maxlength: 6, size: 3, value: text, 'aria-label': `${column.code} Q${q + 1}` });
            input.addEventListener('input', () => (entry.columns[c]!.entries[q] = input.value));
            return input;
        }),
    );
    const semesterBoxes = [0, 1, 2, 3].map((q) => h('input', { type: 'checkbox', id: `semester-${q}`, 'aria-label': `Q${q + 1} übernehmen` }));
    const rows = [0, 1, 2, 3].map((q) => h('tr', {}, h('th', { scope: 'row' }, semesterBoxes[q]!, h('label', { for: `semester-${q}` }, ` Q${q + 1}`)), ...inputs.map((column) => h('td', {}, column[q]!))));
    const table = h('table', { class: 'simplified' }, h('caption', {}, 'einzugebenes Halbjahr:'), h('thead', {}, h('tr', {}, h('td', {}), ...entry.columns.map((column) => h('th', { scope: 'col' }, column.code)))), h('tbody', {}, ...rows));
    const note = h('p', { class: 'hint' }, 'Hinweis: Es werden nur Noten von vorhandenen Fächern übernommen, nicht vorhandene Fächer werden ignoriert. Leere Felder werden nicht mit übernommen. Attest: A oder 16');
    const answer = await showDialog('Vereinfachte Noteneingabe', [h('div', { class: 'scroll' }, table), note], [{ label: 'OK', value: 'ok', primary: true }, { label: 'Abbrechen', value: 'cancel' }], 'simplified-dialog');
    if (answer !== 'ok')
        return false;
    const applied = sheet.applySimplifiedEntry(entry, semesterBoxes.map((box) => box.checked));
    if (!applied.ok) {
        await showMessage(applied.message);
        return false;
    }
    return true;
}

export async function showAbout(): Promise<void> {
    await showDialog(
        'Info über Zensio',
        [
            h('p', {}, 'Zensio – Abiturberechnung im Browser, mit derselben Rechnung wie das Desktop-Programm.'),
            h('p', { class: 'strong' }, 'Ihre Daten bleiben auf diesem Gerät.'),
            h('p', {}, 'Noten und Namen werden nur im Speicher dieses Browsers (IndexedDB) und in den Dateien abgelegt, die Sie selbst speichern. Zensio sendet nichts an einen Server, lädt nichts von anderen Seiten und verwendet keine Analyse- oder Zähldienste. Nach dem ersten Besuch arbeitet Zensio auch ohne Netz.'),
            h('p', {}, '„Entwurf verwerfen“ löscht den im Browser gespeicherten Entwurf.'),
        ],
        [{ label: 'OK', value: 'ok', primary: true }],
    );
}
