// A small helper to build elements without a framework.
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

export function byId<T extends HTMLElement>(id: string): T {
    const element = document.getElementById(id);
    if (!element)
        throw new Error(`#${id} is missing from the page`);
    return element as T;
}

// The points a list offers: empty, 0 to 15, and "Attest" where the form allows it. The lists are
// filled from two prepared templates, since eighty lists of seventeen entries each are the
// largest part of building the form.
const pointsTemplates = new Map<boolean, HTMLSelectElement>();

function pointsTemplate(withAttest: boolean): HTMLSelectElement {
    let template = pointsTemplates.get(withAttest);
    if (!template) {
        const texts = [' ', ...Array.from({ length: 16 }, (_, points) => String(points))];
        if (withAttest)
            texts.push('Attest');
        template = document.createElement('select');
        template.append(...texts.map((text) => h('option', { value: text }, text)));
        pointsTemplates.set(withAttest, template);
    }
    return template;
}

export function pointsOptions(select: HTMLSelectElement, withAttest: boolean): void {
    const offered = withAttest ? 'attest' : 'points';
    if (select.dataset.offered === offered)
        return;
    select.dataset.offered = offered;
    select.replaceChildren(...Array.from(pointsTemplate(withAttest).options, (option) => option.cloneNode(true)));
}
