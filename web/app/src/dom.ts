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

// A points list that the page did not bring with its entries (see sheetMarkup.ts) holds only its
// shown entry until it is used (focused, touched) or the browser is idle; then it is filled from
// one of two prepared templates.
const pointsTemplates = new Map<boolean, DocumentFragment>();
const offeredTexts = new Map([false, true].map((withAttest) => [withAttest, new Set(pointsTexts(withAttest))]));
const unfilledLists = new Set<HTMLSelectElement>();
let idleFillPending = false;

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

function fillPoints(select: HTMLSelectElement): void {
    if (!unfilledLists.delete(select))
        return;
    const value = select.value;
    select.replaceChildren(pointsTemplate(offersAttest(select)).cloneNode(true));
    select.value = value;
}

// Fills the lists still waiting in small portions, each well under one frame, so that no long
// task holds up the page.
function fillWhenIdle(): void {
    if (idleFillPending || unfilledLists.size === 0)
        return;
    idleFillPending = true;
    const fillSome = (deadline?: IdleDeadline) => {
        // At least one list each time, so that a busy page still gets them all.
        let left = 4;
        for (const select of unfilledLists) {
            fillPoints(select);
            if (--left === 0 || (deadline && deadline.timeRemaining() < 4))
                break;
        }
        idleFillPending = false;
        fillWhenIdle();
    };
    if ('requestIdleCallback' in window)
        requestIdleCallback(fillSome, { timeout: 1000 });
    else
        setTimeout(fillSome, 16);
}

function useList(event: Event): void {
    fillPoints(event.currentTarget as HTMLSelectElement);
}

// Makes `select` a points list (with "Attest" if `withAttest`); its entries are filled later.
export function pointsOptions(select: HTMLSelectElement, withAttest: boolean): void {
    const offered = withAttest ? 'attest' : 'points';
    if (select.dataset.offered === offered)
        return;
    for (const use of ['focus', 'pointerdown', 'mousedown', 'keydown', 'touchstart'])
        select.addEventListener(use, useList, { passive: true });
    const value = select.value;
    select.dataset.offered = offered;
    unfilledLists.add(select);
    showPoints(select, value);
    fillWhenIdle();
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
