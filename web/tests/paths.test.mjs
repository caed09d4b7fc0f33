// The binding's paths a web app walks: a new student through the course choice to a whole sheet,
// the simplified entry, the best choice with its undo, the report, and wrong indices.
import { test } from 'node:test';
import assert from 'node:assert/strict';

import { filesIn, readBytes, zensio } from './support.mjs';

function exampleChoice() {
    return { ...zensio.newCourseChoice(), lk1: 'Deu', lk2: 'PI', pf3: 'Mat', pf4: 'Ge', pf5: 'Eng', artPf5: 'muendlich', religion: true };
}

test('a course choice is guided, checked and builds the sheet', () => {
    const fresh = zensio.newCourseChoice();
    const guidance = zensio.guideCourseChoice(fresh);
    assert.ok(guidance.choice.possible);
    assert.match(guidance.choice.line, /^Noch [\d.]+ gültige Kombinationen$/);
    assert.ok(guidance.stillToChoose.includes('1. LK'));
    assert.equal(zensio.checkCourseChoice(fresh).accepted, false);
    assert.notEqual(zensio.checkCourseChoice(fresh).message, '');

    const choice = exampleChoice();
    assert.equal(zensio.guideCourseChoice(choice).stillToChooseLine, 'alles gewählt');
    const sheet = new zensio.Sheet();
    const applied = sheet.applyCourseChoice(choice);
    assert.equal(applied.accepted, true, applied.message);
    assert.deepEqual(sheet.data().rows.slice(0, 5).map((r) => r.code), ['Deu', 'PI', 'Mat', 'Ge', 'Eng']);
    assert.deepEqual(sheet.readCourseChoice(null).choice, choice);

    assert.deepEqual(applied.reminders, ['Sie müssen mindestens ein Powi GK einbringen !', 'Sie müssen zwei TL GKs einbringen !']);

    assert.equal(sheet.setAllPoints(9).ok, true);
    assert.ok(sheet.evaluate().messages.some((m) => m.text === 'Sie haben zu wenig GKS eingebracht, bitte wählen sie 24!'));
    assert.equal(sheet.applyBestChoice(null).applied, true);
    const evaluation = sheet.evaluate();
    assert.deepEqual([evaluation.passed, evaluation.countedGk, evaluation.red], [true, 24, []]);
    assert.equal(evaluation.shown.grade, evaluation.figures.gradeText);
    assert.equal(sheet.data().resultText, 'Das Abitur ist bestanden!');
    sheet.delete();
});

test('the choice follows the dialog: an exam subject once, French only while taken', () => {
    let choice = { ...exampleChoice(), pf4: 'Mat' };
    choice = zensio.pickExamSubject(choice, 'pf4').choice;
    assert.deepEqual([choice.pf3, choice.pf4], ['', 'Mat']);
    const withFrench = zensio.setCourseBox(choice, 'franzBelegt', true);
    assert.ok(withFrench.offered.pf3.includes('Franz'));
    assert.ok(!zensio.offeredCourses(choice).pf3.includes('Franz'));
    assert.throws(() => zensio.pickExamSubject(choice, 'pf9'), RangeError);
});

test('a sheet without courses refuses the simplified entry and setting all points', () => {
    const sheet = new zensio.Sheet();
    const refusal = 'Bitte erst Prüfungsfächer wählen.';
    assert.deepEqual(sheet.setAllPoints(5), { ok: false, message: refusal });
    assert.equal(sheet.simplifiedEntry().message, refusal);
    assert.equal(sheet.bestChoice(null).available, false);
    sheet.delete();
});

test('the simplified entry writes the ticked semesters', () => {
    const sheet = new zensio.Sheet();
    sheet.applyCourseChoice(exampleChoice());
    const { ok, entry } = sheet.simplifiedEntry();
    assert.equal(ok, true);
    const column = entry.columns.findIndex((c) => c.code === 'Ge');
    entry.columns[column].entries = ['12', '13', '14', '15'];
    assert.equal(sheet.applySimplifiedEntry(entry, [true, false, false, true]).ok, true);
    const row = sheet.data().rows.find((r) => r.code === 'Ge');
    assert.deepEqual([row.cells[0].points, row.cells[1].points, row.cells[3].points], ['12', ' ', '15']);
    sheet.delete();
});

test('the best choice is applied and undone', () => {
    const sheet = zensio.Sheet.open(readBytes(filesIn('examples').find((f) => f.endsWith('bestanden.zsn')))).sheet;
    const before = sheet.data();
    const choice = sheet.bestChoice(null);
    assert.ok(choice.better);
    assert.match(choice.hint, /^Bessere Wertung möglich: \+\d+ Punkte?$/);
    const applied = sheet.applyBestChoice(null);
    assert.equal(applied.applied, true);
    assert.equal(sheet.evaluate().figures.gkSum, choice.gkSumAfter);
    assert.equal(sheet.bestChoice(null).alreadyBest, true);
    for (const { row, q, counted } of applied.undo) sheet.setCounted(row, q, counted);
    assert.deepEqual(sheet.data().rows, before.rows);
    sheet.delete();
});

test('a raised message names its cells and explains itself', () => {
    const sheet = zensio.Sheet.open(readBytes(filesIn('examples').find((f) => f.endsWith('nicht-bestanden.zsn')))).sheet;
    const { messages, red, frames } = sheet.evaluate();
    assert.ok(messages.length > 0);
    for (const message of messages) {
        assert.ok(message.number >= 0 && message.number < 19, message.text);
        assert.notEqual(message.focus.explanation, '', message.text);
        assert.deepEqual(sheet.messageFocus(message.number), message.focus);
    }
    assert.ok(red.includes('verdict'));
    assert.ok(frames.every((f) => f.colour === 'red' || f.colour === 'yellow'));
    sheet.delete();
});

test('the report has the desktop lines, and indices outside the sheet are refused', () => {
    const sheet = zensio.Sheet.open(readBytes(filesIn('examples').find((f) => f.endsWith('bestanden.zsn')))).sheet;
    const page = sheet.report('bestanden.zsn', zensio.printDateText(14, 12, 2026));
    assert.equal(page.footerText.endsWith('14.12.26'), true);
    assert.ok(page.lines.some((line) => line.text.startsWith('Durchschnittsnote:') && line.text.includes('2.10')));
    assert.throws(() => sheet.setPoints(20, 0, '5'), RangeError);
    assert.throws(() => sheet.setCounted(0, 4, 1), RangeError);
    assert.throws(() => sheet.setOralExam(0, '5'), RangeError);
    assert.throws(() => sheet.bestChoice(16), RangeError);
    sheet.delete();
});
