// A small helper to build elements without a framework, and the points lists.
import { pointsTexts } from './sheetMarkup';

type Attributes = Record<string, string | number | boolean | undefined>;

export function h<K extends keyof HTMLElementTagNameMap>(
    tag: K,
    attributes: Attributes = {},
    ...children: (Node | string | null | undefined)[]
): HTMLElementTagNameMap[K] {
    const element = document.createElement(tag);
    for (const [name, value] of Object.entries(attributes)) {
        if (value === undefined || value === false)
            continue;
        element.setAttribute(name, value === true ? '' : String(value));
    }
    for (const child of children) {
        if (child !== null && child !== undefined)
            element.append(child);
    }
    return element;
}

// Lets the browser paint and handle input before the work goes on.
export function nextTask(): Promise<void> {
    return new Promise((resolve) => setTimeout(resolve, 0));
}

export function byId<T extends HTMLElement>(id: string): T {
    const element = document.getElementById(id);
    if (!element)
        throw new Error(`#${id} is missing from the page`);
    return element as T;
}

// The page brings every points list with only its shown entry (see sheetMarkup.ts), which spares
// the first paint some five hundred elements. A list gets its entries from one of two prepared
// templates the moment it is used (focused, touched, clicked), before it opens.
const pointsTemplates = new Map<boolean, DocumentFragment>();
const offeredTexts = new Map([false, true].map((withAttest) => [withAttest, new Set(pointsTexts(withAttest))]));
const unfilledLists = new Set<HTMLSelectElement>();
const listUses = ['focus', 'pointerdown', 'mousedown', 'keydown', 'touchstart'];

function pointsTemplate(withAttest: boolean): DocumentFragment {
    let template = pointsTemplates.get(withAttest);
    if (!template) {
        template = document.createDocumentFragment();
        template.append(...pointsTexts(withAttest).map((text) => h('option', { value: text }, text)));
        pointsTemplates.set(withAttest, template);
    }
    return template;
}

function offersAttest(select: HTMLSelectElement): boolean {
    return select.dataset.offered === 'attest';
}

function fillPoints(event: Event): void {
    const select = event.currentTarget as HTMLSelectElement;
    if (!unfilledLists.delete(select))
        return;
    const value = select.value;
    select.replaceChildren(pointsTemplate(offersAttest(select)).cloneNode(true));
    select.value = value;
}

// Takes over a points list that holds only its shown entry; `data-offered` says what it offers.
export function adoptPointsList(select: HTMLSelectElement): void {
    for (const use of listUses)
        select.addEventListener(use, fillPoints, { passive: true });
    unfilledLists.add(select);
}

// Makes `select` a points list (with "Attest" if `withAttest`); its entries are filled when used.
export function pointsOptions(select: HTMLSelectElement, withAttest: boolean): void {
    const offered = withAttest ? 'attest' : 'points';
    if (select.dataset.offered === offered)
        return;
    const value = select.value;
    select.dataset.offered = offered;
    adoptPointsList(select);
    showPoints(select, value);
}

// Shows `text` in a points list, or the empty entry where the list does not offer it.
export function showPoints(select: HTMLSelectElement, text: string): void {
    const shown = offeredTexts.get(offersAttest(select))!.has(text) ? text : ' ';
    if (!unfilledLists.has(select)) {
        if (select.value !== shown)
            select.value = shown;
        return;
    }
    if (select.options.length !== 1 || select.options[0]!.value !== shown)
        select.replaceChildren(h('option', { value: shown }, shown));
}
