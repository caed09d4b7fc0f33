// Modal dialogs on the native <dialog> element: it keeps the focus inside, closes with Escape
// and gives the focus back to where it was.
import { h } from './dom';

export interface DialogButton {
    label: string;
    value: string;
    primary?: boolean;
}

let dialogCount = 0;

export function showDialog(title: string, content: (Node | string)[], buttons: DialogButton[], className = ''): Promise<string> {
    const titleId = `dialog-title-${++dialogCount}`;
    const footer = h('div', { class: 'dialog-buttons' });
    const dialog = h(
        'dialog',
        { 'aria-labelledby': titleId, class: className },
        h('h2', { id: titleId }, title),
        h('div', { class: 'dialog-body' }, ...content),
        footer,
    );
    return new Promise((resolve) => {
        for (const button of buttons) {
            const element = h('button', { type: 'button', class: button.primary ? 'primary' : undefined }, button.label);
            element.addEventListener('click', () => dialog.close(button.value));
            footer.append(element);
        }
        dialog.addEventListener('close', () => {
            dialog.remove();
            resolve(dialog.returnValue || 'cancel');
        });
        document.body.append(dialog);
        dialog.showModal();
    });
}

export async function showMessage(text: string, title = 'Zensio'): Promise<void> {
    await showDialog(title, text.split('\n').map((line) => h('p', {}, line)), [{ label: 'OK', value: 'ok', primary: true }], 'message');
}

export async function askYesNo(text: string, title = 'Zensio'): Promise<boolean> {
    const answer = await showDialog(title, [h('p', {}, text)], [
        { label: 'Ja', value: 'yes', primary: true },
        { label: 'Nein', value: 'no' },
    ]);
    return answer === 'yes';
}
