// The engine under Node gives what the desktop program gives, on the same files.
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import path from 'node:path';

import { engineFigures, filesIn, nativeEvaluation, nativeFigures, readBytes, zensio } from './support.mjs';

const examples = filesIn('examples');
const damaged = filesIn('tests/file/errors');

test('the examples evaluate to the figures of zensio --evaluate --json', () => {
    const native = nativeEvaluation(examples);
    examples.forEach((file, i) => {
        const opened = zensio.Sheet.open(readBytes(file));
        assert.deepEqual(engineFigures(opened), nativeFigures(native[i]), file);
        opened.sheet.delete();
    });
});

test('the best choice and the exam targets match --best and --targets', () => {
    const native = nativeEvaluation(examples, ['--best', '--targets']);
    examples.forEach((file, i) => {
        const sheet = zensio.Sheet.open(readBytes(file)).sheet;
        const { best, targets } = native[i];
        const choice = sheet.bestChoice(null);
        assert.equal(choice.possible, best.possible, file);
        if (best.possible) {
            assert.equal(choice.gkSumAfter, best.gkSum, file);
            assert.equal(choice.totalAfter, best.total, file);
            const changed = [...choice.ticked, ...choice.unticked].map((c) => [c.row, c.q]);
            assert.deepEqual(changed.sort(), [...best.changed].sort(), file);
        }
        const engineTargets = sheet.examTargets(null);
        assert.equal(engineTargets.open.length, targets.open, file);
        assert.equal(engineTargets.toNextGrade, targets.toNextGrade, file);
        assert.deepEqual(engineTargets.oral, targets.oral, file);
        assert.deepEqual(
            engineTargets.uniform.map((t) => t.points),
            targets.uniform.map((t) => t.points),
            file,
        );
        sheet.delete();
    });
});

test('the plan for open semesters and exams matches the plan of --targets', () => {
    const native = nativeEvaluation(examples, ['--targets']);
    let planned = 0;
    examples.forEach((file, i) => {
        const sheet = zensio.Sheet.open(readBytes(file)).sheet;
        const plan = sheet.uniformPlan();
        const nativePlan = native[i].targets.plan ?? { openSemesters: 0, openExams: 0, uniform: [], passWith: null };
        // The command writes each grade as "1.3", the engine in tenths.
        const uniform = nativePlan.uniform.map(({ grade, points }) => ({ grade: Math.round(Number(grade) * 10), points }));
        const expected = { ...nativePlan, uniform };
        assert.deepEqual(
            { openSemesters: plan.openSemesters, openExams: plan.openExams, uniform: plan.uniform, passWith: plan.passWith },
            expected,
            file,
        );
        if (plan.openSemesters + plan.openExams > 0) {
            assert.match(plan.line, /^Noch offen: /, file);
            assert.ok(plan.texts.rows.length > 0 && plan.texts.pointsHeader !== '', file);
        } else {
            assert.equal(plan.line, '', file);
        }
        planned += plan.openSemesters > 0 ? 1 : 0;
        sheet.delete();
    });
    assert.ok(planned > 0, 'an example in the middle of the course');
});

test('a damaged file gives the desktop message and no sheet', () => {
    const native = nativeEvaluation(damaged);
    damaged.forEach((file, i) => {
        const opened = zensio.Sheet.open(readBytes(file));
        assert.equal(opened.sheet === null, !native[i].ok, file);
        assert.deepEqual(engineFigures(opened).error, native[i].error, file);
    });
    const truncated = zensio.Sheet.open(readBytes(examples[1]).subarray(0, 100));
    assert.deepEqual([truncated.ok, truncated.error, truncated.sheet], [false, 'Unerwartetes Dateiformat.', null]);
    const huge = zensio.Sheet.open(new Uint8Array(1024 * 1024 + 1));
    assert.deepEqual([huge.ok, huge.error, huge.sheet], [false, 'Fehler beim Öffnen des Dokuments.', null]);
    const empty = zensio.Sheet.open(new Uint8Array(0));
    assert.equal(empty.emptyFile, true);
    assert.deepEqual(empty.sheet.data(), new zensio.Sheet().data());
});

test('a file stored unchanged keeps its bytes', () => {
    for (const file of examples.filter((f) => !f.endsWith('alter-kurs.zsn'))) {
        const bytes = readBytes(file);
        const sheet = zensio.Sheet.open(bytes).sheet;
        assert.deepEqual(Buffer.from(sheet.store()), bytes, file);
        sheet.delete();
    }
});

test('a sheet edited and stored by the engine opens in the desktop program with the same figures', (t) => {
    const folder = mkdtempSync(path.join(tmpdir(), 'zensio-web-'));
    t.after(() => rmSync(folder, { recursive: true, force: true }));
    const stored = [];
    const expected = [];
    examples.forEach((file, i) => {
        const sheet = zensio.Sheet.open(readBytes(file)).sheet;
        sheet.setStudentName(`Schülerin ${i} „Ä“`);
        sheet.setPoints(2, 0, '3');
        sheet.setOralExam(5, '11');
        const target = path.join(folder, `bearbeitet-${i}.zsn`);
        writeFileSync(target, sheet.store());
        expected.push(engineFigures({ ok: true, notices: [], sheet }));
        stored.push(target);
        assert.equal(zensio.Sheet.open(readBytes(target)).sheet.data().studentName, `Schülerin ${i} „Ä“`);
        sheet.delete();
    });
    nativeEvaluation(stored).forEach((line, i) => assert.deepEqual(nativeFigures(line), expected[i], stored[i]));
});
