// "Prüfungsfächer wählen" with the desktop dialog's guidance: entries that no valid combination
// keeps are greyed with the refusing rule, the count of remaining combinations, what is still
// to choose and the count of mandatory semesters.
import type { CompletionOutlook, CourseBox, ExamListName, FifthExamKind, FollowedLks, Kurswahl, OfferedCourses, Sheet, ZensioEngine } from '../../zensio-engine.mjs';
import { h } from './dom';
import { showMessage } from './dialogs';

type ListName = 'lk1' | 'lk2' | ExamListName;
const lists: { name: ListName; label: string }[] = [
    { name: 'lk1', label: '1. LK' },
    { name: 'lk2', label: '2. LK' },
    { name: 'pf3', label: '3. PF' },
    { name: 'pf4', label: '4. PF' },
    { name: 'pf5', label: '5. PF' },
];
const boxes: { name: CourseBox; label: string }[] = [
    { name: 'religion', label: 'Religion belegt' },
    { name: 'ethik', label: 'Ethik belegt' },
    { name: 'franzBelegt', label: 'Französisch belegt' },
    { name: 'franzFreiwillig', label: 'Französisch freiwillig?' },
];
const fifthKinds: { kind: FifthExamKind; label: string }[] = [
    { kind: 'muendlich', label: 'Mündliche Prüfung' },
    { kind: 'praesentation', label: 'Präsentation' },
    { kind: 'bll', label: 'Besondere Lernleistung' },
];

function outlookNote(outlook: CompletionOutlook | null): string {
    return outlook && !outlook.possible ? ` – nicht möglich: ${outlook.refusal}` : '';
}

// Resolves true when the choice was taken over into the sheet.
export function chooseCourses(engine: ZensioEngine, sheet: Sheet): Promise<boolean> {
    const read = sheet.readCourseChoice(null);
    let choice: Kurswahl = read.choice;
    let offered: OfferedCourses = engine.offeredCourses(choice);
    const withdrawn = engine.withdrawUnofferedCourses(choice);
    choice = withdrawn.choice;
    offered = withdrawn.offered ?? engine.offeredCourses(choice);
    let followed: FollowedLks = engine.followedCourseLks(choice);

    const selects = new Map<ListName, HTMLSelectElement>();
    const boxInputs = new Map<CourseBox, HTMLInputElement>();
    const scienceInputs = { physik: h('input', { type: 'radio', name: 'science', id: 'science-phy' }), biologie: h('input', { type: 'radio', name: 'science', id: 'science-bio' }) };
    const kindInputs = new Map<FifthExamKind, HTMLInputElement>();
    const outlookLine = h('p', { class: 'outlook', 'aria-live': 'polite' });
    const stillLine = h('p', { class: 'still' });
    const mandatory = h('output', { id: 'mandatory-count' });

    const apply = (changed: { choice: Kurswahl; offered: OfferedCourses | null }) => {
        choice = changed.choice;
        if (changed.offered)
            offered = changed.offered;
        refresh();
    };

    const listRow = (name: ListName, label: string) => {
        const select = h('select', { id: `choice-${name}` });
        select.addEventListener('change', () => {
            choice = { ...choice, [name]: select.value };
            if (name === 'lk1' || name === 'lk2') {
                const result = engine.followCourseLk(choice, followed, name === 'lk1' ? 1 : 2);
                followed = result.followed;
                apply(result);
            } else {
                apply(engine.pickExamSubject(choice, name));
            }
        });
        selects.set(name, select);
        return h('div', { class: 'choice-list' }, h('label', { for: `choice-${name}` }, label), select);
    };

    const boxRow = (name: CourseBox, label: string) => {
        const input = h('input', { type: 'checkbox', id: `box-${name}` });
        input.addEventListener('change', () => apply(engine.setCourseBox(choice, name, input.checked)));
        boxInputs.set(name, input);
        return h('div', {}, input, h('label', { for: `box-${name}` }, label));
    };

    scienceInputs.physik.addEventListener('change', () => apply(engine.setCourseBox(choice, 'physik', true)));
    scienceInputs.biologie.addEventListener('change', () => apply(engine.setCourseBox(choice, 'physik', false)));

    const kindRow = (kind: FifthExamKind, label: string) => {
        const input = h('input', { type: 'radio', name: 'fifth-kind', id: `kind-${kind}` });
        input.addEventListener('change', () => apply(engine.setFifthExamKind(choice, kind)));
        kindInputs.set(kind, input);
        return h('div', {}, input, h('label', { for: `kind-${kind}` }, label));
    };

    function refresh(): void {
        const guidance = engine.guideCourseChoice(choice);
        const controls = engine.courseChoiceControls(choice);
        for (const { name } of lists) {
            const select = selects.get(name)!;
            const outlooks = new Map(guidance.lists[name].map((entry) => [entry.code, entry.outlook]));
            const codes = offered[name];
            select.replaceChildren(
                h('option', { value: '' }, ''),
                ...codes.map((code) => {
                    const outlook = outlooks.get(code) ?? null;
                    const refused = outlook !== null && !outlook.possible && choice[name] !== code;
                    return h('option', { value: code, disabled: refused, title: outlook?.line }, code + outlookNote(outlook));
                }),
            );
            select.value = choice[name];
        }
        const boxStates: Record<CourseBox, { checked: boolean; enabled: boolean; outlook: CompletionOutlook | null }> = {
            religion: { checked: choice.religion, enabled: controls.canChangeReligion, outlook: guidance.buttons.religion },
            ethik: { checked: choice.ethik, enabled: controls.canChangeEthik, outlook: guidance.buttons.ethik },
            franzBelegt: { checked: choice.franzBelegt, enabled: true, outlook: guidance.buttons.franzBelegt },
            franzFreiwillig: { checked: choice.franzFreiwillig, enabled: controls.canChangeFranzFreiwillig, outlook: guidance.buttons.franzFreiwillig },
            physik: { checked: choice.physik, enabled: true, outlook: guidance.buttons.physik },
        };
        for (const [name, input] of boxInputs) {
            const state = boxStates[name];
            input.checked = state.checked;
            input.disabled = !state.enabled;
            const label = input.nextElementSibling as HTMLElement;
            label.dataset.note = outlookNote(state.outlook);
        }
        scienceInputs.physik.checked = choice.physik;
        scienceInputs.biologie.checked = !choice.physik;
        (scienceInputs.physik.nextElementSibling as HTMLElement).dataset.note = outlookNote(guidance.buttons.physik);
        (scienceInputs.biologie.nextElementSibling as HTMLElement).dataset.note = outlookNote(guidance.buttons.biologie);
        for (const [kind, input] of kindInputs) {
            input.checked = choice.artPf5 === kind;
            (input.nextElementSibling as HTMLElement).dataset.note = outlookNote(guidance.buttons[kind as 'muendlich' | 'praesentation' | 'bll']);
        }
        outlookLine.textContent = guidance.choice.line;
        outlookLine.classList.toggle('refused', !guidance.choice.possible);
        stillLine.textContent = guidance.stillToChooseLine;
        mandatory.value = String(engine.countMandatorySemesters(choice).count);
    }

    const body = [
        h('p', { class: 'hint' }, 'Es müssen exakt 24 GK-Halbjahre eingebracht werden. Da diverse Halbjahre verpflichtend einzubringen sind, können nicht alle Kurskombination gewählt werden.'),
        h('fieldset', {}, h('legend', {}, 'Physik oder Biologie?'), h('div', {}, scienceInputs.physik, h('label', { for: 'science-phy' }, 'Physik')), h('div', {}, scienceInputs.biologie, h('label', { for: 'science-bio' }, 'Biologie'))),
        h('fieldset', {}, h('legend', {}, 'zusätzliche belegte Kurse'), ...boxes.map(({ name, label }) => boxRow(name, label))),
        h('fieldset', { class: 'pf' }, h('legend', {}, 'Prüfungsfächer(PF) wählen'), ...lists.map(({ name, label }) => listRow(name, label))),
        h('fieldset', {}, h('legend', {}, '5. Prüfungsfach'), ...fifthKinds.map(({ kind, label }) => kindRow(kind, label))),
        h('p', {}, h('label', { for: 'mandatory-count' }, 'Anzahl verpflichtender Kurse: '), mandatory),
        outlookLine,
        stillLine,
    ];
    refresh();

    return new Promise((resolve) => {
        const titleId = 'course-dialog-title';
        const ok = h('button', { type: 'button', class: 'primary' }, 'OK');
        const cancel = h('button', { type: 'button' }, 'Abbrechen');
        const dialog = h('dialog', { 'aria-labelledby': titleId, class: 'course-dialog' }, h('h2', { id: titleId }, 'Prüfungsfach wählen'), h('div', { class: 'dialog-body' }, ...body), h('div', { class: 'dialog-buttons' }, ok, cancel));
        let taken = false;
        cancel.addEventListener('click', () => dialog.close());
        ok.addEventListener('click', async () => {
            const check = engine.checkCourseChoice(choice);
            if (!check.accepted) {
                await showMessage(check.message, 'FEHLER');
                return;
            }
            for (const notice of check.notices)
                await showMessage(notice, 'ACHTUNG!!');
            const applied = sheet.applyCourseChoice(choice);
            taken = applied.accepted;
            dialog.close();
            for (const reminder of applied.reminders)
                await showMessage(reminder);
        });
        dialog.addEventListener('close', () => {
            dialog.remove();
            resolve(taken);
        });
        document.body.append(dialog);
        for (const notice of read.notices)
            void showMessage(notice);
        dialog.showModal();
    });
}
